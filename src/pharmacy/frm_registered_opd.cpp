/*
 * Lets the user search the registered out-patients by last name or admission number and pick one
 * visit. A single form is kept and reused, so each showing resets the previous choice and searches
 * again with the text set beforehand by setPatientRecord. Searches started by the check box, by
 * Enter in the search box or by showing the form all run SearchPatients, which refills the grid
 * and decides whether Select is enabled. Selecting stores the admission number and marks the
 * result valid; the caller reads both after the dialog closes.
 */
#include "pharmacy/frm_registered_opd.h"

#include "hospital/upper_case_keys.h"
#include "platform/core/date_text.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/form_layout.h"
#include "platform/ui/handler_guard.h"
#include "session/module_helpers.h"
#include "session/session.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace pharmacy {

using platform::ui::FlexGrid;

// The QPointer turns null if the form is destroyed, so the next call builds a new one instead of
// returning a dangling reference.
frmRegisteredOPD& frmRegisteredOPD::instance()
{
    static QPointer<frmRegisteredOPD> form;
    if (!form)
        form = new frmRegisteredOPD;
    return *form;
}

frmRegisteredOPD::frmRegisteredOPD()
{
    setObjectName(QStringLiteral("frmRegisteredOPD"));
    setWindowTitle(QStringLiteral("Registered Outpatients"));
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(QStringLiteral("Registered Outpatients    "), this);
    QFont bold = title->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 2);
    title->setFont(bold);
    layout->addWidget(title);

    auto* criteria = new QGridLayout;
    cmbSearch = platform::ui::labelledBox<QComboBox>(this, criteria, 0, 1, "cmbSearch", QStringLiteral("Search by"));
    cmbSearch->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cmbSearch->setMinimumContentsLength(12);
    txtSearch = platform::ui::labelledBox(this, criteria, 0, 3, "txtSearch", QStringLiteral("Search"));
    chkCurrent = new QCheckBox(QStringLiteral("Current Registration Only"), this);
    chkCurrent->setObjectName(QStringLiteral("chkCurrent"));
    criteria->addWidget(chkCurrent, 0, 4);
    criteria->setColumnStretch(3, 1);
    layout->addLayout(criteria);

    auto* frame = new QGroupBox(QStringLiteral("Patient List"), this);
    auto* frameLayout = new QVBoxLayout(frame);
    grdTable = new FlexGrid(frame);
    grdTable->setObjectName(QStringLiteral("grdTable"));
    grdTable->setAccessibleName(QStringLiteral("Patient List"));
    frameLayout->addWidget(grdTable);
    layout->addWidget(frame, 1);

    cmdSelect = platform::ui::namedButton(this, "cmdSelect", QStringLiteral("&Select"));
    cmdClose = platform::ui::namedButton(this, "cmdClose", QStringLiteral("&Close"));
    layout->addLayout(platform::ui::buttonRow({cmdSelect, cmdClose}));
    resize(680, 420);

    // Sends the search box's keys through eventFilter below before the box itself sees them.
    txtSearch->installEventFilter(this);
    // The handlers that query the database run inside guarded; closing does not need it.
    connect(chkCurrent, &QCheckBox::clicked, this, [this] { platform::ui::guarded([this] { SearchPatients(); }); });
    connect(cmdSelect, &QPushButton::clicked, this, [this] { platform::ui::guarded([this] { cmdSelect_Click(); }); });
    connect(cmdClose, &QPushButton::clicked, this, &frmRegisteredOPD::cmdClose_Click);
    // Double-click and Enter in the grid bypass the button, so its enabled state is checked here;
    // otherwise an empty list could be selected from.
    auto selectFromGrid = [this] {
        if (cmdSelect->isEnabled())
            platform::ui::guarded([this] { cmdSelect_Click(); });
    };
    connect(grdTable, &FlexGrid::DblClick, this, selectFromGrid);
    connect(grdTable, &FlexGrid::KeyPress, this, [selectFromGrid](int key) {
        if (key == 13)
            selectFromGrid();
    });
}

// The form outlives each use, so its state is reset on showing and not in the constructor. Focus
// is set last, so the user can type at once.
void frmRegisteredOPD::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    platform::ui::guarded([this] { Form_Load(); });
    txtSearch->setFocus();
}

void frmRegisteredOPD::Form_Load()
{
    // Cleared before the search, so that leaving by Escape or the title bar, without either
    // button, cannot leave the last choice valid.
    resultCode_.clear();
    valid_ = false;
    cmbSearch->clear();
    // The order is part of the query: the index is sent as the search type, 0 for last name and 1
    // for admission number.
    cmbSearch->addItems({QStringLiteral("Last Name"), QStringLiteral("Admission #")});
    cmbSearch->setCurrentIndex(0);
    chkCurrent->setChecked(true);
    txtSearch->setText(patientRecord_);
    // Needed explicitly, since setting the check box and text from code emits no clicked signal
    // and so starts no search.
    SearchPatients();
}

// strCurrent is "1" for current registrations only, else "0"; strType is the index in the search
// box. It uses no form state, so a visit can be looked up without showing the form.
platform::db::Rows frmRegisteredOPD::spOutpatient(const QString& strCurrent, const QString& strType, const QString& strCriteria)
{
    return session::userConnection().call(QStringLiteral("RADIOLOGY..spGlobal_RegisteredOPD"), {strCurrent, strType, strCriteria});
}

void frmRegisteredOPD::SearchPatients()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Its destructor puts the cursor back on every way out, including an exception from the query.
    struct RestoreCursor {
        ~RestoreCursor() { QApplication::restoreOverrideCursor(); }
    } restore;
    // Runs before the grid is touched, so if the call throws, the earlier list stays on screen.
    const auto rows = spOutpatient(chkCurrent->isChecked() ? QStringLiteral("1") : QStringLiteral("0"),
                                   QString::number(cmbSearch->currentIndex()), txtSearch->text().trimmed());
    grdTable->setRedraw(false);
    QVector<QStringList> cells;
    for (int r = 0; r < rows.size(); ++r) {
        QStringList line;
        for (int c = 0; c < 4; ++c)
            line << platform::ui::gridText(rows.value(r, c));
        // The fifth column is the admission date, converted apart from the four text columns; a
        // missing date shows as blank.
        const QDateTime admitted = platform::fromDatabase(rows.value(r, 4));
        line << (admitted.isValid() ? platform::toMdy(admitted.date()) : QString());
        cells.append(line);
    }
    grdTable->Clear();
    // Five data columns with blank headings; SetGridHeader then supplies the captions, so it has
    // to run after this.
    grdTable->setDataSource(QStringList(5, QString()), cells);
    SetGridHeader();
    grdTable->setRedraw(true);
    // Must follow SetGridHeader, which disables the button; in the other order Select would stay
    // disabled even with rows.
    cmdSelect->setEnabled(!rows.empty());
}

void frmRegisteredOPD::SetGridHeader()
{
    // One more than the data columns: column 0 is the narrow uncaptioned one, so the first data
    // value, the admission number, stands in column 1.
    grdTable->setCols(6);
    const int widths[] = {200, 1000, 2000, 2000, 2000, 1500};
    const char* captions[] = {"", "Adm #", "Last Name", "First Name", "Middle Name", "Adm. Date"};
    for (int c = 0; c < 6; ++c) {
        grdTable->setColWidth(c, widths[c]);
        grdTable->setTextMatrix(0, c, QString::fromLatin1(captions[c]));
    }
    cmdSelect->setEnabled(false);
}

void frmRegisteredOPD::cmdSelect_Click()
{
    valid_ = true;
    // Column 1 is "Adm #", so moving that column in the grid would change what callers receive.
    resultCode_ = grdTable->TextMatrix(grdTable->Row(), 1);
    // Runs before accept, while the dialog is still open.
    session::CheckOldAccounts(resultCode_);
    accept();
}

void frmRegisteredOPD::cmdClose_Click()
{
    valid_ = false;
    reject();
}

bool frmRegisteredOPD::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtSearch && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // Enter is consumed here; passed on, it could reach the dialog and press its default
            // button instead of searching.
            platform::ui::guarded([this] { SearchPatients(); });
            return true;
        }
        if (key->key() == Qt::Key_Down) {
            // Row 0 holds the captions, so Down enters the list at row 1 and keeps the column.
            grdTable->setCurrentCell(1, grdTable->Col());
            grdTable->setFocus();
            return true;
        }
        const QString typed = key->text();
        if (typed.size() == 1 && typed[0].isLower()) {
            // Typing "a" (97) inserts "A" (65) at the cursor and replaces any selected text. A
            // lower-case letter outside a to z, such as "é", also comes here but is inserted
            // unchanged. Returning True keeps the box from adding the letter a second time.
            txtSearch->insert(QString(QChar(hospital::UpperCaseKeys().AllUppers(typed[0].unicode()))));
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace pharmacy
