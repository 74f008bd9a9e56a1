/*
 * Cancels whole requests of one charge slip that the clerk tags in a grid. Entering a slip number
 * runs search(), which leads to LoadChargeSlip() and fills the patient boxes and the grid; any
 * change of the number clears them again. The grid itself holds the state: hidden columns carry
 * the status code and the tag, and the tagging, quantity and cancelling methods all read them from
 * there. cancelPressed() runs the checks, CancelRequests() sends each request once within a
 * transaction, and the slip is then reloaded. The enabled state of the cancel button also tells
 * mayClose() whether to ask before closing.
 */
#include "billing/frm_cancellation.h"

#include "billing/cls_get_patient_info.h"
#include "platform/core/date_text.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/report/report_template.h"
#include "platform/ui/form_layout.h"
#include "platform/ui/handler_guard.h"
#include "platform/ui/msg_box.h"
#include "session/class_ref_num.h"
#include "session/module_helpers.h"
#include "session/report_service.h"
#include "session/session.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QSet>
#include <QVBoxLayout>
#include <limits>

namespace billing {

using namespace platform::ui;

namespace {

// Grid columns count one more than the columns of the loaded data, because the fixed column 0
// comes first: the status code is data column 6 and grid column 7, and the added Tag is data
// column 9 and grid column 10. A change to the columns in LoadChargeSlip() has to be matched here.
constexpr int kKey = 6;
constexpr int kStatus = 7;
constexpr int kRevenue = 9;
constexpr int kTag = 10;
constexpr int kQty = 8;
// The last column of a loaded grid. Methods compare Cols() with it, or with kTag, before touching
// cells, because the grid has no such columns until a slip has been loaded.
constexpr int kCancelQty = 11;

// A quantity as a whole number; an empty one counts as `empty`, one too long to hold as more than any quantity.
qint64 wholeNumber(const QString& text, qint64 empty)
{
    if (text.trimmed().isEmpty())
        return empty;
    bool ok = false;
    const qint64 n = text.trimmed().toLongLong(&ok);
    // The entry box admits digits only, so a failed conversion of typed text means overflow:
    // twenty nines become the largest qint64 and are refused as too large, where a plain 0 would
    // have passed.
    return ok ? n : std::numeric_limits<qint64>::max();
}

platform::db::Connection& shared() { return *session::state().gConnection; }

// Turns a status code into the text shown to the clerk. An unknown code keeps the text that came
// with the row, so a new code on the server still shows something. Decisions are made on the code
// itself, through IsCancellable(), and not on this text.
QString statusText(const QString& code, const QString& loaded)
{
    if (code == QLatin1String("X"))
        return QStringLiteral("Pending");
    if (code == QLatin1String("P"))
        return QStringLiteral("PF");
    if (code.isEmpty())
        return QStringLiteral("Unpaid");
    if (code == QLatin1String("W"))
        return QStringLiteral("With Result");
    if (code == QLatin1String("R"))
        return QStringLiteral("Cancelled");
    if (code == QLatin1String("1"))
        return QStringLiteral("Paid");
    return loaded;
}

} // namespace

frmCancellation::frmCancellation(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCancellation"));
    setWindowTitle(QStringLiteral("Request Cancellation "));
    auto* outer = new QVBoxLayout(this);
    auto* header = new QHBoxLayout;
    auto* title = new QLabel(QStringLiteral("Request Cancellation "), this);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    lblLabel8 = new QLabel(this);
    lblLabel8->setObjectName(QStringLiteral("lblLabel(8)"));
    header->addWidget(title);
    header->addStretch();
    header->addWidget(lblLabel8);
    outer->addLayout(header);

    auto* info = new QGroupBox(QStringLiteral("&Patient Info"), this);
    auto* grid = new QGridLayout(info);
    txtCSNum = labelledBox<QLineEdit>(info, grid, 0, 1, "txtCSNum", QStringLiteral("Chargeslip # : "));
    txtCSNum->setFont(bold);
    txtPatientName = labelledBox<QLineEdit>(info, grid, 1, 1, "txtPatientName", QStringLiteral("Patient Name :"));
    txtHospNum = labelledBox<QLineEdit>(info, grid, 2, 1, "txtHospNum", QStringLiteral("Hospital # :"));
    txtAdmNum = labelledBox<QLineEdit>(info, grid, 3, 1, "txtAdmNum", QStringLiteral("Admission # :"));
    txtAge = labelledBox<QLineEdit>(info, grid, 4, 1, "txtAge", QStringLiteral("Age :"));
    txtSex = labelledBox<QLineEdit>(info, grid, 5, 1, "txtSex", QStringLiteral("Sex :"));
    txtRequestDate = labelledBox<QLineEdit>(info, grid, 0, 3, "txtRequestDate", QStringLiteral("Request Date :"));
    txtDoctor = labelledBox<QLineEdit>(info, grid, 1, 3, "txtDoctor", QStringLiteral("Doctor :"));
    txtRoom = labelledBox<QLineEdit>(info, grid, 2, 3, "txtRoom", QStringLiteral("Room :"));
    txtORNum = labelledBox<QLineEdit>(info, grid, 3, 3, "txtORNum", QStringLiteral("OR # :"));
    txtAccountNum = labelledBox<QLineEdit>(info, grid, 4, 3, "txtAccountNum", QStringLiteral("Account # :"));
    txtCStatus = labelledBox<QLineEdit>(info, grid, 5, 3, "txtCStatus", QStringLiteral("Civil Status :"));
    // The slip number is not among these boxes, so it stays the one field of the group that can be
    // typed into.
    for (QLineEdit* box : infoBoxes())
        box->setReadOnly(true);
    outer->addWidget(info);

    auto* requests = new QGroupBox(QStringLiteral("&List of Requests"), this);
    fraRequests = requests;
    fraRequests->setObjectName(QStringLiteral("fraRequests"));
    auto* list = new QVBoxLayout(requests);
    grdRequests = new FlexGrid(requests);
    grdRequests->setObjectName(QStringLiteral("grdRequests"));
    grdRequests->setAccessibleName(QStringLiteral("List of Requests"));
    grdRequests->setFixedRows(1);
    grdRequests->setFixedCols(1);
    list->addWidget(grdRequests);
    // A child of the viewport, so that placeEditor() can lay it directly over a cell using the
    // rectangle the grid returns.
    txtEntry = new QLineEdit(grdRequests->viewport());
    txtEntry->setObjectName(QStringLiteral("txtEntry"));
    txtEntry->setAccessibleName(QStringLiteral("Cancel Qty"));
    // Tab passes the editor by; it gets the focus from a click or from placeEditor().
    txtEntry->setFocusPolicy(Qt::ClickFocus);
    txtEntry->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), txtEntry));
    txtEntry->hide();
    // Both widgets report to eventFilter(), which checks the quantities when the focus leaves
    // either of them.
    txtEntry->installEventFilter(this);
    grdRequests->installEventFilter(this);
    fraRequests->setEnabled(false);
    outer->addWidget(requests, 1);

    auto* reason = new QGroupBox(QStringLiteral("Reason for Cancellation"), this);
    auto* reasonLayout = new QVBoxLayout(reason);
    txtReason = new QLineEdit(reason);
    txtReason->setObjectName(QStringLiteral("txtReason"));
    txtReason->setAccessibleName(QStringLiteral("Reason for Cancellation"));
    reasonLayout->addWidget(txtReason);
    outer->addWidget(reason);

    chkSelectAll = new QCheckBox(QStringLiteral("&Select All"), this);
    chkSelectAll->setObjectName(QStringLiteral("chkSelectAll"));
    chkSelectAll->setEnabled(false);
    cmdClose = namedButton(this, "cmdClose", QStringLiteral("C&lose"));
    cmdCancel = namedButton(this, "cmdCancel", QStringLiteral("&Cancel Request"));
    cmdCancel->setEnabled(false);
    cmdPrint = namedButton(this, "cmdPrint", QStringLiteral("&Print Chargeslip"));
    cmdPrint->hide();
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(chkSelectAll);
    bottom->addStretch();
    bottom->addLayout(buttonRow({cmdPrint, cmdCancel, cmdClose}));
    outer->addLayout(bottom);

    // textEdited comes from typing only, so the setText() inside does not call this handler again.
    // setText() moves the cursor to the end, which is why the position is saved and put back:
    // typing in the middle of a number would otherwise jump.
    connect(txtCSNum, &QLineEdit::textEdited, this, [this](const QString& text) {
        const int at = txtCSNum->cursorPosition();
        txtCSNum->setText(text.toUpper());
        txtCSNum->setCursorPosition(at);
    });
    // textChanged also fires for setText(), so a slip number picked in search() clears the old
    // slip before the new one is loaded.
    connect(txtCSNum, &QLineEdit::textChanged, this, [this] { ClearFields(); });
    connect(txtCSNum, &QLineEdit::returnPressed, this, [this] { guarded([this] { search(); }); });
    connect(grdRequests, &FlexGrid::Click, this, [this] { tagCurrent(); });
    connect(grdRequests, &FlexGrid::KeyPress, this, [this](int key) {
        if (key == ' ')
            tagCurrent();
    });
    connect(grdRequests, &FlexGrid::RowColChange, this, [this] { placeEditor(); });
    connect(grdRequests, &FlexGrid::Scroll, this, [this] { placeEditor(); });
    // Each keystroke is copied into the cell, so the checks on quantities need only read the grid.
    // While the editor is hidden nothing is copied, so filling it before it is shown leaves the
    // grid unchanged.
    connect(txtEntry, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (txtEntry->isVisible())
            grdRequests->setTextMatrix(editorRow_, kCancelQty, text);
    });
    connect(txtEntry, &QLineEdit::returnPressed, this, [this] { entryEnter(); });
    // clicked fires for the user's action only, not for setChecked(). Code that unticks the box
    // and wants the tags to follow must call selectAllClicked() itself, as tagCurrent() does.
    connect(chkSelectAll, &QCheckBox::clicked, this, [this] { selectAllClicked(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { guarded([this] { cancelPressed(); }); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { guarded([this] { PrintCostCenterSlip(); }); });
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
    resize(900, 620);
}

// Used both to lock the boxes and to clear them. The slip number must stay out of the list, or
// ClearFields() would wipe the number while it is being typed.
QList<QLineEdit*> frmCancellation::infoBoxes() const
{
    return {txtPatientName, txtHospNum, txtAdmNum, txtAge, txtSex, txtRequestDate, txtDoctor, txtRoom, txtORNum, txtAccountNum, txtCStatus};
}

// The one rule for what may be cancelled: pending, PF and unpaid lines. "W", "R", "1" and any
// unknown code are refused. An empty code means unpaid and therefore passes.
bool frmCancellation::IsCancellable(const QString& statusCode)
{
    return statusCode == QLatin1String("X") || statusCode == QLatin1String("P") || statusCode.isEmpty();
}

// A change of the slip number leaves no request of the earlier slip behind:
// with the rows gone, "&Cancel Request" has nothing to send.
void frmCancellation::ClearFields()
{
    for (QLineEdit* box : infoBoxes())
        box->clear();
    lblLabel8->clear();
    chkSelectAll->setChecked(false);
    // Only the heading row is left; the columns stay, so a scan over the data rows simply finds
    // none.
    grdRequests->setRows(grdRequests->FixedRows());
    fraRequests->setEnabled(false);
    chkSelectAll->setEnabled(false);
    cmdCancel->setEnabled(false);
}

// The look-up answers "1" to load the number as typed, "0" for no record, or another slip number
// to use instead. An answer equal to the typed text changes nothing.
void frmCancellation::search()
{
    const QString typed = txtCSNum->text();
    const QString answer = session::ClassRefNum().ShowForm(QStringLiteral("3"), typed, QString());
    if (answer == QLatin1String("1"))
        LoadChargeSlip();
    else if (answer == QLatin1String("0"))
        msgBox(QStringLiteral("No Record Found!"), vbOKOnly);
    else if (answer != typed) {
        txtCSNum->setText(answer);
        LoadChargeSlip();
    }
    // LoadChargeSlip() moves the focus to the grid; this takes it back, with the number selected
    // so that the next one can be typed over it.
    txtCSNum->setFocus();
    txtCSNum->selectAll();
}

// Reads the slip in two calls, first the patient's details and then the lines. An unknown slip
// stops after the first call with a message. cancelPressed() calls it as well, to show the
// statuses after a cancellation.
void frmCancellation::LoadChargeSlip()
{
    const QString slip = txtCSNum->text().trimmed();
    const auto info = shared().call(QStringLiteral("spHrt_Cancel_GetRequestInfo"), {slip});
    if (info.empty()) {
        msgBox(QStringLiteral("Chargeslip Number does not exists!"), vbInformation, QStringLiteral("Message"));
        if (auto* box = qobject_cast<QLineEdit*>(focusWidget()))
            box->selectAll();
        chkSelectAll->setEnabled(false);
        return;
    }
    const auto h = info.first();
    txtAge->setText(h.text(u"Age"));
    txtAdmNum->setText(h.text(u"IdNum"));
    txtPatientName->setText(h.text(u"PatientName"));
    txtHospNum->setText(h.text(u"HospNum"));
    txtSex->setText(h.text(u"Sex"));
    txtRequestDate->setText(h.text(u"TransDate"));
    lblLabel8->setText(h.text(u"PatientType"));
    txtDoctor->setText(h.text(u"Doctor"));
    txtRoom->setText(h.text(u"Room"));
    txtORNum->setText(h.text(u"ORNum"));
    txtAccountNum->setText(h.text(u"AccountNum"));
    txtCStatus->setText(h.text(u"CivilStatus"));

    const auto lines = shared().call(QStringLiteral("spHrt_Cancel_GetRequests"), {slip});
    if (!lines.empty()) {
        QStringList headers;
        for (int c = 0; c < 9; ++c)
            headers << lines.columns().value(c);
        headers[7] = QStringLiteral("Qty");
        headers << QStringLiteral("Tag") << QStringLiteral("Cancel Qty");
        QVector<QStringList> cells;
        for (int r = 0; r < lines.size(); ++r) {
            QStringList row;
            for (int c = 0; c < 9; ++c)
                row << gridText(lines.value(r, c));
            // Only the visible text in column 4 is replaced. The code in column 6 must stay raw,
            // because tagging and cancelling test it.
            row[4] = statusText(row[6], row[4]);
            // Two blanks for the two headings added above, so that each line starts untagged and
            // without a cancel quantity.
            row << QString() << QString();
            cells << row;
        }
        grdRequests->setDataSource(headers, cells);
        // A width of 0 hides the status code and the tag, which the code needs but the clerk does
        // not. The revenue column is passed over in the loop and keeps the width it has.
        static const int widths[] = {400, 800, 600, 3500, 900, 1000, 1000, 0, 500, 1000, 0, 1000};
        for (int c = 0; c < 12; ++c)
            if (c != kRevenue)
                grdRequests->setColWidth(c, widths[c]);
        grdRequests->setColAlignment(3, 1);
        fraRequests->setEnabled(true);
        grdRequests->setFocus();
    }
    chkSelectAll->setEnabled(true);
}

// Looks at the "Y" in the tag column, not at the check mark, which is for display only.
bool frmCancellation::HasTaggedRequests() const
{
    for (int r = grdRequests->FixedRows(); r < grdRequests->Rows(); ++r)
        if (grdRequests->TextMatrix(r, kTag) == QLatin1String("Y"))
            return true;
    return false;
}

// Keeps the hidden "Y" and the visible check mark in step; tags should be changed through here
// only. A quantity typed earlier stays in its cell, which does no harm to the scans because they
// skip untagged lines.
void frmCancellation::setTag(int row, bool on)
{
    grdRequests->setTextMatrix(row, kTag, on ? QStringLiteral("Y") : QString());
    grdRequests->setTextMatrix(row, 0, on ? QStringLiteral("\u2713") : QString());
}

// Switches the tag of the current line and of every line with the same key, since a request is
// cancelled as a whole. If two lines share a key, a click on either tags both, and a second click
// clears both.
void frmCancellation::tagCurrent()
{
    const int row = grdRequests->Row();
    // Ignores the heading row and a grid that has not been loaded yet.
    if (row < grdRequests->FixedRows() || grdRequests->Cols() <= kTag)
        return;
    const QString key = grdRequests->TextMatrix(row, kKey);
    // With Select All ticked, a click starts afresh: all cancellable lines are untagged first, so
    // the clicked request ends up as the only one tagged. The tag is therefore read after this
    // step and not before.
    if (chkSelectAll->isChecked()) {
        chkSelectAll->setChecked(false);
        selectAllClicked();
    }
    const bool tagged = grdRequests->TextMatrix(row, kTag) == QLatin1String("Y");
    // Only the clicked line's status is tested, and lines with the same key follow it whatever
    // their own status. Testing the tag first lets a line that was tagged this way be untagged
    // again. CancelRequests() checks each status once more.
    if (tagged || IsCancellable(grdRequests->TextMatrix(row, kStatus)))
        for (int r = grdRequests->FixedRows(); r < grdRequests->Rows(); ++r)
            if (grdRequests->TextMatrix(r, kKey) == key)
                setTag(r, !tagged);
    afterTagging();
}

// Gives all cancellable lines the state of the check box and leaves the others alone. Also called
// by tagCurrent() after it has unticked the box, to remove the tags.
void frmCancellation::selectAllClicked()
{
    if (grdRequests->Cols() > kTag)
        for (int r = grdRequests->FixedRows(); r < grdRequests->Rows(); ++r)
            if (IsCancellable(grdRequests->TextMatrix(r, kStatus)))
                setTag(r, chkSelectAll->isChecked());
    afterTagging();
}

// The quantity editor lies over the "Cancel Qty" cell of a tagged line charged more than once.
void frmCancellation::placeEditor()
{
    const int row = grdRequests->Row();
    // A line charged once, or with an empty quantity, which counts as 1, needs no editor. The cell
    // must also be in view, or the editor would float over other cells while the grid is scrolled.
    const bool due = row >= grdRequests->FixedRows() && grdRequests->Cols() > kCancelQty
        && grdRequests->TextMatrix(row, kTag) == QLatin1String("Y") && wholeNumber(grdRequests->TextMatrix(row, kQty), 1) > 1
        && grdRequests->RowIsVisible(row) && grdRequests->ColIsVisible(kCancelQty);
    if (!due) {
        txtEntry->hide();
        return;
    }
    // Moves to the quantity column and leaves; the move is expected to raise RowColChange, which
    // calls this method again with the right column.
    if (grdRequests->Col() != kCancelQty) {
        grdRequests->setCol(kCancelQty);
        return;
    }
    // Must be set before setText() below: if the editor is still visible from another line, its
    // change handler writes to editorRow_ at once and would overwrite the earlier line's quantity.
    editorRow_ = row;
    txtEntry->setGeometry(grdRequests->cellRect(row, kCancelQty));
    txtEntry->setText(grdRequests->TextMatrix(row, kCancelQty));
    txtEntry->show();
    txtEntry->selectAll();
    txtEntry->setFocus();
}

// An empty entry counts as 0 and is never too large, while an empty charged quantity counts as 1.
// With 2 charged, an entry of 2 is accepted and 3 is refused.
bool frmCancellation::entryTooLarge() const
{
    return wholeNumber(txtEntry->text(), 0) > wholeNumber(grdRequests->TextMatrix(editorRow_, kQty), 1);
}

void frmCancellation::entryEnter()
{
    if (entryTooLarge()) {
        msgBox(QStringLiteral("Quantity should be less than or equal to Original Quantity!"), vbCritical, QStringLiteral("Invalid Entry"));
        // The editor is still visible, so clearing it also blanks the cell through the textChanged
        // handler, and the line counts as having no quantity.
        txtEntry->clear();
        return;
    }
    txtEntry->hide();
}

// The first tagged line charged more than once that has no quantity yet is opened for one.
void frmCancellation::askMissingQuantity()
{
    if (grdRequests->Cols() <= kCancelQty)
        return;
    for (int r = grdRequests->FixedRows(); r < grdRequests->Rows(); ++r)
        if (grdRequests->TextMatrix(r, kTag) == QLatin1String("Y") && wholeNumber(grdRequests->TextMatrix(r, kQty), 1) > 1
            && grdRequests->TextMatrix(r, kCancelQty).trimmed().isEmpty()) {
            msgBox(QStringLiteral("Pls. enter quantity to be cancelled."), vbInformation, QStringLiteral("Incomplete Data"));
            // Changing the row brings up the editor by way of placeEditor(). One line is asked for
            // at a time; a further one is found when the grid next loses the focus.
            grdRequests->setRow(r);
            return;
        }
}

// Checks quantities as the focus leaves. The result is false for each focus event handled here, so
// the widget still receives it and finishes its own focus handling.
bool frmCancellation::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::FocusOut)
        return QDialog::eventFilter(watched, event);
    // A message box or menu taking the focus is not the clerk leaving the box.
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
        return false;
    if (watched == txtEntry && txtEntry->isVisible() && entryTooLarge()) {
        msgBox(QStringLiteral("Cannot accept quantity greater than original quantity"), vbCritical, QStringLiteral("Invalid Entry"));
        // Queued, because the focus is still on its way to another widget during this event;
        // setting it back at once could be undone when that change completes.
        QMetaObject::invokeMethod(txtEntry, [this] { txtEntry->setFocus(); }, Qt::QueuedConnection);
    } else if (watched == grdRequests && QApplication::focusWidget() != txtEntry) {
        // Moving from the grid into its own editor is the normal way to enter a quantity, so it
        // does not count as leaving.
        askMissingQuantity();
    }
    return false;
}

// The server cancels a request whole: a typed quantity below the charged one cannot be honoured.
bool frmCancellation::partlyCancelled() const
{
    // A blank quantity stands for the whole line. With 3 charged, a blank or 3 passes, while 0, 1
    // or 2 makes the result true and stops the cancellation.
    for (int r = grdRequests->FixedRows(); r < grdRequests->Rows(); ++r)
        if (grdRequests->TextMatrix(r, kTag) == QLatin1String("Y") && !grdRequests->TextMatrix(r, kCancelQty).trimmed().isEmpty()
            && wholeNumber(grdRequests->TextMatrix(r, kCancelQty), 0) < wholeNumber(grdRequests->TextMatrix(r, kQty), 1))
            return true;
    return false;
}

// Call after the tags are written, because both the button state and placeEditor() depend on them.
// The selection then runs from column 1 to the last, marking the whole line.
void frmCancellation::afterTagging()
{
    grdRequests->setCol(1);
    grdRequests->setColSel(grdRequests->Cols() - 1);
    cmdCancel->setEnabled(HasTaggedRequests());
}

// Each check ends with a message and a return before anything is sent, from the closed account
// through package, tags and quantity to the reason. The special right is looked up first because
// it overrides the closed account check here and is passed on to CancelRequests().
void frmCancellation::cancelPressed()
{
    const QString admission = txtAdmNum->text();
    const auto right = shared().call(QStringLiteral("LABORATORY.DBO.fn_LabCanCancelBilled"), {admission.trimmed()});
    const bool specialRight = !right.empty() && right.first().text(u"CancelBilled").trimmed() == QLatin1String("Y");
    if (session::HasClearance(admission) && !specialRight) {
        msgBox(QStringLiteral("Cannot cancel charges because the patient's account has already been closed. \n"
                              "You need to have special rights to cancel billed accounts.\n"
                              "Or contact BILLING DEPARTMENT for further instructions."),
               vbExclamation, QStringLiteral("Closed Bill"));
        return;
    }
    // An admission the look-up does not find has no package (the look-up empties it).
    sharedPatientInfo().GetPatientInfo(shared(), admission);
    if (!sharedPatientInfo().PackageID.isEmpty()) {
        msgBox(QStringLiteral("Sorry, but you cannot cancel requests under pre-paid package."), vbCritical,
               QStringLiteral("Pre-paid Package Request"));
        return;
    }
    // A slip with a single line needs no tag, as there is nothing to choose; CancelRequests()
    // makes the same exception, and the two must agree.
    const int rows = grdRequests->Rows() - grdRequests->FixedRows();
    if (!HasTaggedRequests() && rows != 1) {
        msgBox(QStringLiteral("You have to tag some requests first."), vbInformation, QStringLiteral("No tagged requests"));
        return;
    }
    if (partlyCancelled()) {
        msgBox(QStringLiteral("Only the whole quantity of a request can be cancelled."), vbInformation, QStringLiteral("Invalid Entry"));
        return;
    }
    if (txtReason->text().isEmpty()) {
        msgBox(QStringLiteral("Please Enter Reason for Cancellation."), vbInformation, QStringLiteral("Message"));
        return;
    }
    CancelRequests(specialRight);
    // Runs even if CancelRequests() refused or failed, so the grid shows the statuses the server
    // now holds. The reloaded lines carry no tags, hence the button is disabled by hand; otherwise
    // mayClose() would still ask about tagged items.
    LoadChargeSlip();
    cmdCancel->setEnabled(false);
}

void frmCancellation::CancelRequests(bool specialRight)
{
    auto& c = shared();
    const auto billing = c.call(QStringLiteral("LABORATORY..Lab_CheckBillingDate"), {txtAdmNum->text().trimmed()});
    // A billing date that is absent or not valid means the account is open. On a billed account,
    // the special right still requires a confirmation, with No as the default button.
    if (!billing.empty() && platform::fromDatabase(billing.first().value(u"BillingDate")).isValid()) {
        if (!specialRight) {
            msgBox(QStringLiteral("Patient's Account has been closed. Please coordinate with BILLING!"), vbInformation,
                   QStringLiteral("Patient already Billed"));
            return;
        }
        if (msgBox(QStringLiteral("Are you sure you want to cancel charges? Patient is already billed?"),
                   vbYesNo | vbDefaultButton2 | vbQuestion, QStringLiteral("Message"))
            == vbNo)
            return;
    }
    const QString type = lblLabel8->text();
    // The label shows the patient type loaded with the slip, and it is compared word for word:
    // just these two texts send "Y".
    const QString cash = type == QLatin1String("Cash Patient") || type == QLatin1String("In Patient - Cash") ? QStringLiteral("Y")
                                                                                                             : QStringLiteral("N");
    const int first = grdRequests->FixedRows();
    const bool onlyOne = grdRequests->Rows() - first == 1;
    qint64 cancelled = 0;
    try {
        // All requests of the slip stand or fall together: a DbError on the third one skips the
        // commit for the first two as well.
        platform::db::Transaction tx(c);
        QSet<QString> sent;
        for (int r = first; r < grdRequests->Rows(); ++r) {
            if (!onlyOne && grdRequests->TextMatrix(r, kTag) != QLatin1String("Y"))
                continue;
            const QString status = grdRequests->TextMatrix(r, kStatus);
            // Reported and passed over, while the remaining lines are still processed.
            if (status == QLatin1String("W")) {
                msgBox(QStringLiteral("Cannot cancel requests with result."), vbInformation, QStringLiteral("With Result"));
                continue;
            }
            // A line already cancelled or paid, and a request already sent through another of its lines, is not sent again.
            const QString key = grdRequests->TextMatrix(r, kKey).trimmed();
            // If two pending lines share the key 1001, the first sends it and the second is
            // skipped, so the server gets one call per request and the count below is not doubled.
            if (!IsCancellable(status) || sent.contains(key))
                continue;
            sent.insert(key);
            // Adds up what the server reports as cancelled, not the number of calls made.
            cancelled += c.call(QStringLiteral("spHrt_Cancel_Requests"),
                                {cash, key, txtCSNum->text().trimmed(), session::state().gCurrentUser->EmployeeCode(),
                                 grdRequests->TextMatrix(r, kRevenue).trimmed(), txtReason->text().trimmed()})
                             .first()
                             .integer(u"Cancelled");
        }
        tx.commit();
    } catch (const platform::db::DbError& e) {
        msgBox(withReason(QStringLiteral("Data Not Successfully Saved."), e), vbCritical, QStringLiteral("Message"));
        return;
    }
    // Zero is possible without an error, when all lines were skipped or the server reported none
    // cancelled, so success is claimed only for a count above zero.
    if (cancelled > 0)
        msgBox(QStringLiteral("Request/s successfully revoked."), vbInformation, QStringLiteral("Requests cancelled"));
    else
        msgBox(QStringLiteral("No request was cancelled."), vbInformation, QStringLiteral("Requests cancelled"));
}

// Takes the admission and slip numbers from the boxes, so a slip has to be loaded; ClearFields()
// empties the admission number.
void frmCancellation::PrintCostCenterSlip()
{
    session::OpenReport(platform::report::reportPath(QStringLiteral("Chargeslip_New.rpt")),
                        {txtAdmNum->text().trimmed(), txtCSNum->text().trimmed(), session::state().gCurrentUser->employeename()});
    session::ShowReport(false, QStringLiteral("COST CENTER SLIP"), false);
}

// The enabled cancel button stands for tagged lines, so afterTagging(), ClearFields() and
// cancelPressed() must keep it up to date. With the button disabled no question is asked;
// otherwise only Yes lets the dialog close, and No is the default.
bool frmCancellation::mayClose()
{
    return !cmdCancel->isEnabled()
        || msgBox(QStringLiteral("Tagged Items Found.\nAre you sure want to close Request Cancellation?"),
                  vbYesNo | vbDefaultButton2 | vbQuestion, QStringLiteral("Message"))
               == vbYes;
}

// The Close button and the Escape key arrive here.
void frmCancellation::reject()
{
    if (mayClose())
        QDialog::reject();
}

// Closing by the window frame comes this way, so it has to ask too. An ignored event leaves the
// dialog open with its tags intact.
void frmCancellation::closeEvent(QCloseEvent* event)
{
    if (mayClose())
        event->accept();
    else
        event->ignore();
}

} // namespace billing
