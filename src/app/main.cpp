#include "billing/billing_openers.h"
#include "cashier/cashier_openers.h"
#include "pharmacy/pharmacy_openers.h"
#include "platform/ui/application.h"
#include "requests/requests_openers.h"
#include "results/ambulatory/frm_24_hour_bp.h"
#include "results/cerebro_abdominal/frm_caro_form.h"
#include "results/cerebro_abdominal/frm_cerebro.h"
#include "results/cerebro_abdominal/frm_transcranial.h"
#include "results/ecg/frm_add_ecg.h"
#include "results/echo/frm_2d_echo.h"
#include "results/echo/frm_client_2d_echo.h"
#include "results/echo/frm_dobu_stress_echo.h"
#include "results/echo/frm_treadmill_stress_echo.h"
#include "results/echo/frm_echo_cardio.h"
#include "results/echo/frm_echo_cardiosonogram.h"
#include "results/echo/frm_echo_cardio_zun.h"
#include "results/echo/frm_echo_pedia.h"
#include "results/desk/install.h"
#include "results/desk/result_inquiry_openers.h"
#include "results/packages/frm_add_hemodynamic.h"
#include "results/stress/stress_forms.h"
#include "results/vascular/duplex_forms.h"
#include "results/vascular/frm_arterial_upper.h"
#include "results/vascular/venous_forms.h"
#include "results/vascular/venous_scan_form.h"
#include "session/session_openers.h"
#include "session/startup.h"

int main(int argc, char** argv)
{
    platform::ui::Application app(argc, argv);
    session::installSessionOpeners();
    requests::installRequestOpeners();
    billing::installBillingOpeners();
    results::installEcgForms();
    results::installEchoForms();
    results::install2dEchoForms();
    results::installClient2dEchoForms();
    results::installCardiosonogramForms();
    results::installClientEchoForms();
    results::installDobuStressEchoForms();
    results::installEchoPediaForms();
    results::installTreadmillStressEchoForms();
    results::desk::installDeskWindows();
    results::desk::installResultInquiry();
    results::installVascularForms();
    results::installVenousScanForms();
    results::installArterialForms();
    results::installDuplexForms();
    results::installStressForms();
    results::installPackageForms();
    results::installAmbulatoryForms();
    results::installCerebroForms();
    results::installCarotidAbdominalForms();
    results::installCaroPages();
    pharmacy::installPharmacyOpeners();
    cashier::installCashierOpeners();
    return session::runProgram(app);
}
