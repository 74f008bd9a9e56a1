/*
 * Drives the prepaid request form on each database backend and checks the rows it lists, the
 * report it hands to the viewer and the statuses it leaves in the request table. The fixture seeds
 * five requests and installs a modal handler in place of the report viewer, so a click on the
 * print button runs to its end unattended and leaves a record in shown_. The grid is filled when
 * the form is constructed and is not read again by a print. A test that wants the list to see
 * changed data must therefore change it before constructing the form, and one that wants a later
 * step to fail does so afterwards.
 */
#include "platform/report/report.h"
#include "platform/report/report_template.h"
#include "platform/ui/flex_grid.h"
#include "requests/frm_request_form_package.h"
#include "requests/requests_openers.h"
#include "session/window_openers.h"
#include "support/workstation.h"

#include <QPushButton>
#include <QTextDocument>
#include <gmock/gmock.h>

using requests::frmRequestFormPackage;
using testing::HasSubstr;

namespace {

// What a report viewer was handed.
struct Shown {
    // These are copies taken while the viewer is up, so the first print can still be checked after
    // a second one.
    QString report;
    QString caption;
    QStringList values;
    QString text;
};

class PrepaidList : public testing::TestWithParam<platform::db::Backend> {
protected:
    void SetUp() override
    {
        // The report templates come from the source tree, so the printed text checked below is
        // that of the real template files.
        platform::report::setReportsFolder(QStringLiteral(QUELLIX_SOURCE_DIR "/Reports"));
        for (const char* sql : {
                 "INSERT INTO Build_File..tbCoHsExam (HsExamID, HSExam) VALUES ('HS001', '2D ECHO WITH DOPPLER'), ('HS007', 'ECG 12 LEADS')",
                 "INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName, MiddleName, Sex) "
                 "VALUES ('H1', 'DELA CRUZ', 'JUAN', 'P', 'M'), ('H2', 'REYES', 'ANA', NULL, 'F')",
                 "INSERT INTO Patient_Data..tbPatient (IdNum, HospNum, AdmDate, RoomID, AccountNum) VALUES ('I1', 'H1', '2026-01-20 08:00:00', '101', 'C1')",
                 "INSERT INTO Build_File..tbCoCompany (AccountNum, Company) VALUES ('C1', 'BICOL ELECTRIC COOPERATIVE')",
             })
            ws_.db().execute(QString::fromUtf8(sql));
        // Only PR1, PR2 and PR3 belong in the list: PR4 already has status P and PR5 belongs to
        // another department. PR3 is inserted first but has the latest date, so the expected order
        // can't come from insertion order. PR1 and PR2 share slip C10H, which lets a print of one
        // show its effect on the other. SetUp adds no admission or visit row for O1, yet PR3 must
        // be listed.
        struct Request {
            const char* requestNum;
            const char* revenue;
            const char* idNum;
            const char* status;
            const char* hospNum;
            const char* type;
            const char* slip;
            const char* item;
            const char* amount;
            const char* date;
        } requests[] = {
            {"PR3", "HS", "O1", "W", "H2", "O", "C20H", "HS007", "600", "2026-01-21 10:00:00"},
            {"PR1", "HS", "I1", "W", "H1", "I", "C10H", "HS007", "1900", "2026-01-21 08:00:00"},
            {"PR2", "HS", "I1", "W", "H1", "I", "C10H", "HS001", "1000.5", "2026-01-21 08:00:00"},
            {"PR4", "HS", "I1", "P", "H1", "I", "C05H", "HS001", "800", "2026-01-19 08:00:00"},
            {"PR5", "LB", "I1", "W", "H1", "I", "C11H", "LB01", "650", "2026-01-21 08:30:00"},
        };
        const auto t = [](const char* s) { return QString::fromLatin1(s); };
        for (const Request& r : requests)
            ws_.db().execute(QStringLiteral("INSERT INTO Cardio..tbHrtPrepaidRequest (RequestNum, RevenueID, IdNum, RecordStatus, HospNum, "
                                            "PatientType, RefNum, ItemID, Quantity, Amount, RequestDate) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 1, ?, ?)"),
                             {t(r.requestNum), t(r.revenue), t(r.idNum), t(r.status), t(r.hospNum), t(r.type), t(r.slip), t(r.item), t(r.amount), t(r.date)});
        // The handler must read the report before it returns, because that ends the modal show.
        // The parameters are stored by position, and the tests rely on it: index 1 is the user's
        // name and index 5 the admission.
        ws_.onModal(QStringLiteral("frmReportViewer"), [this](QWidget* w) {
            auto& report = *ws_.session().gReport;
            Shown s;
            s.report = report.name();
            s.caption = w->windowTitle();
            for (int i = 0; i < report.parameterFieldCount(); ++i)
                s.values << report.parameterValue(i).toString();
            // Converting the HTML to plain text puts each table cell on a line of its own, which
            // is why the expected strings have \n between a label and its value.
            QTextDocument doc;
            doc.setHtml(report.html());
            s.text = doc.toPlainText();
            static_cast<QDialog*>(w)->reject();
            shown_.push_back(s);
            return int(QDialog::Rejected);
        });
    }
    // The folder is set through a free function and not on the fixture, so it would otherwise stay
    // in force for tests that run later in the same process.
    void TearDown() override { platform::report::setReportsFolder({}); }

    // Gives one string per request in RequestNum order, such as "PR1 P printed". The last word
    // depends on PrintDate alone, so the seeded PR4, inserted without a date, reads "PR4 P".
    QStringList statuses()
    {
        QStringList out;
        const auto rows = ws_.db().query(QStringLiteral("SELECT RequestNum, RecordStatus, PrintDate FROM Cardio..tbHrtPrepaidRequest ORDER BY RequestNum"));
        for (int i = 0; i < rows.size(); ++i)
            out << rows[i].text(0) + ' ' + rows[i].text(1) + (rows[i].isNull(u"PrintDate") ? "" : " printed");
        return out;
    }

    support::Workstation ws_{support::onBackend(GetParam())};
    std::vector<Shown> shown_;
};

// Printing works on more than the chosen row: the whole slip is marked, and the report covers the
// admission's requests in the department.
TEST_P(PrepaidList, ListsTheWaitingRequestsAndPrintsTheChosenOnesRequestForm)
{
    frmRequestFormPackage form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Prepaid Request Communication"));
    EXPECT_EQ(form.cmdPrint->text(), QStringLiteral("&Print Request Form"));
    auto* grid = form.grdRequest;
    // The department's waiting requests, oldest first, after the fixed column.
    ASSERT_EQ(grid->Rows(), 4);
    // Captions are checked by column number because the reads below use the same numbers: 2 for
    // the admission, 8 for the slip and 9 for the request.
    EXPECT_EQ(grid->TextMatrix(0, 2), QStringLiteral("Adm./Visit No."));
    EXPECT_EQ(grid->TextMatrix(0, 8), QStringLiteral("Charge Slip No."));
    QStringList listed;
    for (int r = 1; r < grid->Rows(); ++r)
        listed << grid->TextMatrix(r, 9) + ' ' + grid->TextMatrix(r, 2) + ' ' + grid->TextMatrix(r, 8);
    // PR1 and PR2 have the same time, so this also fixes their order within a tie.
    EXPECT_EQ(listed, (QStringList{"PR1 I1 C10H", "PR2 I1 C10H", "PR3 O1 C20H"}));
    EXPECT_EQ(grid->TextMatrix(1, 4), QStringLiteral("DELA CRUZ, JUAN P"));
    EXPECT_EQ(grid->TextMatrix(2, 7), QStringLiteral("1000.50"));

    // Row 2 is PR2. PR1 is never chosen, so its change of status below can only come from the
    // shared slip.
    grid->setRow(2);
    form.cmdPrint->click();
    ASSERT_EQ(shown_.size(), 1u);
    EXPECT_EQ(shown_[0].report, QStringLiteral("ChargeSlip_RequestForm.rpt"));
    EXPECT_EQ(shown_[0].caption, QStringLiteral("Prepaid Request Form"));
    // The second value is the signed-in user, not the patient; the two share a last name here and
    // differ in the first name and initial.
    EXPECT_EQ(shown_[0].values, (QStringList{"CARDIOLOGY DEPARTMENT", "DELA CRUZ, ANA M", "TEST GENERAL HOSPITAL", "1 Test Street", "HS", "I1"}));
    // Both requests of the slip are marked printed, before the form is read.
    EXPECT_EQ(statuses(), (QStringList{"PR1 P printed", "PR2 P printed", "PR3 W", "PR4 P", "PR5 W"}));
    const std::string t = shown_[0].text.toStdString();
    EXPECT_THAT(t, HasSubstr("TEST GENERAL HOSPITAL\n1 Test Street\nCARDIOLOGY DEPARTMENT\nPREPAID REQUEST FORM"));
    EXPECT_THAT(t, HasSubstr("Adm./Visit No.:\nI1\nHospital No.:\nH1\nPatient:\nDELA CRUZ, JUAN P\nRoom:\n101"));
    EXPECT_THAT(t, HasSubstr("Company:\nBICOL ELECTRIC COOPERATIVE"));
    // The admission's prepaid exams of the department, the earlier printed one included.
    EXPECT_THAT(t, HasSubstr("C05H\nHS001\n2D ECHO WITH DOPPLER\n1\n800.00"));
    EXPECT_THAT(t, HasSubstr("C10H\nHS001\n2D ECHO WITH DOPPLER\n1\n1,000.50"));
    // The three are PR4, PR1 and PR2: 800.00 + 1,900.00 + 1,000.50 = 3,700.50.
    EXPECT_THAT(t, HasSubstr("Number of requests: 3\nTOTAL\n3,700.50"));
    EXPECT_THAT(t, testing::Not(HasSubstr("LB01")));
    EXPECT_THAT(t, HasSubstr("Prepared by: DELA CRUZ, ANA M"));

    // The list is not read again: the printed request can be printed once more.
    EXPECT_EQ(grid->Rows(), 4);
    // By now the row's requests have status P in the table, so a repeat print must not depend on
    // their still waiting.
    form.cmdPrint->click();
    EXPECT_EQ(shown_.size(), 2u);
    EXPECT_TRUE(ws_.messages().empty());
    // A new opening lists only what still waits.
    frmRequestFormPackage again;
    // Two rows are the header and PR3.
    ASSERT_EQ(again.grdRequest->Rows(), 2);
    EXPECT_EQ(again.grdRequest->TextMatrix(1, 9), QStringLiteral("PR3"));
}

TEST_P(PrepaidList, WithNothingWaitingThePrintButtonDoesNothing)
{
    // This runs before the form is constructed, so the grid has no request row when the button is
    // clicked.
    ws_.db().execute(QStringLiteral("UPDATE Cardio..tbHrtPrepaidRequest SET RecordStatus = 'P' WHERE RevenueID = 'HS'"));
    frmRequestFormPackage form;
    const QStringList before = statuses();
    form.cmdPrint->click();
    EXPECT_TRUE(shown_.empty());
    EXPECT_EQ(statuses(), before);
    EXPECT_TRUE(ws_.messages().empty());
}

// The user's name is looked up for the report only, so a missing employee row must not stop the
// print. No row is chosen either: the form prints from the row the grid starts on, which belongs
// to I1.
TEST_P(PrepaidList, AUserMissingFromTheEmployeeFilePrintsWithAnEmptyName)
{
    ws_.db().execute(QStringLiteral("DELETE FROM Password..tbPasswordMain WHERE EmployeeID = '1001'"));
    frmRequestFormPackage form;
    form.cmdPrint->click();
    ASSERT_EQ(shown_.size(), 1u);
    EXPECT_EQ(shown_[0].values[1], QString());
    EXPECT_EQ(shown_[0].values[5], QStringLiteral("I1"));
}

// The table is dropped after the form has filled its grid, so the failure falls on the marking
// step. Since marking comes before the report, no viewer may open.
TEST_P(PrepaidList, AFailedPrintMarkSaysSoAndPrintsNothing)
{
    frmRequestFormPackage form;
    ws_.db().executeDirect(QStringLiteral("DROP TABLE Cardio..tbHrtPrepaidRequest"));
    form.cmdPrint->click();
    EXPECT_TRUE(shown_.empty());
    ASSERT_EQ(ws_.messages().size(), 1u);
    EXPECT_TRUE(ws_.messages()[0].text.startsWith(QStringLiteral("Error : "))) << ws_.messages()[0].text.toStdString();
    EXPECT_EQ(ws_.messages()[0].title, QStringLiteral("Message"));
    // The style is a bit field that can also carry button flags, so only the critical bits are
    // compared.
    EXPECT_EQ(ws_.messages()[0].style & platform::ui::vbCritical, platform::ui::vbCritical);
}

TEST_P(PrepaidList, TheMainWindowsEntryOpensTheListModal)
{
    // The opener registry is shared by the whole process. It is emptied first so that the entry
    // found must come from installRequestOpeners, and again at the end so that it doesn't reach
    // other tests.
    session::windows().clear();
    requests::installRequestOpeners();
    ASSERT_TRUE(session::windows().has(QStringLiteral("frmRequestFormPackage")));
    // Stays 0 if the form is never shown modally, so the final check for 4 also proves that the
    // handler ran.
    int rows = 0;
    ws_.onModal(QStringLiteral("frmRequestFormPackage"), [&](QWidget* w) {
        rows = static_cast<frmRequestFormPackage*>(w)->grdRequest->Rows();
        return 0;
    });
    session::windows().open<void()>(QStringLiteral("frmRequestFormPackage"));
    EXPECT_EQ(rows, 4);
    session::windows().clear();
}

TEST_P(PrepaidList, TheLookUpsOfARequestAnswerFromTheFirstRowOrEmpty)
{
    for (const char* sql : {
             "INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName, MiddleName) VALUES ('D7', 'SANTOS', 'JUAN', 'M')",
             "UPDATE Patient_Data..tbPatient SET AttendingDr1 = 'D7' WHERE IdNum = 'I1'",
             "UPDATE Patient_Data..tbMaster SET HouseStreet = '10 RIZAL ST', Town = 'NAGA CITY' WHERE HospNum = 'H1'",
         })
        ws_.db().execute(QString::fromUtf8(sql));
    frmRequestFormPackage form;
    struct Case {
        QString answer;
        const char* expected;
    };
    // The look-ups run while this array is built. The padded " I1 " must still match, and type O
    // must not find an in-patient's doctor. Slip C20H leads through its request's item HS007 to
    // the exam name, and unknown keys give an empty string.
    const Case cases[] = {
        {form.GetRequestingDoctor(QStringLiteral(" I1 "), QStringLiteral("I")), "SANTOS, JUAN M"},
        {form.GetRequestingDoctor(QStringLiteral("I1"), QStringLiteral("O")), ""},
        {form.GetPackageName(QStringLiteral("C20H")), "ECG 12 LEADS"},
        {form.GetPackageName(QStringLiteral("C99H")), ""},
        {form.GetAccountName(QStringLiteral("I1")), "C1 - BICOL ELECTRIC COOPERATIVE"},
        {form.GetAccountName(QStringLiteral("O1")), ""},
        {form.GetPatientAddress(QStringLiteral("H1")), "10 RIZAL ST, NAGA CITY"},
        {form.GetPatientAddress(QStringLiteral("H9")), ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.answer, QString::fromLatin1(c.expected));
}

// The TEST_P bodies run only through this line, once per backend, with backendName supplying the
// suffix of each test name.
INSTANTIATE_TEST_SUITE_P(Backends, PrepaidList, testing::ValuesIn(support::backends()), support::backendName);

} // namespace
