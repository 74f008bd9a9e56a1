#pragma once
// The log-book service shared by request entry and the result forms.
#include <QString>

namespace results {

class clsLogBook {
public:
    // Warns ("WARNING!") when the admission already carries a charge of the
    // item under that revenue code; never stops the caller.
    void WarningAlreadyCharge(const QString& strIDNumber, const QString& strRevenueID, const QString& strExamID,
                              const QString& strExam);
};

// The program's one shared instance.
clsLogBook& sharedLogBook();

} // namespace results
