#pragma once
// Previews a stored result's report straight from the result list, by the
// letter of its log-book row; letters it has no report for print nothing.
#include <QString>

namespace results::desk {

class clsHeartViewer {
public:
    // Returns when the last preview is closed; nothing is said when the
    // request has no log-book row or its letter has no report.
    void ViewHeartResult(const QString& strRequestNum);
};

// The session's one instance.
clsHeartViewer& sharedHeartViewer();

} // namespace results::desk
