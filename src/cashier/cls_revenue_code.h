#pragma once
// The revenue code a charge line begins with: the typed code turned into the
// revenue's stored row, directly or through the "Revenue Codes" list.
#include <QString>

namespace cashier {

class clsRevenueCode {
public:
    // True when a revenue was found (exactly, or picked from the list), with
    // the properties set to it; False leaves them as the last success set them.
    bool ValidateRevenue(const QString& RevenueId);

    const QString& RevenueId() const { return revenueId_; }
    const QString& Revenue() const { return revenue_; }
    const QString& WithItems() const { return withItems_; }
    bool SearchInventory() const { return searchInventory_; }
    const QString& LocationID() const { return locationId_; }
    const QString& InventoryCode() const { return inventoryCode_; }

private:
    bool takeExact(const QString& code);

    QString revenueId_;
    QString revenue_;
    QString withItems_;
    bool searchInventory_ = false;
    QString locationId_;
    QString inventoryCode_;
};

// The one instance of the program.
clsRevenueCode& revenueCode();

} // namespace cashier
