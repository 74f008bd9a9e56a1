// The charge-slip search on the server, the search window's answer when it
// cannot reach its database, and the patient look-up of the cancellation.
#include "billing/billing_openers.h"
#include "billing/cls_get_patient_info.h"
#include "billing/frm_ref_num_search.h"
#include "billing/slip_fixture.h"
#include "session/class_ref_num.h"
#include "support/workstation.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace billing_test;
using support::Backend;

// Seeds two patients with slips, RIVERA on C100H and RIVERO on C200H, whose names differ only in
// the last letter. A third, R_VERA, has no slip and a name that contains a LIKE wildcard. Each
// test runs once per backend.
class SlipSearchTest : public testing::TestWithParam<Backend> {
protected:
    SlipSearchTest() : ws(support::onBackend(GetParam()))
    {
        auto& c = ws.db();
        c.execute(QStringLiteral("INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName) VALUES ('H1', 'RIVERA', 'LINA'), "
                                 "('H2', 'RIVERO', 'JUAN'), ('H3', 'R_VERA', 'ANA')"));
        chargeSlip(c);
        c.execute(QStringLiteral("INSERT INTO Cardio..tbHrtMaster (RequestNum, HospNum, IdNum, ItemID, RefNum, RequestStatus, TransDate) "
                                 "VALUES ('7', 'H2', 'A2', 'ECG', 'C200H', 'X', ?)"),
                  {c.serverNow()});
    }
    // Flattens the procedure's rows to "number/name" so that a test can compare whole lists. Kind
    // 4 gives the number alone; kind 5 has the name in column 2, the other kinds used here in
    // column 1.
    QStringList slips(const QString& kind, const QString& value)
    {
        const auto rows = ws.db().call(QStringLiteral("CARDIO..spHrt_Get_RefNum"), {kind, value, QString()});
        QStringList out;
        for (int i = 0; i < rows.size(); ++i)
            out << (kind == QLatin1String("4") ? rows.value(i, 0).toString()
                                               : rows.value(i, 0).toString() + QLatin1Char('/') + rows.value(i, kind == QLatin1String("5") ? 2 : 1).toString());
        return out;
    }
    support::Workstation ws;
};

TEST_P(SlipSearchTest, ANumberIsLookedUpAndANameListsThatPatientsSlipsOnly)
{
    // Case does not matter, and the four requests stored under C100H come back as one slip.
    EXPECT_EQ(slips("4", "c100h"), QStringList{"C100H"});
    EXPECT_TRUE(slips("4", "C999H").isEmpty());
    EXPECT_EQ(slips("3", "rivera"), QStringList{"C100H/RIVERA, LINA"});
    EXPECT_EQ(slips("5", "RIVERO"), QStringList{"C200H/RIVERO, JUAN"}) << "kinds 5 to 8 carry the name in column 2";
    // The name matches from its start: RIVER fits both RIVERA and RIVERO, while the full RIVERA
    // above leaves RIVERO out.
    EXPECT_EQ(slips("3", "RIVER").size(), 2);
    // A wildcard typed by the clerk is a letter like any other.
    EXPECT_TRUE(slips("3", "R_").isEmpty());
    // As a wildcard this would list both slips, just as "R_" would; taken literally, neither finds
    // a patient who has one.
    EXPECT_TRUE(slips("3", "%").isEmpty());
}

TEST_P(SlipSearchTest, ASearchThatCannotReachItsDatabaseSaysSoAndAnswersTheSearchValue)
{
    billing::installBillingOpeners();
    // A slip left over from an earlier search. The failed search must not hand it back as its
    // answer.
    ws.session().gSelectedRefNum = QStringLiteral("C100H");
    // No database where the workstation's settings point: the search cannot open its own connection.
    const QString answer = session::ClassRefNum().ShowForm(QStringLiteral("3"), QStringLiteral("RIVERA"), QString());
    EXPECT_EQ(answer, "RIVERA") << "never the earlier search's slip";
    // value(0) gives an empty text when no message was shown, so the check fails instead of
    // reading past the end of the list.
    EXPECT_TRUE(ws.messageTexts().value(0).startsWith("ERROR : "));
}

// The clerk walks the found slips with the arrows from the name box or in the list, and Enter picks the highlighted one.
TEST_P(SlipSearchTest, TheArrowsWalkTheFoundSlipsAndEnterPicksTheHighlightedOne)
{
    billing::frmRefNumSearch dialog(QStringLiteral("3"), QStringLiteral("RIVERA"), QString());
    QVector<QStringList> found;
    // Grid row 0 is the header, so row r shows found[r - 1]: number C(99 + r)H and name "RIVERA,
    // LINA (r - 1)". Row 1 is C100H and row 40 is C139H.
    for (int i = 0; i < 40; ++i)
        found << QStringList{QStringLiteral("C%1H").arg(100 + i), QStringLiteral("RIVERA, LINA %1").arg(i), QString(), QString(), QString()};
    dialog.grdRefNum->setDataSource({QStringLiteral("RefNum"), QStringLiteral("Name"), QStringLiteral("A"), QStringLiteral("B"),
                                     QStringLiteral("C")},
                                    found);
    dialog.show();
    dialog.activateWindow();
    // Focus and key handling depend on the window being active, so the test stops here if it never
    // becomes so.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    dialog.txtName->setFocus();

    QTest::keyClick(dialog.txtName, Qt::Key_Up);
    EXPECT_EQ(dialog.grdRefNum->Row(), 1) << "the first slip has none above it";
    QTest::keyClick(dialog.txtName, Qt::Key_Down);
    EXPECT_EQ(dialog.grdRefNum->Row(), 2);
    EXPECT_EQ(dialog.txtName->text(), "RIVERA, LINA 1");
    EXPECT_EQ(dialog.txtName->selectedText(), dialog.txtName->text());
    // From row 2 it takes 38 presses to reach row 40; the other 7 must stay there without wrapping
    // round or leaving the name box.
    for (int i = 0; i < 45; ++i)
        QTest::keyClick(dialog.txtName, Qt::Key_Down);
    EXPECT_EQ(dialog.grdRefNum->Row(), 40);
    EXPECT_TRUE(dialog.grdRefNum->RowIsVisible(40)) << "the current slip is scrolled into view";
    EXPECT_TRUE(dialog.txtName->hasFocus());

    dialog.grdRefNum->setFocus();
    QTest::keyClick(dialog.grdRefNum, Qt::Key_PageUp);
    // How far a page goes depends on the height of the grid, so the row is read back and the later
    // checks are worked out from it. Row 25, for example, means name "RIVERA, LINA 24" and slip
    // C124H.
    const int row = dialog.grdRefNum->Row();
    EXPECT_LT(row, 40);
    EXPECT_TRUE(dialog.grdRefNum->RowIsVisible(row));
    EXPECT_EQ(dialog.txtName->text(), QStringLiteral("RIVERA, LINA %1").arg(row - 1));
    dialog.txtName->setFocus();
    QTest::keyClick(dialog.txtName, Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(ws.session().gSelectedRefNum, QStringLiteral("C%1H").arg(99 + row));
}

TEST_P(SlipSearchTest, APatientLookUpThatMissesLeavesNoEarlierPackageBehind)
{
    auto& c = ws.db();
    c.execute(QStringLiteral("INSERT INTO Patient_Data..tbPatient (IdNum, HospNum, AdmDate) VALUES ('A1', 'H1', ?)"), {c.serverNow()});
    c.execute(QStringLiteral("INSERT INTO Build_File..tbCoExecutivePackage (IdNum, Package) VALUES ('A1', 'EXECUTIVE A')"));
    // The same object serves both look-ups, because the second one, for the unknown A9, must clear
    // what the first one filled in.
    billing::clsGetPatientInfo info;
    ASSERT_TRUE(info.GetPatientInfo(c, QStringLiteral("  A1 ")));
    // PackageID holds the IdNum of the package row, not its text "EXECUTIVE A". The blanks around
    // the typed number are ignored.
    EXPECT_EQ(info.PackageID, "A1");
    EXPECT_EQ(info.PatientName, "RIVERA, LINA");
    EXPECT_FALSE(info.GetPatientInfo(c, QStringLiteral("A9")));
    EXPECT_TRUE(info.PackageID.isEmpty());
    EXPECT_TRUE(info.PatientName.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Backends, SlipSearchTest, ::testing::ValuesIn(support::backends()), support::backendName);

} // namespace
