#include "session/cls_check_access.h"

#include "platform/ui/handler_guard.h"
#include "platform/ui/msg_box.h"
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

bool grantedToCurrentUser(const QString& rightsId)
{
    bool ok = false;
    if (!platform::ui::guarded([&] { ok = clsCheckAccess().WithRights(state().gCurrentUser->EmployeeCode(), rightsId); }))
        return false;
    if (!ok)
        platform::ui::msgBox(QStringLiteral("Access denied"), platform::ui::vbCritical);
    return ok;
}

} // namespace session
