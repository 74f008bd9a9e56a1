#include "results/vascular/duplex_forms.h"

#include "results/framework/result_form_interface.h"
#include "results/vascular/frm_ankle.h"

namespace results {

void installDuplexForms()
{
    ResultForms::add(QStringLiteral("frmAnkle"), [] { return std::make_unique<frmAnkle>(); });
}

} // namespace results
