// The cancel procedure: each charge of a cancelled request is reversed once,
// nothing is deleted, and a request that is resulted, cancelled or cancelled
// at another workstation at the same moment is left as it is.
#include "platform/core/money.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/procedures.h"
#include "support/failing_procedure.h"
#include "support/test_database.h"

#include <atomic>
#include <barrier>
#include <gtest/gtest.h>
#include <optional>
#include <thread>

namespace {

using platform::Money;
using platform::db::Connection;
using platform::db::Transaction;
using support::Backend;
using support::TestDatabase;

const QString kCancel = QStringLiteral("Cardio..spHrt_Cancel_Requests");

void addRequest(Connection& c, const QString& request, const QString& item, const QString& status = QStringLiteral("X"))
{
    c.execute(QStringLiteral("INSERT INTO Cardio..tbHrtMaster (RequestNum, HospNum, IdNum, ItemID, RefNum, NurseRequestNum, RequestStatus, "
                             "TransDate) VALUES (?, 'H1', 'A1', ?, 'C100H', ?, ?, ?)"),
              {request, item, request, status, c.serverNow()});
}

void addBill(Connection& c, const QString& request, const QString& item, const QString& amount, const QString& revenue,
             const QString& package = QString())
{
    c.execute(QStringLiteral("INSERT INTO Billing..tbBillCharges (PatientType, IdNum, TransDate, RefNum, ItemID, Amount, RevenueID, Quantity, "
                             "BillKind, PackageID, RequestNum) VALUES ('I', 'A1', ?, 'C100H', ?, ?, ?, 1, 'D', ?, ?)"),
              {c.serverNow(), item, amount, revenue, package.isEmpty() ? QVariant() : QVariant(package), request});
}

Money accountNet(Connection& c)
{
    const Money bills = c.query(QStringLiteral("SELECT COALESCE(SUM(Amount), 0) AS n FROM Billing..tbBillCharges WHERE IdNum = 'A1'"))
                            .first()
                            .money(u"n");
    const Money cards = c.query(QStringLiteral("SELECT COALESCE(SUM(Amount), 0) AS n FROM Inventory..tbInvStockCard WHERE IdNum = 'A1'"))
                            .first()
                            .money(u"n");
    return bills + cards;
}

qint64 count(Connection& c, const QString& sql) { return qRound64(c.query(sql).first().value(0).toDouble()); }

QString status(Connection& c, const QString& request)
{
    return c.query(QStringLiteral("SELECT RequestStatus FROM Cardio..tbHrtMaster WHERE RequestNum = ?"), {request}).first().text(0);
}

qint64 cancel(Connection& c, const QString& request, const QString& cash = QStringLiteral("N"))
{
    return c.call(kCancel, {cash, request, QStringLiteral("C100H"), QStringLiteral("E01"), QStringLiteral("HS"), QStringLiteral("wrong patient")})
        .first()
        .integer(u"Cancelled");
}

// A slip of every kind of line: an exam with its reader's fee, a fee line, a
// package (its line and its components at no amount), a drug on a stock card.
void chargeSlip(Connection& c)
{
    addRequest(c, QStringLiteral("1"), QStringLiteral("ECG"));
    addBill(c, QStringLiteral("1"), QStringLiteral("ECG"), QStringLiteral("300"), QStringLiteral("HS"));
    addBill(c, QStringLiteral("1"), QStringLiteral("D07"), QStringLiteral("100"), QStringLiteral("MD"));
    addRequest(c, QStringLiteral("2"), QStringLiteral("D08"), QStringLiteral("P"));
    addBill(c, QStringLiteral("2"), QStringLiteral("D08"), QStringLiteral("200"), QStringLiteral("MD"));
    addRequest(c, QStringLiteral("3"), QStringLiteral("PKG1"));
    addBill(c, QStringLiteral("3"), QStringLiteral("PKG1"), QStringLiteral("1000"), QStringLiteral("HK"));
    addBill(c, QStringLiteral("3"), QStringLiteral("ECG"), QStringLiteral("0"), QStringLiteral("HS"), QStringLiteral("PKG1"));
    addBill(c, QStringLiteral("3"), QStringLiteral("2DE"), QStringLiteral("0"), QStringLiteral("HS"), QStringLiteral("PKG1"));
    addRequest(c, QStringLiteral("4"), QStringLiteral("101"));
    c.execute(QStringLiteral("INSERT INTO Inventory..tbInvLocation (LocationID, ItemID, OnHand) VALUES ('160', '101', 8)"));
    c.execute(QStringLiteral("INSERT INTO Inventory..tbInvStockCard (HospNum, IdNum, ItemID, TransDate, RefNum, Quantity, Amount, LocationID, "
                             "RevenueID, RequestNum) VALUES ('H1', 'A1', '101', ?, 'C100H', 2, 50, '160', 'PH', '4')"),
              {c.serverNow()});
    c.execute(QStringLiteral("INSERT INTO Station..tbNurseLogBook (IdNum, ItemID, RevenueID, RequestNum, RecordStatus) VALUES ('A1', 'ECG', 'HS', '1', 'X')"));
}

class CancelRequestsTest : public testing::TestWithParam<Backend> {};

TEST_P(CancelRequestsTest, EveryLineKindIsReversedOnceAndTheAccountLosesExactlyWhatWasCancelled)
{
    TestDatabase db(GetParam());
    Connection& c = *db.connection();
    chargeSlip(c);
    const Money before = accountNet(c);
    {
        Transaction tx(c);
        for (const char* request : {"1", "3", "4"})
            EXPECT_EQ(cancel(c, QString::fromLatin1(request)), 1) << request;
        tx.commit();
    }
    EXPECT_EQ(accountNet(c), before - Money::fromInt(300 + 100 + 1000 + 50));
    // Nothing deleted: each original line stands beside its one reversal.
    EXPECT_EQ(count(c, QStringLiteral("SELECT COUNT(*) FROM Billing..tbBillCharges WHERE ReversesLine IS NULL")), 6);
    EXPECT_EQ(count(c, QStringLiteral("SELECT COUNT(*) FROM Billing..tbBillCharges r JOIN Billing..tbBillCharges o ON o.LineID = r.ReversesLine "
                                      "WHERE r.Amount = -o.Amount AND r.RequestNum = o.RequestNum")),
              5);
    EXPECT_EQ(count(c, QStringLiteral("SELECT COUNT(*) FROM Billing..tbBillCharges WHERE RequestNum = '2'")), 1);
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
    for (const Case& k : {Case{"W", "N", 0, 0}, Case{"R", "N", 0, 0}, Case{"X", "Y", 1, 0}, Case{"P", "N", 1, 1}}) {
        TestDatabase db(GetParam());
        Connection& c = *db.connection();
        addRequest(c, QStringLiteral("9"), QStringLiteral("ECG"), QString::fromLatin1(k.status));
        addBill(c, QStringLiteral("9"), QStringLiteral("ECG"), QStringLiteral("300"), QStringLiteral("HS"));
        EXPECT_EQ(cancel(c, QStringLiteral("9"), QString::fromLatin1(k.cash)), k.cancelled) << k.status << k.cash;
        EXPECT_EQ(count(c, QStringLiteral("SELECT COUNT(*) FROM Billing..tbBillCharges WHERE ReversesLine IS NOT NULL")), k.reversals)
            << k.status << k.cash;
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
        EXPECT_EQ(accountNet(c), before) << atCommit;
        EXPECT_EQ(count(c, QStringLiteral("SELECT COUNT(*) FROM Cardio..tbHrtMaster WHERE RequestStatus = 'R'")), 0) << atCommit;
        EXPECT_EQ(count(c, QStringLiteral("SELECT COUNT(*) FROM Cardio..tbHrtCancelLog")), 0) << atCommit;
        EXPECT_EQ(count(c, QStringLiteral("SELECT OnHand FROM Inventory..tbInvLocation WHERE ItemID = '101'")), 8) << atCommit;
    }
}

TEST_P(CancelRequestsTest, TwoWorkstationsCancellingTheSameRequestAtOnceReverseItOnce)
{
    TestDatabase db(GetParam(), {.files = true});
    Connection& main = *db.connection();
    chargeSlip(main);
    const Money before = accountNet(main);
    for (int round = 0; round < 5; ++round) {
        const QString request = QStringLiteral("R%1").arg(round);
        addRequest(main, request, QStringLiteral("ECG"));
        addBill(main, request, QStringLiteral("ECG"), QStringLiteral("300"), QStringLiteral("HS"));
        addBill(main, request, QStringLiteral("D07"), QStringLiteral("100"), QStringLiteral("MD"));
        std::barrier start(2);
        std::atomic<int> cancelled = 0;
        auto workstation = [&] {
            auto c = Connection::open(db.settings());
            start.arrive_and_wait();
            try {
                Transaction tx(*c);
                cancelled += static_cast<int>(cancel(*c, request));
                tx.commit();
            } catch (const platform::db::DbError&) {
            }
        };
        std::thread a(workstation);
        std::thread b(workstation);
        a.join();
        b.join();
        EXPECT_EQ(cancelled.load(), 1) << "round " << round;
        EXPECT_EQ(status(main, request), "R");
        EXPECT_EQ(count(main, QStringLiteral("SELECT COUNT(*) FROM Billing..tbBillCharges WHERE RequestNum = '%1' AND ReversesLine IS NOT NULL")
                                  .arg(request)),
                  2);
        EXPECT_EQ(accountNet(main), before) << "round " << round;
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, CancelRequestsTest, ::testing::ValuesIn(support::backends()), support::backendName);

} // namespace
