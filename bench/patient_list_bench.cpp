// The patient lists of charging, Cash Link and the previous-patient picker
// over a hospital-sized file: 200,000 patients, each with an out-patient
// visit, 50,000 admissions of which 500 are open (the beds), 20,000 walk-ins and
// 200,000 cash assessment lines of which 10,000 are paid and waiting. Every
// search must answer in under 20 ms.
#include "bench_data.h"
#include "support/test_database.h"

#include <benchmark/benchmark.h>
#include <functional>

namespace {

using bench::insertMany;
using bench::number;
using platform::db::Backend;

constexpr int kPatients = 200000;
constexpr int kAdmissions = 50000;
constexpr int kOpenEvery = 100; // one admission in 100 is open: 500 beds
constexpr int kWalkIns = 20000;
constexpr int kAssessmentLines = 200000;

const char* const kLastNames[] = {"SANTOS", "REYES", "CRUZ", "BAUTISTA", "OCAMPO", "GARCIA", "MENDOZA", "TORRES", "FLORES", "RAMOS"};

// The remainder picks the name and the quotient is appended, so each i gives a different name: 12
// gives CRUZ1 and 49,323 gives BAUTISTA4932. Among the 200,000 patients, 20,000 names begin with
// each entry of the table.
QString lastName(int i) { return QStringLiteral("%1%2").arg(QLatin1String(kLastNames[i % 10])).arg(i / 10); }

struct Hospital {
    explicit Hospital(Backend backend) : db(backend)
    {
        auto& c = *db.connection();
        const QDateTime day(QDate(2026, 1, 1), QTime(8, 0));
        platform::db::Transaction tx(c);
        // First names repeat every 1,000 patients. The month stays within 1 to 12 and the day is
        // the first, so every birth date is valid.
        insertMany(c, QStringLiteral("Patient_Data..tbMaster"), {"HospNum", "LastName", "FirstName", "BirthDate"}, kPatients, [&](int i) {
            return QVariantList{number('P', i), lastName(i), QStringLiteral("FIRST%1").arg(i % 1000), QDateTime(QDate(1950 + i % 50, 1 + i % 12, 1), QTime(0, 0))};
        });
        // Visits start one minute apart. Only every third one (i = 0, 3, 6 and so on) has a
        // billing date; the others hold null.
        insertMany(c, QStringLiteral("Patient_Data..tbOutPatient"), {"IdNum", "HospNum", "AdmDate", "AccountNum", "BillingDate"}, kPatients, [&](int i) {
            return QVariantList{number('O', i), number('P', i), day.addSecs(i * 60), QStringLiteral("C001"), i % 3 ? QVariant() : QVariant(day)};
        });
        // Admission i belongs to patient i * 4 + i / 25: the open ones spread over every name.
        insertMany(c, QStringLiteral("Patient_Data..tbPatient"), {"IdNum", "HospNum", "AdmDate", "DischargeDate", "RoomID", "AccountNum"}, kAdmissions,
                   [&](int i) {
                       // An open admission is one whose DischargeDate is null; the others are
                       // discharged three days after admission.
                       const bool open = i % kOpenEvery == 0;
                       // Without the added i / kOpenEvery the open admissions would fall on
                       // patients 0, 400, 800 and so on, all of them SANTOS. With it, admission
                       // 100 goes to patient 401 (REYES40) and 200 to patient 802 (CRUZ80). The
                       // remainder keeps the number within the filled patients: admission 49,999
                       // gives 200,495, which wraps to 495.
                       return QVariantList{number('I', i), number('P', (i * 4 + i / kOpenEvery) % kPatients), day, open ? QVariant() : QVariant(day.addDays(3)), QStringLiteral("101"),
                                           QStringLiteral("C001")};
                   });
        // Every seventh admission gets OkeyHS 0. Seven and 100 share no factor, so the open
        // admissions have both values: 0 and 700 get 0, 100 gets 1.
        insertMany(c, QStringLiteral("Patient_Data..tbPatient2"), {"IdNum", "OkeyHS"}, kAdmissions,
                   [&](int i) { return QVariantList{number('I', i), i % 7 ? 1 : 0}; });
        insertMany(c, QStringLiteral("Patient_Data..tbCashPatient"), {"HospNum", "LastName", "FirstName", "Age"}, kWalkIns, [&](int i) {
            return QVariantList{number('W', i), lastName(i), QStringLiteral("FIRST%1").arg(i % 1000), QStringLiteral("40")};
        });
        // One assessment line in 20 is paid and waiting; the others were charged long ago.
        insertMany(c, QStringLiteral("Cardio..tbHrtCashAssessment"),
                   {"AssessNum", "RequestNum", "IdNum", "HospNum", "PatientName", "TransDate", "ItemID", "RevenueID", "Amount", "ORNum", "ChargedDate"},
                   kAssessmentLines, [&](int i) {
                       // Line i carries the number and name of walk-in i, but only the first
                       // 20,000 lines have a row in tbCashPatient. The lines with a null
                       // ChargedDate are multiples of 20, so their last names all begin with
                       // SANTOS.
                       return QVariantList{QStringLiteral("HS%1").arg(i), QStringLiteral("HS%1").arg(i), number('W', i), number('W', i),
                                           lastName(i) + QStringLiteral(", FIRST%1").arg(i % 1000), day, QStringLiteral("HS001"), QStringLiteral("HS"),
                                           QStringLiteral("800"), QStringLiteral("OR%1").arg(i), i % 20 ? QVariant(day) : QVariant()};
                   });
        tx.commit();
        if (backend == Backend::PostgreSQL)
            c.executeDirect(QStringLiteral("ANALYZE"));
    }
    support::TestDatabase db;
};

Hospital* hospitalOn(benchmark::State& state, Backend backend) { return bench::filledOnce<Hospital>(state, backend); }

// One procedure call as a list makes it; the rows it answered are reported.
void Call(benchmark::State& state, Backend backend, const char* procedure, QVariantList args)
{
    Hospital* h = hospitalOn(state, backend);
    // With no filled database there is nothing to call, so the function leaves before the timing
    // loop starts.
    if (!h)
        return;
    const QString name = QString::fromLatin1(procedure);
    std::int64_t rows = 0;
    // The name and the arguments are built before the loop, so the timing covers the call and the
    // counting of its rows. The arguments stay the same, and the count of the last call is the one
    // reported.
    for (auto _ : state)
        rows = h->db.connection()->call(name, args).size();
    state.counters["rows"] = double(rows);
}

// Registers one list on both backends, with the backend added to the name. The arguments after the
// procedure become the QVariantList; with none, the list is empty. The last registration has no
// semicolon, so each use must supply it.
#define LIST_BENCH(name, procedure, ...)                                                                                   \
    BENCHMARK_CAPTURE(Call, name##_SQLite, Backend::SQLite, procedure, QVariantList{__VA_ARGS__})                          \
        ->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);                                       \
    BENCHMARK_CAPTURE(Call, name##_PostgreSQL, Backend::PostgreSQL, procedure, QVariantList{__VA_ARGS__})                  \
        ->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true)

LIST_BENCH(in_all, "Cardio..get_hrtpatient", "I");
LIST_BENCH(in_last_name, "Cardio..get_hrtpatientbylastname", "I", "SANTOS");
// Matches a single patient, 49,323, who has open admission 12,300: 12,300 * 4 + 123 = 49,323.
LIST_BENCH(in_last_name_narrow, "Cardio..get_hrtpatientbylastname", "I", "BAUTISTA4932");
// A REYES has an i ending in 1, and so a first name ending in 1. FIRST4 itself therefore never
// occurs with this last name, but longer names such as FIRST41 and FIRST401 do.
LIST_BENCH(in_last_first, "Cardio..get_hrtpatientbyfirstname", "I", "REYES", " FIRST4");
LIST_BENCH(in_admission_no, "Cardio..get_hrtpatientbyidnum", "I", "I0012");
LIST_BENCH(in_hospital_no, "Cardio..get_hrtpatientbyhospnum", "I", "P004");
LIST_BENCH(out_all, "Cardio..get_hrtpatient", "O");
LIST_BENCH(out_last_name, "Cardio..get_hrtpatientbylastname", "O", "SANTOS");
LIST_BENCH(out_last_first, "Cardio..get_hrtpatientbyfirstname", "O", "REYES", " FIRST1");
LIST_BENCH(out_visit_no, "Cardio..get_hrtpatientbyidnum", "O", "O01234");
LIST_BENCH(out_hospital_no, "Cardio..get_hrtpatientbyhospnum", "O", "P01234");
LIST_BENCH(walkin_all, "Cardio..get_hrtpatient", "W");
LIST_BENCH(walkin_last_name, "Cardio..get_hrtpatientbylastname", "W", "CRUZ");
LIST_BENCH(walkin_hospital_no, "Cardio..get_hrtpatientbyhospnum", "W", "W00123");
// The text holds the LIKE wildcards % and _ and a quote, none of which occurs in a filled name.
LIST_BENCH(hostile_text, "Cardio..get_hrtpatientbylastname", "O", "%_' OR 1=1");
LIST_BENCH(cash_in_patients, "Cardio..get_cashinpatient");
LIST_BENCH(visit, "Cardio..sp_searchoutpatient", "O0123456");
LIST_BENCH(walk_in, "Cardio..sp_searchcashpatient", "W0012345");
LIST_BENCH(cash_link_all, "Cardio..sp_hrtsearchcashlink", "");
LIST_BENCH(cash_link_name, "Cardio..sp_hrtsearchcashlink", "SANTOS");
LIST_BENCH(cash_exams, "Cardio..sp_hrtgetcashexam", "OR100");
// The second argument goes with the kind of text searched for: "1" with a last name here, "2" with
// a visit number in the last entry.
LIST_BENCH(previous_in_name, "Cardio.dbo.spHrt_SearchPreviousPatient", "I", "1", "SANTOS");
LIST_BENCH(previous_out_name, "Cardio.dbo.spHrt_SearchPreviousPatient", "O", "1", "SANTOS");
LIST_BENCH(previous_out_number, "Cardio.dbo.spHrt_SearchPreviousPatient", "O", "2", "O0123456");

} // namespace
