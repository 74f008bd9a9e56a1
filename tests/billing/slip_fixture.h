/*
 * Writes one patient's charge slip straight into the request, billing, stock and nurse log tables
 * and reads back its status and totals, so that a test can act on the slip in between. The
 * requests, bill lines and stock card all belong to IdNum A1 and slip C100H, and the request
 * number ties each charge to its request. chargeSlip builds the whole slip through addRequest and
 * addBill. The readers query the tables at each call, so they see whatever was changed since.
 */
#pragma once
// A charge slip in the database as request entry leaves it, and what the tests read back.
#include "platform/core/money.h"
#include "platform/db/connection.h"

namespace billing_test {

using platform::Money;
using platform::db::Connection;

// The request number is bound twice, as RequestNum and as NurseRequestNum, so both columns lead to
// the same row. The bound values must keep the order of the question marks.
inline void addRequest(Connection& c, const QString& request, const QString& item, const QString& status = QStringLiteral("X"))
{
    c.execute(QStringLiteral("INSERT INTO Cardio..tbHrtMaster (RequestNum, HospNum, IdNum, ItemID, RefNum, NurseRequestNum, RequestStatus, "
                             "TransDate) VALUES (?, 'H1', 'A1', ?, 'C100H', ?, ?, ?)"),
              {request, item, request, status, c.serverNow()});
}

inline void addBill(Connection& c, const QString& request, const QString& item, const QString& amount, const QString& revenue,
             const QString& package = QString())
{
    // An empty package is stored as NULL rather than as empty text, which keeps a plain line apart
    // from a package's component.
    c.execute(QStringLiteral("INSERT INTO Billing..tbBillCharges (PatientType, IdNum, TransDate, RefNum, ItemID, Amount, RevenueID, Quantity, "
                             "BillKind, PackageID, RequestNum) VALUES ('I', 'A1', ?, 'C100H', ?, ?, ?, 1, 'D', ?, ?)"),
              {c.serverNow(), item, amount, revenue, package.isEmpty() ? QVariant() : QVariant(package), request});
}

// Adds up all charges of A1, whatever their slip. COALESCE turns the NULL that SUM gives over no
// rows into 0. After chargeSlip alone the answer is 1650: bills of 300 + 100 + 200 + 1000 and a
// stock card of 50.
inline Money accountNet(Connection& c)
{
    const Money bills = c.query(QStringLiteral("SELECT COALESCE(SUM(Amount), 0) AS n FROM Billing..tbBillCharges WHERE IdNum = 'A1'"))
                            .first()
                            .money(u"n");
    const Money cards = c.query(QStringLiteral("SELECT COALESCE(SUM(Amount), 0) AS n FROM Inventory..tbInvStockCard WHERE IdNum = 'A1'"))
                            .first()
                            .money(u"n");
    return bills + cards;
}

// Reads the first column of the first row through a double and rounds it, so a whole number that
// comes back as a decimal is still counted.
inline qint64 count(Connection& c, const QString& sql) { return qRound64(c.query(sql).first().value(0).toDouble()); }

inline QString status(Connection& c, const QString& request)
{
    return c.query(QStringLiteral("SELECT RequestStatus FROM Cardio..tbHrtMaster WHERE RequestNum = ?"), {request}).first().text(0);
}

// A slip of every kind of line: an exam with its reader's fee, a fee line, a
// package (its line and its components at no amount), a drug on a stock card.
inline void chargeSlip(Connection& c)
{
    addRequest(c, QStringLiteral("1"), QStringLiteral("ECG"));
    addBill(c, QStringLiteral("1"), QStringLiteral("ECG"), QStringLiteral("300"), QStringLiteral("HS"));
    addBill(c, QStringLiteral("1"), QStringLiteral("D07"), QStringLiteral("100"), QStringLiteral("MD"));
    // This request alone has status P; the others take the default X.
    addRequest(c, QStringLiteral("2"), QStringLiteral("D08"), QStringLiteral("P"));
    addBill(c, QStringLiteral("2"), QStringLiteral("D08"), QStringLiteral("200"), QStringLiteral("MD"));
    addRequest(c, QStringLiteral("3"), QStringLiteral("PKG1"));
    addBill(c, QStringLiteral("3"), QStringLiteral("PKG1"), QStringLiteral("1000"), QStringLiteral("HK"));
    addBill(c, QStringLiteral("3"), QStringLiteral("ECG"), QStringLiteral("0"), QStringLiteral("HS"), QStringLiteral("PKG1"));
    addBill(c, QStringLiteral("3"), QStringLiteral("2DE"), QStringLiteral("0"), QStringLiteral("HS"), QStringLiteral("PKG1"));
    addRequest(c, QStringLiteral("4"), QStringLiteral("101"));
    // The balance is set to 8 outright; the quantity of 2 on the stock card below is not taken off
    // it.
    c.execute(QStringLiteral("INSERT INTO Inventory..tbInvLocation (LocationID, ItemID, OnHand) VALUES ('160', '101', 8)"));
    c.execute(QStringLiteral("INSERT INTO Inventory..tbInvStockCard (HospNum, IdNum, ItemID, TransDate, RefNum, Quantity, Amount, LocationID, "
                             "RevenueID, RequestNum) VALUES ('H1', 'A1', '101', ?, 'C100H', 2, 50, '160', 'PH', '4')"),
              {c.serverNow()});
    c.execute(QStringLiteral("INSERT INTO Station..tbNurseLogBook (IdNum, ItemID, RevenueID, RequestNum, RecordStatus) VALUES ('A1', 'ECG', 'HS', '1', 'X')"));
}

} // namespace billing_test
