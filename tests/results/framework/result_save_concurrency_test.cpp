// Two workstations saving the same first results at once: each request is
// filed by one of them, the other is told and writes nothing, and the request
// ends with one log-book row, one exam row and its ward copy marked once.
#include "support/test_database.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using support::Backend;
using support::TestDatabase;

// Seeds forty unresulted requests, then starts two copies of a worker program on the same database
// under different user codes and waits for both. Each worker's standard output is read as the
// requests it filed and its standard error as the refusals it got. The two reports are checked
// against each other, then against the stored rows, once per backend.
class ResultSaveConcurrency : public testing::TestWithParam<Backend> {};

TEST_P(ResultSaveConcurrency, OfTwoProcessesSavingTheSameFirstResultsOneFilesEachAndTheOtherIsRefused)
{
    // The workers are separate processes, and on SQLite they are handed a folder, so the database
    // has to exist on disk.
    TestDatabase db(GetParam(), {.files = true});
    auto& c = *db.connection();
    const int requests = 40;
    for (int i = 1; i <= requests; ++i) {
        c.execute("INSERT INTO Cardio..tbHrtMaster (RequestNum, HospNum, IdNum, ItemID, PatientType, NurseRequestNum, RequestStatus, "
                  "TransDate) VALUES (?, 'H1', 'V1', 'ECG01', 'O', ?, 'X', ?)",
                  {QStringLiteral("Q%1").arg(i), QStringLiteral("N%1").arg(i), QDateTime(QDate(2026, 12, 20), QTime(9, 0))});
        // Two identical ward rows per request make eighty in all. Marking a request's rows twice,
        // or both at once, would therefore show in the final count of forty.
        c.execute("INSERT INTO Station..tbNurseLogBook (IdNum, ItemID, RevenueID, RequestNum, RecordStatus) VALUES "
                  "('V1', 'ECG01', 'HS', ?, 'X'), ('V1', 'ECG01', 'HS', ?, 'X')",
                  {QStringLiteral("N%1").arg(i), QStringLiteral("N%1").arg(i)});
    }
    const QString target = GetParam() == Backend::SQLite ? db.settings().folder : db.settings().describe();
    const QString worker = QStringLiteral(QUELLIX_BINARY_DIR "/tests/quellix_result_worker");
    QProcess a;
    QProcess b;
    // Both are started before either is waited for, so that their saves can overlap. The last
    // argument is the user code each files under.
    a.start(worker, {target, QString::number(requests), "1001"});
    b.start(worker, {target, QString::number(requests), "2002"});
    ASSERT_TRUE(a.waitForFinished(300000));
    ASSERT_TRUE(b.waitForFinished(300000));
    const QString toldA = QString::fromLocal8Bit(a.readAllStandardError()), toldB = QString::fromLocal8Bit(b.readAllStandardError());
    ASSERT_EQ(a.exitCode(), 0) << toldA.toStdString();
    ASSERT_EQ(b.exitCode(), 0) << toldB.toStdString();
    // Empty parts are skipped because the piece after the last newline would otherwise count as a
    // filed request.
    const QStringList filedA = QString::fromLocal8Bit(a.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    const QStringList filedB = QString::fromLocal8Bit(b.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);

    // Every request is filed once, and the workstation that was not is told so.
    EXPECT_EQ(filedA.size() + filedB.size(), requests);
    const QString refusal = "Data Not Successfully Saved.\nThe request was resulted meanwhile at another workstation; "
                            "open it from the result list to change it.";
    // The counts match crosswise: if A filed 25 and B 15, A must have been refused 15 times and B
    // 25.
    EXPECT_EQ(toldA.count(refusal), filedB.size()) << toldA.toStdString();
    EXPECT_EQ(toldB.count(refusal), filedA.size()) << toldB.toStdString();
    for (int i = 1; i <= requests; ++i) {
        const QString request = QStringLiteral("Q%1").arg(i);
        SCOPED_TRACE(request.toStdString());
        // Comparing the two booleans for inequality is an exclusive or. It catches one request
        // filed twice while another is lost, which the sum above would let through.
        ASSERT_NE(filedA.contains(request), filedB.contains(request));
        const QString filer = filedA.contains(request) ? "1001" : "2002";
        EXPECT_EQ(c.query("SELECT UserID FROM Cardio..tbHrtLogBook WHERE RequestNum = ?", {request}).first().text(0), filer);
        EXPECT_EQ(c.query("SELECT Interpretation FROM Cardio..tbHrt_ExamECG WHERE RequestNum = ?", {request}).first().text(0), filer);
    }

    const auto n = [&](const char* sql) { return c.query(QString::fromLatin1(sql)).first().text(0).toInt(); };
    // Whole-table counts reveal a second row for a request, which first() above would pass over.
    EXPECT_EQ(n("SELECT COUNT(*) FROM Cardio..tbHrtLogBook"), requests);
    EXPECT_EQ(n("SELECT COUNT(*) FROM Cardio..tbHrt_ExamECG"), requests);
    EXPECT_EQ(n("SELECT COUNT(*) FROM Cardio..tbHrtMaster WHERE RequestStatus = 'W'"), requests);
    EXPECT_EQ(n("SELECT COUNT(*) FROM Station..tbNurseLogBook WHERE RecordStatus = 'W'"), requests);
}

INSTANTIATE_TEST_SUITE_P(Backends, ResultSaveConcurrency, testing::ValuesIn(support::backends()), support::backendName);

} // namespace
