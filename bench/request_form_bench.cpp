// Opening a request form with its patient loaded, over a hospital-sized file:
// 200,000 patients each with an out-patient visit, 50,000 admissions,
// 1,000,000 charged requests and 100,000 ward requests (five of them waiting
// for the patients measured). Each opening must take under 100 ms.
#include "bench_data.h"
#include "requests/frm_out_request.h"
#include "requests/frm_request.h"
#include "requests/request_forms.h"
#include "support/workstation.h"

#include <benchmark/benchmark.h>
#include <functional>
#include <map>

namespace {

using bench::insertMany;
using bench::number;
using platform::db::Backend;

// Times the opening of the in-patient and out-patient request forms against a large database. The
// Hospital constructor fills the tables in a single transaction, with codes computed from row
// numbers so that rows of different tables refer to one another. Open gets that database ready
// through hospitalOn, builds the inputs for the measured admission and visit, then shows the form
// in the timed part and hides it in a pause. The FORM_BENCH lines cross form, ward flag and
// backend.
constexpr int kPatients = 200000;
constexpr int kAdmissions = 50000;
constexpr int kRequests = 1000000;
constexpr int kWardRequests = 100000;
constexpr int kExams = 200;

// Wraps at kExams, so every request names an exam that exists: exam(205) is E005.
QString exam(int i) { return QStringLiteral("E%1").arg(i % kExams, 3, 10, QLatin1Char('0')); }

// The patients measured: admission I0000100 and visit O0000200, five ward requests each.
const QString kAdmission = number('I', 100);
// Used both for the waiting ward requests and for the form's inputs, so the two stay in step.
// Visit 200 belongs to patient 200, admission 100 to patient 400.
const QString kVisit = number('O', 200);

struct Hospital {
    explicit Hospital(Backend backend) : ws(support::onBackend(backend))
    {
        auto& c = ws.db();
        const QDateTime day(QDate(2026, 1, 1), QTime(8, 0));
        platform::db::Transaction tx(c);
        // Of the sections inserted here only these six are active; the 300 that follow carry N in
        // HSActive.
        for (const char* id : {"HS", "MD", "HK", "HP", "HM", "HN"})
            c.execute(QStringLiteral("INSERT INTO Build_File..tbCoRevenueCode (RevenueID, ItemName, HSActive) VALUES (?, ?, 'Y')"),
                      {QString::fromLatin1(id), QString::fromLatin1(id)});
        insertMany(c, QStringLiteral("Build_File..tbCoRevenueCode"), {"RevenueID", "ItemName", "HSActive"}, 300,
                   [](int i) { return QVariantList{QStringLiteral("R%1").arg(i), QStringLiteral("SECTION %1").arg(i), QStringLiteral("N")}; });
        c.execute(QStringLiteral("INSERT INTO Build_File..tbCoRoom (RoomID, RoomClassID) VALUES ('101', 'C')"));
        c.execute(QStringLiteral("INSERT INTO Build_File..tbCoCompany (AccountNum, Company) VALUES ('C001', 'ACME CORP')"));
        insertMany(c, QStringLiteral("Build_File..tbCoDoctor"), {"DoctorID", "LastName", "FirstName"}, 500,
                   [](int i) { return QVariantList{number('D', i), QStringLiteral("DOCTOR%1").arg(i), QStringLiteral("FIRST")}; });
        insertMany(c, QStringLiteral("Build_File..tbCoHsExam"), {"HsExamID", "HSExam", "FormType", "RateA", "RateC", "RateF", "RateH", "FixRate"},
                   kExams, [](int i) {
                       return QVariantList{exam(i), QStringLiteral("EXAM %1").arg(i), QStringLiteral("A"), QStringLiteral("500"),
                                           QStringLiteral("700"), QStringLiteral("600"), QStringLiteral("900"), QStringLiteral("Y")};
                   });
        insertMany(c, QStringLiteral("Patient_Data..tbMaster"), {"HospNum", "LastName", "FirstName", "BirthDate", "Sex"}, kPatients, [&](int i) {
            return QVariantList{number('P', i), QStringLiteral("LAST%1").arg(i), QStringLiteral("FIRST%1").arg(i % 1000),
                                QDateTime(QDate(1950 + i % 50, 1 + i % 12, 1), QTime(0, 0)), QStringLiteral("F")};
        });
        // Visit i belongs to patient i. i % 500 keeps the doctor within the 500 inserted above.
        insertMany(c, QStringLiteral("Patient_Data..tbOutPatient"), {"IdNum", "HospNum", "AdmDate", "AccountNum", "AttendingDr1"}, kPatients,
                   [&](int i) { return QVariantList{number('O', i), number('P', i), day.addSecs(i * 60), QStringLiteral("C001"), number('D', i % 500)}; });
        insertMany(c, QStringLiteral("Patient_Data..tbPatient"), {"IdNum", "HospNum", "AdmDate", "RoomID", "AccountNum", "AttendingDr1"},
                   kAdmissions, [&](int i) {
                       // Every fourth patient is admitted: the last admission, 49,999, belongs to
                       // patient 199,996, still below kPatients. The rows of tbHrtMaster repeat
                       // this i * 4, so a change here must be made there too.
                       return QVariantList{number('I', i), number('P', i * 4), day, QStringLiteral("101"), QStringLiteral("C001"), number('D', i % 500)};
                   });
        insertMany(c, QStringLiteral("Patient_Data..tbPatient2"), {"IdNum", "AdmissionTypeID"}, kAdmissions,
                   [&](int i) { return QVariantList{number('I', i), QStringLiteral("GN")}; });
        insertMany(c, QStringLiteral("Patient_Data..tbPatientHistory"), {"IdNum", "Weight", "Height"}, kAdmissions,
                   [&](int i) { return QVariantList{number('I', i), QStringLiteral("60"), QStringLiteral("160")}; });
        // Charged requests: five for every visit, one for every admission, the rest again on the visits.
        insertMany(c, QStringLiteral("Cardio..tbHrtMaster"), {"RequestNum", "HospNum", "IdNum", "ItemID", "Amount", "PatientType", "RefNum",
                                                              "RevenueID", "RequestStatus", "TransDate"},
                   kRequests, [&](int i) {
                       // Every twentieth row goes to an admission. With these sizes i / 20 stops
                       // at 49,999, so the second test holds by itself; it matters if kRequests
                       // grows, when p would otherwise run past the admissions.
                       const bool admission = i % 20 == 0 && i / 20 < kAdmissions;
                       // Row 2000 goes to admission 100 and so to patient 400; row 200,001 goes to
                       // visit 1.
                       const int p = admission ? i / 20 : i % kPatients;
                       return QVariantList{QString::number(i + 1), number('P', admission ? p * 4 : p), number(admission ? 'I' : 'O', p), exam(i),
                                           QStringLiteral("500"), QString::fromLatin1(admission ? "I" : "O"), QStringLiteral("C%1H").arg(i / 5),
                                           QStringLiteral("HS"), QString::fromLatin1(i % 3 ? "W" : "X"), day.addSecs(i)};
                   });
        // Ward requests: all charged long ago but for the patients measured.
        insertMany(c, QStringLiteral("Station..tbNurseCommunicationFile"),
                   {"RequestNum", "IdNum", "RevenueID", "ItemID", "RequestDate", "RecordStatus", "PatientType", "Quantity", "Amount", "DoctorID"},
                   kWardRequests, [&](int i) {
                       // Rows 0 to 4 wait for the measured admission and rows 5 to 9 for the
                       // measured visit. From row 10 on, every fourth row is an admission's and
                       // all carry status X: row 12 is for I0000012, row 13 for O0000013.
                       const bool waiting = i < 10;
                       const bool admission = waiting ? i < 5 : i % 4 == 0;
                       const QString idNum = waiting ? (admission ? kAdmission : kVisit) : number(admission ? 'I' : 'O', i % kAdmissions);
                       return QVariantList{number('N', i), idNum, QStringLiteral("HS"), exam(i), day.addSecs(i), QString::fromLatin1(waiting ? "W" : "X"),
                                           QString::fromLatin1(admission ? "I" : "O"), QStringLiteral("1"), QStringLiteral("500"), number('D', i % 500)};
                   });
        tx.commit();
        // ANALYZE refreshes the planner's statistics for the rows just loaded; without it
        // PostgreSQL could choose its plans as if the tables were still small.
        if (backend == Backend::PostgreSQL)
            c.executeDirect(QStringLiteral("ANALYZE"));
    }
    support::Workstation ws;
};

Hospital* hospitalOn(benchmark::State& state, Backend backend) { return bench::filledOneAtATime<Hospital>(state, backend); }

// One opening, as its opener makes it, then the form is put away again.
void Open(benchmark::State& state, Backend backend, bool inPatient, bool ward)
{
    // Any filling happens here, before the loop, so it is not part of the time.
    if (!hospitalOn(state, backend))
        return;
    requests::RequestInputs inputs;
    inputs.NurseCommnunication = ward;
    inputs.PatientType = QStringLiteral("I");
    // Admission and visit are both filled in whichever form opens; inPatient alone picks the
    // opener.
    inputs.PatIdNum = kAdmission;
    inputs.Idnumber = kVisit;
    // The casts give both branches one type, which the conditional operator needs to yield a
    // reference to the common base.
    requests::RequestFormBase& form = inPatient ? static_cast<requests::RequestFormBase&>(requests::frmRequest::instance())
                                                : static_cast<requests::RequestFormBase&>(requests::frmOutRequest::instance());
    for (auto _ : state) {
        const bool opened = inPatient ? requests::showInPatientRequest(inputs, {false, 1180})
                                      : requests::showOutPatientRequest(inputs, {false, 1180});
        // Leaves the loop at once, so that a failed opening is not counted as a fast one.
        if (!opened)
            return state.SkipWithError("the form did not open");
        // The form has to be put away before the next iteration can show it again; the pause keeps
        // that out of the time.
        state.PauseTiming();
        form.hide();
        state.ResumeTiming();
    }
}

// All openings on one backend, then on the other: each fills its hospital once.
#define FORM_BENCH(name, backend, inPatient, ward)                                                                     \
    BENCHMARK_CAPTURE(Open, name, Backend::backend, inPatient, ward)                                                   \
        ->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true)

// The two flags are inPatient and ward, in that order.
FORM_BENCH(in_patient_SQLite, SQLite, true, false);
FORM_BENCH(in_patient_ward_SQLite, SQLite, true, true);
FORM_BENCH(out_patient_SQLite, SQLite, false, false);
FORM_BENCH(out_patient_ward_SQLite, SQLite, false, true);
FORM_BENCH(in_patient_PostgreSQL, PostgreSQL, true, false);
FORM_BENCH(in_patient_ward_PostgreSQL, PostgreSQL, true, true);
FORM_BENCH(out_patient_PostgreSQL, PostgreSQL, false, false);
FORM_BENCH(out_patient_ward_PostgreSQL, PostgreSQL, false, true);

} // namespace
