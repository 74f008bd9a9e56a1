/*
 * Checks that an exception thrown by an action ends as one critical message and the program goes
 * on, first with guarded called directly, then through the Application's delivery of events. The
 * fixture's message handler records each Message in shown and answers OK at once, so no box waits
 * for a person and the tests read from that list what would have been displayed.
 */
#include "platform/db/error.h"
#include "platform/ui/application.h"
#include "platform/ui/handler_guard.h"
#include "platform/ui/msg_box.h"

#include <QEventLoop>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

using namespace platform::ui;

namespace {

class HandlerGuard : public testing::Test {
protected:
    void SetUp() override
    {
        setMessageHandler([this](const Message& m) {
            shown.push_back(m);
            return int(vbOK);
        });
    }
    // The handler captures this fixture, so it has to be taken away before the fixture is
    // destroyed; a later message would otherwise reach a dead object.
    void TearDown() override { setMessageHandler(nullptr); }

    std::vector<Message> shown;
};

TEST_F(HandlerGuard, AFailureIsShownAndEndsOnlyTheBody)
{
    // A thrown int carries no text of its own, so the third case expects a general sentence where
    // the other two show the exception's words.
    struct Case {
        const char* name;
        std::function<void()> fail;
        QString text;
    } cases[] = {
        {"database", [] { throw platform::db::DbError(QStringLiteral("server closed the connection")); },
         QStringLiteral("ERROR : server closed the connection")},
        {"other", [] { throw std::runtime_error("Row 2: no price"); }, QStringLiteral("ERROR : Row 2: no price")},
        {"not an exception class", [] { throw 42; }, QStringLiteral("ERROR : an unexpected failure ended the last action.")},
    };
    for (const Case& c : cases) {
        shown.clear();
        bool after = false;
        EXPECT_FALSE(guarded([&] {
            // Each case throws here, so the next line must not run, and guarded returns false
            // instead of letting the exception out.
            c.fail();
            after = true;
        })) << c.name;
        EXPECT_FALSE(after) << c.name;
        ASSERT_EQ(shown.size(), 1u) << c.name;
        EXPECT_EQ(shown[0].text, c.text) << c.name;
        EXPECT_EQ(shown[0].title, QStringLiteral("Message")) << c.name;
        // The style is a set of bits; masking with vbCritical allows others to be set beside it.
        EXPECT_EQ(shown[0].style & vbCritical, vbCritical) << c.name;
    }
    shown.clear();
    int runs = 0;
    EXPECT_TRUE(guarded([&] { ++runs; }));
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(shown.empty());
}

TEST_F(HandlerGuard, TheApplicationReportsWhatAHandlerLetThroughAndGoesOn)
{
    // The second half needs the platform's Application as the running instance, since that is what
    // has to catch what a handler lets out.
    ASSERT_TRUE(dynamic_cast<Application*>(QCoreApplication::instance()));
    QPushButton button(QStringLiteral("Save"));
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, [&] {
        if (++clicks == 1)
            throw platform::db::DbError(QStringLiteral("database is locked"));
    });
    button.show();

    // Delivered by the event loop, as a person's actions are.
    QEventLoop loop;
    bool wentOn = false;
    // The three queued calls run in this order once loop.exec starts: a click whose handler
    // throws, a call that throws by itself, then a second click and the quit. That makes two
    // clicks but only two messages, as the handler throws on its first click alone.
    QMetaObject::invokeMethod(&button, [&] { QTest::mouseClick(&button, Qt::LeftButton); }, Qt::QueuedConnection);
    QMetaObject::invokeMethod(&button, [&] { throw std::logic_error("no window for that entry"); }, Qt::QueuedConnection);
    QMetaObject::invokeMethod(&button, [&] {
        wentOn = true;
        QTest::mouseClick(&button, Qt::LeftButton);
        loop.quit();
    }, Qt::QueuedConnection);
    loop.exec();

    EXPECT_TRUE(wentOn);
    EXPECT_EQ(clicks, 2) << "the button still answers after its handler failed";
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text, QStringLiteral("ERROR : database is locked"));
    EXPECT_EQ(shown[1].text, QStringLiteral("ERROR : no window for that entry"));
}

} // namespace
