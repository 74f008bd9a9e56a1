#include "session/cls_check_access.h"

#include "session/session.h"

namespace session {

bool clsCheckAccess::WithRights(const QString& employeeCode, const QString& strFormID)
{
    // The procedure answers from that employee's own rights row, so a check
    // never sees the rights another workstation is asking about.
    const auto rows = userConnection().call(QStringLiteral("CARDIO..spHeart_GetSavedUserRights"), {employeeCode});
    const QString wanted = strFormID.trimmed();
    for (int i = 0; i < rows.size(); ++i)
        if (rows[i].text(u"RightsID") == wanted)
            return true;
    return false;
}

} // namespace session
