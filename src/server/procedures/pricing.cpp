// Procedures the request forms' pricing asks.
#include "platform/db/connection.h"
#include "platform/db/procedures.h"

namespace server {
namespace {

using namespace platform::db;

// One row (column Class, empty for an account without a class) for a known
// admission or out-patient visit, taken from its account; no row otherwise.
Rows checkIfHmo(Connection& c, const QVariantList& args)
{
    requireArgumentCount(QStringLiteral("Radiology_CheckIfHMO"), args, {1});
    const QString idNum = argTrimmed(args, 0);
    return c.query(QStringLiteral("SELECT COALESCE(k.Class, '') AS Class FROM "
                                  "(SELECT AccountNum FROM Patient_Data..tbPatient WHERE IdNum = ? "
                                  "UNION ALL SELECT AccountNum FROM Patient_Data..tbOutPatient WHERE IdNum = ?) a "
                                  "LEFT JOIN Build_File..tbCoAccountClass k ON k.AccountNum = a.AccountNum"),
                   {idNum, idNum});
}

} // namespace

QUELLIX_PROCEDURE("RADIOLOGY..Radiology_CheckIfHMO", checkIfHmo);

} // namespace server
