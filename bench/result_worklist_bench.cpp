// The result worklist over a hospital-sized file: 1,000,000 requests of
// 200,000 patients and 20,000 cash patients, every 2003rd request (some 500,
// a few days of the laboratory's work) still waiting for its result, the rest
// resulted or revoked. Every search, of the waiting and of the cancellable
// requests, must answer in under 20 ms.
#include "bench_data.h"
#include "support/test_database.h"

#include <benchmark/benchmark.h>

namespace {

using bench::insertMany;
using bench::number;
using platform::db::Backend;

constexpr int kRequests = 1000000;
constexpr int kPatients = 200000;
constexpr int kCashPatients = 20000;

const char* const kLastNames[] = {"SANTOS", "REYES", "CRUZ", "BAUTISTA", "OCAMPO", "GARCIA", "MENDOZA", "TORRES", "FLORES", "RAMOS"};

struct Requests {
    // A database alone, no session: it is kept to the end of the process.
    explicit Requests(Backend backend) : db(backend)
    {
        auto& c = *db.connection();
        const QDateTime day(QDate(2026, 1, 1), QTime(8, 0));
        platform::db::Transaction tx(c);
        c.execute(QStringLiteral("INSERT INTO Build_File..tbCoHsExam (HsExamID, HSExam, FormType) VALUES ('ECG01', 'RESTING ECG', 'I')"));
        insertMany(c, QStringLiteral("Patient_Data..tbMaster"), {"HospNum", "LastName", "FirstName", "MiddleName"}, kPatients, [](int i) {
            return QVariantList{number('P', i), QStringLiteral("%1%2").arg(QLatin1String(kLastNames[i % 10])).arg(i / 10),
                                QStringLiteral("JUAN %1").arg(i % 1000), QStringLiteral("M")};
        });
        insertMany(c, QStringLiteral("Patient_Data..tbCashPatient"), {"HospNum", "LastName", "FirstName"}, kCashPatients,
                   [](int i) { return QVariantList{number('W', i), QStringLiteral("CASH%1").arg(i), QStringLiteral("ANA")}; });
        // Every fiftieth request is a cash patient's.
        insertMany(c, QStringLiteral("Cardio..tbHrtMaster"),
                   {"RequestNum", "HospNum", "IdNum", "ItemID", "PatientType", "RefNum", "FormType", "RevenueID", "RequestStatus", "TransDate"},
                   kRequests, [&](int i) {
                       const QString status = i % 2003 == 0 ? QStringLiteral("X") : i % 97 == 0 ? QStringLiteral("R") : QStringLiteral("W");
                       const QString patient = i % 50 == 1 ? number('W', (i / 50) % kCashPatients) : number('P', i % kPatients);
                       return QVariantList{QString::number(i), patient, number('O', i / 2), QStringLiteral("ECG01"), QStringLiteral("O"),
                                           i % 3 ? number('C', i) : QStringLiteral("OR%1").arg(i), QStringLiteral("I"), QStringLiteral("HS"),
                                           status, day.addSecs(i * 30)};
                   });
        tx.commit();
        if (backend == Backend::PostgreSQL)
            c.executeDirect(QStringLiteral("ANALYZE"));
    }
    support::TestDatabase db;
};

void Call(benchmark::State& state, Backend backend, const char* procedure, QVariantList args)
{
    Requests* r = bench::filledOnce<Requests>(state, backend);
    if (!r)
        return;
    const QString name = QString::fromLatin1(procedure);
    std::int64_t rows = 0;
    for (auto _ : state)
        rows = r->db.connection()->call(name, args).size();
    state.counters["rows"] = double(rows);
}

#define WORKLIST_BENCH(name, procedure, ...)                                                                                \
    BENCHMARK_CAPTURE(Call, worklist_##name##_SQLite, Backend::SQLite, procedure, QVariantList{__VA_ARGS__})              \
        ->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);                                       \
    BENCHMARK_CAPTURE(Call, worklist_##name##_PostgreSQL, Backend::PostgreSQL, procedure, QVariantList{__VA_ARGS__})      \
        ->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true)

// The texts name patients with waiting requests: request 14021 is REYES1402's
// (first name "JUAN 21", visit O0007010), request 34051 a cash patient's
// (CASH681); "REYES1" is the last name of 11,111 patients.
WORKLIST_BENCH(all, "Cardio..sp_hrtgetresultsentry");
WORKLIST_BENCH(last_name, "Cardio..sp_hrtgetpatientbylastname", "REYES1402");
WORKLIST_BENCH(last_name_common, "Cardio..sp_hrtgetpatientbylastname", "REYES1");
WORKLIST_BENCH(last_name_cash, "Cardio..sp_hrtgetpatientbylastname", "CASH681");
WORKLIST_BENCH(last_first, "Cardio..sp_hrtgetpatientbyfirstname", "REYES1402", "JUAN2");
WORKLIST_BENCH(admission, "Cardio..sp_hrtgetpatientbyidnum", "O000701");
WORKLIST_BENCH(hospital_no, "Cardio..sp_hrtgetpatientbyhospnum", "P0014021");
WORKLIST_BENCH(hostile_text, "Cardio..sp_hrtgetpatientbylastname", "%_' OR 1=1");
WORKLIST_BENCH(cancel_all, "Cardio..sp_hrtgetcancelrequest");
WORKLIST_BENCH(cancel_last_name, "Cardio..sp_hrtgetcancelbylastname", "REYES1402");
WORKLIST_BENCH(cancel_last_first, "Cardio..sp_hrtgetcancelbyfirstname", "REYES1402", "JUAN2");
WORKLIST_BENCH(cancel_admission, "Cardio..sp_hrtgetcancelbyidnum", "O000701");
WORKLIST_BENCH(cancel_hospital_no, "Cardio..sp_hrtgetcancelbyhospnum", "P0014021");

} // namespace
