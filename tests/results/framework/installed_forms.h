/*
 * Gathers the install functions of the result inquiry and of the form families behind a single
 * call, so that a test which opens results need not know which family a form belongs to.
 */
#pragma once
// The result inquiry and the result forms a workstation's tests open, each
// family's registered as its install function does at start-up.
#include "results/ambulatory/frm_24_hour_bp.h"
#include "results/cerebro_abdominal/frm_cerebro.h"
#include "results/cerebro_abdominal/frm_transcranial.h"
#include "results/desk/result_inquiry_openers.h"
#include "results/ecg/frm_add_ecg.h"
#include "results/echo/frm_client_2d_echo.h"
#include "results/echo/frm_echo_cardio.h"
#include "results/echo/frm_echo_cardio_zun.h"
#include "results/echo/frm_echo_cardiosonogram.h"
#include "results/echo/frm_echo_pedia.h"
#include "results/packages/frm_add_hemodynamic.h"
#include "results/stress/stress_forms.h"
#include "results/vascular/duplex_forms.h"
#include "results/vascular/frm_arterial_upper.h"
#include "results/vascular/venous_forms.h"
#include "results/vascular/venous_scan_form.h"

namespace results_test {

// Defined in a header, so it must stay inline: without that, two test sources including it in one
// program would each define it and the link would fail. A new family needs both its include above
// and its call here, or tests relying on this function run without its forms.
inline void installResultForms()
{
    results::desk::installResultInquiry();
    results::installEcgForms();
    results::installEchoForms();
    results::installCardiosonogramForms();
    results::installClientEchoForms();
    results::installEchoPediaForms();
    results::installStressForms();
    results::installVascularForms();
    results::installAmbulatoryForms();
    results::installVenousScanForms();
    results::installArterialForms();
    results::installCerebroForms();
    results::installDuplexForms();
    results::installCarotidAbdominalForms();
    results::installPackageForms();
    results::installClient2dEchoForms();
}

} // namespace results_test
