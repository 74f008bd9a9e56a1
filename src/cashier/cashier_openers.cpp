/*
 * Gives the session's window registry an opener for each of three cash desk windows. The two form
 * openers build the form on the stack with the active window as parent, so it is gone when the
 * lambda returns after showModal.
 */
#include "cashier/cashier_openers.h"

#include "cashier/frm_assesment.h"
#include "cashier/frm_list_assessment.h"
#include "cashier/frm_patients.h"
#include "cashier/walk_in.h"
#include "platform/ui/modal.h"
#include "session/window_openers.h"

#include <QApplication>

namespace cashier {

void installCashierOpeners()
{
    session::windows().add<WalkInOpener>(kWalkInWindow, [](const QString& orNum, const QString& amount) {
        frmPatients form(QApplication::activeWindow());
        form.setPatOrNum(orNum);
        form.setPatAmount(amount);
        platform::ui::showModal(&form);
    });
    session::windows().add<void()>(QStringLiteral("frmAssesment"), [] {
        frmAssesment form(QApplication::activeWindow());
        platform::ui::showModal(&form);
    });
    session::windows().add<void(const session::Placement&)>(QStringLiteral("frmListAssessment"), showAssessmentList);
}

} // namespace cashier
