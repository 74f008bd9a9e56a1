/*
 * Builds the application object, has each module register its window openers, then hands control
 * to the session's run loop, whose return value becomes the process exit code.
 */
#include "billing/billing_openers.h"
#include "cashier/cashier_openers.h"
#include "pharmacy/pharmacy_openers.h"
#include "platform/ui/application.h"
#include "requests/requests_openers.h"
#include "results/all/install_all.h"
#include "session/session_openers.h"
#include "session/startup.h"

int main(int argc, char** argv)
{
    platform::ui::Application app(argc, argv);
    session::installSessionOpeners();
    requests::installRequestOpeners();
    billing::installBillingOpeners();
    results::installAllResultWindows();
    pharmacy::installPharmacyOpeners();
    cashier::installCashierOpeners();
    return session::runProgram(app);
}
