#include "results/framework/cls_log_book.h"

#include "platform/ui/msg_box.h"
#include "session/session.h"

namespace results {

void clsLogBook::WarningAlreadyCharge(const QString& strIDNumber, const QString& strRevenueID, const QString& strExamID,
                                      const QString& strExam)
{
    const auto charges = session::state().gConnection->call(QStringLiteral("Cardio..sp_Check_CurrentCharges"),
                                                            {strIDNumber, strRevenueID, strExamID});
    if (charges.empty() || charges.first().money(u"Amount") <= platform::Money())
        return;
    platform::ui::msgBox(QStringLiteral("Patient was already charged with (") + strExamID + QStringLiteral(") ") + strExam +
                             QStringLiteral(" at ") + charges.first().text(u"DateCharge"),
                         platform::ui::vbInformation, QStringLiteral("WARNING!"));
}

clsLogBook& sharedLogBook()
{
    static clsLogBook instance;
    return instance;
}

} // namespace results
