/*
 * Adds two entries to the session's window table; each fetches its ward form, resets it with
 * Form_Load and then shows it as a modal dialog.
 */
#include "pharmacy/pharmacy_openers.h"

#include "pharmacy/ward_request_form.h"
#include "platform/ui/modal.h"
#include "session/window_openers.h"

namespace pharmacy {

namespace {

void open(WardRequestForm& form)
{
    form.Form_Load();
    platform::ui::showModal(&form);
}

} // namespace

void installPharmacyOpeners()
{
    auto& w = session::windows();
    w.add<void()>(QStringLiteral("frmPHEntry"), [] { open(WardRequestForm::frmPHEntry()); });
    w.add<void()>(QStringLiteral("frmCSEntry"), [] { open(WardRequestForm::frmCSEntry()); });
}

} // namespace pharmacy
