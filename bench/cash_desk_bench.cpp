// What a clerk waits on at the cash desk: the patient picker's search at
// 200,000 patients, and a 20-line assessment save (compare the charge save's BareCommit).
#include "bench_data.h"
#include "cashier/assessment_save.h"
#include "platform/db/connection.h"
#include "support/test_database.h"
#include "support/workstation.h"

#include <QDateTime>
#include <benchmark/benchmark.h>

using platform::db::Backend;
using support::TestDatabase;

namespace {

struct Patients {
    explicit Patients(Backend backend) : db(backend, {.files = true})
    {
        auto& c = *db.connection();
        static const QStringList last{QStringLiteral("SANTOS"), QStringLiteral("REYES"), QStringLiteral("CRUZ"), QStringLiteral("GARCIA"),
                                      QStringLiteral("LIM"), QStringLiteral("TAN"), QStringLiteral("DELA CRUZ"), QStringLiteral("MENDOZA")};
        const QDateTime when(QDate(2025, 6, 1), QTime(9, 0));
        bench::insertMany(c, QStringLiteral("Patient_Data..tbMaster"), {QStringLiteral("HospNum"), QStringLiteral("LastName"), QStringLiteral("FirstName")},
                          200000, [&](int i) { return QVariantList{bench::number('P', i), last[i % last.size()] + QString::number(i % 997), bench::number('F', i)}; });
        bench::insertMany(c, QStringLiteral("Patient_Data..tbOutPatient"), {QStringLiteral("IdNum"), QStringLiteral("HospNum"), QStringLiteral("AdmDate")},
                          200000, [&](int i) { return QVariantList{bench::number('V', i), bench::number('P', i), when}; });
        bench::insertMany(c, QStringLiteral("Patient_Data..tbCashPatient"), {QStringLiteral("HospNum"), QStringLiteral("LastName"), QStringLiteral("FirstName")},
                          20000, [&](int i) { return QVariantList{bench::number('W', i), last[i % last.size()] + QString::number(i % 97), bench::number('F', i)}; });
    }
    TestDatabase db;
};

void PickerSearch(benchmark::State& state, Backend backend, int kind, QString text)
{
    auto* p = bench::filledOnce<Patients>(state, backend);
    if (!p)
        return;
    auto& c = *p->db.connection();
    for (auto _ : state)
        benchmark::DoNotOptimize(c.call(QStringLiteral("Cardio..Cardio_CashAssessmentInfo"), {QString::number(kind), QStringLiteral("1"), text}));
}

void AssessmentSave20(benchmark::State& state, Backend backend)
{
    if (!bench::available(state, backend))
        return;
    support::Workstation ws(support::onBackend(backend));  // the user the lines carry
    TestDatabase db(backend, {.files = true});
    auto& c = *db.connection();
    std::vector<cashier::AssessmentLine> lines;
    for (int r = 1; r <= 20; ++r)
        lines.push_back({QStringLiteral("HS"), QStringLiteral("HS%1").arg(r, 3, 10, QLatin1Char('0')), QStringLiteral("1"), platform::Money::fromInt(800)});
    const cashier::AssessmentPatient patient{QStringLiteral("SANTOS"), QStringLiteral("ANA"), QString(), QStringLiteral("W0000001"),
                                             QStringLiteral("CASH"), QStringLiteral("0002"), QString()};
    for (auto _ : state)
        benchmark::DoNotOptimize(cashier::saveAssessment(c, patient, lines));
}

} // namespace

BENCHMARK_CAPTURE(PickerSearch, WalkInByNameSQLite, Backend::SQLite, 1, QStringLiteral("SANTOS1"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PickerSearch, OutPatientByNameSQLite, Backend::SQLite, 4, QStringLiteral("CRUZ12"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PickerSearch, OutPatientByVisitSQLite, Backend::SQLite, 4, QStringLiteral("V0150000"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PickerSearch, OutPatientByNamePostgreSQL, Backend::PostgreSQL, 4, QStringLiteral("CRUZ12"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PickerSearch, OutPatientByVisitPostgreSQL, Backend::PostgreSQL, 4, QStringLiteral("V0150000"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AssessmentSave20, SQLite, Backend::SQLite)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(AssessmentSave20, PostgreSQL, Backend::PostgreSQL)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
