// Re-printing a charge slip as the clerk does it: the patient found by
// admission number, the admission's slips listed, the chosen one printed
// again with its own lines as stored now and the re-print mark.
#include "billing/billing_openers.h"
#include "billing/frm_re_printing.h"
#include "billing/slip_fixture.h"
#include "platform/report/report.h"
#include "platform/report/report_template.h"
#include "session/session.h"
#include "support/workstation.h"

#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

using namespace billing_test;
using billing::frmRePrinting;
using support::Backend;

// Drives the re-print form against one admission, A1, that has two slips, C100H and the later
// C200H. The constructor seeds the rows, points the reports at the source tree, sends printing to
// a PDF in a temporary folder and collects the text of each viewed report in printed. Tests look a
// patient up with find, pick a slip in the grid and press the re-print button, then check the text
// and what is left in the form and the database.
class RePrintingTest : public testing::TestWithParam<Backend> {
protected:
    RePrintingTest() : ws(support::onBackend(GetParam()))
    {
        auto& c = ws.db();
        c.execute(QStringLiteral("INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName, Sex) VALUES ('H1', 'RIVERA', 'LINA', 'F')"));
        c.execute(QStringLiteral("INSERT INTO Patient_Data..tbPatient (IdNum, HospNum, AdmDate, RoomID, AttendingDr1) VALUES ('A1', 'H1', ?, '301', 'D1')"),
                  {c.serverNow()});
        // Gives A1 an attending doctor on file, which the second test needs: its admission A2 has
        // none, so a name left behind would show.
        c.execute(QStringLiteral("INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName) VALUES ('D1', 'SANTOS', 'JUAN')"));
        chargeSlip(c);
        // A second, later slip of the same admission with a line of its own.
        c.execute(QStringLiteral("INSERT INTO Cardio..tbHrtMaster (RequestNum, HospNum, IdNum, ItemID, RefNum, RequestStatus, TransDate, Amount, "
                                 "Quantity, RevenueID) VALUES ('9', 'H1', 'A1', 'HLT', 'C200H', 'X', ?, 900, 1, 'HS')"),
                  {c.serverNow().addSecs(60)});
        // The billing side of the second slip, tied to the row above by slip number C200H and
        // request number 9.
        c.execute(QStringLiteral("INSERT INTO Billing..tbBillCharges (PatientType, IdNum, TransDate, RefNum, ItemID, Amount, RevenueID, Quantity, "
                                 "BillKind, RequestNum) VALUES ('I', 'A1', ?, 'C200H', 'HLT', 900, 'HS', 1, 'D', '9')"),
                  {c.serverNow().addSecs(60)});
        platform::report::setReportsFolder(QStringLiteral(QUELLIX_SOURCE_DIR "/Reports"));
        // The factory writes to a file in dir, so the tests need no printer. It captures the
        // fixture and must not outlive it.
        platform::report::setPrinterFactory([this] {
            auto p = std::make_unique<QPrinter>();
            p->setOutputFormat(QPrinter::PdfFormat);
            p->setOutputFileName(dir.filePath(QStringLiteral("slip.pdf")));
            return p;
        });
        ws.onModal(QStringLiteral("frmReportViewer"), [this](QWidget*) {
            QTextDocument doc;
            doc.setHtml(ws.session().gReport->html());
            printed << doc.toPlainText();
            return 0;
        });
        form.show();
    }
    ~RePrintingTest() override
    {
        platform::report::setReportsFolder({});
        // Runs before the members are destroyed, so no factory is left holding a pointer to a
        // fixture that is gone.
        platform::report::setPrinterFactory(nullptr);
    }

    // The keys are added to whatever the box holds, so a second search in one test has to clear it
    // first.
    void find(const QString& typed)
    {
        QTest::keyClicks(form.txtRequestEntry, typed);
        QTest::keyClick(form.txtRequestEntry, Qt::Key_Return);
    }

    support::Workstation ws;
    QTemporaryDir dir;
    QStringList printed;
    frmRePrinting form;
};

TEST_P(RePrintingTest, TheChosenSlipIsPrintedAgainWithItsOwnLinesAndTheMark)
{
    find(QStringLiteral("a1"));
    EXPECT_EQ(form.txtRequestEntry->text(), "A1");
    EXPECT_EQ(form.lblName->text(), "RIVERA, LINA");
    EXPECT_EQ(form.lblRoom->text(), "301");
    // One heading row and two slips; the row numbers used below depend on it.
    ASSERT_EQ(form.grdInput->Rows(), 3);
    EXPECT_EQ(form.grdInput->TextMatrix(1, 1), "C200H") << "newest first";
    // Row 2 is the older slip. Choosing it, not the first row, shows that the print follows the
    // selection. The click goes to the viewport, where an item view takes its mouse events.
    QTest::mouseClick(form.grdInput->viewport(), Qt::LeftButton, {}, form.grdInput->cellRect(2, 1).center());
    ASSERT_EQ(form.grdInput->TextMatrix(form.grdInput->Row(), 1), "C100H");
    QTest::mouseClick(form.cmdRePrint, Qt::LeftButton);
    ASSERT_EQ(printed.size(), 1) << ws.messageTexts().join('|').toStdString();
    const QString& slip = printed.first();
    EXPECT_TRUE(slip.contains(QStringLiteral("C100H")));
    EXPECT_TRUE(slip.contains(QStringLiteral("ECG")));
    EXPECT_FALSE(slip.contains(QStringLiteral("HLT"))) << "never a line of the other slip";
    // The mark stands alone on its line; the line breaks on both sides keep the R of RIVERA from
    // matching.
    EXPECT_TRUE(slip.contains(QStringLiteral("\nR\n"))) << slip.toStdString();
    EXPECT_TRUE(slip.contains(QStringLiteral("RIVERA, LINA")));
    EXPECT_EQ(ws.db().query(QStringLiteral("SELECT COUNT(*) AS n FROM Cardio..tbCardioChargeSlip")).first().integer(u"n"), 0)
        << "the staged lines go with the print";
}

TEST_P(RePrintingTest, AnAdmissionWithoutSlipsSaysSoAndEmptiesThePatient)
{
    auto& c = ws.db();
    // A1 is found first so that the name, doctor and grid are filled; only then can the empty
    // fields below show that A2 cleared them.
    find(QStringLiteral("A1"));
    ASSERT_EQ(form.grdInput->Rows(), 3);
    c.execute(QStringLiteral("INSERT INTO Patient_Data..tbPatient (IdNum, HospNum, AdmDate, RoomID) VALUES ('A2', 'H1', ?, '302')"), {c.serverNow()});
    form.txtRequestEntry->clear();
    find(QStringLiteral("A2"));
    EXPECT_EQ(ws.messageTexts(), QStringList{"No Charges."});
    EXPECT_TRUE(form.txtRequestEntry->text().isEmpty());
    EXPECT_TRUE(form.lblName->text().isEmpty());
    EXPECT_TRUE(form.lblDoctor->text().isEmpty()) << "no earlier patient's doctor is left for the next slip";
    // Only the heading is left, so the button pressed next has no slip to print.
    EXPECT_EQ(form.grdInput->Rows(), form.grdInput->FixedRows());
    QTest::mouseClick(form.cmdRePrint, Qt::LeftButton);
    EXPECT_TRUE(printed.isEmpty());
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_FALSE(form.isVisible());
}

// Without an instantiation the parameterised tests above would not run; this makes one run of each
// for every backend.
INSTANTIATE_TEST_SUITE_P(Backends, RePrintingTest, ::testing::ValuesIn(support::backends()), support::backendName);

} // namespace
