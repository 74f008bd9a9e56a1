/*
 * Drives one real button in a shown window with simulated mouse, key and accessibility actions,
 * then compares the log of signals it raised with a literal list. The fixture connects the signals
 * to that log only after moving the cursor off the button, so a test starts with an empty log and
 * no hover. Hover tests place the real cursor and call CheckHoverEnd themselves, so the result
 * does not hang on when the timer ticks. Where the look matters, the button is grabbed as an image
 * and compared whole or by single pixels.
 */
#include "xp_button_host.h"

#include <QAccessible>
#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace controls;

namespace {

// Records every event the button raises, in order.
class XPButtonInputTest : public ::testing::Test {
protected:
    XPButtonInputTest()
    {
        // Comes before the connections: an enter caused by the window opening under the cursor is
        // delivered here and cannot get into the log.
        QCursor::setPos(outside());
        QCoreApplication::processEvents();
        XPButton* b = host.button;
        // Makes one slot per signal name. A left press in the centre logs "MouseDown 1 0 45 20",
        // which is button, shift, x and y. The name is kept as a bare pointer, so pass string
        // literals.
        const auto mouse = [this](const char* name) {
            return [this, name](int button, int shift, float x, float y) {
                events << QStringLiteral("%1 %2 %3 %4 %5").arg(name).arg(button).arg(shift).arg(x).arg(y);
            };
        };
        QObject::connect(b, &XPButton::MouseDown, b, mouse("MouseDown"));
        QObject::connect(b, &XPButton::MouseUp, b, mouse("MouseUp"));
        QObject::connect(b, &XPButton::KeyDown, b, [this](int key, int) { events << QStringLiteral("KeyDown %1").arg(key); });
        QObject::connect(b, &XPButton::KeyUp, b, [this](int key, int) { events << QStringLiteral("KeyUp %1").arg(key); });
        QObject::connect(b, &XPButton::Click, b, [this] { events << "Click"; });
        QObject::connect(b, &XPButton::DoubleClick, b, [this](int button) { events << QStringLiteral("DoubleClick %1").arg(button); });
        QObject::connect(b, &XPButton::MouseEnter, b, [this] { events << "MouseEnter"; });
        QObject::connect(b, &XPButton::MouseLeave, b, [this] { events << "MouseLeave"; });
    }

    // Found by object name, so renaming the timer makes this return null, and the tests use the
    // result unchecked.
    QTimer* hoverTimer() const { return host.button->findChild<QTimer*>("tmrHover"); }
    // The button starts at (20, 20) in the window, so (5, 5) is over the window but clear of the
    // button. QCursor::setPos needs global coordinates.
    QPoint outside() const { return host.window.mapToGlobal(QPoint(5, 5)); }

    ButtonHost host;
    QStringList events;
    const QPoint centre{45, 20};
};

TEST_F(XPButtonInputTest, ALeftClickClicksAfterTheRelease)
{
    QTest::mousePress(host.button, Qt::LeftButton, {}, centre);
    EXPECT_EQ(events, QStringList{"MouseDown 1 0 45 20"});
    QTest::mouseRelease(host.button, Qt::LeftButton, {}, centre);
    EXPECT_EQ(events, (QStringList{"MouseDown 1 0 45 20", "MouseUp 1 0 45 20", "Click"}));
}

TEST_F(XPButtonInputTest, OtherButtonsDoNotClick)
{
    // Right logs as 2 and middle as 4, with 1 in the second field while Shift is held. Press and
    // release both land on the button, yet no Click follows.
    QTest::mouseClick(host.button, Qt::RightButton, Qt::ShiftModifier, centre);
    QTest::mouseClick(host.button, Qt::MiddleButton, {}, centre);
    EXPECT_EQ(events, (QStringList{"MouseDown 2 1 45 20", "MouseUp 2 1 45 20", "MouseDown 4 0 45 20",
                                   "MouseUp 4 0 45 20"}));
}

TEST_F(XPButtonInputTest, AReleaseOffTheButtonDoesNotClick)
{
    QTest::mouseMove(host.button, centre);
    QTest::mousePress(host.button, Qt::LeftButton, {}, centre);
    QCursor::setPos(outside());
    // Ends the hover although the left button is still held: MouseLeave is raised and the timer
    // stops.
    host.button->CheckHoverEnd();
    EXPECT_FALSE(hoverTimer()->isActive());

    // Back over it before the release: a new hover, looking pressed again.
    QTest::mouseMove(host.button, centre + QPoint(1, 0));
    EXPECT_TRUE(hoverTimer()->isActive());
    QCursor::setPos(outside());
    host.button->CheckHoverEnd();
    // x = 150 lies beyond the 90 pixel wide button. MouseUp still reports that position; only the
    // Click is withheld.
    QTest::mouseRelease(host.button, Qt::LeftButton, {}, QPoint(150, 20));
    EXPECT_EQ(events, (QStringList{"MouseEnter", "MouseDown 1 0 45 20", "MouseLeave", "MouseEnter", "MouseLeave",
                                   "MouseUp 1 0 150 20"}));
}

TEST_F(XPButtonInputTest, AHoverBeginsOnceAndEndsWhenTheCursorIsElsewhere)
{
    // Three moves inside the button make one MouseEnter, because a hover already running is not
    // begun again.
    QTest::mouseMove(host.button, centre);
    QTest::mouseMove(host.button, centre + QPoint(3, 1));
    QTest::mouseMove(host.button, centre + QPoint(6, 2));
    EXPECT_EQ(events, QStringList{"MouseEnter"});
    EXPECT_TRUE(hoverTimer()->isActive());
    EXPECT_EQ(hoverTimer()->interval(), 50);

    host.button->CheckHoverEnd(); // the cursor rests over the button
    EXPECT_EQ(events, QStringList{"MouseEnter"});

    QCursor::setPos(outside());
    host.button->CheckHoverEnd();
    EXPECT_EQ(events, (QStringList{"MouseEnter", "MouseLeave"}));
    EXPECT_FALSE(hoverTimer()->isActive());
}

TEST_F(XPButtonInputTest, DoubleClicks)
{
    QTest::mouseClick(host.button, Qt::LeftButton, {}, centre);
    // The double click raises DoubleClick and then a MouseDown of its own; the release after it
    // raises MouseUp but no second Click.
    QTest::mouseDClick(host.button, Qt::LeftButton, {}, centre);
    QTest::mouseRelease(host.button, Qt::LeftButton, {}, centre);
    EXPECT_EQ(events, (QStringList{"MouseDown 1 0 45 20", "MouseUp 1 0 45 20", "Click", "DoubleClick 1",
                                   "MouseDown 1 0 45 20", "MouseUp 1 0 45 20"}));

    events.clear();
    QTest::mouseClick(host.button, Qt::RightButton, {}, centre);
    // The MouseDown after a right double click reports button 1, while DoubleClick and MouseUp
    // report 2. The position is that of the second click.
    QTest::mouseDClick(host.button, Qt::RightButton, {}, QPoint(30, 10));
    QTest::mouseRelease(host.button, Qt::RightButton, {}, QPoint(30, 10));
    EXPECT_EQ(events, (QStringList{"MouseDown 2 0 45 20", "MouseUp 2 0 45 20", "DoubleClick 2",
                                   "MouseDown 1 0 30 10", "MouseUp 2 0 30 10"}));
}

TEST_F(XPButtonInputTest, TheSpaceBarPressesOnceAndClicksOnRelease)
{
    QTest::keyPress(host.button, Qt::Key_Space);
    const QImage pressed = host.image();
    // The last argument marks the event as an auto-repeat. A repeated press logs another KeyDown,
    // while a repeated release logs nothing and leaves the button looking pressed.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ", true);
    QApplication::sendEvent(host.button, &repeat);
    QKeyEvent repeatRelease(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, " ", true);
    QApplication::sendEvent(host.button, &repeatRelease);
    EXPECT_EQ(host.image(), pressed);
    QTest::keyRelease(host.button, Qt::Key_Space);
    // Click comes before KeyUp when the space bar is let go.
    EXPECT_EQ(events, (QStringList{"KeyDown 32", "KeyDown 32", "Click", "KeyUp 32"}));
    EXPECT_NE(host.image(), pressed);

    events.clear();
    // With no press before it, the release raises KeyUp alone.
    QTest::keyRelease(host.button, Qt::Key_Space);
    EXPECT_EQ(events, QStringList{"KeyUp 32"});
}

TEST_F(XPButtonInputTest, ArrowKeysGoToTheFormAndShiftIsNotReleased)
{
    int forwarded = 0;
    struct Counter : QObject {
        int* count;
        explicit Counter(int* c) : count(c) {}
        bool eventFilter(QObject*, QEvent* e) override
        {
            // Counts presses only, so the release half of keyClick does not add to the total, and
            // the Up key is not counted either.
            if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Right)
                ++*count;
            // False lets the window go on handling the event.
            return false;
        }
    } counter(&forwarded);
    host.window.installEventFilter(&counter);

    QTest::keyClick(host.button, Qt::Key_Right);
    QTest::keyClick(host.button, Qt::Key_Up);
    QTest::keyClick(host.button, Qt::Key_Shift);
    // Gives a key that was queued for the window time to arrive before the count is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(forwarded, 1);
    EXPECT_EQ(events, QStringList{QStringLiteral("KeyDown %1").arg(int(Qt::Key_Shift))});
}

TEST_F(XPButtonInputTest, TheAccessKeyClicks)
{
    // Shortcuts work only in an active window, so the test stops here if activation fails.
    host.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host.window));
    host.button->Caption("&Unlock");
    QTest::keyClick(&host.window, Qt::Key_U, Qt::AltModifier);
    EXPECT_EQ(events, QStringList{"Click"});

    host.button->Caption("Lock"); // no mark: the access key stays
    QTest::keyClick(&host.window, Qt::Key_U, Qt::AltModifier);
    EXPECT_EQ(events.size(), 2);

    host.button->Caption("Lock&"); // a mark at the end clears it
    QTest::keyClick(&host.window, Qt::Key_U, Qt::AltModifier);
    EXPECT_EQ(events.size(), 2);
}

TEST_F(XPButtonInputTest, HoveringAGradientShowsTheHoverFaceUnlessItIsTheGradient)
{
    XPButton* b = host.button;
    b->GradientColor(rgbColour(255, 255, 255));
    b->BackColor(0);
    b->GradientMode(1);
    b->HoverBackColor(rgbColour(0, 100, 0));
    QTest::mouseMove(b, centre);
    // Equal colours near both ends, x = 10 and x = 80, show a flat hover face in place of the
    // gradient.
    const QRgb hoverFace = rgbOf(ShiftColor(rgbColour(0, 100, 0), 48, true));
    EXPECT_EQ(host.pixel(10, 20), hoverFace);
    EXPECT_EQ(host.pixel(80, 20), hoverFace);

    b->HoverColorLocks(0); // the hover colour is the gradient colour again
    b->Refresh();
    // The gradient now runs from the black face at the left to white at the right, even while
    // hovered.
    EXPECT_LT(qRed(host.pixel(10, 20)), 100);
    EXPECT_GT(qRed(host.pixel(80, 20)), 200);
}

} // namespace

// A screen reader or desktop automation presses the button through its
// accessible interface, as the stand-by's "&UNLOCK" is.
TEST_F(XPButtonInputTest, TheAccessiblePressActionClicks)
{
    host.button->Caption("&UNLOCK");
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(host.button);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::Button);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("UNLOCK"));
    QAccessibleActionInterface* actions = accessible->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(events, QStringList{"Click"});

    host.button->Enabled(false);
    // The interface was obtained while the button was enabled; the log still holding one Click
    // shows that the state is checked at the time of the press.
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(events, QStringList{"Click"}) << "a disabled button is not pressed";
}
