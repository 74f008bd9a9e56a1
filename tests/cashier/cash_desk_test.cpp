// After the assessment: the sign-in and its cipher, the status list with its
// revoke, and the cash credit memo.
#include "cashier/access_code_cipher.h"
#include "cashier/assessment_save.h"
#include "cashier/frm_cash_cm.h"
#include "cashier/frm_list_assessment.h"
#include "cashier/frm_transaction_user_validation.h"
#include "platform/core/date_text.h"
#include "platform/db/connection.h"
#include "platform/report/report.h"
#include "platform/report/report_template.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/msg_box.h"
#include "server/schema.h"
#include "support/failing_procedure.h"
#include "support/test_database.h"
#include "support/workstation.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <barrier>
#include <mutex>
#include <gtest/gtest.h>
#include <thread>

namespace {

using platform::Money;
using support::Backend;

// The cipher tests use these settings directly and SetUp writes the same three values to the
// settings store. Codes enciphered here therefore match what the sign-in box sends, provided both
// sides keep the same key, start value and modulus.
const cashier::CipherSettings kCipher{QStringLiteral("QWERTYUIOPASD"), 0x5A, 256};

// Checks the format as well as the round trip: the start value as two hex digits, then two places
// for each character. The cipher has no random part, so enciphering the same code twice gives the
// same text, which is what lets a stored code be compared with a typed one.
TEST(AccessCodeCipher, EnciphersAsTheRegistryStoresAndDeciphersBack)
{
    const QString code = QStringLiteral("Ab3x9");
    const QString enciphered = cashier::AccessCodeCipher(QStringLiteral("E"), kCipher, code);
    // Five characters take 2 + 5 * 2 = 12 places.
    EXPECT_EQ(enciphered.size(), 12);
    EXPECT_EQ(enciphered.left(2), QStringLiteral("5A"));
    EXPECT_EQ(enciphered, cashier::AccessCodeCipher(QStringLiteral("E"), kCipher, code));
    EXPECT_EQ(cashier::AccessCodeCipher(QStringLiteral("D"), kCipher, enciphered), code);
    // An empty code still yields the start value, while a failure yields an empty string, so a
    // caller can tell the two apart. An unknown mode or a character outside the range fails the
    // whole call: the 'a' before the euro sign is not returned as a partial result.
    EXPECT_EQ(cashier::AccessCodeCipher(QStringLiteral("E"), kCipher, QString()), QStringLiteral("5A"));
    EXPECT_EQ(cashier::AccessCodeCipher(QStringLiteral("X"), kCipher, code), QString());
    EXPECT_EQ(cashier::AccessCodeCipher(QStringLiteral("E"), kCipher, QStringLiteral("a\u20ac")), QString());
    // Every printable character, for every modulus that holds it, comes back.
    QString printable;
    for (int c = 32; c < 127; ++c)
        printable += QChar(c);
    // 127 is the smallest modulus that keeps the codes 32 to 126 distinct, because values are
    // reduced modulo this number. With 126, the last printable character would wrap to 0 and could
    // not be told from it.
    for (int m : {127, 200, 256}) {
        auto s = kCipher;
        s.modulus = m;
        EXPECT_EQ(cashier::AccessCodeCipher(QStringLiteral("D"), s, cashier::AccessCodeCipher(QStringLiteral("E"), s, printable)), printable) << m;
    }
    // A value below 16 is a blank and one digit: 'Q' (0x51) ^ ((0 + 0x5A) mod 256 = 0x5A) = 0x0B.
    EXPECT_EQ(cashier::AccessCodeCipher(QStringLiteral("E"), kCipher, QString(QChar(0))), QStringLiteral("5A B"));
}

// Gives each test a fresh workstation with one user who may sign in to department 29, and a record
// of what was printed. The workstation's database serves the single-desk tests; the tests with two
// threads open a database of their own and use only the static helper from here.
class CashDeskTest : public testing::TestWithParam<Backend> {
protected:
    void SetUp() override
    {
        // Points the user's settings at a temporary folder on platforms that keep native settings
        // in files. The path only affects QSettings objects created afterwards, so this has to
        // come before the store below.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
        QSettings store(QStringLiteral("QUELLIX"), QStringLiteral("QUELLIX Current User"));
        store.beginGroup(QStringLiteral("Access Code Cipher"));
        store.setValue(QStringLiteral("Key"), kCipher.key);
        store.setValue(QStringLiteral("StartValue"), kCipher.startValue);
        store.setValue(QStringLiteral("Modulus"), kCipher.modulus);
        ws = std::make_unique<support::Workstation>(support::onBackend(GetParam(), true));
        platform::report::setReportsFolder(QStringLiteral(QUELLIX_SOURCE_DIR "/Reports"));
        // The row holds the enciphered code, not the typed one. It must be made with the settings
        // just stored, or the right code typed in the box would not match it.
        ws->db().execute(QStringLiteral("INSERT INTO Station..tbUserDepartmentAccess (EmployeeID, DepartmentID, AccessCode) VALUES ('1001', '29', ?)"),
                         {cashier::AccessCodeCipher(QStringLiteral("E"), kCipher, QStringLiteral("s3cret"))});
        // Stands in for the user at the report viewer: copies the report's name, parameter values
        // in order and rendered text out of the session, then answers 0. Each opening of the
        // viewer appends one entry, so a test that prints more than once clears the list or counts
        // on.
        ws->onModal(QStringLiteral("frmReportViewer"), [this](QWidget*) {
            auto& r = *ws->session().gReport;
            QStringList values;
            for (int i = 0; i < r.parameterFieldCount(); ++i)
                values << r.parameterValue(i).toString();
            printed.push_back({r.name(), values, r.html()});
            return 0;
        });
    }
    // The reports folder and the settings path are process-wide, so they are put back for
    // whichever test runs next. The settings path returns to the generic configuration folder,
    // since the temporary one is deleted with the fixture.
    void TearDown() override
    {
        platform::report::setReportsFolder({});
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    }

    // An assessment of three lines; paid under the receipt when one is given.
    QString assess(const QString& orNum = {}) { return assessOn(ws->db(), orNum); }
    // Takes the connection as an argument so that tests with their own database can use it too.
    // The lines are 800 for one, 300 for a quantity of two, and 1250 for one; the 300 is the
    // line's total, which later gives a unit price of 150. A receipt number is stamped on all
    // three lines by a plain update, as the save itself takes none.
    static QString assessOn(platform::db::Connection& c, const QString& orNum)
    {
        const auto saved = cashier::saveAssessment(c, {QStringLiteral("UY"), QStringLiteral("SAMUEL"), QStringLiteral("CHUA"), QStringLiteral("W0000003"),
                                                              QStringLiteral("CASH"), QStringLiteral("0001"), {}},
                                                   {{QStringLiteral("HS"), QStringLiteral("HS001"), QStringLiteral("1"), Money::fromInt(800)},
                                                    {QStringLiteral("HM"), QStringLiteral("10001"), QStringLiteral("2"), Money::fromInt(300)},
                                                    {QStringLiteral("HS"), QStringLiteral("HS004"), QStringLiteral("1"), Money::fromInt(1250)}});
        if (!orNum.isEmpty())
            c.execute(QStringLiteral("UPDATE Cardio..tbHrtCashAssessment SET ORNum = ? WHERE AssessNum = ?"), {orNum, saved.assessNum});
        return saved.assessNum;
    }
    // Reads the first column of the first row on the workstation's own connection, so it sees
    // nothing of a database that a test opened for itself.
    int count(const QString& sql) { return ws->db().query(sql).value(0, 0).toInt(); }

    struct Printed {
        QString report;
        QStringList values;
        QString html;
    };
    // Declared before the workstation and so destroyed after it: the settings folder still exists
    // while the workstation is taken down.
    QTemporaryDir settingsDir;
    std::unique_ptr<support::Workstation> ws;
    std::vector<Printed> printed;
};

// Plays the user at the sign-in box, either on a box the test made itself or from a modal handler
// that is passed the widget. The cast is unchecked, so the widget must really be this form.
// Whether it ends with Enter or Esc, the box must be hidden and the code field emptied; the form's
// result is returned so that a modal handler can pass it on.
int typeSignIn(QWidget* w, const QString& user, const QString& code, bool escape = false)
{
    auto* box = static_cast<cashier::frmTransaction_UserValidation*>(w);
    box->show();
    auto* id = box->findChild<QLineEdit*>(QStringLiteral("txtUserID"));
    auto* access = box->findChild<QLineEdit*>(QStringLiteral("txtAccessCode"));
    id->setFocus();
    QTest::keyClicks(id, user);
    QTest::keyClick(id, Qt::Key_Return);
    EXPECT_TRUE(box->isVisible()); // Enter in the user box checks nothing
    // Typed one character at a time, whatever the keyboard's code page.
    for (const QChar ch : code)
        QTest::sendKeyEvent(QTest::Click, access, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    // The code must be masked on screen while it is still in the field, so this is checked before
    // the closing key clears it.
    EXPECT_EQ(access->echoMode(), QLineEdit::Password);
    QTest::keyClick(access, escape ? Qt::Key_Escape : Qt::Key_Return);
    EXPECT_FALSE(box->isVisible());
    EXPECT_TRUE(access->text().isEmpty());
    return box->result();
}

// Covers the right code, a code wrong only in its letter case, an unknown user and a cancelled
// box. A refusal names the user and the department, for example (1001-29), whereas Esc gives
// neither a user nor a message.
TEST_P(CashDeskTest, SignInAnswersTheUserOrNobody)
{
    struct Case {
        QString user, code;
        bool escape;
        QString id, message;
    };
    const Case cases[] = {
        {QStringLiteral("1001"), QStringLiteral("s3cret"), false, QStringLiteral("1001"), {}},
        {QStringLiteral("1001"), QStringLiteral("S3CRET"), false, {}, QStringLiteral("Unauthorized User for this department(1001-29)")},
        {QStringLiteral("9999"), QStringLiteral("s3cret"), false, {}, QStringLiteral("Unauthorized User for this department(9999-29)")},
        {QStringLiteral("1001"), QStringLiteral("s3cret"), true, {}, {}},
    };
    for (const auto& k : cases) {
        ws->clearMessages();
        cashier::frmTransaction_UserValidation box;
        typeSignIn(&box, k.user, k.code, k.escape);
        // The second case follows a successful sign-in, so an empty ID there also shows that the
        // earlier 1001 was cleared and not left standing for the next action.
        EXPECT_EQ(ws->session().gValidatedUserID, k.id) << k.user.toStdString() << " " << k.code.toStdString();
        EXPECT_EQ(ws->messageTexts(), k.message.isEmpty() ? QStringList() : QStringList{k.message});
    }
    EXPECT_EQ(ws->session().gValidatedUserName, QString());

    // Repeated wrong codes wait before the server is asked again.
    for (int i = 0; i < 4; ++i) {
        // A new box is built on each pass, so the count of wrong codes has to outlive the form.
        // Closing and reopening the box does not start it again.
        cashier::frmTransaction_UserValidation box;
        typeSignIn(&box, QStringLiteral("1001"), QStringLiteral("guess"));
    }
    ws->clearMessages();
    cashier::frmTransaction_UserValidation box;
    // Even the right code is turned away now, and no user is set. The message is about the wait,
    // not about an unauthorized user.
    typeSignIn(&box, QStringLiteral("1001"), QStringLiteral("s3cret"));
    EXPECT_EQ(ws->session().gValidatedUserID, QString());
    ASSERT_EQ(ws->messageTexts().size(), 1);
    EXPECT_TRUE(ws->messageTexts()[0].startsWith(QStringLiteral("Too many wrong access codes")));
}

TEST_P(CashDeskTest, ACodeTheCipherCannotWriteIsRefusedBeforeTheServerIsAsked)
{
    const QString refusal = QStringLiteral("The access code holds a character that an access code cannot hold: use only letters, digits and "
                                           "the usual signs.");
    // The third code starts with characters the cipher accepts, so one bad character at the end is
    // enough to refuse the whole code. The exact message matters: an unauthorized-user text would
    // mean the code had gone on to the department check.
    for (const QString& code : {QStringLiteral("\u20ac"), QStringLiteral("\u5bc6\u7801"), QStringLiteral("s3cret\u20ac")}) {
        ws->clearMessages();
        cashier::frmTransaction_UserValidation box;
        typeSignIn(&box, QStringLiteral("1001"), code);
        EXPECT_EQ(ws->session().gValidatedUserID, QString()) << code.toStdString();
        EXPECT_EQ(ws->messageTexts(), QStringList{refusal}) << code.toStdString();
    }
    // Accented letters of the code page are codes like any other.
    ws->db().execute(QStringLiteral("UPDATE Station..tbUserDepartmentAccess SET AccessCode = ? WHERE EmployeeID = '1001'"),
                     {cashier::AccessCodeCipher(QStringLiteral("E"), kCipher, QStringLiteral("ni\u00f1o"))});
    ws->clearMessages();
    cashier::frmTransaction_UserValidation box;
    typeSignIn(&box, QStringLiteral("1001"), QStringLiteral("ni\u00f1o"));
    EXPECT_EQ(ws->session().gValidatedUserID, QStringLiteral("1001"));
    EXPECT_EQ(ws->messageTexts(), QStringList());
}

// A registry that an older program filled may hold an empty code: it signs
// nobody in, whatever is typed, and the schema then drops it and refuses it.
TEST_P(CashDeskTest, AnEmptyCodeSignsNobodyInAndIsNoLongerStored)
{
    // Starts without a schema so that the test can install it in two stages, with old data written
    // in between.
    support::TestDatabase db(GetParam(), {.schema = false});
    auto& c = *db.connection();
    // Stops the installation at 64, a state in which the table still accepts the empty codes
    // inserted below. The later call without a number brings the schema up to date.
    server::installSchema(c, 64);
    for (const char* id : {"1001", "1002", "1003", "1004"})
        c.execute(QStringLiteral("INSERT INTO Password..tbPasswordMain (EmployeeID, LastName, FirstName, MiddleName) VALUES (?, 'CRUZ', 'ANA', 'L')"),
                  {QString::fromLatin1(id)});
    const QString right = cashier::AccessCodeCipher(QStringLiteral("E"), kCipher, QStringLiteral("s3cret"));
    const QString add = QStringLiteral("INSERT INTO Station..tbUserDepartmentAccess (EmployeeID, DepartmentID, AccessCode) VALUES (?, '29', ?)");
    c.execute(add, {QStringLiteral("1001"), right});
    // What the box sends for a code typed empty (the cipher's start value alone), and what a cipher that could not encipher answered.
    const QString typedEmpty = cashier::AccessCodeCipher(QStringLiteral("E"), kCipher, QString());
    // Three forms of an empty code, one per user: no text, blanks only, and the start value with
    // nothing after it. User 1001 keeps a real code as the control.
    c.execute(add, {QStringLiteral("1002"), QStringLiteral("")});
    c.execute(add, {QStringLiteral("1003"), QStringLiteral("   ")});
    c.execute(add, {QStringLiteral("1004"), typedEmpty});
    // The procedure answers with a row for a valid sign-in and with no rows for a refusal, so any
    // row at all counts as signed in.
    const auto signsIn = [&](const QString& user, const QString& enciphered) {
        return !c.call(QStringLiteral("Station..sp_Check_User_Department_Access"), {user, enciphered, QStringLiteral("29")}).empty();
    };
    // Each of the three users is tried with all five texts, 15 refusals in all. The padded start
    // value shows that surrounding blanks do not get past the check, and the real code shows that
    // a valid text does not match someone else's empty one.
    const QString sent[] = {QString(), QStringLiteral("  "), typedEmpty, QLatin1Char(' ') + typedEmpty + QLatin1Char(' '), right};
    for (const char* user : {"1002", "1003", "1004"})
        for (const QString& given : sent)
            EXPECT_FALSE(signsIn(QString::fromLatin1(user), given)) << user << " [" << given.toStdString() << "]";
    EXPECT_FALSE(signsIn(QStringLiteral("1001"), QString()));
    EXPECT_TRUE(signsIn(QStringLiteral("1001"), right));

    server::installSchema(c);
    // Completing the schema removes the three empty codes and leaves only the row of 1001.
    EXPECT_EQ(c.query(QStringLiteral("SELECT EmployeeID FROM Station..tbUserDepartmentAccess")).size(), 1);
    for (const QString& code : {QStringLiteral(""), QStringLiteral("  "), typedEmpty}) {
        try {
            // The row of 1002 is gone by now, so the constraint error cannot come from a duplicate
            // of it; it is the empty code that is refused. The failure line after this is reached
            // only if the insert did not throw.
            c.execute(add, {QStringLiteral("1002"), code});
            ADD_FAILURE() << "an empty code was stored: [" << code.toStdString() << "]";
        } catch (const platform::db::DbError& e) {
            EXPECT_EQ(e.kind(), platform::db::DbError::Kind::Constraint) << e.description().toStdString();
        }
    }
    // The real code must come through the clean-up and the three refused inserts unchanged.
    EXPECT_TRUE(signsIn(QStringLiteral("1001"), right));
}

// Follows one status through its values: PENDING without a receipt, the receipt number once paid,
// PAID once charged, and REVOKED. The window decides from the list it read earlier, so the server
// has to check again when the revoke is made.
TEST_P(CashDeskTest, TheStatusListShowsEachAssessmentAndRevokesOnlyAnUnpaidOne)
{
    const QString pending = assess();
    const QString paid = assess(QStringLiteral("OR500"));
    const QString charged = assess(QStringLiteral("OR501"));
    ws->db().execute(QStringLiteral("UPDATE Cardio..tbHrtCashAssessment SET ChargedDate = ? WHERE AssessNum = ?"), {QDateTime::currentDateTime(), charged});
    // Asks the server anew at each call instead of reading the window's grid. Column 3 holds the
    // assessment number and column 5 the status; an assessment that is not listed gives an empty
    // string, which fails the comparisons below.
    const auto status = [&](const QString& assessNum) {
        const auto rows = ws->db().call(QStringLiteral("Cardio..sp_hrtassessment"));
        for (int r = 0; r < rows.size(); ++r)
            if (rows.value(r, 3).toString() == assessNum)
                return rows.value(r, 5).toString();
        return QString();
    };
    EXPECT_EQ(status(pending), QStringLiteral("PENDING"));
    EXPECT_EQ(status(paid), QStringLiteral("OR500"));
    EXPECT_EQ(status(charged), QStringLiteral("PAID"));
    EXPECT_EQ(ws->db().call(QStringLiteral("Cardio..sp_hrtassessment")).value(0, 3).toString(), charged); // newest first
    // The search matches the beginning of the name. The count is only a lower bound, and the loop
    // then checks that no row with another beginning came along.
    const auto named = ws->db().call(QStringLiteral("Cardio..sp_hrtassessmentbyname"), {QStringLiteral("UY, SAM")});
    EXPECT_GE(named.size(), 3);
    for (int r = 0; r < named.size(); ++r)
        EXPECT_TRUE(named.value(r, 0).toString().startsWith(QStringLiteral("UY, SAM")));

    cashier::frmListAssessment list;
    list.show();
    list.Refresh();
    auto* grid = list.mfgrdPatient();
    // Row 0 is the heading, so 0 can also mean that the assessment is not in the grid.
    const auto rowOf = [&](const QString& assessNum) {
        for (int r = 1; r < grid->Rows(); ++r)
            if (grid->TextMatrix(r, 3) == assessNum)
                return r;
        return 0;
    };
    auto* revoke = list.findChild<QPushButton*>(QStringLiteral("cmdRevoke"));
    auto* memo = list.findChild<QPushButton*>(QStringLiteral("cmdCM"));
    // Setting the row and emitting the signal by hand stands in for a mouse click on that line.
    // For a paid assessment the window offers the credit memo in place of the revoke.
    grid->setRow(rowOf(paid));
    emit grid->Click();
    EXPECT_TRUE(memo->isVisible());
    EXPECT_FALSE(revoke->isVisible());
    // A double click still asks, then refuses a paid one.
    ws->answerMessages({platform::ui::vbYes});
    emit grid->DblClick();
    EXPECT_EQ(ws->messageTexts().last(), QStringLiteral("Entry is already Paid."));

    // Paid at the cashier after the list was read: the server refuses the revoke.
    grid->setRow(rowOf(pending));
    // The grid still shows this one as pending, so the revoke button appears. The update below
    // then adds a receipt behind the window's back.
    emit grid->Click();
    EXPECT_TRUE(revoke->isVisible());
    ws->db().execute(QStringLiteral("UPDATE Cardio..tbHrtCashAssessment SET ORNum = 'OR502' WHERE AssessNum = ?"), {pending});
    ws->clearMessages();
    // The answer is queued before the click because the question is put, and must be answered,
    // while the click is still being handled.
    ws->answerMessages({platform::ui::vbYes});
    QTest::mouseClick(revoke, Qt::LeftButton);
    EXPECT_EQ(ws->messageTexts(), (QStringList{QStringLiteral("Revoke Assessment. Are You Sure?"), QStringLiteral("Entry is already Paid.")}));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Cardio..tbHrtCashAssessment WHERE RecordStatus = 'R'")), 0);
    // The test has not refreshed the list since the update, so the new receipt number shows that
    // the window reads the list again after a refusal.
    EXPECT_EQ(grid->TextMatrix(rowOf(pending), 5), QStringLiteral("OR502"));

    // An unpaid one is revoked, and the window closes.
    const QString fresh = assess();
    // The new assessment was saved after the grid was last read; without this, rowOf would find no
    // line and answer the heading row.
    list.Refresh();
    grid->setRow(rowOf(fresh));
    emit grid->Click();
    ws->clearMessages();
    ws->answerMessages({platform::ui::vbYes});
    QTest::mouseClick(revoke, Qt::LeftButton);
    EXPECT_EQ(ws->messageTexts().last(), QStringLiteral("Data is Successfully Revoked."));
    EXPECT_FALSE(list.isVisible());
    EXPECT_EQ(status(fresh), QStringLiteral("REVOKED"));
    // Three is the number of lines in one assessment. None was revoked before, so these are the
    // lines of the fresh one, and the paid assessments were left alone.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Cardio..tbHrtCashAssessment WHERE RecordStatus = 'R' AND RevokedDate IS NOT NULL")), 3);
}

// Prints the same assessment under two client names. The fifth report value is the name taken from
// column 7 of the listed row for GALV, and a fixed name unrelated to the grid's text when no
// client name is set.
TEST_P(CashDeskTest, AReprintAtGalvNamesTheListedUser)
{
    const QString num = assess();
    for (const QString& client : {QString(), QStringLiteral("GALV")}) {
        ws->session().gClientName = client;
        // The viewer handler appends to this list, so the entry of the first pass must go before
        // the second is counted.
        printed.clear();
        cashier::frmListAssessment list;
        list.show();
        list.Refresh();
        list.mfgrdPatient()->setRow(1);
        QTest::mouseClick(list.findChild<QPushButton*>(QStringLiteral("cmdPrint")), Qt::LeftButton);
        // An assertion and not an expectation, because the lines below read the first entry.
        ASSERT_EQ(printed.size(), 1u);
        EXPECT_EQ(printed[0].values.value(0), num);
        EXPECT_EQ(printed[0].values.value(4), client.isEmpty() ? QStringLiteral("DELA CRUZ, ANA M") : list.mfgrdPatient()->TextMatrix(1, 7));
        EXPECT_TRUE(printed[0].html.contains(QStringLiteral("ASPIRIN")));
    }
}

// Adds the credit memo window to the desk. The form takes no arguments: the assessment, receipt
// and patient reach it through the session, so they are set before it is created.
class CreditMemoTest : public CashDeskTest {
protected:
    void open(const QString& assessNum, const QString& orNum)
    {
        auto& s = ws->session();
        s.gCMIdNum = assessNum;
        s.gCMORNumber = orNum;
        s.gCMPatient = QStringLiteral("UY, SAMUEL CHUA");
        memo = std::make_unique<cashier::frmCashCM>();
        memo->show();
    }
    // Each call toggles the row's selection, so a second click on the same row takes it back.
    void click(int row)
    {
        memo->mshFlexCashCM()->setRow(row);
        emit memo->mshFlexCashCM()->Click();
    }
    // The button that saves is the one named lblExit1; lblExit0 is its neighbour.
    void save() { QTest::mouseClick(memo->findChild<QPushButton*>(QStringLiteral("lblExit1")), Qt::LeftButton); }
    // As a member of the derived fixture it is destroyed before the workstation in the base, so
    // the window does not outlive the session it was opened in.
    std::unique_ptr<cashier::frmCashCM> memo;
};

// Takes one memo through its outcomes in order: nothing selected, sign-in cancelled, a failing
// save, then success. Each step relies on the selection left by the one before, so the order
// matters.
TEST_P(CreditMemoTest, SelectedItemsAreSavedUnderOneNumberAfterASignIn)
{
    const QString num = assess(QStringLiteral("OR700"));
    open(num, QStringLiteral("OR700"));
    auto* grid = memo->mshFlexCashCM();
    // The heading and the three lines of the assessment.
    ASSERT_EQ(grid->Rows(), 4);
    ws->clearMessages();
    save();
    EXPECT_EQ(ws->messageTexts(), QStringList{QStringLiteral("Please select item(s) to Process Cash Credit Memo!")});
    // Row 3 is clicked twice and so ends unselected: rows 1 and 2 are the ones to be saved. Column
    // 8 holds "1" for a selected row and is empty otherwise.
    for (int r : {1, 2, 3, 3})
        click(r);
    // Two clicks on one item leave it unselected.
    EXPECT_EQ(grid->TextMatrix(2, 8), QStringLiteral("1"));
    EXPECT_EQ(grid->TextMatrix(3, 8), QString());

    // Esc in the sign-in, then No: nothing saved, no number used.
    ws->onModal(QStringLiteral("frmTransaction_UserValidation"), [](QWidget* w) { return typeSignIn(w, "1001", "s3cret", true); });
    ws->clearMessages();
    ws->answerMessages({platform::ui::vbNo});
    save();
    EXPECT_EQ(ws->messages().size(), 1u);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Billing..tbCashCMAdvise")), 0);
    // The counter has no row yet, which shows that a number is drawn only once the sign-in has
    // succeeded. A cancelled memo leaves no gap in the numbering.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Cardio..tbCounters WHERE CounterName = 'CMAdvisenum'")), 0);

    // A failed line rolls the whole memo back and keeps the selection.
    ws->onModal(QStringLiteral("frmTransaction_UserValidation"), [](QWidget* w) { return typeSignIn(w, "1001", "s3cret"); });
    {
        // The procedure fails only while this object exists. The block ends before the next save,
        // so that one reaches the real procedure.
        support::FailingProcedure lost(QStringLiteral("BILLING..spCash_SaveCMAdvise"));
        ws->clearMessages();
        save();
        EXPECT_TRUE(ws->messageTexts().value(0).startsWith(QStringLiteral("Data Not Successfully Saved."))) << ws->messageTexts().join(" / ").toStdString();
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Billing..tbCashCMAdvise")), 0);
        EXPECT_EQ(grid->TextMatrix(1, 8), QStringLiteral("1"));
        // Nothing is printed for a memo that was rolled back.
        EXPECT_TRUE(printed.empty());
    }
    ws->clearMessages();
    // No row is clicked again: this save works on the selection that the failed one had to keep.
    save();
    EXPECT_EQ(ws->messageTexts(), QStringList{QStringLiteral("Item(s) Successfully Saved!")});
    const auto lines = ws->db().query(QStringLiteral("SELECT CMNumber, ItemID, UnitPrice, Quantity, Amount, ValidatedBy FROM Billing..tbCashCMAdvise ORDER BY LineID"));
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines.value(0, 0).toString(), lines.value(1, 0).toString());
    EXPECT_EQ(lines.value(1, 1).toString(), QStringLiteral("10001"));
    // The assessment stores 300 for a quantity of 2, and the memo must work out 300 / 2 = 150 for
    // each. Comparing as Money keeps the check independent of how many decimals the database
    // writes.
    EXPECT_EQ(Money::fromText(lines.value(1, 2).toString()), Money::fromInt(150));
    EXPECT_EQ(Money::fromText(lines.value(1, 4).toString()), Money::fromInt(300));
    EXPECT_EQ(lines.value(0, 5).toString(), QStringLiteral("1001"));
    // Loaded again: the saved items now wait at the cashier.
    EXPECT_EQ(grid->TextMatrix(1, 7), QStringLiteral("2"));
    EXPECT_EQ(grid->TextMatrix(1, 9), lines.value(0, 0).toString());
    ASSERT_EQ(printed.size(), 1u);
    // The report is given the receipt number first and the memo number second.
    EXPECT_EQ(printed[0].values, (QStringList{QStringLiteral("OR700"), lines.value(0, 0).toString()}));
    EXPECT_TRUE(printed[0].html.contains(QStringLiteral("10001")));
    // Each line names its item.
    for (const QString& item : {QStringLiteral("2D ECHO WITH DOPPLER"), QStringLiteral("ASPIRIN")})
        EXPECT_TRUE(printed[0].html.contains(item)) << printed[0].html.toStdString();
}

// The label buttons' pictures light yellow under the mouse, one at a time.
TEST_P(CreditMemoTest, TheLabelButtonsLightUnderTheMouse)
{
    open(assess(QStringLiteral("OR700")), QStringLiteral("OR700"));
    // Reads each picture by the colour at its centre: more blue than red counts as Blue, anything
    // else as Yellow. The result is in index order, so the second entry belongs to lblExit1, the
    // save button.
    const auto faces = [&] {
        QStringList out;
        for (const char* name : {"imgOption(0)", "imgOption(1)"}) {
            const QImage face = memo->findChild<QLabel*>(QString::fromLatin1(name))->pixmap().toImage();
            const QColor c = face.pixelColor(face.rect().center());
            out << (c.blue() > c.red() ? QStringLiteral("Blue") : QStringLiteral("Yellow"));
        }
        return out;
    };
    EXPECT_EQ(faces(), (QStringList{"Blue", "Blue"}));
    // Mouse moves are only delivered reliably once the window is on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(memo.get()));
    auto* save = memo->findChild<QPushButton*>(QStringLiteral("lblExit1"));
    auto* exit = memo->findChild<QPushButton*>(QStringLiteral("lblExit0"));
    QTest::mouseMove(save);
    EXPECT_EQ(faces(), (QStringList{"Blue", "Yellow"}));
    // Moving straight from one button to the other must also put the first one out, not just light
    // the second.
    QTest::mouseMove(exit);
    EXPECT_EQ(faces(), (QStringList{"Yellow", "Blue"}));
    // The grid's viewport is the widget that receives the mouse there; moving over it must leave
    // both buttons unlit.
    QTest::mouseMove(memo->mshFlexCashCM()->viewport());
    EXPECT_EQ(faces(), (QStringList{"Blue", "Blue"}));
}

// Two desks crediting the same paid line at once leave one advice line.
TEST_P(CreditMemoTest, TwoDesksNeverCreditOneLineTwice)
{
    // A separate database, so that each desk can open its own connection to the same data.
    support::TestDatabase db(GetParam(), {.files = true});
    const QString num = assessOn(*db.connection(), QStringLiteral("OR800"));
    const QString line = db.connection()->query(QStringLiteral("SELECT RequestNum FROM Cardio..tbHrtCashAssessment WHERE AssessNum = ? AND ItemID = 'HS001'"), {num})
                             .value(0, 0)
                             .toString();
    // Holds each desk until both connections are open, so that their transactions start as close
    // together as possible.
    std::barrier start(2);
    // Both threads count here, hence the atomics. Any database error counts as a refusal, and a
    // desk that throws before its commit leaves no line behind.
    std::atomic<int> saved{0}, refused{0};
    auto desk = [&] {
        auto c = db.openAnother();
        start.arrive_and_wait();
        try {
            platform::db::Transaction t(*c);
            const QString cm = QStringLiteral("HS") + QString::number(c->nextCounter(QStringLiteral("CMAdvisenum")));
            // Both desks pass the same request number as the line to credit. That shared line is
            // what the procedure must accept only once.
            c->call(QStringLiteral("BILLING..spCash_SaveCMAdvise"), {line, cm, QStringLiteral("OR800"), QStringLiteral("UY"), QStringLiteral("HS001"),
                                                                      QStringLiteral("800"), QStringLiteral("1"), QStringLiteral("800"), QStringLiteral("1001")});
            t.commit();
            ++saved;
        } catch (const platform::db::DbError&) {
            ++refused;
        }
    };
    std::thread a(desk);
    std::thread b(desk);
    // Both threads must have finished before the counts and the table are read.
    a.join();
    b.join();
    EXPECT_EQ(saved.load(), 1);
    EXPECT_EQ(refused.load(), 1);
    EXPECT_EQ(db.connection()->query(QStringLiteral("SELECT COUNT(*) FROM Billing..tbCashCMAdvise")).value(0, 0).toInt(), 1);
}

// Two workstations taking the same receipt at once: one charges it, the
// other is refused with nothing of its save left behind.
TEST_P(CashDeskTest, OneReceiptIsChargedOnce)
{
    support::TestDatabase db(GetParam(), {.files = true});
    assessOn(*db.connection(), QStringLiteral("OR900"));
    std::barrier start(2);
    std::atomic<int> charged{0};
    QStringList refusals;
    std::mutex m;
    auto desk = [&](const QString& slip) {
        auto c = db.openAnother();
        start.arrive_and_wait();
        try {
            // One transaction spans the three items, so a desk refused at any of them also loses
            // the request items it had already saved.
            platform::db::Transaction t(*c);
            for (const char* item : {"HS001", "10001", "HS004"}) {
                // The slip is put before the item, as in AHS001 and BHS001, so the two desks'
                // request numbers differ and a refusal cannot come from a clash between them.
                c->call(QStringLiteral("Cardio..spHrt_SaveRequestItems"), {slip + item, QStringLiteral("HS"), platform::toMdyTime(QDateTime::currentDateTime()), QStringLiteral("W0000003"),
                                                                           QStringLiteral("W0000003"), QString(), QString::fromLatin1(item), QStringLiteral("1"),
                                                                           QStringLiteral("1"), QStringLiteral("OPD"), slip, QString(), QString()});
                // With five arguments the third is the department, not the line's revenue code.
                // That is why item 10001, assessed under HM, is still found and marked under HS.
                // The desk that comes second finds no uncharged line, and the call throws.
                c->call(QStringLiteral("Cardio..sp_updatecash"), {QStringLiteral("OR900"), QString::fromLatin1(item), QStringLiteral("HS"), QString(), QString()});
            }
            t.commit();
            ++charged;
        } catch (const platform::db::DbError& e) {
            // The list of refusals is not safe to change from two threads at once, unlike the
            // atomic counter.
            std::lock_guard lock(m);
            refusals << e.description();
        }
    };
    std::thread a(desk, QStringLiteral("A"));
    std::thread b(desk, QStringLiteral("B"));
    a.join();
    b.join();
    EXPECT_EQ(charged.load(), 1);
    ASSERT_EQ(refusals.size(), 1) << refusals.join(" / ").toStdString();
    const auto one = [&](const char* sql) { return db.connection()->query(QString::fromLatin1(sql)).value(0, 0).toInt(); };
    // One slip and three items: the winner's save is complete and nothing of the other's remains.
    // The last check shows that the winner marked each line of the receipt.
    EXPECT_EQ(one("SELECT COUNT(DISTINCT RefNum) FROM Cardio..tbHrtRequestItems"), 1);
    EXPECT_EQ(one("SELECT COUNT(*) FROM Cardio..tbHrtRequestItems"), 3);
    EXPECT_EQ(one("SELECT COUNT(*) FROM Cardio..tbHrtCashAssessment WHERE ORNum = 'OR900' AND ChargedDate IS NULL"), 0);
}

// Parameterized tests run only for a suite that is instantiated, here once per available backend.
// The derived fixture is a suite of its own and needs its own line; the tests of the base are not
// repeated under it.
INSTANTIATE_TEST_SUITE_P(Backends, CashDeskTest, ::testing::ValuesIn(support::backends()), support::backendName);
INSTANTIATE_TEST_SUITE_P(Backends, CreditMemoTest, ::testing::ValuesIn(support::backends()), support::backendName);

} // namespace
