/*
 * Runs the request entry form from loading a patient to saving or leaving. The patient number and
 * type must be set before Form_Load, which fills the header first and then preloads rows under a
 * pricing policy built from the room class the header supplied. The entry context hands the same
 * values, with the two hidden check boxes, to code that works outside the form. The list of
 * patients comes back only after a close with no unsaved changes and with NurseCommnunication()
 * false.
 */
#include "requests/frm_request.h"

#include "platform/core/date_text.h"
#include "platform/ui/charge_grid.h"
#include "platform/ui/msg_box.h"
#include "requests/frm_list_patient.h"
#include "session/module_helpers.h"
#include "session/session.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace requests {

using platform::Money;

frmRequest& frmRequest::instance()
{
    // QPointer turns null when the form is destroyed, so the next call builds a new form instead
    // of returning a dangling reference.
    static QPointer<frmRequest> form;
    if (!form)
        form = new frmRequest;
    return *form;
}

frmRequest::frmRequest() : RequestFormBase(EntryForm::InPatient, nullptr)
{
    setObjectName(QStringLiteral("frmRequest"));
    setWindowTitle(QStringLiteral("Request Entry"));
    // Nothing shows these two; the amount rules read them, so they stay unchecked.
    chkBedSide = new QCheckBox(QStringLiteral("Stat/Bedside"), fraExams);
    chkBedSide->setObjectName(QStringLiteral("chkBedSide"));
    chkBedSide->hide();
    chkHoliday = new QCheckBox(QStringLiteral("Holiday/After5PM/Sunday"), fraExams);
    chkHoliday->setObjectName(QStringLiteral("chkHoliday"));
    chkHoliday->hide();
    lblExecPackage = new QLabel(QStringLiteral("Executive Package"), fraHospital);
    lblExecPackage->setObjectName(QStringLiteral("lblExecPackage"));
    lblExecPackage->hide();
    if (auto* grid = qobject_cast<QGridLayout*>(fraHospital->layout()))
        grid->addWidget(lblExecPackage, 3, 4, 1, 2);
}

// The order matters: RoomClass is emptied so that a previous patient's class cannot price this
// one, loadHeader sets it again, and preloadPolicy then copies it.
void frmRequest::Form_Load()
{
    clearForm();
    RoomClass.clear();
    CashTotal = Money();
    lblExecPackage->hide();
    loadHeader();
    Initialize_TableInput();
    if (NurseCommnunication())
        preloadWardRequests(PatIdNum_, preloadPolicy());
    // Gives the list six blank entries when the preload left it empty, so positions 0 to 5 exist.
    if (NurseRequestNums.isEmpty())
        NurseRequestNums = QStringList(6, QString());
    if (CashBasis())
        CashTotal = preloadCashAssessment(preloadPolicy());
}

// Fills the header from the source PatientType_ names; with another type the fields stay as
// clearForm left them. RoomClass is set only for "I". When the admission cannot be opened it stays
// empty too, and ward rows then get a rate only through the HMO or foundation rule.
void frmRequest::loadHeader()
{
    auto& s = session::state();
    if (PatientType_ == QLatin1String("I")) {
        hospital::AdmissionRecord& a = *s.gAdmission;
        if (!a.OpenAdmission(PatIdNum_))
            return;
        txtLname->setText(a.Patient.LastName);
        txtFname->setText(a.Patient.FirstName);
        txtMname->setText(a.Patient.MiddleName);
        txtBdate->setText(a.Patient.BirthDate);
        txtSex->setText(a.Patient.Sex);
        txtAge->setText(a.Age);
        txtHospNum->setText(a.HospitalNumber);
        txtIdNum->setText(PatIdNum_);
        txtAdmDate->setText(platform::toMdy(a.AdmissionDate.date()));
        txtRoom->setText(a.Room);
        DoctorCode = a.AttendingDoctor1.Code;
        txtDoctorID->setText(DoctorCode);
        txtDoctor->setText(a.AttendingDoctor1.CompleteName);
        AccountNum = a.Account;
        CompanyName = a.Account.Company;
        txtCompany->setText(CompanyName);
        txtWeight->setText(a.History.Weight);
        txtHeight->setText(a.History.Height);
        RoomClass = a.Room.RoomClassID;
        // The label is shown only when a package name comes back.
        const QString package = session::GetExecutivePackage(PatIdNum_);
        lblExecPackage->setText(package);
        lblExecPackage->setVisible(!package.isEmpty());
    } else if (PatientType_ == QLatin1String("O")) {
        loadVisitHeader(PatIdNum_);
    } else if (PatientType_ == QLatin1String("W")) {
        loadWalkInHeader(PatIdNum_);
    }
}

// The ward's rows are priced from the catalogue: the HMO rate, else the rate
// of the room's class; a foundation patient's rate over either.
RequestFormBase::PreloadPolicy frmRequest::preloadPolicy() const
{
    PreloadPolicy p;
    p.typeText = QStringLiteral("ROUTINE");
    p.cashLocks = {col::DeptId, col::Code, col::Description, col::Type, col::Quantity, col::Amount};
    p.wardRevenueOfRow = true;
    p.wardAmount = false;
    // The room class is captured by value, so the function keeps the class that was loaded when
    // the policy was made.
    p.wardRate = [roomClass = RoomClass](const hospital::HSExamEntry& exam, bool hmo, bool foundation) {
        std::optional<Money> rate;
        if (hmo) {
            rate = exam.RateH;
        } else {
            const QList<Money> byClass{exam.RateA, exam.RateB, exam.RateC, exam.RateD, exam.RateE, exam.RateF, exam.RateG, exam.RateH};
            // Class "C" gives index 2 and so RateC. The length test is needed because indexOf also
            // finds an empty text, or one such as "AB", at 0, which would wrongly pick RateA. With
            // no match the rate stays unset rather than zero.
            const int index = QStringLiteral("ABCDEFGH").indexOf(roomClass);
            if (roomClass.size() == 1 && index >= 0)
                rate = byClass[index];
        }
        // Comes last so that it replaces a rate chosen above, the HMO one included.
        if (foundation)
            rate = exam.RateF;
        return rate;
    };
    p.wardStartCol = col::Code;
    p.enablesSave = false;
    return p;
}

// Adds what only this form knows to the base context. Search_Drug, for one, gives the in-patient
// price on this form only when patientType is "I".
EntryContext frmRequest::entryContext() const
{
    EntryContext c = RequestFormBase::entryContext();
    c.patientType = PatientType_;
    c.patIdNum = PatIdNum_;
    c.roomClass = RoomClass;
    c.chkBedSide = chkBedSide->isChecked();
    c.chkHoliday = chkHoliday->isChecked();
    return c;
}

// A failed save leaves the form open with its entries.
void frmRequest::cmdSave_Click()
{
    if (Save_request())
        unload();
}

void frmRequest::cmdSavePrint_Click()
{
    // The slip is printed only after a successful save and before unload, while the form is still
    // loaded.
    if (!Save_request())
        return;
    printChargeSlip();
    unload();
}

void frmRequest::cmdClose_Click()
{
    using namespace platform::ui;
    // Answering No keeps the form open; answering Yes closes it without going back to the patient
    // list.
    if (UnsavedChanges) {
        if (msgBox(QStringLiteral("Changes will be ignored! Do you wish to exit?"), vbYesNo, QStringLiteral("Warning")) == vbYes)
            unload();
        return;
    }
    if (NurseCommnunication()) {
        unload();
        return;
    }
    frmListPatient& list = frmListPatient::instance();
    list.cboPatientType->setEnabled(false);
    list.cmdAddCashPatient->hide();
    // The list is shown only if the form really closed.
    if (unload())
        list.Show(true);
}

// Enter moves on like Tab, but only while the form itself holds the focus:
// the form does not see its controls' keys.
void frmRequest::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (!focusWidget() || focusWidget() == this)) {
        focusNextChild();
        return;
    }
    RequestFormBase::keyPressEvent(event);
}

} // namespace requests
