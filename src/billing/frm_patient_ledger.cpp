/*
 * Opens the ledger report for one patient, found by the number typed and the patient type chosen.
 * Enter in the number box starts PrintLedger(), which lets the in-patient or out-patient routine
 * append its values to a common list and then opens and shows the report. The list goes by
 * position, so the two routines must keep the same count and order. A failed lookup ends the run
 * before any report is opened.
 */
#include "billing/frm_patient_ledger.h"

#include "billing/frm_display_out_patient.h"
#include "platform/core/date_text.h"
#include "platform/report/report_template.h"
#include "platform/ui/form_layout.h"
#include "platform/ui/handler_guard.h"
#include "platform/ui/msg_box.h"
#include "requests/cls_function.h"
#include "session/module_helpers.h"
#include "session/report_service.h"
#include "session/session.h"
#include "session/window_openers.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace billing {

using namespace platform::ui;

namespace {

// A date that is not set, such as the discharge of a patient still admitted, becomes an empty text
// instead of a formatted one.
QString momentText(const QDateTime& when) { return when.isValid() ? platform::toMdyTime(when) : QString(); }

} // namespace

frmPatientLedger::frmPatientLedger(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPatientLedger"));
    setWindowTitle(QStringLiteral("Patient's Laboratory Ledger"));
    auto* outer = new QVBoxLayout(this);
    auto* frame = new QGroupBox(this);
    auto* grid = new QGridLayout(frame);
    cboPatientType = new QComboBox(frame);
    cboPatientType->setObjectName(QStringLiteral("cboPatientType"));
    cboPatientType->addItems({QStringLiteral("Inpatient"), QStringLiteral("Outpatient")});
    txtRequestEntry = new QLineEdit(frame);
    txtRequestEntry->setObjectName(QStringLiteral("txtRequestEntry"));
    txtRequestEntry->setEnabled(false);
    grid->addWidget(captionLabel(frame, QStringLiteral("Patient Type"), cboPatientType), 0, 0);
    grid->addWidget(cboPatientType, 0, 1);
    grid->addWidget(captionLabel(frame, QStringLiteral("Admission #"), txtRequestEntry), 1, 0);
    grid->addWidget(txtRequestEntry, 1, 1);
    const char* captions[] = {"Hospital #", "Station", "Name", "Room", "Doctor"};
    // The index is also the place on the form: label i sits in grid row 2 + i, so Room, index 3,
    // is in row 5. Other methods write to the labels by index, so the captions cannot be reordered
    // alone.
    for (int i = 0; i < 5; ++i) {
        lblRequestEntry[i] = new QLabel(frame);
        lblRequestEntry[i]->setObjectName(QStringLiteral("lblRequestEntry(%1)").arg(i));
        lblRequestEntry[i]->setFrameShape(QFrame::StyledPanel);
        lblRequestEntry[i]->setMinimumWidth(220);
        grid->addWidget(new QLabel(QString::fromLatin1(captions[i]), frame), 2 + i, 0);
        grid->addWidget(lblRequestEntry[i], 2 + i, 1);
    }
    outer->addWidget(frame);

    txtRequestEntry->installEventFilter(this);
    cboPatientType->installEventFilter(this);
    connect(txtRequestEntry, &QLineEdit::textEdited, this, [this](const QString& text) {
        const int at = txtRequestEntry->cursorPosition();
        txtRequestEntry->setText(text.toUpper());
        txtRequestEntry->setCursorPosition(at);
    });
    // activated also comes when the clerk chooses the entry already shown, so confirming Inpatient
    // locks the type just as changing it does.
    connect(cboPatientType, &QComboBox::activated, this, [this] { EnableRequestEntry(); });
    // Called here to open the number box and give it the focus. It also locks the type, which the
    // next line undoes so that the first choice is still free.
    EnableRequestEntry();
    cboPatientType->setEnabled(true);
}

// The first choice of patient type holds for the rest of the opening.
void frmPatientLedger::EnableRequestEntry()
{
    cboPatientType->setEnabled(false);
    txtRequestEntry->setEnabled(true);
    txtRequestEntry->setFocus();
}

bool frmPatientLedger::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        if (enter && watched == txtRequestEntry) {
            // The key is used up here, so neither the box nor the dialog's own Enter handling sees
            // it.
            guarded([this] { PrintLedger(); });
            return true;
        }
        // Enter on the type list keeps the type shown, locks it and moves on to the number.
        if (enter && watched == cboPatientType) {
            EnableRequestEntry();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Appends eleven values, or none when the admission is not valid. The record is read only after
// ValidateAdmission() has succeeded, since Admission() is dereferenced without a check. The number
// in the values comes from that record, because the box has been emptied by then.
bool frmPatientLedger::inPatientValues(QVariantList& values)
{
    auto& search = *session::state().gPatientSearch;
    if (!search.ValidateAdmission(txtRequestEntry->text()))
        return false;
    txtRequestEntry->clear();
    const hospital::AdmissionRecord& a = *search.Admission();
    const auto& p = a.Patient;
    values << p.LastName + QLatin1Char(' ') + p.FirstName << p.Address.HouseStreet + QLatin1Char(' ') + p.Address.Barangay
           << p.Address.Town + QLatin1Char(' ') + p.Address.Province << a.Account.AccountNumber << a.Account.Company << a.HospitalNumber
           << momentText(a.AdmissionDate) << momentText(a.DischargeDate) << a.Room.RoomID << QStringLiteral("I") << a.Idnumber;
    return true;
}

// Appends eleven values like its in-patient counterpart, with the type letter tenth and the visit
// number last. When the patient is not found, a message is shown and the list, the box and the
// labels stay unchanged.
bool frmPatientLedger::outPatientValues(QVariantList& values)
{
    auto& patient = requests::sharedFunction();
    QString search = txtRequestEntry->text();
    if (!patient.GetPatient(session::userConnection(), QStringLiteral("O"), search)) {
        msgBox(QStringLiteral("OPD Patient Not Found!"), vbOKOnly);
        return false;
    }
    txtRequestEntry->setText(patient.IdNum);
    lblRequestEntry[0]->setText(patient.HospNum);
    lblRequestEntry[2]->setText(patient.FullName);
    lblRequestEntry[4]->setText(patient.RequestDoctor);
    lblRequestEntry[3]->setText(patient.RoomID);
    // Some of these values are read back from the box and the labels, so the setText() calls above
    // have to come first.
    values << patient.FullName << QString() << QString() << patient.AccountNum << session::GetCompanyName(patient.AccountNum)
           << patient.HospNum << QStringLiteral("OPD") << lblRequestEntry[2]->text() << lblRequestEntry[3]->text() << QStringLiteral("O")
           << txtRequestEntry->text();
    return true;
}

void frmPatientLedger::PrintLedger()
{
    const auto& s = session::state();
    // These three values lead the list; with the eleven of either patient type the report gets
    // fourteen.
    QVariantList values{s.gHospitalName, s.gHospitalAddress, QStringLiteral(" ")};
    const int type = cboPatientType->currentIndex();
    // True means stop: the lookup for type 0 or 1 failed, or the index is neither, as with -1 when
    // nothing is selected.
    if (type == 0 ? !inPatientValues(values) : type == 1 ? !outPatientValues(values) : true)
        return;
    session::OpenReport(platform::report::reportPath(QStringLiteral("PatientLedger.RPT")), values);
    session::ShowReport(false, QString(), false);
}

bool frmPatientLedger::Search_RegisteredOPD()
{
    const QString text = txtRequestEntry->text();
    // Asked before anything opens, so a text without matches never brings up an empty picker.
    if (!registeredOutPatientsFound(text))
        return false;
    session::ShowOutPatientList(1, 0, 4, 2, 0, 1, QStringLiteral("  FullName       |  BillingDate  |  AdmDate |  Admission#  "),
                                QStringLiteral("Up,Down,PgUp & PgDown Keys to Scroll"), QStringLiteral("3500,1000,1000,1000"), QStringLiteral("600,,,"),
                                QStringLiteral("Registered OPD List"));
    // The window is opened by name and comes back as a plain widget. The cast gives null when
    // there is none or it is of another class, and the caller then gets the same false as for no
    // match.
    auto* picker = qobject_cast<frmDisplayOutPatient*>(session::windows().open<QWidget*()>(QStringLiteral("frmDisplayOutPatient")));
    if (!picker)
        return false;
    // Closing the picker without a pick changes nothing on the form, yet the method still returns
    // true: the result says that the picker was shown, not that a visit was chosen.
    if (const auto visit = pickRegisteredOutPatient(*picker, text)) {
        txtRequestEntry->setText(visit->IdNum);
        lblRequestEntry[0]->setText(visit->HospNum);
        lblRequestEntry[2]->setText(momentText(visit->DcrDate));
        lblRequestEntry[3]->setText(momentText(visit->AdmDate));
    }
    return true;
}

} // namespace billing
