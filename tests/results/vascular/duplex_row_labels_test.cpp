// The three duplex settings rows: their procedures store the captions in the
// order given, a '1' changes the row the forms read, and the reader hands
// that row's captions back, a null as an empty text.
#include "platform/db/error.h"
#include "results/framework/result_fixture.h"
#include "results/vascular/duplex_row_labels.h"
#include "support/workstation.h"

#include <gtest/gtest.h>

namespace {

using results_test::count;
using results_test::one;

struct Table {
    const char* table;
    const char* procedure;
    QStringList columns; // typed from the settings row's own list, not the declaration
    // A function, called when the test needs the declaration; its result goes to the reader under
    // test, while the expected order comes from the columns above.
    const server::exam::RowLabels& (*labels)();
};

// Numbers from 1, so named("Mode", 3) gives Mode1, Mode2, Mode3.
QStringList named(const QString& prefix, int count)
{
    QStringList out;
    for (int n = 1; n <= count; ++n)
        out << prefix + QString::number(n);
    return out;
}

// The order within each list matters, since the column at index n is expected to hold the
// procedure's argument n + 1: the carotid row has 14 + 6 = 20 captions, the renal one 4 + 4 + 3 +
// 4 = 15.
const Table kTables[] = {
    {"tbHrt_Carotid_Normal", "sp_HrtCarotid_Normal", named("PSV", 14) + named("Mode", 6), &server::exam::carotidRowLabels},
    {"tbHrt_Renal_Normal", "sp_HrtRenal_Normal", named("Dimension", 4) + named("Artery", 4) + named("Paren", 3) + named("Size", 4),
     &server::exam::renalRowLabels},
    {"tbHrt_ArterialLower_Normal", "sp_HrtArterialLower_Normal", named("DopplerSignal", 22), &server::exam::arterialLowerRowLabels},
};

class DuplexRowLabelsTest : public ::testing::TestWithParam<support::Backend> {
protected:
    DuplexRowLabelsTest() : ws(support::onBackend(GetParam())) {}
    support::Workstation ws;
};

TEST_P(DuplexRowLabelsTest, EachProcedureStoresItsCaptionsInOrderAndTheReaderGivesThemBack)
{
    for (const Table& t : kTables) {
        SCOPED_TRACE(t.table);
        const QString table = QLatin1String(t.table);
        EXPECT_EQ(results::duplexRowLabels(ws.db(), t.labels()), QStringList()) << "no row, no captions";

        // Argument 0 is the flag that tells adding from changing; the captions follow from index 1
        // in column order.
        QVariantList args{"0"};
        QStringList typed;
        // Each caption carries its own number, so two swapped columns would show, and has blanks
        // at both ends and an apostrophe, so trimming or bad quoting would show too.
        for (int n = 1; n <= t.columns.size(); ++n)
            typed << QStringLiteral(" cap'%1 ").arg(n);
        for (const QString& text : typed)
            args << text;
        ws.db().call(QLatin1String(t.procedure), args);
        EXPECT_EQ(count(ws.db(), table), 1);
        // Each column holds its own argument, blanks and apostrophes kept.
        for (int n = 0; n < t.columns.size(); ++n)
            EXPECT_EQ(one(ws.db(), QStringLiteral("SELECT %1 FROM %2").arg(t.columns[n], table)), typed[n]) << t.columns[n].toStdString();
        EXPECT_EQ(results::duplexRowLabels(ws.db(), t.labels()), typed);

        // A second row: '1' changes the first, which the reader keeps reading.
        ws.db().execute(QStringLiteral("INSERT INTO %1 (%2) VALUES ('other')").arg(table, t.columns.first()));
        args[0] = "1";
        args[1] = "changed";
        // Index 2 is the second caption, read back below as read[1].
        args[2] = QVariant();
        ws.db().call(QLatin1String(t.procedure), args);
        const QStringList read = results::duplexRowLabels(ws.db(), t.labels());
        // Asserted before the indexing below, which would run past the end of a shorter list.
        ASSERT_EQ(read.size(), t.columns.size());
        EXPECT_EQ(read[0], "changed");
        EXPECT_EQ(read[1], "") << "a null argument is stored empty";
        EXPECT_EQ(one(ws.db(), QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = 'other'").arg(table, t.columns.first())), "1")
            << "the other row is left alone";

        // A '0' that finds a row, saved meanwhile elsewhere, changes the first one instead of adding one.
        args[0] = "0";
        // Only the flag and the first caption differ from the call before. The count must stay at
        // 2, the row just changed and the one inserted by hand.
        args[1] = "from another workstation";
        ws.db().call(QLatin1String(t.procedure), args);
        EXPECT_EQ(count(ws.db(), table), 2);
        EXPECT_EQ(results::duplexRowLabels(ws.db(), t.labels()).first(), "from another workstation");

        // With no WHERE this empties the column in both rows, so the reader meets a null whichever
        // row it takes.
        ws.db().execute(QStringLiteral("UPDATE %1 SET %2 = NULL").arg(table, t.columns.last()));
        EXPECT_EQ(results::duplexRowLabels(ws.db(), t.labels()).last(), "") << "a null column reads as an empty caption";
    }
}

TEST_P(DuplexRowLabelsTest, AWrongCallIsRefusedAndWritesNothing)
{
    for (const Table& t : kTables) {
        SCOPED_TRACE(t.table);
        QVariantList args{"0"};
        for (int n = 0; n < t.columns.size(); ++n)
            args << "x";
        // One argument too few, with everything else valid. Each of the three calls breaks a
        // single rule, so a refusal can be put down to that rule.
        const QVariantList shortCall = args.mid(0, args.size() - 1);
        EXPECT_THROW(ws.db().call(QLatin1String(t.procedure), shortCall), platform::db::DbError);
        args[0] = "2";
        EXPECT_THROW(ws.db().call(QLatin1String(t.procedure), args), platform::db::DbError);
        // The flag is set back to a valid one, so that only the length of the first caption can
        // cause the refusal.
        args[0] = "0";
        args[1] = QString(101, 'c');
        EXPECT_THROW(ws.db().call(QLatin1String(t.procedure), args), platform::db::DbError) << "longer than the column keeps";
        // Counted once after all three refusals, so a row left behind by any of them would show.
        EXPECT_EQ(count(ws.db(), QLatin1String(t.table)), 0);
    }
}

// Runs both tests once on each backend, as the procedures have to behave alike on all of them.
INSTANTIATE_TEST_SUITE_P(Backends, DuplexRowLabelsTest, ::testing::ValuesIn(support::backends()), support::backendName);

} // namespace
