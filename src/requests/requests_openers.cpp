#include "requests/requests_openers.h"

#include "platform/ui/modal.h"
#include "requests/frm_list_cash_comm.h"
#include "requests/frm_list_patient.h"
#include "requests/frm_request.h"
#include "requests/frm_request_form_package.h"
#include "requests/request_forms.h"
#include "session/window_openers.h"

#include <QComboBox>
#include <QPushButton>

namespace requests {

void installRequestOpeners()
{
    auto& w = session::windows();
    w.add<void()>(QStringLiteral("frmRequestFormPackage"), [] {
        frmRequestFormPackage form;
        platform::ui::showModal(&form);
    });
    // A ward's request: the form opens modeless at top 1180 with the ward's
    // exams pre-loaded; the in-patient form's Save buttons start enabled.
    w.add<bool(const QString&)>(QStringLiteral("frmRequest"), [](const QString& idNum) {
        RequestInputs inputs;
        inputs.PatIdNum = idNum;
        inputs.CashBasis = false;
        inputs.PatientType = QStringLiteral("I");
        inputs.NurseCommnunication = true;
        if (!showInPatientRequest(inputs, {false, 1180}))
            return false;
        frmRequest::instance().cmdSave->setEnabled(true);
        frmRequest::instance().cmdSavePrint->setEnabled(true);
        return true;
    });
    w.add<bool(const QString&)>(QStringLiteral("frmOutRequest"), [](const QString& idNum) {
        RequestInputs inputs;
        inputs.Idnumber = idNum;
        inputs.CashBasis = false;
        inputs.NurseCommnunication = true;
        return showOutPatientRequest(inputs, {false, 1180});
    });
    // The in-patient entries keep the list's type (a freshly loaded list
    // starts at "In-Patient"); the out-patient entries choose "Out-Patient".
    w.add<void(const session::PatientListEntry&)>(QStringLiteral("frmListPatient"), [](const session::PatientListEntry& entry) {
        frmListPatient& list = frmListPatient::instance();
        if (entry.outPatient)
            list.cboPatientType->setCurrentIndex(1);
        list.cboPatientType->setEnabled(false);
        list.cmdAddCashPatient->hide();
        list.Show(entry.modal, entry.topTwips);
    });
    w.add<void()>(QStringLiteral("frmListCashComm"), [] { frmListCashComm::open(); });
}

} // namespace requests
