// Two desks registering walk-ins and saving assessments at once, each on its
// own connection: no number is drawn twice, no patient is overwritten, and
// every line stays with its assessment.
#include "cashier/assessment_save.h"
#include "cashier/walk_in.h"
#include "platform/db/connection.h"
#include "support/workstation.h"

#include <barrier>
#include <gtest/gtest.h>
#include <thread>

namespace {

using platform::Money;
using support::Backend;

class CashDeskConcurrencyTest : public testing::TestWithParam<Backend> {};

TEST_P(CashDeskConcurrencyTest, TwoDesksNeverShareANumber)
{
    support::Workstation ws(support::onBackend(GetParam()));  // the logged-in user whose code the lines carry
    support::TestDatabase db(GetParam(), {.files = true});
    db.connection()->execute(QStringLiteral("INSERT INTO Patient_Data..tbCashPatient (HospNum, LastName, FirstName) VALUES ('W5', 'KEPT', 'AS IS')"));
    constexpr int kEach = 200;
    std::barrier start(2);
    auto desk = [&](const QString& name) {
        auto c = platform::db::Connection::open(db.settings());
        start.arrive_and_wait();
        for (int i = 0; i < kEach; ++i) {
            const QString hospNum = cashier::registerWalkIn(*c, {name, QString::number(i), {}, {}, {}, {}, QStringLiteral("F"), {}, {}, {}});
            cashier::saveAssessment(*c, {name, QString::number(i), {}, hospNum, QStringLiteral("CASH"), {}, {}},
                                    {{QStringLiteral("HS"), QStringLiteral("HS001"), QStringLiteral("1"), Money::fromInt(100)},
                                     {QStringLiteral("MD"), QStringLiteral("D01"), QStringLiteral("1"), Money::fromInt(50)}});
        }
    };
    std::thread a(desk, QStringLiteral("DESKA"));
    std::thread b(desk, QStringLiteral("DESKB"));
    a.join();
    b.join();
    auto& c = *db.connection();
    const auto one = [&](const QString& sql) { return c.query(sql).value(0, 0).toInt(); };
    EXPECT_EQ(one(QStringLiteral("SELECT COUNT(DISTINCT HospNum) FROM Patient_Data..tbCashPatient WHERE LastName <> 'KEPT'")), 2 * kEach);
    EXPECT_EQ(one(QStringLiteral("SELECT COUNT(*) FROM Patient_Data..tbCashPatient WHERE HospNum = 'W5' AND LastName = 'KEPT'")), 1);
    EXPECT_EQ(one(QStringLiteral("SELECT COUNT(DISTINCT AssessNum) FROM Cardio..tbHrtCashAssessment")), 2 * kEach);
    EXPECT_EQ(one(QStringLiteral("SELECT COUNT(DISTINCT RequestNum) FROM Cardio..tbHrtCashAssessment")), 4 * kEach);
    // Every assessment holds its own patient's two lines.
    EXPECT_EQ(one(QStringLiteral("SELECT COUNT(*) FROM (SELECT AssessNum FROM Cardio..tbHrtCashAssessment GROUP BY AssessNum"
                                 " HAVING COUNT(*) <> 2 OR COUNT(DISTINCT HospNum) <> 1) x")),
              0);
}

INSTANTIATE_TEST_SUITE_P(Backends, CashDeskConcurrencyTest, ::testing::ValuesIn(support::backends()), support::backendName);

} // namespace
