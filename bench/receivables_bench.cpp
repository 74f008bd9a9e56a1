// Late charges and the ledger over a hospital-sized file: the billed-patient
// search by name and by number among 200,000 patients (each with a billed
// admission) must answer in under 20 ms, and a ledger of 2,000 bill lines
// must open and render to PDF in under 1 s.
#include "bench_data.h"
#include "platform/report/report.h"
#include "support/workstation.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using bench::insertMany;
using bench::number;
using platform::db::Backend;

constexpr int kPatients = 200000;
constexpr int kLedgerLines = 2000;

const char* const kLastNames[] = {"SANTOS", "REYES", "CRUZ", "BAUTISTA", "OCAMPO", "GARCIA", "MENDOZA", "TORRES", "FLORES", "RAMOS"};

struct Billed {
    explicit Billed(Backend backend) : ws(support::onBackend(backend))
    {
        auto& c = ws.db();
        const QDateTime day(QDate(2026, 1, 1), QTime(8, 0));
        // One transaction spans the three fills, so the patients, their admissions and the bill
        // lines are committed together.
        platform::db::Transaction tx(c);
        insertMany(c, QStringLiteral("Patient_Data..tbMaster"), {"HospNum", "LastName", "FirstName"}, kPatients, [](int i) {
            return QVariantList{number('P', i), QStringLiteral("%1%2").arg(QLatin1String(kLastNames[i % 10])).arg(i / 10),
                                QStringLiteral("FIRST%1").arg(i % 1000)};
        });
        // Patient i gets admission i, billed one day (86,400 seconds) after it began, so every
        // patient has a billed admission to find.
        insertMany(c, QStringLiteral("Patient_Data..tbPatient"), {"IdNum", "HospNum", "AdmDate", "BillingDate", "RoomID"}, kPatients,
                   [&](int i) { return QVariantList{number('I', i), number('P', i), day.addSecs(i), day.addSecs(i + 86400), QStringLiteral("301")}; });
        insertMany(c, QStringLiteral("Billing..tbBillCharges"),
                   {"PatientType", "IdNum", "TransDate", "RefNum", "ItemID", "Amount", "RevenueID", "Quantity", "RequestNum"}, kLedgerLines,
                   [&](int i) {
                       return QVariantList{QStringLiteral("I"), number('I', 7), day.addSecs(i), number('C', i / 4), QStringLiteral("ECG"),
                                           QStringLiteral("150"), QStringLiteral("HS"), 1, QString::number(i)};
                   });
        tx.commit();
        if (backend == Backend::PostgreSQL)
            c.executeDirect(QStringLiteral("ANALYZE"));
    }
    support::Workstation ws;
};

void BilledPatientSearch(benchmark::State& state, Backend backend, QString text)
{
    Billed* b = bench::filledOnce<Billed>(state, backend);
    if (!b)
        return;
    std::int64_t rows = 0;
    for (auto _ : state)
        rows = b->ws.db().call(QStringLiteral("LABORATORY..spGlobal_BilledPatients"), {text}).size();
    state.counters["rows"] = double(rows);
    // A search that finds nothing is marked as an error, so that its time does not pass for a fast
    // answer.
    if (rows == 0)
        state.SkipWithError("nothing found");
}

void LedgerToPdf(benchmark::State& state, Backend backend)
{
    Billed* b = bench::filledOnce<Billed>(state, backend);
    if (!b)
        return;
    // The directory is removed with its contents when the function returns. Every iteration writes
    // to the same path inside it.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("ledger.pdf"));
    // The macro must expand to a string literal, because it is joined to the rest of the path at
    // compile time.
    const QString path = QStringLiteral(QUELLIX_SOURCE_DIR "/Reports/PatientLedger.RPT");
    int pages = 0;
    // The report is opened, bound, given its parameters and rendered anew in each iteration, so
    // the time covers the whole way from template to PDF.
    for (auto _ : state) {
        auto report = platform::report::Report::open(path);
        report->setDataSource(b->ws.session().gConnection, QStringLiteral("CARDIO"));
        // The position of a value is its parameter index, so adding or moving one shifts all those
        // after it. There are 14, from 0 to 13; the last two, the patient type and the admission
        // number, match what the bill lines were filled with.
        const QVariantList values{QStringLiteral("HOSPITAL"), QStringLiteral("ADDRESS"), QStringLiteral(" "), QStringLiteral("SANTOS0 FIRST7"),
                                  QString(), QString(), QString(), QString(), number('P', 7), QString(), QString(), QStringLiteral("301"),
                                  QStringLiteral("I"), number('I', 7)};
        for (int i = 0; i < values.size(); ++i)
            report->setParameterValue(i, values[i]);
        pages = report->savePdf(pdf).count;
    }
    state.counters["pages"] = pages;
}

// The text must be a string literal, since QStringLiteral takes nothing else.
#define BILLED_BENCH(name, text)                                                                                  \
    BENCHMARK_CAPTURE(BilledPatientSearch, name##_SQLite, Backend::SQLite, QStringLiteral(text))                \
        ->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);                              \
    BENCHMARK_CAPTURE(BilledPatientSearch, name##_PostgreSQL, Backend::PostgreSQL, QStringLiteral(text))        \
        ->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true)

// Patient 12,341 has this name: 12,341 % 10 picks REYES and 12,341 / 10 gives 1234. REYES12340 to
// REYES12349 begin with it too.
BILLED_BENCH(billed_search_name, "REYES1234");
BILLED_BENCH(billed_search_number, "I0123456");
BENCHMARK_CAPTURE(LedgerToPdf, ledger_SQLite, Backend::SQLite)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(LedgerToPdf, ledger_PostgreSQL, Backend::PostgreSQL)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

} // namespace
