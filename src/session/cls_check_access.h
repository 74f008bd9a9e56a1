#pragma once
// The rights check that guards the main window's entries.
#include <QString>

namespace session {

class clsCheckAccess {
public:
    // True when the employee holds the right; the ID is compared trimmed.
    bool WithRights(const QString& employeeCode, const QString& strFormID);
};

// The check every guarded entry makes for the logged-in user: "Access denied"
// when refused; a check that cannot be made says why and refuses too.
bool grantedToCurrentUser(const QString& rightsId);

} // namespace session
