/*
 * Steps an animated character through its request queue by hand: a request starts at once when
 * nothing runs, otherwise it waits, and advance() ends the running one and starts the next. That
 * lets the tests look at pose, balloon, shape and accessible state between two requests. The
 * announce() helper fills the queue for the tests that need a realistic sequence. The later tests
 * give the agent an owner widget and check stacking, window shape and the press that arrives
 * through the accessibility tree.
 */
#include "platform/agent/agent.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using platform::agent::Agent;
using platform::agent::Character;

namespace {

// The discharge-notice announcement, as the main window queues it.
void announce(Character& merlin)
{
    // Six of these eight calls become queued requests. The two balloon calls act on the balloon
    // directly, take no place in the queue, and so do not appear in pending().
    merlin.Show();
    merlin.balloon().setStyle(1);
    merlin.MoveTo(650, 450);
    merlin.Play("announce");
    merlin.Speak("You have a discharge notice!");
    merlin.Speak("Double Click on the wizard.");
    // This takes effect while Show is still running, so it does not close the balloons of the two
    // Speak requests waiting behind it: each opens its own when its turn comes.
    merlin.balloon().setVisible(false);
    merlin.Play("idle1_1");
}

} // namespace

TEST(Agent, RequestsPlayInTheOrderQueuedWithoutTheCallerWaiting)
{
    Agent agent;
    Character& merlin = *agent.Load("merlin");
    // Loading a name twice hands back the same character, so a second Load does not reset a queue
    // already under way. Lookup by Characters() ignores case and gives null for a name that was
    // not loaded.
    EXPECT_EQ(agent.Load("merlin"), &merlin);
    EXPECT_EQ(agent.Characters("Merlin"), &merlin);
    EXPECT_EQ(agent.Characters("genie"), nullptr);

    announce(merlin);
    EXPECT_EQ(merlin.current(), "Show") << "the first request starts at once";
    EXPECT_TRUE(merlin.Visible());
    // The running request is not part of pending(): six were queued, Show has started, five
    // remain.
    EXPECT_EQ(merlin.pending(), (QStringList{"MoveTo 650,450", "Play announce", "Speak You have a discharge notice!",
                                             "Speak Double Click on the wizard.", "Play idle1_1"}));

    // One row for each request after Show, with what must hold while that request runs.
    struct Step {
        const char* playing;
        // A request that plays no animation of its own, such as a move or speech, shows the rest
        // pose.
        const char* pose;
        bool balloon;
    } steps[] = {
        {"MoveTo 650,450", "RestPose", false},
        {"Play announce", "announce", false},
        {"Speak You have a discharge notice!", "RestPose", true},
        {"Speak Double Click on the wizard.", "RestPose", true},
        {"Play idle1_1", "idle1_1", false},
    };
    for (const Step& s : steps) {
        // An assertion rather than an expectation, since a queue that ended early would make the
        // later rows meaningless.
        ASSERT_TRUE(merlin.advance());
        EXPECT_EQ(merlin.current(), s.playing);
        EXPECT_EQ(merlin.pose(), s.pose) << s.playing;
        EXPECT_EQ(merlin.balloon().Visible(), s.balloon) << s.playing;
    }
    // The last spoken text can still be read after its balloon has closed.
    EXPECT_EQ(merlin.balloonText(), "Double Click on the wizard.");
    EXPECT_EQ(merlin.position(), QPoint(650, 450));
    // Ending the last request still returns true, because something was running. The call after it
    // finds nothing to end and returns false.
    ASSERT_TRUE(merlin.advance());
    EXPECT_EQ(merlin.pose(), "idle1_1") << "an idle pose holds";
    EXPECT_FALSE(merlin.advance());
}

TEST(Agent, StopAllDropsTheQueueAndHideEndsVisible)
{
    Agent agent;
    Character& merlin = *agent.Load("merlin");
    announce(merlin);
    merlin.StopAll();
    EXPECT_TRUE(merlin.pending().isEmpty());
    EXPECT_EQ(merlin.current(), "");
    merlin.Hide();
    // Show makes the character visible when it starts, but Hide clears that when it ends. With the
    // queue emptied by StopAll, Hide is already the running request here and one advance()
    // completes it.
    EXPECT_TRUE(merlin.Visible()) << "hiding is queued too";
    merlin.advance();
    EXPECT_FALSE(merlin.Visible());
}

TEST(Agent, BalloonStyleOffSpeaksWithoutABalloon)
{
    Agent agent;
    Character& merlin = *agent.Load("merlin");
    // Style 0 turns the balloon off, yet Speak still takes its turn in the queue and becomes the
    // current request.
    merlin.balloon().setStyle(0);
    merlin.Show();
    merlin.Speak("Hello");
    merlin.advance();
    EXPECT_EQ(merlin.current(), "Speak Hello");
    EXPECT_FALSE(merlin.balloon().Visible());
}

TEST(Agent, DoubleClickNamesTheCharacter)
{
    Agent agent;
    Character& merlin = *agent.Load("merlin");
    QSignalSpy spy(&agent, &Agent::DblClick);
    merlin.Show();
    // The point has to lie on the drawn figure, below the balloon's area at the top of the widget.
    QTest::mouseDClick(&merlin, Qt::LeftButton, {}, QPoint(120, 180));
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.first().first().toString(), "merlin");
}

TEST(Agent, TheCharacterIsShapedToItsFigureAndBelongsToItsOwnersWindow)
{
    QWidget owner;
    owner.resize(800, 600);
    QWidget form(&owner);
    // The form fills the owner, so wherever the figure stands the form is over it, and childAt()
    // below must find the form.
    form.setGeometry(owner.rect());
    owner.show();
    Agent agent(&owner);
    Character& merlin = *agent.Load("merlin");
    merlin.Show();
    // Ends Show and leaves the queue empty, so the Speak further down starts at once and its
    // balloon can be checked without another step.
    merlin.advance();
    // Inside its owner, beneath the forms there: not above every program, not above the dialogs opened later.
    EXPECT_FALSE(merlin.isWindow());
    EXPECT_TRUE(merlin.isVisible());
    EXPECT_EQ(merlin.parentWidget(), &owner);

    // No box around it: the corners are outside the window's shape, the figure inside.
    const QRect all = merlin.rect();
    // The top 90 pixels are taken as the balloon's area and the figure as starting beneath it, so
    // y = 126 falls on the head and y = 40 in the balloon.
    const QPoint head(all.width() / 2, 90 + 36);
    const QPoint balloonMiddle(all.width() / 2, 40);
    EXPECT_FALSE(merlin.mask().contains(QPoint(2, all.height() - 2)));
    EXPECT_FALSE(merlin.mask().contains(QPoint(all.width() - 2, 2)));
    EXPECT_TRUE(merlin.mask().contains(head));
    EXPECT_FALSE(merlin.mask().contains(balloonMiddle)) << "no balloon yet";
    EXPECT_EQ(owner.childAt(merlin.mapTo(&owner, head)), &form) << "the form opened there covers the figure";

    // The shape follows what is drawn: the balloon while it speaks.
    merlin.Speak("You have a discharge notice!");
    EXPECT_TRUE(merlin.mask().contains(balloonMiddle));
    merlin.advance();
    EXPECT_FALSE(merlin.mask().contains(balloonMiddle));
}

TEST(Agent, TheFigureBeneathTheFormsIsFoundOnTheAccessibilityBusAndPressedThere)
{
    QMainWindow window;
    auto* area = new QMdiArea;
    window.setCentralWidget(area);
    // addSubWindow() wraps the widget and returns the wrapper, a child of the area's viewport.
    // That makes it a sibling of the character, whose agent is given the same viewport as owner.
    QWidget* form = area->addSubWindow(new QWidget);
    form->show();
    window.resize(800, 600);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    Agent agent(area->viewport());
    Character& merlin = *agent.Load("merlin");
    QSignalSpy spy(&agent, &Agent::DblClick);

    // Reached from the main window down, as a reader walks the tree.
    QAccessibleInterface* areaFace = nullptr;
    QAccessibleInterface* top = QAccessible::queryAccessibleInterface(&window);
    for (int i = 0; i < top->childCount(); ++i)
        if (top->child(i)->object() == area)
            areaFace = top->child(i);
    ASSERT_NE(areaFace, nullptr);
    ASSERT_EQ(areaFace->childCount(), 2);
    EXPECT_EQ(areaFace->child(0)->object(), form) << "the forms first, as before";
    QAccessibleInterface* figure = areaFace->child(1);
    ASSERT_EQ(figure->object(), &merlin);
    EXPECT_EQ(areaFace->indexOfChild(figure), 1);
    EXPECT_EQ(figure->role(), QAccessible::Button);
    EXPECT_EQ(figure->text(QAccessible::Name), QStringLiteral("merlin"));
    EXPECT_TRUE(figure->state().invisible);

    // Hidden, it cannot be pressed; shown, a press is its double-click.
    ASSERT_NE(figure->actionInterface(), nullptr);
    figure->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // A press is delivered through the event loop, so the count of zero means something only after
    // events have had time to run.
    QTest::qWait(20);
    EXPECT_EQ(spy.count(), 0);
    announce(merlin);
    // Three steps, through Show, MoveTo and Play, bring the first Speak to the front.
    while (!merlin.current().startsWith(QLatin1String("Speak")))
        merlin.advance();
    EXPECT_FALSE(figure->state().invisible);
    EXPECT_EQ(figure->text(QAccessible::Description), QStringLiteral("You have a discharge notice!"));
    figure->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // The wait sees just the signals emitted while it runs, so this also requires that doAction()
    // return before the double-click is reported.
    EXPECT_TRUE(spy.wait(1000));
    EXPECT_EQ(spy.first().first().toString(), "merlin");
    // Still beneath the form.
    EXPECT_LT(area->viewport()->children().indexOf(&merlin), area->viewport()->children().indexOf(form));
}
