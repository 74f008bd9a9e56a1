/*
 * Lists the two columns a stored procedure returns, a name and a code, and keeps the code of the
 * row picked. setQuery() supplies the procedure and its arguments, and LoadList() runs it with the
 * typed text in criteria_. Moving through the grid copies the name into the search box but leaves
 * criteria_ alone, so browsing does not narrow the list. A pick goes through select(), which
 * stores resultCode_ and sets picked_; done() then turns that into valid_.
 */
#include "cashier/frm_search.h"

#include "cashier/typing.h"

#include "platform/ui/flex_grid.h"
#include "platform/ui/form_layout.h"
#include "platform/ui/handler_guard.h"
#include "platform/ui/modal.h"
#include "session/session.h"

#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

namespace cashier {

namespace {

// A stored colour of the settings: the text as a whole number (0 when empty
// or not a number), in the original's blue-green-red order.
QColor storedColour(const QString& text)
{
    // The lowest byte is red: 255 gives pure red, 65280 pure green and 16711680 pure blue.
    const uint v = text.trimmed().toUInt();
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

} // namespace

frmSearch::frmSearch(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSearch"));
    setWindowTitle(QStringLiteral("Search Listing"));
    auto* layout = new QVBoxLayout(this);
    lblTitle_ = new QLabel(QStringLiteral("Procedures"), this);
    lblTitle_->setObjectName(QStringLiteral("lblTitle"));
    lblTitle_->setAutoFillBackground(true);
    lblHospital_ = new QLabel(this);
    lblHospital_->setObjectName(QStringLiteral("lblHospital"));
    layout->addWidget(lblTitle_);
    layout->addWidget(lblHospital_);

    auto* frame = new QGroupBox(QStringLiteral("Records List"), this);
    auto* inner = new QVBoxLayout(frame);
    grdDispWindow_ = new platform::ui::FlexGrid(frame);
    grdDispWindow_->setObjectName(QStringLiteral("grdDispWindow"));
    grdDispWindow_->setAccessibleName(QStringLiteral("Records List"));
    txtSearchStr_ = new QLineEdit(frame);
    txtSearchStr_->setObjectName(QStringLiteral("txtSearchStr"));
    txtSearchStr_->setAccessibleName(QStringLiteral("Search"));
    txtSearchStr_->installEventFilter(this);
    inner->addWidget(grdDispWindow_);
    inner->addWidget(txtSearchStr_);
    layout->addWidget(frame);

    cmdSelect_ = platform::ui::namedButton(this, "cmdSelect", QStringLiteral("&Select"));
    cmdCancel_ = platform::ui::namedButton(this, "cmdCancel", QStringLiteral("&Cancel"));
    layout->addLayout(platform::ui::buttonRow({cmdSelect_, cmdCancel_}));
    auto* tip = new QLabel(QStringLiteral("Help Tip: type the first letters of the name, then press Enter or click Select."), this);
    tip->setWordWrap(true);
    layout->addWidget(tip);
    resize(platform::ui::twipsToPixels(6600), platform::ui::twipsToPixels(6000));

    // Each typed change reloads the list; a name copied in from the list does not.
    upperCaseTyping(txtSearchStr_);
    connect(txtSearchStr_, &QLineEdit::textEdited, this, [this] {
        criteria_ = txtSearchStr_->text();
        platform::ui::guarded([this] { LoadList(); });
    });
    connect(grdDispWindow_, &platform::ui::FlexGrid::RowColChange, this, [this] { copyNameToSearch(); });
    connect(grdDispWindow_, &platform::ui::FlexGrid::DblClick, this, [this] {
        // The Select button is enabled only while the list has rows, so a double-click on an empty
        // list picks nothing.
        if (cmdSelect_->isEnabled())
            select();
    });
    connect(grdDispWindow_, &platform::ui::FlexGrid::KeyPress, this, [this](int key) {
        if (key == 13 && cmdSelect_->isEnabled())
            select();
    });
    connect(cmdSelect_, &QPushButton::clicked, this, [this] { select(); });
    connect(cmdCancel_, &QPushButton::clicked, this, [this] { reject(); });
}

// Call this before the dialog is shown, because showing it can already run the query. An argument
// that is exactly ## stands for the search text.
void frmSearch::setQuery(const QString& procedure, const QStringList& arguments)
{
    procedure_ = procedure;
    arguments_ = arguments;
}

void frmSearch::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Form_Load();
}

void frmSearch::Form_Load()
{
    picked_ = false;
    valid_ = false;
    lblHospital_->setText(session::state().gHospitalName);
    setWindowTitle(caption_);
    // setText() does not emit textEdited, so this line starts no search; the load below is a
    // separate call.
    txtSearchStr_->setText(criteria_);
    if (disableSearch_)
        txtSearchStr_->setEnabled(false);
    else
        platform::ui::guarded([this] { LoadList(); });
    auto* g = grdDispWindow_;
    for (int c = 1; c < g->Cols(); ++c) {
        // The bold setting applies to the current cell, so the loop walks the heading row; the
        // cursor goes to the first data row afterwards.
        g->setRow(0);
        g->setCol(c);
        g->setCellFontBold(true);
    }
    if (listedRows() > 0)
        g->setCurrentCell(1, 1);
    copyNameToSearch();
    // In twips: 200 + 4150 + 1500 = 5850, within the window's 6600. Column 2 holds the code that
    // select() reads.
    g->setColWidth(0, 200);
    g->setColWidth(1, 4150);
    g->setColWidth(2, 1500);
}

void frmSearch::LoadList()
{
    QVariantList args;
    // With the arguments A and ## and the search text AM, the procedure is called with A and AM.
    for (const QString& a : arguments_)
        args << (a == QLatin1String("##") ? QVariant(criteria_) : QVariant(a));
    // Runs before the grid is touched: if it throws, the old rows, their count and the button
    // state stay as they were.
    const auto rows = session::state().gConnection->call(procedure_, args);
    QVector<QStringList> cells;
    for (int r = 0; r < rows.size(); ++r)
        cells << QStringList{rows.value(r, 0).toString(), rows.value(r, 1).toString()};
    QStringList headings = rows.columns().mid(0, 2);
    while (headings.size() < 2)
        headings << QString();
    // Column 0 is the grid's narrow fixed column; the query's two columns follow it.
    grdDispWindow_->setDataSource(headings, cells);
    // Counted from the result, not from the grid's rows; the checks for an empty list rest on this
    // number.
    listed_ = int(cells.size());
    cmdSelect_->setEnabled(listedRows() > 0);
}

int frmSearch::listedRows() const { return listed_; }

// Heading rows are passed over, which matters while Form_Load() moves the current cell along row
// 0.
void frmSearch::copyNameToSearch()
{
    const auto* g = grdDispWindow_;
    if (listedRows() > 0 && g->Row() >= g->FixedRows())
        txtSearchStr_->setText(g->TextMatrix(g->Row(), 1));
}

// Reads the current row without a check of its own, so whoever calls it must first know that the
// list has rows.
void frmSearch::select()
{
    resultCode_ = grdDispWindow_->TextMatrix(grdDispWindow_->Row(), 2);
    picked_ = true;
    accept();
}

// Closing the window in any way but a pick counts as a cancel.
void frmSearch::done(int result)
{
    valid_ = picked_;
    QDialog::done(result);
}

bool frmSearch::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtSearchStr_ && event->type() == QEvent::FocusIn) {
        // With everything selected, the next typed letter replaces the name copied from the list.
        txtSearchStr_->selectAll();
    } else if (watched == txtSearchStr_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Down) {
            grdDispWindow_->setFocus();
            if (listedRows() > 0)
                grdDispWindow_->setRow(grdDispWindow_->TopRow());
            return true;
        }
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Enter in the box picks the topmost visible row, whichever row was current before.
            // The key is used up even when the list is empty, so it cannot press a button of the
            // dialog.
            if (listedRows() > 0) {
                grdDispWindow_->setRow(grdDispWindow_->TopRow());
                select();
            }
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmSearch::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // ActivationChange also comes when the window loses activation, hence the second test. A
    // disabled box cannot take focus, so the grid gets it when searching is off.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        (disableSearch_ ? static_cast<QWidget*>(grdDispWindow_) : txtSearchStr_)->setFocus();
        ApplyFormColors();
    }
}

// Runs at each activation, so a changed setting shows the next time the window becomes active.
void frmSearch::ApplyFormColors()
{
    QSettings settings(QStringLiteral("QUELLIX"), QStringLiteral("Quellix Forms"));
    settings.beginGroup(QStringLiteral("FormColor"));
    const QString body = settings.value(QStringLiteral("BodyForm"), QString()).toString();
    const QString header = settings.value(QStringLiteral("FormFontHeader"), QString()).toString();
    const QString labels = settings.value(QStringLiteral("FormLabels"), QString()).toString();
    // Missing keys leave the program's own look rather than a black window.
    if (!body.isEmpty()) {
        QPalette p = palette();
        p.setColor(QPalette::Window, storedColour(body));
        setPalette(p);
    }
    if (!header.isEmpty()) {
        QPalette p = lblTitle_->palette();
        p.setColor(QPalette::Window, storedColour(header));
        lblTitle_->setPalette(p);
        QFont f = lblTitle_->font();
        f.setFamily(header);
        lblTitle_->setFont(f);
    }
    if (!labels.isEmpty()) {
        QFont f = lblHospital_->font();
        f.setFamily(labels);
        lblHospital_->setFont(f);
    }
}

} // namespace cashier
