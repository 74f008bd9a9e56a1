/*
 * Checks walk-in registration from the number rule up to the form, with the database tests run
 * once per backend. nextWalkInNumber works out the next number from the last one, registerWalkIn
 * stores a patient under it, and frmPatients collects the fields and saves them. SetUp puts the
 * counter at W0041 with 41, so the first free number is W42. type() fills the form and save()
 * finds its button, while answers to message boxes have to be queued before the click or key that
 * raises them. A successful save is also visible in assessmentSearch(), which is shared state and
 * is reset before each test.
 */
#include "cashier/frm_patients.h"
#include "cashier/walk_in.h"
#include "platform/db/error.h"
#include "platform/ui/msg_box.h"
#include "support/failing_procedure.h"
#include "support/workstation.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using support::Backend;

TEST(WalkInNumber, FollowsTheCounter)
{
    // The leading letter is kept and the digits after it go up by one without their zero padding,
    // so A0041 gives A42. Outer blanks are dropped and reading stops at the first non-digit: "
    // W12X" counts as 12 and gives W13. A letter with no digits counts as 0.
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("A0041"), QStringLiteral("A42")}, {QStringLiteral("A9"), QStringLiteral("A10")},
        {QStringLiteral("A0099"), QStringLiteral("A100")}, {QStringLiteral("A"), QStringLiteral("A1")},
        {QStringLiteral(" W12X"), QStringLiteral("W13")},
    };
    for (const auto& [last, next] : cases)
        EXPECT_EQ(cashier::nextWalkInNumber(last).hospNum, next) << last.toStdString();
    EXPECT_EQ(cashier::nextWalkInNumber(QStringLiteral("A0041")).value, 42);
    // A blank counter offers nothing to count from, so it must raise an error rather than start a
    // series of its own.
    EXPECT_THROW(cashier::nextWalkInNumber(QStringLiteral("  ")), platform::db::DbError);
}

class WalkInTest : public testing::TestWithParam<Backend> {
protected:
    void SetUp() override
    {
        ws = std::make_unique<support::Workstation>(support::onBackend(GetParam()));
        ws->db().execute(QStringLiteral("UPDATE Patient_Data..tbLastWalkInNum SET lastopd = 'W0041', transnum = '41'"));
        // This object outlives a single test. Without the reset, SearchNow left true by a
        // successful save would break the test that expects it false.
        cashier::assessmentSearch() = {};
    }

    // Joins both counter columns into one text, such as W0041/41, so one comparison shows that
    // they moved together.
    QString counter() { return ws->db().query(QStringLiteral("SELECT lastopd || '/' || transnum FROM Patient_Data..tbLastWalkInNum")).value(0, 0).toString(); }
    int patients() { return ws->db().query(QStringLiteral("SELECT COUNT(*) FROM Patient_Data..tbCashPatient")).value(0, 0).toInt(); }

    // Types a registration as a clerk does, field by field with Enter.
    void type(cashier::frmPatients& form, const QString& last, const QString& birth)
    {
        form.show();
        form.activateWindow();
        // Focus changes and Enter handling need an active window, so the typing waits for it. If
        // the wait fails, this helper returns but the calling test goes on.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        auto* box = form.findChild<QLineEdit*>(QStringLiteral("txtLastName"));
        box->setFocus();
        QTest::keyClicks(box, last);
        QTest::keyClick(box, Qt::Key_Return);
        QTest::keyClicks(form.findChild<QLineEdit*>(QStringLiteral("txtFirstName")), QStringLiteral("ana"));
        auto* birthBox = form.findChild<QLineEdit*>(QStringLiteral("mskBdate"));
        birthBox->setFocus();
        // Selects the existing content so the typed digits replace it. With an empty `birth`
        // nothing is typed and the box keeps what it had.
        birthBox->selectAll();
        QTest::keyClicks(birthBox, birth);
        // Moves the focus out of the birth date box, so whatever the form does on leaving it, such
        // as showing the age, has happened before the test looks.
        form.findChild<QLineEdit*>(QStringLiteral("txtHouse"))->setFocus();
    }

    QPushButton* save(cashier::frmPatients& form) { return form.findChild<QPushButton*>(QStringLiteral("cmdSave")); }

    std::unique_ptr<support::Workstation> ws;
};

TEST_P(WalkInTest, ASaveDrawsTheNextNumberAndKeepsTheTextAsTyped)
{
    cashier::frmPatients form;
    type(form, QStringLiteral("o'brien-dela cruz"), QStringLiteral("01312000"));
    // One year is taken off until 31 January has come round. In 2030, for example, the result is
    // 29 on 30 January and 30 from the next day on.
    EXPECT_EQ(form.findChild<QLineEdit*>(QStringLiteral("txtAge"))->text().toInt(), QDate::currentDate().year() - 2000 - (QDate::currentDate() < QDate(QDate::currentDate().year(), 1, 31) ? 1 : 0));
    ws->answerMessages({platform::ui::vbYes});
    QTest::mouseClick(save(form), Qt::LeftButton);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(counter(), QStringLiteral("W42/42"));
    const auto row = ws->db().query(QStringLiteral("SELECT LastName, FirstName, Sex, BirthDate FROM Patient_Data..tbCashPatient WHERE HospNum = 'W42'"));
    ASSERT_EQ(row.size(), 1);
    EXPECT_EQ(row.value(0, 0).toString(), QStringLiteral("O'BRIEN-DELA CRUZ"));
    EXPECT_EQ(row.value(0, 1).toString(), QStringLiteral("ANA"));
    EXPECT_EQ(row.value(0, 2).toString(), QStringLiteral("M"));
    // The digits were typed as month, day and year, so 01312000 has to be stored as 31 January
    // 2000.
    EXPECT_EQ(row[0].dateTime(u"BirthDate").date(), QDate(2000, 1, 31));
    // The saved number is handed on with SearchNow set, so the assessment search can go straight
    // to the new patient.
    EXPECT_EQ(cashier::assessmentSearch().HospitalNumber, QStringLiteral("W42"));
    EXPECT_TRUE(cashier::assessmentSearch().SearchNow);
    EXPECT_EQ(ws->messageTexts(), QStringList{QStringLiteral("Are you sure?")});
}

TEST_P(WalkInTest, ANumberAlreadyRegisteredIsPassedOverNeverOverwritten)
{
    ws->db().execute(QStringLiteral("INSERT INTO Patient_Data..tbCashPatient (HospNum, LastName, FirstName) VALUES ('W42', 'SOMEONE', 'ELSE')"));
    // Calls the registration directly, without the form. W42 is taken, so the number moves on to
    // W43 and the counter must follow it there, not stop at the first number tried.
    const QString number = cashier::registerWalkIn(ws->db(), {QStringLiteral("LIM"), QStringLiteral("ANA"), {}, {}, {}, {}, QStringLiteral("F"), {}, {}, {}});
    EXPECT_EQ(number, QStringLiteral("W43"));
    EXPECT_EQ(counter(), QStringLiteral("W43/43"));
    EXPECT_EQ(ws->db().query(QStringLiteral("SELECT LastName FROM Patient_Data..tbCashPatient WHERE HospNum = 'W42'")).value(0, 0).toString(),
              QStringLiteral("SOMEONE"));
}

TEST_P(WalkInTest, AFailedOrDeclinedSaveDrawsNothingAndKeepsTheForm)
{
    cashier::frmPatients form;
    type(form, QStringLiteral("lim"), QString());
    // Declined.
    ws->answerMessages({platform::ui::vbNo});
    QTest::mouseClick(save(form), Qt::LeftButton);
    // A birth date that is no date is caught before anything is drawn.
    auto* birthBox = form.findChild<QLineEdit*>(QStringLiteral("mskBdate"));
    birthBox->setFocus();
    birthBox->selectAll();
    // Month 13 does not exist, so agreeing to save must lead to the birth date message.
    QTest::keyClicks(birthBox, QStringLiteral("13452020"));
    ws->answerMessages({platform::ui::vbYes});
    QTest::mouseClick(save(form), Qt::LeftButton);
    // Empties the box again, otherwise the bad date would stop the next save before it reached the
    // failing procedure.
    birthBox->selectAll();
    QTest::keyClick(birthBox, Qt::Key_Delete);
    // The server fails inside the save.
    {
        // The failure is tied to this object, so the braces limit it to the one save attempt.
        support::FailingProcedure failing(QStringLiteral("Cardio..sp_addcashpatient"));
        ws->answerMessages({platform::ui::vbYes});
        QTest::mouseClick(save(form), Qt::LeftButton);
    }
    // Messages pile up over the whole test. The list reads as one declined save, one stopped by
    // the date, and one confirmed but failed on the server.
    EXPECT_EQ(ws->messageTexts(), (QStringList{QStringLiteral("Are you sure?"), QStringLiteral("Are you sure?"), QStringLiteral("Enter Birth Date."),
                                               QStringLiteral("Are you sure?"),
                                               QStringLiteral("Data Not Successfully Saved!\nserver closed the connection unexpectedly")}));
    EXPECT_EQ(ws->messages().back().title, QStringLiteral("Warning"));
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.findChild<QLineEdit*>(QStringLiteral("txtLastName"))->text(), QStringLiteral("LIM"));
    // The counter still has its seeded, zero-padded text, so none of the three attempts used up a
    // number.
    EXPECT_EQ(counter(), QStringLiteral("W0041/41"));
    EXPECT_EQ(patients(), 0);
    EXPECT_FALSE(cashier::assessmentSearch().SearchNow);
}

TEST_P(WalkInTest, TheLastEditDecidesWhetherThereIsSomethingToSave)
{
    cashier::frmPatients form;
    type(form, QStringLiteral("lim"), QString());
    EXPECT_TRUE(save(form)->isEnabled());
    auto* first = form.findChild<QLineEdit*>(QStringLiteral("txtFirstName"));
    first->setFocus();
    first->selectAll();
    // The last name is still filled in at this point, yet clearing the first name alone must
    // disable Save and let the form close without a question.
    QTest::keyClick(first, Qt::Key_Backspace);
    EXPECT_FALSE(save(form)->isEnabled());
    EXPECT_FALSE(form.unsavedChanges());
    form.close();
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(ws->messages().empty());
}

// Esc with unsaved changes asks as closing does; No keeps the form.
TEST_P(WalkInTest, EscAsksBeforeDroppingWhatWasTyped)
{
    cashier::frmPatients form;
    type(form, QStringLiteral("lim"), QString());
    auto* last = form.findChild<QLineEdit*>(QStringLiteral("txtLastName"));
    last->setFocus();
    // Declining must leave the form open with its text. The same key is then pressed again with
    // Yes to show that the form can still be left.
    ws->answerMessages({platform::ui::vbNo});
    QTest::keyClick(last, Qt::Key_Escape);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(last->text(), QStringLiteral("LIM"));
    ws->answerMessages({platform::ui::vbYes});
    QTest::keyClick(last, Qt::Key_Escape);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(ws->messageTexts(), (QStringList{QStringLiteral("Are you sure?"), QStringLiteral("Are you sure?")}));
    EXPECT_EQ(patients(), 0);
}

INSTANTIATE_TEST_SUITE_P(Backends, WalkInTest, ::testing::ValuesIn(support::backends()), support::backendName);

} // namespace
