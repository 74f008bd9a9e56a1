#include "platform/report/report.h"
#include "platform/report/report_template.h"
#include "session/report_service.h"
#include "support/workstation.h"

#include <QTemporaryDir>
#include <QTextDocument>
#include <gmock/gmock.h>

using testing::HasSubstr;

namespace {

struct TemplateCase {
    const char* file;
    QVariantList values;
    // Texts the report shows over March 2026 of the fixture, and over an empty database.
    std::vector<std::string> withData;
    std::vector<std::string> empty;
};

const QString N = QStringLiteral("TEST GENERAL HOSPITAL"), A = QStringLiteral("1 Test Street");
const QString S = QStringLiteral("03/01/2026"), E = QStringLiteral("03/31/2026");

// Each menu template on its backend, on the demo data with a month of charges and on an empty database.
class ReportTemplates : public testing::TestWithParam<platform::db::Backend> {
protected:
    void SetUp() override { platform::report::setReportsFolder(QStringLiteral(QUELLIX_SOURCE_DIR "/Reports")); }
    void TearDown() override { platform::report::setReportsFolder({}); }

    static void charge(platform::db::Connection& c)
    {
        struct Line {
            const char* when;
            const char* type;
            const char* idNum;
            const char* item;
            const char* amount;
            const char* user;
            const char* package;
        } lines[] = {
            {"2026-03-02 10:00:00", "I", "I0000001", "HS001", "1350.50", "1001", nullptr},
            {"2026-03-02 11:00:00", "O", "O0000001", "HS002", "0.10", "1001", nullptr},
            {"2026-03-02 11:00:00", "O", "O0000001", "HS002", "0.20", "1001", nullptr},
            {"2026-03-03 09:00:00", "I", "I0000002", "HS002", "800.25", "1002", nullptr},
            {"2026-03-03 09:00:00", "I", "I0000002", "HS001", "999.00", "1002", "PK1"}, // a package's component: counted nowhere
            {"2026-04-01 09:00:00", "I", "I0000002", "HS001", "5000.00", "1002", nullptr}, // after the period
        };
        for (const Line& l : lines)
            c.execute(QStringLiteral("INSERT INTO Billing..tbBillCharges (PatientType, IdNum, TransDate, RefNum, ItemID, Amount, RevenueID, "
                                     "UserID, Quantity, DepartmentID, PackageID) VALUES (?, ?, ?, 'C1H', ?, ?, 'HS', ?, 1, 'HS', ?)"),
                      {QString::fromLatin1(l.type), QString::fromLatin1(l.idNum), QDateTime::fromString(QLatin1String(l.when), Qt::ISODate),
                       QString::fromLatin1(l.item), QString::fromLatin1(l.amount), QString::fromLatin1(l.user),
                       l.package ? QVariant(QString::fromLatin1(l.package)) : QVariant(QMetaType::fromType<QString>())});
        struct Request {
            const char* num;
            const char* when;
            const char* type;
            const char* item;
            const char* status;
        } requests[] = {{"R1", "2026-03-02 10:00:00", "I", "HS001", "W"},
                        {"R2", "2026-03-02 11:00:00", "O", "HS001", "X"},
                        {"R3", "2026-03-03 09:00:00", "I", "HS002", "X"},
                        {"R4", "2026-03-03 09:30:00", "I", "HS002", "R"}};
        for (const Request& r : requests)
            c.execute(QStringLiteral("INSERT INTO Cardio..tbHrtMaster (RequestNum, HospNum, IdNum, ItemID, Amount, PatientType, RevenueID, "
                                     "RequestStatus, TransDate) VALUES (?, 'P000001', 'I0000001', ?, 100, ?, 'HS', ?, ?)"),
                      {QString::fromLatin1(r.num), QString::fromLatin1(r.item), QString::fromLatin1(r.type), QString::fromLatin1(r.status),
                       QDateTime::fromString(QLatin1String(r.when), Qt::ISODate)});
    }

    // Opens the template as the report menu does, writes it as a PDF and answers its text.
    static std::string rendered(support::Workstation& ws, const TemplateCase& c)
    {
        ws.clearMessages();
        session::OpenReport(platform::report::reportPath(QString::fromLatin1(c.file)), c.values);
        EXPECT_EQ(ws.messageTexts(), QStringList());
        if (!ws.session().gReport)
            return {};
        auto& report = *ws.session().gReport;
        QTemporaryDir dir;
        EXPECT_GT(report.savePdf(dir.filePath(QStringLiteral("r.pdf"))).count, 0);
        QTextDocument doc;
        doc.setHtml(report.html());
        return doc.toPlainText().toStdString();
    }
};

TEST_P(ReportTemplates, EachShowsItsHeadingRowsAndExactTotalsAndRendersEmpty)
{
    const TemplateCase cases[] = {
        {"AuditReport.RPT",
         {N, A, S, E},
         {"AUDIT REPORT", "From 03/01/2026 to 03/31/2026", "1001\n03/02/2026 10:00:00 AM\nC1H\nI0000001\nI\nSANTOS, JUAN\nHS001",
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
         {"STATISTICAL REPORT", "03/02/2026\nHS001\n2D ECHO WITH DOPPLER\n1\n1\n2", "Total of 03/03/2026\n1\n0\n1", "Number of requests: 3"},
         {"No requests for this period.", "Number of requests: 0"}},
        {"Report_DailyCensusCardio.RPT",
         {N, A, S, E, QStringLiteral("HS"), QStringLiteral("HS002")},
         {"exam HS002", "Number of requests: 1"},
         {"Number of requests: 0"}},
    };
    support::Workstation demo(support::onBackend(GetParam(), true));
    charge(demo.db());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string text = rendered(demo, c);
        EXPECT_THAT(text, HasSubstr((demo.session().gHospitalName + '\n' + demo.session().gHospitalAddress).toStdString()));
        for (const auto& t : c.withData)
            EXPECT_THAT(text, HasSubstr(t));
    }
    support::Workstation none(support::onBackend(GetParam()));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string text = rendered(none, c);
        for (const auto& t : c.empty)
            EXPECT_THAT(text, HasSubstr(t));
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, ReportTemplates, testing::ValuesIn(support::backends()), support::backendName);

} // namespace
