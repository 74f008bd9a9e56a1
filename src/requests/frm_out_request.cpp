/*
 * Request entry for out-patients and, when CashBasis() is set, for walk-ins with a paid
 * assessment; saving and the table come from RequestFormBase. Form_Load rebuilds the form for the
 * current Idnumber_. The buttons set ClosingAfterSave or UnsavedChanges before unload(), and
 * queryUnload reads these to choose between closing quietly, asking, and going back to the patient
 * list.
 */
#include "requests/frm_out_request.h"

#include "platform/core/date_text.h"
#include "platform/ui/charge_grid.h"
#include "platform/ui/msg_box.h"
#include "requests/frm_list_patient.h"
#include "session/module_helpers.h"
#include "session/session.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace requests {

using platform::Money;

frmOutRequest& frmOutRequest::instance()
{
    static QPointer<frmOutRequest> form;
    if (!form)
        form = new frmOutRequest;
    return *form;
}

frmOutRequest::frmOutRequest() : RequestFormBase(EntryForm::OutPatient, nullptr)
{
    setObjectName(QStringLiteral("frmOutRequest"));
    setWindowTitle(QStringLiteral("OutPatient Request Entry"));
    fmSenior = new QGroupBox(fraPatient);
    fmSenior->setObjectName(QStringLiteral("fmSenior"));
    auto* senior = new QVBoxLayout(fmSenior);
    senior->addWidget(new QLabel(QStringLiteral("Senior Citizen"), fmSenior));
    fmSenior->hide();
    if (auto* grid = qobject_cast<QGridLayout*>(fraPatient->layout()))
        grid->addWidget(fmSenior, 2, 4, 1, 2);
}

// The order counts: the header fills txtHospNum, which the senior citizen check needs, and the
// table is set up before ward or cash rows are loaded into it.
void frmOutRequest::Form_Load()
{
    clearForm();
    // The same form serves patient after patient. Left true, it would let the next one close
    // without a question.
    ClosingAfterSave = false;
    SeniorCitizen = false;
    loadHeader();
    Initialize_TableInput();
    if (NurseCommnunication())
        preloadWardRequests(Idnumber_, preloadPolicy());
    if (NurseRequestNums.isEmpty())
        NurseRequestNums = QStringList(6, QString());
    if (CashBasis())
        preloadCashAssessment(preloadPolicy());
    SeniorCitizen = session::IsSeniorCitizen(txtHospNum->text().trimmed());
    fmSenior->setVisible(SeniorCitizen);
}

void frmOutRequest::loadHeader()
{
    if (CashBasis()) {
        // Here Idnumber_ is a hospital number; in the visit branch it is a visit number.
        loadWalkInHeader(Idnumber_);
        return;
    }
    if (const auto visit = loadVisitHeader(Idnumber_)) {
        txtDoctorID->setText(DoctorCode);
        txtDoctor->setText(visit->doctor);
        if (visit->patientLoaded) {
            CompanyName = session::GetCompanyName(AccountNum);
            txtCompany->setText(CompanyName);
        }
    }
}

// The ward's rows at the amounts the ward entered; a foundation patient's rate,
// and an HMO patient's rate over that, replace them.
RequestFormBase::PreloadPolicy frmOutRequest::preloadPolicy() const
{
    PreloadPolicy p;
    p.typeText = QStringLiteral("STATION");
    p.wardLocks = {col::Code, col::Description, col::Type, col::Amount, col::Revenue};
    // Cash rows lock the ward's five columns and also department, quantity and AmtItem.
    p.cashLocks = {col::DeptId, col::Code, col::Description, col::Type, col::Quantity, col::Amount, col::Revenue, col::AmtItem};
    p.wardRevenueOfRow = false;
    p.wardAmount = true;
    p.wardRate = [](const hospital::HSExamEntry& exam, bool hmo, bool foundation) {
        // The HMO test comes last so that it wins: with RateF 80 and RateH 95 a patient who is
        // both gets 95. With neither, the empty result leaves the ward's amount standing.
        std::optional<Money> rate;
        if (foundation)
            rate = exam.RateF;
        if (hmo)
            rate = exam.RateH;
        return rate;
    };
    p.wardStartCol = col::DeptId;
    p.enablesSave = true;
    return p;
}

EntryContext frmOutRequest::entryContext() const
{
    EntryContext c = RequestFormBase::entryContext();
    c.seniorCitizen = SeniorCitizen;
    return c;
}

void frmOutRequest::Form_Activate()
{
    // Cash rows arrive filled in and largely locked, so the focus goes to saving instead of the
    // grid.
    if (CashBasis() && cmdSavePrint->isVisible())
        cmdSavePrint->setFocus();
    else if (grdInput->CanFocus())
        grdInput->setFocus();
}

void frmOutRequest::cmdSave_Click()
{
    // A failed save leaves the form open with its entries.
    if (!Save_Data())
        return;
    ClosingAfterSave = true;
    unload();
}

void frmOutRequest::cmdSavePrint_Click()
{
    if (!Save_Data())
        return;
    // Printed after the save succeeds and before the form is unloaded.
    printChargeSlip();
    ClosingAfterSave = true;
    unload();
}

// Exit always asks, whatever was entered.
void frmOutRequest::cmdClose_Click()
{
    UnsavedChanges = true;
    unload();
}

bool frmOutRequest::queryUnload()
{
    using namespace platform::ui;
    if (ClosingAfterSave)
        return true;
    // Yes saves nothing by itself: it refuses the close, so the clerk can use a save button. No
    // closes and drops the entries.
    if (UnsavedChanges && msgBox(QStringLiteral("Save changes?"), vbYesNo, QStringLiteral("Message")) == vbYes)
        return false;
    if (!NurseCommnunication())
        returnToPatientList();
    return true;
}

void frmOutRequest::returnToPatientList()
{
    // instance() may reload the list, which resets the type box, so the settings follow it.
    // Indexes 2 and 1 are Walk-In and Out-Patient; moving to 1 also drops a waiting receipt. The
    // box stays locked until the list loads again.
    frmListPatient& list = frmListPatient::instance();
    if (CashBasis()) {
        list.cboPatientType->setCurrentIndex(2);
    } else {
        list.cboPatientType->setCurrentIndex(1);
        list.cmdAddCashPatient->hide();
    }
    list.cboPatientType->setEnabled(false);
    list.Show(false);
}

} // namespace requests
