/*
 * Shows the drug and supply pick list and answers the code picked. ShowList() lets the dialog call
 * listing() for each text typed, on the connection InitConnection() stored.
 */
#include "hospital/drug_list.h"

#include "hospital/frm_search_list.h"
#include "hospital/lookup_sql.h"
#include "platform/ui/modal.h"

namespace hospital {

bool DrugList::InitConnection(const ConnectionPtr& connection)
{
    connection_ = connection;
    return connection_ && connection_->raw().isOpen();
}

platform::db::Rows DrugList::listing(const QString& filter, bool stockedOnly, const QString& location)
{
    // The inner join drops items without a row at the location; the left join keeps them, with
    // null prices.
    QString sql = QStringLiteral("SELECT i.ItemID, i.ItemName, l.SellingPriceIn, l.SellingPriceOut FROM Inventory..tbInvMaster i ")
                  + (stockedOnly ? QStringLiteral("JOIN") : QStringLiteral("LEFT JOIN"))
                  + QStringLiteral(" Inventory..tbInvLocation l ON l.ItemID = i.ItemID AND l.LocationID = ? WHERE i.Inactive = 0");
    QVariantList params{location.trimmed()};
    if (DrugsORCSR)
        sql += QStringLiteral(" AND i.IsDrug = 1");
    if (filter.isEmpty())
        return connection_->query(sql + QStringLiteral(" ORDER BY 2"), params);
    const QVariantList range = prefixRange(filter);
    // Each half repeats the whole statement, so its parameters repeat in the same order: location,
    // then the two bounds. UNION drops the double when code and name both match.
    return connection_->query(sql + QStringLiteral(" AND i.ItemID >= ? AND i.ItemID < ? UNION ") + sql
                                  + QStringLiteral(" AND i.ItemName >= ? AND i.ItemName < ? ORDER BY 2"),
                              params + range + params + range);
}

QString DrugList::ShowList(const QString& criteria, bool stockedOnly, const QString& location)
{
    if (!connection_ || !mayOpenList(*this, connection_))
        return {};
    frmSearchList list(ListTitle,
                       {QStringLiteral("Code"), QStringLiteral("Description"), QStringLiteral("Price (In)"), QStringLiteral("Price (Out)")},
                       [=, this](const QString& f) { return listing(f, stockedOnly, location); }, criteria.trimmed());
    // An empty list is not shown; the caller gets the same empty text as after a cancel.
    if (list.rowCount() == 0 || platform::ui::showModal(&list) != QDialog::Accepted)
        return {};
    return list.pickedKey();
}

} // namespace hospital
