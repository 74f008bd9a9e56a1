#pragma once
#include "hospital/outside_objects.h"
#include "platform/db/rows.h"

namespace hospital {

// Our drug and supply pick list over Inventory's items.
class DrugList : public clsMelvane {
public:
    bool InitConnection(const ConnectionPtr& connection) override;
    QString ShowList(const QString& criteria, bool stockedOnly = true, const QString& location = QString()) override;

    // The items whose code or name begins with the text, as the list shows them.
    platform::db::Rows listing(const QString& filter, bool stockedOnly, const QString& location);

private:
    ConnectionPtr connection_;
};

} // namespace hospital
