/*
 * Ties the item and the look-up together: Drug holds one DrugItem and shows it through its base's
 * Drug member, so a connection given to the look-up reaches the item callers use.
 */
#pragma once
#include "hospital/outside_objects.h"

namespace hospital {

// Our drug or supply item, with its stock card.
class DrugItem : public DrugRecord {
public:
    void setConnection(ConnectionPtr connection) { connection_ = std::move(connection); }
    bool SearchDrug(const QString& code, const QString& location) override;
    qint64 AppendStockCard(const QString& hospNum, const QString& idNum, const QString& itemID, const QString& transDate,
                           const QString& refNum, double quantity, int qtyReturned, Money amount, const QString& userID,
                           const QString& frequency, const QString& requestedByID, const QString& locationID, const QString& remarks,
                           const QString& roomID, int discount, const QString& revenueID, const QString& postedRevenueID,
                           const QString& departmentID, const QString& batchNo = QString(), const QString& expiryDate = QString(),
                           const QString& requestNum = QString()) override;

private:
    // Shared with whoever handed it over; null until setConnection().
    ConnectionPtr connection_;
};

// Our drug and supply look-up.
class Drug : public clsDorvel {
public:
    // item_ is built by its initialiser before this body runs, so the base never gets a null item.
    // The prefix is needed because plain Drug names this class here.
    Drug() { clsDorvel::Drug = item_; }
    bool InitConnect(const ConnectionPtr& connection) override;

private:
    std::shared_ptr<DrugItem> item_ = std::make_shared<DrugItem>();
};

} // namespace hospital
