// Rendering a report of 1,000 rows (about 20 pages) to PDF, queries included.
#include "bench_data.h"
#include "platform/report/report.h"
#include "support/test_database.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kRows = 1000;

const char* const kTemplate = R"(title: Employee Listing
page: Letter portrait
margins: 12
heading1: HOSPITAL
heading2: ADDRESS
field Status: text = A
query staff:
  SELECT EmployeeID, LastName, FirstName, MiddleName, Initial FROM Password..tbPasswordMain
  WHERE Status = :Status ORDER BY EmployeeID
---
<h1 align="center">{{Heading1}}</h1>
<p align="center">{{Heading2}}</p>
<h2>{{Title}}</h2>
<table width="100%" cellspacing="0" cellpadding="2" border="1">
<thead><tr><th>Code</th><th>Last Name</th><th>First Name</th><th>Middle Name</th><th>Initial</th></tr></thead>
{{#staff}}<tr><td>{{EmployeeID}}</td><td>{{LastName}}</td><td>{{FirstName}}</td><td>{{MiddleName}}</td><td>{{Initial}}</td></tr>
{{/staff}}</table>
)";

void RenderListingToPdf(benchmark::State& state)
{
    bench::releaseFilled();
    support::TestDatabase db(platform::db::Backend::SQLite);
    auto& c = *db.connection();
    {
        platform::db::Transaction tx(c);
        for (int i = 0; i < kRows; ++i)
            c.execute(QStringLiteral("INSERT INTO Password..tbPasswordMain (EmployeeID, LastName, FirstName, MiddleName, Initial) "
                                     "VALUES (?, ?, ?, ?, ?)"),
                      {QStringLiteral("E%1").arg(i, 5, 10, QLatin1Char('0')), QStringLiteral("LASTNAME %1").arg(i),
                       QStringLiteral("FIRSTNAME %1").arg(i), QStringLiteral("MIDDLE"), QStringLiteral("L")});
        tx.commit();
    }
    QTemporaryDir dir;
    QFile f(dir.filePath(QStringLiteral("Listing.RPT")));
    if (!f.open(QIODevice::WriteOnly))
        return state.SkipWithError("cannot write the template");
    f.write(kTemplate);
    f.close();
    const QString pdf = dir.filePath(QStringLiteral("listing.pdf"));
    int pages = 0;
    for (auto _ : state) {
        auto report = platform::report::Report::open(f.fileName());
        report->setDataSource(db.connection(), QStringLiteral("CARDIO"));
        pages = report->savePdf(pdf).count;
    }
    state.counters["pages"] = pages;
}
BENCHMARK(RenderListingToPdf)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
