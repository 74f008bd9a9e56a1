/*
 * Finds a patient by number, lists that patient's charge slips and prints the selected one again.
 * Enter and the browse button both go through ListChargeSlips(), which fills the labels and the
 * grid. RePrint() makes no lookup of its own: it builds the slip's header from what the form
 * shows, so the labels, the number box and the grid are the state the two share.
 */
#include "billing/frm_re_printing.h"

#include "billing/frm_display_out_patient.h"
#include "platform/ui/form_layout.h"
#include "platform/ui/handler_guard.h"
#include "platform/ui/msg_box.h"
#include "requests/charge_slip.h"
#include "requests/cls_function.h"
#include "session/module_helpers.h"
#include "session/session.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace billing {

using namespace platform::ui;

namespace {

// The parent owns the label, so nobody deletes it here. The frame keeps the field visible while
// its text is empty.
QLabel* valueLabel(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setFrameShape(QFrame::StyledPanel);
    label->setMinimumWidth(160);
    return label;
}

} // namespace

frmRePrinting::frmRePrinting(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmRePrinting"));
    setWindowTitle(QStringLiteral("Re-Printing of ChargeSlip"));
    auto* outer = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    cboPatientType = new QComboBox(this);
    cboPatientType->setObjectName(QStringLiteral("cboPatientType"));
    cboPatientType->addItems({QStringLiteral("Inpatient"), QStringLiteral("Outpatient")});
    txtRequestEntry = new QLineEdit(this);
    txtRequestEntry->setObjectName(QStringLiteral("txtRequestEntry(0)"));
    cmdBrowse = namedButton(this, "cmdBrowse", QStringLiteral("..."));
    lblHospNum = valueLabel(this, "lblRequestEntry(0)");
    lblRoom = valueLabel(this, "lblRequestEntry(4)");
    lblName = valueLabel(this, "lblRequestEntry(5)");
    lblCompany = valueLabel(this, "lblRequestEntry(6)");
    lblDoctor = valueLabel(this, "lblDoctor");
    grid->addWidget(captionLabel(this, QStringLiteral("Patient Type"), cboPatientType), 0, 0);
    grid->addWidget(cboPatientType, 0, 1);
    grid->addWidget(captionLabel(this, QStringLiteral("Admission No."), txtRequestEntry), 1, 0);
    auto* search = new QHBoxLayout;
    search->addWidget(txtRequestEntry, 1);
    search->addWidget(cmdBrowse);
    grid->addLayout(search, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Hospital No."), this), 0, 2);
    grid->addWidget(lblHospNum, 0, 3);
    grid->addWidget(new QLabel(QStringLiteral("Room"), this), 1, 2);
    grid->addWidget(lblRoom, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Patients Name"), this), 2, 0);
    grid->addWidget(lblName, 2, 1, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Account No."), this), 3, 0);
    grid->addWidget(lblCompany, 3, 1, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Requesting Doctor"), this), 4, 0);
    grid->addWidget(lblDoctor, 4, 1, 1, 3);
    outer->addLayout(grid);
    grdInput = new FlexGrid(this);
    grdInput->setObjectName(QStringLiteral("grdInput"));
    grdInput->setAccessibleName(QStringLiteral("Charge slips"));
    grdInput->setFixedCols(0);
    outer->addWidget(grdInput, 1);
    cmdRePrint = namedButton(this, "cmdRePrint", QStringLiteral("&Re-Print"));
    cmdCancel = namedButton(this, "cmdCancel", QStringLiteral("&Cancel"));
    outer->addLayout(buttonRow({cmdRePrint, cmdCancel}));

    txtRequestEntry->installEventFilter(this);
    // Only the user's typing raises textEdited, so putting the upper-case text back does not call
    // this again; the cursor is restored because setText() sends it to the end.
    connect(txtRequestEntry, &QLineEdit::textEdited, this, [this](const QString& text) {
        const int at = txtRequestEntry->cursorPosition();
        txtRequestEntry->setText(text.toUpper());
        txtRequestEntry->setCursorPosition(at);
    });
    // Choosing another type starts no search; the type is read at the next Enter or browse.
    connect(cboPatientType, &QComboBox::activated, this, [this] { txtRequestEntry->setEnabled(true); });
    connect(cmdBrowse, &QPushButton::clicked, this, [this] {
        // The focus goes back to the number box after the listing, ready for another number.
        guarded([this] { ListChargeSlips(txtRequestEntry->text()); });
        txtRequestEntry->setFocus();
    });
    connect(cmdRePrint, &QPushButton::clicked, this, [this] { guarded([this] { RePrint(); }); });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    resize(760, 480);
}

// Enter in the search box looks the patient up and never reaches the box.
bool frmRePrinting::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtRequestEntry && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            guarded([this] { ListChargeSlips(txtRequestEntry->text()); });
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Empties the five labels only; the number box and the grid are left to the caller.
void frmRePrinting::clearPatient()
{
    for (QLabel* label : {lblHospNum, lblRoom, lblName, lblCompany, lblDoctor})
        label->clear();
}

void frmRePrinting::ListChargeSlips(const QString& searchText)
{
    // The type is told by its text, so these strings must match the entries added in the
    // constructor: a caption changed there alone would make this return without a search.
    const QString type = cboPatientType->currentText();
    if (type != QLatin1String("Inpatient") && type != QLatin1String("Outpatient"))
        return;
    auto& c = session::userConnection();
    auto& patient = requests::sharedFunction();
    QString search = searchText;
    if (!patient.GetPatient(c, type == QLatin1String("Inpatient") ? QStringLiteral("I") : QStringLiteral("O"), search))
        return;
    lblHospNum->setText(patient.HospNum);
    // The box takes the number of the patient found, which RePrint() later puts into the header.
    txtRequestEntry->setText(patient.IdNum);
    lblRoom->setText(patient.RoomID);
    lblName->setText(patient.FullName);
    // The field captioned Account No. shows the company's name, looked up from the account number,
    // and RePrint() passes it on as the company.
    lblCompany->setText(session::GetCompanyName(patient.AccountNum));
    // Every patient's own doctor, so that a slip never carries the previous patient's.
    lblDoctor->setText(patient.RequestDoctor);
    const auto slips = c.call(QStringLiteral("Cardio..sp_hrt_getchargeslip"), {patient.IdNum});
    // The labels were filled before the slips were asked for, so a patient without charges has to
    // be cleared away again. Cutting the grid to its fixed rows removes the slips of the patient
    // listed before.
    if (slips.empty()) {
        msgBox(QStringLiteral("No Charges."), vbOKOnly, QStringLiteral("Message"));
        txtRequestEntry->clear();
        // The focus is moved only while the box is on screen.
        if (txtRequestEntry->isVisible())
            txtRequestEntry->setFocus();
        clearPatient();
        grdInput->setRows(grdInput->FixedRows());
        return;
    }
    grdInput->setDataSource(slips);
    static const int widths[] = {2000, 1500, 800, 3100, 1000, 1200};
    // Stops at the shorter of the two: a result of 4 columns gets 2000, 1500, 800 and 3100, and
    // columns after the sixth keep the width they have.
    for (int col = 0; col < 6 && col < grdInput->Cols(); ++col)
        grdInput->setColWidth(col, widths[col]);
    grdInput->Refresh();
}

void frmRePrinting::RePrint()
{
    // Column 1 holds the slip number. A current row among the fixed ones is a heading and counts
    // as no slip: with one fixed row, row 0 gives an empty text and nothing prints, while row 2
    // gives the second slip. A blank number in a listed row stops the printing as well.
    const QString slip = grdInput->Row() >= grdInput->FixedRows() ? grdInput->TextMatrix(grdInput->Row(), 1) : QString();
    if (slip.trimmed().isEmpty())
        return;
    requests::ChargeSlipHeader header;
    header.ChargeSlip = slip;
    // The name label holds the full name, so that is what LastName carries here.
    header.LastName = lblName->text();
    header.CompanyName = lblCompany->text().trimmed();
    header.IdNum = txtRequestEntry->text();
    header.HospNum = lblHospNum->text();
    header.Room = lblRoom->text();
    header.Doctor = lblDoctor->text();
    // Marks the slip as a repeat for the printing routine, which is otherwise given the same kind
    // of header.
    header.Reprint = true;
    requests::Print_ChargeSlip(requests::EntryForm::OutPatient, header);
}

bool frmRePrinting::Search_RegisteredOPD()
{
    const QString text = txtRequestEntry->text();
    // Without a match the form stays as it is and no picker is built.
    if (!registeredOutPatientsFound(text))
        return false;
    // A picker of its own, as its design shows it: this form prepares no titles.
    frmDisplayOutPatient picker(this);
    // The visit is a copy, so it does not depend on the picker, which is destroyed on return. A
    // pick fills only the visit number and the hospital number; the name, the room and the slips
    // come with the next ListChargeSlips().
    if (const auto visit = pickRegisteredOutPatient(picker, text)) {
        txtRequestEntry->setText(visit->IdNum);
        lblHospNum->setText(visit->HospNum);
    }
    // Also true when the clerk closed the picker without choosing.
    return true;
}

} // namespace billing
