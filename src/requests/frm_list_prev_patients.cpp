/*
 * Lets the clerk search earlier admissions or visits and hands back the number of the one picked.
 * pickPreviousPatient sets the inputs, calls Form_Load, runs the dialog modal and then reads
 * Idnumber. Searches go through Load_Patient into the grid, and cmdSelect_Click takes the number
 * from the current row. The one dialog is used again and again, so each run must pass through
 * Form_Load to drop the previous answer and rows.
 */
#include "requests/frm_list_prev_patients.h"

#include "platform/db/connection.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/form_layout.h"
#include "platform/ui/modal.h"
#include "platform/ui/msg_box.h"
#include "platform/ui/toolbar_button.h"
#include "requests/cls_function.h"
#include "requests/list_window.h"
#include "session/list_window_helpers.h"
#include "session/session.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace requests {

using namespace platform::ui;
using session::state;

frmListPrevPatients& frmListPrevPatients::instance()
{
    // Unlike the patient list, getting the instance loads nothing; the inputs must be set and
    // Form_Load called by the user of the window.
    static QPointer<frmListPrevPatients> window;
    if (!window)
        window = new frmListPrevPatients;
    return *window;
}

frmListPrevPatients::frmListPrevPatients() : QDialog(nullptr)
{
    setObjectName(QStringLiteral("frmListPrevPatients"));
    setWindowTitle(QStringLiteral("List of Patients"));

    txtTextSearch = new QLineEdit(this);
    txtTextSearch->setObjectName(QStringLiteral("txtTextSearch"));
    auto* searchLabel = platform::ui::captionLabel(this, QStringLiteral("Search Text"), txtTextSearch);
    tlbbtnSearch = session::searchButton(this);
    gridList = new FlexGrid(this);
    gridList->setObjectName(QStringLiteral("gridList"));
    gridList->setAccessibleName(QStringLiteral("Patients"));
    cmdSelect = platform::ui::namedButton(this, "cmdSelect", QStringLiteral("&Select"));
    cmdCancel = platform::ui::namedButton(this, "cmdCancel", QStringLiteral("&Cancel"));

    auto* top = new QHBoxLayout;
    top->addWidget(searchLabel);
    top->addWidget(txtTextSearch, 1);
    top->addWidget(tlbbtnSearch);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(cmdSelect);
    bottom->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(gridList, 1);
    layout->addLayout(bottom);
    resize(twipsToPixels(9000), twipsToPixels(5000));

    txtTextSearch->installEventFilter(this);
    connect(tlbbtnSearch, &ToolbarButton::Click, this, &frmListPrevPatients::Search);
    connect(gridList, &FlexGrid::DblClick, this, &frmListPrevPatients::cmdSelect_Click);
    connect(cmdSelect, &QPushButton::clicked, this, &frmListPrevPatients::cmdSelect_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmListPrevPatients::cmdCancel_Click);
}

void frmListPrevPatients::Form_Load()
{
    // The grid is emptied first because a search that finds nobody leaves it alone, and the
    // previous run's patients would still be there to pick.
    Init_Table();
    Idnumber.clear();
    setWindowTitle(Patient_Type == QLatin1String("I") ? QStringLiteral("Inpatient List") : QStringLiteral("OutPatient/CashPatient List"));
    // Must come before Search, which reads the box and not SearchString.
    txtTextSearch->setText(SearchString);
    Search();
}

void frmListPrevPatients::Init_Table()
{
    gridList->setFixedCols(1);
    // The order matters: cmdSelect_Click reads the number from column 2, here Idnum, counting the
    // blank heading as column 0.
    gridList->setDataSource({QString(), QStringLiteral("HospNum"), QStringLiteral("Idnum"), QStringLiteral("FullName"), QStringLiteral("AdmDate"), QString()},
                            {});
    gridList->setCols(6);
}

// The option is sent as text, so 1 becomes "1".
void frmListPrevPatients::Search() { Load_Patient(Patient_Type, QString::number(POption), txtTextSearch->text()); }

void frmListPrevPatients::Load_Patient(const QString& patientType, const QString& option, const QString& searchText)
{
    const auto& user = state().gCurrentUser;
    // With no current user the search ends silently and the grid stays as it was.
    if (!user)
        return;
    auto rows = session::callOrShowError(session::userConnection(), QStringLiteral("Cardio.dbo.spHrt_SearchPreviousPatient"),
                                         {patientType, option, searchText});
    // A failed or empty search keeps the rows already shown.
    if (rows && !rows->empty())
        gridList->setDataSource(std::move(*rows));
}

void frmListPrevPatients::cmdSelect_Click()
{
    // An empty cell still closes the dialog, and the caller then sees the same empty answer as
    // after Cancel.
    Idnumber = gridList->TextMatrix(gridList->Row(), 2).trimmed();
    accept();
}

// Blanks the patient fields of the shared clsFunction, so that values from an earlier lookup are
// not left there after a cancel. Idnumber is already empty, since Form_Load cleared it.
void frmListPrevPatients::cmdCancel_Click()
{
    clsFunction& f = sharedFunction();
    f.AccountNum.clear();
    f.HospNum.clear();
    f.IdNum.clear();
    f.RoomID.clear();
    f.FullName.clear();
    reject();
}

bool frmListPrevPatients::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != txtTextSearch || event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    return session::searchBoxKey(*txtTextSearch, *static_cast<QKeyEvent*>(event), [this] { Search(); }, [this] {
        gridList->setFocus();
        // Selects the current row from column 1, past the fixed column, to the last. The start
        // column is set before the end, and the row is then scrolled to the top.
        gridList->setCol(1);
        gridList->setColSel(gridList->Cols() - 1);
        gridList->setTopRow(gridList->Row());
    });
}

QString pickPreviousPatient(const QString& patientType, const QString& searchText)
{
    frmListPrevPatients& picker = frmListPrevPatients::instance();
    picker.Patient_Type = patientType;
    picker.POption = 1;
    picker.SearchString = searchText;
    // Searches before the dialog is shown, so it comes up with its list filled.
    picker.Form_Load();
    showModal(&picker);
    return picker.Idnumber;
}

} // namespace requests
