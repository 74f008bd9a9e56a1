/*
 * Lists billed patients in a grid and opens the late-charge form on the chosen one. Return in the
 * search box runs the query; the Select button and a double click both go through selectCurrent,
 * which lets a row pass only while Select is enabled. SelectPatient then reads the row by column
 * position, checks the account's late-charge mark, runs the form modally and closes the search.
 * The grid therefore doubles as storage: the columns past the visible nine have no width but hold
 * the rest of the patient's data.
 */
#include "billing/frm_receivable_search.h"

#include "billing/frm_receivable_entry.h"
#include "cashier/patient_type.h"
#include "platform/ui/form_layout.h"
#include "platform/ui/handler_guard.h"
#include "platform/ui/modal.h"
#include "platform/ui/msg_box.h"
#include "session/session.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace billing {

using namespace platform::ui;

frmReceivableSearch::frmReceivableSearch(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmReceivableSearch"));
    setWindowTitle(QString());
    auto* outer = new QVBoxLayout(this);
    lblLabel0 = new QLabel(QStringLiteral("Search Patient"), this);
    lblLabel0->setObjectName(QStringLiteral("lblLabel(0)"));
    QFont bold = lblLabel0->font();
    bold.setBold(true);
    lblLabel0->setFont(bold);
    outer->addWidget(lblLabel0);
    auto* search = new QHBoxLayout;
    txtSearch = new QLineEdit(this);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    lblLabel1 = captionLabel(this, QStringLiteral("Search"), txtSearch);
    lblLabel1->setObjectName(QStringLiteral("lblLabel(1)"));
    cmbSearch = new QComboBox(this);
    cmbSearch->setObjectName(QStringLiteral("cmbSearch"));
    cmbSearch->addItems({QStringLiteral("Last Name"), QStringLiteral("Admission #")});
    search->addWidget(lblLabel1);
    search->addWidget(txtSearch, 1);
    search->addWidget(cmbSearch);
    outer->addLayout(search);
    auto* list = new QGroupBox(QStringLiteral("Patient List"), this);
    auto* listLayout = new QVBoxLayout(list);
    grdTable = new FlexGrid(list);
    grdTable->setObjectName(QStringLiteral("grdTable"));
    grdTable->setAccessibleName(QStringLiteral("Patient List"));
    grdTable->setFixedRows(1);
    grdTable->setFixedCols(1);
    listLayout->addWidget(grdTable);
    outer->addWidget(list, 1);
    cmdSelect = namedButton(this, "cmdSelect", QStringLiteral("&Select"));
    cmdClose = namedButton(this, "cmdClose", QStringLiteral("&Close"));
    outer->addLayout(buttonRow({cmdSelect, cmdClose}));
    // Has to come after cmdSelect is created, since the setup also disables that button.
    SetupPatientGrid();

    txtSearch->installEventFilter(this);
    // textEdited fires for typing but not for setText, so the handler does not call itself.
    // setText moves the cursor to the end, so its position is taken before and put back after;
    // otherwise typing in the middle of a name would jump.
    connect(txtSearch, &QLineEdit::textEdited, this, [this](const QString& text) {
        const int at = txtSearch->cursorPosition();
        txtSearch->setText(text.toUpper());
        txtSearch->setCursorPosition(at);
    });
    connect(txtSearch, &QLineEdit::returnPressed, this, [this] { guarded([this] { SearchBilledPatients(); }); });
    connect(grdTable, &FlexGrid::DblClick, this, [this] { selectCurrent(); });
    connect(cmdSelect, &QPushButton::clicked, this, [this] { selectCurrent(); });
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    resize(1000, 560);
}

// Sets the headings and widths for 24 columns, showing 0 to 8 and giving 9 to 23 a width of 0. It
// also switches Select off, so a caller with rows to offer must enable the button afterwards.
void frmReceivableSearch::SetupPatientGrid()
{
    static const int widths[] = {200, 1000, 1000, 2000, 2000, 2000, 1000, 1800, 1800};
    static const char* captions[] = {"", "Hosp. #", "Adm. #", "Last Name", "First Name", "Middle Name", "Room #", "Adm. Date", "Dcr. Date"};
    grdTable->setCols(24);
    for (int c = 0; c < 24; ++c) {
        grdTable->setColWidth(c, c < 9 ? widths[c] : 0);
        if (c < 9)
            grdTable->setTextMatrix(0, c, QString::fromLatin1(captions[c]));
    }
    cmdSelect->setEnabled(false);
}

void frmReceivableSearch::SearchBilledPatients()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The destructor puts the cursor back on every way out, including a query that throws.
    struct Restore {
        ~Restore() { QApplication::restoreOverrideCursor(); }
    } restore;
    const auto rows = session::userConnection().call(QStringLiteral("LABORATORY..spGlobal_BilledPatients"), {txtSearch->text()});
    grdTable->setRedraw(false);
    if (rows.empty()) {
        grdTable->Clear();
        // A heading and one blank row remain; Select stays disabled, so the blank row cannot be
        // opened.
        grdTable->setRows(2);
        SetupPatientGrid();
    } else {
        grdTable->setDataSource(rows);
        // Follows the data source so that these headings and widths are the ones that stand, and
        // comes before the enable because it disables the button.
        SetupPatientGrid();
        cmdSelect->setEnabled(true);
    }
    grdTable->setRedraw(true);
}

// Selecting needs a listed patient: with no rows found there is nothing to open.
void frmReceivableSearch::selectCurrent()
{
    // With one fixed row, row 0 is the heading and the first patient is row 1.
    if (cmdSelect->isEnabled() && grdTable->Row() >= grdTable->FixedRows())
        guarded([this] { SelectPatient(grdTable->Row()); });
}

// The column numbers must follow the order in which the search procedure returns its fields. The
// public fields and Valid are set before the account is checked, so they are filled even when the
// selection ends in a message.
void frmReceivableSearch::SelectPatient(int row)
{
    const auto cell = [&](int col) { return grdTable->TextMatrix(row, col).trimmed(); };
    Valid = true;
    HospNum = cell(1);
    IdNum = cell(2);
    LastName = cell(3);
    FirstName = cell(4);
    MiddleName = cell(5);
    RoomID = cell(6);
    CivilStatus = cell(10);
    Sex = cell(11);
    BirthDate = cell(12);
    bool listed = false;
    // A listed age is kept when it is a number other than zero: "42" stays "42". A blank, a text
    // or "0" has the age worked out from the birth date instead, and "0" is used if that gives no
    // row.
    const double age = cell(13).toDouble(&listed);
    if (listed && age != 0) {
        Age = cell(13);
    } else {
        const auto computed = session::userConnection().call(QStringLiteral("Laboratory..Lab_GetAge"), {BirthDate});
        Age = computed.empty() ? QStringLiteral("0") : computed.first().text(u"Age");
    }
    Street = cell(14);
    Barangay = cell(15);
    Town = cell(16) + QStringLiteral(", ") + cell(17);
    AccountNum = cell(18);
    Company = cell(19);
    CompanyClassID = cell(20);

    // The table depends on the kind of number, admissions in one and out-patient visits in the
    // other. Its name is one of two constants, while the number itself is bound as a parameter.
    const auto account = session::userConnection().query(
        QStringLiteral("SELECT Latecharges FROM %1 WHERE IdNum = ?")
            .arg(cashier::isAdmissionNumber(IdNum) ? QStringLiteral("Patient_data..tbPatient") : QStringLiteral("Patient_data..tboutPatient")),
        {IdNum});
    if (account.empty()) {
        msgBox(QStringLiteral("The admission or visit %1 is not on file.").arg(IdNum), vbInformation, QStringLiteral("Message"));
        return;
    }
    const QVariant late = account.first().value(0);
    // Only a stored 0 counts as closed; an account whose mark is NULL goes on to the form.
    if (!late.isNull() && late.toInt() == 0) {
        msgBox(QStringLiteral("Patient`s account has already been closed.\r\n"
                              "If you have charges to make, pls. notify the Credit/Collections for further instructions."),
               vbInformation, QStringLiteral("Message"));
        return;
    }
    frmReceivableEntry entry(this);
    entry.setWindowFlag(Qt::Window);
    // These must be set before Form_Load, which reads them. With both the cash and the ward flag
    // false, nothing is preloaded and the header is loaded with its doctor and company.
    entry.setIdnumber(IdNum);
    entry.setCashBasis(false);
    entry.setCashOrNum(QString());
    entry.setCashPrice(0);
    entry.setNurseCommnunication(false);
    entry.Form_Load();
    showModal(&entry);
    // Whether saved or not, the late charges of this search are done.
    close();
}

bool frmReceivableSearch::eventFilter(QObject* watched, QEvent* event)
{
    // Down in the search box moves to the first patient row, and the key is consumed so the box
    // does not handle it too.
    if (watched == txtSearch && event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down
        && grdTable->isVisible() && grdTable->Rows() > 1) {
        grdTable->setRow(1);
        grdTable->setFocus();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

bool frmReceivableSearch::event(QEvent* event)
{
    // Each activation ends the earlier selection and returns the focus to the search box; the
    // event still goes on to QWidget.
    if (event->type() == QEvent::WindowActivate) {
        Valid = false;
        if (txtSearch->isVisible())
            txtSearch->setFocus();
    }
    return QWidget::event(event);
}

} // namespace billing
