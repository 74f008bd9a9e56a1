/*
 * Lets the clerk find a patient by typing, using a stored procedure chosen by Mode, and hands the
 * pick back through Result. Typing fills the grid, and moving through the grid writes the current
 * name into the search box; sync_ is off during that write so it starts no new search. A pick only
 * sets picked_ and accepts the dialog. The full lookup happens in done(), which every accept or
 * reject passes through, so Result is settled before the opener runs on. Mode has to be set before
 * any text goes in.
 */
#include "billing/frm_display_out_patient.h"

#include "platform/core/date_text.h"
#include "platform/ui/form_layout.h"
#include "platform/ui/handler_guard.h"
#include "platform/ui/modal.h"
#include "session/session.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace billing {

using namespace platform::ui;

frmDisplayOutPatient::frmDisplayOutPatient(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmDisplayOutPatient"));
    setWindowTitle(QStringLiteral("Displayer Window"));
    auto* outer = new QVBoxLayout(this);
    Label1 = new QLabel(QStringLiteral("Varnoth Doctors Hospital"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    lblTitle = new QLabel(QStringLiteral("Products "), this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblSTitle = new QLabel(QStringLiteral("Products"), this);
    lblSTitle->setObjectName(QStringLiteral("lblSTitle"));
    for (QLabel* l : {Label1, lblTitle, lblSTitle})
        outer->addWidget(l);
    auto* search = new QHBoxLayout;
    txtSearchStr = new QLineEdit(this);
    txtSearchStr->setObjectName(QStringLiteral("txtSearchStr"));
    chkAutoSearch = new QCheckBox(QStringLiteral("AutoSearch"), this);
    chkAutoSearch->setObjectName(QStringLiteral("chkAutoSearch"));
    chkAutoSearch->setChecked(true);
    search->addWidget(txtSearchStr, 1);
    search->addWidget(chkAutoSearch);
    outer->addLayout(search);
    auto* frame = new QGroupBox(QStringLiteral("Patients Table"), this);
    frame->setObjectName(QStringLiteral("fraDispWinFrame"));
    auto* frameLayout = new QVBoxLayout(frame);
    grdDispWindow = new FlexGrid(frame);
    grdDispWindow->setObjectName(QStringLiteral("grdDispWindow"));
    grdDispWindow->setAccessibleName(QStringLiteral("Patients Table"));
    grdDispWindow->setFixedCols(0);
    grdDispWindow->setCols(2);
    grdDispWindow->setRows(2);
    frameLayout->addWidget(grdDispWindow, 1);
    auto* count = new QHBoxLayout;
    lblTotalCap = new QLabel(QStringLiteral("Total Patients Listed:"), frame);
    lblTotal = new QLabel(QStringLiteral("0"), frame);
    lblTotal->setObjectName(QStringLiteral("lblTotal"));
    count->addWidget(lblTotalCap);
    count->addWidget(lblTotal);
    count->addStretch();
    frameLayout->addLayout(count);
    outer->addWidget(frame, 1);
    lblHelpTip = new QLabel(QStringLiteral("Help Tip"), this);
    lblHelpTip->setObjectName(QStringLiteral("lblHelpTip"));
    cmdSearch = namedButton(this, "cmdSearch", QStringLiteral("&Cancel"));
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(lblHelpTip, 1);
    bottom->addWidget(cmdSearch);
    outer->addLayout(bottom);

    txtSearchStr->installEventFilter(this);
    grdDispWindow->installEventFilter(this);
    // textEdited comes from the user's typing only, so the setText() here does not call this
    // handler again. setText() moves the cursor to the end, hence the saved position: a letter
    // typed in the middle of a name leaves the cursor just behind it.
    connect(txtSearchStr, &QLineEdit::textEdited, this, [this](const QString& text) {
        const int at = txtSearchStr->cursorPosition();
        txtSearchStr->setText(text.toUpper());
        txtSearchStr->setCursorPosition(at);
    });
    connect(txtSearchStr, &QLineEdit::textChanged, this, [this] {
        if (sync_ && chkAutoSearch->isChecked())
            guarded([this] { Data_Displayer(); });
    });
    connect(chkAutoSearch, &QCheckBox::clicked, this, [this] {
        txtSearchStr->setCursorPosition(int(txtSearchStr->text().size()));
        txtSearchStr->setFocus();
    });
    // WriteToBox() moves the current cell itself; with sync_ off those moves do not lead back into
    // it.
    connect(grdDispWindow, &FlexGrid::RowColChange, this, [this] {
        if (sync_)
            WriteToBox();
    });
    connect(grdDispWindow, &FlexGrid::DblClick, this, [this] {
        if (holdsData())
            pick();
    });
    connect(grdDispWindow, &FlexGrid::KeyPress, this, [this](int key) {
        if (key == 13 && holdsData())
            pick();
        else if (key == 8) {
            // Backspace in the grid goes back to the box with the whole text selected, so the next
            // letter typed starts a new search text.
            txtSearchStr->selectAll();
            txtSearchStr->setFocus();
        }
    });
    connect(cmdSearch, &QPushButton::clicked, this, &QDialog::reject);
    resize(720, 460);
}

void frmDisplayOutPatient::Data_Displayer()
{
    const QString procedure = Mode == 1 ? QStringLiteral("Cardio..sp_Search_SubRegisteredOPD")
                            : Mode == 3 ? QStringLiteral("Cardio..sp_Search_CashPatient")
                                        : QString();
    // An unlisted Mode leaves the grid as it stands and calls no procedure.
    if (procedure.isEmpty())
        return;
    const auto rows = session::userConnection().call(procedure, {txtSearchStr->text()});
    if (rows.empty()) {
        // holdsData() reads row 1, column 0, so an empty result keeps two rows and blanks them:
        // the row has to exist, and its blank cell is what stops a pick.
        grdDispWindow->setRows(2);
        grdDispWindow->Clear();
    } else {
        grdDispWindow->setDataSource(rows);
    }
}

// The current row's name goes into the search box without searching again.
void frmDisplayOutPatient::WriteToBox()
{
    // sync_ goes off before the first change and on again after the last one. Left on, setText()
    // would run a search that replaces the very list the clerk is moving through.
    sync_ = false;
    grdDispWindow->setRedraw(false);
    const int col = grdDispWindow->Col();
    txtSearchStr->setText(grdDispWindow->TextMatrix(grdDispWindow->Row(), 0));
    grdDispWindow->setCol(col);
    // The selection runs from column 0 to the last one, so the whole row shows as current.
    grdDispWindow->setCol(0);
    grdDispWindow->setColSel(grdDispWindow->Cols() - 1);
    grdDispWindow->setRedraw(true);
    sync_ = true;
}

// Enter in the search box. With AutoSearch on, the list has followed the typing, so Enter picks
// the current row; with it off, Enter runs the search and picking is left to the grid's own Enter
// or double-click.
void frmDisplayOutPatient::HitSelect()
{
    if (!chkAutoSearch->isChecked())
        guarded([this] { Data_Displayer(); });
    else if (holdsData())
        pick();
}

void frmDisplayOutPatient::pick()
{
    // Set before accept(), because accept() calls done(), which reads the flag.
    picked_ = true;
    accept();
}

// The key is column 1 of the current row, not the text in the box, which may hold a name by now.
// When the full lookup finds nothing, Result stays empty and the opener sees the same as a cancel.
// Mode 3 fills the hospital number only, leaving the visit number empty and both dates invalid.
void frmDisplayOutPatient::lookUpPicked()
{
    const QString key = grdDispWindow->TextMatrix(grdDispWindow->Row(), 1);
    auto& c = session::userConnection();
    if (Mode == 1) {
        const auto rows = c.call(QStringLiteral("Cardio..sp_Search_FullRegisteredOPD"), {key});
        if (!rows.empty()) {
            const auto r = rows.first();
            Result = Picked{r.text(u"IdNum"), r.text(u"HospNum"), platform::fromDatabase(r.value(u"AdmDate")),
                            platform::fromDatabase(r.value(u"DcrDate"))};
        }
    } else if (Mode == 3) {
        const auto rows = c.call(QStringLiteral("Cardio..sp_Search_FullCashPatient"), {key});
        if (!rows.empty())
            Result = Picked{QString(), rows.first().text(u"HospNum"), {}, {}};
    }
}

void frmDisplayOutPatient::done(int result)
{
    // A picker can be shown more than once: the earlier result is dropped first, and picked_ is
    // cleared below so that a later cancel is not taken for a pick.
    Result.reset();
    if (picked_)
        guarded([this] { lookUpPicked(); });
    picked_ = false;
    QDialog::done(result);
}

bool frmDisplayOutPatient::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtSearchStr && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const QString text = txtSearchStr->text();
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            HitSelect();
            return true;
        }
        if (((key->key() == Qt::Key_Delete || key->key() == Qt::Key_Backspace) && text.size() == 1)
            || (key->key() == Qt::Key_Delete && !text.isEmpty() && txtSearchStr->selectedText() == text))
            guarded([this] { Data_Displayer(); });
        else if (key->key() == Qt::Key_Down && holdsData()) {
            // Row 0 holds the headings. With 2 rows the only choice is row 1; with 5 rows Down
            // goes to row 2, one past the first match. The focus change that follows brings
            // WriteToBox() in through the filter below.
            grdDispWindow->setRow(grdDispWindow->Rows() > 2 ? 2 : 1);
            grdDispWindow->setFocus();
            return true;
        }
    }
    if (watched == grdDispWindow && event->type() == QEvent::FocusIn && holdsData())
        WriteToBox();
    return QDialog::eventFilter(watched, event);
}

// Uses the same procedure as the picker's Mode 1, so a yes for a text means that the picker's
// search for it has rows too, unless the data changes in between.
bool registeredOutPatientsFound(const QString& text)
{
    return !session::userConnection().call(QStringLiteral("Cardio..sp_Search_SubRegisteredOPD"), {text}).empty();
}

std::optional<frmDisplayOutPatient::Picked> pickRegisteredOutPatient(frmDisplayOutPatient& picker, const QString& text)
{
    // Mode comes before the text because the search runs inside setText() and reads Mode at once;
    // with Mode still 0 it would list nothing.
    picker.Mode = 1;
    picker.Result.reset();
    // Putting the text in runs the first search, before the picker shows.
    picker.txtSearchStr->setText(text);
    platform::ui::showModal(&picker);
    return picker.Result;
}

} // namespace billing
