// Opening a stored ECG result and saving it, over a log book of 1,000,000
// results (each with its request, every tenth with its ECG row). An opening
// must take under 100 ms.
#include "bench_data.h"
#include "results/ecg/frm_add_ecg.h"
#include "support/workstation.h"

#include <benchmark/benchmark.h>

namespace {

using bench::insertMany;
using bench::number;
using platform::db::Backend;

constexpr int kResults = 1000000;
const QString kMeasured = QStringLiteral("500000");

struct LogBook {
    explicit LogBook(Backend backend) : ws(support::onBackend(backend))
    {
        auto& c = ws.db();
        const QDateTime day(QDate(2026, 1, 1), QTime(8, 0));
        platform::db::Transaction tx(c);
        c.execute(QStringLiteral("INSERT INTO Build_File..tbCoHsExam (HsExamID, HSExam, FormType) VALUES ('ECG01', 'RESTING ECG', 'I')"));
        insertMany(c, QStringLiteral("Build_File..tbCoDoctor"), {"DoctorID", "LastName", "FirstName"}, 500,
                   [](int i) { return QVariantList{number('D', i), QStringLiteral("DOCTOR%1").arg(i), QStringLiteral("FIRST")}; });
        insertMany(c, QStringLiteral("Patient_Data..tbMaster"), {"HospNum", "LastName", "FirstName", "BirthDate", "Sex"}, 200000, [](int i) {
            return QVariantList{number('P', i), QStringLiteral("LAST%1").arg(i), QStringLiteral("FIRST"), QDateTime(QDate(1960, 1, 1), QTime(0, 0)),
                                QStringLiteral("M")};
        });
        insertMany(c, QStringLiteral("Patient_Data..tbOutPatient"), {"IdNum", "HospNum", "AdmDate"}, 200000,
                   [&](int i) { return QVariantList{number('O', i), number('P', i), day}; });
        insertMany(c, QStringLiteral("Cardio..tbHrtMaster"),
                   {"RequestNum", "HospNum", "IdNum", "ItemID", "DoctorID", "PatientType", "RequestStatus", "TransDate"}, kResults, [&](int i) {
                       return QVariantList{QString::number(i), number('P', i % 200000), number('O', i % 200000), QStringLiteral("ECG01"),
                                           number('D', i % 500), QStringLiteral("O"), QStringLiteral("W"), day.addSecs(i)};
                   });
        insertMany(c, QStringLiteral("Cardio..tbHrtLogBook"),
                   {"RequestNum", "HospNum", "IdNum", "ItemID", "TransDate", "ResultDate", "PatientType", "UserID", "DoctorID", "FormType",
                    "CardioID"},
                   kResults, [&](int i) {
                       return QVariantList{QString::number(i), number('P', i % 200000), number('O', i % 200000), QStringLiteral("ECG01"),
                                           day.addSecs(i), day.addSecs(i + 3600), QStringLiteral("O"), QStringLiteral("1001"),
                                           number('D', i % 500), QStringLiteral("I"), number('D', (i + 1) % 500)};
                   });
        insertMany(c, QStringLiteral("Cardio..tbHrt_ExamECG"), {"RequestNum", "ResultDate", "Result1", "Interpretation"}, kResults / 10,
                   [&](int i) {
                       return QVariantList{QString::number(i * 10), day.addSecs(i), QStringLiteral("72"), QStringLiteral("<p>Normal ECG</p>")};
                   });
        tx.commit();
        if (backend == Backend::PostgreSQL)
            c.executeDirect(QStringLiteral("ANALYZE"));
    }
    support::Workstation ws;
};

// The form of the measured result, loaded as its opening loads it.
std::unique_ptr<results::frmAddECG> openStored()
{
    auto form = std::make_unique<results::frmAddECG>();
    form->setShowRecord(true);
    form->setPatHospNum(number('P', kMeasured.toInt() % 200000));
    form->setPatIdNum(number('O', kMeasured.toInt() % 200000));
    form->setPatRequestNum(kMeasured);
    form->show();
    return form;
}

void OpenStored(benchmark::State& state, Backend backend)
{
    if (!bench::filledOneAtATime<LogBook>(state, backend))
        return;
    for (auto _ : state) {
        auto form = openStored();
        if (form->txtResult[0]->text() != QLatin1String("72"))
            return state.SkipWithError("the stored result did not load");
        state.PauseTiming();
        form.reset();
        state.ResumeTiming();
    }
}

void SaveStored(benchmark::State& state, Backend backend)
{
    LogBook* book = bench::filledOneAtATime<LogBook>(state, backend);
    if (!book)
        return;
    book->ws.clearMessages();
    for (auto _ : state) {
        state.PauseTiming();
        auto form = openStored();
        state.ResumeTiming();
        form->Save_Heart();
    }
    for (const QString& text : book->ws.messageTexts())
        if (text != QLatin1String("Data Successfully Saved."))
            return state.SkipWithError("a save failed");
}

#define ECG_BENCH(fn, backend) \
    BENCHMARK_CAPTURE(fn, backend, Backend::backend)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true)

ECG_BENCH(OpenStored, SQLite);
ECG_BENCH(SaveStored, SQLite);
ECG_BENCH(OpenStored, PostgreSQL);
ECG_BENCH(SaveStored, PostgreSQL);

} // namespace
