// The result inquiry over a hospital-sized file: 200,000 patients, one in
// three with a stored result, 20,000 walk-ins, and one patient with 1,000
// results. Every patient search must answer in under 20 ms; that patient's
// result list must open in under 100 ms.
#include "bench_data.h"
#include "results/desk/frm_result_inq.h"
#include "support/workstation.h"

#include <benchmark/benchmark.h>

namespace {

using bench::insertMany;
using bench::number;
using platform::db::Backend;

// Times patient searches by stored procedure and the loading of one long result list. Inquiry
// fills patients, walk-ins and log book rows in one transaction, and its name and number schemes
// decide what the searches at the end can find. Search calls a procedure with the arguments
// captured by its macro; ResultList builds a frmResultInq in each iteration and loads it for
// kBusyPatient. Both report a row count, which shows whether a fast time came from an empty
// answer.
constexpr int kPatients = 200000;
constexpr int kWalkIns = 20000;
constexpr int kBusyResults = 1000;
// 123456 is divisible by 3, so this patient also gets row 41152 of the one-in-three insert,
// besides the kBusyResults rows.
const QString kBusyPatient = number('P', 123456);

const char* const kLastNames[] = {"SANTOS", "REYES", "CRUZ", "BAUTISTA", "OCAMPO", "GARCIA", "MENDOZA", "TORRES", "FLORES", "RAMOS"};

// Ten stems with i / 10 behind them: patient 49323 is BAUTISTA4932, the name the narrow search
// asks for. The 10 must match the length of kLastNames, or the index would run past its end or
// leave names unused.
QString lastName(int i) { return QStringLiteral("%1%2").arg(QLatin1String(kLastNames[i % 10])).arg(i / 10); }

struct Inquiry {
    explicit Inquiry(Backend backend) : ws(support::onBackend(backend))
    {
        auto& c = ws.db();
        const QDateTime day(QDate(2026, 1, 1), QTime(8, 0));
        platform::db::Transaction tx(c);
        c.execute(QStringLiteral("INSERT INTO Build_File..tbCoHsExam (HsExamID, HSExam, FormType) VALUES ('ECG01', 'RESTING ECG', 'I')"));
        insertMany(c, QStringLiteral("Patient_Data..tbMaster"), {"HospNum", "LastName", "FirstName", "BirthDate", "Sex"}, kPatients, [](int i) {
            return QVariantList{number('P', i), lastName(i), QStringLiteral("FIRST%1").arg(i % 1000), QDateTime(QDate(1960, 1, 1), QTime(0, 0)),
                                QStringLiteral("M")};
        });
        insertMany(c, QStringLiteral("Patient_Data..tbCashPatient"), {"HospNum", "LastName", "FirstName", "Age"}, kWalkIns, [](int i) {
            return QVariantList{number('W', i), lastName(i), QStringLiteral("FIRST%1").arg(i % 1000), QStringLiteral("40")};
        });
        // Captures day by reference, which holds because the lambda is called only within this
        // constructor. The values must stay in the order of columns below.
        const auto logBookRow = [&](const QString& request, const QString& hospNum, int i) {
            return QVariantList{request, hospNum, number('O', i), QStringLiteral("ECG01"), day.addSecs(i), QStringLiteral("I"), QStringLiteral("1001")};
        };
        const QStringList columns{"RequestNum", "HospNum", "IdNum", "ItemID", "TransDate", "FormType", "UserID"};
        // One patient in three, and every fourth walk-in, has a stored result.
        insertMany(c, QStringLiteral("Cardio..tbHrtLogBook"), columns, kPatients / 3,
                   [&](int i) { return logBookRow(number('Q', i), number('P', i * 3), i); });
        // i * 4 reaches W0019996 at most. The letters Q, C and B keep the request numbers of the
        // three inserts apart although each counts from 0.
        insertMany(c, QStringLiteral("Cardio..tbHrtLogBook"), columns, kWalkIns / 4,
                   [&](int i) { return logBookRow(number('C', i), number('W', i * 4), i); });
        insertMany(c, QStringLiteral("Cardio..tbHrtLogBook"), columns, kBusyResults,
                   [&](int i) { return logBookRow(number('B', i), kBusyPatient, i); });
        tx.commit();
        // PostgreSQL plans from gathered statistics, and the rows just loaded may not be in them
        // until ANALYZE has run.
        if (backend == Backend::PostgreSQL)
            c.executeDirect(QStringLiteral("ANALYZE"));
    }
    support::Workstation ws;
};

Inquiry* inquiryOn(benchmark::State& state, Backend backend) { return bench::filledOneAtATime<Inquiry>(state, backend); }

void Search(benchmark::State& state, Backend backend, const char* procedure, QVariantList args)
{
    Inquiry* inquiry = inquiryOn(state, backend);
    if (!inquiry)
        return;
    const QString name = QString::fromLatin1(procedure);
    std::int64_t rows = 0;
    for (auto _ : state)
        rows = inquiry->ws.db().call(name, args).size();
    state.counters["rows"] = double(rows);
}

// The list of the patient with 1,000 results, loaded as Process opens it.
void ResultList(benchmark::State& state, Backend backend)
{
    Inquiry* inquiry = inquiryOn(state, backend);
    if (!inquiry)
        return;
    int rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        bench::settle();
        state.ResumeTiming();
        // The form lives within the iteration, so its construction and destruction are timed along
        // with Load.
        results::desk::frmResultInq list;
        list.setPatHospNum(kBusyPatient);
        list.setCashPatient(QStringLiteral("N"));
        list.Load();
        rows = list.ssdbgrdExams->Rows() - 1;
    }
    state.counters["rows"] = double(rows);
}

// The trailing arguments become one QVariantList, handed to the procedure in that order; the name
// gains the backend, as in inquiry_last_name_SQLite.
#define INQUIRY_SEARCH(name, backend, procedure, ...)                                                                    \
    BENCHMARK_CAPTURE(Search, name##_##backend, Backend::backend, procedure, QVariantList{__VA_ARGS__})                     \
        ->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true)

// All of one backend, then all of the other: the file is built once per backend.
#define INQUIRY_BENCHES(backend)                                                                                           \
    INQUIRY_SEARCH(inquiry_last_name, backend, "Cardio..sp_Hrtgetpatient_WithResult", "L", "SANTOS", "", "");              \
    INQUIRY_SEARCH(inquiry_last_name_narrow, backend, "Cardio..sp_Hrtgetpatient_WithResult", "L", "BAUTISTA4932", "", ""); \
    INQUIRY_SEARCH(inquiry_last_first, backend, "Cardio..sp_Hrtgetpatient_WithResult", "L", "SANTOS", "FIRST4", "");       \
    INQUIRY_SEARCH(inquiry_other_name, backend, "Cardio..sp_Hrtgetpatient_WithResult", "L", "REYES", "", "");              \
    INQUIRY_SEARCH(inquiry_hospital_no, backend, "Cardio..sp_Hrtgetpatient_WithResult", "H", "", "", "P0123453");          \
    INQUIRY_SEARCH(inquiry_cash_last_name, backend, "Cardio..sp_Hrtcashgetpatient", "L", "CRUZ", "", "");                  \
    INQUIRY_SEARCH(inquiry_cash_hospital_no, backend, "Cardio..sp_Hrtcashgetpatient", "H", "", "", "W0000004");            \
    BENCHMARK_CAPTURE(ResultList, inquiry_thousand_results_##backend, Backend::backend)                                    \
        ->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true)

// The hospital numbers searched for have stored results: 123453 is 3 * 41151, and walk-in 4 is 4 *
// 1.
INQUIRY_BENCHES(SQLite);
INQUIRY_BENCHES(PostgreSQL);

} // namespace
