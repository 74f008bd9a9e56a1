#include "platform/ui/form_layout.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace platform::ui;

TEST(FormLayout, ABoxIsNamedByItsCaptionAndReachedByItsAccessKey)
{
    QDialog form;
    auto* rows = new QFormLayout(&form);
    auto* code = labelledBox(&form, rows, "txtCode", QStringLiteral("&Code "));
    auto* name = labelledBox(&form, rows, "txtName", QStringLiteral("&Name"));
    auto* ok = namedButton(&form, "cmdOK", QStringLiteral("&OK"), true);
    auto* close = namedButton(&form, "cmdClose", QStringLiteral("&Close"));
    rows->addRow(buttonRow({ok, close}));
    int closed = 0, oked = 0;
    QObject::connect(close, &QPushButton::clicked, [&] { ++closed; });
    QObject::connect(ok, &QPushButton::clicked, [&] { ++oked; });
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

    EXPECT_EQ(form.findChild<QLineEdit*>("txtCode"), code);
    EXPECT_EQ(code->accessibleName(), QStringLiteral("Code"));
    EXPECT_EQ(close->accessibleName(), QStringLiteral("Close"));
    EXPECT_EQ(qobject_cast<QLabel*>(rows->labelForField(name))->buddy(), name);

    // Alt+N goes to the name box; Enter there presses the default button, not the one named.
    code->setFocus();
    QTest::keyClick(&form, Qt::Key_N, Qt::AltModifier);
    EXPECT_TRUE(name->hasFocus());
    close->setFocus();
    QTest::keyClick(close, Qt::Key_Return);
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(oked, 1);
}

TEST(FormLayout, TheSpokenCaptionDropsTheAccessKeyMarkOnly)
{
    const std::pair<const char*, const char*> cases[] = {
        {"&Save", "Save"}, {"Save and &Print", "Save and Print"}, {"R&&D &Notes ", "R&D Notes"}, {"Trailing&", "Trailing"}, {"", ""}};
    for (const auto& [caption, spoken] : cases)
        EXPECT_EQ(spokenCaption(QString::fromLatin1(caption)), QString::fromLatin1(spoken)) << caption;
}
