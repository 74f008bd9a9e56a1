// The patient's ledger as a clerk prints it: an admission's ledger with its
// reversals and a package counted once, and an out-patient's header values.
#include "billing/frm_patient_ledger.h"
#include "billing/slip_fixture.h"
#include "platform/report/report.h"
#include "platform/report/report_template.h"
#include "session/session.h"
#include "support/workstation.h"

#include <QRegularExpression>
#include <QTest>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

using namespace billing_test;
using billing::frmPatientLedger;
using support::Backend;

// Runs the ledger form against a database seeded by the constructor, once for each backend. The
// constructor adds patient H1 with admission A1, charges a slip, cancels a request on it and shows
// the form. A handler standing in for the report viewer turns each report into plain text and
// appends it to shown. The tests type a number as a clerk would, then read the ledger from shown
// and any refusal from the workstation's messages.
class PatientLedgerTest : public testing::TestWithParam<Backend> {
protected:
    PatientLedgerTest() : ws(support::onBackend(GetParam()))
    {
        auto& c = ws.db();
        c.execute(QStringLiteral("INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName, Sex, HouseStreet, Town) "
                                 "VALUES ('H1', 'RIVERA', 'LINA', 'F', '12 MABINI ST', 'CALAMBA')"));
        c.execute(QStringLiteral("INSERT INTO Patient_Data..tbPatient (IdNum, HospNum, AdmDate, RoomID) VALUES ('A1', 'H1', ?, '301')"),
                  {QDateTime(QDate(2026, 12, 1), QTime(8, 30))});
        chargeSlip(c);
        // Comes after chargeSlip because the cancel names a slip and request, C100H and 1001, that
        // must already be on file.
        c.call(QStringLiteral("Cardio..spHrt_Cancel_Requests"),
               {QStringLiteral("N"), QStringLiteral("1"), QStringLiteral("C100H"), QStringLiteral("1001"), QStringLiteral("HS"), QString()});
        platform::report::setReportsFolder(QStringLiteral(QUELLIX_SOURCE_DIR "/Reports"));
        // The HTML goes through a QTextDocument so that tests match the words and columns without
        // markup. Each viewer opened adds one entry, so the size of shown is the number of prints.
        ws.onModal(QStringLiteral("frmReportViewer"), [this](QWidget*) {
            QTextDocument doc;
            doc.setHtml(ws.session().gReport->html());
            shown << doc.toPlainText();
            return 0;
        });
        form.show();
    }
    ~PatientLedgerTest() override { platform::report::setReportsFolder({}); }

    void print(const QString& typed)
    {
        QTest::keyClicks(form.txtRequestEntry, typed);
        QTest::keyClick(form.txtRequestEntry, Qt::Key_Return);
    }

    // Members are built in this order, before the constructor's body runs, and destroyed in
    // reverse. The workstation is therefore there for the form's whole life, while the seeded rows
    // arrive only after the form is built.
    support::Workstation ws;
    QStringList shown;
    frmPatientLedger form;
};

TEST_P(PatientLedgerTest, AnAdmissionsLedgerShowsItsReversalsAndCountsAPackageOnce)
{
    // Amounts that print a digit longer than they are.
    addBill(ws.db(), QStringLiteral("5"), QStringLiteral("ECG"), QStringLiteral("0.995"), QStringLiteral("HS"));
    addBill(ws.db(), QStringLiteral("5"), QStringLiteral("ECG"), QStringLiteral("999.995"), QStringLiteral("HS"));
    QTest::keyClick(form.cboPatientType, Qt::Key_Return);
    // Typed in lower case against a stored A1, so the entry must find the admission whatever the
    // case.
    print(QStringLiteral("a1"));
    // Stops here when nothing was printed, since first() needs a non-empty list; the messages then
    // tell why.
    ASSERT_EQ(shown.size(), 1) << ws.messageTexts().join('|').toStdString();
    const QString& ledger = shown.first();
    EXPECT_TRUE(ledger.contains(QStringLiteral("RIVERA LINA")));
    EXPECT_TRUE(ledger.contains(QStringLiteral("12 MABINI ST")));
    EXPECT_TRUE(ledger.contains(QStringLiteral("12/01/2026 08:30:00 AM")));
    EXPECT_EQ(ledger.count(QStringLiteral("CANCELLED")), 2);
    EXPECT_EQ(ledger.count(QStringLiteral("IN PACKAGE PKG1")), 2);
    // 300 + 100 + 200 + 1000 + 0.995 + 999.995, less the 400 cancelled; the package's exams add nothing.
    EXPECT_TRUE(ledger.contains(QStringLiteral("BALANCE\n2,200.99"))) << ledger.toStdString();
    // 0.995 prints as 1.00, yet the balance adds it unrounded: the printed 1.00 and 1,000.00 would
    // make the total 2,201.00 instead of 2,200.99.
    EXPECT_TRUE(ledger.contains(QStringLiteral(" 1.00 "))) << ledger.toStdString();
    // Amounts of every width (1,000.00, -400.00, .00, and 1.00 and 1,000.00 from
    // a fraction of a cent under them) end in their columns: quantity, amount, balance.
    int lines = 0;
    for (const QString& line : ledger.split(QLatin1Char('\n'))) {
        // A ledger line is a date followed by three spaces; the admission's date and time have a
        // single space between them and don't match.
        if (!QRegularExpression(QStringLiteral("^\\d\\d/\\d\\d/\\d{4}   ")).match(line).hasMatch())
            continue;
        ++lines;
        // The length is tested first, so that neither index runs past the end of a short line.
        for (int end : {14, 28, 42})
            EXPECT_TRUE(line.size() > end + 1 && line[end] != QLatin1Char(' ') && line[end + 1] == QLatin1Char(' ')) << line.toStdString();
    }
    // Without this count the loop would also pass on a ledger where no line matched.
    EXPECT_EQ(lines, 10) << ledger.toStdString();
    EXPECT_TRUE(form.txtRequestEntry->text().isEmpty());
    EXPECT_FALSE(form.cboPatientType->isEnabled()) << "the first choice holds";
}

TEST_P(PatientLedgerTest, AnOutPatientsLedgerCarriesOpdWithTheNameAndRoomAndAnUnknownOneIsRefused)
{
    auto& c = ws.db();
    c.execute(QStringLiteral("INSERT INTO Patient_Data..tbOutPatient (IdNum, HospNum, AdmDate) VALUES ('V1', 'H1', ?)"), {c.serverNow()});
    // The fixture's own form is put away, so the out-patient choice is made on a fresh one whose
    // type is not yet settled.
    form.close();
    frmPatientLedger outForm;
    outForm.show();
    outForm.cboPatientType->setCurrentIndex(1);
    QTest::keyClicks(outForm.txtRequestEntry, QStringLiteral("v1"));
    QTest::keyClick(outForm.txtRequestEntry, Qt::Key_Return);
    ASSERT_EQ(shown.size(), 1) << ws.messageTexts().join('|').toStdString();
    EXPECT_EQ(outForm.txtRequestEntry->text(), "V1");
    EXPECT_EQ(outForm.lblRequestEntry[2]->text(), "RIVERA, LINA");
    EXPECT_TRUE(shown.first().contains(QStringLiteral("OPD")));
    EXPECT_TRUE(shown.first().contains(QStringLiteral("V1 (O)")));

    ws.onModal(QStringLiteral("frmListPrevPatients"), [](QWidget*) { return 0; });
    // The box still holds V1, and the typed keys would be added to it.
    outForm.txtRequestEntry->clear();
    QTest::keyClicks(outForm.txtRequestEntry, QStringLiteral("V9"));
    QTest::keyClick(outForm.txtRequestEntry, Qt::Key_Return);
    EXPECT_EQ(ws.messageTexts().value(0), "OPD Patient Not Found!");
    // Still the one print from V1, so the refused number opened no ledger.
    EXPECT_EQ(shown.size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Backends, PatientLedgerTest, ::testing::ValuesIn(support::backends()), support::backendName);

} // namespace
