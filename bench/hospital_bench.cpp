// The code search and the patient lists over a hospital-sized file: 20,000
// exams and 200,000 patients. An exact code and a typed prefix must both
// answer through the indexes, well inside a keystroke.
#include "bench_data.h"
#include "hospital/code_search.h"
#include "hospital/frm_search_list.h"
#include "hospital/patient.h"
#include "hospital/section_search.h"
#include "support/test_database.h"

#include <benchmark/benchmark.h>
#include <functional>

namespace {

using bench::insertMany;
using platform::db::Backend;

constexpr int kExams = 20000;
constexpr int kPatients = 200000;

// The fill picks a name with i % 10, so the list must keep at least ten entries; each name gets
// 20,000 of the patients.
const char* const kLastNames[] = {"SANTOS", "REYES", "CRUZ", "BAUTISTA", "OCAMPO", "GARCIA", "MENDOZA", "TORRES", "FLORES", "RAMOS"};

// One filled database per backend, kept for every benchmark of the run.
struct Hospital {
    explicit Hospital(Backend backend) : db(backend)
    {
        auto& c = *db.connection();
        platform::db::Transaction tx(c);
        // Codes are padded to five digits, as in HS00037. Since 7919 shares no factor with 20,000,
        // each exam number occurs once but out of code order: codes 1, 2 and 3 get EXAM 7919,
        // 15838 and 3757.
        insertMany(c, QStringLiteral("Build_File..tbCoHsExam"), {"HsExamID", "HSExam", "FormType", "RateA"}, kExams, [](int i) {
            return QVariantList{QStringLiteral("HS%1").arg(i, 5, 10, QLatin1Char('0')), QStringLiteral("EXAM %1").arg(i * 7919 % kExams),
                                QString(QChar('A' + i % 20)), QStringLiteral("1500")};
        });
        // Shared by the patients and their file numbers, so that row i of one table points to row
        // i of the other.
        const auto hospNum = [](int i) { return QStringLiteral("P%1").arg(i, 7, 10, QLatin1Char('0')); };
        insertMany(c, QStringLiteral("Patient_Data..tbMaster"), {"HospNum", "LastName", "FirstName", "BirthDate", "Sex"}, kPatients,
                   [&](int i) {
                       // Row 12342 becomes CRUZ1234, from i % 10 = 2 and i / 10 = 1234. The day
                       // stays within 1 to 28, so the date exists in whatever month it falls.
                       return QVariantList{hospNum(i), QStringLiteral("%1%2").arg(QLatin1String(kLastNames[i % 10])).arg(i / 10),
                                           QStringLiteral("FIRST %1").arg(i), QDateTime(QDate(1950 + i % 50, 1 + i % 12, 1 + i % 28), QTime(0, 0)),
                                           i % 2 ? QStringLiteral("F") : QStringLiteral("M")};
                   });
        insertMany(c, QStringLiteral("Patient_Data..tbPatientFileNum"), {"FileNum", "HospNum", "ControlNum"}, kPatients, [&](int i) {
            return QVariantList{QStringLiteral("F%1").arg(i, 7, 10, QLatin1Char('0')), hospNum(i), QStringLiteral("0000000001")};
        });
        tx.commit();
        if (backend == Backend::PostgreSQL)
            c.executeDirect(QStringLiteral("ANALYZE"));
        // The searches are given the connection only once the data is committed and analysed.
        codes.Connection = db.connection();
        sections.InitConnection = db.connection();
        master.setConnection(db.connection());
    }
    // Must stay the first member: the three searches below use its connection, and members are
    // destroyed in reverse order.
    support::TestDatabase db;
    hospital::CodeSearch codes;
    hospital::SectionSearch sections;
    hospital::PatientMaster master;
};

// Null means there is no database to measure, and each caller returns before its loop. The object
// is kept for later benchmarks, so callers must not delete it.
Hospital* hospitalOn(benchmark::State& state, Backend backend) { return bench::filledOnce<Hospital>(state, backend); }

void ExamByCode(benchmark::State& state, Backend backend)
{
    Hospital* h = hospitalOn(state, backend);
    if (!h)
        return;
    int i = 0;
    for (auto _ : state) {
        // Steps of 37 scatter the lookups: HS00000, HS00037, HS00074 and so on. As 37 shares no
        // factor with 20,000, no code comes up again until all have been asked for.
        const bool found = h->codes.SearchListing(QStringLiteral("HS%1").arg(i++ * 37 % kExams, 5, 10, QLatin1Char('0')), 17);
        if (!found)
            return state.SkipWithError("exam not found");
    }
}

// What the pick list reads when it opens for what the clerk typed (a code or
// a name prefix, or nothing): its first page.
void ExamsByPrefix(benchmark::State& state, Backend backend, const char* typed)
{
    Hospital* h = hospitalOn(state, backend);
    if (!h)
        return;
    std::int64_t rows = 0;
    for (auto _ : state)
        rows = h->codes.listing(17, QString::fromUtf8(typed), hospital::SearchListModel::kPageRows, 0).size();
    // The count from the last pass, reported beside the time to show how much the search returned.
    state.counters["rows"] = double(rows);
}

void PatientByNumber(benchmark::State& state, Backend backend)
{
    Hospital* h = hospitalOn(state, backend);
    if (!h)
        return;
    int i = 0;
    // Jumps through the file rather than reading neighbours: pass 26 asks for 205894 % 200000,
    // which is P0005894.
    for (auto _ : state)
        if (!h->master.LoadPatient(QStringLiteral("P%1").arg(i++ * 7919 % kPatients, 7, 10, QLatin1Char('0'))))
            return state.SkipWithError("patient not found");
}

void PatientsByNamePrefix(benchmark::State& state, Backend backend, const char* typed)
{
    Hospital* h = hospitalOn(state, backend);
    if (!h)
        return;
    std::int64_t rows = 0;
    // No page size is passed here, unlike in ExamsByPrefix.
    for (auto _ : state)
        rows = h->sections.listing(hospital::clsOrbicle::kFileNumbers, QString::fromUtf8(typed)).size();
    state.counters["rows"] = double(rows);
}

// Registers one benchmark per backend. __VA_OPT__ adds the comma only when there are further
// arguments, so ExamByCode can be registered without a typed text. The second statement has no
// semicolon, as the use supplies it.
#define HOSPITAL_BENCH(fn, name, ...)                                                                                   \
    BENCHMARK_CAPTURE(fn, name##_SQLite, Backend::SQLite __VA_OPT__(, ) __VA_ARGS__)                                     \
        ->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);                                   \
    BENCHMARK_CAPTURE(fn, name##_PostgreSQL, Backend::PostgreSQL __VA_OPT__(, ) __VA_ARGS__)                             \
        ->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true)

HOSPITAL_BENCH(ExamByCode, code);
HOSPITAL_BENCH(ExamsByPrefix, code_prefix, "HS123");
// Eleven of the filled names begin this way: EXAM 1234 and EXAM 12340 to 12349.
HOSPITAL_BENCH(ExamsByPrefix, name_prefix, "exam 1234");
// Matches 1,111 filled names: 19, 190 to 199, 1900 to 1999 and 19000 to 19999.
HOSPITAL_BENCH(ExamsByPrefix, wide_prefix, "EXAM 19");
HOSPITAL_BENCH(ExamsByPrefix, whole_list, "");
HOSPITAL_BENCH(PatientByNumber, number);
HOSPITAL_BENCH(PatientsByNamePrefix, name_prefix, "cruz1234");
// A tenth of the file, 20,000 patients, against 11 for the narrower prefix above.
HOSPITAL_BENCH(PatientsByNamePrefix, wide_prefix, "SANTOS");

} // namespace
