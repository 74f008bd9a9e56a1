#include "requests/request_forms.h"

#include "platform/ui/handler_guard.h"
#include "platform/ui/msg_box.h"
#include "requests/frm_out_request.h"
#include "requests/frm_request.h"

namespace requests {

namespace {

// An open form keeps its patient: taking another one's inputs would let a save
// mix the two. The clerk finishes or closes the open form first.
bool refuseWhileOpen(RequestFormBase& form)
{
    if (!form.isOpen())
        return false;
    form.bringToFront();
    platform::ui::msgBox(form.windowTitle() + QStringLiteral(" is still open for a patient. Please save or close it first."),
                         platform::ui::vbInformation, QStringLiteral("Message"));
    return true;
}

void setCommonInputs(RequestFormBase& form, const RequestInputs& inputs, const FormShow& show)
{
    form.setCashBasis(inputs.CashBasis);
    form.setCashOrNum(inputs.CashOrNum);
    form.setCashPrice(inputs.CashPrice);
    form.setNurseCommnunication(inputs.NurseCommnunication);
    if (show.topTwips)
        form.setTopTwips(*show.topTwips);
}

// A load that fails on the database says so and shows no half-loaded form.
bool load(RequestFormBase& form)
{
    return platform::ui::guarded([&] { form.Form_Load(); });
}

} // namespace

bool showInPatientRequest(const RequestInputs& inputs, const FormShow& show)
{
    frmRequest& form = frmRequest::instance();
    if (refuseWhileOpen(form))
        return false;
    form.setPatIdNum(inputs.PatIdNum);
    form.setPatientType(inputs.PatientType);
    setCommonInputs(form, inputs, show);
    if (!load(form))
        return false;
    form.present(show.modal);
    return true;
}

bool showOutPatientRequest(const RequestInputs& inputs, const FormShow& show)
{
    frmOutRequest& form = frmOutRequest::instance();
    if (refuseWhileOpen(form))
        return false;
    form.setIdnumber(inputs.Idnumber);
    setCommonInputs(form, inputs, show);
    if (!load(form))
        return false;
    form.present(show.modal);
    return true;
}

} // namespace requests
