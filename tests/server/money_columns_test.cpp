// Four-decimal columns compare, sort and take their greatest as numbers, and
// an amount a statement computes and writes back keeps every digit, alike on
// both backends (SQLite keeps such a column as text).
#include "billing/slip_fixture.h"
#include "platform/core/money.h"
#include "platform/db/connection.h"
#include "support/test_database.h"

#include <gtest/gtest.h>

namespace {

using platform::Money;
using platform::db::Connection;
using support::Backend;
using support::TestDatabase;

// Checks that stored amounts behave as exact decimal numbers in comparisons, sorting, totals and
// reversals. Each test fills a new database with amounts written as text, lets a procedure or
// query work on them, and compares the outcome with amounts parsed from literals by this helper.
// Going through Money on both sides makes the comparison one of values, so 9 and 9.0000 count as
// equal.
Money amount(const char* text) { return Money::parse(QString::fromLatin1(text)).value(); }

class MoneyColumnsTest : public testing::TestWithParam<Backend> {};

// Each balance is given to a patient of its own and also to the shared patient PALL, so the same
// amounts are tested one by one and together.
TEST_P(MoneyColumnsTest, BalancesCompareSortAndPeakAsNumbers)
{
    TestDatabase db(GetParam());
    Connection& c = *db.connection();
    // The balance is passed on as given, here as text, so it is stored in the form the case spells
    // it.
    const auto addAccount = [&](const QString& hospNum, const QString& idNum, const QVariant& balance) {
        c.execute(QStringLiteral("INSERT INTO Patient_Data..tbOldAccounts (IdNum, HospNum, Balance) VALUES (?, ?, ?)"), {idNum, hospNum, balance});
    };
    const auto admit = [&](const QString& hospNum, const QString& idNum) {
        c.execute(QStringLiteral("INSERT INTO Patient_Data..tbPatient (IdNum, HospNum, AdmDate) VALUES (?, ?, ?)"),
                  {idNum, hospNum, QDateTime(QDate(2026, 3, 1), QTime(8, 0))});
    };
    // Returns "none" when the procedure gives no row, which is how it reports a patient who owes
    // nothing.
    const auto owed = [&](const QString& idNum) {
        const auto rows = c.call(QStringLiteral("PATIENT_DATA..sp_Adm_ComputePatientsOldAccounts"), {idNum});
        return rows.empty() ? QStringLiteral("none") : rows.first().text(u"Amount");
    };
    // As the program saves them (four decimals) and as typed elsewhere.
    const char* const cases[][2] = {{"9", "9.0000"}, {"10.5", "10.5000"}, {"0.0000", "none"}, {"-45.5", "none"}};
    int n = 0;
    for (const auto& [balance, expected] : cases) {
        // The first case makes patient P1 with admission A1 and old account O1 holding 9, and
        // expects 9.0000 owed.
        const QString hospNum = QStringLiteral("P%1").arg(++n);
        admit(hospNum, QStringLiteral("A%1").arg(n));
        addAccount(hospNum, QStringLiteral("O%1").arg(n), QString::fromLatin1(balance));
        addAccount(QStringLiteral("PALL"), QStringLiteral("Q%1").arg(n), QString::fromLatin1(balance));
        EXPECT_EQ(owed(QStringLiteral("A%1").arg(n)), QLatin1String(expected)) << balance;
    }
    admit(QStringLiteral("PALL"), QStringLiteral("AALL"));
    // Only balances above zero are added: 9 + 10.5 = 19.5. Counting the credit of -45.5 as well
    // would give -26.
    EXPECT_EQ(owed(QStringLiteral("AALL")), "19.5000");

    const QString all = QStringLiteral(" FROM Patient_Data..tbOldAccounts WHERE HospNum = 'PALL'");
    // The cast is what makes the order numeric; as text, 9 would come before 10.5 because its
    // first character is greater.
    const auto ordered = c.query(QStringLiteral("SELECT Balance") + all + QStringLiteral(" ORDER BY CAST(Balance AS NUMERIC) DESC"));
    QList<Money> order;
    for (int i = 0; i < ordered.size(); ++i)
        order << ordered[i].money(u"Balance");
    // Money() is zero and stands for the 0.0000 balance.
    EXPECT_EQ(order, (QList<Money>{amount("10.5"), amount("9"), Money(), amount("-45.5")}));
    const auto peaks = c.query(QStringLiteral("SELECT MAX(CAST(Balance AS NUMERIC)) AS Most, MIN(CAST(Balance AS NUMERIC)) AS Least") + all);
    // Compared as text the greatest would be 9.
    EXPECT_EQ(peaks.first().money(u"Most"), amount("10.5"));
    EXPECT_EQ(peaks.first().money(u"Least"), amount("-45.5"));
    // Both ends are included, so the balances 0.0000 and 9 match and the other two do not.
    EXPECT_EQ(c.query(QStringLiteral("SELECT IdNum") + all + QStringLiteral(" AND CAST(Balance AS NUMERIC) BETWEEN 0 AND 9")).size(), 2);
}

// A cancellation writes the reversing lines and the stock back on hand with
// amounts of sixteen digits, which binary floating point would round.
TEST_P(MoneyColumnsTest, ACancellationReversesLargeAmountsToTheLastDigit)
{
    TestDatabase db(GetParam());
    Connection& c = *db.connection();
    billing_test::addRequest(c, QStringLiteral("7"), QStringLiteral("101"));
    billing_test::addBill(c, QStringLiteral("7"), QStringLiteral("101"), QStringLiteral("922337203685.4775"), QStringLiteral("PH"));
    // The cancellation must add the card's quantity to this stock: 987654321098.7654 + 1.0001 =
    // 987654321099.7655.
    c.execute(QStringLiteral("INSERT INTO Inventory..tbInvLocation (LocationID, ItemID, OnHand) VALUES ('160', '101', '987654321098.7654')"));
    // The card carries the same reference C100H, request 7 and revenue PH that are passed to the
    // cancellation below.
    c.execute(QStringLiteral("INSERT INTO Inventory..tbInvStockCard (HospNum, IdNum, ItemID, TransDate, RefNum, Quantity, Amount, LocationID, "
                             "RevenueID, RequestNum) VALUES ('H1', 'A1', '101', ?, 'C100H', '1.0001', '123456789012.3456', '160', 'PH', '7')"),
              {c.serverNow()});
    const auto cancelled = c.call(QStringLiteral("Cardio..spHrt_Cancel_Requests"),
                                  {QStringLiteral("N"), QStringLiteral("7"), QStringLiteral("C100H"), QStringLiteral("E01"), QStringLiteral("PH"),
                                   QStringLiteral("wrong patient")});
    // Stops the test if nothing was cancelled, since the checks below read the first row of each
    // result.
    ASSERT_EQ(cancelled.first().integer(u"Cancelled"), 1);

    // The filter picks the line that reverses another and leaves out the original charge, which
    // has the same amount with the opposite sign.
    EXPECT_EQ(c.query(QStringLiteral("SELECT Amount FROM Billing..tbBillCharges WHERE ReversesLine IS NOT NULL")).first().money(u"Amount"),
              amount("-922337203685.4775"));
    const auto card = c.query(QStringLiteral("SELECT Quantity, Amount FROM Inventory..tbInvStockCard WHERE ReversesCard IS NOT NULL"));
    EXPECT_EQ(card.first().money(u"Quantity"), amount("-1.0001"));
    EXPECT_EQ(card.first().money(u"Amount"), amount("-123456789012.3456"));
    EXPECT_EQ(c.query(QStringLiteral("SELECT OnHand FROM Inventory..tbInvLocation WHERE ItemID = '101'")).first().money(u"OnHand"),
              amount("987654321099.7655"));
}

// Runs both tests on each backend.
INSTANTIATE_TEST_SUITE_P(Backends, MoneyColumnsTest, testing::ValuesIn(support::backends()), support::backendName);

} // namespace
