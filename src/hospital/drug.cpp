/*
 * Looks up an item with its prices at one location, and posts stock card lines that lower the
 * stock on hand there. InitConnect() must come first, because it hands the item the connection
 * both work on; without one the look-up answers False and the posting throws.
 */
#include "hospital/drug.h"

#include "platform/core/date_text.h"
#include "platform/db/error.h"

namespace hospital {

bool Drug::InitConnect(const ConnectionPtr& connection)
{
    // A null connection is handed on too, which puts the item back in its unconnected state.
    item_->setConnection(connection);
    return connection && connection->raw().isOpen();
}

bool DrugItem::SearchDrug(const QString& code, const QString& location)
{
    const QString key = code.trimmed();
    if (!connection_ || key.isEmpty())
        return false;
    // The inner join needs a location row: an item in the master but without a row at this
    // location counts as not found.
    const auto rows = connection_->query(QStringLiteral("SELECT i.ItemID, i.ItemName, i.Inactive, l.SellingPriceIn, l.SellingPriceOut "
                                                        "FROM Inventory..tbInvMaster i JOIN Inventory..tbInvLocation l "
                                                        "ON l.ItemID = i.ItemID WHERE i.ItemID = ? AND l.LocationID = ?"),
                                         {key, location.trimmed()});
    // A miss returns before any field is written, so they still hold the item found before; go by
    // the result.
    if (rows.empty())
        return false;
    const auto r = rows.first();
    // Status is True for an inactive item, which is found like any other.
    Status = r.flag(u"Inactive");
    DrugCode = r.text(u"ItemID");
    DrugName = r.text(u"ItemName");
    Invent = {r.money(u"SellingPriceIn"), r.money(u"SellingPriceOut")};
    return true;
}

// Posts on the object's connection, which is the session's: a save's
// transaction covers the line, and a rolled-back save leaves none.
qint64 DrugItem::AppendStockCard(const QString& hospNum, const QString& idNum, const QString& itemID, const QString& transDate,
                                 const QString& refNum, double quantity, int qtyReturned, Money amount, const QString& userID,
                                 const QString& frequency, const QString& requestedByID, const QString& locationID,
                                 const QString& remarks, const QString& roomID, int discount, const QString& revenueID,
                                 const QString& postedRevenueID, const QString& departmentID, const QString& batchNo,
                                 const QString& expiryDate, const QString& requestNum)
{
    if (!connection_)
        throw platform::db::DbError(QStringLiteral("The drug object has no connection."));
    // Parsed before the transaction starts, so a bad date writes nothing.
    const QDateTime when = platform::parseMdyTime(transDate);
    if (!when.isValid())
        throw platform::db::DbError(QStringLiteral("Invalid stock card date: ") + transDate);
    // At the four decimals its columns keep: the shortest form would round a
    // quantity to six digits, or write it with an exponent.
    const QString quantityText = QString::number(quantity, 'f', Money::kDecimals);
    auto& db = *connection_;
    platform::db::Transaction tx(db);
    const auto rows = db.query(
        QStringLiteral("INSERT INTO Inventory..tbInvStockCard (HospNum, IdNum, ItemID, TransDate, RefNum, Quantity, QtyReturned, Amount, "
                       "UserID, Frequency, RequestedByID, LocationID, Remarks, RoomID, Discount, RevenueID, PostedRevenueID, "
                       "DepartmentID, BatchNo, ExpiryDate, RequestNum) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
                       "RETURNING StockCardID"),
        {hospNum.trimmed(), idNum.trimmed(), itemID.trimmed(), when, refNum.trimmed(), quantityText, qtyReturned,
         amount.toText(), userID, frequency, requestedByID, locationID.trimmed(), remarks, roomID.trimmed(), discount, revenueID,
         postedRevenueID, departmentID, batchNo, expiryDate, requestNum.trimmed()});
    // The same text goes to both statements, so the card and the stock move by the same amount:
    // 2.5 is sent as 2.5000 and takes 10 on hand down to 7.5. A negative quantity raises it.
    db.execute(QStringLiteral("UPDATE Inventory..tbInvLocation SET OnHand = numeric_sub(OnHand, ?) WHERE LocationID = ? AND ItemID = ?"),
               {quantityText, locationID.trimmed(), itemID.trimmed()});
    tx.commit();
    // The insert has one row of values, so RETURNING gives exactly one ID.
    return rows.first().integer(u"StockCardID");
}

} // namespace hospital
