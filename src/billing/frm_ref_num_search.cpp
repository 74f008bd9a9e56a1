/*
 * Answers a charge-slip search through the session's gSelectedRefNum. A numeric search value is
 * only checked for existence and leaves "1" or "0" there without showing the dialog; other text is
 * looked up as a list, and picking a row leaves that row's slip number. The caller runs load first
 * and shows the dialog only when it returns true. The search kind in trans_ decides both the query
 * and which column holds the patient's name.
 */
#include "billing/frm_ref_num_search.h"

#include "platform/ui/form_layout.h"
#include "platform/ui/msg_box.h"
#include "session/class_ref_num.h"
#include "session/session.h"

#include <QFormLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace billing {

using namespace platform::ui;

frmRefNumSearch::frmRefNumSearch(QString mTrans, QString mSearchVal, QString mSectionid, QWidget* parent)
    : QDialog(parent), trans_(std::move(mTrans)), value_(std::move(mSearchVal)), section_(std::move(mSectionid))
{
    setObjectName(QStringLiteral("frmRefNumSearch"));
    setWindowTitle(QString());
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(new QLabel(QStringLiteral("Charge Slip Number Search"), this));
    auto* form = new QFormLayout;
    txtName = labelledBox<QLineEdit>(this, form, "txtName", QStringLiteral("Patient Name:"));
    txtName->setReadOnly(true);
    txtName->installEventFilter(this);
    outer->addLayout(form);
    grdRefNum = new FlexGrid(this);
    grdRefNum->setObjectName(QStringLiteral("grdRefNum"));
    grdRefNum->setAccessibleName(QStringLiteral("Charge slips"));
    grdRefNum->setFixedRows(1);
    // No fixed column, because column 0 is data here: the slip number that select hands back.
    grdRefNum->setFixedCols(0);
    outer->addWidget(grdRefNum, 1);
    lblStatus = new QLabel(this);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    cmdSelect = namedButton(this, "cmdSelect", QStringLiteral("Select"), true);
    cmdCancel = namedButton(this, "cmdCancel", QStringLiteral("Cancel"));
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(lblStatus, 1);
    bottom->addLayout(buttonRow({cmdSelect, cmdCancel}));
    outer->addLayout(bottom);
    connect(grdRefNum, &FlexGrid::RowColChange, this, [this] { rowChanged(); });
    connect(grdRefNum, &FlexGrid::Click, this, [this] { rowChanged(); });
    connect(grdRefNum, &FlexGrid::DblClick, this, [this] { select(); });
    connect(cmdSelect, &QPushButton::clicked, this, [this] { select(); });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    resize(720, 420);
}

// For kinds 5 to 8 the name is in column 2, for the others in column 1. The column widths and the
// name box both rely on this.
bool frmRefNumSearch::namesInColumnTwo() const
{
    return trans_ == QLatin1String("5") || trans_ == QLatin1String("6") || trans_ == QLatin1String("7") || trans_ == QLatin1String("8");
}

bool frmRefNumSearch::load()
{
    auto& answer = session::state().gSelectedRefNum;
    answer = value_;
    session::ClassRefNum ref;
    own_ = session::ClassRefNum::Open(ref.ConnStr(4, QStringLiteral("CLINICAL_AREA")));
    // A number needs only a yes or no, so the method returns false and no list is filled.
    if (ref.HasNumeric(value_)) {
        // The existence check has its own kinds: 5 becomes 7, 6 becomes 8, and everything else, a
        // 7 or 8 included, becomes 4.
        const QString kind = trans_ == QLatin1String("5") ? QStringLiteral("7") : trans_ == QLatin1String("6") ? QStringLiteral("8") : QStringLiteral("4");
        answer = own_->call(QStringLiteral("CARDIO..spHrt_Get_RefNum"), {kind, value_, section_}).empty() ? QStringLiteral("0")
                                                                                                           : QStringLiteral("1");
        return false;
    }
    const auto rows = own_->call(QStringLiteral("CARDIO..spHrt_Get_RefNum"), {trans_, value_, section_});
    if (rows.empty()) {
        lblStatus->clear();
        // The answer is still the search value set at the top, as it is when the clerk cancels the
        // list.
        msgBox(QStringLiteral("No Record Found!"), vbInformation, QStringLiteral("CS # Search"));
        return false;
    }
    grdRefNum->setDataSource(rows);
    const bool swapped = namesInColumnTwo();
    grdRefNum->setColWidth(0, 1000);
    // The wide column follows the name: 4000 for column 1 normally, for column 2 when the two are
    // swapped.
    grdRefNum->setColWidth(1, swapped ? 800 : 4000);
    grdRefNum->setColWidth(2, swapped ? 4000 : 800);
    grdRefNum->setColWidth(3, 800);
    grdRefNum->setColWidth(4, 1200);
    lblStatus->setText(QString::number(rows.size()) + QStringLiteral(" Records Found"));
    // Row 1 is the first slip below the heading. rowChanged is called directly so that the name
    // box is filled whether or not setRow signals a change.
    grdRefNum->setRow(1);
    rowChanged();
    return true;
}

void frmRefNumSearch::rowChanged()
{
    const int row = grdRefNum->Row();
    txtName->setText(grdRefNum->TextMatrix(row, namesInColumnTwo() ? 2 : 1));
    // Selecting from column 0 to the last column highlights the whole row.
    grdRefNum->setCol(0);
    grdRefNum->setColSel(grdRefNum->Cols() - 1);
}

void frmRefNumSearch::select()
{
    // The session must hold the pick before accept ends the dialog.
    session::state().gSelectedRefNum = grdRefNum->TextMatrix(grdRefNum->Row(), 0);
    accept();
}

bool frmRefNumSearch::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtName && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const int row = grdRefNum->Row();
        // The arrow keys move the grid's row while the focus stays in the name box. With a heading
        // and four slips, Down stops at row 4 and Up at row 1; beyond those limits the key gets
        // its ordinary handling.
        if ((key == Qt::Key_Down && row < grdRefNum->Rows() - 1) || (key == Qt::Key_Up && row > grdRefNum->FixedRows())) {
            grdRefNum->setRow(key == Qt::Key_Down ? row + 1 : row - 1);
            rowChanged();
            // A row that has moved out of view is scrolled to the top of the grid.
            if (!grdRefNum->RowIsVisible(grdRefNum->Row()))
                grdRefNum->setTopRow(grdRefNum->Row());
            txtName->selectAll();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace billing
