/*
 * Fills two registries with factories keyed by name: the result forms go to ResultForms, the
 * settings windows to the session's window openers. No form is built at this point; each lambda
 * makes a new one when it is called.
 */
#include "results/vascular/duplex_forms.h"

#include "results/framework/result_form_interface.h"
#include "results/vascular/frm_ankle.h"
#include "results/vascular/frm_arterial_duplex_lower.h"
#include "results/vascular/frm_carotid_duplex.h"
#include "results/vascular/frm_duplex_settings.h"
#include "results/vascular/frm_renal_artery.h"
#include "session/window_openers.h"

namespace results {

void installDuplexForms()
{
    ResultForms::add(QStringLiteral("frmAnkle"), [] { return std::make_unique<frmAnkle>(); });
    ResultForms::add(QStringLiteral("frmRenalArtery"), [] { return std::make_unique<frmRenalArtery>(); });
    ResultForms::add(QStringLiteral("frmArterialDuplexLower"), [] { return std::make_unique<frmArterialDuplexLower>(); });
    ResultForms::add(QStringLiteral("frmCarotidDuplex"), [] { return std::make_unique<frmCarotidDuplex>(); });
    // The spelled-out return type makes the lambda yield the QWidget* of the registered signature
    // instead of a pointer to the form's own class.
    session::windows().add<QWidget*()>(QStringLiteral("frmCarotidNormal"), []() -> QWidget* { return new frmCarotidNormal; });
    session::windows().add<QWidget*()>(QStringLiteral("frmRenalNormal"), []() -> QWidget* { return new frmRenalNormal; });
    session::windows().add<QWidget*()>(QStringLiteral("frmArterialLowerNormal"), []() -> QWidget* { return new frmArterialLowerNormal; });
}

} // namespace results
