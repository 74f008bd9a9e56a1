/*
 * Drives the main window's timers and checks the idle lock with its stand-by, the waiting-request
 * button, the discharge notices and the change of user. Most tests call the timer handlers
 * directly and replace the idle clock with a local variable, so minutes of idling take no time.
 * The harness supplies the window, the database and scripted logins; `RealLoginTest` puts real
 * login dialogs in their place and answers them from a modal handler. Modal handlers and window
 * openers have to be registered before the call that opens the window.
 */
#include "controls/xp_button.h"
#include "hospital/accounts.h"
#include "hospital/current_user.h"
#include "hospital/frm_login.h"
#include "platform/agent/agent.h"
#include "platform/ui/toolbar_button.h"
#include "session/frm_stand_by.h"
#include "session/idle_monitor.h"
#include "session/main_menu_harness.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using session::readIdle;

TEST(TimersTest, IdleRoundsTheShownValueHalvesToEvenAndLocksFrom300)
{
    QLocale::setDefault(QLocale::c());
    struct Case {
        quint32 ms;
        const char* shown;
        bool locks;
    };
    // The lock follows the seconds rounded to a whole number, a half going to the even neighbour:
    // 299.49 gives 299 and stays open, while 299.50 gives 300 and locks although the text still
    // reads 299.50. 300.50 also gives 300.
    const Case cases[] = {
        {299490, "299.49", false}, {299500, "299.50", true}, {300000, "300.00", true},
        {300500, "300.50", true},  {300510, "300.51", true}, // past 300 still locks: a busy second must not skip it
        {1234, "1.23", false},     {2500, "2.50", false},
    };
    for (const Case& c : cases) {
        const auto r = readIdle(c.ms);
        EXPECT_EQ(r.shown, QString::fromUtf8(c.shown));
        EXPECT_EQ(r.locks, c.locks) << c.ms;
    }
    // The system's number format: grouping and decimal sign, read back the same way.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(readIdle(1500000).shown, QStringLiteral("1,500.00"));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // The decimal comma must not disturb the decision: the same 299.50 seconds has to lock here as
    // it does in the C locale.
    EXPECT_EQ(readIdle(299500).shown, QStringLiteral("299,50"));
    EXPECT_TRUE(readIdle(299500).locks);
    // The default locale belongs to the whole process, so it is put back for the tests that
    // follow.
    QLocale::setDefault(QLocale::c());
}

TEST(TimersTest, IdleCountsFromTheLastInputToAnyWindowAcrossTheTickWrap)
{
    // Starts 0x1000 ticks before the 32-bit counter overflows. Adding 0x2000 leaves `now` at
    // 0x1000, and only an unsigned difference, 0x1000 - 0xFFFFF000, still gives 0x2000.
    quint32 now = 0xFFFFF000u;
    session::IdleMonitor idle;
    idle.setTickSource([&] { return now; });
    now += 0x2000; // wraps past 2^32
    EXPECT_EQ(idle.idleMilliseconds(), 0x2000u);
    QWidget other;
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    // The widget has no link to the monitor and is not even shown; its key press must still
    // restart the count.
    QCoreApplication::sendEvent(&other, &key);
    EXPECT_EQ(idle.idleMilliseconds(), 0u);
}

TEST(TimersTest, IdleTickLocksOnceAndTheUnlockChangesTheUser)
{
    QLocale::setDefault(QLocale::c());
    support::MainMenuHarness h;
    quint32 now = 1000;
    h.window->idleMonitor()->setTickSource([&] { return now; });
    int shown = 0;
    // Runs while the stand-by is open, inside the `Timer4_Timer()` call that locks. A second
    // stand-by would enter this handler again and raise `shown` to 2.
    h.ws.onModal(QStringLiteral("frmStandBy"), [&](QWidget* w) {
        ++shown;
        h.window->Timer4_Timer(); // ticks go on behind the stand-by without opening a second one
        auto* standBy = static_cast<session::frmStandBy*>(w);
        // First a login that does not complete, then one that does: the first leaves the stand-by
        // up and makes `close()` refuse, the second accepts it.
        h.nextCompletes = false;
        standBy->cmdOK_Click();
        EXPECT_FALSE(standBy->close()) << "only a completed login closes it";
        h.nextCompletes = true;
        standBy->cmdOK_Click();
        EXPECT_EQ(standBy->result(), QDialog::Accepted);
        return 0;
    });
    // 299 idle seconds are shown but do not lock. The next step goes straight to 301, so the lock
    // cannot depend on a tick that hits 300 exactly.
    now += 299000;
    h.window->Timer4_Timer();
    EXPECT_EQ(h.window->findChild<QLabel*>(QStringLiteral("Label3"))->text(), QStringLiteral("299.00"));
    EXPECT_EQ(shown, 0);
    now += 2000;
    h.window->Timer4_Timer();
    EXPECT_EQ(shown, 1);
    // One login for each of the two clicks on the stand-by, the refused one included.
    EXPECT_EQ(h.logins, 2);
    EXPECT_EQ(h.statusText(), QStringLiteral("USER: SANTOS, JOSE R"));
    // An unlock keeps the program's name in the title, whereas `changeUser(true)` puts the user's
    // name there, as a later test shows.
    EXPECT_EQ(h.window->windowTitle(), QStringLiteral("QUELLIX Cardiology v.1.0.0"));
}

TEST(TimersTest, StandByButtonLook)
{
    session::frmStandBy w([] { return false; });
    auto* ok = w.findChild<controls::XPButton*>(QStringLiteral("cmdOK"));
    EXPECT_EQ(ok->Caption(), QStringLiteral("&UNLOCK"));
    EXPECT_EQ(ok->HoverColorLocks(), 3);
    // Colours are numbers with red in the lowest byte: 0xFFC0C0 is blue 255, green 192, red 192.
    EXPECT_EQ(ok->HoverBackColor(), 0xFFC0C0u); // RGB(192, 192, 255)
    EXPECT_EQ(ok->BackColor(), 0xFFFF00u);      // RGB(0, 255, 255)
    EXPECT_EQ(ok->GradientMode(), 4);
    // `reject()` is also where Escape leads in a QDialog; it must not count as an unlock.
    w.reject();
    EXPECT_EQ(w.result(), 0);
}

// Desktop automation or a screen reader unlocks through the button's press action.
TEST(TimersTest, TheStandByUnlocksThroughTheButtonsAccessiblePress)
{
    int logins = 0;
    // Completes on the first call only, so a press that started two logins would show in the
    // count.
    session::frmStandBy w([&] { return ++logins == 1; });
    // Qt owns the returned interface, so the test does not delete it.
    QAccessibleInterface* unlock = QAccessible::queryAccessibleInterface(w.findChild<controls::XPButton*>(QStringLiteral("cmdOK")));
    ASSERT_NE(unlock, nullptr);
    // The ampersand of the caption "&UNLOCK" only marks the shortcut key and must not be read out.
    EXPECT_EQ(unlock->text(QAccessible::Name), QStringLiteral("UNLOCK"));
    ASSERT_NE(unlock->actionInterface(), nullptr);
    unlock->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(logins, 1);
    EXPECT_EQ(w.result(), QDialog::Accepted);
}

TEST(TimersTest, PendingRequestsShowTheButtonAndItBlinksInTwelveSteps)
{
    support::MainMenuHarness h;
    auto* button = h.window->findChild<platform::ui::ToolbarButton*>(QStringLiteral("cmdCommunication"));
    auto* timer2 = h.window->findChild<QTimer*>(QStringLiteral("Timer2"));
    EXPECT_TRUE(button->isHidden());
    EXPECT_FALSE(timer2->isActive());

    h.ws.db().execute(QStringLiteral("INSERT INTO Station..tbNurseCommunicationFile (RequestNum, RevenueID, RecordStatus) VALUES ('R1', 'HS', 'W')"));
    h.ws.db().execute(QStringLiteral("INSERT INTO Station..tbNurseCommunicationFile (RequestNum, RevenueID, RecordStatus) VALUES ('R2', 'LB', 'W')"));
    // New rows alone change nothing; the window learns of them when `Timer1_Timer()` checks the
    // table.
    EXPECT_TRUE(button->isHidden()) << "not before the next check";
    h.window->Timer1_Timer();
    EXPECT_FALSE(button->isHidden());
    EXPECT_FALSE(h.window->findChild<QLabel*>(QStringLiteral("Label1"))->isHidden());
    EXPECT_TRUE(timer2->isActive());

    QString colours;
    // One tick more than a full round, to see the pattern start again. G stands for any colour but
    // white: four coloured steps alternate with white up to step 8, steps 9 to 12 stay white, and
    // tick 13 is coloured like tick 1, with the counter back at 1.
    for (int i = 0; i < 13; ++i) {
        h.window->Timer2_Timer();
        colours += button->BackColor() == QColor(255, 255, 255) ? 'W' : 'G';
    }
    EXPECT_EQ(colours, QStringLiteral("GWGWGWGWWWWWG"));
    EXPECT_EQ(h.window->blinkCounter(), 1);

    // No row keeps the status W, so the next check hides the button and stops the blinking. The
    // counter keeps its value, and a later request blinks on from there.
    h.ws.db().execute(QStringLiteral("UPDATE Station..tbNurseCommunicationFile SET RecordStatus = 'D'"));
    h.window->Timer1_Timer();
    EXPECT_TRUE(button->isHidden());
    EXPECT_FALSE(timer2->isActive());
    EXPECT_EQ(h.window->blinkCounter(), 1) << "never reset";
}

TEST(TimersTest, DischargeNoticesAnnounceAndTheDoubleClickNeedsRight4)
{
    support::MainMenuHarness h;
    // At first only the notice check runs; the second timer starts once a check has found a
    // notice.
    EXPECT_FALSE(h.window->tmrMerlin()->isActive());
    EXPECT_TRUE(h.window->tmrNotice()->isActive());
    h.ws.db().execute(QStringLiteral("INSERT INTO Cardio..tbHrtDischargeNotice (IdNum, PatientName) VALUES ('A1', 'REYES, MARIA')"));
    h.window->tmrNotice_Timer();
    EXPECT_TRUE(h.window->tmrMerlin()->isActive());
    auto* merlin = h.window->merlin();
    ASSERT_NE(merlin, nullptr);
    // The agent may already have taken the request off its queue, so the one in progress is
    // searched along with those still waiting.
    QStringList requests = merlin->pending();
    requests.prepend(merlin->current());
    EXPECT_TRUE(requests.join('|').contains(QStringLiteral("Speak You have a discharge notice!"))) << requests.join('|').toStdString();

    int notices = 0;
    QStringList cleared;
    // Takes the place of the notice window and returns the patient chosen in it. The notice check
    // has to rest while the window is open; the returned ID then goes to `frmClearPatient`.
    session::windows().add<std::optional<QString>()>(QStringLiteral("frmDischargeNotice"), [&]() -> std::optional<QString> {
        ++notices;
        EXPECT_FALSE(h.window->tmrNotice()->isActive());
        return QStringLiteral("A1");
    });
    session::windows().add<void(const QString&)>(QStringLiteral("frmClearPatient"), [&](const QString& id) { cleared << id; });
    // Without right 4 the double-click ends in a message before any window opens.
    h.window->Agent1_DblClick();
    EXPECT_EQ(h.ws.messageTexts(), QStringList{QStringLiteral("Access denied")});
    EXPECT_EQ(notices, 0);

    h.grant(QStringLiteral("1001"), QStringLiteral("|4"));
    h.ws.db().execute(QStringLiteral("UPDATE Cardio..tbHrtDischargeNotice SET ClearDate = '2024-03-05 10:00:00'"));
    h.window->Agent1_DblClick();
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(cleared, QStringList{QStringLiteral("A1")});
    EXPECT_TRUE(h.window->tmrNotice()->isActive());
    EXPECT_FALSE(h.window->tmrMerlin()->isActive()) << "the fresh check found no notice";
}

TEST(TimersTest, CommunicationButtonWithNoWaitingRequest)
{
    support::MainMenuHarness h;
    QStringList opened;
    session::windows().add<void(const session::Placement&)>(QStringLiteral("frmCommunication"),
                                                            [&](const session::Placement& p) { opened << QString::number(*p.topTwips); });
    {
        // The block ends this fake before the second one for the same procedure is set up.
        support::FakeProcedure none(QStringLiteral("Cardio..sp_HrtCommunication"), 0);
        h.window->cmdCommunication_Click();
    }
    EXPECT_EQ(h.ws.messageTexts(), QStringList{QStringLiteral("No data found.")});
    EXPECT_TRUE(opened.isEmpty());
    support::FakeProcedure some(QStringLiteral("Cardio..sp_HrtCommunication"), 1);
    h.window->cmdCommunication_Click();
    EXPECT_EQ(opened, QStringList{QStringLiteral("700")});
}

} // namespace

namespace {

// A main window on screen whose logins are real ones, with their dialog, on the workstation's database.
class RealLoginTest : public testing::Test {
protected:
    RealLoginTest()
    {
        QLocale::setDefault(QLocale::c());
        QString password = QStringLiteral("heart-beat-9");
        hospital::createAccount(h.ws.db(), {QStringLiteral("2002"), QStringLiteral("SANTOS"), QStringLiteral("JOSE"), QStringLiteral("R"),
                                            QStringLiteral("JRS"), false},
                                password);
        // Each login is a new object, but all of them share one throttle, as logins within one
        // program run would. The connection is asked for through a function, so the login object
        // can exist before it has one.
        h.login = [this] { return std::make_shared<hospital::CurrentUser>([this] { return h.ws.connection(); }, throttle); };
        h.window->resize(1200, 800);
        h.window->show();
        h.window->activateWindow();
        // Taken before any change of user, to compare with what the session holds while a dialog
        // is open and afterwards.
        old = h.ws.session().gCurrentUser;
    }

    // Answers the login dialog: while it is up, a form's timer goes on reading through the
    // current user's connection with the event loop running; then the dialog gets `password`
    // (or Cancel when empty).
    void answerLogin(const QString& password)
    {
        // Only registers the answer; it runs when the next login dialog opens. `password` is
        // captured by value because this call has returned by then.
        h.ws.onModal(QStringLiteral("frmLogin"), [this, password](QWidget* w) {
            auto* login = static_cast<hospital::frmLogin*>(w);
            dialogParent = login->parentWidget();
            reads = 0;
            QTimer formTimer;
            QEventLoop loop;
            QObject::connect(&formTimer, &QTimer::timeout, [&] {
                userDuringLogin = session::state().gCurrentUser;
                // The query gives one row, so each tick adds one and the third ends the loop. If
                // the session dropped its user while the dialog is up, `userConnection()` would
                // throw here.
                reads += session::userConnection().query(QStringLiteral("SELECT 1 AS one")).size();
                if (reads == 3)
                    loop.quit();
            });
            formTimer.start(5);
            loop.exec();
            if (password.isEmpty()) {
                QTest::mouseClick(login->cmdCancel, Qt::LeftButton);
            } else {
                QTest::keyClicks(login->txtEmployeeCode, QStringLiteral("2002"));
                QTest::keyClicks(login->txtPassword, password);
                QTest::mouseClick(login->cmdOK, Qt::LeftButton);
            }
            return login->result();
        });
    }

    support::MainMenuHarness h;
    std::shared_ptr<hospital::LoginThrottle> throttle = std::make_shared<hospital::LoginThrottle>();
    std::shared_ptr<hospital::clsCurrentUser> old;
    std::shared_ptr<hospital::clsCurrentUser> userDuringLogin;
    // Serves only for comparing addresses after the dialog has closed; it is not followed.
    QWidget* dialogParent = nullptr;
    int reads = 0;
};

} // namespace

TEST_F(RealLoginTest, ChangeOfUserKeepsTheUserLoggedInUntilTheNewLoginCompletes)
{
    // An empty password stands for Cancel. The session must keep the same user object, still
    // connected, and the end of the program is only counted by the harness.
    answerLogin(QString());
    h.window->changeUser(true);
    EXPECT_EQ(reads, 3) << "the form's reads went on while the dialog was up";
    EXPECT_EQ(userDuringLogin, old);
    EXPECT_EQ(h.ended, 1) << "a cancelled change of user ends the program";
    EXPECT_EQ(h.ws.session().gCurrentUser, old) << "and until it ends, the user goes on";
    EXPECT_TRUE(old->Connected());

    // The same window and the same old user, this time with a login that completes: the session
    // changes over only after the dialog is done, since `userDuringLogin` is still the old one.
    answerLogin(QStringLiteral("heart-beat-9"));
    h.window->changeUser(true);
    EXPECT_EQ(reads, 3);
    EXPECT_EQ(userDuringLogin, old);
    EXPECT_EQ(h.ws.session().gCurrentUser->EmployeeCode(), QStringLiteral("2002"));
    EXPECT_EQ(h.window->windowTitle(), QStringLiteral("(SANTOS, JOSE R)"));
    EXPECT_EQ(h.statusText(), QStringLiteral("USER: SANTOS, JOSE R"));
    EXPECT_EQ(h.ws.session().gConnection, h.ws.connection());
}

TEST_F(RealLoginTest, StandByCoversThisProgramOnlyAndItsUnlockOpensAboveIt)
{
    quint32 now = 1000;
    h.window->idleMonitor()->setTickSource([&] { return now; });
    QWidget* standByWindow = nullptr;
    // Two dialogs are nested here: the stand-by is open while each click on its button opens a
    // login above it. `answerLogin()` is therefore called anew before each click.
    h.ws.onModal(QStringLiteral("frmStandBy"), [&](QWidget* w) {
        auto* standBy = static_cast<session::frmStandBy*>(w);
        standByWindow = standBy;
        standBy->show();
        EXPECT_FALSE(standBy->windowFlags() & Qt::WindowStaysOnTopHint);
        EXPECT_EQ(standBy->geometry(), h.window->frameGeometry()) << "the program's windows, not the whole screen";
        answerLogin(QStringLiteral("wrong"));
        standBy->cmdOK_Click();
        EXPECT_EQ(userDuringLogin, old) << "the locked user stays logged in";
        EXPECT_EQ(h.ws.session().gCurrentUser, old);
        EXPECT_TRUE(standBy->isVisible()) << "a refused unlock leaves it up";
        answerLogin(QStringLiteral("heart-beat-9"));
        standBy->cmdOK_Click();
        EXPECT_FALSE(standBy->isVisible());
        return standBy->result();
    });
    // Exactly 300 seconds, the lowest whole value that locks.
    now += 300000;
    h.window->Timer4_Timer();
    ASSERT_NE(standByWindow, nullptr);
    EXPECT_EQ(dialogParent, standByWindow);
    EXPECT_EQ(h.ws.session().gCurrentUser->EmployeeCode(), QStringLiteral("2002"));
    EXPECT_EQ(h.statusText(), QStringLiteral("USER: SANTOS, JOSE R"));
}

TEST(TimersTest, AFailedCheckShowsInTheStatusBarBesideTheUser)
{
    support::MainMenuHarness h;
    h.window->resize(1200, 800);
    h.window->show();
    const QString check = QStringLiteral("Cardio..sp_HrtCheckPending");
    // A copy, not the pointer into the registry, so that replacing the entry cannot change what is
    // put back.
    const platform::db::Procedure real = *platform::db::findProcedure(check);
    platform::db::registerProcedure(check, [](platform::db::Connection&, const QVariantList&) -> platform::db::Rows {
        throw platform::db::DbError(QStringLiteral("The server refused the statement."));
    });
    h.window->Timer1_Timer();
    // The registry is shared by all tests in the process, so the real procedure returns before
    // anything is checked.
    platform::db::registerProcedure(check, real);
    auto* bar = h.window->statusBar();
    EXPECT_EQ(bar->currentMessage(), QStringLiteral("ERROR : The server refused the statement."));
    auto* user = h.window->findChild<QLabel*>(QStringLiteral("stbMainPanel1"));
    // True only for a widget whose window is shown, hence the `show()` above.
    EXPECT_TRUE(user->isVisible());
    EXPECT_EQ(user->text(), QStringLiteral("USER: DELA CRUZ, ANA M"));
    // The message is drawn left of the user's panel: there must be room for it.
    EXPECT_GE(user->x(), bar->fontMetrics().horizontalAdvance(bar->currentMessage())) << user->x();
}

TEST(TimersTest, NoLoginMeansADatabaseErrorNotACrash)
{
    support::MainMenuHarness h;
    // A login object whose dialog has not completed has no connection to give.
    h.ws.session().gCurrentUser = std::make_shared<hospital::CurrentUser>([&h] { return h.ws.connection(); },
                                                                          std::make_shared<hospital::LoginThrottle>());
    EXPECT_THROW(session::userConnection(), platform::db::DbError);
    h.ws.session().gCurrentUser.reset();
    EXPECT_THROW(session::userConnection(), platform::db::DbError);
}
