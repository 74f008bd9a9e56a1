// Two desks registering walk-ins and saving assessments at once, each on its
// own connection: no number is drawn twice, no patient is overwritten, and
// every line stays with its assessment. A revoke racing a receipt, and two
// saves of one receipt, leave every paid line as it was paid, and charged once.
#include "cashier/assessment_save.h"
#include "cashier/walk_in.h"
#include "platform/db/connection.h"
#include "support/workstation.h"

#include <barrier>
#include <chrono>
#include <future>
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

// Lines of one assessment on a receipt-to-be: revenue and item code each.
void assess(platform::db::Connection& c, const QString& assessNum, const std::vector<std::pair<QString, QString>>& lines,
            const QString& orNum = {})
{
    int n = 0;
    for (const auto& [revenue, item] : lines)
        c.execute(QStringLiteral("INSERT INTO Cardio..tbHrtCashAssessment (AssessNum, RequestNum, PatientName, HospNum, IdNum, TransDate, ItemID,"
                                 " RevenueID, Amount, Quantity, RecordStatus, ORNum) VALUES (?, ?, 'CRUZ, ANA B', 'W0000001', 'W0000001', ?, ?, ?, 100, 1, 'A', ?)"),
                  {assessNum, assessNum + QLatin1Char('-') + QString::number(++n), QDateTime(QDate(2026, 12, 26), QTime(9, 0)), item, revenue,
                   orNum.isEmpty() ? QVariant() : QVariant(orNum)});
}

// Runs `work` on its own connection while `holder` keeps its write open, and
// answers once the holder has committed: the work waited on the holder's lines.
template <typename Work>
auto whileHeld(const support::TestDatabase& db, platform::db::Connection& holder, Work work)
{
    // A connection serves the thread that opened it.
    auto answer = std::async(std::launch::async, [&] { return work(*db.openAnother()); });
    // Long enough for the other desk to reach the held lines and wait there.
    EXPECT_EQ(answer.wait_for(std::chrono::milliseconds(400)), std::future_status::timeout);
    holder.commitTrans();
    return answer.get();
}

TEST_P(CashDeskConcurrencyTest, AReceiptStampedWhileARevokeWaitsKeepsTheAssessmentPaid)
{
    support::TestDatabase db(GetParam(), {.files = true});
    auto& cashier = *db.connection();
    // The cashier stamps the whole assessment, or one of its lines only.
    for (const QString& stamped : {QStringLiteral("A1"), QStringLiteral("A2-2")}) {
        SCOPED_TRACE(stamped.toStdString());
        const QString assessNum = stamped.left(2);
        assess(cashier, assessNum, {{QStringLiteral("HS"), QStringLiteral("HS001")}, {QStringLiteral("MD"), QStringLiteral("D01")}});
        cashier.beginTrans();
        cashier.execute(QStringLiteral("UPDATE Cardio..tbHrtCashAssessment SET ORNum = 'OR9' WHERE AssessNum = ? OR RequestNum = ?"),
                        {stamped, stamped});
        const auto answer = whileHeld(db, cashier, [&](platform::db::Connection& desk) {
            return desk.call(QStringLiteral("Cardio..sp_hrtassessmentbyassessnum"), {assessNum, QStringLiteral("1001")});
        });
        EXPECT_EQ(answer.value(0, 0).toInt(), 0);
        EXPECT_EQ(answer.value(0, 1).toString(), QStringLiteral("PAID"));
        EXPECT_EQ(cashier.query(QStringLiteral("SELECT COUNT(*) FROM Cardio..tbHrtCashAssessment WHERE AssessNum = ? AND RecordStatus = 'A'"
                                               " AND RevokedDate IS NULL AND RevokedBy IS NULL"),
                                {assessNum})
                      .value(0, 0)
                      .toInt(),
                  2);
    }
    // Nobody paid: revoked whole, with who and when.
    assess(cashier, QStringLiteral("A3"), {{QStringLiteral("HS"), QStringLiteral("HS001")}, {QStringLiteral("MD"), QStringLiteral("D01")}});
    EXPECT_EQ(cashier.call(QStringLiteral("Cardio..sp_hrtassessmentbyassessnum"), {QStringLiteral("A3"), QStringLiteral("1001")}).value(0, 0).toInt(), 1);
    EXPECT_EQ(cashier.query(QStringLiteral("SELECT COUNT(*) FROM Cardio..tbHrtCashAssessment WHERE AssessNum = 'A3' AND RecordStatus = 'R'"
                                           " AND RevokedDate IS NOT NULL AND RevokedBy = '1001'"))
                  .value(0, 0)
                  .toInt(),
              2);
}

// One item code paid under two revenue codes on one receipt: each call of the
// charge marks one line, the in-patient save's only under its revenue code; a
// second save of the same receipt, waiting on the first, marks nothing and fails.
TEST_P(CashDeskConcurrencyTest, EachPaidLineOfAReceiptIsMarkedOnceByOneSave)
{
    support::TestDatabase db(GetParam(), {.files = true});
    auto& first = *db.connection();
    const QString item = QStringLiteral("0002");
    assess(first, QStringLiteral("A1"), {{QStringLiteral("MD"), item}, {QStringLiteral("EL"), item}, {QStringLiteral("HS"), QStringLiteral("HS001")}},
           QStringLiteral("OR7"));
    const auto charged = [&](const QString& revenue) {
        return first.query(QStringLiteral("SELECT COUNT(*) FROM Cardio..tbHrtCashAssessment WHERE RevenueID = ? AND ChargedDate IS NOT NULL"), {revenue})
            .value(0, 0)
            .toInt();
    };
    const auto update = [&](platform::db::Connection& c, const QVariantList& args) { c.call(QStringLiteral("Cardio..sp_updatecash"), args); };
    const QString orNum = QStringLiteral("OR7");

    first.beginTrans();
    update(first, {orNum, item, QStringLiteral("EL"), QString()});
    EXPECT_EQ(charged(QStringLiteral("EL")), 1);
    EXPECT_EQ(charged(QStringLiteral("MD")), 0);
    // The revenue code's line is charged already: the one under another code is not taken instead.
    EXPECT_THROW(update(first, {orNum, item, QStringLiteral("EL"), QString()}), platform::db::DbError);
    EXPECT_EQ(charged(QStringLiteral("MD")), 0);
    // The out-patient save names the department, not the revenue: the receipt's other line.
    update(first, {orNum, item, QStringLiteral("HS"), QString(), QString()});
    const bool secondFailed = whileHeld(db, first, [&](platform::db::Connection& c) {
        try {
            platform::db::Transaction t(c);
            update(c, {orNum, item, QStringLiteral("MD"), QString()});
            t.commit();
            return false;
        } catch (const platform::db::DbError&) {
            return true;
        }
    });
    EXPECT_TRUE(secondFailed);
    EXPECT_EQ(charged(QStringLiteral("MD")), 1);
    EXPECT_EQ(charged(QStringLiteral("EL")), 1);
    EXPECT_EQ(charged(QStringLiteral("HS")), 0);
    EXPECT_THROW(update(first, {orNum, item, QStringLiteral("MD"), QString()}), platform::db::DbError);
}

INSTANTIATE_TEST_SUITE_P(Backends, CashDeskConcurrencyTest, ::testing::ValuesIn(support::backends()), support::backendName);

} // namespace
