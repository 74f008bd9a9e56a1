// Two workstations charging at once: distinct request and charge-slip
// numbers, every bill line under its own request, and each print's slip
// staged with its own lines only.
#include "support/test_database.h"

#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using support::Backend;
using support::TestDatabase;

// Holds no state; the parameter is the backend on which the test makes its database.
class ChargeConcurrencyTest : public ::testing::TestWithParam<Backend> {};

TEST_P(ChargeConcurrencyTest, TwoProcessesSavingAtOnceNeverMix)
{
    TestDatabase db(GetParam(), {.files = true});
    // The workers are processes of their own and must open the database themselves, so they are
    // told where it is: the folder for SQLite, the described settings otherwise.
    const QString target = GetParam() == Backend::SQLite ? db.settings().folder : db.settings().describe();
    const QString worker = QStringLiteral(QUELLIX_BINARY_DIR "/tests/quellix_request_worker");
    QTemporaryDir dir;
    QProcess a;
    QProcess b;
    // Both workers are started before either is waited for, so their saves can overlap. Each is
    // given a count of 200 and an output file of its own.
    a.start(worker, {target, QStringLiteral("200"), QStringLiteral("PA"), dir.filePath(QStringLiteral("a"))});
    b.start(worker, {target, QStringLiteral("200"), QStringLiteral("PB"), dir.filePath(QStringLiteral("b"))});
    // The limit is in milliseconds: five minutes for each wait.
    ASSERT_TRUE(a.waitForFinished(300000));
    ASSERT_TRUE(b.waitForFinished(300000));
    ASSERT_EQ(a.exitCode(), 0) << a.readAllStandardError().toStdString();
    ASSERT_EQ(b.exitCode(), 0) << b.readAllStandardError().toStdString();

    QSet<QString> slips;
    for (const char* f : {"a", "b"}) {
        QFile file(dir.filePath(QString::fromUtf8(f)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        for (const QByteArray& line : file.readAll().split('\n')) {
            if (line.isEmpty())
                continue;
            // A line holds the slip number, a blank and ok. value() gives empty text for a missing
            // part, so a line cut short fails the check instead of reading past the end.
            const auto parts = QString::fromUtf8(line).split(QLatin1Char(' '));
            EXPECT_EQ(parts.value(1), QStringLiteral("ok")) << line.toStdString();
            slips.insert(parts.value(0));
        }
    }
    // Two workers with 200 saves each; a slip number handed out twice would fall together in the
    // set and leave fewer than 400.
    EXPECT_EQ(slips.size(), 400);

    auto& c = *db.connection();
    // 400 saves of three requests each make 1200; a request number used twice would lower the
    // distinct count.
    EXPECT_EQ(c.query(QStringLiteral("SELECT COUNT(DISTINCT RequestNum) AS n FROM Cardio..tbHrtMaster")).first().integer(u"n"), 1200);
    // Every bill line has its request: same slip, patient and item.
    EXPECT_EQ(c.query(QStringLiteral("SELECT COUNT(*) AS n FROM Billing..tbBillCharges b WHERE NOT EXISTS ("
                                     "SELECT 1 FROM Cardio..tbHrtMaster m WHERE m.RefNum = b.RefNum "
                                     "AND m.IdNum = TRIM(b.IdNum) AND m.ItemID = b.ItemID)"))
                  .first()
                  .integer(u"n"),
              0);
    // Three bill lines for each save, none lost. The check above needs this one beside it, as it
    // would also pass on an empty table.
    EXPECT_EQ(c.query(QStringLiteral("SELECT COUNT(*) AS n FROM Billing..tbBillCharges")).first().integer(u"n"), 1200);
    // A slip belongs to one patient.
    EXPECT_EQ(c.query(QStringLiteral("SELECT COUNT(*) AS n FROM (SELECT RefNum FROM Cardio..tbHrtMaster "
                                     "GROUP BY RefNum HAVING COUNT(DISTINCT HospNum) > 1) x"))
                  .first()
                  .integer(u"n"),
              0);
    // Staged lines are there only while a slip is printed, so a row left here would belong to a
    // print that did not clear up.
    EXPECT_EQ(c.query(QStringLiteral("SELECT COUNT(*) AS n FROM Cardio..tbCardioChargeSlip")).first().integer(u"n"), 0)
        << "every print removed its staged lines";
}

INSTANTIATE_TEST_SUITE_P(Backends, ChargeConcurrencyTest, ::testing::ValuesIn(support::backends()), support::backendName);

} // namespace
