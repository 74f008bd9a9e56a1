/*
 * Runs the one dialog behind both ward requests, medicines and supplies, with a WardSetting
 * choosing the texts, codes, columns and checks. A patient taken by loadPatient is kept in
 * accepted_ and opens the grid. From then on Enter in the cell editor goes to enterStep, which
 * checks the text, writes the cells, prices the row and sets enterTarget_ for the editor to move
 * to. exempt_ decides which columns the cursor skips, and checkedLines_ remembers the log-book
 * position of each item from its check until post hands the complete rows to postWardRequest.
 * Form_Load resets all of this and must run before each showing.
 */
#include "pharmacy/ward_request_form.h"

#include "hospital/outside_objects.h"
#include "pharmacy/cls_outpatient_search.h"
#include "pharmacy/ward_post.h"
#include "platform/core/date_text.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/form_layout.h"
#include "platform/ui/grid_cell_editor.h"
#include "platform/ui/handler_guard.h"
#include "platform/ui/modal.h"
#include "platform/ui/msg_box.h"
#include "session/module_helpers.h"
#include "session/session.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QVBoxLayout>
#include <algorithm>

namespace pharmacy {

using platform::Money;
using platform::ui::FlexGrid;
using platform::ui::GridCellEditor;
using namespace platform::ui;

namespace {

enum Col { colNumber, colCode, colDescription, colFreq, colQuantity, colAmount, colRemarks, colGeneric, colPrice, colCount };

const int kGridWidthPixels = 760;

// The number a text begins with, 0 when it begins with none ("1/2" is 1).
Money leadingNumber(const QString& text)
{
    // Both digit groups may be empty, so the pattern matches any text and the capture is then
    // empty. A sign is not taken: "12.5 mg" gives 12.5, while "-3" and "abc" give no digits.
    static const QRegularExpression number(QStringLiteral(R"(^\s*(\d*\.?\d*))"));
    return Money::fromText(number.match(text).captured(1));
}

// "150", "37.5": no fixed decimals, no grouping.
QString plainNumber(Money amount)
{
    // The loop counts on toText writing a decimal point, which stops it: "150.00" becomes "150."
    // and then "150", and "0.00" becomes "0". A bare "150" would lose a zero of its own.
    QString text = amount.toText();
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

QString personName(const QString& last, const QString& separator, const QString& first, const QString& middle)
{
    return last + separator + first + QLatin1Char(' ') + middle;
}

} // namespace

const WardSetting& pharmacySetting()
{
    // The values go in by position and several neighbours are strings, so a swapped pair would
    // still compile. The last one, supply, is what the form branches on.
    static const WardSetting s{"frmPHEntry",         QStringLiteral("Pharmacy Request Entry"), QStringLiteral("PH"),
                               QStringLiteral("20"), QStringLiteral("List Of Medicines"),      QStringLiteral("Can't Request the Same Medicine!"),
                               false};
    return s;
}

const WardSetting& supplySetting()
{
    static const WardSetting s{"frmCSEntry",         QStringLiteral("CSS Request Entry"), QStringLiteral("CS"),
                               QStringLiteral("21"), QStringLiteral("List Of Supplies"),  QStringLiteral("Can't Request the Same Supply!"),
                               true};
    return s;
}

WardRequestForm& WardRequestForm::frmPHEntry()
{
    // QPointer turns null if the dialog is ever deleted, so the next call builds a new one instead
    // of returning a dangling reference. Otherwise the same dialog is reused for the whole run.
    static QPointer<WardRequestForm> form;
    if (!form)
        form = new WardRequestForm(pharmacySetting());
    return *form;
}

WardRequestForm& WardRequestForm::frmCSEntry()
{
    static QPointer<WardRequestForm> form;
    if (!form)
        form = new WardRequestForm(supplySetting());
    return *form;
}

// Builds the widgets once and leaves their starting state to Form_Load, which touches nearly all
// of them and so has to be called last. Anything that belongs to a single request goes in
// Form_Load, not here, because the dialog is reused.
WardRequestForm::WardRequestForm(const WardSetting& setting, QWidget* parent) : QDialog(parent), setting_(setting)
{
    setObjectName(QLatin1String(setting.name));
    setWindowTitle(setting.caption);
    auto* layout = new QVBoxLayout(this);

    auto* top = new QHBoxLayout;
    auto* info = new QGroupBox(QStringLiteral("Patient's Info"), this);
    auto* boxes = new QGridLayout(info);
    txtPname = labelledBox(info, boxes, 0, 1, "txtPname", QStringLiteral("Patient Name "));
    txtHospNum = labelledBox(info, boxes, 1, 1, "txtHospNum", QStringLiteral("Hosp. No. "));
    txtIdNum = labelledBox(info, boxes, 1, 3, "txtIdNum", QStringLiteral("Adm. No. "));
    txtAgeSex = labelledBox(info, boxes, 2, 1, "txtAgeSex", QStringLiteral("Age/ Sex"));
    txtRoomNo = labelledBox(info, boxes, 2, 3, "txtRoomNo", QStringLiteral("Room No. "));
    // labelledBox has already placed the box in one cell; it is taken out and put back so that the
    // name spans three columns.
    boxes->removeWidget(txtPname);
    boxes->addWidget(txtPname, 0, 1, 1, 3);
    // The name box is left out because the clerk types the search text there; the others are
    // filled from code.
    for (QLineEdit* box : {txtHospNum, txtIdNum, txtAgeSex, txtRoomNo})
        box->setReadOnly(true);
    top->addWidget(info, 1);

    auto* type = new QGroupBox(QStringLiteral("Patient Type"), this);
    auto* options = new QVBoxLayout(type);
    optType2 = new QRadioButton(QStringLiteral("&Confined Patients"), type);
    optType2->setObjectName(QStringLiteral("optType(2)"));
    optType1 = new QRadioButton(QStringLiteral("&OPD Patients"), type);
    optType1->setObjectName(QStringLiteral("optType(1)"));
    options->addWidget(optType2);
    options->addWidget(optType1);
    options->addStretch();
    top->addWidget(type);
    layout->addLayout(top);

    fmeItemList = new QGroupBox(setting.supply ? QStringLiteral("Item List") : QString(), this);
    fmeItemList->setObjectName(QStringLiteral("fmeItemList"));
    auto* items = new QVBoxLayout(fmeItemList);
    mshflexEntry = new FlexGrid(fmeItemList);
    mshflexEntry->setObjectName(QStringLiteral("mshflexEntry"));
    mshflexEntry->setAccessibleName(QStringLiteral("Requested items"));
    mshflexEntry->setMinimumSize(kGridWidthPixels, 240);
    items->addWidget(mshflexEntry, 1);
    lblMessage = new QLabel(fmeItemList);
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
    items->addWidget(lblMessage);
    layout->addWidget(fmeItemList, 1);

    // enterStep writes accepted text to the cells itself, after its checks, so the editor is told
    // not to write through.
    CellEditorPolicy policy;
    policy.writeThrough = false;
    policy.selectAll = false;
    policy.escape = EscapeAction::Reopen;
    policy.maxLength = {{colCode, 5}, {colDescription, 35}, {colFreq, 8}, {colQuantity, 3}, {colAmount, 3}, {colRemarks, 30}};
    // The columns from colGeneric on hold working values and are locked for good. The others
    // follow exempt_, which is read at each call, so a change to it takes effect without
    // rebuilding the policy.
    policy.locked = [this](int, int col) { return ExcemptCol(col) || col >= colGeneric; };
    // The point is x = column, y = row. enterStep has to set it before the editor asks where to
    // go.
    policy.next = [this](int, int) { return enterTarget_; };
    policy.keyFilter = [this](int key) {
        const int col = mshflexEntry->Col();
        // Digits, point, slash and backspace (8) pass and any other key becomes 0. The slash lets
        // a quantity such as 1/2 be typed, though leadingNumber prices it as 1.
        if (col == colQuantity || col == colAmount)
            return (key >= '0' && key <= '9') || key == '.' || key == '/' || key == 8 ? key : 0;
        return GridCellEditor::upperCase(key);
    };
    txtEntry = new GridCellEditor(mshflexEntry, policy);
    txtEntry->setObjectName(QStringLiteral("txtEntry"));
    txtEntry->setAccessibleName(QStringLiteral("Item entry"));
    txtEntry->installEventFilter(this);
    connect(txtEntry, &GridCellEditor::KeyPress, this, [this](int key) {
        if (key == 13)
            enterStep();
    });
    connect(txtEntry, &QLineEdit::textChanged, this, &WardRequestForm::updateHint);
    connect(mshflexEntry, &FlexGrid::EnterCell, this, &WardRequestForm::updateHint);
    // Leaving a finished row by mouse or arrow must open a fresh one just as Enter does; AddRow
    // itself declines when an unfinished row is already waiting at the end.
    connect(mshflexEntry, &FlexGrid::LeaveCell, this, [this] {
        txtEntry->clear();
        if (CompleteRow(mshflexEntry->Row()) && mshflexEntry->Col() < colGeneric)
            AddRow(mshflexEntry->Row());
    });

    const QString captions[] = {QStringLiteral("&Save"), QStringLiteral("&Cancel"), QStringLiteral("&Delete")};
    // The index is the contract with cmdMedOption_Click: 0 saves, 1 cancels, 2 deletes. The
    // captions must stay in that order.
    for (int i = 0; i < 3; ++i) {
        const QByteArray name = "cmdMedOption(" + QByteArray::number(i) + ")";
        cmdMedOption[i] = namedButton(this, name.constData(), captions[i]);
        connect(cmdMedOption[i], &QPushButton::clicked, this, [this, i] { cmdMedOption_Click(i); });
    }
    layout->addLayout(buttonRow({cmdMedOption[0], cmdMedOption[1], cmdMedOption[2]}));

    txtPname->installEventFilter(this);
    Form_Load();
}

// Returns the dialog to its state before a patient: boxes and rows blank, confined patients
// chosen, columns sized for the setting, grid locked. It runs from the constructor and again at
// each opening, so nothing of an earlier request is carried over.
void WardRequestForm::Form_Load()
{
    for (QLineEdit* box : {txtPname, txtHospNum, txtIdNum, txtAgeSex, txtRoomNo})
        box->clear();
    optType2->setChecked(true);
    accepted_ = Patient();
    loaded_ = false;
    checkedLines_.clear();
    // Unused slots hold 0, which is colNumber, so the row number is skipped as well. The medicine
    // form skips the amount; the supply form skips frequency and amount. Slot 1 stays free until
    // enterCode puts the description there.
    std::fill(std::begin(exempt_), std::end(exempt_), 0);
    exempt_[2] = colAmount;
    if (setting_.supply) {
        exempt_[2] = colFreq;
        exempt_[3] = colAmount;
    }

    mshflexEntry->Clear();
    // The captions follow the order of Col. colGeneric and colPrice have none, so setCols widens
    // the grid to hold them, and clearRows, which writes up to colCount, has to come after it.
    mshflexEntry->setFormatString(
        QStringLiteral("<# |<Code |<Item Description    |<Freq.  |<Quantity|<Amount |<Remarks    |"));
    mshflexEntry->setCols(colCount);
    clearRows();
    const int width = pixelsToTwips(kGridWidthPixels);
    // Widths are in twips and build on one another, so the order matters: colNumber reads the
    // width of colFreq before that column is changed below. At 15 twips a pixel the grid is 11400
    // wide, the quantity 1036 and the remarks 1036 * 2 + 500 = 2572.
    auto* g = mshflexEntry;
    g->setColWidth(colQuantity, width / 11);
    g->setColWidth(colNumber, g->ColWidth(colFreq) / 3 + 50);
    g->setColWidth(colCode, g->ColWidth(colNumber) + 500);
    g->setColWidth(colDescription, g->ColWidth(colCode) * 4 + (setting_.supply ? 1000 : 0));
    g->setColWidth(colFreq, setting_.supply ? 0 : g->ColWidth(colNumber) + 500);
    g->setColWidth(colAmount, setting_.supply ? 0 : 1);
    g->setColWidth(colRemarks, g->ColWidth(colQuantity) * 2 + 500);
    // One twip keeps the column out of sight while its cells still carry values for priceRow and
    // post.
    g->setColWidth(colGeneric, 1);
    g->setColWidth(colPrice, 1);
    // Those widths are the least: an item code shows whole in the grid's font.
    const int codeWidth = pixelsToTwips(g->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 8);
    g->setColWidth(colCode, std::max(g->ColWidth(colCode), codeWidth));

    lblMessage->setText(QStringLiteral("Type Item Code or first 4 letters of Item Name then Press <Enter>...."));
    // No item before a patient.
    mshflexEntry->setEnabled(false);
    txtEntry->setEnabled(false);
    // The medicine form leaves its frame and Save enabled even now. No row can be filled while the
    // grid is locked, so post then ends at its message about no complete request.
    fmeItemList->setEnabled(!setting_.supply);
    cmdMedOption[0]->setEnabled(!setting_.supply);
    txtPname->setFocus();
}

// Leaves the header and one blank item row. rowCounter_ counts item rows, hence 1, and the
// remembered log lines go too because they were read for the previous patient.
void WardRequestForm::clearRows()
{
    txtEntry->close();
    mshflexEntry->setRows(2);
    for (int c = 0; c < colCount; ++c)
        mshflexEntry->setTextMatrix(1, c, QString());
    mshflexEntry->setTextMatrix(1, colNumber, QStringLiteral(" 1"));
    rowCounter_ = 1;
    checkedLines_.clear();
    mshflexEntry->setCurrentCell(1, colCode);
}

// ---- Patient ----

bool WardRequestForm::eventFilter(QObject* watched, QEvent* event)
{
    // Handles the keys of the name box and the cell editor before the widgets see them; returning
    // true keeps a key from going further.
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    // F3 deletes the current row wherever the focus is, the two boxes that
    // take keys of their own included.
    if (key == Qt::Key_F3 && (watched == txtPname || watched == txtEntry)) {
        DeleteRow(mshflexEntry->Row());
        return true;
    }
    if (watched == txtPname) {
        if (key == Qt::Key_Escape) {
            close();
            return true;
        }
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            guarded([this] { loadPatient(); });
            return true;
        }
    } else if (watched == txtEntry) {
        const int row = mshflexEntry->Row(), col = mshflexEntry->Col();
        switch (key) {
        // Home goes to the nearest open column on the left, not to the start of the row. On a
        // supply row with its code entered, it leads from the quantity past frequency and
        // description to the code; on the code it stays put.
        case Qt::Key_Home: {
            int c = col;
            while (c > colCode && ExcemptCol(--c)) {
            }
            moveTo(row, std::max(int(colCode), c));
            return true;
        }
        // End mirrors Home: from the quantity it skips the amount and lands on the remarks, the
        // last column it can reach.
        case Qt::Key_End: {
            int c = col;
            while (c < colRemarks && ExcemptCol(++c)) {
            }
            moveTo(row, c);
            return true;
        }
        // The arrows reopen the editor on the same cell, so they move neither the caret nor the
        // grid.
        case Qt::Key_Left:
        case Qt::Key_Right:
            moveTo(row, col);
            return true;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Receives keys that the focused widget did not use. Esc is swallowed because QDialog would
// otherwise reject and close the dialog, losing the rows.
void WardRequestForm::keyPressEvent(QKeyEvent* event)
{
    // Esc closes the form from the name box only.
    if (event->key() == Qt::Key_Escape)
        return;
    if (event->key() == Qt::Key_F3) {
        DeleteRow(mshflexEntry->Row());
        return;
    }
    QDialog::keyPressEvent(event);
}

void WardRequestForm::loadPatient()
{
    bool accepted = false;
    if (optType1->isChecked())
        accepted = LoadOutPatient();
    else if (optType2->isChecked())
        accepted = LoadConfinedPatient();
    else {
        msgBox(QStringLiteral("Please select Patient Classification."), vbInformation, QStringLiteral("Message"));
        return;
    }
    if (!accepted) {
        // A refused patient leaves the boxes as they were before, so that no
        // row can be posted under a closed, cash-basis or revoked account.
        showPatient(accepted_);
        return;
    }
    // These values are read back from the boxes that the loader has just filled. The doctor stays
    // empty unless the admission lookup below succeeds.
    Patient patient{txtHospNum->text(), txtIdNum->text(), txtPname->text(), txtRoomNo->text(), QString(), optType1->isChecked()};
    // The admission's own doctor, not that of whatever admission was opened last.
    auto& search = session::state().gPatientSearch;
    if (search && search->ValidateAdmission(patient.idNum))
        patient.attendingDoctor = search->Admission()->AttendingDoctor1.Code;
    // Rows checked against another patient are not kept for this one.
    if (loaded_ && (patient.idNum.trimmed() != accepted_.idNum.trimmed() || patient.outPatient != accepted_.outPatient))
        clearRows();
    // Assigned only after the comparison above, which needs the previous patient. Pricing and
    // posting go by accepted_ and not by the option buttons, which can be switched without loading
    // anyone.
    accepted_ = patient;
    loaded_ = true;
    fmeItemList->setEnabled(true);
    cmdMedOption[0]->setEnabled(true);
    mshflexEntry->setEnabled(true);
    txtEntry->setEnabled(true);
    PutTextBox(mshflexEntry->Col(), mshflexEntry->Row());
}

void WardRequestForm::showPatient(const Patient& patient)
{
    txtHospNum->setText(patient.hospNum);
    txtIdNum->setText(patient.idNum);
    txtPname->setText(patient.name);
    txtRoomNo->setText(patient.room);
}

// Fills the boxes from the chosen listing entry before the account is checked; on a refusal
// loadPatient puts the earlier patient back. Only the supply form checks the account here.
bool WardRequestForm::LoadConfinedPatient()
{
    auto& search = *session::state().gSectionSearch;
    const QString typed = setting_.supply ? txtPname->text() : txtPname->text().trimmed();
    if (!search.PatientListing(typed, hospital::clsOrbicle::kInpatients, true))
        return false;
    const hospital::InpatientEntry& p = search.Inpatient;
    txtHospNum->setText(p.HospitalNumber);
    txtIdNum->setText(p.Idnumber);
    txtPname->setText(personName(p.LastName, QStringLiteral(", "), p.FirstName, p.MiddleName));
    txtRoomNo->setText(p.RoomClassID);
    if (!setting_.supply)
        return true;
    const auto rows = session::userConnection().query(
        QStringLiteral("SELECT Askcashbasis, OkeyPH FROM Patient_Data..tbPatient2 WHERE IdNum = ?"), {p.Idnumber.trimmed()});
    if (rows.empty())
        return true;
    const auto r = rows.first();
    QString refusal;
    // Cash basis refuses only at 1 and the closed account only at 0. A NULL in either column
    // passes, and so does a patient with no row at all.
    if (!r.isNull(u"Askcashbasis") && r.integer(u"Askcashbasis") == 1)
        refusal = QStringLiteral("Patient's account has been placed under cash basis.");
    else if (!r.isNull(u"OkeyPH") && r.integer(u"OkeyPH") == 0)
        refusal = QStringLiteral("Patient's account has already been closed.");
    if (refusal.isEmpty())
        return true;
    msgBox(refusal, vbInformation, QStringLiteral("Message"));
    txtPname->setFocus();
    return false;
}

// Accepts a visit only if it is found, has no billing date, is not on cash basis (supplies only)
// and has an active registration. Boxes filled before a refusal are restored by loadPatient.
bool WardRequestForm::LoadOutPatient()
{
    clsOutpatientSearch visit;
    if (!visit.ValidatePatient(setting_.supply ? txtPname->text() : QString()))
        return false;
    if (!visit.BillingDate().isEmpty()) {
        msgBox(QStringLiteral("Cannot post charges because the patient's account has already been closed. \r\n"
                              "Please contact BILLING DEPARTMENT for further instructions."),
               vbExclamation, QStringLiteral("Closed Bill"));
        return false;
    }
    txtHospNum->setText(visit.HospitalNumber());
    txtIdNum->setText(visit.Idnumber());
    txtPname->setText(personName(visit.LastName(), QStringLiteral(" , "), visit.FirstName(), visit.MiddleName()));
    txtRoomNo->setText(QStringLiteral("OPD"));
    if (setting_.supply) {
        const auto rows = session::userConnection().query(
            QStringLiteral("SELECT Askcashbasis FROM Patient_Data..tbPatient2 WHERE IdNum = ?"), {txtIdNum->text().trimmed()});
        // Here NULL refuses just as a nonzero value does; 0 passes, and so does a missing row.
        if (!rows.empty() && (rows.first().isNull(u"Askcashbasis") || rows.first().integer(u"Askcashbasis") != 0)) {
            msgBox(QStringLiteral("Cannot post charges because the patient's account has been made under cash basis. "), vbInformation,
                   QStringLiteral("Message"));
            return false;
        }
    }
    if (IsRegistrationActive(visit.Idnumber()))
        return true;
    msgBox(QStringLiteral("Patient's Registration is Revoked."), vbInformation, QStringLiteral("Message"));
    return false;
}

// A visit without a row counts as not active, and so does status R; any other status is active.
bool WardRequestForm::IsRegistrationActive(const QString& admissionNumber)
{
    const auto rows = session::userConnection().query(QStringLiteral("SELECT OPDStatus FROM Patient_Data..tbOutPatient WHERE IDNum = ?"),
                                                      {admissionNumber.trimmed()});
    return !rows.empty() && rows.first().text(u"OPDStatus").trimmed() != QLatin1String("R");
}

// ---- Request grid ----

bool WardRequestForm::ExcemptCol(int col) const { return std::find(exempt_, exempt_ + 6, col) != exempt_ + 6; }

// The supply form has no visible frequency and does not ask for one. Description and remarks are
// optional in both. The amount comes from priceRow, so in practice it is present once an item has
// been entered.
bool WardRequestForm::CompleteRow(int row) const
{
    auto has = [&](int col) { return !mshflexEntry->TextMatrix(row, col).isEmpty(); };
    return has(colCode) && (setting_.supply || has(colFreq)) && has(colQuantity) && has(colAmount);
}

// Looks at the hidden columns as well, so a row that appears blank but still holds a price counts
// as having entries.
bool WardRequestForm::QualifiedRow(int row) const
{
    for (int c = colCode; c < mshflexEntry->Cols(); ++c)
        if (!mshflexEntry->TextMatrix(row, c).trimmed().isEmpty())
            return true;
    return false;
}

// Keeps at most one unfinished row waiting at the end. With row 1 complete and Rows() 2, the grid
// grows to 3 and the new row, index 2, is labelled 2. Completing row 1 again adds nothing while
// row 2 is still blank.
void WardRequestForm::AddRow(int row)
{
    const int rows = mshflexEntry->Rows();
    if ((rows > 2 && !CompleteRow(rows - 1)) || !CompleteRow(row))
        return;
    ++rowCounter_;
    mshflexEntry->setRows(rows + 1);
    mshflexEntry->setTextMatrix(rows, colNumber, QLatin1Char(' ') + QString::number(rowCounter_));
}

void WardRequestForm::renumber()
{
    for (int r = 1; r < mshflexEntry->Rows(); ++r)
        mshflexEntry->setTextMatrix(r, colNumber, QString::number(r));
}

void WardRequestForm::DeleteRow(int row)
{
    // Before a patient there is nothing to delete and no editor to focus.
    if (!loaded_)
        return;
    // Row 1 is blanked and not removed, so the grid always keeps an item row to type in. Its
    // hidden cells are left alone.
    if (row == 1) {
        for (int c = colCode; c <= colRemarks; ++c)
            mshflexEntry->setTextMatrix(row, c, QString());
    } else {
        mshflexEntry->RemoveItem(row);
        // AddRow labels the next row from this counter, so it has to fall with each removed row.
        --rowCounter_;
        renumber();
    }
    // The editor and the grid's current cell stay together, so the next
    // Enter acts on the row the editor shows.
    moveTo(mshflexEntry->Rows() - 1, colCode);
}

// The current grid row is skipped so that an item can be entered again on its own row; the cursor
// must therefore be on the row being edited. An empty code would match any blank row, so callers
// pass a code that was found.
bool WardRequestForm::Check_Code(const QString& code) const
{
    // Every other row, the last one included, so no item is requested twice.
    const QString key = code.trimmed();
    for (int r = 1; r < mshflexEntry->Rows(); ++r)
        if (r != mshflexEntry->Row() && mshflexEntry->TextMatrix(r, colCode).trimmed().compare(key, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Takes column before row, the reverse of moveTo, and does nothing on a skipped column.
void WardRequestForm::PutTextBox(int col, int row)
{
    if (ExcemptCol(col))
        return;
    moveTo(row, col);
}

// On the cell that is already current there is no cell change to bring up the editor, so it is
// opened directly.
void WardRequestForm::moveTo(int row, int col)
{
    if (mshflexEntry->Row() == row && mshflexEntry->Col() == col)
        txtEntry->open();
    else
        mshflexEntry->setCurrentCell(row, col);
}

// Columns without a hint of their own keep the text of the column before.
void WardRequestForm::updateHint()
{
    switch (mshflexEntry->Col()) {
    case colCode:
        lblMessage->setText(QStringLiteral("Type Item Code or first 4 letters of Item Name then Press <Enter>...."));
        break;
    case colFreq:
        lblMessage->setText(QStringLiteral("Type Dosage Code or first letters of Dosage Name then Press <Enter>...."));
        break;
    case colQuantity:
        lblMessage->setText(QStringLiteral("Type Quantity to request then Press <Enter>...."));
        break;
    case colRemarks:
        lblMessage->setText(QStringLiteral("Type Addition Remarks and then Press <Enter>...."));
        break;
    default:
        break;
    }
}

// The amount is always the quantity times the row's own unit price, however
// the quantity or the item came to the row.
void WardRequestForm::priceRow(int row)
{
    const Money price = Money::fromText(mshflexEntry->TextMatrix(row, colPrice));
    const Money quantity = leadingNumber(mshflexEntry->TextMatrix(row, colQuantity));
    // A price of 12.50 with quantity 3 gives "37.5". While the quantity is blank or zero the
    // amount shows the price of one unit.
    mshflexEntry->setTextMatrix(row, colAmount, plainNumber(quantity > Money() ? price.times(quantity) : price));
}

// One Enter in the editor: the text is checked and stored for its column, a new row is opened if
// this one is now complete, and the next cell is chosen.
void WardRequestForm::enterStep()
{
    const int row = mshflexEntry->Row(), col = mshflexEntry->Col();
    // Until the step succeeds the target is the current cell, so a refused entry keeps the cursor
    // where it is.
    enterTarget_ = QPoint(col, row);
    const QString text = txtEntry->text();
    bool done = false;
    guarded([&] {
        switch (col) {
        case colCode:
            done = enterCode(row, text);
            break;
        case colDescription:
        case colRemarks:
            mshflexEntry->setTextMatrix(row, col, text);
            done = true;
            break;
        case colFreq: {
            auto& codes = *session::state().gCodeSearch;
            if (!codes.SearchListing(text, hospital::clsTalvo::Dosage)) {
                msgBox(QStringLiteral("Dosage Code Does not Exist !"));
                break;
            }
            // A dosage brings its own quantity, which replaces the one in the row, so the row has
            // to be priced again afterwards.
            mshflexEntry->setTextMatrix(row, colFreq, codes.DosageRecord.ResultCode);
            mshflexEntry->setTextMatrix(row, colQuantity, codes.DosageRecord.Frequency);
            priceRow(row);
            done = true;
            break;
        }
        case colQuantity:
            if (!(leadingNumber(text) > Money())) {
                msgBox(QStringLiteral("Quantity should be greater than zero!"));
                break;
            }
            // The text is stored as typed, so "1/2" stays "1/2" in the cell and in the post, while
            // "0" and "/2" were refused above.
            mshflexEntry->setTextMatrix(row, colQuantity, text);
            priceRow(row);
            done = true;
            break;
        default:
            done = true;
            break;
        }
    });
    if (!done)
        return;
    // Must come before the target is chosen, since the step from the remarks needs to know whether
    // a next row exists. Completing row 1 of a two-row grid makes Rows() 3, so 1 < 2 and the
    // cursor goes to the code of row 2.
    if (CompleteRow(row) && col < colGeneric)
        AddRow(row);
    if (col == colRemarks) {
        enterTarget_ = QPoint(colCode, row < mshflexEntry->Rows() - 1 ? row + 1 : row);
    } else {
        // After a code the medicine form lands on the frequency and the supply form on the
        // quantity; after a quantity both pass the amount and land on the remarks.
        int c = col + 1;
        while (c < colRemarks && ExcemptCol(c))
            ++c;
        enterTarget_ = QPoint(c, row);
    }
    if (enterTarget_ == QPoint(col, row))
        txtEntry->open();
}

// Finds the item by code or through the list, refuses it if inactive, already in the grid or
// stopped by the exam checks, and only then fills the row. False keeps the cursor on the code.
bool WardRequestForm::enterCode(int row, const QString& text)
{
    // "00" leaves the cell unwritten and lets the cursor move on. It returns before the
    // description is closed below, so if no other code has been tried since Form_Load the cursor
    // goes to the description.
    if (text.trimmed() == QLatin1String("00")) {
        txtEntry->clear();
        return true;
    }
    exempt_[1] = colDescription;
    if (setting_.supply) {
        exempt_[2] = colFreq;
        exempt_[3] = colAmount;
    }
    auto& s = session::state();
    hospital::DrugRecord& drug = *s.gDrug->Drug;
    bool found = false;
    // Text that begins with a number above zero is looked up as a code; anything else opens the
    // list as a name search.
    if (leadingNumber(text) > Money()) {
        found = drug.SearchDrug(text, setting_.location);
    } else {
        s.gDrugList->ListTitle = setting_.listTitle;
        // The pharmacy's list is kept to what its own location stocks.
        const QString picked = s.gDrugList->ShowList(text, !setting_.supply, setting_.location);
        txtEntry->setText(picked);
        // Nothing was picked, so the row keeps its contents and the cursor stays.
        if (picked.isEmpty())
            return false;
        found = drug.SearchDrug(picked, setting_.location);
    }
    if (!found) {
        msgBox(QStringLiteral("Code Not Exists!"));
        return false;
    }
    if (drug.Status) {
        msgBox(QStringLiteral("Record is inactive...please reenter..."), vbExclamation, QStringLiteral("Message"));
        return false;
    }
    const QString code = drug.DrugCode;
    txtEntry->setText(code);
    if (Check_Code(code)) {
        msgBox(setting_.sameItem);
        txtEntry->clear();
        return false;
    }
    const QString idNum = txtIdNum->text();
    // The item's last log-book line before the questions: the post refuses
    // the item when another line came after it.
    const auto seen = session::userConnection().call(QStringLiteral("STATION..Nurse_LogBookLinesAfter"),
                                                     {idNum.trimmed(), code.trimmed(), setting_.section, QStringLiteral("0")});
    // Either answer stops the item; when the first is true the second is not asked. The cell is
    // emptied as well, so a code entered there earlier cannot be posted.
    if (session::CheckExamStatus(idNum, code, setting_.section) || session::CheckExamPosted(idNum, code, setting_.section)) {
        txtEntry->clear();
        mshflexEntry->setTextMatrix(row, colCode, QString());
        return false;
    }
    // post looks the item up under the same trimmed, upper-case key. A key that did not match
    // would read as 0, and each earlier log line of the item would then count as a clash.
    checkedLines_[code.trimmed().toUpper()] = seen.first().integer(u"LastLine");
    // A supply for an out-patient is priced at the out-patient price.
    const Money price = setting_.supply && accepted_.outPatient ? drug.Invent.SellingPriceOut : drug.Invent.SellingPriceIn;
    mshflexEntry->setTextMatrix(row, colCode, code);
    mshflexEntry->setTextMatrix(row, colDescription, drug.DrugName);
    mshflexEntry->setTextMatrix(row, colPrice, plainNumber(price));
    mshflexEntry->setTextMatrix(row, colGeneric, QStringLiteral("0"));
    // Reads the price cell written above, so it must follow it. A quantity already in the row is
    // priced again for the new item.
    priceRow(row);
    return true;
}

// ---- Post and delete ----

void WardRequestForm::cmdMedOption_Click(int index)
{
    switch (index) {
    case 0:
        post();
        break;
    case 1:
        close();
        break;
    case 2:
        deleteCurrentRow();
        break;
    default:
        break;
    }
}

// Sorts the rows into complete and incomplete before anything is sent. The blank row waiting at
// the end is neither and is passed over.
void WardRequestForm::post()
{
    QStringList incomplete;
    QList<int> complete;
    for (int r = 1; r < mshflexEntry->Rows(); ++r) {
        // What the clerk sees of the row; F3 on the first row leaves its hidden price behind.
        bool typed = false;
        for (int c = colCode; c <= colRemarks; ++c)
            typed = typed || !mshflexEntry->TextMatrix(r, c).trimmed().isEmpty();
        if (CompleteRow(r))
            complete << r;
        else if (typed)
            incomplete << QString::number(r);
    }
    // An incomplete row is named, never dropped without a word.
    if (!incomplete.isEmpty()) {
        msgBox(incomplete.size() == 1
                   ? QStringLiteral("Row %1 is not complete. Complete or delete it before saving.").arg(incomplete.first())
                   : QStringLiteral("Rows %1 are not complete. Complete or delete them before saving.").arg(incomplete.join(QStringLiteral(", "))),
               vbExclamation, QStringLiteral("Message"));
        return;
    }
    if (complete.isEmpty()) {
        msgBox(QStringLiteral("There is no complete request to save."), vbExclamation, QStringLiteral("Message"));
        return;
    }
    auto& s = session::state();
    // Filled by position with strings, so the order has to follow WardPost; the compiler would not
    // notice a swap.
    WardPost request{txtHospNum->text().trimmed(), txtIdNum->text().trimmed(), accepted_.outPatient ? QStringLiteral("O") : QStringLiteral("I"),
                     setting_.section, accepted_.attendingDoctor, s.gCurrentUser->EmployeeCode(), s.gDepartmentID, {}};
    for (int r : complete) {
        auto cell = [&](int col) { return mshflexEntry->TextMatrix(r, col); };
        // The order is that of WardLine, where the amount comes before the quantity, unlike in the
        // grid.
        request.lines.append({cell(colCode), cell(colAmount), cell(colQuantity), cell(colFreq), cell(colRemarks), cell(colDescription),
                              cell(colGeneric).trimmed(), checkedLines_.value(cell(colCode).trimmed().toUpper())});
    }
    try {
        // Called back by postWardRequest once its transaction is open. GetServerDate leaves its
        // result in the session state, so it is read from there.
        postWardRequest(session::userConnection(), request, [] {
            session::GetServerDate();
            return session::state().gServerDate;
        });
    } catch (const platform::db::DbError& e) {
        // The dialog stays open with its rows, so the clerk can correct the request and save
        // again.
        msgBox(QStringLiteral("Error While Saving Pharmacy Requests  ") + e.description());
        return;
    } catch (const std::exception& e) {
        msgBox(QStringLiteral("Error While Saving Pharmacy Requests  ") + QString::fromUtf8(e.what()));
        return;
    }
    close();
}

void WardRequestForm::deleteCurrentRow()
{
    const int row = mshflexEntry->Row();
    if (!QualifiedRow(row)) {
        msgBox(QStringLiteral("Row cannot be deleted because there are no entries yet."), vbInformation, QStringLiteral("MESSAGE"));
        return;
    }
    if (msgBox(QStringLiteral("Are you sure to delete the request?"), vbQuestion | vbYesNo, QStringLiteral("MESSAGE")) == vbYes) {
        // With a single item row the cells are blanked, hidden ones included. Otherwise the row is
        // removed, even row 1, which F3 would only blank.
        if (mshflexEntry->Rows() < 3) {
            for (int c = colCode; c < mshflexEntry->Cols(); ++c)
                mshflexEntry->setTextMatrix(row, c, QString());
        } else {
            mshflexEntry->RemoveItem(row);
            --rowCounter_;
        }
        // The cursor keeps its row index, which now holds the following item, or falls back to the
        // last row: deleting row 3 of three items leaves Rows() at 3, so min(3, 2) gives row 2.
        if (loaded_)
            moveTo(std::min(row, mshflexEntry->Rows() - 1), mshflexEntry->Col());
    }
    renumber();
}

} // namespace pharmacy
