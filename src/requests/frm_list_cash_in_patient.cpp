/*
 * Lets the clerk pick an admitted patient for a cash receipt that is already known, and opens the
 * in-patient request with both. open() stores the receipt number and amount in the window,
 * Form_Load fills the grid, and cmdChoose_Click joins the stored values with the chosen admission.
 * The window closes itself when there is nothing to list or once the request form has been shown.
 */
#include "requests/frm_list_cash_in_patient.h"

#include "platform/db/connection.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/form_layout.h"
#include "platform/ui/handler_guard.h"
#include "platform/ui/modal.h"
#include "platform/ui/msg_box.h"
#include "requests/frm_list_patient.h"
#include "requests/list_window.h"
#include "requests/request_forms.h"
#include "session/list_window_helpers.h"
#include "session/mdi_main_menu.h"
#include "session/session.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace requests {

using namespace platform::ui;
using session::state;

namespace {

const QString kMessage = QStringLiteral("Message");
constexpr int kWidths[] = {1000, 1000, 2500, 2500, 2500};
// Position of the admission number in the procedure's result; it has to follow that column order.
constexpr int kIdNum = 1;

QPointer<frmListCashInPatient>& shared()
{
    static QPointer<frmListCashInPatient> window;
    return window;
}

} // namespace

frmListCashInPatient* frmListCashInPatient::current() { return shared(); }

void frmListCashInPatient::open(const QString& patOrNum, double patAmount)
{
    frmListCashInPatient* w = shared();
    const bool loading = !w;
    if (loading) {
        w = new frmListCashInPatient;
        session::adoptAsChild(w);
        shared() = w;
    }
    // Stored on every call, also when the list is already open: a second call with another receipt
    // replaces the first one's number and amount but does not query the patients again.
    w->PatOrNum_ = patOrNum;
    w->PatAmount_ = patAmount;
    // Form_Load has already closed the window when it answers false, so bringForward must not be
    // reached.
    if (loading && !w->Form_Load())
        return;
    session::bringForward(w);
}

frmListCashInPatient::frmListCashInPatient() : QWidget(nullptr)
{
    setObjectName(QStringLiteral("frmListCashInPatient"));
    setWindowTitle(QStringLiteral("List of Patients"));
    mfgrdPatient = session::listGrid(this, QStringLiteral("mfgrdPatient"), QStringLiteral("Patients"));
    cmdChoose = platform::ui::namedButton(this, "cmdChoose", QStringLiteral("&Choose"));
    cmdChoose->setEnabled(false);
    cmdCancel = platform::ui::namedButton(this, "cmdCancel", QStringLiteral("C&ancel"));
    auto* bottom = chooseOrCancelRow(this, cmdChoose, cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(mfgrdPatient, 1);
    layout->addLayout(bottom);
    resize(twipsToPixels(10500), twipsToPixels(5000));

    connect(cmdChoose, &QPushButton::clicked, this, &frmListCashInPatient::cmdChoose_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmListCashInPatient::cmdCancel_Click);
    connect(mfgrdPatient, &FlexGrid::EnterCell, this, &frmListCashInPatient::mfgrdPatient_EnterCell);
    session::chooseOnDoubleClickOrEnter(*mfgrdPatient, this, [this] { cmdChoose_Click(); });
}

QWidget* frmListCashInPatient::frame() { return session::frameOf(this); }

// Answers true only with rows in the grid. A failed query closes the window and ends there; an
// empty result also brings the patient list back, so the clerk has somewhere to go on.
bool frmListCashInPatient::Form_Load()
{
    frame()->move(0, 0);
    auto rows = session::callOrShowError(*state().gConnection, QStringLiteral("Cardio..get_cashinpatient"));
    if (!rows) {
        unload();
        return false;
    }
    if (rows->empty()) {
        msgBox(QStringLiteral("No data to process."), vbOKOnly, kMessage);
        unload();
        frmListPatient::instance().Show(false);
        return false;
    }
    mfgrdPatient->setDataSource(std::move(*rows));
    session::setColWidths(*mfgrdPatient, kWidths);
    return true;
}

void frmListCashInPatient::mfgrdPatient_EnterCell()
{
    if (session::selectWholeRow(*mfgrdPatient, selecting_))
        cmdChoose->setEnabled(true);
}

void frmListCashInPatient::cmdChoose_Click()
{
    const QString idNum = mfgrdPatient->TextMatrix(mfgrdPatient->Row(), kIdNum).trimmed();
    const auto& admission = state().gAdmission;
    bool found = false;
    // Two outcomes are kept apart. If the guarded call itself fails, the click ends here without
    // the message below. If it runs but there is no admission object, or the number is not found,
    // found stays false and the message appears. Testing admission first keeps a null object from
    // being called.
    if (!platform::ui::guarded([&] { found = admission && admission->OpenAdmission(idNum); }))
        return;
    if (!found) {
        msgBox(QStringLiteral("No Patient Found."), vbOKOnly, kMessage);
        return;
    }
    // The receipt number and amount are those of the latest open() call. Type "I" is the one
    // inPatientExamRate prices by HMO status or room class; any other would take the Outpatient
    // rate.
    RequestInputs inputs;
    inputs.PatIdNum = idNum;
    inputs.CashBasis = true;
    inputs.CashOrNum = PatOrNum_;
    inputs.CashPrice = PatAmount_;
    inputs.NurseCommnunication = false;
    inputs.PatientType = QStringLiteral("I");
    // The list closes only if the request form reports success. Otherwise it stays open with the
    // receipt still stored, and another patient can be chosen.
    if (showInPatientRequest(inputs, FormShow{false, std::nullopt}))
        unload();
}

// Closes the list like the Cash Link list's Cancel.
void frmListCashInPatient::cmdCancel_Click() { unload(); }

// Closes the frame around the widget, the same one Form_Load moves, and not just the widget inside
// it.
void frmListCashInPatient::unload() { frame()->close(); }

} // namespace requests
