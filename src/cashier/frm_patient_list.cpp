/*
 * Finds patients by typed text and hands back one key for the chosen row. Typing with auto search
 * on, the search button or Enter in the box calls refill(), which passes the text and ListOption
 * to PatientList() to fill the grid. OK, a double-click or Enter in the grid goes to acceptRow(),
 * which works out hospNumber_ and turns away patients not on a cash basis. SearchString and
 * ListOption have to be set before the dialog is shown. Read isCancel() before HospNumber():
 * done() settles the flag on closing, and a refused row leaves its number behind.
 */
#include "cashier/frm_patient_list.h"

#include "cashier/cls_assess_info.h"
#include "cashier/patient_type.h"
#include "cashier/typing.h"
#include "cashier/walk_in.h"
#include "platform/db/connection.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/form_layout.h"
#include "platform/ui/handler_guard.h"
#include "platform/ui/modal.h"
#include "platform/ui/msg_box.h"
#include "session/module_helpers.h"
#include "session/session.h"
#include "session/window_openers.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace cashier {

frmPatientList::frmPatientList(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPatientList"));
    setWindowTitle(QStringLiteral("Patient List ( IN-PATIENT )"));
    auto* layout = new QVBoxLayout(this);
    auto* searchFrame = new QGroupBox(QStringLiteral("&1. Type first few letters of first name."), this);
    auto* searchRow = new QHBoxLayout(searchFrame);
    txtSearch_ = new QLineEdit(searchFrame);
    txtSearch_->setObjectName(QStringLiteral("txtSearch"));
    txtSearch_->setAccessibleName(QStringLiteral("Type first few letters of first name."));
    txtSearch_->installEventFilter(this);
    cmdSearch_ = platform::ui::namedButton(searchFrame, "cmdSearch", QString());
    cmdSearch_->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    cmdSearch_->setAccessibleName(QStringLiteral("Search"));
    searchRow->addWidget(txtSearch_);
    searchRow->addWidget(cmdSearch_);
    layout->addWidget(searchFrame);

    auto* listFrame = new QGroupBox(QStringLiteral("&2. Select patient then click OK button."), this);
    auto* listLayout = new QVBoxLayout(listFrame);
    flexMSHList_ = new platform::ui::FlexGrid(listFrame);
    flexMSHList_->setObjectName(QStringLiteral("flexMSHList"));
    // No fixed columns, so column 0 holds data: acceptRow() reads the admission number from column
    // 0 and the hospital number from column 1.
    flexMSHList_->setFixedCols(0);
    flexMSHList_->setAccessibleName(QStringLiteral("Select patient then click OK button."));
    flexMSHList_->installEventFilter(this);
    listLayout->addWidget(flexMSHList_);
    layout->addWidget(listFrame);

    chkAuto_ = new QCheckBox(QStringLiteral("&Auto search"), this);
    chkAuto_->setObjectName(QStringLiteral("chkAuto"));
    cmdOK_ = platform::ui::namedButton(this, "cmdOK", QStringLiteral("&OK"));
    cmdCancel_ = platform::ui::namedButton(this, "cmdCancel", QStringLiteral("E&xit"));
    cmdAddWalkIn_ = platform::ui::namedButton(this, "cmdAddWalkIn", QStringLiteral("Add Walkin"));
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(chkAuto_);
    bottom->addStretch();
    bottom->addLayout(platform::ui::buttonRow({cmdOK_, cmdCancel_, cmdAddWalkIn_}));
    layout->addLayout(bottom);
    resize(platform::ui::twipsToPixels(9600), platform::ui::twipsToPixels(6000));

    upperCaseTyping(txtSearch_);
    // textChanged also fires when the program sets the text, and Form_Load() counts on that to run
    // the search for a preset SearchString.
    connect(txtSearch_, &QLineEdit::textChanged, this, [this] {
        if (chkAuto_->isChecked())
            refill();
    });
    connect(chkAuto_, &QCheckBox::toggled, this, [this](bool on) { cmdSearch_->setEnabled(!on); });
    connect(cmdSearch_, &QPushButton::clicked, this, [this] { refill(); });
    connect(cmdOK_, &QPushButton::clicked, this, [this] { acceptRow(); });
    connect(cmdCancel_, &QPushButton::clicked, this, [this] { reject(); });
    connect(cmdAddWalkIn_, &QPushButton::clicked, this, [this] { addWalkIn(); });
    connect(flexMSHList_, &platform::ui::FlexGrid::DblClick, this, [this] { acceptRow(); });
    connect(flexMSHList_, &platform::ui::FlexGrid::KeyPress, this, [this](int key) {
        if (key == 13)
            acceptRow();
    });
    connect(flexMSHList_, &platform::ui::FlexGrid::EnterCell, this, [this] {
        session::ColorGridCells(*flexMSHList_, true);
        firstRowPresses_ = flexMSHList_->Row() == 1 ? firstRowPresses_ : 0;
    });
    connect(flexMSHList_, &platform::ui::FlexGrid::LeaveCell, this, [this] { session::ColorGridCells(*flexMSHList_, false); });
    connect(flexMSHList_, &platform::ui::FlexGrid::Click, this, [this] {
        if (flexMSHList_->Row() == 1)
            firstRowPresses_ = 1;
    });
}

void frmPatientList::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Form_Load();
}

void frmPatientList::Form_Load()
{
    accepted_ = false;
    // Auto search has to be on before the text is set below, or a preset SearchString would fill
    // the box without loading the list.
    chkAuto_->setChecked(true);
    // Set by hand because toggled stays silent when the box was already checked.
    cmdSearch_->setEnabled(false);
    if (SearchString.isEmpty()) {
        // Clearing a box that is already empty emits nothing, so the list is loaded directly here.
        txtSearch_->clear();
        platform::ui::guarded([this] { PatientList(txtSearch_->text(), ListOption); });
    } else {
        txtSearch_->setText(SearchString);
    }
    cmdAddWalkIn_->setEnabled(ListOption == kWalkIn);
}

void frmPatientList::refill()
{
    platform::ui::guarded([this] { PatientList(txtSearch_->text(), ListOption); });
}

void frmPatientList::PatientList(const QString& strSearch, int intOption)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    auto* g = flexMSHList_;
    g->setRedraw(false);
    // The destructor turns drawing back on and gives back the cursor on every way out, an
    // exception included; otherwise the grid would stay frozen under a wait cursor.
    struct Restore {
        platform::ui::FlexGrid* g;
        ~Restore()
        {
            g->setRedraw(true);
            QApplication::restoreOverrideCursor();
        }
    } restore{g};
    if (auto rows = assessInfo().PatientList(intOption, 1, strSearch))
        g->setDataSource(std::move(*rows));
    else
        g->setDataSource(QStringList(7, QString()), {});
    g->setFormatString(QStringLiteral("<Admission No. |<Hospital No. |<Last Name|<First Name |<Middle Name"));
    const int w = qRound(platform::ui::pixelsToTwips(g->width()) / 6.0);
    // In twips. On a grid 6000 wide w is 1000 and the seven columns add up to 8300, more than the
    // grid's width. The loop stops early if the result has fewer columns.
    const int widths[] = {w, w, w + 100, w + 100, w + 100, w, w + 1000};
    for (int c = 0; c < 7 && c < g->Cols(); ++c)
        g->setColWidth(c, widths[c]);
    g->Refresh();
    session::ColorGridCells(*g, true);
}

void frmPatientList::acceptRow()
{
    platform::ui::guarded([this] {
        auto* g = flexMSHList_;
        if (g->Row() < g->FixedRows())
            return;
        const QString admission = g->TextMatrix(g->Row(), 0).trimmed();
        const QString hospital = g->TextMatrix(g->Row(), 1).trimmed();
        // An empty list shows one blank row, which is nobody.
        if (admission.isEmpty() && hospital.isEmpty())
            return;
        isCancel_ = false;
        // A row whose admission column reads CASH skips the basis check below and keeps this key;
        // any other row must pass the check and then answers its admission number.
        hospNumber_ = isAdmissionNumber(admission) ? admission : hospital;
        if (admission.compare(QLatin1String("CASH"), Qt::CaseInsensitive) != 0) {
            if (!isOnCashBasis(patientTypeOf(admission), admission)) {
                platform::ui::msgBox(QStringLiteral("Patient is not Under Cash Basis. Contact Billing Department or Use Post Charges."),
                                     platform::ui::vbInformation, QStringLiteral("Message Alert"));
                // The dialog stays open for another choice. accepted_ is still false, so leaving
                // now reports a cancel although isCancel_ was cleared above.
                return;
            }
            hospNumber_ = admission;
        }
        // Must precede accept(), which runs done(), where isCancel_ is taken from this flag.
        accepted_ = true;
        accept();
    });
}

void frmPatientList::addWalkIn()
{
    // Closes the picker as a cancel, so isCancel() is already true when the walk-in window opens.
    reject();
    session::windows().open<WalkInOpener>(kWalkInWindow, QString(), QString());
}

// However the picker closes, it reports a cancel unless a row was accepted.
void frmPatientList::done(int result)
{
    isCancel_ = !accepted_;
    QDialog::done(result);
}

bool frmPatientList::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtSearch_ && event->type() == QEvent::FocusIn) {
        txtSearch_->selectAll();
    } else if (watched == txtSearch_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            refill();
            return true;
        }
        if (key == Qt::Key_Down && flexMSHList_->isEnabled()) {
            flexMSHList_->setFocus();
            return true;
        }
    } else if (watched == flexMSHList_ && event->type() == QEvent::FocusIn) {
        session::ColorGridCells(*flexMSHList_, true);
        if (flexMSHList_->Row() == 1)
            firstRowPresses_ = 1;
    } else if (watched == flexMSHList_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Leaving the list upwards needs a count of 1. Focus or a click on row 1 sets it, so one
        // Up goes to the search box. Coming up from row 2 the count is 0: the first Up on row 1
        // only sets it to 1, and the next one leaves.
        if ((key == Qt::Key_Up || key == Qt::Key_PageUp) && flexMSHList_->Row() == 1) {
            if (firstRowPresses_ == 1) {
                firstRowPresses_ = 0;
                txtSearch_->setFocus();
            } else {
                firstRowPresses_ = 1;
            }
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace cashier
