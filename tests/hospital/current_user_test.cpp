#include "hospital/current_user.h"
#include "hospital/frm_first_administrator.h"
#include "hospital/frm_login.h"
#include "support/workstation.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace platform::ui;
using hospital::CurrentUser;
using hospital::frmFirstAdministrator;
using hospital::frmLogin;

namespace {

class CurrentUserTest : public testing::TestWithParam<support::Backend> {
protected:
    CurrentUserTest() : db_(GetParam())
    {
        hospital::setHashCost(hospital::HashCost::Minimum);
        setMessageHandler([this](const Message& m) {
            messages_ << m.text;
            return defaultAnswer(m.style);
        });
    }
    ~CurrentUserTest() override
    {
        setMessageHandler(nullptr);
        clearModalScripts();
    }

    CurrentUser user() { return CurrentUser([this] { return db_.connection(); }); }

    void addAccount(const QString& code, QString password, bool admin = false)
    {
        hospital::Employee e{code, QStringLiteral("REYES"), QStringLiteral("JOSE"), QStringLiteral("LIM"), QStringLiteral("JLR"), admin};
        hospital::createAccount(*db_.connection(), e, password);
    }

    // Types the code and each password in turn into the login dialog.
    void scriptLogin(const QString& code, QStringList passwords)
    {
        setModalScript(QStringLiteral("frmLogin"), [code, passwords](QWidget* w) {
            auto* login = static_cast<frmLogin*>(w);
            for (const QString& p : passwords) {
                if (!login->cmdOK->isEnabled())
                    break;
                login->txtEmployeeCode->setText(code);
                login->txtPassword->setText(p);
                QTest::mouseClick(login->cmdOK, Qt::LeftButton);
                if (login->result() == QDialog::Accepted)
                    return int(QDialog::Accepted);
            }
            return int(QDialog::Rejected);
        });
    }

    support::TestDatabase db_;
    QStringList messages_;
};

INSTANTIATE_TEST_SUITE_P(Backends, CurrentUserTest, testing::ValuesIn(support::backends()), support::backendName);

} // namespace

TEST_P(CurrentUserTest, CorrectPasswordLogsIn)
{
    addAccount(QStringLiteral("2002"), QStringLiteral("heart-beat-9"));
    scriptLogin(QStringLiteral("2002"), {QStringLiteral("heart-beat-9")});
    auto u = user();
    u.showmain();
    ASSERT_TRUE(u.Connected());
    EXPECT_EQ(u.EmployeeCode(), QStringLiteral("2002"));
    EXPECT_EQ(u.employeename(), QStringLiteral("REYES, JOSE LIM"));
    EXPECT_EQ(u.Initial(), QStringLiteral("JLR"));
    EXPECT_FALSE(u.CheckUserSettings());
    EXPECT_EQ(u.SQLCONNECTION(), db_.connection());
    EXPECT_TRUE(u.ServerPassword().isEmpty());
    EXPECT_TRUE(messages_.isEmpty());
}

TEST_P(CurrentUserTest, WrongCodeOrPasswordGetsOneMessageThatTellsNeither)
{
    addAccount(QStringLiteral("2002"), QStringLiteral("heart-beat-9"));
    scriptLogin(QStringLiteral("2002"), {QStringLiteral("wrong")});
    auto u = user();
    u.showmain();
    scriptLogin(QStringLiteral("9999"), {QStringLiteral("heart-beat-9")});
    u.showmain();
    EXPECT_FALSE(u.Connected());
    EXPECT_EQ(u.SQLCONNECTION(), nullptr);
    ASSERT_EQ(messages_.size(), 2);
    EXPECT_EQ(messages_[0], messages_[1]);
    EXPECT_FALSE(messages_[0].contains(QStringLiteral("code is")));
}

TEST_P(CurrentUserTest, RepeatedFailuresSlowTheDialogDown)
{
    addAccount(QStringLiteral("2002"), QStringLiteral("heart-beat-9"));
    // The fourth try never happens: the OK button is disabled after three failures.
    scriptLogin(QStringLiteral("2002"), {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("heart-beat-9")});
    auto u = user();
    u.showmain();
    EXPECT_FALSE(u.Connected());
    EXPECT_EQ(messages_.size(), 3);
}

TEST_P(CurrentUserTest, CancelledLoginLeavesNoUser)
{
    addAccount(QStringLiteral("2002"), QStringLiteral("heart-beat-9"));
    setModalScript(QStringLiteral("frmLogin"), [](QWidget* w) {
        QTest::mouseClick(static_cast<frmLogin*>(w)->cmdCancel, Qt::LeftButton);
        return static_cast<frmLogin*>(w)->result();
    });
    auto u = user();
    u.showmain();
    EXPECT_FALSE(u.Connected());
    EXPECT_TRUE(messages_.isEmpty());
}

TEST_P(CurrentUserTest, FirstStartAsksForTheAdministratorAndStoresOnlyAHash)
{
    setModalScript(QStringLiteral("frmFirstAdministrator"), [](QWidget* w) {
        auto* f = static_cast<frmFirstAdministrator*>(w);
        f->txtEmployeeCode->setText(QStringLiteral("0001"));
        f->txtLastName->setText(QStringLiteral("Santos"));
        f->txtFirstName->setText(QStringLiteral("Maria"));
        f->txtPassword->setText(QStringLiteral("cardio-admin-1"));
        f->txtConfirm->setText(QStringLiteral("cardio-admin-2"));
        QTest::mouseClick(f->cmdOK, Qt::LeftButton); // refused: not the same
        f->txtPassword->setText(QStringLiteral("short"));
        f->txtConfirm->setText(QStringLiteral("short"));
        QTest::mouseClick(f->cmdOK, Qt::LeftButton); // refused: too short
        f->txtPassword->setText(QStringLiteral("cardio-admin-1"));
        f->txtConfirm->setText(QStringLiteral("cardio-admin-1"));
        QTest::mouseClick(f->cmdOK, Qt::LeftButton);
        return f->result();
    });
    scriptLogin(QStringLiteral("0001"), {QStringLiteral("cardio-admin-1")});
    auto u = user();
    u.showmain();
    ASSERT_TRUE(u.Connected());
    EXPECT_TRUE(u.CheckUserSettings());
    EXPECT_EQ(messages_.size(), 2);
    const auto rows = db_.connection()->query(QStringLiteral("SELECT * FROM Password..tbPasswordMain"));
    ASSERT_EQ(rows.size(), 1);
    const QString hash = rows.first().text(u"PasswordHash");
    EXPECT_TRUE(hash.startsWith(QStringLiteral("$argon2id$")));
    EXPECT_FALSE(hash.contains(QStringLiteral("cardio-admin-1")));
    EXPECT_EQ(rows.first().text(u"LastName"), QStringLiteral("SANTOS"));
    // The first account can grant everyone else's rights, so it holds every right there is.
    const auto granted = db_.connection()->query(QStringLiteral("SELECT EmployeeRights FROM Cardio..tbHeartUserRights WHERE EmployeeID = ?"),
                                                 {QStringLiteral("0001")});
    ASSERT_EQ(granted.size(), 1);
    for (const char* right : {"|1|", "|12|", "|18|"})
        EXPECT_TRUE((granted.first().text(0) + '|').contains(QString::fromLatin1(right))) << right;
}

TEST_P(CurrentUserTest, FirstStartCancelledLeavesNoAccountAndNoUser)
{
    setModalScript(QStringLiteral("frmFirstAdministrator"), [](QWidget*) { return int(QDialog::Rejected); });
    auto u = user();
    u.showmain();
    EXPECT_FALSE(u.Connected());
    EXPECT_FALSE(hospital::hasAnyAccount(*db_.connection()));
}

TEST_P(CurrentUserTest, DatabaseFailureDuringTheCheckIsReportedAsSuchOnly)
{
    addAccount(QStringLiteral("2002"), QStringLiteral("heart-beat-9"));
    // The check reads a column the account test does not, so only the check fails.
    db_.connection()->executeDirect(QStringLiteral("ALTER TABLE Password..tbPasswordMain DROP COLUMN Initial"));
    int failures = -1;
    setModalScript(QStringLiteral("frmLogin"), [&failures](QWidget* w) {
        auto* login = static_cast<frmLogin*>(w);
        login->txtEmployeeCode->setText(QStringLiteral("2002"));
        login->txtPassword->setText(QStringLiteral("heart-beat-9"));
        QTest::mouseClick(login->cmdOK, Qt::LeftButton);
        failures = login->failures();
        return login->result();
    });
    auto u = user();
    u.showmain();
    EXPECT_FALSE(u.Connected());
    EXPECT_EQ(failures, 0);
    ASSERT_EQ(messages_.size(), 1);
    EXPECT_TRUE(messages_[0].startsWith(QStringLiteral("ERROR : "))) << messages_[0].toStdString();
}
