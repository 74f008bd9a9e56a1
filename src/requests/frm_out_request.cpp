#include "requests/frm_out_request.h"

#include "platform/core/date_text.h"
#include "platform/ui/charge_grid.h"
#include "platform/ui/msg_box.h"
#include "requests/charge_slip.h"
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

void frmOutRequest::Form_Load()
{
    clearForm();
    ClosingAfterSave = false;
    SeniorCitizen = false;
    loadHeader();
    Initialize_TableInput();
    if (NurseCommnunication())
        preloadWardRequests();
    if (NurseRequestNums.isEmpty())
        NurseRequestNums = QStringList(6, QString());
    if (CashBasis())
        preloadCashAssessment();
    SeniorCitizen = session::IsSeniorCitizen(txtHospNum->text().trimmed());
    fmSenior->setVisible(SeniorCitizen);
}

void frmOutRequest::loadHeader()
{
    if (CashBasis()) {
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
void frmOutRequest::preloadWardRequests()
{
    auto& s = session::state();
    const auto rows = s.gConnection->call(QStringLiteral("Cardio..sp_hrtcommsearchexam"), {Idnumber_});
    if (!rows.empty()) {
        const int n = rows.size();
        shapeGrid(n);
        for (int c : {col::Code, col::Description, col::Type, col::Amount, col::Revenue})
            grdInput->LockColumn(c);
        NurseRequestNums = QStringList(n + 1, QString());
        showWardDoctor(rows.first().text(u"reqDocID"), rows.first().text(u"ReqDocName"));
        const QString idNum = txtIdNum->text().trimmed();
        const bool foundation = s.gIsVarsenne && isVarsennePatient(idNum);
        const bool hmo = s.gIsHMO && Check_IfHMO(idNum);
        hospital::ExactLookups exact(*s.gCodeSearch);
        for (int i = 0; i < n; ++i) {
            const auto row = rows[i];
            const int r = i + 1;
            setCell(r, col::DeptId, QStringLiteral("HS"));
            setCell(r, col::Code, row.text(u"itemid"));
            setCell(r, col::Description, row.text(u"exam"));
            setCell(r, col::Type, QStringLiteral("STATION"));
            setCell(r, col::Quantity, row.text(u"quantity"));
            setCell(r, col::Amount, row.text(u"Amount"));
            setCell(r, col::AmtItem, row.text(u"Amount"));
            setCell(r, col::Revenue, QStringLiteral("HS"));
            if (s.gCodeSearch->SearchListing(row.text(u"itemid"), hospital::clsTalvo::HSExam)) {
                const hospital::HSExamEntry exam = s.gCodeSearch->HSExamRecord;
                std::optional<Money> rate;
                if (foundation)
                    rate = exam.RateF;
                if (hmo)
                    rate = exam.RateH;
                if (rate)
                    writeRate(r, *rate);
            }
            NurseRequestNums[r] = row.text(u"RequestNum");
        }
        showTotal();
    }
    grdInput->setRow(1);
    grdInput->setCol(col::DeptId);
    cmdSave->setEnabled(true);
    cmdSavePrint->setEnabled(true);
    UnsavedChanges = true;
}

void frmOutRequest::preloadCashAssessment()
{
    lblOrNum->setEnabled(true);
    txtOrNo->setEnabled(true);
    txtAmount->setEnabled(true);
    txtOrNo->setText(CashOrNum());
    const auto rows = session::state().gConnection->call(QStringLiteral("Cardio..sp_hrtgetcashexam"), {CashOrNum()});
    Money total;
    if (!rows.empty()) {
        shapeGrid(rows.size());
        for (int c : {col::DeptId, col::Code, col::Description, col::Type, col::Quantity, col::Amount, col::Revenue, col::AmtItem})
            grdInput->LockColumn(c);
        for (int i = 0; i < rows.size(); ++i) {
            const auto row = rows[i];
            const int r = i + 1;
            setCell(r, col::DeptId, row.text(u"RevenueId"));
            setCell(r, col::Code, row.text(u"itemid"));
            setCell(r, col::Description, row.text(u"exam"));
            setCell(r, col::Type, QStringLiteral("STATION"));
            setCell(r, col::Quantity, row.text(u"quantity"));
            setCell(r, col::Amount, row.text(u"Amount"));
            setCell(r, col::Revenue, QStringLiteral("HS"));
            total += row.money(u"Amount");
        }
    }
    txtGross->setText(total.formatThousands());
    txtAmount->setText(total.formatThousands());
    cmdSave->setEnabled(true);
    cmdSavePrint->setEnabled(true);
}

EntryContext frmOutRequest::entryContext() const
{
    EntryContext c = RequestFormBase::entryContext();
    c.seniorCitizen = SeniorCitizen;
    return c;
}

void frmOutRequest::Form_Activate()
{
    if (CashBasis() && cmdSavePrint->isVisible())
        cmdSavePrint->setFocus();
    else if (grdInput->CanFocus())
        grdInput->setFocus();
}

void frmOutRequest::cmdSave_Click()
{
    if (!Save_Data())
        return;
    ClosingAfterSave = true;
    unload();
}

void frmOutRequest::cmdSavePrint_Click()
{
    if (!Save_Data())
        return;
    Print_ChargeSlip(EntryForm::OutPatient, {ChargeSlip(), txtLname->text(), txtFname->text(), txtMname->text(), CompanyName,
                                            txtIdNum->text(), txtHospNum->text(), txtAge->text(), txtBdate->text(), txtSex->text(),
                                            txtRoom->text(), txtDoctor->text()});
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
    if (UnsavedChanges && msgBox(QStringLiteral("Save changes?"), vbYesNo, QStringLiteral("Message")) == vbYes)
        return false;
    if (!NurseCommnunication())
        returnToPatientList();
    return true;
}

void frmOutRequest::returnToPatientList()
{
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
