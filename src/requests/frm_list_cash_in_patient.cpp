#include "requests/frm_list_cash_in_patient.h"

#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/modal.h"
#include "platform/ui/msg_box.h"
#include "requests/frm_list_patient.h"
#include "requests/request_forms.h"
#include "session/mdi_main_menu.h"
#include "session/session.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace requests {

using namespace platform::ui;
using platform::db::DbError;
using session::state;

namespace {

const QString kMessage = QStringLiteral("Message");
constexpr int kWidths[] = {1000, 1000, 2500, 2500, 2500};
constexpr int kIdNum = 1;

void showError(const DbError& e) { msgBox(QStringLiteral("ERROR : ") + e.description(), vbCritical, kMessage); }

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
    w->PatOrNum_ = patOrNum;
    w->PatAmount_ = patAmount;
    if (loading && !w->Form_Load())
        return;
    session::bringForward(w);
}

frmListCashInPatient::frmListCashInPatient() : QWidget(nullptr)
{
    setObjectName(QStringLiteral("frmListCashInPatient"));
    setWindowTitle(QStringLiteral("List of Patients"));
    mfgrdPatient = new FlexGrid(this);
    mfgrdPatient->setObjectName(QStringLiteral("mfgrdPatient"));
    mfgrdPatient->setAccessibleName(QStringLiteral("Patients"));
    mfgrdPatient->setFixedCols(0);
    const auto button = [this](const char* name, const QString& caption) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        return b;
    };
    cmdChoose = button("cmdChoose", QStringLiteral("&Choose"));
    cmdChoose->setEnabled(false);
    cmdCancel = button("cmdCancel", QStringLiteral("C&ancel"));
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(new QLabel(QStringLiteral("Double click patient or Click button to choose."), this));
    bottom->addStretch();
    bottom->addWidget(cmdChoose);
    bottom->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(mfgrdPatient, 1);
    layout->addLayout(bottom);
    resize(twipsToPixels(10500), twipsToPixels(5000));

    connect(cmdChoose, &QPushButton::clicked, this, &frmListCashInPatient::cmdChoose_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmListCashInPatient::cmdCancel_Click);
    connect(mfgrdPatient, &FlexGrid::EnterCell, this, &frmListCashInPatient::mfgrdPatient_EnterCell);
    connect(mfgrdPatient, &FlexGrid::DblClick, this, &frmListCashInPatient::cmdChoose_Click);
    connect(mfgrdPatient, &FlexGrid::KeyPress, this, [this](int key) {
        if (key == 13)
            cmdChoose_Click();
    });
}

QWidget* frmListCashInPatient::frame() { return session::frameOf(this); }

bool frmListCashInPatient::Form_Load()
{
    frame()->move(0, 0);
    platform::db::Rows rows;
    try {
        rows = state().gConnection->call(QStringLiteral("Cardio..get_cashinpatient"));
    } catch (const DbError& e) {
        showError(e);
        unload();
        return false;
    }
    if (rows.empty()) {
        msgBox(QStringLiteral("No data to process."), vbOKOnly, kMessage);
        unload();
        frmListPatient::instance().Show(false);
        return false;
    }
    mfgrdPatient->setDataSource(std::move(rows));
    for (int c = 0; c < int(std::size(kWidths)) && c < mfgrdPatient->Cols(); ++c)
        mfgrdPatient->setColWidth(c, kWidths[c]);
    return true;
}

void frmListCashInPatient::mfgrdPatient_EnterCell()
{
    if (selecting_)
        return;
    selecting_ = true;
    mfgrdPatient->setCol(0);
    mfgrdPatient->setColSel(mfgrdPatient->Cols() - 1);
    selecting_ = false;
    cmdChoose->setEnabled(true);
}

void frmListCashInPatient::cmdChoose_Click()
{
    const QString idNum = mfgrdPatient->TextMatrix(mfgrdPatient->Row(), kIdNum).trimmed();
    const auto& admission = state().gAdmission;
    if (!admission || !admission->OpenAdmission(idNum)) {
        msgBox(QStringLiteral("No Patient Found."), vbOKOnly, kMessage);
        return;
    }
    RequestInputs inputs;
    inputs.PatIdNum = idNum;
    inputs.CashBasis = true;
    inputs.CashOrNum = PatOrNum_;
    inputs.CashPrice = PatAmount_;
    inputs.NurseCommnunication = false;
    inputs.PatientType = QStringLiteral("I");
    if (showInPatientRequest(inputs, FormShow{false, std::nullopt}))
        unload();
}

// Closes the list like the Cash Link list's Cancel.
void frmListCashInPatient::cmdCancel_Click() { unload(); }

void frmListCashInPatient::unload() { frame()->close(); }

} // namespace requests
