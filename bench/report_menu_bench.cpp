// The daily transaction report (one day's lines) and the monthly income
// report (one month summed) over 1,000,000 bill lines, rendered to PDF; and,
// for scale, as many pages of plain text through the same layout and PDF path.
#include "bench_data.h"
#include "platform/core/date_text.h"
#include "platform/report/report.h"
#include "platform/report/report_template.h"
#include "support/test_database.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

using platform::db::Backend;

// Renders two reports over a table of a million bill lines, opening each report inside the timed
// loop so that its queries count. BillLines fills the table; render gets it through
// bench::filledOnce, sets the five fields by position and saves a PDF, and the two report
// benchmarks differ only in template and date range. PlainTextOf33Pages needs no database: it
// writes a template of plain paragraphs and times opening and saving that.
constexpr int kLines = 1000000;
// kLines / kDays gives the lines of a day. The last day is 26 September 2026, so both date ranges
// measured lie inside the data.
constexpr int kDays = 1000; // a thousand lines a day, from 01/01/2024
const QDate kFirstDay(2024, 1, 1);

struct BillLines {
    explicit BillLines(Backend backend) : db(backend)
    {
        auto& c = *db.connection();
        platform::db::Transaction tx(c);
        bench::insertMany(c, QStringLiteral("Billing..tbBillCharges"),
                          {"PatientType", "IdNum", "TransDate", "RefNum", "ItemID", "Amount", "RevenueID", "UserID", "Quantity",
                           "DepartmentID"},
                          kLines, [](int i) -> QVariantList {
                              // i % kDays picks the day and i / kDays the place within it: row
                              // 2400 is the third line of day 400, 4 February 2025, at 08:01:00.
                              // Neighbouring rows thus fall on different days, and one day's lines
                              // are spread over the whole table. The last place, 999 * 30 seconds
                              // after eight, is 16:19:30, short of midnight, where QTime would
                              // wrap.
                              const QDateTime when(kFirstDay.addDays(i % kDays), QTime(8, 0).addSecs((i / kDays) * 30));
                              return {i % 3 ? QStringLiteral("I") : QStringLiteral("O"), bench::number('I', i % 5000), when,
                                      bench::number('C', i / 4), QStringLiteral("HS%1").arg(i % 33 + 1, 3, 10, QLatin1Char('0')),
                                      QStringLiteral("%1.25").arg(500 + i % 700), QStringLiteral("HS"), QStringLiteral("1001"),
                                      QStringLiteral("1"), QStringLiteral("HS")};
                          });
        tx.commit();
    }
    support::TestDatabase db;
};

void render(benchmark::State& state, const char* file, const QDate& from, const QDate& to)
{
    // The benchmark's argument is the Backend passed as an integer.
    auto* filled = bench::filledOnce<BillLines>(state, Backend(state.range(0)));
    if (!filled)
        return;
    platform::report::setReportsFolder(QStringLiteral(QUELLIX_SOURCE_DIR "/Reports"));
    QTemporaryDir dir;
    int pages = 0;
    for (auto _ : state) {
        auto report = platform::report::Report::open(platform::report::reportPath(QString::fromLatin1(file)));
        report->setDataSource(filled->db.connection(), QStringLiteral("CARDIO"));
        // Both templates must declare their five fields in this order.
        const QVariantList values{QStringLiteral("HOSPITAL"), QStringLiteral("ADDRESS"), from, to, QStringLiteral("HS")};
        for (int i = 0; i < values.size(); ++i)
            report->setParameterValue(i, values[i]);
        pages = report->savePdf(dir.filePath(QStringLiteral("r.pdf"))).count;
    }
    state.counters["pages"] = pages;
}

void DailyTransactionReportOfOneDay(benchmark::State& state)
{
    const QDate day = kFirstDay.addDays(400);
    render(state, "Report_DailyTransaction.RPT", day, day);
}

void MonthlyIncomeReportOfOneMonth(benchmark::State& state)
{
    // 31 days of a thousand lines each: 31,000 lines fall in this range.
    render(state, "Report_MonthlyIncomeReport.RPT", QDate(2025, 3, 1), QDate(2025, 3, 31));
}

// Plain lines, as long as the daily report's, filling as many pages of the same paper.
void PlainTextOf33Pages(benchmark::State& state)
{
    // Hides the file's kLines of a million inside this function.
    constexpr int kLines = 1420;
    QTemporaryDir dir;
    QFile f(dir.filePath(QStringLiteral("Plain.RPT")));
    if (!f.open(QIODevice::WriteOnly))
        return state.SkipWithError("cannot write the template");
    QString body = QStringLiteral("page: Letter landscape\nmargins: 12 10 12 10\n---\n");
    // Row 1, for example, carries C1H, I0000007 and HS002 after its date.
    for (int i = 0; i < kLines; ++i)
        body += QStringLiteral("<p style=\"margin: 0\">%1 C%2H I%3 I DELA CRUZ, JUAN HS%4 ECHOCARDIOGRAM 2D 1 1,234.25</p>\n")
                    .arg(platform::toMdyTime(QDateTime(kFirstDay, QTime(8, 0)).addSecs(i * 30)))
                    .arg(i)
                    .arg(i * 7, 7, 10, QLatin1Char('0'))
                    .arg(i % 33 + 1, 3, 10, QLatin1Char('0'));
    f.write(body.toUtf8());
    // Closing flushes the buffered text, which has to be on disk before Report::open reads the
    // file by name.
    f.close();
    int pages = 0;
    for (auto _ : state)
        pages = platform::report::Report::open(f.fileName())->savePdf(dir.filePath(QStringLiteral("p.pdf"))).count;
    state.counters["pages"] = pages;
}

BENCHMARK(PlainTextOf33Pages)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(DailyTransactionReportOfOneDay)->Arg(int(Backend::SQLite))->Arg(int(Backend::PostgreSQL))->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(MonthlyIncomeReportOfOneMonth)->Arg(int(Backend::SQLite))->Arg(int(Backend::PostgreSQL))->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
