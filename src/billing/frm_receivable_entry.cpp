/*
 * Loads a billed account into request entry's charge form, where the clerk adds late charges, and
 * sends them to the shared charge writer. The account number and the cash and ward flags must be
 * set before Form_Load, which reads them to choose the header fields and the rows to preload.
 * Save_Data hands the form to the common save routine, and the writeCharge override sees that the
 * header is marked late. Saved is what lets queryUnload answer yes without a question.
 */
#include "billing/frm_receivable_entry.h"

#include "cashier/patient_type.h"
#include "platform/core/date_text.h"
#include "platform/ui/charge_grid.h"
#include "platform/ui/msg_box.h"
#include "requests/charge_save.h"
#include "requests/charge_slip.h"
#include "requests/request_form_save.h"
#include "session/module_helpers.h"
#include "session/session.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace billing {

using namespace requests;

frmReceivableEntry::frmReceivableEntry(QWidget* parent) : RequestFormBase(EntryForm::OutPatient, parent)
{
    setObjectName(QStringLiteral("frmReceivableEntry"));
    setWindowTitle(QStringLiteral("Receivable Entry"));
    fmSenior = new QGroupBox(fraPatient);
    fmSenior->setObjectName(QStringLiteral("fmSenior"));
    auto* senior = new QVBoxLayout(fmSenior);
    senior->addWidget(new QLabel(QStringLiteral("Senior Citizen"), fmSenior));
    fmSenior->hide();
    if (auto* grid = qobject_cast<QGridLayout*>(fraPatient->layout()))
        grid->addWidget(fmSenior, 2, 4, 1, 2);
    // The caption is found through its buddy, the gross box, so this works whatever text the base
    // form gave it.
    for (auto* label : fraExams->findChildren<QLabel*>())
        if (label->buddy() == txtGross)
            label->setText(QStringLiteral("Gross Amount"));
}

// The order matters: the form is cleared before the new account is read, the grid is set up before
// rows are preloaded into it, and the senior check comes after loadHeader because it reads the
// hospital number from its box.
void frmReceivableEntry::Form_Load()
{
    clearForm();
    Saved = false;
    loadHeader();
    Initialize_TableInput();
    // Late charges take no markup; "Portable" prices their exams.
    chkStat->hide();
    chkHolidaySundayAfter5pm->hide();
    chkPortable->show();
    if (NurseCommnunication())
        preloadWardRequests(Idnumber_, preloadPolicy());
    if (CashBasis())
        preloadCashAssessment(preloadPolicy());
    fmSenior->setVisible(session::IsSeniorCitizen(txtHospNum->text().trimmed()));
}

void frmReceivableEntry::loadHeader()
{
    auto& s = session::state();
    // Only the first row is used. With no row the method returns early, and even the account
    // number box is not filled.
    const auto rows = s.gConnection->call(QStringLiteral("LABORATORY..spGlobal_BilledPatients"), {Idnumber_});
    if (rows.empty())
        return;
    const auto row = rows.first();
    txtIdNum->setText(Idnumber_);
    txtHospNum->setText(row.text(u"HospNum"));
    const QDateTime admitted = platform::fromDatabase(row.value(u"AdmDate"));
    if (admitted.isValid())
        txtAdmDate->setText(platform::toMdy(admitted.date()));
    txtRoom->setText(row.text(u"RoomID"));
    if (CashBasis()) {
        // A paid receipt's account: the billed row alone, without its doctor or company.
        txtLname->setText(row.text(u"LastName"));
        txtFname->setText(row.text(u"FirstName"));
        txtMname->setText(row.text(u"MiddleName"));
        txtAge->setText(row.text(u"Age"));
        txtSex->setText(row.text(u"Sex"));
        const QDateTime born = platform::fromDatabase(row.value(u"BirthDate"));
        if (born.isValid())
            txtBdate->setText(platform::toMdy(born.date()));
        return;
    }
    DoctorCode = row.text(u"DoctorID");
    // The company is looked up only when the patient master loads. PrintChargeSlip later takes
    // CompanyName from here, not from the text box.
    if (loadPatientMaster(row.text(u"HospNum"))) {
        CompanyName = session::GetCompanyName(row.text(u"AccountNum"));
        txtCompany->setText(CompanyName);
    }
}

// A ward's rows keep the ward's amounts; a paid receipt's rows are read-only.
RequestFormBase::PreloadPolicy frmReceivableEntry::preloadPolicy()
{
    PreloadPolicy p;
    p.typeText = QStringLiteral("STATION");
    // Ward rows leave the department and the item amount open, which cashLocks closes as well, so
    // the start column set below, DeptId, is one the clerk can edit.
    p.wardLocks = {col::Code, col::Description, col::Type, col::Quantity, col::Amount, col::Revenue};
    p.cashLocks = {col::DeptId, col::Code, col::Description, col::Type, col::Quantity, col::Amount, col::Revenue, col::AmtItem};
    p.wardRevenueOfRow = false;
    p.wardAmount = true;
    // An empty rate for every exam: the policy offers no price of its own for a ward row.
    p.wardRate = [](const hospital::HSExamEntry&, bool, bool) { return std::optional<platform::Money>(); };
    p.wardStartCol = col::DeptId;
    p.enablesSave = true;
    return p;
}

EntryContext frmReceivableEntry::entryContext() const
{
    EntryContext c = RequestFormBase::entryContext();
    c.lateCharge = true;
    return c;
}

QString writeLateCharge(platform::db::Connection& c, const ChargeHeader& header, const QList<ChargeLine>& lines, const QStringList& formTypes,
                        clsPackage& package, const QString& previousSlip)
{
    // The caller's header stays as it came; only this copy carries the late flag.
    ChargeHeader late = header;
    late.lateCharge = true;
    const QString slip = requests::writeCharge(c, late, lines, formTypes, package, previousSlip);
    // Runs after the lines are written, so when it throws, the caller's transaction has to roll
    // them back.
    c.call(QStringLiteral("Billing..sp_Pars_UpdateReceivableOtherInfo"), {header.idNum.trimmed(), QStringLiteral("0")});
    return slip;
}

QString frmReceivableEntry::writeCharge(platform::db::Connection& c, const ChargeHeader& header, const QList<ChargeLine>& lines,
                                        const QStringList& formTypes, clsPackage& package)
{
    return writeLateCharge(c, header, lines, formTypes, package, ChargeSlip());
}

// The patient type comes from the account number, because the form is always built as OutPatient
// while the account may be an admission.
bool frmReceivableEntry::Save_Data() { return saveRequestForm(*this, txtIdNum->text(), cashier::patientTypeOf(txtIdNum->text())); }

// A failed save leaves the form open. Saved must be set before close, or queryUnload could still
// ask about changes already committed.
void frmReceivableEntry::cmdSave_Click()
{
    if (!Save_Data())
        return;
    Saved = true;
    close();
}

void frmReceivableEntry::cmdSavePrint_Click()
{
    if (!Save_Data())
        return;
    // Printed before the form closes, because the slip's header is read from its boxes.
    PrintChargeSlip();
    Saved = true;
    close();
}

// Exit always asks, whatever was entered.
void frmReceivableEntry::cmdClose_Click()
{
    UnsavedChanges = true;
    close();
}

bool frmReceivableEntry::queryUnload()
{
    using namespace platform::ui;
    if (Saved)
        return true;
    // Yes answers false, which keeps the form open so that the clerk can save; nothing is saved
    // here. No lets it close, and without unsaved changes the question is skipped.
    return !(UnsavedChanges && msgBox(QStringLiteral("Save changes?"), vbYesNo, QStringLiteral("Message")) == vbYes);
}

void frmReceivableEntry::Form_Activate()
{
    // Preloaded cash rows are read-only, so the focus goes to the save-and-print button instead of
    // the grid.
    if (CashBasis()) {
        if (cmdSavePrint->isVisible())
            cmdSavePrint->setFocus();
    } else if (grdInput->CanFocus()) {
        grdInput->setFocus();
    }
}

void frmReceivableEntry::PrintChargeSlip()
{
    // The values fill the header by position, so their order must match the fields of
    // ChargeSlipHeader.
    requests::ChargeSlipHeader slip{ChargeSlip(), txtLname->text(), txtFname->text(), txtMname->text(), CompanyName, txtIdNum->text(),
                                    txtHospNum->text(), txtAge->text(), txtBdate->text(), txtSex->text(), txtRoom->text(), txtDoctor->text()};
    slip.LateCharge = true;
    requests::Print_ChargeSlip(kind(), slip);
}

} // namespace billing
