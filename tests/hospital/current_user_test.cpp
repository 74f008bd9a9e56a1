/*
 * Runs whole logins against a test database on each backend, with scripts playing the person at
 * the modal dialogs. A test stores its accounts, sets a script under the dialog's object name and
 * only then calls showmain, which runs that script while the dialog is open. The fixture collects
 * what the run leaves behind: message texts, connections opened, and the state of a login dialog
 * whose script did not get in. Login objects of one test share a throttle, so failures counted
 * through one hold for the next. With no account stored, showmain asks for a first administrator
 * instead.
 */
#include "hospital/current_user.h"
#include "hospital/frm_first_administrator.h"
#include "hospital/frm_login.h"
#include "platform/db/error.h"
#include "platform/db/procedures.h"
#include "support/workstation.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace platform::ui;
using hospital::CurrentUser;
using hospital::frmFirstAdministrator;
using hospital::frmLogin;

namespace {

// Clears before typing because key clicks add to what a box already holds: a second try in the
// same open dialog would otherwise send both passwords run together.
void type(QLineEdit* box, const QString& text)
{
    box->clear();
    QTest::keyClicks(box, text);
}

class CurrentUserTest : public testing::TestWithParam<support::Backend> {
protected:
    // In files, so that every login can open a connection of its own to the same data.
    CurrentUserTest() : db_(GetParam(), {.files = true})
    {
        // Each stored account and each checked password costs a hash, so the cheapest setting
        // keeps the suite quick. It has to be set before the first account is created.
        hospital::setHashCost(hospital::HashCost::Minimum);
        // Answers each message with the default for its style, so no message box waits for a
        // click, and keeps the text for the checks.
        setMessageHandler([this](const Message& m) {
            messages_ << m.text;
            return defaultAnswer(m.style);
        });
    }
    ~CurrentUserTest() override
    {
        // The handler and the login scripts hold a pointer to this fixture. Left in place, they
        // would write into a destroyed object when the next test shows a message or a dialog.
        setMessageHandler(nullptr);
        clearModalScripts();
    }

    // A login object of this run, as start-up and the change of user make them.
    std::unique_ptr<CurrentUser> user()
    {
        // The factory runs whenever the login wants a connection, not when the object is made, and
        // it uses the fixture, so the returned object must not outlive the test.
        return std::make_unique<CurrentUser>(
            [this] {
                ++opened_;
                return db_.openAnother();
            },
            throttle_);
    }

    void addAccount(const QString& code, QString password, bool admin = false)
    {
        // The account is written over the fixture's own connection and read by the login over
        // another, which is why the data has to be visible to both.
        hospital::Employee e{code, QStringLiteral("REYES"), QStringLiteral("JOSE"), QStringLiteral("LIM"), QStringLiteral("JLR"), admin};
        hospital::createAccount(*db_.connection(), e, password);
    }

    // Types the code and each password in turn into the login dialog, as long as OK can be pressed.
    void scriptLogin(const QString& code, QStringList passwords)
    {
        // The script runs later, inside showmain, so it takes copies of the code and the
        // passwords; references to the parameters would be dangling by then.
        setModalScript(QStringLiteral("frmLogin"), [this, code, passwords](QWidget* w) {
            auto* login = static_cast<frmLogin*>(w);
            for (const QString& p : passwords) {
                if (!login->cmdOK->isEnabled())
                    break;
                type(login->txtEmployeeCode, code);
                type(login->txtPassword, p);
                QTest::mouseClick(login->cmdOK, Qt::LeftButton);
                // Success returns at once and skips the two readings below, so okLeftEnabled_ and
                // waitText_ describe only a dialog that ended without a login.
                if (login->result() == QDialog::Accepted)
                    return int(QDialog::Accepted);
            }
            // Read here because the dialog is still open; after the script returns, the test has
            // no pointer to it. Rejected then closes it as a cancel would.
            okLeftEnabled_ = login->cmdOK->isEnabled();
            waitText_ = login->findChild<QLabel*>(QStringLiteral("lblWait"))->text();
            return int(QDialog::Rejected);
        });
    }

    support::TestDatabase db_;
    // Shared by the login objects of one test, but new for each test, since the fixture is built
    // afresh; failures never carry over from one test to another.
    std::shared_ptr<hospital::LoginThrottle> throttle_ = std::make_shared<hospital::LoginThrottle>();
    QStringList messages_;
    // Counts connections opened through the factory in user() only; a test's direct call to
    // openAnother leaves it alone.
    int opened_ = 0;
    // Starts as true, so a false can only come from a script that found OK disabled.
    bool okLeftEnabled_ = true;
    QString waitText_;
};

INSTANTIATE_TEST_SUITE_P(Backends, CurrentUserTest, testing::ValuesIn(support::backends()), support::backendName);

} // namespace

TEST_P(CurrentUserTest, CorrectPasswordLogsIn)
{
    addAccount(QStringLiteral("2002"), QStringLiteral("heart-beat-9"));
    scriptLogin(QStringLiteral("2002"), {QStringLiteral("heart-beat-9")});
    auto u = user();
    u->showmain();
    ASSERT_TRUE(u->Connected());
    EXPECT_EQ(u->EmployeeCode(), QStringLiteral("2002"));
    // The display name is put together as last name, comma, first name, middle name: REYES, JOSE
    // and LIM give "REYES, JOSE LIM".
    EXPECT_EQ(u->employeename(), QStringLiteral("REYES, JOSE LIM"));
    EXPECT_EQ(u->Initial(), QStringLiteral("JLR"));
    // The account was added without the admin flag; the first administrator further down gets true
    // from the same call.
    EXPECT_FALSE(u->CheckUserSettings());
    ASSERT_NE(u->SQLCONNECTION(), nullptr);
    EXPECT_NE(u->SQLCONNECTION(), db_.connection()) << "a connection of the login's own";
    EXPECT_TRUE(u->ServerPassword().isEmpty());
    EXPECT_TRUE(messages_.isEmpty());
}

TEST_P(CurrentUserTest, EveryLoginOpensAFreshConnectionSoALostOneDoesNotStopTheNext)
{
    addAccount(QStringLiteral("2002"), QStringLiteral("heart-beat-9"));
    // Set once for two logins: the script stays registered under the dialog's name until another
    // replaces it or the fixture clears it.
    scriptLogin(QStringLiteral("2002"), {QStringLiteral("heart-beat-9")});
    auto first = user();
    first->showmain();
    ASSERT_TRUE(first->Connected());
    // Only this backend has a server session to end. Elsewhere the test still shows that each
    // login gets a connection of its own.
    if (GetParam() == support::Backend::PostgreSQL) {
        // The server drops the first login's session, as a restart does.
        const auto pid = first->SQLCONNECTION()->query(QStringLiteral("SELECT pg_backend_pid() AS pid")).first().integer(u"pid");
        // Sent over a separate connection that bypasses the factory, so the count of opened
        // connections below stays at 2, one for each login.
        db_.openAnother()->query(QStringLiteral("SELECT pg_terminate_backend(?)"), {pid});
    }
    auto next = user();
    next->showmain();
    ASSERT_TRUE(next->Connected());
    EXPECT_EQ(opened_, 2);
    EXPECT_NE(next->SQLCONNECTION(), first->SQLCONNECTION());
    // A query on the new connection proves that it is alive and sees the same data: one account
    // was added, so one row comes back.
    EXPECT_EQ(next->SQLCONNECTION()->query(QStringLiteral("SELECT EmployeeID FROM Password..tbPasswordMain")).size(), 1);
}

TEST_P(CurrentUserTest, WrongCodeOrPasswordGetsOneMessageThatTellsNeither)
{
    addAccount(QStringLiteral("2002"), QStringLiteral("heart-beat-9"));
    scriptLogin(QStringLiteral("2002"), {QStringLiteral("wrong")});
    auto u = user();
    u->showmain();
    // The first try has a known code with a wrong password, the second an unknown code with a
    // password that is right for someone else. Each script makes one try, so two messages are
    // expected.
    scriptLogin(QStringLiteral("9999"), {QStringLiteral("heart-beat-9")});
    u->showmain();
    EXPECT_FALSE(u->Connected());
    EXPECT_EQ(u->SQLCONNECTION(), nullptr);
    ASSERT_EQ(messages_.size(), 2);
    // Identical texts keep the answer from revealing whether the code exists.
    EXPECT_EQ(messages_[0], messages_[1]);
    EXPECT_FALSE(messages_[0].contains(QStringLiteral("code is")));
}

TEST_P(CurrentUserTest, SlowDownHoldsAcrossDialogsForThatCodeOnly)
{
    addAccount(QStringLiteral("2002"), QStringLiteral("heart-beat-9"));
    addAccount(QStringLiteral("3003"), QStringLiteral("other-beat-7"));
    // Three failures disable OK; the fourth try never happens.
    scriptLogin(QStringLiteral("2002"), {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("heart-beat-9")});
    // The login object is gone after this statement, so whatever holds the next one back can only
    // come from the shared throttle.
    user()->showmain();
    EXPECT_EQ(messages_.size(), 3);
    EXPECT_FALSE(okLeftEnabled_);

    // Cancel and reopen (or the stand-by's unlock): the wait is still on, and the right password is not even checked.
    scriptLogin(QStringLiteral("2002"), {QStringLiteral("heart-beat-9")});
    auto again = user();
    again->showmain();
    EXPECT_FALSE(again->Connected());
    EXPECT_FALSE(okLeftEnabled_);
    EXPECT_TRUE(waitText_.startsWith(QStringLiteral("Please wait "))) << waitText_.toStdString();
    // Still three: the script finds OK disabled and leaves its loop before the first click, so
    // nothing new is reported.
    EXPECT_EQ(messages_.size(), 3);
    EXPECT_EQ(throttle_->failures(QStringLiteral("2002 ")), 3) << "the code is a key: trailing blanks count for nothing";

    // Another employee at the same workstation is not held back.
    scriptLogin(QStringLiteral("3003"), {QStringLiteral("other-beat-7")});
    auto other = user();
    other->showmain();
    EXPECT_TRUE(other->Connected());
}

TEST_P(CurrentUserTest, CancelledLoginLeavesNoUser)
{
    addAccount(QStringLiteral("2002"), QStringLiteral("heart-beat-9"));
    setModalScript(QStringLiteral("frmLogin"), [](QWidget* w) {
        QTest::mouseClick(static_cast<frmLogin*>(w)->cmdCancel, Qt::LeftButton);
        // Hands back the dialog's own result, so the test follows what the Cancel button does
        // instead of dictating the outcome.
        return static_cast<frmLogin*>(w)->result();
    });
    auto u = user();
    u->showmain();
    EXPECT_FALSE(u->Connected());
    EXPECT_TRUE(messages_.isEmpty());
}

namespace {
// Types the administrator's fields, then the two passwords, and presses OK.
void fillAdministrator(frmFirstAdministrator* f, const QString& password, const QString& confirm)
{
    type(f->txtEmployeeCode, QStringLiteral("0001"));
    // Mixed case on purpose: the first-start test expects the name to be stored as SANTOS.
    type(f->txtLastName, QStringLiteral("Santos"));
    type(f->txtFirstName, QStringLiteral("Maria"));
    type(f->txtPassword, password);
    type(f->txtConfirm, confirm);
    QTest::mouseClick(f->cmdOK, Qt::LeftButton);
}
} // namespace

TEST_P(CurrentUserTest, FirstStartAsksForTheAdministratorAndStoresOnlyAHash)
{
    // All three attempts use one open dialog. A refused attempt must leave it open with OK usable,
    // or the next one could not be made.
    setModalScript(QStringLiteral("frmFirstAdministrator"), [](QWidget* w) {
        auto* f = static_cast<frmFirstAdministrator*>(w);
        fillAdministrator(f, QStringLiteral("cardio-admin-1"), QStringLiteral("cardio-admin-2")); // refused: not the same
        fillAdministrator(f, QStringLiteral("short"), QStringLiteral("short"));                   // refused: too short
        fillAdministrator(f, QStringLiteral("cardio-admin-1"), QStringLiteral("cardio-admin-1"));
        return f->result();
    });
    // Both scripts are in place before the single showmain call, which can go from the
    // administrator dialog to the login dialog without returning here.
    scriptLogin(QStringLiteral("0001"), {QStringLiteral("cardio-admin-1")});
    auto u = user();
    u->showmain();
    ASSERT_TRUE(u->Connected());
    EXPECT_TRUE(u->CheckUserSettings());
    // One message for each refusal, the mismatch and the short password; the accepted attempt and
    // the login add none.
    EXPECT_EQ(messages_.size(), 2);
    const auto rows = db_.connection()->query(QStringLiteral("SELECT * FROM Password..tbPasswordMain"));
    ASSERT_EQ(rows.size(), 1);
    const QString hash = rows.first().text(u"PasswordHash");
    // An encoded Argon2 hash begins with the name of its variant, so the prefix shows that a hash
    // was stored and not the typed text.
    EXPECT_TRUE(hash.startsWith(QStringLiteral("$argon2id$")));
    EXPECT_FALSE(hash.contains(QStringLiteral("cardio-admin-1")));
    EXPECT_EQ(rows.first().text(u"LastName"), QStringLiteral("SANTOS"));
    // The first account can grant everyone else's rights, so it holds every right there is.
    const auto granted = db_.connection()->query(QStringLiteral("SELECT EmployeeRights FROM Cardio..tbHeartUserRights WHERE EmployeeID = ?"),
                                                 {QStringLiteral("0001")});
    ASSERT_EQ(granted.size(), 1);
    // Rights are numbers set between bars. The added bar closes the last one, so a list ending in
    // "|18" still matches "|18|", and the bars on both sides keep "|1|" from matching inside
    // "|12|".
    for (const char* right : {"|1|", "|12|", "|18|"})
        EXPECT_TRUE((granted.first().text(0) + '|').contains(QString::fromLatin1(right))) << right;
}

TEST_P(CurrentUserTest, FirstStartWhoseRightsFailToSaveLeavesNoAccount)
{
    const QString grant = QStringLiteral("CARDIO..spHeart_GrantAllRights");
    // Copied by value, because the registration below replaces the entry. The registry belongs to
    // no fixture, so the real procedure has to be put back or later tests would meet the failing
    // one.
    const platform::db::Procedure real = *platform::db::findProcedure(grant);
    platform::db::registerProcedure(grant, [](platform::db::Connection&, const QVariantList&) -> platform::db::Rows {
        throw platform::db::DbError(QStringLiteral("The server refused the statement."));
    });
    // Neither Rejected (0) nor Accepted (1), so a 0 afterwards proves that the script ran and that
    // OK did not accept the dialog.
    int result = -1;
    setModalScript(QStringLiteral("frmFirstAdministrator"), [&result](QWidget* w) {
        auto* f = static_cast<frmFirstAdministrator*>(w);
        fillAdministrator(f, QStringLiteral("cardio-admin-1"), QStringLiteral("cardio-admin-1"));
        result = f->result();
        return int(QDialog::Rejected);
    });
    auto u = user();
    u->showmain();
    platform::db::registerProcedure(grant, real);
    EXPECT_EQ(result, 0) << "the dialog stays open";
    EXPECT_EQ(messages_, QStringList{QStringLiteral("ERROR : The server refused the statement.")});
    EXPECT_FALSE(hospital::hasAnyAccount(*db_.connection())) << "no account without its rights";
    EXPECT_FALSE(u->Connected());
}

TEST_P(CurrentUserTest, FirstStartCancelledLeavesNoAccountAndNoUser)
{
    setModalScript(QStringLiteral("frmFirstAdministrator"), [](QWidget*) { return int(QDialog::Rejected); });
    auto u = user();
    u->showmain();
    EXPECT_FALSE(u->Connected());
    EXPECT_FALSE(hospital::hasAnyAccount(*db_.connection()));
}

TEST_P(CurrentUserTest, DatabaseFailureDuringTheCheckIsReportedAsSuchOnly)
{
    addAccount(QStringLiteral("2002"), QStringLiteral("heart-beat-9"));
    // The check reads a column the account test does not, so only the check fails.
    db_.connection()->executeDirect(QStringLiteral("ALTER TABLE Password..tbPasswordMain DROP COLUMN Initial"));
    scriptLogin(QStringLiteral("2002"), {QStringLiteral("heart-beat-9")});
    auto u = user();
    u->showmain();
    EXPECT_FALSE(u->Connected());
    // An error during the check is not counted as a wrong password, so a database failure uses up
    // none of the tries before the wait.
    EXPECT_EQ(throttle_->failures(QStringLiteral("2002")), 0);
    ASSERT_EQ(messages_.size(), 1);
    EXPECT_TRUE(messages_[0].startsWith(QStringLiteral("ERROR : "))) << messages_[0].toStdString();
}

TEST_P(CurrentUserTest, UnreachableDatabaseIsThrownToTheCaller)
{
    // Built directly, since user() supplies a factory that works. A failure to connect leaves
    // showmain as an exception, while one met during the password check is shown as a message.
    CurrentUser u([]() -> std::shared_ptr<platform::db::Connection> { throw platform::db::DbError(QStringLiteral("no server")); },
                  throttle_);
    EXPECT_THROW(u.showmain(), platform::db::DbError);
    EXPECT_FALSE(u.Connected());
}
