#include "billing/billing_openers.h"
#include "cashier/cashier_openers.h"
#include "pharmacy/pharmacy_openers.h"
#include "platform/ui/application.h"
#include "requests/requests_openers.h"
#include "results/ecg/frm_add_ecg.h"
<<<<<<< HEAD
#include "results/echo/frm_echo_cardio.h"
=======
#include "results/framework/install.h"
>>>>>>> main
#include "session/session_openers.h"
#include "session/startup.h"

int main(int argc, char** argv)
{
    platform::ui::Application app(argc, argv);
    session::installSessionOpeners();
    requests::installRequestOpeners();
    billing::installBillingOpeners();
    results::installEcgForms();
<<<<<<< HEAD
    results::installEchoForms();
=======
    results::installResultFramework();
>>>>>>> main
    pharmacy::installPharmacyOpeners();
    cashier::installCashierOpeners();
    return session::runProgram(app);
}
