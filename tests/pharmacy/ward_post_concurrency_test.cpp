// Two workstations posting the same item for the same patient at once, both
// having checked it before either posted: one line, and the other post fails
// with a message instead of adding a silent duplicate.
#include "pharmacy/ward_post.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "support/test_database.h"

#include <QDateTime>
#include <atomic>
#include <barrier>
#include <gtest/gtest.h>
#include <thread>

namespace {

using support::Backend;
using support::TestDatabase;

// Empties the log book, then lets two threads post the same WardPost through
// pharmacy::postWardRequest, ten rounds per backend. A barrier releases both threads together, and
// two atomic counters record how each post ended. After the joins, the line count and both
// counters must agree on one success and one refusal.
class WardPostConcurrencyTest : public ::testing::TestWithParam<Backend> {};

TEST_P(WardPostConcurrencyTest, SamePostFromTwoWorkstationsAtOnceIsNeverSilentlyDoubled)
{
    TestDatabase db(GetParam(), {.files = true});
    const pharmacy::WardPost post{QStringLiteral("H001"), QStringLiteral("A001"), QStringLiteral("I"), QStringLiteral("PH"), QString(),
                                  QStringLiteral("1001"), QStringLiteral("HS"),
                                  {{QStringLiteral("101"), QStringLiteral("25"), QStringLiteral("2"), QStringLiteral("TID"), QString(),
                                    QStringLiteral("PARACETAMOL 500MG"), QStringLiteral("0"), 0}}};
    for (int round = 0; round < 10; ++round) {
        // Without this, a line left by the round before would be counted in the next one.
        db.connection()->execute(QStringLiteral("DELETE FROM Station..tbNurseLogBook"));
        std::barrier start(2);
        std::atomic<int> posted = 0;
        std::atomic<int> refused = 0;
        auto workstation = [&] {
            // Each thread has its own connection, opened before the barrier so that connecting
            // does not space the two posts apart.
            auto c = platform::db::Connection::open(db.settings());
            start.arrive_and_wait();
            try {
                pharmacy::postWardRequest(*c, post, [&] { return c->serverNow(); });
                ++posted;
            } catch (const platform::db::DbError&) {
                // Only a DbError counts as a refusal; another kind of exception would leave the
                // thread function and terminate the process.
                ++refused;
            }
        };
        std::thread a(workstation);
        std::thread b(workstation);
        a.join();
        b.join();
        EXPECT_EQ(db.connection()->query(QStringLiteral("SELECT COUNT(*) AS n FROM Station..tbNurseLogBook")).first().integer(u"n"), 1)
            << "round " << round;
        EXPECT_EQ(posted.load(), 1);
        EXPECT_EQ(refused.load(), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, WardPostConcurrencyTest, ::testing::ValuesIn(support::backends()), support::backendName);

} // namespace
