/*
 * Shows the items of one paid assessment, lets the clerk tick those to credit, and saves them
 * under one credit memo number with a printed slip. The session state names the assessment and
 * must be filled before the dialog is shown, because showEvent loads from it. The grid is the
 * working store: hidden columns carry each row's state and selection, itemClicked writes the
 * selection, recolour paints from both and SaveAndPrint reads it back. Saving needs a sign-in,
 * writes the chosen rows in one transaction, reloads and prints; the re-print menu goes straight
 * to printSlip.
 */
#include "cashier/frm_cash_cm.h"

#include "cashier/frm_transaction_user_validation.h"
#include "platform/core/money.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/report/report_template.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/form_layout.h"
#include "platform/ui/handler_guard.h"
#include "platform/ui/modal.h"
#include "platform/ui/msg_box.h"
#include "session/report_service.h"
#include "session/session.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace cashier {

using platform::Money;

namespace {

const QString kMessage = QStringLiteral("Message");
// Columns of the loaded rows, counted from 0. A click selects a row in state "0", offers the
// re-print in state "2" and changes nothing in state "1". A click leaves "1" or an empty text in
// kSelected.
constexpr int kState = 7, kSelected = 8, kCMNumber = 9;
// One width for each column from 0 to 9. The zeros keep a column out of sight while TextMatrix
// still reads it, as with the amount in column 6.
const int kWidths[] = {0, 300, 1000, 1000, 4000, 500, 0, 0, 0, 0};

// Blue and Yellow are the faces behind the buttons; the others are the small marks of an item row.
enum class Picture { Unchecked, Checked, Crossed, Blue, Yellow, Pending };

// The default branch draws the white box that Unchecked and Checked share, so a new value without
// its own case would look like an unselected item.
QPixmap picture(Picture p)
{
    const bool face = p == Picture::Blue || p == Picture::Yellow;
    QPixmap pix = face ? QPixmap(110, 30) : QPixmap(20, 18);
    // A new QPixmap has undefined content, so it is cleared before anything is drawn on it.
    pix.fill(Qt::transparent);
    QPainter g(&pix);
    g.setRenderHint(QPainter::Antialiasing);
    const QRect box(3, 2, 14, 14);
    g.setPen(QPen(Qt::black, 1));
    switch (p) {
    case Picture::Blue:
    case Picture::Yellow:
        // The face a label button lies on; yellow under the mouse.
        g.setPen(QPen(QColor(64, 64, 64), 1));
        g.setBrush(p == Picture::Blue ? QColor(160, 196, 240) : QColor(255, 230, 110));
        g.drawRoundedRect(pix.rect().adjusted(1, 1, -1, -1), 6, 6);
        break;
    case Picture::Pending:
        g.setBrush(QColor(192, 192, 0));
        g.drawEllipse(box);
        break;
    case Picture::Crossed:
        g.setPen(QPen(QColor(255, 0, 0), 2));
        g.drawLine(box.topLeft(), box.bottomRight());
        g.drawLine(box.topRight(), box.bottomLeft());
        break;
    default:
        g.setBrush(Qt::white);
        g.drawRect(box);
        if (p == Picture::Checked) {
            g.setPen(QPen(QColor(0, 128, 0), 2));
            g.drawLine(QPoint(5, 9), QPoint(9, 13));
            g.drawLine(QPoint(9, 13), QPoint(15, 4));
        }
    }
    return pix;
}

// The number a cell's trimmed text begins with; none reads 0.
Money leading(const QString& text)
{
    const QString t = text.trimmed();
    qsizetype i = 0;
    // Stops at the first character that is neither a digit nor the first point: "2.50 PCS" gives
    // 2.50 and "1.5.2" gives 1.5. A minus sign stops it at once, so the result is never negative.
    while (i < t.size() && (t[i].isDigit() || (t[i] == '.' && !t.left(i).contains('.'))))
        ++i;
    return Money::fromText(t.left(i));
}

// The price of one: amount over quantity, to the fourth decimal, halves away from zero.
Money unitPrice(Money amount, Money quantity)
{
    std::int64_t doubled = 0;
    // The product may not fit 64 bits, and signed overflow is undefined in C++. The error is a
    // DbError so that SaveAndPrint catches it and reports it like a failed save.
    if (__builtin_mul_overflow(amount.units(), Money::kScale * 2, &doubled))
        throw platform::db::DbError(QStringLiteral("The amount %1 is too large to credit.").arg(amount.format0_00()));
    // The quantity must not be zero; SaveAndPrint turns such rows away first. Dividing twice the
    // amount keeps the half step needed for rounding: with four decimals, 100.00 over 3 is
    // 1,000,000 * 20,000 / 30,000 = 666,666, which the next step makes 333,333, or 33.3333.
    const std::int64_t scaled = doubled / quantity.units();
    // Integer division cuts toward zero, so one is added away from zero before halving: 5 gives 3
    // and -5 gives -3.
    return Money::fromUnits((scaled + (scaled >= 0 ? 1 : -1)) / 2);
}

} // namespace

// Builds the widgets and connections only. The rows and both heading texts come from
// LoadCreditMemoItems once the dialog is shown.
frmCashCM::frmCashCM(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmCashCM"));
    setWindowTitle(QStringLiteral("Cash Credit Memo"));
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(this);
    lblPatient0_ = new QLabel(this);
    lblPatient0_->setObjectName(QStringLiteral("lblPatient0"));
    lblPatient1_ = new QLabel(this);
    lblPatient1_->setObjectName(QStringLiteral("lblPatient1"));
    auto* heading = new QHBoxLayout;
    heading->addWidget(new QLabel(QStringLiteral("Patient:"), this));
    heading->addWidget(lblPatient0_, 1);
    heading->addWidget(new QLabel(QStringLiteral("O.R. No.:"), this));
    heading->addWidget(lblPatient1_);
    layout->addLayout(heading);
    grid_ = new platform::ui::FlexGrid(this);
    grid_->setObjectName(QStringLiteral("mshFlexCashCM"));
    grid_->setAccessibleName(QStringLiteral("Items"));
    // With no fixed columns, column 0 is the first data column and the column numbers used here
    // match the procedure's result.
    grid_->setFixedCols(0);
    grid_->setMinimumSize(platform::ui::twipsToPixels(7500), platform::ui::twipsToPixels(3000));
    layout->addWidget(grid_, 1);
    auto* legend = new QHBoxLayout;
    legend->addWidget(new QLabel(QStringLiteral("LEGEND:"), this));
    // The legend draws its icons with the same function as the rows, so the two stay alike.
    for (const auto& [p, text] : {std::pair{Picture::Pending, "Pending CM"}, std::pair{Picture::Crossed, "Processed CM by Cashier"},
                                  std::pair{Picture::Checked, "Selected Item"}}) {
        auto* icon = new QLabel(this);
        icon->setPixmap(picture(p));
        legend->addWidget(icon);
        legend->addWidget(new QLabel(QString::fromLatin1(text), this));
    }
    legend->addStretch();
    layout->addLayout(legend);
    layout->addWidget(new QLabel(QStringLiteral("Guideline: Click on the item to Select/Unselect........."), this));
    auto* save = platform::ui::namedButton(this, "lblExit1", QStringLiteral("Save/Print"));
    auto* exit = platform::ui::namedButton(this, "lblExit0", QStringLiteral("Exit"));
    // Each label lies on its picture, which the label covers whole.
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    // The label shows the colour and the button over it takes the clicks. They share one layout
    // cell and one size, and the button is transparent so that the face shows through.
    for (auto* b : {save, exit}) {
        auto* face = new QLabel(this);
        face->setObjectName(b == save ? QStringLiteral("imgOption(1)") : QStringLiteral("imgOption(0)"));
        face->setPixmap(picture(Picture::Blue));
        face->setFixedSize(face->pixmap().size());
        b->setFlat(true);
        b->setStyleSheet(QStringLiteral("QPushButton { background: transparent; border: none; }"));
        b->setFixedSize(face->size());
        auto* cell = new QGridLayout;
        cell->addWidget(face, 0, 0);
        cell->addWidget(b, 0, 0);
        // The label was created after the button and would otherwise lie above it.
        b->raise();
        buttons->addLayout(cell);
        faces_.append({b, face});
    }
    layout->addLayout(buttons);
    // Without tracking, Qt reports moves only while a mouse button is held. The grid is watched
    // through its viewport, the child widget that receives its mouse events.
    for (QWidget* w : {static_cast<QWidget*>(this), static_cast<QWidget*>(grid_->viewport()), static_cast<QWidget*>(save), static_cast<QWidget*>(exit)}) {
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
    mnuReprint_ = new QMenu(QStringLiteral("Reprint CM"), this);
    mnuReprint_->setObjectName(QStringLiteral("mnuReprint"));
    auto* reprint = mnuReprint_->addAction(QStringLiteral("Re-print CM"));
    reprint->setObjectName(QStringLiteral("mnuReprintCM"));
    // The menu answers after the click has been handled, so the row is the one itemClicked stored
    // in menuRow_.
    connect(reprint, &QAction::triggered, this, [this] { printSlip(grid_->TextMatrix(menuRow_, kCMNumber).trimmed()); });
    connect(save, &QPushButton::clicked, this, [this] { SaveAndPrint(); });
    connect(exit, &QPushButton::clicked, this, [this] { reject(); });
    connect(grid_, &platform::ui::FlexGrid::Click, this, [this] { itemClicked(); });
}

// The mouse moving over a label button lights its picture; over the
// window's background or the grid, both turn blue.
bool frmCashCM::eventFilter(QObject* watched, QEvent* event)
{
    const auto type = event->type();
    if (type == QEvent::MouseMove || type == QEvent::Enter || type == QEvent::Leave) {
        // A move a label did not take reaches the window too: the place decides, not the receiver.
        const auto* moved = type == QEvent::Leave ? nullptr : static_cast<QSinglePointEvent*>(event);
        // Both faces are set on every event, so entering one button also clears the other. A Leave
        // has no position to test: moved is null and both turn blue.
        for (const auto& [button, face] : faces_) {
            const bool over = moved && button->rect().contains(button->mapFromGlobal(moved->globalPosition().toPoint()));
            face->setPixmap(picture(over ? Picture::Yellow : Picture::Blue));
        }
    }
    // The event is passed on, so the buttons and the grid still react to it.
    return QDialog::eventFilter(watched, event);
}

// Loads at each showing, after the dialog has been centred on its screen. The load runs under
// guarded because it calls the database.
void frmCashCM::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    platform::ui::guarded([this] { LoadCreditMemoItems(); });
}

// Binds fresh rows, so ticks not yet saved are replaced by what the procedure returns.
// SaveAndPrint calls it again to show the new states.
void frmCashCM::LoadCreditMemoItems()
{
    auto& s = session::state();
    grid_->setRedraw(false);
    const auto rows = session::userConnection().call(QStringLiteral("PATIENT_DATA..sp_AOPD_Get_CreditMemo_Details"),
                                                     {s.gCMIdNum.trimmed(), QStringLiteral("HS"), s.gCMORNumber.trimmed()});
    grid_->setDataSource(rows);
    for (int c = 0; c < int(std::size(kWidths)) && c < grid_->Cols(); ++c)
        grid_->setColWidth(c, kWidths[c]);
    for (int r = grid_->FixedRows(); r < grid_->Rows(); ++r) {
        grid_->setRowHeight(r, 280);
        // setCellPicture takes no row or column and works on the current cell, so both are set
        // before it.
        grid_->setRow(r);
        grid_->setCol(1);
        const QString state = grid_->TextMatrix(r, kState).trimmed();
        // Any state other than "0" and "1" gets the pending mark, not just the "2" that
        // itemClicked tests for.
        grid_->setCellPicture(picture(state == QLatin1String("0") ? Picture::Unchecked : state == QLatin1String("1") ? Picture::Crossed : Picture::Pending));
    }
    recolour();
    grid_->setRedraw(true);
    // The space in front is display only; printSlip trims the label before using the number.
    lblPatient0_->setText(QLatin1Char(' ') + s.gCMPatient);
    lblPatient1_->setText(QLatin1Char(' ') + s.gCMORNumber);
}

// Colours whole rows: green for selected, red for state "1", dark yellow for any state but "0" and
// "1", the normal text colour for the rest. It has to move the current cell to do so, and puts it
// back at the end so that the clicked row stays current.
void frmCashCM::recolour()
{
    const int row = grid_->Row();
    const int col = grid_->Col();
    for (int r = grid_->FixedRows(); r < grid_->Rows(); ++r) {
        const QString state = grid_->TextMatrix(r, kState).trimmed();
        QColor colour = palette().color(QPalette::WindowText);
        if (state == QLatin1String("0") && grid_->TextMatrix(r, kSelected).trimmed() == QLatin1String("1"))
            colour = QColor(0, 128, 0);
        else if (state == QLatin1String("1"))
            colour = QColor(255, 0, 0);
        else if (state != QLatin1String("0"))
            colour = QColor(192, 192, 0);
        grid_->setRow(r);
        for (int c = 1; c < grid_->Cols(); ++c) {
            grid_->setCol(c);
            grid_->setCellForeColor(colour);
        }
    }
    grid_->setRow(row);
    grid_->setCol(col);
}

void frmCashCM::itemClicked()
{
    const int row = grid_->Row();
    if (row < grid_->FixedRows())
        return;
    grid_->setRedraw(false);
    grid_->setCol(1);
    const QString state = grid_->TextMatrix(row, kState).trimmed();
    if (state == QLatin1String("2")) {
        // popup returns at once, so the row is remembered for the menu's action and redraw is
        // switched on again before leaving.
        menuRow_ = row;
        grid_->setRedraw(true);
        mnuReprint_->popup(QCursor::pos());
        return;
    }
    if (state == QLatin1String("0")) {
        // An empty cell means not selected, so a second click clears the tick. Picture and text
        // change together, since SaveAndPrint goes by the text alone.
        const bool select = grid_->TextMatrix(row, kSelected).trimmed().isEmpty();
        grid_->setCellPicture(picture(select ? Picture::Checked : Picture::Unchecked));
        grid_->setTextMatrix(row, kSelected, select ? QStringLiteral("1") : QString());
    }
    recolour();
    grid_->setRedraw(true);
}

// All checks and the sign-in come before the transaction, so none of these dialogs holds it open.
void frmCashCM::SaveAndPrint()
{
    using namespace platform::ui;
    auto& s = session::state();
    QList<int> selected;
    for (int r = grid_->FixedRows(); r < grid_->Rows(); ++r)
        if (grid_->TextMatrix(r, kSelected).trimmed() == QLatin1String("1"))
            selected << r;
    if (selected.isEmpty()) {
        msgBox(QStringLiteral("Please select item(s) to Process Cash Credit Memo!"), vbInformation, kMessage);
        return;
    }
    // An item without a quantity has no unit price to credit.
    for (int r : selected)
        if (leading(grid_->TextMatrix(r, 5)) <= Money()) {
            msgBox(QStringLiteral("Item %1 has no quantity and cannot be credited.").arg(grid_->TextMatrix(r, 3).trimmed()), vbInformation, kMessage);
            return;
        }
    // Repeats until a user is signed in or the clerk gives up. Yes leaves without saving and keeps
    // the ticks; any other answer opens the sign-in again.
    for (;;) {
        frmTransaction_UserValidation signIn(this);
        showModal(&signIn);
        if (!s.gValidatedUserID.isEmpty())
            break;
        if (msgBox(QStringLiteral("Selected item(s) to be Cash CM will not be saved! \r\nAre you sure you want to save this item(s) for Cash CM?"),
                   vbInformation | vbYesNo, kMessage)
            != vbYes)
            return;
    }
    // Both texts outlive the try block, so the transaction object is gone before a message box
    // waits for the clerk.
    QString cmNumber;
    QString failure;
    try {
        auto& c = session::userConnection();
        platform::db::Transaction t(c);
        // One number is drawn for the whole selection: three ticked items become three rows under
        // the same memo number.
        const QString number = QStringLiteral("HS") + QString::number(c.nextCounter(QStringLiteral("CMAdvisenum")));
        for (int r : selected) {
            const Money quantity = leading(grid_->TextMatrix(r, 5));
            const Money amount = leading(grid_->TextMatrix(r, 6));
            c.call(QStringLiteral("BILLING..spCash_SaveCMAdvise"),
                   {grid_->TextMatrix(r, 2).trimmed(), number, s.gCMORNumber.trimmed(), s.gCMPatient.trimmed(), grid_->TextMatrix(r, 3).trimmed(),
                    unitPrice(amount, quantity).toText(), quantity.toText(), amount.toText(), s.gValidatedUserID.trimmed()});
        }
        t.commit();
        // Set only after the commit, so a number that was not saved cannot reach the slip.
        cmNumber = number;
    } catch (const platform::db::DbError& e) {
        failure = withReason(QStringLiteral("Data Not Successfully Saved."), e);
    }
    if (!failure.isEmpty()) {
        msgBox(failure, vbOKOnly, kMessage);
        return;
    }
    msgBox(QStringLiteral("Item(s) Successfully Saved!"), vbInformation, kMessage);
    // The reload comes first so that the saved rows no longer show as selectable. Its result is
    // not checked, and the slip is printed from the number kept above.
    guarded([this] { LoadCreditMemoItems(); });
    printSlip(cmNumber);
}

// Serves both a fresh save and the re-print. The receipt number comes from the heading label, so
// the grid must have been loaded before.
void frmCashCM::printSlip(const QString& cmNumber)
{
    auto& s = session::state();
    session::OpenReport(platform::report::reportPath(QStringLiteral("CashCM_Slip.rpt")), {lblPatient1_->text().trimmed(), cmNumber.trimmed()});
    if (s.gReport)
        session::ShowReport(false, QStringLiteral("CASH CREDIT MEMO PRINTING"), false);
}

} // namespace cashier
