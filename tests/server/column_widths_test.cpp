// A text longer than its column is refused alike on both backends, naming
// the column, before anything is written; a text of exactly the width is
// kept whole. One length-limited column per kind of result writer.
#include "platform/db/error.h"
#include "platform/db/procedures.h"
#include "server/exam_tables/column_widths.h"
#include "server/exam_tables/exam_echo.h"
#include "server/exam_tables/exam_ecg.h"
#include "server/exam_tables/exam_stress.h"
#include "server/exam_tables/exam_venous.h"
#include "support/test_database.h"

#include <gtest/gtest.h>

namespace {

using platform::db::DbError;
using support::Backend;
using support::TestDatabase;

// A call of the writer for request Q1 with every other value empty and
// `text` in the column's place.
QVariantList writerCall(const server::exam::Writer& w, const QString& column, const QString& text)
{
    QVariantList args;
    // Some writers expect a mode before their arguments; leaving it out would shift every value by
    // one place.
    if (w.modeFirst)
        args << QStringLiteral("0");
    // The values follow the writer's own argument order. A column name that is not among them
    // would put the text nowhere, and the call would then hold nothing too long.
    for (const QString& arg : w.args)
        args << (arg == QLatin1String("RequestNum") ? QStringLiteral("Q1") : arg == column ? text : QString());
    return args;
}

// The one-page treadmill writer takes the mode, then its table's columns in order.
QVariantList treadmillCall(const QString& column, const QString& text)
{
    // The order comes from the table definition, so the call stays in step when columns are added
    // there.
    QVariantList args{QStringLiteral("0")};
    for (const auto& c : server::exam::treadmillTable().columns)
        args << (c.name == QLatin1String("RequestNum") ? QStringLiteral("Q1") : c.name == column ? text : QString());
    return args;
}

QVariantList logBookCall(const QString& technologist)
{
    // The tested text is the value before the last, and the test looks for it in the column
    // Doctor2.
    return {"0", "H1", "V1", "Q1", "ECG01", "12/20/2026", "12/21/2026", "O", "1001", "D1", "I", "R1", "F7", "", technologist, "1001"};
}

QVariantList freeTextCall(const QString& radioTitle)
{
    // Only the places the test needs are filled. The title goes last, at index 22 of 23, and Q1 at
    // index 2 lets the row be found again.
    QVariantList args(23, QString());
    args[0] = "H1";
    args[2] = "Q1";
    args[22] = radioTitle;
    return args;
}

// The user's print copy of the free-text result, with `address` in its place.
QVariantList printCopyCall(const QString& address)
{
    // Here the request number sits at index 8 and the tested address at index 13 of the 20 values.
    QVariantList args(20, QString());
    args[8] = "Q1";
    args[13] = address;
    args[17] = "1001";
    return args;
}

// Gives each test its own database on the backend under test, so rows written for Q1 never meet
// those of another test.
class ColumnWidthsTest : public testing::TestWithParam<Backend> {
protected:
    TestDatabase db{GetParam()};
};

TEST_P(ColumnWidthsTest, ALongerTextIsRefusedNamingItsColumnAndOneOfTheWidthIsKept)
{
    auto& c = *db.connection();
    // One way of writing a result: the procedure to call, the table and column its text ends up
    // in, the width expected there, and a function that builds the arguments around a given text.
    struct Case {
        const char* procedure;
        const char* table;
        const char* column;
        int width;
        std::function<QVariantList(const QString&)> call;
    } cases[] = {
        {"Cardio..sp_HrtExamECG", "Cardio..tbHrt_ExamECG", "Result9", 400,
         [](const QString& t) { return writerCall(server::exam::ecgWriter(), "Result9", t); }},
        {"Cardio..sp_hrtaddecho", "Cardio..tbHrtAddEcho", "Height", 20,
         [](const QString& t) { return writerCall(server::exam::echoWriter(), "Height", t); }},
        {"sp_HrtExamStressTest", "Cardio..tbHrt_ExamStressTestResult", "BP1", 100,
         [](const QString& t) { return writerCall(server::exam::stressTestWriter(), "BP1", t); }},
        {"Cardio..sp_hrtTreadmill", "Cardio..tbHrtTreadmill", "bpremarks", 200, [](const QString& t) { return treadmillCall("bpremarks", t); }},
        {"sp_HrtVenousLower", "Cardio..tbHrt_VenousLower", "Technologist", 100,
         [](const QString& t) { return writerCall(server::exam::venousLowerWriter(), "Technologist", t); }},
        {"Cardio..spCardio_SaveResult", "Cardio..tbCardioResult", "RadioTitle", 30, freeTextCall},
        {"RADIOLOGY..spRadio_ResultPrint", "Radiology..tbRadioResultPrint", "Address", 60, printCopyCall},
        {"Cardio..sp_hrtaddlogbook", "Cardio..tbHrtLogBook", "Doctor2", 20, logBookCall},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.procedure);
        // Confirms the expected width against the database first, since both texts below are built
        // from it.
        EXPECT_EQ(server::exam::columnWidth(c, QLatin1String(k.table), QLatin1String(k.column)), k.width);
        // "é" is one character to both servers, whatever its bytes.
        const QString full = QString(k.width - 1, QLatin1Char('x')) + QStringLiteral("é");
        try {
            // One character past the width. For Doctor2, 19 x's and the é make 20, and the y
            // brings it to 21, so the reason must read "keeps at most 20 characters; the text has
            // 21."
            c.call(QLatin1String(k.procedure), k.call(full + QLatin1Char('y')));
            // Reached only when nothing was thrown. It records the failure without ending the
            // loop, so the remaining writers are still tried.
            ADD_FAILURE() << "a text past the width was taken";
        } catch (const DbError& e) {
            EXPECT_EQ(e.kind(), DbError::Kind::TooLong);
            EXPECT_EQ(e.reason(), QStringLiteral("%1 keeps at most %2 characters; the text has %3.").arg(k.column).arg(k.width).arg(k.width + 1));
        }
        // Names of columns and tables cannot be bound as parameters, so they are put into the
        // text; they come only from the list above.
        const QString rows = QStringLiteral("SELECT %1 FROM %2 WHERE RequestNum = 'Q1'").arg(QLatin1String(k.column), QLatin1String(k.table));
        // No row at all may be left by the refused call. This also means the row read after the
        // second call must come from that call.
        EXPECT_TRUE(c.query(rows).empty());
        c.call(QLatin1String(k.procedure), k.call(full));
        EXPECT_EQ(c.query(rows).first().text(0), full);
    }
}

// A width of 0 stands for "no limit known", and an unknown table gives the same answer rather than
// an error.
TEST_P(ColumnWidthsTest, ColumnsWithoutALimitAndTablesNotInstalledHaveNoWidth)
{
    auto& c = *db.connection();
    EXPECT_EQ(server::exam::columnWidth(c, "Cardio..tbHrt_ExamECG", "Interpretation"), 0); // TEXT
    EXPECT_EQ(server::exam::columnWidth(c, "Cardio..tbHrt_ExamECG", "FileNum"), 0);        // a key
    EXPECT_EQ(server::exam::columnWidth(c, "Cardio..tbNoSuchTable", "Result1"), 0);
    // Names match whatever their case, so the capitals find the same column.
    EXPECT_EQ(server::exam::columnWidth(c, "CARDIO..TBHRT_EXAMECG", "RESULT1"), 100);
}

TEST_P(ColumnWidthsTest, EachDatabaseHasItsOwnWidthsAndATableWithoutALimitIsReadOnce)
{
    // Two separate databases hold a table of the same name with different widths. A width
    // remembered by table name alone would answer 5 for the second one too.
    TestDatabase first{GetParam(), {.files = true}}, second{GetParam(), {.files = true}};
    auto &a = *first.connection(), &b = *second.connection();
    a.executeDirect("CREATE TABLE Cardio..tbWidthProbe (Note VARCHAR(5))");
    b.executeDirect("CREATE TABLE Cardio..tbWidthProbe (Note VARCHAR(8))");
    EXPECT_EQ(server::exam::columnWidth(a, "Cardio..tbWidthProbe", "Note"), 5);
    EXPECT_EQ(server::exam::columnWidth(b, "Cardio..tbWidthProbe", "Note"), 8);

    // A table with no limited column at all, to show that this finding is remembered as well.
    a.executeDirect("CREATE TABLE Cardio..tbPlainProbe (Note TEXT)");
    EXPECT_EQ(server::exam::columnWidth(a, "Cardio..tbPlainProbe", "Note"), 0);
    // Read once: a width added later is not asked for again.
    a.executeDirect("ALTER TABLE Cardio..tbPlainProbe ADD COLUMN Code VARCHAR(3)");
    // Still 0 rather than 3, because the table was already looked up before the column was added.
    // A change of columns made while the program runs is therefore not noticed for such a table.
    EXPECT_EQ(server::exam::columnWidth(a, "Cardio..tbPlainProbe", "Code"), 0);
}

// Each test runs on every backend listed, with the backend's name in the test's name.
INSTANTIATE_TEST_SUITE_P(Backends, ColumnWidthsTest, testing::ValuesIn(support::backends()), support::backendName);

} // namespace
