/*
 * Drives the patient list dialog through its own widgets, once per backend in the suite. SetUp
 * fills the tables with people who share the surname LIM, so one search text reaches the rows that
 * every kind of list needs. A test sets ListOption and, if wanted, SearchString before show(),
 * because showing the dialog fills the grid from them. choose() then selects a row and presses OK,
 * and the test reads the outcome from isVisible(), isCancel(), HospNumber() and the messages that
 * the workstation recorded.
 */
#include "cashier/cls_assess_info.h"
#include "cashier/frm_patient_list.h"
#include "platform/ui/flex_grid.h"
#include "support/workstation.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using support::Backend;

// Admissions cleared and not cleared for charges, visits on their own and on
// another account, and a walk-in.
class PatientPickerTest : public testing::TestWithParam<Backend> {
protected:
    void SetUp() override
    {
        ws = std::make_unique<support::Workstation>(support::onBackend(GetParam()));
        auto& c = ws->db();
        const QDateTime when(QDate(2026, 3, 4), QTime(9, 30));
        c.execute(QStringLiteral("INSERT INTO Patient_Data..tbCashPatient (HospNum, LastName, FirstName) VALUES ('W0000001', 'LIM', 'ANA')"));
        c.execute(QStringLiteral("INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName, SeniorCitizen) VALUES "
                                 "('H001', 'LIM', 'BEN', 0), ('H002', 'LIM', 'CARL', 0), ('H003', 'LIM', 'DINA', 0), ('H004', 'LIM', 'EVA', 0)"));
        c.execute(QStringLiteral("INSERT INTO Patient_Data..tbPatient (IdNum, HospNum, AdmDate) VALUES ('1001', 'H001', ?), ('1002', 'H002', ?), ('1003', 'H003', ?)"),
                  {when, when, when});
        // 1003 is left out on purpose. With 1001 set to 1 and 1002 to 0, the three admissions
        // cover a refused, an accepted and a missing flag.
        c.execute(QStringLiteral("INSERT INTO Patient_Data..tbPatient2 (IdNum, OkeyHS) VALUES ('1001', 1), ('1002', 0)"));
        // AccountNum covers three situations: the visitor's own number for V001, a different
        // account for V002, and NULL for V003. Of these, V002 is the one the picker must refuse.
        c.execute(QStringLiteral("INSERT INTO Patient_Data..tbOutPatient (IdNum, HospNum, AdmDate, AccountNum) VALUES "
                                 "('V001', 'H004', ?, 'H004'), ('V002', 'H003', ?, 'C777'), ('V003', 'H002', ?, NULL)"),
                  {when, when, when});
    }

    // Shows the picker of that kind, chooses the row whose column 0 reads `key`, and presses OK.
    void choose(cashier::frmPatientList& picker, const QString& key)
    {
        auto* g = picker.flexMSHList();
        // Row 0 holds the headings, so data starts at row 1 and Rows() - 1 is the number of
        // patients listed.
        for (int r = 1; r < g->Rows(); ++r)
            if (g->TextMatrix(r, 0) == key)
                g->setRow(r);
        // Stops before OK is pressed on the wrong row when the key is not listed. A fatal
        // assertion in a helper returns from the helper alone, so the calling test still carries
        // on.
        ASSERT_EQ(g->TextMatrix(g->Row(), 0), key);
        QTest::mouseClick(picker.findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
    }

    std::unique_ptr<support::Workstation> ws;
};

TEST_P(PatientPickerTest, AcceptedRowsAndCashBasisRefusals)
{
    struct Case {
        int kind;
        QString row;
        QString answer;  // empty: refused
    };
    const Case cases[] = {
        {cashier::kWalkIn, QStringLiteral("CASH"), QStringLiteral("W0000001")},
        {cashier::kInPatient, QStringLiteral("1001"), QString()},
        {cashier::kInPatient, QStringLiteral("1002"), QStringLiteral("1002")},
        {cashier::kInPatient, QStringLiteral("1003"), QStringLiteral("1003")},  // not on file: accepted
        {cashier::kOutPatient, QStringLiteral("V001"), QStringLiteral("V001")},
        {cashier::kOutPatient, QStringLiteral("V002"), QString()},
        {cashier::kOutPatient, QStringLiteral("V003"), QStringLiteral("V003")},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.row.toStdString());
        // The workstation outlives the loop pass, so old messages must go or the count of one
        // below would include earlier refusals.
        ws->clearMessages();
        cashier::frmPatientList picker;
        picker.ListOption = k.kind;
        picker.SearchString = QStringLiteral("LIM");
        picker.show();
        choose(picker, k.row);
        if (k.answer.isEmpty()) {
            EXPECT_TRUE(picker.isVisible());
            ASSERT_EQ(ws->messages().size(), 1u);
            EXPECT_EQ(ws->messages()[0].title, QStringLiteral("Message Alert"));
            // A refusal leaves the dialog open for another choice, so the test has to end it, and
            // Escape must count as a cancel.
            QTest::keyClick(&picker, Qt::Key_Escape);
            EXPECT_TRUE(picker.isCancel());
        } else {
            EXPECT_FALSE(picker.isVisible());
            EXPECT_FALSE(picker.isCancel());
            EXPECT_EQ(picker.HospNumber(), k.answer);
            EXPECT_TRUE(ws->messages().empty());
        }
    }
}

TEST_P(PatientPickerTest, AShowingEndedWithoutAChoiceIsACancel)
{
    cashier::frmPatientList picker;
    picker.ListOption = cashier::kInPatient;
    picker.show();
    // An empty search lists what the procedure answers for it.
    EXPECT_EQ(picker.flexMSHList()->Rows() - 1, 3);
    EXPECT_FALSE(picker.cmdAddWalkIn()->isEnabled());
    // The same picker is accepted first and then shown again, which proves that the earlier
    // acceptance does not survive into a showing that is merely closed.
    choose(picker, QStringLiteral("1002"));
    ASSERT_FALSE(picker.isCancel());
    picker.show();
    picker.close();
    EXPECT_TRUE(picker.isCancel());
    picker.ListOption = cashier::kWalkIn;
    picker.show();
    EXPECT_TRUE(picker.cmdAddWalkIn()->isEnabled());
    QTest::mouseClick(picker.findChild<QPushButton*>(QStringLiteral("cmdCancel")), Qt::LeftButton);
    EXPECT_TRUE(picker.isCancel());
}

TEST_P(PatientPickerTest, WithoutAutoSearchOnlyEnterRefills)
{
    cashier::frmPatientList picker;
    picker.ListOption = cashier::kInPatient;
    // Matches BEN alone among the three admissions, so a later refill is visible as a change from
    // 1 row to 3.
    picker.SearchString = QStringLiteral("LIM, B");
    picker.show();
    EXPECT_EQ(picker.flexMSHList()->Rows() - 1, 1);
    EXPECT_FALSE(picker.cmdSearch()->isEnabled());
    picker.chkAuto()->click();
    EXPECT_TRUE(picker.cmdSearch()->isEnabled());
    picker.txtSearch()->setFocus();
    // End puts the caret after the text and drops any selection, so the two Backspaces remove
    // exactly the B and the blank before it.
    QTest::keyClick(picker.txtSearch(), Qt::Key_End);
    QTest::keyClick(picker.txtSearch(), Qt::Key_Backspace);
    QTest::keyClick(picker.txtSearch(), Qt::Key_Backspace);
    EXPECT_EQ(picker.txtSearch()->text(), QStringLiteral("LIM,"));
    EXPECT_EQ(picker.flexMSHList()->Rows() - 1, 1);
    QTest::keyClick(picker.txtSearch(), Qt::Key_Return);
    EXPECT_EQ(picker.flexMSHList()->Rows() - 1, 3);
}

INSTANTIATE_TEST_SUITE_P(Backends, PatientPickerTest, ::testing::ValuesIn(support::backends()), support::backendName);

} // namespace
