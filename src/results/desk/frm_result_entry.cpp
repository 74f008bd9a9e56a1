/*
 * Lists patient requests and hands the chosen one to a result form, or to frmCancel when
 * gCancelMode is set. open() resets the one shared window through Form_Load() and shows it
 * modally. Form_Load(), Search() and ReloadList() fetch rows and pass them to bindRows(), which
 * also enables Process; cmdProcess_Click() then reads the numbers from the current row. The mode
 * is read from session state when needed, and pendingForm_ carries a form chosen from a menu until
 * a row is processed.
 */
#include "results/desk/frm_result_entry.h"

#include "platform/db/connection.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/form_layout.h"
#include "platform/ui/handler_guard.h"
#include "platform/ui/modal.h"
#include "platform/ui/msg_box.h"
#include "platform/ui/toolbar_button.h"
#include "results/framework/result_dispatch.h"
#include "session/list_window_helpers.h"
#include "session/session.h"

#include <QComboBox>
#include <QCursor>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace results::desk {

using namespace platform::ui;
using session::state;

namespace {

const QString kMessage = QStringLiteral("Message");
constexpr int kWidths[] = {2200, 2200, 2200, 3500, 2000, 1000, 1000, 1000, 1000, 1000};
// ReloadList() sets the widths of columns 0 to 7 and leaves columns 8 and 9 as the grid has them.
constexpr int kRefreshWidths = 8;
constexpr int kRequestNum = 5, kHospNum = 7, kIdNum = 8, kReference = 9;
// Read by handToCancel() in cancel mode. Column 9 is the item there but the reference in the
// waiting list, so an index has meaning only together with its mode.
constexpr int kCancelItem = 9, kCancelReference = 10, kCancelRevenue = 11;

// Both modes fill the same five slots, so Search() can pick a procedure by search type without
// testing the mode.
struct Procedures {
    const char *all, *lastName, *firstName, *idNum, *hospNum;
};
constexpr Procedures kWaiting{"Cardio..sp_hrtgetresultsentry", "Cardio..sp_hrtgetpatientbylastname", "Cardio..sp_hrtgetpatientbyfirstname",
                              "Cardio..sp_hrtgetpatientbyidnum", "Cardio..sp_hrtgetpatientbyhospnum"};
constexpr Procedures kCancel{"Cardio..sp_hrtgetcancelrequest", "Cardio..sp_hrtgetcancelbylastname", "Cardio..sp_hrtgetcancelbyfirstname",
                             "Cardio..sp_hrtgetcancelbyidnum", "Cardio..sp_hrtgetcancelbyhospnum"};

const Procedures& procedures() { return state().gCancelMode ? kCancel : kWaiting; }

// No value means the call failed, and callers stop without a message of their own. A value with no
// rows is a valid answer, which Search() and ReloadList() report as no patient found.
std::optional<platform::db::Rows> call(const char* procedure, const QVariantList& args = {})
{
    return session::callOrShowError(*state().gConnection, QString::fromLatin1(procedure), args);
}

} // namespace

// Splits at the first comma and drops the spaces from the part after it. "SMITH, ANN" gives
// "SMITH" and "ANN"; "SMITH" gives no first name, so Search() uses the last-name procedure.
// "SMITH," gives an empty first name, which still counts as a value and selects the first-name
// procedure.
NameSearch splitNameSearch(const QString& text)
{
    const qsizetype comma = text.indexOf(QLatin1Char(','));
    if (comma < 0)
        return {text, std::nullopt};
    QString first = text.mid(comma + 1);
    first.remove(QLatin1Char(' '));
    return {text.left(comma), first};
}

frmResultEntry& frmResultEntry::instance()
{
    static QPointer<frmResultEntry> window;
    if (!window)
        window = new frmResultEntry;
    return *window;
}

void frmResultEntry::open(const session::Placement& placement)
{
    frmResultEntry& w = instance();
    if (!guarded([&] { w.Form_Load(); }))
        return;
    // Form_Load() has just moved the window to 0, 0, so a coordinate missing from the placement
    // stays 0. Read before the load, the position would be that of the last showing.
    QPoint at = w.pos();
    if (placement.topTwips)
        at.setY(twipsToPixels(*placement.topTwips));
    if (placement.leftTwips)
        at.setX(twipsToPixels(*placement.leftTwips));
    w.move(at);
    showModal(&w);
}

frmResultEntry::frmResultEntry() : QDialog(nullptr)
{
    setObjectName(QStringLiteral("frmResultEntry"));
    setWindowTitle(QStringLiteral("Patient List"));

    menuBar = new QMenuBar(this);
    mnuEchoFormat = menuBar->addMenu(QStringLiteral("EchoFormat"));
    mnuEchoFormat->setObjectName(QStringLiteral("mnuEchoFormat"));
    mnuEchoAdult = mnuEchoFormat->addAction(QStringLiteral("EchoAdult"));
    mnuEchoAdult->setObjectName(QStringLiteral("mnuEchoAdult"));
    mnuEchoPedia = mnuEchoFormat->addAction(QStringLiteral("EchoPedia"));
    mnuEchoPedia->setObjectName(QStringLiteral("mnuEchoPedia"));
    connect(mnuEchoAdult, &QAction::triggered, this, [this] { pendingForm_ = QStringLiteral("frmEchoCardiosonogram"); });
    connect(mnuEchoPedia, &QAction::triggered, this, [this] { pendingForm_ = QStringLiteral("frmEchoPedia"); });
    mnuTranscranial = new QMenu(QStringLiteral("Transcranial Format"), this);
    mnuTranscranial->setObjectName(QStringLiteral("mnuTranscranial"));
    mnuVessaro = mnuTranscranial->addAction(QStringLiteral("Dr. Vessaro Format"));
    mnuVessaro->setObjectName(QStringLiteral("mnuVessaro"));
    mnuTalbern = mnuTranscranial->addAction(QStringLiteral("Dr. Talbern Format"));
    mnuTalbern->setObjectName(QStringLiteral("mnuTalbern"));
    connect(mnuVessaro, &QAction::triggered, this, [this] { pendingForm_ = QStringLiteral("frmTranscranialScan"); });
    connect(mnuTalbern, &QAction::triggered, this, [this] { pendingForm_ = QStringLiteral("frmTranscranial"); });
    // Copies the action's enabled state into session state at each change, so that code elsewhere
    // can read it without this window.
    connect(mnuEchoPedia, &QAction::enabledChanged, this, [](bool offered) { state().gEchoPediaOffered = offered; });

    cboSearchBy = new QComboBox(this);
    cboSearchBy->setObjectName(QStringLiteral("cboSearchBy"));
    txtTextSearch = new QLineEdit(this);
    txtTextSearch->setObjectName(QStringLiteral("txtTextSearch"));
    tlbbtnSearch = session::searchButton(this);
    mfgrdPatient = session::listGrid(this, QStringLiteral("mfgrdPatient"), QStringLiteral("Patients"));
    cmdRefresh = namedButton(this, "cmdRefresh", QStringLiteral("&Refresh"));
    cmdProcess = namedButton(this, "cmdProcess", QStringLiteral("&Process"));
    cmdClose = namedButton(this, "cmdClose", QStringLiteral("&Close"));
    Label2 = new QLabel(QStringLiteral("Double click the patient's name or click Process button."), this);
    Label2->setObjectName(QStringLiteral("Label2"));

    auto* top = new QGridLayout;
    top->addWidget(captionLabel(this, QStringLiteral("Search By"), cboSearchBy), 0, 0);
    top->addWidget(cboSearchBy, 0, 1);
    top->addWidget(captionLabel(this, QStringLiteral("Text Search"), txtTextSearch), 0, 2);
    top->addWidget(txtTextSearch, 0, 3);
    top->addWidget(tlbbtnSearch, 0, 4);
    top->setColumnStretch(3, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Label2);
    bottom->addStretch();
    for (QPushButton* b : {cmdRefresh, cmdProcess, cmdClose})
        bottom->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menuBar);
    layout->addLayout(top);
    layout->addWidget(mfgrdPatient, 1);
    layout->addLayout(bottom);
    // Wide enough for the columns at their set widths.
    resize(twipsToPixels(19200), twipsToPixels(6500));

    txtTextSearch->installEventFilter(this);
    connect(tlbbtnSearch, &ToolbarButton::Click, this, &frmResultEntry::Search);
    connect(cboSearchBy, &QComboBox::activated, this, [this] {
        if (txtTextSearch->isVisible())
            txtTextSearch->setFocus();
    });
    session::chooseOnDoubleClickOrEnter(*mfgrdPatient, this, [this] { cmdProcess_Click(); });
    connect(mfgrdPatient, &FlexGrid::EnterCell, this, [this] { session::selectWholeRow(*mfgrdPatient, selecting_); });
    // A click forgets a form chosen from the menus before it.
    connect(mfgrdPatient, &FlexGrid::Click, this, [this] { pendingForm_.reset(); });
    connect(cmdRefresh, &QPushButton::clicked, this, &frmResultEntry::ReloadList);
    connect(cmdProcess, &QPushButton::clicked, this, &frmResultEntry::cmdProcess_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
}

void frmResultEntry::Form_Load()
{
    // The window is reused, so what the last showing left must be reset. Without clear(), the
    // combo box would gain its three entries again at each opening.
    move(0, 0);
    cboSearchBy->clear();
    cboSearchBy->addItems({QStringLiteral("Last Name"), QStringLiteral("Admission No."), QStringLiteral("Hospital No.")});
    cboSearchBy->setCurrentIndex(0);
    txtTextSearch->clear();
    pendingForm_.reset();
    hasRows_ = false;
    cmdProcess->setEnabled(false);
    mfgrdPatient->setDataSource(QStringList{}, {});
    const bool cancelMode = state().gCancelMode;
    auto rows = call(procedures().all);
    // In cancel mode the list waits for a search.
    if (rows && !cancelMode) {
        if (rows->empty()) {
            msgBox(QStringLiteral("No patient found."), vbOKOnly, kMessage);
        } else {
            bindRows(std::move(*rows), int(std::size(kWidths)));
            highlightReceipts();
        }
    }
    // Lets event() put the cursor in the search box when the window becomes active;
    // cmdProcess_Click() and done() switch this off.
    searchFocus_ = true;
}

void frmResultEntry::bindRows(platform::db::Rows rows, int widthColumns)
{
    mfgrdPatient->setRedraw(false);
    mfgrdPatient->setDataSource(std::move(rows));
    mfgrdPatient->Refresh();
    session::setColWidths(*mfgrdPatient, std::span(kWidths).first(widthColumns));
    mfgrdPatient->setRedraw(true);
    // From here on cmdProcess_Click() accepts a row. A later search without a match leaves this
    // set, because the earlier rows are still in the grid.
    hasRows_ = true;
    cmdProcess->setEnabled(true);
}

// At GALV a request paid on an official receipt stands out.
void frmResultEntry::highlightReceipts()
{
    if (state().gClientName != QLatin1String("GALV"))
        return;
    paintRows(0, [](const QString& reference) { return reference.startsWith(QLatin1String("OR")); }, [this] {
        mfgrdPatient->setCellBackColor(QColor(192, 255, 192));
        mfgrdPatient->setCellForeColor(QColor(255, 0, 0));
        mfgrdPatient->setCellFontBold(true);
    });
}

void frmResultEntry::ChangeColorPrintedStatus()
{
    paintRows(1, [](const QString& reference) { return reference == QLatin1String("P"); },
              [this] { mfgrdPatient->setCellBackColor(QColor(13, 132, 111)); });
}

// Paints every cell of each row from `first` on whose reference, trimmed, passes `test`.
void frmResultEntry::paintRows(int first, const std::function<bool(const QString&)>& test, const std::function<void()>& paint)
{
    // With nine columns or fewer there is no column 9 to test.
    if (mfgrdPatient->Cols() <= kReference)
        return;
    // Moving the current cell can raise EnterCell, whose handler passes this flag to
    // selectWholeRow(); it is set while the loop does the moving.
    selecting_ = true;
    // Fill style 1 applies a cell setting to the whole selection, here column 0 to the last, so
    // paint() runs once per row. Style 0 has to come back afterwards, or later cell settings would
    // spread over the selected row too.
    mfgrdPatient->setFillStyle(1);
    for (int r = first; r < mfgrdPatient->Rows(); ++r) {
        if (!test(mfgrdPatient->TextMatrix(r, kReference).trimmed()))
            continue;
        mfgrdPatient->setCurrentCell(r, 0);
        mfgrdPatient->setColSel(mfgrdPatient->Cols() - 1);
        paint();
    }
    mfgrdPatient->setFillStyle(0);
    // The loop leaves the current cell on the last painted row, and cmdProcess_Click() takes
    // whichever row is current, so the cursor returns to the first row below the headings.
    mfgrdPatient->setCurrentCell(mfgrdPatient->FixedRows(), 0);
    selecting_ = false;
    session::selectWholeRow(*mfgrdPatient, selecting_);
}

void frmResultEntry::Search()
{
    const Procedures& p = procedures();
    const QString text = txtTextSearch->text();
    const QString by = cboSearchBy->currentText();
    std::optional<platform::db::Rows> rows;
    // The texts must stay equal to those added in Form_Load(); if none matches, rows has no value
    // and the search ends silently.
    if (by == QLatin1String("Last Name")) {
        const NameSearch name = splitNameSearch(text);
        rows = name.first ? call(p.firstName, {name.last, *name.first}) : call(p.lastName, {name.last});
    } else if (by == QLatin1String("Admission No.")) {
        rows = call(p.idNum, {text});
    } else if (by == QLatin1String("Hospital No.")) {
        rows = call(p.hospNum, {text});
    }
    if (!rows)
        return;
    if (rows->empty()) {
        msgBox(QStringLiteral("No Patient Found."), vbOKOnly, kMessage);
        txtTextSearch->clear();
        if (txtTextSearch->isVisible())
            txtTextSearch->setFocus();
        return;
    }
    bindRows(std::move(*rows), int(std::size(kWidths)));
    highlightReceipts();
}

void frmResultEntry::ReloadList()
{
    auto rows = call(kWaiting.all);
    if (!rows)
        return;
    if (rows->empty()) {
        msgBox(QStringLiteral("No patient found."), vbOKOnly, kMessage);
        return;
    }
    bindRows(std::move(*rows), kRefreshWidths);
}

void frmResultEntry::cmdProcess_Click()
{
    // A list that never received rows has nothing to hand over.
    if (!hasRows_)
        return;
    const int row = mfgrdPatient->Row();
    if (state().gCancelMode) {
        handToCancel(row);
        return;
    }
    // The window becomes active again when a result form closes. With the flag off, event() does
    // not pull the focus to the search box.
    searchFocus_ = false;
    guarded([&] {
        // The format menu is passed as a callback, so it appears only if openNewResult() asks for
        // it.
        openNewResult(mfgrdPatient->TextMatrix(row, kHospNum), mfgrdPatient->TextMatrix(row, kIdNum),
                      mfgrdPatient->TextMatrix(row, kRequestNum), [this] { return popUpEchoFormat(); });
    });
    // Runs even when the guarded call fails, so a format chosen for this request does not carry
    // over to the next.
    pendingForm_.reset();
}

std::optional<QString> frmResultEntry::popUpEchoFormat()
{
    // exec() blocks until the menu closes, and a chosen action has stored its form name by then.
    // If the menu is dismissed, the result is what pendingForm_ already held: an earlier menu
    // choice, or no value.
    mnuEchoFormat->exec(QCursor::pos());
    return pendingForm_;
}

void frmResultEntry::handToCancel(int row)
{
    const auto cell = [&](int col) { return mfgrdPatient->TextMatrix(row, col); };
    // The template argument spells out the six string parameters, so a change to the values passed
    // must be made there too. The list closes once this call returns.
    session::windows().open<void(const QString&, const QString&, const QString&, const QString&, const QString&, const QString&)>(
        QStringLiteral("frmCancel"), cell(kHospNum), cell(kIdNum), cell(kRequestNum), cell(kCancelItem), cell(kCancelReference),
        cell(kCancelRevenue));
    reject();
}

bool frmResultEntry::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtTextSearch && event->type() == QEvent::KeyPress
        && session::searchBoxKey(*txtTextSearch, *static_cast<QKeyEvent*>(event), [this] { Search(); }, [this] {
               if (mfgrdPatient->isVisible())
                   mfgrdPatient->setFocus();
           }))
        return true;
    return QDialog::eventFilter(watched, event);
}

bool frmResultEntry::event(QEvent* event)
{
    // Activation also happens on each return from another window, so searchFocus_ decides whether
    // the focus moves.
    if (event->type() == QEvent::WindowActivate && searchFocus_ && txtTextSearch->isVisible())
        txtTextSearch->setFocus();
    return QDialog::event(event);
}

void frmResultEntry::done(int result)
{
    // accept() and reject() both end in done(), so this one override covers the Close button,
    // Escape and the hand-over to frmCancel.
    searchFocus_ = false;
    QDialog::done(result);
}

} // namespace results::desk
