/*
 * Searches the paid assessments by patient name and passes the chosen row on to the patient list.
 * The search runs once when open() builds the window, and again from the button or the search
 * box's key handling. Double-click, Enter and the Choose button all end in cmdChoose_Click, which
 * reads the grid's current row, prepares the patient list and then closes this window.
 */
#include "requests/frm_list_cash_comm.h"

#include "platform/db/connection.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/form_layout.h"
#include "platform/ui/modal.h"
#include "platform/ui/msg_box.h"
#include "requests/frm_list_patient.h"
#include "requests/list_window.h"
#include "session/list_window_helpers.h"
#include "session/mdi_main_menu.h"
#include "session/session.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace requests {

using namespace platform::ui;
using session::state;

namespace {

const QString kMessage = QStringLiteral("Message");
// The column positions below follow the order in which the search procedure returns its columns.
// If that order changes, the widths and these indexes have to change with it, or the wrong cell is
// taken as receipt or amount.
constexpr int kWidths[] = {1500, 4500, 4000, 2000, 1500, 1200, 1000};
constexpr int kPatientName = 1;
constexpr int kOrNum = 4;
constexpr int kAmount = 5;

// QPointer turns null when the widget is deleted, so open() builds a new window instead of using a
// dead one. It is returned by reference because open() assigns to it.
QPointer<frmListCashComm>& shared()
{
    static QPointer<frmListCashComm> window;
    return window;
}

} // namespace

frmListCashComm* frmListCashComm::current() { return shared(); }

void frmListCashComm::open()
{
    frmListCashComm* w = shared();
    if (!w) {
        w = new frmListCashComm;
        session::adoptAsChild(w);
        // Set before the first search, so current() already answers this window while that search
        // runs. A search without rows does not stop the opening: the window still comes forward
        // with an empty grid.
        shared() = w;
        w->frame()->move(0, 0);
        w->Search();
    }
    session::bringForward(w);
}

frmListCashComm::frmListCashComm() : QWidget(nullptr)
{
    setObjectName(QStringLiteral("frmListCashComm"));
    setWindowTitle(QStringLiteral("List of Cash Patients"));

    txtTextSearch = new QLineEdit(this);
    txtTextSearch->setObjectName(QStringLiteral("txtTextSearch"));
    auto* nameLabel = platform::ui::captionLabel(this, QStringLiteral("Name of Patient"), txtTextSearch);
    cmdSearch = platform::ui::namedButton(this, "cmdSearch", QStringLiteral("..."));
    cmdSearch->setAccessibleName(QStringLiteral("Search"));
    mfgrdPatient = session::listGrid(this, QStringLiteral("mfgrdPatient"), QStringLiteral("Paid assessments"));
    cmdChoose = platform::ui::namedButton(this, "cmdChoose", QStringLiteral("&Choose"));
    cmdChoose->setEnabled(false);
    cmdCancel = platform::ui::namedButton(this, "cmdCancel", QStringLiteral("C&ancel"));

    auto* top = new QHBoxLayout;
    top->addWidget(nameLabel);
    top->addWidget(txtTextSearch, 1);
    top->addWidget(cmdSearch);
    auto* bottom = chooseOrCancelRow(this, cmdChoose, cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(mfgrdPatient, 1);
    layout->addLayout(bottom);
    resize(twipsToPixels(12000), twipsToPixels(5500));

    // Without the filter the key presses in the search box would not reach eventFilter.
    txtTextSearch->installEventFilter(this);
    connect(cmdSearch, &QPushButton::clicked, this, &frmListCashComm::Search);
    connect(cmdChoose, &QPushButton::clicked, this, &frmListCashComm::cmdChoose_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmListCashComm::cmdCancel_Click);
    connect(mfgrdPatient, &FlexGrid::EnterCell, this, &frmListCashComm::mfgrdPatient_EnterCell);
    session::chooseOnDoubleClickOrEnter(*mfgrdPatient, this, [this] { cmdChoose_Click(); });
}

QWidget* frmListCashComm::frame() { return session::frameOf(this); }

void frmListCashComm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (txtTextSearch->isVisible())
        txtTextSearch->setFocus();
}

void frmListCashComm::Search()
{
    frame()->move(0, 0);
    // The text goes to the procedure as typed, untrimmed. Both early returns below come before the
    // grid is touched, so after a failed or empty search the earlier rows stay in place and can
    // still be chosen.
    auto rows = session::callOrShowError(*state().gConnection, QStringLiteral("Cardio..sp_hrtsearchcashlink"), {txtTextSearch->text()});
    if (!rows)
        return;
    if (rows->empty()) {
        msgBox(QStringLiteral("No data to process."), vbOKOnly, kMessage);
        return;
    }
    mfgrdPatient->setDataSource(std::move(*rows));
    mfgrdPatient->setRedraw(true);
    session::setColWidths(*mfgrdPatient, kWidths);
}

void frmListCashComm::mfgrdPatient_EnterCell()
{
    // Nothing in this class disables Choose again once a row has been selected, and double-click
    // and Enter do not go through the button. cmdChoose_Click therefore checks the row itself.
    if (session::selectWholeRow(*mfgrdPatient, selecting_))
        cmdChoose->setEnabled(true);
}

void frmListCashComm::cmdChoose_Click()
{
    const int row = mfgrdPatient->Row();
    const QString orNum = mfgrdPatient->TextMatrix(row, kOrNum);
    bool isNumber = false;
    const double amount = mfgrdPatient->TextMatrix(row, kAmount).trimmed().toDouble(&isNumber);
    // An empty grid has no receipt to pass on.
    if (!isNumber || orNum.trimmed().isEmpty())
        return;
    const QString name = mfgrdPatient->TextMatrix(row, kPatientName);

    // The patient list is filled completely before it is shown. Its type box is locked on walk-in
    // patients, while the search-by box stays open to the clerk. The receipt number is passed
    // untrimmed; trimming serves only the test above.
    frmListPatient& list = frmListPatient::instance();
    list.setCashOrNum(orNum);
    list.setCashPrice(amount);
    list.cboPatientType->setCurrentIndex(2);
    list.cboPatientType->setEnabled(false);
    list.cboSearchBy->setCurrentIndex(0);
    list.cboSearchBy->setEnabled(true);
    list.cmdAddCashPatient->setVisible(true);
    list.txtTextSearch->setText(name);
    list.Show(false);
    // Comes last, after everything needed from the grid has been handed over.
    unload();
}

void frmListCashComm::cmdCancel_Click() { unload(); }

void frmListCashComm::unload() { frame()->close(); }

bool frmListCashComm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != txtTextSearch || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    // The cast is valid because only key presses get this far. The first callback searches and the
    // second moves the focus to the grid; searchBoxKey decides which key does which. Its answer
    // goes back to Qt, where true keeps the key from the text box.
    return session::searchBoxKey(*txtTextSearch, *static_cast<QKeyEvent*>(event), [this] { Search(); }, [this] {
        if (mfgrdPatient->isVisible())
            mfgrdPatient->setFocus();
    });
}

} // namespace requests
