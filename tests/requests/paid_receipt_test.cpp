// A paid receipt taken through the walk-in form: whatever the save bills from
// it is charged once, and the receipt then leaves Cash Link.
#include "request_form_fixture.h"

#include <QTest>

namespace support {
namespace {

class PaidReceiptTest : public RequestFormTest {
protected:
    // Counts by item alone, whatever the patient or receipt, so a second charge made under any id
    // would show up.
    qint64 billLines(const char* item)
    {
        return ws->db()
            .query(QStringLiteral("SELECT COUNT(*) AS n FROM Billing..tbBillCharges WHERE ItemID = ?"), {QString::fromLatin1(item)})
            .first()
            .integer(u"n");
    }
    // Calls the procedure anew each time, so the answer is the state of the list at that moment.
    bool onCashLink(const QString& orNum)
    {
        const auto rows = ws->db().call(QStringLiteral("Cardio..sp_hrtcashlink"));
        for (int r = 0; r < rows.size(); ++r)
            if (rows[r].text(u"ORNum") == orNum)
                return true;
        return false;
    }
};

TEST_P(PaidReceiptTest, AReceiptWithALaboratoryLineIsChargedOnceThroughTwoOpenings)
{
    ws->db().execute(QStringLiteral("INSERT INTO Build_File..tbCoOtherRevenue (RevenueID, OtherRevenueID, OtherRevenue, RateA) "
                                    "VALUES ('LB', 'L1', 'LIPID PROFILE', 650)"));
    paidLine(QStringLiteral("OR1"), 1, QStringLiteral("HS"), QStringLiteral("E1"), QStringLiteral("1"), QStringLiteral("300"));
    paidLine(QStringLiteral("OR1"), 2, QStringLiteral("LB"), QStringLiteral("L1"), QStringLiteral("1"), QStringLiteral("650"));
    // Without this the later checks that the receipt is gone would prove nothing, as it might
    // never have been listed.
    ASSERT_TRUE(onCashLink(QStringLiteral("OR1")));

    // The first opening bills the receipt. The second uses the same patient and receipt and must
    // find nothing left to save, so the count stays at 1.
    for (int opening = 1; opening <= 2; ++opening) {
        // Keeps the comparison below to the messages of this opening only.
        ws->clearMessages();
        auto& form = openOut(walkIn(QStringLiteral("W001"), QStringLiteral("OR1")));
        form.txtDoctorID->setFocus();
        QTest::keyClicks(form.txtDoctorID, QStringLiteral("D02"));
        QTest::keyClick(form.txtDoctorID, Qt::Key_Return);
        // Return resolves the typed code to a name; the test stops here if it did not, before
        // anything is saved.
        ASSERT_EQ(form.txtDoctor->text(), "CRUZ,ANA B");
        form.cmdSave_Click();
        EXPECT_EQ(ws->messageTexts(), QStringList{opening == 1 ? QStringLiteral("Data Successfully Saved!")
                                                               : QStringLiteral("Data Not Successfully Saved.\nNothing to save.")})
            << "opening " << opening;
        EXPECT_EQ(billLines("L1"), 1) << "opening " << opening;
        EXPECT_FALSE(onCashLink(QStringLiteral("OR1"))) << "opening " << opening;
        form.hide();
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, PaidReceiptTest, testing::ValuesIn(backends()), backendName);

} // namespace
} // namespace support
