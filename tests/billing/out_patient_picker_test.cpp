// The out-patient picker as a clerk uses it: the list follows the typing,
// the arrows walk it, and a pick hands the visit back as a result.
#include "billing/billing_openers.h"
#include "billing/frm_display_out_patient.h"
#include "billing/frm_patient_ledger.h"
#include "billing/frm_re_printing.h"
#include "session/module_helpers.h"
#include "session/window_openers.h"
#include "support/workstation.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

using billing::frmDisplayOutPatient;
using support::Backend;

// Seeds three out-patient visits and drives the picker by keyboard, alone and through the forms
// that open it. Typing filters the grid, Return on a row fills Result and hides the window, and
// Escape leaves Result empty. When a ledger or re-printing form opens the picker modally, a hook
// plays the clerk, and the test then reads the opener's boxes. Two patients share the prefix RIV,
// so a pick has to choose between rows.
class OutPatientPickerTest : public testing::TestWithParam<Backend> {
protected:
    OutPatientPickerTest() : ws(support::onBackend(GetParam()))
    {
        auto& c = ws.db();
        c.execute(QStringLiteral("INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName) VALUES ('H1', 'RIVERA', 'LINA'), "
                                 "('H2', 'RIVERO', 'JUAN'), ('H3', 'SANTOS', 'ANA')"));
        // V1 alone has a DcrDate. V2 and V3 leave it null, so the tests can see how an open visit
        // is shown.
        c.execute(QStringLiteral("INSERT INTO Patient_Data..tbOutPatient (IdNum, HospNum, AdmDate, DcrDate) VALUES "
                                 "('V1', 'H1', '2026-12-01 09:00:00', '2026-12-01 11:00:00'), ('V2', 'H2', '2026-12-02 09:00:00', NULL), "
                                 "('V3', 'H3', '2026-12-03 09:00:00', NULL)"));
        // Mode is set before the form is shown, so it is in place when the form first appears.
        form.Mode = 1;
        form.show();
    }
    support::Workstation ws;
    frmDisplayOutPatient form;
};

TEST_P(OutPatientPickerTest, TheListFollowsTheTypingAndAPickHandsTheVisitBack)
{
    QTest::keyClicks(form.txtSearchStr, QStringLiteral("riv"));
    EXPECT_EQ(form.txtSearchStr->text(), "RIV");
    // The heading row and the two names that begin with RIV; SANTOS is filtered out.
    ASSERT_EQ(form.grdDispWindow->Rows(), 3);
    // The first match is already current, so one Down reaches row 2. The box then takes that row's
    // name, and the row count must stay at 3: a new search for the full name would have left one
    // match and 2 rows.
    QTest::keyClick(form.txtSearchStr, Qt::Key_Down);
    EXPECT_EQ(form.grdDispWindow->Row(), 2);
    EXPECT_EQ(form.txtSearchStr->text(), form.grdDispWindow->TextMatrix(2, 0)) << "the row's name, without a new search";
    EXPECT_EQ(form.grdDispWindow->Rows(), 3);
    // The visit is read from the grid, so the test does not depend on the order in which the two
    // matches are listed.
    const QString visit = form.grdDispWindow->TextMatrix(2, 1);
    QTest::keyClick(form.grdDispWindow, Qt::Key_Return);
    EXPECT_FALSE(form.isVisible());
    // An assertion that stops the test, because the lines below read through Result.
    ASSERT_TRUE(form.Result.has_value());
    EXPECT_EQ(form.Result->IdNum, visit);
    EXPECT_EQ(form.Result->HospNum, visit == QLatin1String("V1") ? "H1" : "H2");
}

TEST_P(OutPatientPickerTest, CancelHandsNothingBackAndTheListHelperPreparesThePicker)
{
    QTest::keyClicks(form.txtSearchStr, QStringLiteral("SANTOS"));
    ASSERT_EQ(form.grdDispWindow->Rows(), 2);
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_FALSE(form.Result.has_value());

    billing::installBillingOpeners();
    // The helper prepares the window that is opened by name next, so it has to run first. The
    // heading text has four parts between its bars, which gives the four columns checked below.
    session::ShowOutPatientList(1, 0, 4, 2, 0, 1, QStringLiteral("  FullName       |  BillingDate  |  AdmDate |  Admission#  "),
                                QStringLiteral("Up,Down,PgUp & PgDown Keys to Scroll"), QStringLiteral("3500,1000,1000,1000"),
                                QStringLiteral("600,,,"), QStringLiteral("Registered OPD List"));
    auto* picker = qobject_cast<frmDisplayOutPatient*>(session::windows().open<QWidget*()>(QStringLiteral("frmDisplayOutPatient")));
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->windowTitle(), "Registered OPD List");
    EXPECT_EQ(picker->lblTitle->text(), "Registered OPD List   ");
    EXPECT_EQ(picker->grdDispWindow->Cols(), 4);
}

// Both openers search the registered visits first and open the picker only
// when there are some; a pick comes back into the opener's own boxes. The
// ledger prepares the picker's titles, the re-printing form shows its design.
TEST_P(OutPatientPickerTest, TheLedgerAndTheReprintTakeAPickedVisitIntoTheirBoxes)
{
    billing::installBillingOpeners();
    QStringList titles;
    // Stands in for the clerk whenever the picker is opened modally. Each opening adds its title
    // to the list, so the list also counts the openings: it must still be empty after the search
    // for ZZZ, which finds no visit.
    ws.onModal(QStringLiteral("frmDisplayOutPatient"), [&titles](QWidget* w) {
        auto* picker = static_cast<frmDisplayOutPatient*>(w);
        picker->show();
        titles << picker->lblTitle->text();
        // Two RIVs: the second is picked.
        QTest::keyClick(picker->txtSearchStr, Qt::Key_Down);
        QTest::keyClick(picker->grdDispWindow, Qt::Key_Return);
        return 1;
    });
    billing::frmPatientLedger ledger;
    ledger.show();
    ledger.txtRequestEntry->setText(QStringLiteral("ZZZ"));
    EXPECT_FALSE(ledger.Search_RegisteredOPD());
    EXPECT_TRUE(titles.isEmpty());
    ledger.txtRequestEntry->setText(QStringLiteral("RIV"));
    ASSERT_TRUE(ledger.Search_RegisteredOPD());
    const QString visit = ledger.txtRequestEntry->text();
    ASSERT_TRUE(visit == QLatin1String("V1") || visit == QLatin1String("V2")) << visit.toStdString();
    // The expected boxes follow from the visit that was picked. V1 gives H1 and its discharge
    // time, while V2 gives H2 and an empty box for the null date.
    EXPECT_EQ(ledger.lblRequestEntry[0]->text(), visit == QLatin1String("V1") ? "H1" : "H2");
    EXPECT_EQ(ledger.lblRequestEntry[2]->text(), visit == QLatin1String("V1") ? "12/01/2026 11:00:00 AM" : "");
    EXPECT_EQ(ledger.lblRequestEntry[3]->text(), visit == QLatin1String("V1") ? "12/01/2026 09:00:00 AM" : "12/02/2026 09:00:00 AM");

    billing::frmRePrinting reprint;
    reprint.show();
    reprint.txtRequestEntry->setText(QStringLiteral("RIV"));
    ASSERT_TRUE(reprint.Search_RegisteredOPD());
    // The same search and the same second row must lead to the same visit as in the ledger.
    EXPECT_EQ(reprint.txtRequestEntry->text(), visit);
    EXPECT_EQ(reprint.lblHospNum->text(), visit == QLatin1String("V1") ? "H1" : "H2");
    // Two entries, one for each form: the ledger's prepared title first, then the picker's own for
    // the re-printing form.
    EXPECT_EQ(titles, (QStringList{"Registered OPD List   ", "Products "}));
}

INSTANTIATE_TEST_SUITE_P(Backends, OutPatientPickerTest, ::testing::ValuesIn(support::backends()), support::backendName);

} // namespace
