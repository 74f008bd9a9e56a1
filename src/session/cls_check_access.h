#pragma once
// The rights check that guards the main window's entries.
#include <QString>

namespace session {

class clsCheckAccess {
public:
    // True when the employee holds the right; the ID is compared trimmed.
    bool WithRights(const QString& employeeCode, const QString& strFormID);
};

} // namespace session
