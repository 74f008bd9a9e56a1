// The cancel procedure: each charge of a cancelled request is reversed once,
// nothing is deleted, and a request that is resulted, cancelled or cancelled
// at another workstation at the same moment is left as it is.
#include "platform/core/money.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/procedures.h"
#include "billing/slip_fixture.h"
#include "support/failing_procedure.h"
#include "support/test_database.h"

#include <atomic>
#include <barrier>
#include <gtest/gtest.h>
#include <mutex>
#include <optional>
#include <thread>

namespace {

using namespace billing_test;
using platform::Money;
using platform::db::Connection;
using platform::db::Transaction;
using support::Backend;
using support::TestDatabase;

const QString kCancel = QStringLiteral("Cardio..spHrt_Cancel_Requests");

// Calls the procedure and returns the Cancelled column of its first row: 1 when the request was
// cancelled, 0 when it was left alone. The user E01 and the reason are the values the first test
// looks for in the cancel log.
qint64 cancel(Connection& c, const QString& request, const QString& cash = QStringLiteral("N"))
{
    return c.call(kCancel, {cash, request, QStringLiteral("C100H"), QStringLiteral("E01"), QStringLiteral("HS"), QStringLiteral("wrong patient")})
        .first()
        .integer(u"Cancelled");
}

class CancelRequestsTest : public testing::TestWithParam<Backend> {};

TEST_P(CancelRequestsTest, EveryLineKindIsReversedOnceAndTheAccountLosesExactlyWhatWasCancelled)
{
    TestDatabase db(GetParam());
    Connection& c = *db.connection();
    chargeSlip(c);
    const Money before = accountNet(c);
    {
        // The three cancellations share one transaction, as in one run at the window; request 2 is
        // left out as the control.
        Transaction tx(c);
        for (const char* request : {"1", "3", "4"})
            EXPECT_EQ(cancel(c, QString::fromLatin1(request)), 1) << request;
        tx.commit();
    }
    // The net must fall by 1450, the sum of the amounts cancelled. A line reversed twice or missed
    // would give another figure.
    EXPECT_EQ(accountNet(c), before - Money::fromInt(300 + 100 + 1000 + 50));
    // Nothing deleted: each original line stands beside its one reversal.
    EXPECT_EQ(count(c, QStringLiteral("SELECT COUNT(*) FROM Billing..tbBillCharges WHERE ReversesLine IS NULL")), 6);
    // Pairs each reversal with the line it names and counts it only if the amount is the exact
    // negative and the request is the same. Five is the six original lines less the one of request
    // 2.
    EXPECT_EQ(count(c, QStringLiteral("SELECT COUNT(*) FROM Billing..tbBillCharges r JOIN Billing..tbBillCharges o ON o.LineID = r.ReversesLine "
                                      "WHERE r.Amount = -o.Amount AND r.RequestNum = o.RequestNum")),
              5);
    EXPECT_EQ(count(c, QStringLiteral("SELECT COUNT(*) FROM Billing..tbBillCharges WHERE RequestNum = '2'")), 1);
    // The slip took 2 pieces and left 8, the figure the failed-run test checks; the cancellation
    // brings the stock back to 10, with one reversing card of -2.
    EXPECT_EQ(count(c, QStringLiteral("SELECT OnHand FROM Inventory..tbInvLocation WHERE ItemID = '101'")), 10);
    EXPECT_EQ(count(c, QStringLiteral("SELECT COUNT(*) FROM Inventory..tbInvStockCard WHERE Quantity = -2 AND ReversesCard IS NOT NULL")), 1);
    EXPECT_EQ(c.query(QStringLiteral("SELECT RecordStatus FROM Station..tbNurseLogBook")).first().text(0), "R");
    EXPECT_EQ(count(c, QStringLiteral("SELECT COUNT(*) FROM Cardio..tbHrtCancelLog WHERE Reason = 'wrong patient' AND UserID = 'E01'")), 3);
    for (const char* request : {"1", "3", "4"})
        EXPECT_EQ(status(c, QString::fromLatin1(request)), "R");
    EXPECT_EQ(status(c, QStringLiteral("2")), "P");
}

TEST_P(CancelRequestsTest, ARequestNoLongerWaitingIsLeftAsItIs)
{
    struct Case {
        const char* status;
        const char* cash;
        int cancelled;
        int reversals;
    };
    // Status, cash flag, expected answer, expected reversals. Status X with the cash flag Y is
    // cancelled and logged but reverses no charge, which is why the last two numbers are kept
    // apart; P with N does both.
    for (const Case& k : {Case{"W", "N", 0, 0}, Case{"R", "N", 0, 0}, Case{"X", "Y", 1, 0}, Case{"P", "N", 1, 1}}) {
        // A new database for each case, so the counts below hold the rows of this case alone.
        TestDatabase db(GetParam());
        Connection& c = *db.connection();
        addRequest(c, QStringLiteral("9"), QStringLiteral("ECG"), QString::fromLatin1(k.status));
        addBill(c, QStringLiteral("9"), QStringLiteral("ECG"), QStringLiteral("300"), QStringLiteral("HS"));
        EXPECT_EQ(cancel(c, QStringLiteral("9"), QString::fromLatin1(k.cash)), k.cancelled) << k.status << k.cash;
        EXPECT_EQ(count(c, QStringLiteral("SELECT COUNT(*) FROM Billing..tbBillCharges WHERE ReversesLine IS NOT NULL")), k.reversals)
            << k.status << k.cash;
        // The log follows the answer, not the reversals: one row when the procedure says 1, none
        // when it says 0.
        EXPECT_EQ(count(c, QStringLiteral("SELECT COUNT(*) FROM Cardio..tbHrtCancelLog")), k.cancelled) << k.status << k.cash;
    }
}

TEST_P(CancelRequestsTest, ASecondCancellationOfTheSameRequestChangesNothing)
{
    TestDatabase db(GetParam());
    Connection& c = *db.connection();
    chargeSlip(c);
    EXPECT_EQ(cancel(c, QStringLiteral("1")), 1);
    const Money after = accountNet(c);
    EXPECT_EQ(cancel(c, QStringLiteral("1")), 0);
    EXPECT_EQ(accountNet(c), after);
    // Request 1 has two lines, so two reversals are those of the first call; a repeated reversal
    // would make it four.
    EXPECT_EQ(count(c, QStringLiteral("SELECT COUNT(*) FROM Billing..tbBillCharges WHERE ReversesLine IS NOT NULL")), 2);
}

TEST_P(CancelRequestsTest, AFailedRunLeavesEveryRequestAndLineAsItWas)
{
    // Where the run of three cancellations fails: the server lost at the
    // third call, or the COMMIT itself refused.
    for (const bool atCommit : {false, true}) {
        TestDatabase db(GetParam());
        Connection& c = *db.connection();
        chargeSlip(c);
        support::installCommitFault(c);
        const Money before = accountNet(c);
        // The transaction lives inside the braces, so it is destroyed as the exception leaves them
        // and the checks below see what remains after it. The optional creates the failing
        // procedure in one case only and keeps it in force through the third call. Declared after
        // tx, it is destroyed before it.
        EXPECT_THROW(
            {
                Transaction tx(c);
                cancel(c, QStringLiteral("1"));
                cancel(c, QStringLiteral("3"));
                std::optional<support::FailingProcedure> lost;
                if (atCommit)
                    support::provokeCommitFault(c);
                else
                    lost.emplace(kCancel);
                cancel(c, QStringLiteral("4"));
                tx.commit();
            },
            platform::db::DbError)
            << atCommit;
        // The first two cancellations had already succeeded inside the transaction, so an
        // unchanged net shows that they were undone too.
        EXPECT_EQ(accountNet(c), before) << atCommit;
        EXPECT_EQ(count(c, QStringLiteral("SELECT COUNT(*) FROM Cardio..tbHrtMaster WHERE RequestStatus = 'R'")), 0) << atCommit;
        EXPECT_EQ(count(c, QStringLiteral("SELECT COUNT(*) FROM Cardio..tbHrtCancelLog")), 0) << atCommit;
        EXPECT_EQ(count(c, QStringLiteral("SELECT OnHand FROM Inventory..tbInvLocation WHERE ItemID = '101'")), 8) << atCommit;
    }
}

TEST_P(CancelRequestsTest, TwoWorkstationsCancellingTheSameRequestAtOnceReverseItOnce)
{
    // An in-memory SQLite database is by default private to its connection, so two workstations
    // need one kept in files.
    TestDatabase db(GetParam(), {.files = true});
    Connection& main = *db.connection();
    chargeSlip(main);
    // Taken once for all rounds: each round adds 300 + 100 and must reverse exactly that, so the
    // net returns to this value every time.
    const Money before = accountNet(main);
    for (int round = 0; round < 5; ++round) {
        // R0 to R4: a new request each round, so earlier rounds cannot affect the answer.
        const QString request = QStringLiteral("R%1").arg(round);
        addRequest(main, request, QStringLiteral("ECG"));
        addBill(main, request, QStringLiteral("ECG"), QStringLiteral("300"), QStringLiteral("HS"));
        addBill(main, request, QStringLiteral("D07"), QStringLiteral("100"), QStringLiteral("MD"));
        // Counts the two threads, so neither starts to cancel before both are ready.
        std::barrier start(2);
        std::atomic<int> cancelled = 0;
        std::mutex failuresLock;
        std::mutex openLock;
        QStringList failures;
        auto workstation = [&] {
            std::shared_ptr<Connection> c;
            try {
                // Opened one at a time, each in its own thread; only the cancellations run at once.
                const std::lock_guard opening(openLock);
                c = Connection::open(db.settings());
            } catch (const std::exception& e) {
                const std::lock_guard lock(failuresLock);
                failures << QString::fromUtf8(e.what());
            }
            // Reached even when the open failed; otherwise the other thread would wait here
            // forever. The open lock is released by now, so the second thread can open its
            // connection and arrive.
            start.arrive_and_wait();
            if (!c)
                return;
            try {
                Transaction tx(*c);
                // A call that throws adds nothing, so the total is 1 whether the later workstation
                // gets 0 or an error.
                cancelled += static_cast<int>(cancel(*c, request));
                tx.commit();
            } catch (const platform::db::DbError&) {
                // The workstation that waited may fail; the rows below say whether the request was reversed once.
            } catch (const std::exception& e) {
                const std::lock_guard lock(failuresLock);
                failures << QString::fromUtf8(e.what());
            }
        };
        std::thread a(workstation);
        std::thread b(workstation);
        // Both threads use this round's locals by reference, so they must end before the round
        // does. After the joins, failures can be read without its lock.
        a.join();
        b.join();
        EXPECT_TRUE(failures.isEmpty()) << failures.join(QStringLiteral("; ")).toStdString();
        EXPECT_EQ(cancelled.load(), 1) << "round " << round;
        EXPECT_EQ(status(main, request), "R");
        // One reversal for each of the two bills; if both workstations had reversed them there
        // would be four, and the net would be 400 too low.
        EXPECT_EQ(count(main, QStringLiteral("SELECT COUNT(*) FROM Billing..tbBillCharges WHERE RequestNum = '%1' AND ReversesLine IS NOT NULL")
                                  .arg(request)),
                  2);
        EXPECT_EQ(accountNet(main), before) << "round " << round;
    }
}

// Runs the five tests above for each backend in the list, with the backend's name in the test
// name.
INSTANTIATE_TEST_SUITE_P(Backends, CancelRequestsTest, ::testing::ValuesIn(support::backends()), support::backendName);

} // namespace
