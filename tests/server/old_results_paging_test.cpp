// The previous-results list read a page at a time after its last row: every
// row once and in order, whatever the stored times hold finer than the
// program's own milliseconds, and whatever became of the last row read.
#include "support/test_database.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using support::Backend;
using support::TestDatabase;

class OldResultsPagingTest : public testing::TestWithParam<Backend> {};

QStringList requests(const platform::db::Rows& rows)
{
    QStringList out;
    for (int r = 0; r < rows.size(); ++r)
        out << rows[r].text(u"Request #");
    return out;
}

// Every page of `size` rows, each asked for after the key of the page
// before; `between` runs after the first page, given its last request.
QStringList paged(platform::db::Connection& c, const char* mode, const char* text, int size,
                  const std::function<void(const QString&)>& between = {})
{
    QStringList out;
    for (QString last;;) {
        const auto page = c.call("AAA_SearchOldPatients", {mode, text, QString::number(size), last});
        out += requests(page);
        if (page.size() < size || out.size() > 100)
            return out;
        if (between && last.isEmpty())
            between(page[page.size() - 1].text(u"Request #"));
        last = page[page.size() - 1].text(u"Next Page");
    }
}

void addResults(platform::db::Connection& c)
{
    // Written as an import writes them: the times as text, never through a QDateTime.
    c.execute("INSERT INTO Cardio..tbHrtOldResults (RequestNum, HospNum, IdNum, LastName, FirstName, ExamName, ResultDate, FormType) VALUES "
              "('R1', 'H1', 'A1', 'TAN', 'ANA', 'ECG', '2019-03-04 10:00:00.000001', 'E'), "
              "('R2', 'H1', 'A1', 'TAN', 'ANA', 'ECG', '2019-03-04 10:00:00.000002', 'E'), "
              "('R3', 'H1', 'A1', 'TAN', 'ANA', 'ECG', '2019-03-04 10:00:00.000002', 'E'), "
              "('R4', 'H1', 'A1', 'TAN', 'ANA', 'ECG', '2019-03-04 10:00:00.999999', 'E'), "
              "('R5', 'H1', 'A1', 'TAN', 'ANA', 'ECG', NULL, 'E'), "
              "('R6', 'H1', 'A1', 'TAN', 'BEA', 'ECG', '2019-03-04 09:00:00.5', 'E'), "
              "('R9', 'H1', 'A1', 'TAN', NULL, 'ECG', '2019-03-04 09:00:00', 'E'), "
              "('R7', 'H1', 'A1', 'TANG', 'ANA', 'ECG', '2019-03-04 10:00:00.000001', 'E'), "
              "('R8', 'H2', 'A2', 'TE', 'ANA', 'ECG', '2019-03-04 10:00:00', 'E')");
}

TEST_P(OldResultsPagingTest, RowsWhoseTimesHoldMicrosecondsArePagedEachOnceInOrder)
{
    TestDatabase db(GetParam());
    auto& c = *db.connection();
    addResults(c);
    for (const auto& [mode, text] : {std::pair{"0", "TAN"}, std::pair{"2", "H1"}}) {
        const QStringList all = requests(c.call("AAA_SearchOldPatients", {mode, text}));
        ASSERT_EQ(all.size(), 8) << text;
        for (const int size : {1, 2, 3})
            EXPECT_EQ(paged(c, mode, text, size), all) << mode << " " << text << " by " << size;
    }
    const QStringList tan = requests(c.call("AAA_SearchOldPatients", {"0", "TAN"}));
    EXPECT_EQ(tan.mid(tan.indexOf("R1"), 4), (QStringList{"R1", "R2", "R3", "R4"})) << "microseconds order the rows";
    EXPECT_THROW(c.call("AAA_SearchOldPatients", {"0", "TAN", "5", "R2"}), platform::db::DbError) << "a request number is no page's key";
}

// Another workstation deletes the last row read, or renames it out of the
// list, before the next page is asked for: the list goes on after its place.
TEST_P(OldResultsPagingTest, TheNextPageFollowsTheLastRowsPlaceWhenThatRowWentAway)
{
    struct Case {
        const char* what;
        const char* change;
    };
    const Case cases[] = {
        {"deleted", "DELETE FROM Cardio..tbHrtOldResults WHERE RequestNum = ?"},
        {"renamed out of the prefix", "UPDATE Cardio..tbHrtOldResults SET LastName = 'SY' WHERE RequestNum = ?"},
    };
    TestDatabase db(GetParam(), {.files = true});
    auto& c = *db.connection();
    auto other = db.openAnother();
    for (const Case& k : cases) {
        for (const auto& [mode, text] : {std::pair{"0", "TAN"}, std::pair{"2", "H1"}}) {
            for (const int size : {1, 2, 3, 4}) {
                SCOPED_TRACE(QStringLiteral("%1, mode %2 by %3").arg(QLatin1String(k.what), QLatin1String(mode)).arg(size).toStdString());
                c.execute("DELETE FROM Cardio..tbHrtOldResults");
                addResults(c);
                const QStringList expected = requests(c.call("AAA_SearchOldPatients", {mode, text}));
                QString gone;
                const QStringList listed = paged(c, mode, text, size, [&](const QString& last) {
                    gone = last;
                    other->execute(QString::fromLatin1(k.change), {last});
                });
                // The row went after it was listed itself: every row is still listed once, in order.
                EXPECT_EQ(listed, expected);
                EXPECT_EQ(c.query("SELECT COUNT(*) AS n FROM Cardio..tbHrtOldResults WHERE RequestNum = ? AND LastName LIKE 'TAN%'", {gone})
                              .first()
                              .integer(u"n"),
                          0);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, OldResultsPagingTest, testing::ValuesIn(support::backends()), support::backendName);

} // namespace
