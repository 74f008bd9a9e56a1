#include "bench_data.h"

#include <QCoreApplication>
#include <QEvent>

namespace bench {

void insertMany(platform::db::Connection& c, const QString& table, const QStringList& columns, int count,
                const std::function<QVariantList(int)>& row)
{
    constexpr int kBatch = 100;
    const QString one = QStringLiteral("(") + QStringList(columns.size(), QStringLiteral("?")).join(QStringLiteral(", ")) + QStringLiteral(")");
    for (int start = 0; start < count; start += kBatch) {
        const int n = std::min(kBatch, count - start);
        QVariantList params;
        for (int i = start; i < start + n; ++i)
            params += row(i);
        c.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES ").arg(table, columns.join(QStringLiteral(", "))) +
                      QStringList(n, one).join(QStringLiteral(", ")),
                  params);
    }
}

QString number(char prefix, int i) { return QStringLiteral("%1%2").arg(QLatin1Char(prefix)).arg(i, 7, 10, QLatin1Char('0')); }

QDateTime firstDay() { return QDateTime(QDate(2026, 1, 1), QTime(8, 0)); }

void fillResultLogBook(platform::db::Connection& c, const ResultLogBook& book)
{
    const QDateTime day = firstDay();
    const QString exam = QLatin1String(book.examId);
    const QString formType = QLatin1String(book.formType);
    const int patients = book.patients;
    c.execute(QStringLiteral("INSERT INTO Build_File..tbCoHsExam (HsExamID, HSExam, FormType) VALUES (?, ?, ?)"),
              {exam, QLatin1String(book.examName), formType});
    insertMany(c, QStringLiteral("Build_File..tbCoDoctor"), {"DoctorID", "LastName", "FirstName"}, 500,
               [](int i) { return QVariantList{number('D', i), QStringLiteral("DOCTOR%1").arg(i), QStringLiteral("FIRST")}; });
    insertMany(c, QStringLiteral("Patient_Data..tbMaster"), {"HospNum", "LastName", "FirstName", "BirthDate", "Sex"}, patients, [](int i) {
        return QVariantList{number('P', i), QStringLiteral("LAST%1").arg(i), QStringLiteral("FIRST"), QDateTime(QDate(1960, 1, 1), QTime(0, 0)),
                            QStringLiteral("F")};
    });
    insertMany(c, QStringLiteral("Patient_Data..tbOutPatient"), {"IdNum", "HospNum", "AdmDate"}, patients,
               [&](int i) { return QVariantList{number('O', i), number('P', i), day}; });
    insertMany(c, QStringLiteral("Cardio..tbHrtMaster"),
               {"RequestNum", "HospNum", "IdNum", "ItemID", "DoctorID", "PatientType", "RequestStatus", "TransDate"}, book.results, [&](int i) {
                   return QVariantList{QString::number(i), number('P', i % patients), number('O', i % patients), exam,
                                       number('D', i % 500), QStringLiteral("O"), QStringLiteral("W"), day.addSecs(i)};
               });
    insertMany(c, QStringLiteral("Cardio..tbHrtLogBook"),
               {"RequestNum", "HospNum", "IdNum", "ItemID", "TransDate", "ResultDate", "PatientType", "UserID", "DoctorID", "FormType",
                "CardioID"},
               book.results, [&](int i) {
                   return QVariantList{QString::number(i), number('P', i % patients), number('O', i % patients), exam,
                                       day.addSecs(i), day.addSecs(i + 3600), QStringLiteral("O"), QStringLiteral("1001"),
                                       number('D', i % 500), formType, book.reader(i)};
               });
}

void fillEcgResults(platform::db::Connection& c, int patients, int results)
{
    const QDateTime day = firstDay();
    platform::db::Transaction tx(c);
    fillResultLogBook(c, {"ECG01", "RESTING ECG", "I", patients, results, [](int i) { return number('D', (i + 1) % 500); }});
    insertMany(c, QStringLiteral("Cardio..tbHrt_ExamECG"), {"RequestNum", "ResultDate", "Result1", "Interpretation"}, results / 10,
               [&](int i) {
                   return QVariantList{QString::number(i * 10), day.addSecs(i), QStringLiteral("72"), QStringLiteral("<p>Normal ECG</p>")};
               });
    tx.commit();
    if (c.backend() == platform::db::Backend::PostgreSQL)
        c.executeDirect(QStringLiteral("ANALYZE"));
}

void settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool available(benchmark::State& state, platform::db::Backend backend)
{
    if (backend == platform::db::Backend::PostgreSQL && qEnvironmentVariableIsEmpty("QUELLIX_TEST_PG")) {
        state.SkipWithError("no PostgreSQL server (QUELLIX_TEST_PG)");
        return false;
    }
    return true;
}

} // namespace bench
