/*
 * Puts the form's factory in the registry; no form is built until one is asked for.
 */
#include "results/framework/result_inquiry_openers.h"

#include "results/framework/frm_entry.h"
#include "results/framework/result_form_interface.h"

namespace results {

void installResultInquiry()
{
    ResultForms::add(QStringLiteral("frmEntry"), [] { return std::make_unique<frmEntry>(); });
}

} // namespace results
