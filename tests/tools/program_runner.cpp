// The program exactly as main() runs it, with its dialogs answered by the
// test-only modal scripts, so a test can see how each road ends (its exit
// status, or a crash) without a person at the screen.
//   program_runner <road>
//     cancel-first   the first-administrator dialog is cancelled
//     cancel-login   the administrator is entered (on a new database), the login is cancelled
//     exit           logs in, then closes the main window and answers Yes
//     change-user    logs in, then a change of user whose login is cancelled
// Every message box is printed on stdout as "MESSAGE: <text>" and answered Yes (or OK).
#include "hospital/accounts.h"
#include "hospital/frm_first_administrator.h"
#include "hospital/frm_login.h"
#include "cashier/cashier_openers.h"
#include "pharmacy/pharmacy_openers.h"
#include "platform/ui/application.h"
#include "platform/ui/modal.h"
#include "platform/ui/msg_box.h"
#include "billing/billing_openers.h"
#include "requests/requests_openers.h"
#include "results/ecg/frm_add_ecg.h"
#include "results/echo/frm_echo_cardio.h"
#include "results/echo/frm_echo_cardiosonogram.h"
#include "results/echo/frm_echo_cardio_zun.h"
#include "results/ambulatory/frm_24_hour_bp.h"
#include "results/desk/install.h"
#include "results/desk/result_inquiry_openers.h"
#include "results/stress/stress_forms.h"
#include "results/vascular/frm_arterial_upper.h"
#include "results/vascular/venous_forms.h"
#include "session/mdi_main_menu.h"
#include "session/session_openers.h"
#include "session/startup.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdio>

using namespace platform::ui;

namespace {

const QString kCode = QStringLiteral("0001");
const QString kPassword = QStringLiteral("cardio-admin-1");

void type(QLineEdit* box, const QString& text)
{
    box->clear();
    QTest::keyClicks(box, text);
}

} // namespace

int main(int argc, char** argv)
{
    platform::ui::Application app(argc, argv);
    const QString road = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    hospital::setHashCost(hospital::HashCost::Minimum);

    setMessageHandler([](const Message& m) {
        std::printf("MESSAGE: %s\n", qPrintable(m.text));
        std::fflush(stdout);
        const int buttons = m.style & 7;
        return buttons == vbYesNo || buttons == vbYesNoCancel ? int(vbYes) : defaultAnswer(m.style);
    });
    setModalScript(QStringLiteral("frmFirstAdministrator"), [road](QWidget* w) {
        auto* f = static_cast<hospital::frmFirstAdministrator*>(w);
        if (road == QLatin1String("cancel-first"))
            return int(QDialog::Rejected);
        type(f->txtEmployeeCode, kCode);
        type(f->txtLastName, QStringLiteral("Santos"));
        type(f->txtFirstName, QStringLiteral("Maria"));
        type(f->txtPassword, kPassword);
        type(f->txtConfirm, kPassword);
        QTest::mouseClick(f->cmdOK, Qt::LeftButton);
        return f->result();
    });
    int logins = 0;
    setModalScript(QStringLiteral("frmLogin"), [road, &logins](QWidget* w) {
        auto* login = static_cast<hospital::frmLogin*>(w);
        if (road == QLatin1String("cancel-login") || logins++ > 0) {
            QTest::mouseClick(login->cmdCancel, Qt::LeftButton);
            return login->result();
        }
        type(login->txtEmployeeCode, kCode);
        type(login->txtPassword, kPassword);
        QTest::mouseClick(login->cmdOK, Qt::LeftButton);
        return login->result();
    });

    // Once the main window is up, take the road's last step from inside the event loop.
    QTimer step;
    step.setInterval(20);
    QObject::connect(&step, &QTimer::timeout, [&step, road] {
        session::MdiMainMenu* main = session::mainMenu();
        if (!main || !main->isVisible())
            return;
        step.stop();
        if (road == QLatin1String("change-user"))
            main->changeUser(true);
        else
            main->close();
    });
    step.start();

    session::installSessionOpeners();
    requests::installRequestOpeners();
    billing::installBillingOpeners();
    results::installEcgForms();
    results::installEchoForms();
    results::installCardiosonogramForms();
    results::installClientEchoForms();
    results::desk::installDeskWindows();
    results::desk::installResultInquiry();
    results::installVascularForms();
    results::installArterialForms();
    results::installStressForms();
    results::installAmbulatoryForms();
    pharmacy::installPharmacyOpeners();
    cashier::installCashierOpeners();
    return session::runProgram(app);
}
