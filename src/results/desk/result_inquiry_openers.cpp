/*
 * Registers the openers under window names, with the argument types as part of each registration,
 * so a caller needs only the name and a matching signature. The openers that set values do so
 * before the modal call, since that call returns only when the window has closed.
 */
#include "results/desk/result_inquiry_openers.h"

#include "platform/ui/modal.h"
#include "results/desk/frm_entry.h"
#include "results/desk/frm_interpretation.h"
#include "results/desk/frm_result_inq.h"
#include "results/desk/frm_result_inquiry.h"
#include "results/desk/frm_search_previous.h"
#include "results/framework/result_form_interface.h"
#include "session/window_openers.h"

namespace results::desk {

void installResultInquiry()
{
    // This only hands over a factory. The opener below casts the form of this name to frmEntry
    // without a check, so the name must go on producing that type.
    ResultForms::add(QStringLiteral("frmEntry"), [] { return std::make_unique<frmEntry>(); });
    auto& w = session::windows();
    // The one free-text form, opened by its request number, without an owner.
    w.add<void(const QString&, bool)>(QStringLiteral("frmEntry"), [](const QString& requestNumber, bool showRecord) {
        auto* form = static_cast<frmEntry*>(ResultForms::shared(QStringLiteral("frmEntry")));
        form->setRequestNumber(requestNumber);
        form->setShowRecord(showRecord);
        platform::ui::showModal(form);
    });
    w.add<void(const session::Placement&)>(QStringLiteral("frmResultInquiry"), &frmResultInquiry::open);
    w.add<void()>(QStringLiteral("frmSearchPrevious"), &showSearchPrevious);
    w.add<void(ResultInquiryAccess::Action)>(ResultInquiryAccess::kWindow, &reachResultList);
    // The picker's selector, then its Interpretation once it has closed.
    w.add<QString(const QString&)>(QStringLiteral("frmInterpretation"), [](const QString& ecgExam) {
        frmInterpretation& picker = sharedInterpretation();
        picker.setEcgExam(ecgExam);
        platform::ui::showModal(&picker);
        return picker.Interpretation();
    });
}

} // namespace results::desk
