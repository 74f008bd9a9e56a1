// The revoke of one request line: its status, the wards' copies and one
// reversing bill line, saved together; a closed account, a receipt and a
// second revoke write no bill line.
#include "billing/frm_cancel.h"
#include "billing/slip_fixture.h"
#include "support/workstation.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace billing_test;
using support::Backend;

// Seeds an admitted patient and one exam, then drives the revoke dialog on each backend. revoke()
// stores request 5 if it is absent, fills the dialog's public fields, loads it and clicks the
// button; bill() and wardStatus() read back what was written. Each call builds a new dialog, so
// two calls in one test share nothing but the database.
class FrmCancelTest : public testing::TestWithParam<Backend> {
protected:
    FrmCancelTest() : ws(support::onBackend(GetParam()))
    {
        auto& c = ws.db();
        c.execute(QStringLiteral("INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName) VALUES ('H1', 'RIVERA', 'LINA')"));
        c.execute(QStringLiteral("INSERT INTO Patient_Data..tbPatient (IdNum, HospNum, AdmDate, RoomID) VALUES ('A1', 'H1', ?, '301')"),
                  {c.serverNow()});
        c.execute(QStringLiteral("INSERT INTO Build_File..tbCoHsExam (HsExamID, HSExam) VALUES ('ECG', 'ECG 12 LEADS')"));
    }

    // A line of 1,500.00 on the slip, revoked through the dialog as the worklist hands it over.
    void revoke(const QString& idNum, const QString& slip, bool fee, const QString& revenueBox = QStringLiteral("HS"))
    {
        auto& c = ws.db();
        // Request 5 and its ward copy are inserted just when the request is absent. A second call
        // in the same test therefore works on the row as the first left it, and its arguments no
        // longer change what is stored.
        if (c.query(QStringLiteral("SELECT RequestNum FROM Cardio..tbHrtMaster WHERE RequestNum = '5'")).empty()) {
            c.execute(QStringLiteral("INSERT INTO Cardio..tbHrtMaster (RequestNum, HospNum, IdNum, ItemID, Amount, RefNum, NurseRequestNum, "
                                     "Quantity, ProfFeeFlag, RequestStatus, TransDate) VALUES ('5', 'H1', ?, 'ECG', 1500, ?, '5', 1, ?, 'X', ?)"),
                      {idNum, slip, fee ? "1" : "0", c.serverNow()});
            c.execute(QStringLiteral("INSERT INTO Station..tbNurseLogBook (IdNum, ItemID, RevenueID, RequestNum, RecordStatus) "
                                     "VALUES (?, 'ECG', 'HS', '5', 'X')"),
                      {idNum});
        }
        billing::frmCancel dialog;
        dialog.PatHospNum = QStringLiteral("H1");
        dialog.PatIdNum = idNum;
        dialog.PatRequestNum = QStringLiteral("5");
        dialog.PatItemID = QStringLiteral("ECG");
        dialog.PatRefnum = slip;
        dialog.txtRevenueID->setText(revenueBox);
        dialog.Form_Load();
        dialog.show();
        // Cleared after loading, so the texts a test reads come from the click alone.
        ws.clearMessages();
        QTest::mouseClick(dialog.cmdRevoke, Qt::LeftButton);
    }

    // Each bill row becomes one text and the rows are joined with ';', so a comparison checks
    // their number as well as their content. An empty table gives an empty string; one row may
    // give I/-1500.0000/HS//C, where the department is blank.
    QString bill()
    {
        const auto rows = ws.db().query(QStringLiteral("SELECT PatientType, Amount, RevenueID, DepartmentID, BillKind FROM Billing..tbBillCharges"));
        QStringList out;
        for (int i = 0; i < rows.size(); ++i)
            out << rows[i].text(u"PatientType") + QLatin1Char('/') + rows[i].money(u"Amount").toText() + QLatin1Char('/') + rows[i].text(u"RevenueID")
                       + QLatin1Char('/') + rows[i].text(u"DepartmentID") + QLatin1Char('/') + rows[i].text(u"BillKind");
        return out.join(QLatin1Char(';'));
    }
    QString wardStatus() { return ws.db().query(QStringLiteral("SELECT RecordStatus FROM Station..tbNurseLogBook")).first().text(0); }

    support::Workstation ws;
};

TEST_P(FrmCancelTest, ALineIsRevokedWithOneReversingLineAsItsKindSays)
{
    struct Case {
        const char* idNum;
        const char* slip;
        bool fee;
        const char* box;
        const char* bill;
        const char* ward;
    };
    // All five cases end at status R with the success message; the bill and the ward copy differ.
    // The MD box gives department HS and kind P with or without the fee flag, and the ward row,
    // stored under HS, stays at X. Slip OR555 writes no bill yet updates the ward, while T1 does
    // neither. O1 and T1 have no row in tbPatient.
    const Case cases[] = {
        {"A1", "C100H", false, "HS", "I/-1500.0000/HS//C", "R"},
        {"A1", "C100H", true, "MD", "I/-1500.0000/MD/HS/P", "X"},
        {"A1", "OR555", false, "HS", "", "R"},
        {"O1", "C100H", false, "MD", "I/-1500.0000/MD/HS/P", "X"},
        {"T1", "C100H", false, "HS", "", "X"},
    };
    for (const Case& k : cases) {
        // Without this delete revoke() would keep the previous case's row, already at R and with
        // that case's numbers.
        ws.db().execute(QStringLiteral("DELETE FROM Cardio..tbHrtMaster"));
        ws.db().execute(QStringLiteral("DELETE FROM Station..tbNurseLogBook"));
        ws.db().execute(QStringLiteral("DELETE FROM Billing..tbBillCharges"));
        revoke(QString::fromLatin1(k.idNum), QString::fromLatin1(k.slip), k.fee, QString::fromLatin1(k.box));
        EXPECT_EQ(ws.messageTexts(), QStringList{"Data Successfully Revoked."}) << k.idNum << k.slip;
        EXPECT_EQ(status(ws.db(), QStringLiteral("5")), "R") << k.idNum << k.slip;
        EXPECT_EQ(bill(), QString::fromLatin1(k.bill)) << k.idNum << k.slip << k.fee;
        EXPECT_EQ(wardStatus(), QString::fromLatin1(k.ward)) << k.idNum << k.slip << k.fee;
    }
}

TEST_P(FrmCancelTest, AClosedAccountAndASecondRevokeWriteNothing)
{
    revoke(QStringLiteral("A1"), QStringLiteral("C100H"), false);
    revoke(QStringLiteral("A1"), QStringLiteral("C100H"), false);
    EXPECT_TRUE(ws.messageTexts().value(0).startsWith("Data Not Successfully Revoked!"));
    EXPECT_EQ(bill(), "I/-1500.0000/HS//C") << "one reversing line in all";

    // Status goes back to X and the bill is emptied, so the refusal below comes from the
    // BillingDate and not from the earlier revoke.
    ws.db().execute(QStringLiteral("UPDATE Cardio..tbHrtMaster SET RequestStatus = 'X'"));
    ws.db().execute(QStringLiteral("DELETE FROM Billing..tbBillCharges"));
    ws.db().execute(QStringLiteral("UPDATE Patient_Data..tbPatient SET BillingDate = ?"), {ws.db().serverNow()});
    revoke(QStringLiteral("A1"), QStringLiteral("C100H"), false);
    EXPECT_TRUE(ws.messageTexts().value(0).startsWith("Patient`s account has already been closed."));
    EXPECT_EQ(status(ws.db(), QStringLiteral("5")), "X");
    EXPECT_EQ(bill(), "");
}

INSTANTIATE_TEST_SUITE_P(Backends, FrmCancelTest, ::testing::ValuesIn(support::backends()), support::backendName);

} // namespace
