// The previous-results list read a page at a time after its last row: every
// row once and in order, whatever the stored times hold finer than the
// program's own milliseconds.
#include "support/test_database.h"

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

TEST_P(OldResultsPagingTest, RowsWhoseTimesHoldMicrosecondsArePagedEachOnceInOrder)
{
    TestDatabase db(GetParam());
    auto& c = *db.connection();
    // Written as an import writes them: the times as text, never through a QDateTime.
    c.execute("INSERT INTO Cardio..tbHrtOldResults (RequestNum, HospNum, IdNum, LastName, FirstName, ExamName, ResultDate, FormType) VALUES "
              "('R1', 'H1', 'A1', 'TAN', 'ANA', 'ECG', '2019-03-04 10:00:00.000001', 'E'), "
              "('R2', 'H1', 'A1', 'TAN', 'ANA', 'ECG', '2019-03-04 10:00:00.000002', 'E'), "
              "('R3', 'H1', 'A1', 'TAN', 'ANA', 'ECG', '2019-03-04 10:00:00.000002', 'E'), "
              "('R4', 'H1', 'A1', 'TAN', 'ANA', 'ECG', '2019-03-04 10:00:00.999999', 'E'), "
              "('R5', 'H1', 'A1', 'TAN', 'ANA', 'ECG', NULL, 'E'), "
              "('R6', 'H1', 'A1', 'TAN', 'BEA', 'ECG', '2019-03-04 09:00:00.5', 'E'), "
              "('R7', 'H1', 'A1', 'TANG', 'ANA', 'ECG', '2019-03-04 10:00:00.000001', 'E'), "
              "('R8', 'H2', 'A2', 'TE', 'ANA', 'ECG', '2019-03-04 10:00:00', 'E')");
    for (const auto& [mode, text] : {std::pair{"0", "TAN"}, std::pair{"2", "H1"}}) {
        const QStringList all = requests(c.call("AAA_SearchOldPatients", {mode, text}));
        ASSERT_EQ(all.size(), 7) << text;
        for (const int size : {1, 2, 3}) {
            QStringList paged;
            for (QString last;;) {
                const QStringList page = requests(c.call("AAA_SearchOldPatients", {mode, text, QString::number(size), last}));
                paged += page;
                if (page.size() < size || paged.size() > all.size())
                    break;
                last = page.last();
            }
            EXPECT_EQ(paged, all) << mode << " " << text << " by " << size;
        }
    }
    const QStringList tan = requests(c.call("AAA_SearchOldPatients", {"0", "TAN"}));
    EXPECT_EQ(tan.mid(tan.indexOf("R1"), 4), (QStringList{"R1", "R2", "R3", "R4"})) << "microseconds order the rows";
    // A row renamed out of the prefix since it was listed ends the list.
    c.execute("UPDATE Cardio..tbHrtOldResults SET LastName = 'SY' WHERE RequestNum = 'R2'");
    EXPECT_TRUE(c.call("AAA_SearchOldPatients", {"0", "TAN", "5", "R2"}).empty());
}

INSTANTIATE_TEST_SUITE_P(Backends, OldResultsPagingTest, testing::ValuesIn(support::backends()), support::backendName);

} // namespace
