/*
 * Turns a typed revenue code into its stored row, kept in one shared instance. ValidateRevenue
 * tries the code as an exact match, then asks for a count, and opens the pick list only when that
 * count is above zero. A picked code goes through takeExact as well, so the fields are filled in
 * one place.
 */
#include "cashier/cls_revenue_code.h"

#include "cashier/frm_search.h"
#include "platform/db/connection.h"
#include "platform/ui/modal.h"
#include "platform/ui/msg_box.h"
#include "session/session.h"

#include <QApplication>

namespace cashier {

namespace {

const QString kSearch = QStringLiteral("spHrt_SearchRevenue");

} // namespace

clsRevenueCode& revenueCode()
{
    static clsRevenueCode instance;
    return instance;
}

// A code that is not exactly one revenue (a picked code gone since the list
// was read included) takes nothing.
bool clsRevenueCode::takeExact(const QString& code)
{
    const auto rows = session::state().gConnection->call(kSearch, {QStringLiteral("1"), code});
    if (rows.size() != 1)
        return false;
    const auto row = rows[0];
    revenueId_ = row.text(u"RevenueId");
    revenue_ = row.text(u"Revenue");
    withItems_ = row.text(u"WithItems");
    searchInventory_ = row.flag(u"SearchInventory");
    locationId_ = row.text(u"LocationID");
    inventoryCode_ = row.text(u"invcode");
    return true;
}

bool clsRevenueCode::ValidateRevenue(const QString& RevenueId)
{
    if (takeExact(RevenueId))
        return true;
    // The first argument selects what the procedure answers: 1 the row itself, 2 the count in
    // recCount, 0 the rows of the list.
    const auto count = session::state().gConnection->call(kSearch, {QStringLiteral("2"), RevenueId});
    if (count.empty() || count[0].text(u"recCount").toLongLong() <= 0) {
        platform::ui::msgBox(QStringLiteral("Item does not exists."), platform::ui::vbExclamation);
        return false;
    }
    frmSearch list(QApplication::activeWindow());
    list.setSearchCaption(QStringLiteral("Revenue Codes"));
    list.setCriteria(RevenueId);
    list.setQuery(kSearch, {QStringLiteral("0"), QStringLiteral("##")});
    platform::ui::showModal(&list);
    return list.Valid() && takeExact(list.ResultCode());
}

} // namespace cashier
