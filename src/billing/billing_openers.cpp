#include "billing/billing_openers.h"

#include "billing/frm_cancel.h"
#include "billing/frm_cancellation.h"
#include "billing/frm_display_out_patient.h"
#include "billing/frm_patient_ledger.h"
#include "billing/frm_re_printing.h"
#include "billing/frm_receivable_search.h"
#include "billing/frm_ref_num_search.h"
#include "platform/db/error.h"
#include "platform/ui/handler_guard.h"
#include "platform/ui/modal.h"
#include "platform/ui/msg_box.h"
#include "session/mdi_main_menu.h"
#include "session/window_openers.h"

#include <QPointer>
#include <memory>

namespace billing {

void installBillingOpeners()
{
    auto& w = session::windows();
    w.add<void()>(QStringLiteral("frmCancellation"), [] {
        frmCancellation form;
        platform::ui::showModal(&form);
    });
    w.add<void(const session::Placement&)>(QStringLiteral("frmPatientLedger"), [](const session::Placement& at) {
        frmPatientLedger form(session::mainMenu());
        form.move(platform::ui::twipsToPixels(at.leftTwips.value_or(0)), platform::ui::twipsToPixels(at.topTwips.value_or(0)));
        platform::ui::showModal(&form);
    });
    w.add<void()>(QStringLiteral("frmRePrinting"), [] {
        frmRePrinting form(session::mainMenu());
        form.move(0, 0);
        platform::ui::showModal(&form);
    });
    // The out-patient picker: one instance, which keeps its result after it closes for its opener to read.
    w.add<QWidget*()>(QStringLiteral("frmDisplayOutPatient"), []() -> QWidget* {
        static QPointer<frmDisplayOutPatient> picker;
        if (!picker)
            picker = new frmDisplayOutPatient(session::mainMenu());
        return picker;
    });
    // One billed-patient search at a time; opening it again brings it forward.
    w.add<void()>(QStringLiteral("frmReceivableSearch"), [] {
        static QPointer<frmReceivableSearch> search;
        if (!search) {
            search = new frmReceivableSearch(session::mainMenu());
            search->setAttribute(Qt::WA_DeleteOnClose);
        }
        search->show();
        search->raise();
        search->activateWindow();
    });
    // The result worklist's cancel hand-off: the chosen line's hospital and
    // admission numbers, request number, item code, slip and revenue code.
    w.add<void(const QString&, const QString&, const QString&, const QString&, const QString&, const QString&)>(
        QStringLiteral("frmCancel"), [](const QString& hospNum, const QString& idNum, const QString& requestNum, const QString& itemId,
                                        const QString& refNum, const QString& revenueId) {
            auto* dialog = new frmCancel(session::mainMenu());
            dialog->setAttribute(Qt::WA_DeleteOnClose);
            dialog->PatHospNum = hospNum;
            dialog->PatIdNum = idNum;
            dialog->PatRequestNum = requestNum;
            dialog->PatItemID = itemId;
            dialog->PatRefnum = refNum;
            dialog->txtRevenueID->setText(revenueId);
            if (platform::ui::guarded([dialog] { dialog->Form_Load(); }))
                dialog->show();
            else
                dialog->deleteLater();
        });
    // A search that answers while it loads is never shown; one that cannot
    // reach its database says so, and its answer stays the search value.
    w.add<QWidget*(const QString&, const QString&, const QString&)>(
        QStringLiteral("frmRefNumSearch"), [](const QString& trans, const QString& value, const QString& section) -> QWidget* {
            auto dialog = std::make_unique<frmRefNumSearch>(trans, value, section);
            try {
                if (!dialog->load())
                    return nullptr;
            } catch (const platform::db::DbError& e) {
                platform::ui::showDbError(e);
                return nullptr;
            }
            dialog->setAttribute(Qt::WA_DeleteOnClose);
            return dialog.release();
        });
}

} // namespace billing
