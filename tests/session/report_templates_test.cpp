/*
 * Fills the report templates of the source tree with known rows and looks for stretches of their
 * plain text. The first test runs one table of cases twice, on the demo data enlarged by charge()
 * and on an empty database. The second stages census runs through stored procedures and prints
 * them by run key. Both go through rendered(), which opens the report, saves it as a PDF and
 * answers its text. The expected figures are worked out from the rows in charge(), so changing a
 * row there usually means changing several cases.
 */
#include "platform/report/report.h"
#include "platform/report/report_template.h"
#include "session/report_service.h"
#include "support/workstation.h"

#include <QTemporaryDir>
#include <QTextDocument>
#include <tuple>
#include <gmock/gmock.h>

using testing::HasSubstr;

namespace {

// One template with the values handed to it by position. The order is the template's own:
// AuditReport takes name, address and the two days, while IncomeReport_Newer takes the days and
// the section first.
struct TemplateCase {
    const char* file;
    QVariantList values;
    // Texts the report shows over March 2026 of the fixture, and over an empty database.
    std::vector<std::string> withData;
    // Each text is looked for by itself, so a case may list just the stretches that matter and
    // their order is not checked.
    std::vector<std::string> empty;
};

// Handed over as parameter values only. The headings printed at the top come from the session and
// are checked against it.
const QString N = QStringLiteral("TEST GENERAL HOSPITAL"), A = QStringLiteral("1 Test Street");
const QString S = QStringLiteral("03/01/2026"), E = QStringLiteral("03/31/2026");
// February is for the reports that go by result date or by paid fee; its requests R8 to R10 stay
// out of the March figures.
const QString FS = QStringLiteral("02/01/2026"), FE = QStringLiteral("02/28/2026");

// Each menu template on its backend, on the demo data with a month of charges and on an empty database.
class ReportTemplates : public testing::TestWithParam<platform::db::Backend> {
protected:
    void SetUp() override { platform::report::setReportsFolder(QStringLiteral(QUELLIX_SOURCE_DIR "/Reports")); }
    void TearDown() override { platform::report::setReportsFolder({}); }

    // Adds a month of charges and requests to a demo database. Patients, doctors and exams that
    // are not inserted here, such as SANTOS, JUAN or HS001, have to be in the demo data already.
    // It is meant to run once per database, as a second set of rows would upset the expected
    // totals.
    static void charge(platform::db::Connection& c)
    {
        // The amounts are text so that they reach the database as exact decimals: .10 and .20 have
        // to add up to .30. User 1001 has 1,350.50 + .10 + .20 = 1,350.80, and with the 800.25 of
        // 1002 the grand total is 2,151.05. In-patients make up 2,150.75 of it and out-patients
        // .30. The 999.00 and the 5,000.00 would show at once in these sums if the package or the
        // date were ignored.
        struct Line {
            const char* when;
            const char* type;
            const char* idNum;
            const char* item;
            const char* amount;
            const char* user;
            const char* package;
        } lines[] = {
            {"2026-03-02 10:00:00", "I", "2026000001", "HS001", "1350.50", "1001", nullptr},
            {"2026-03-02 11:00:00", "O", "O0000001", "HS002", "0.10", "1001", nullptr},
            {"2026-03-02 11:00:00", "O", "O0000001", "HS002", "0.20", "1001", nullptr},
            {"2026-03-03 09:00:00", "I", "2026000002", "HS002", "800.25", "1002", nullptr},
            {"2026-03-03 09:00:00", "I", "2026000002", "HS001", "999.00", "1002", "PK1"}, // a package's component: counted nowhere
            {"2026-04-01 09:00:00", "I", "2026000002", "HS001", "5000.00", "1002", nullptr}, // after the period
        };
        // The loop has to go by reference, because the doctor is chosen by comparing the element's
        // address with that of the first line; a copy would never match. That line gives SANTOS,
        // MARIA REYES her 1,350.50, and the other three counted lines fall under NO DOCTOR with
        // 800.55. A missing package or doctor is bound as a typed null, not as an empty string.
        for (const Line& l : lines)
            c.execute(QStringLiteral("INSERT INTO Billing..tbBillCharges (PatientType, IdNum, TransDate, RefNum, ItemID, Amount, RevenueID, "
                                     "UserID, Quantity, DepartmentID, PackageID, DoctorID) VALUES (?, ?, ?, 'C1H', ?, ?, 'HS', ?, 1, 'HS', ?, ?)"),
                      {QString::fromLatin1(l.type), QString::fromLatin1(l.idNum), QDateTime::fromString(QLatin1String(l.when), Qt::ISODate),
                       QString::fromLatin1(l.item), QString::fromLatin1(l.amount), QString::fromLatin1(l.user),
                       l.package ? QVariant(QString::fromLatin1(l.package)) : QVariant(QMetaType::fromType<QString>()),
                       // The first line's requesting doctor; the others have none.
                       &l == &lines[0] ? QVariant(QStringLiteral("0001")) : QVariant(QMetaType::fromType<QString>())});
        // A child and an adult of the client foundation, each with an ECG; an adult in-patient with one too.
        c.execute(QStringLiteral("INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName, BirthDate, Sex) "
                                 "VALUES ('P900001', 'LIM', 'NINA', ?, 'F')"),
                  {QDateTime(QDate(2015, 3, 5), QTime(0, 0))});
        // Only these two visits get Varsenne = 1 here, and they part the ECG reports: the adult
        // one lists R6 alone and the pediatric one R5 alone. The child, born on 5 March 2015, is
        // still 10 on 4 March 2026, and the report must say 10; subtracting the years alone would
        // give 11.
        for (const auto& [visit, patient] : {std::pair{"O9000001", "P900001"}, {"O9000002", "P000002"}})
            c.execute(QStringLiteral("INSERT INTO Patient_Data..tbOutPatient (IdNum, HospNum, AdmDate, Varsenne) VALUES (?, ?, ?, 1)"),
                      {QString::fromLatin1(visit), QString::fromLatin1(patient), QDateTime(QDate(2026, 3, 1), QTime(8, 0))});
        // R1 to R7 fall in March and R8 to R10 in February. Status R keeps a request out of the
        // counts, while W and X both count, so March has seven requests less R4, that is 6. Three
        // are in-patients' (R1, R3, R7) and three out-patients' (R2, R5, R6). On 2 March HS001 has
        // one of each, hence the 1, 1 and 2 of the daily census, and with the exam HS002 chosen
        // only R3 is left.
        struct Request {
            const char* num;
            const char* when;
            const char* type;
            const char* item;
            const char* status;
            const char* hospNum;
            const char* idNum;
        } requests[] = {{"R1", "2026-03-02 10:00:00", "I", "HS001", "W", "P000001", "2026000001"},
                        {"R2", "2026-03-02 11:00:00", "O", "HS001", "X", "P000001", "2026000001"},
                        {"R3", "2026-03-03 09:00:00", "I", "HS002", "X", "P000001", "2026000001"},
                        {"R4", "2026-03-03 09:30:00", "I", "HS002", "R", "P000001", "2026000001"},
                        // Eleven on the day of the request: the day before her birthday.
                        {"R5", "2026-03-04 09:00:00", "O", "HS007", "X", "P900001", "O9000001"},
                        {"R6", "2026-03-04 10:00:00", "O", "HS007", "X", "P000002", "O9000002"},
                        {"R7", "2026-03-04 11:00:00", "I", "HS007", "X", "P000001", "2026000001"},
                        // February's results: a walk-in's request paid at the cashier, an account's, a revoked one.
                        {"R8", "2026-02-10 09:00:00", "O", "HS001", "W", "W0000002", "W0000002"},
                        {"R9", "2026-02-11 09:00:00", "I", "HS002", "W", "P000001", "2026000001"},
                        {"R10", "2026-02-12 09:00:00", "I", "HS002", "R", "P000001", "2026000001"}};
        // Each request starts at an amount of 100, so the three in-patient requests of March come
        // to 300.00 in the transaction report. R8 gets another amount further down.
        for (const Request& r : requests)
            c.execute(QStringLiteral("INSERT INTO Cardio..tbHrtMaster (RequestNum, HospNum, IdNum, ItemID, Amount, PatientType, RevenueID, "
                                     "RequestStatus, TransDate, RoomID) VALUES (?, ?, ?, ?, 100, ?, 'HS', ?, ?, '101')"),
                      {QString::fromLatin1(r.num), QString::fromLatin1(r.hospNum), QString::fromLatin1(r.idNum), QString::fromLatin1(r.item),
                       QString::fromLatin1(r.type), QString::fromLatin1(r.status), QDateTime::fromString(QLatin1String(r.when), Qt::ISODate)});
        // The first request's doctor and reader; the package sold on the second day.
        c.execute(QStringLiteral("UPDATE Cardio..tbHrtMaster SET DoctorID = '0001', ReaderCode = '0002', ReaderFee = 250.5 WHERE RequestNum IN ('R1', 'R3')"));
        // The reference number is the same as the ORNum of the assessment inserted below, and so
        // is the amount. R8 is the one request expected in the prepaid result report, with
        // 1,250.35, and in the paid commissions, with 300.25. Changing the number in one place
        // only would break the pair.
        c.execute(QStringLiteral("UPDATE Cardio..tbHrtMaster SET RefNum = 'OR0000201', Amount = 1250.35, ReaderCode = '0002', ReaderFee = 300.25 "
                                 "WHERE RequestNum = 'R8'"));
        // C2H belongs to no assessment inserted here. R9 counts among February's results, where
        // reader 0002 has 1,250.35 + 100.00 = 1,350.35, but not in the prepaid report or the paid
        // commissions. R10 has status R, so neither its amount nor its fee of 200 may turn up in
        // those totals.
        c.execute(QStringLiteral("UPDATE Cardio..tbHrtMaster SET RefNum = 'C2H', ReaderCode = '0002', ReaderFee = 200 WHERE RequestNum IN ('R9', 'R10')"));
        // Holds the payment behind R8, whose walk-in patient gets no row in the patient tables
        // here. The name TAN, GRACE expected among the paid commissions is written with this
        // assessment.
        c.execute(QStringLiteral("INSERT INTO Cardio..tbHrtCashAssessment (AssessNum, RequestNum, IdNum, HospNum, PatientName, TransDate, ItemID, "
                                 "RevenueID, Amount, RecordStatus, ORNum, ChargedDate) VALUES ('HS9', 'HS9', 'W0000002', 'W0000002', 'TAN, GRACE', "
                                 "?, 'HS001', 'HS', 1250.35, 'A', 'OR0000201', ?)"),
                  {QDateTime(QDate(2026, 2, 10), QTime(8, 30)), QDateTime(QDate(2026, 2, 10), QTime(9, 0))});
        // Read in February, but R1 in March.
        for (const auto& [request, reader, when] : {std::tuple{"R8", "0002", "2026-02-10 11:00:00"}, {"R9", "0002", "2026-02-11 12:00:00"},
                                                    {"R10", "0001", "2026-02-12 12:00:00"}, {"R1", "0001", "2026-03-02 15:00:00"}})
            c.execute(QStringLiteral("INSERT INTO Cardio..tbHrtLogBook (RequestNum, CardioID, ResultDate) VALUES (?, ?, ?)"),
                      {QString::fromLatin1(request), QString::fromLatin1(reader), QDateTime::fromString(QLatin1String(when), Qt::ISODate)});
    }

    // Opens the template as the report menu does, writes it as a PDF and answers its text.
    static std::string rendered(support::Workstation& ws, const TemplateCase& c)
    {
        // Messages of an earlier template must not count against this one, as the check after the
        // open wants none at all.
        ws.clearMessages();
        session::OpenReport(platform::report::reportPath(QString::fromLatin1(c.file)), c.values);
        EXPECT_EQ(ws.messageTexts(), QStringList());
        // An empty text makes the caller's searches fail one by one under the template's name,
        // where going on would use a null report.
        if (!ws.session().gReport)
            return {};
        auto& report = *ws.session().gReport;
        QTemporaryDir dir;
        // Proves that the template can be laid out and written. The text compared by the tests
        // comes from the HTML, not from this PDF, and the file goes with its temporary folder when
        // the function returns.
        EXPECT_GT(report.savePdf(dir.filePath(QStringLiteral("r.pdf"))).count, 0);
        // The conversion gives each cell and paragraph a line of its own, so an expected row is
        // its cells joined by line feeds, and an empty cell shows as two in a row.
        QTextDocument doc;
        doc.setHtml(report.html());
        return doc.toPlainText().toStdString();
    }
};

TEST_P(ReportTemplates, EachShowsItsHeadingRowsAndExactTotalsAndRendersEmpty)
{
    // The same list serves both databases, with withData read in the first pass and empty in the
    // second. Amounts print with two decimals, a comma for thousands and no zero before the point,
    // hence .30 and .00. Fees follow the readers: R1 and R3 at 250.50 each make the 501.00 of the
    // March commissions. The four counted bill lines share the reference C1H, so the income audit
    // reports one slip for 2,151.05. Report_DailyCensusCardio comes twice, without an exam and
    // with HS002.
    const TemplateCase cases[] = {
        {"AuditReport.RPT",
         {N, A, S, E},
         {"AUDIT REPORT", "From 03/01/2026 to 03/31/2026", "1001\n03/02/2026 10:00:00 AM\nC1H\n2026000001\nI\nSANTOS, JUAN\nHS001",
          "Subtotal of 1001 (3 lines)\n\n1,350.80", "Subtotal of 1002 (1 lines)\n\n800.25", "Number of lines: 4", "Grand total: 2,151.05"},
         {"AUDIT REPORT", "No bill lines for this period.", "Grand total: .00"}},
        {"Report_DailyTransaction.RPT",
         {N, A, S, E, QStringLiteral("HS")},
         {"DAILY TRANSACTION REPORT", "Section HS, from 03/01/2026 to 03/31/2026", "Subtotal of 03/02/2026 (3 lines)\n\n1,350.80",
          "Subtotal of 03/03/2026 (1 lines)\n\n800.25", "Grand total: 2,151.05"},
         {"No bill lines for this period.", "Grand total: .00"}},
        {"Report_TransactionSummary.RPT",
         {N, A, S, E, QStringLiteral("HS")},
         {"SUMMARY TRANSACTION REPORT", "03/02/2026\n3\n1,350.50\n.30\n1,350.80", "Total\n4\n2,150.75\n.30\n2,151.05"},
         {"No bill lines for this period.", "Total\n0\n.00\n.00\n.00"}},
        {"Report_MonthlyIncomeReport.RPT",
         {N, A, S, E, QStringLiteral("HS")},
         {"MONTHLY INCOME REPORT BY EXAM", "HS001\n2D ECHO WITH DOPPLER\n1\n1,350.50\n.00\n1,350.50", "Total\n4\n2,150.75\n.30\n2,151.05"},
         {"No income for this period.", "Total\n0\n.00\n.00\n.00"}},
        {"Report_DailyCensusCardio.RPT",
         {N, A, S, E, QStringLiteral("HS"), QString()},
         {"STATISTICAL REPORT", "03/02/2026\nHS001\n2D ECHO WITH DOPPLER\n1\n1\n2", "Total of 03/03/2026\n1\n0\n1", "Number of requests: 6"},
         {"No requests for this period.", "Number of requests: 0"}},
        {"IncomeAuditReport.RPT",
         {N, A, S, E, QStringLiteral("HS")},
         {"INCOME AUDIT REPORT", "C1H\n03/02/2026 10:00:00 AM\n2026000001\nI\nSANTOS, JUAN\n1001\n1\n1,350.50", "Number of slips: 1",
          "Total: 2,151.05"},
         {"No charge slips for this period.", "Total: .00"}},
        {"IncomeReport_Newer.RPT",
         {S, E, QStringLiteral("HS"), N, A},
         {"IN PATIENT INCOME REPORT", "Subtotal of 2D ECHO WITH DOPPLER (1)\n1,350.50", "Subtotal of VENOUS DUPLEX LOWER (BILATERAL) (1)\n800.25",
          "Total: 2,150.75"},
         {"No income for this period.", "Total: .00"}},
        {"IncomeReport_OPDNewer.RPT",
         {S, E, QStringLiteral("HS"), N, A},
         {"OUT PATIENT INCOME REPORT", "Subtotal of VENOUS DUPLEX LOWER (BILATERAL) (2)\n.30", "Number of charges: 2", "Total: .30"},
         {"No income for this period.", "Total: .00"}},
        {"Report_MonthlyIncomeReport_ByDoctor.RPT",
         {N, A, S, E, QStringLiteral("HS")},
         {"MONTHLY INCOME REPORT BY DOCTOR", "NO DOCTOR\nHS002\nVENOUS DUPLEX LOWER (BILATERAL)\n3\n800.55\n\nSubtotal (3)\n800.55",
          "SANTOS, MARIA REYES\nHS001\n2D ECHO WITH DOPPLER\n1\n1,350.50\n\nSubtotal (1)\n1,350.50", "Grand total: 2,151.05"},
         {"No income for this period.", "Grand total: .00"}},
        {"Transaction.RPT",
         {S, E, N, A},
         {"IN PATIENT REPORT", "R1\n\n2026000001\nSANTOS, JUAN\n101\nHS001\n2D ECHO WITH DOPPLER\n100.00", "Number of requests: 3", "Total: 300.00"},
         {"No in-patient requests for this period.", "Total: .00"}},
        // Handed the prompt's dates as the workstation writes them, without leading zeros.
        {"Report_MonthlyCensus.RPT",
         {QStringLiteral("3/1/2026"), QStringLiteral("3/31/2026"), N, A, QStringLiteral("DELA CRUZ, ANA M")},
         {"MONTHLY CENSUS REPORT", "From 03/01/2026 to 03/31/2026", "HS007\nECG 12 LEADS\n3\n1\n2\n3", "Total\n3\n3\n3\n6", "Prepared by: DELA CRUZ, ANA M"},
         {"No requests for this period.", "Prepared by: DELA CRUZ, ANA M"}},
        {"Report_MonthlyCensusByDivision.RPT",
         {N, A, QStringLiteral("DELA CRUZ, ANA M"), S, E},
         {"MONTHLY CENSUS REPORT BY SECTION", "Total of HEART STATION\n3\n3\n6", "Number of requests: 6"},
         {"No requests for this period.", "Number of requests: 0"}},
        {"ECG_ADULT_VARSENNE.RPT", {S, E}, {"ECG ADULT VARSENNE REPORT", "R6\nO9000002\nREYES, ANA DE LEON\nF\n83", "examinations: 1"},
         {"No ECG requests for this period.", "examinations: 0"}},
        {"ECG_PEDIA_VARSENNE.RPT", {S, E}, {"R5\nO9000001\nLIM, NINA\nF\n10\nECG 12 LEADS", "examinations: 1"}, {"examinations: 0"}},
        {"ECG_PEDIA.RPT", {S, E}, {"ECG PEDIA REPORT", "LIM, NINA", "examinations: 1"}, {"examinations: 0"}},
        {"GrandCensus_GLV.RPT", {S}, {"ALL PATIENT CENSUS", "As of 03/01/2026", "SANTOS, JUAN\n2026000001\nP000001\n101"}, {"No patients admitted.", "Total patients: 0"}},
        {"CensusByStation_GLV.RPT", {S}, {"CENSUS BY STATION", "101\n2026000001\nP000001\nSANTOS, JUAN"}, {"No patients admitted.", "Total patients: 0"}},
        {"ResultECG_Blank.rpt", {QString()}, {"ECG EXAMINATION", "Interpretation", "Reader: "}, {"ECG EXAMINATION"}},
        {"ReportECGMonthlyIncome.RPT", {N, A, S, E, QStringLiteral("1"), QStringLiteral("1")}, {"ELECTROCARDIOGRAM MONTHLY INCOME REPORT", "Group 1"}, {"No income for this period."}},
        {"ReportVenousMonthlyIncome_Amount.RPT", {N, A, S, E, QStringLiteral("11"), QStringLiteral("11")},
         {"VENOUS MONTHLY INCOME REPORT (BY AMOUNT)", "HS002\nVENOUS DUPLEX LOWER (BILATERAL)\n3\n800.25\n.30\n800.55", "Total\n3\n800.25\n.30\n800.55"},
         {"No income for this period.", "Total\n0\n.00\n.00\n.00"}},
        {"Report2dEchoMonthlyIncome_Amount.RPT", {N, A, S, E, QStringLiteral("2"), QStringLiteral("2")},
         {"2D ECHO MONTHLY INCOME REPORT", "HS001\n2D ECHO WITH DOPPLER\n1\n1,350.50\n.00\n1,350.50"}, {"No income for this period."}},
        {"ReportMonthlyIncomeExecutive.RPT", {N, A, S, E, QStringLiteral("HS001")},
         {"MONTHLY REPORT EXECUTIVE PACKAGE", "HS001 - 2D ECHO WITH DOPPLER", "SANTOS, JUAN\n1,350.50", "Number of patients: 1", "Total: 1,350.50"},
         {"No patients charged", "Total: .00"}},
        {"DoctorsCommisionReport.RPT", {S, E, QStringLiteral("HS"), N, A, QStringLiteral("DELA CRUZ, ANA M")},
         {"DOCTORS COMMISION REPORT", "0002\n03/02/2026 10:00:00 AM\nR1", "REYES, JOSE DELA PAZ (2)\n501.00", "Total: 501.00"},
         {"No readers' fees for this period.", "Total: .00"}},
        {"ReferringDoctorReport.RPT", {S, E, N, A, QStringLiteral("DELA CRUZ, ANA M")},
         {"REFERRING DOCTOR REPORT", "SANTOS, MARIA REYES\n2", "NO DOCTOR\n4", "Number of requests: 6"},
         {"No requests for this period.", "Number of requests: 0"}},
        {"AuditReportPrepaid.RPT", {N, A, QStringLiteral("01/01/2026"), QStringLiteral("01/31/2026")},
         {"AUDIT REPORT PREPAID", "LOPEZ, RAFAEL GO", "Subtotal of DEMO"},
         {"No prepaid assessments for this period.", "Grand total: .00"}},
        {"Report_MonthlyCensusComplete.RPT", {S, E, QStringLiteral("A"), N, A, QStringLiteral("DELA CRUZ, ANA M")},
         {"Form A, from 03/01/2026", "R1\nI\n2026000001\nSANTOS, JUAN\n2D ECHO WITH DOPPLER", "Number of requests: 2     Patients: 1"},
         {"No requests for this period.", "Number of requests: 0"}},
        {"Report_MonthlyByResult.RPT", {N, A, FS, FE, QStringLiteral("HS")},
         {"MONTHLY REPORT BY RESULT", "Section HS, results from 02/01/2026 to 02/28/2026",
          "REYES, JOSE DELA PAZ\nHS001\n2D ECHO WITH DOPPLER\n1\n1,250.35\n\nHS002\nVENOUS DUPLEX LOWER (BILATERAL)\n1\n100.00\n\n"
          "Subtotal (2 results)\n1,350.35",
          "Number of results: 2", "Grand total: 1,350.35"},
         {"No results for this period.", "Grand total: .00"}},
        {"Report_MonthlyByResult_Prepaid.RPT", {N, A, FS, FE, QStringLiteral("HS")},
         {"MONTHLY REPORT BY RESULT PREPAID", "REYES, JOSE DELA PAZ\nHS001\n2D ECHO WITH DOPPLER\n1\n1,250.35\n\nSubtotal (1 results)\n1,250.35",
          "Number of results: 1", "Grand total: 1,250.35"},
         {"No results for this period.", "Grand total: .00"}},
        {"DoctorsCommisionPaid.RPT", {FS, FE, QStringLiteral("HS"), N, A, QStringLiteral("DELA CRUZ, ANA M")},
         {"DOCTORS COMMISION PAID", "0002\n02/10/2026 09:00:00 AM\nR8\nW0000002\nTAN, GRACE\n2D ECHO WITH DOPPLER\n300.25",
          "REYES, JOSE DELA PAZ (1)\n300.25", "Total: 300.25"},
         {"No readers' fees for this period.", "Total: .00"}},
        {"Report_DailyCensusCardio.RPT",
         {N, A, S, E, QStringLiteral("HS"), QStringLiteral("HS002")},
         {"exam HS002", "Number of requests: 1"},
         {"Number of requests: 0"}},
    };
    // The second argument asks for the demo data. Some cases lean on it alone, such as the prepaid
    // audit for January, for which charge() writes nothing.
    support::Workstation demo(support::onBackend(GetParam(), true));
    charge(demo.db());
    // One database serves the whole list, so the figures hold only as long as printing a report
    // changes no rows.
    for (const auto& c : cases) {
        // Names the template in a failure message, since the cases share the same assertions.
        SCOPED_TRACE(c.file);
        const std::string text = rendered(demo, c);
        // Taken from the session because opening a report sets both headings from there, whatever
        // name and address were handed over as values.
        EXPECT_THAT(text, HasSubstr((demo.session().gHospitalName + '\n' + demo.session().gHospitalAddress).toStdString()));
        for (const auto& t : c.withData)
            EXPECT_THAT(text, HasSubstr(t));
    }
    // Without demo data and without charge(), the reports still have to open, save as a PDF and
    // print their totals as zero instead of failing on missing rows.
    support::Workstation none(support::onBackend(GetParam()));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string text = rendered(none, c);
        for (const auto& t : c.empty)
            EXPECT_THAT(text, HasSubstr(t));
    }
}

// Rows staged by one run must stay apart from those of another. The order of steps matters: RUN-A
// is staged, the patient is discharged, RUN-B is staged, and only then is anything printed.
TEST_P(ReportTemplates, EachCensusRunPrintsOnlyTheRowsItStaged)
{
    support::Workstation ws(support::onBackend(GetParam(), true));
    auto& c = ws.db();
    // Runs a census procedure for 1 March under the given run key. The procedures take the day as
    // year/month/day text, unlike the templates, which are handed 03/01/2026.
    const auto stage = [&](const char* procedure, const QString& run) {
        c.call(QString::fromLatin1(procedure), {QStringLiteral("2026/03/01"), run});
    };
    stage("Patient_Data..sp_adm_censusallpatient", QStringLiteral("RUN-A"));
    // Another workstation's run, after the patient went home on the day of the census.
    c.execute(QStringLiteral("UPDATE Patient_Data..tbPatient SET DischargeDate = ? WHERE IdNum = '2026000001'"),
              {QDateTime(QDate(2026, 3, 1), QTime(15, 0))});
    // The patient left at 15:00 on the day of the census itself, and this run has to leave him
    // out. It is staged by the station procedure but printed through both templates below, which
    // must agree on its rows.
    stage("Patient_Data..sp_adm_censusbystation", QStringLiteral("RUN-B"));

    // Printed after the discharge, yet it still has to show SANTOS, JUAN: the report reads the
    // rows staged under its key and not the patient's present state. The two empty lists are there
    // because rendered() uses only the file and the values.
    const std::string a = rendered(ws, {"GrandCensus.RPT", {S, QStringLiteral("RUN-A")}, {}, {}});
    const std::string b = rendered(ws, {"GrandCensus.RPT", {S, QStringLiteral("RUN-B")}, {}, {}});
    const std::string byStation = rendered(ws, {"CensusByStation.RPT", {S, QStringLiteral("RUN-B")}, {}, {}});
    EXPECT_THAT(a, HasSubstr("ALL PATIENT CENSUS\nAs of 03/01/2026"));
    EXPECT_THAT(a, HasSubstr("SANTOS, JUAN\n2026000001\nP000001\n101"));
    EXPECT_THAT(b, testing::Not(HasSubstr("2026000001")));
    EXPECT_THAT(b, HasSubstr("REYES, ANA DE LEON"));
    EXPECT_THAT(byStation, HasSubstr("CENSUS BY STATION"));
    EXPECT_THAT(byStation, testing::Not(HasSubstr("2026000001")));
    EXPECT_THAT(byStation, HasSubstr("2026000002"));
    // Cuts from the label to the end of the text, so more than the number is compared. If the
    // label is missing, find() gives npos and substr() throws, which fails the test.
    const auto count = [](const std::string& text) { return text.substr(text.find("Total patients: ")); };
    // The discharged patient is in RUN-A only, so the two totals have to differ, while both prints
    // of RUN-B have to end alike.
    EXPECT_NE(count(a), count(b));
    EXPECT_EQ(count(b), count(byStation));
    // Nothing was staged under this key, so a total other than 0 would mean that rows of another
    // run had slipped in.
    EXPECT_THAT(rendered(ws, {"GrandCensus.RPT", {S, QStringLiteral("RUN-C")}, {}, {}}), HasSubstr("Total patients: 0"));
}

INSTANTIATE_TEST_SUITE_P(Backends, ReportTemplates, testing::ValuesIn(support::backends()), support::backendName);

} // namespace
