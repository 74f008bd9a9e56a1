#pragma once
// The result inquiry's list of results as a result form opened from it
// reaches it when the form closes: to show it again or to close it too. The
// list is found through the window registry under "frmResultInq", so no form
// names the inquiry's window.
#include <QString>

namespace results {

class ResultInquiryAccess {
public:
    enum class Action { Show, Close };
    // The registry's entry and its call: void(ResultInquiryAccess::Action).
    static inline const QString kWindow = QStringLiteral("frmResultInq");

    // Shows the list again without waiting; when it was closed it is opened
    // anew, for the patient it last listed.
    static void show();
    // Closes the list when one is open.
    static void close();
};

} // namespace results
