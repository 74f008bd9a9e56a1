#include "results/vascular/duplex_forms.h"

#include "results/framework/result_form_interface.h"
#include "results/vascular/frm_ankle.h"
#include "results/vascular/frm_arterial_duplex_lower.h"
#include "results/vascular/frm_renal_artery.h"

namespace results {

void installDuplexForms()
{
    ResultForms::add(QStringLiteral("frmAnkle"), [] { return std::make_unique<frmAnkle>(); });
    ResultForms::add(QStringLiteral("frmRenalArtery"), [] { return std::make_unique<frmRenalArtery>(); });
    ResultForms::add(QStringLiteral("frmArterialDuplexLower"), [] { return std::make_unique<frmArterialDuplexLower>(); });
}

} // namespace results
