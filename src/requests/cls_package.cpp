#include "requests/cls_package.h"

#include "platform/core/date_text.h"
#include "requests/cls_function.h"
#include "session/session.h"

namespace requests {

using platform::Money;
using platform::db::Row;
using platform::db::Rows;

namespace {

struct PackageItem {
    QString itemId;
    QString revenueId;
    QString locationId;
    QString invCode;
    Money amount;
    double quantity = 1;
};

// The package's items in the order they are listed; an empty amount is 0
// and an empty quantity 1.
QVector<PackageItem> listItems(Connection& c, const QString& packageCode)
{
    const Rows rows = c.call(QStringLiteral("Cardio..spHrt_ShowPackageList"), {packageCode});
    QVector<PackageItem> items;
    for (int i = 0; i < rows.size(); ++i) {
        const Row r = rows[i];
        PackageItem item;
        item.itemId = r.text(u"itemid").trimmed();
        item.revenueId = r.text(u"RevenueId").trimmed();
        item.locationId = r.text(u"LocationID").trimmed();
        item.invCode = r.text(u"invcode").trimmed();
        item.amount = Money::fromText(r.text(u"Amount"));
        const QString quantity = r.text(u"quantity").trimmed();
        item.quantity = quantity.isEmpty() ? 1 : quantity.toDouble();
        items.append(item);
    }
    return items;
}

QString employeeCode() { return session::state().gCurrentUser->EmployeeCode(); }

} // namespace

void clsPackage::getTime(Connection& c) { stamp_ = c.serverNow(); }

bool clsPackage::Check_ExistsPackage(Connection& c, const QString& strPackageID) { return !listItems(c, strPackageID.trimmed()).isEmpty(); }

void clsPackage::Save_AssessPackage(Connection& c, const QString& strRefNum, const QString& strRequestNum, const QString& strPackageCode)
{
    getTime(c);
    const QString package = strPackageCode.trimmed();
    const QString stamp = platform::toMdyTime(stamp_);
    for (const PackageItem& item : listItems(c, package))
        c.call(QStringLiteral("Cardio..sp_addcashasses"),
               {idNum_, patientName_, stamp, strRequestNum, item.itemId, decimalText(item.amount), employeeCode(), strRefNum,
                item.revenueId, QStringLiteral("HS"), hospNum_, package});
}

// The package line carries the package's price; its items are kept, tagged
// with the package, at no amount of their own, so that no total counts them again.
void clsPackage::Save_ChargePackage(Connection& c, const QString& strPType, const QString& strRefNum, const QString& strRequestNum,
                                    const QString& strPackageCode)
{
    getTime(c);
    const QString package = strPackageCode.trimmed();
    const QString stamp = platform::toMdyTime(stamp_);
    const QString user = employeeCode();
    for (const PackageItem& item : listItems(c, package)) {
        QString department = QStringLiteral("HS");
        QString kind = QStringLiteral("D");
        if (item.revenueId == QLatin1String("HS")) {
            department.clear();
        } else if (item.revenueId == QLatin1String("MD")) {
            kind = QStringLiteral("P");
        } else if (!item.locationId.isEmpty()) {
            const qint64 line = sharedFunction().Save_StockPharmaCSRItem(c, hospNum_.trimmed(), idNum_.trimmed(), item.itemId, strRefNum,
                                                                         item.quantity, Money(), user, item.locationId,
                                                                         roomID_.trimmed(), strRequestNum.trimmed(), item.invCode);
            // Only the line just posted: an earlier line of the same item on this
            // slip, charged on its own, is not part of the package.
            c.execute(QStringLiteral("UPDATE Inventory..tbInvStockCard SET PackageID = ? WHERE StockCardID = ?"), {package, line});
            continue;
        }
        c.call(QStringLiteral("Cardio..sp_addbill"),
               {strPType, idNum_, stamp, strRefNum, item.itemId, decimalText(Money()), item.revenueId, user, decimalText(item.quantity),
                department, kind, doctorCode_, outsideDoctor_, package, strRequestNum.trimmed()});
    }
}

} // namespace requests
