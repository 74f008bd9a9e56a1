/*
 * Calls the install functions of the result forms and windows one after the other, so that a
 * single call registers them. installAmbulatoryForms shows the pattern: it hands ResultForms a
 * name and a factory for a form, and the window itself is made later, when that factory runs. A
 * new group of forms needs its header included here and its install call added to the list.
 */
#include "results/all/install_all.h"

#include "results/ambulatory/frm_24_hour_bp.h"
#include "results/cerebro_abdominal/frm_caro_form.h"
#include "results/cerebro_abdominal/frm_cerebro.h"
#include "results/cerebro_abdominal/frm_transcranial.h"
#include "results/desk/install.h"
#include "results/desk/result_inquiry_openers.h"
#include "results/ecg/frm_add_ecg.h"
#include "results/echo/frm_2d_echo.h"
#include "results/echo/frm_client_2d_echo.h"
#include "results/echo/frm_dobu_stress_echo.h"
#include "results/echo/frm_echo_cardio.h"
#include "results/echo/frm_echo_cardio_zun.h"
#include "results/echo/frm_echo_cardiosonogram.h"
#include "results/echo/frm_echo_pedia.h"
#include "results/echo/frm_treadmill_stress_echo.h"
#include "results/packages/frm_add_hemodynamic.h"
#include "results/stress/stress_forms.h"
#include "results/vascular/duplex_forms.h"
#include "results/vascular/frm_arterial_upper.h"
#include "results/vascular/venous_forms.h"
#include "results/vascular/venous_scan_form.h"

namespace results {

void installAllResultWindows()
{
    installEcgForms();
    installEchoForms();
    install2dEchoForms();
    installClient2dEchoForms();
    installCardiosonogramForms();
    installClientEchoForms();
    installDobuStressEchoForms();
    installEchoPediaForms();
    installTreadmillStressEchoForms();
    desk::installDeskWindows();
    desk::installResultInquiry();
    installVascularForms();
    installVenousScanForms();
    installArterialForms();
    installDuplexForms();
    installStressForms();
    installPackageForms();
    // Adds frm24HourBP, frmCardiac and frmABP, each under its own class name.
    installAmbulatoryForms();
    installCerebroForms();
    installCarotidAbdominalForms();
    installCaroPages();
}

} // namespace results
