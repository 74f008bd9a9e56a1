// The procedures of the report windows.
#include "platform/db/connection.h"
#include "platform/db/procedures.h"

namespace {

using namespace platform::db;

// The sections a transaction report can be run for: the active revenue codes of the department.
Rows listSection(Connection& c, const QVariantList& args)
{
    platform::db::requireArgumentCount(QStringLiteral("spHrt_ListSection"), args, {0});
    return c.query(QStringLiteral("SELECT RevenueID AS SectionID, ItemName AS SectionName FROM Build_File..tbCoRevenueCode "
                                  "WHERE HSActive = 'Y' AND RecordStatus = 'A' ORDER BY RevenueID"));
}

} // namespace

QUELLIX_PROCEDURE("Cardio..spHrt_ListSection", listSection);
