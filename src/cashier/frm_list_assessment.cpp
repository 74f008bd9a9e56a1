/*
 * Lists assessments in a window that is shared between openings, and starts the revoke, re-print
 * and credit memo of the current row. Refresh loads the first page into listed_, nextPage adds to
 * it as the user scrolls down, and both display it through showRows. Search shows its own result
 * without touching listed_ and stops the paging. The actions read the current row through cell,
 * where column 0 is the patient, 3 the assessment number and 5 the status, which holds the receipt
 * number once paid. CashCreditMemo hands these three to frmCashCM through the session state.
 */
#include "cashier/frm_list_assessment.h"

#include "cashier/frm_cash_cm.h"
#include "cashier/typing.h"
#include "platform/db/connection.h"
#include "platform/report/report_template.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/form_layout.h"
#include "platform/ui/handler_guard.h"
#include "platform/ui/modal.h"
#include "platform/ui/msg_box.h"
#include "session/mdi_main_menu.h"
#include "session/report_service.h"
#include "session/session.h"
#include "session/window_openers.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace cashier {

namespace {

const QString kMessage = QStringLiteral("Message");
// Widths for columns 0 to 16, the last one the slip reads.
const int kWidths[] = {3500, 1000, 2500, 1500, 1200, 2000, 2000, 2000, 2000, 2000, 2000, 2000, 2000, 2000, 2000, 4000, 4000};

// The QPointer turns null when the window is destroyed, so the next opening builds a new one
// instead of using a dead pointer.
QPointer<frmListAssessment>& shared()
{
    static QPointer<frmListAssessment> instance;
    return instance;
}

} // namespace

frmListAssessment::frmListAssessment(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmListAssessment"));
    setWindowTitle(QStringLiteral("List of Assessment Entries"));
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    txtAssesNo_ = new QLineEdit(this);
    txtAssesNo_->setObjectName(QStringLiteral("txtAssesNo"));
    top->addWidget(platform::ui::captionLabel(this, QStringLiteral("PATIENT NAME :"), txtAssesNo_));
    top->addWidget(txtAssesNo_, 1);
    auto* cmdSearch = platform::ui::namedButton(this, "cmdSearch", QStringLiteral("..."));
    cmdSearch->setAccessibleName(QStringLiteral("Search"));
    top->addWidget(cmdSearch);
    layout->addLayout(top);
    grid_ = new platform::ui::FlexGrid(this);
    grid_->setObjectName(QStringLiteral("mfgrdPatient"));
    grid_->setAccessibleName(QStringLiteral("Assessments"));
    grid_->setFixedCols(0);
    layout->addWidget(grid_, 1);
    auto* cmdRefresh = platform::ui::namedButton(this, "cmdRefresh", QStringLiteral("Re&fresh"));
    auto* cmdPrint = platform::ui::namedButton(this, "cmdPrint", QStringLiteral("&Print"));
    cmdRevoke_ = platform::ui::namedButton(this, "cmdRevoke", QStringLiteral("&Revoke"));
    cmdCM_ = platform::ui::namedButton(this, "cmdCM", QStringLiteral("&Cash Credit Memo"));
    auto* cmdCancel = platform::ui::namedButton(this, "cmdCancel", QStringLiteral("&Cancel"));
    layout->addLayout(platform::ui::buttonRow({cmdRefresh, cmdPrint, cmdRevoke_, cmdCM_, cmdCancel}));
    // Hidden until rowChosen finds a paid row; from then on either this button or Revoke is shown.
    cmdCM_->setVisible(false);
    cmdCM_->setEnabled(false);
    upperCaseTyping(txtAssesNo_);
    connect(txtAssesNo_, &QLineEdit::returnPressed, this, [this] { platform::ui::guarded([this] { Search(); }); });
    connect(cmdSearch, &QPushButton::clicked, this, [this] { platform::ui::guarded([this] { Search(); }); });
    connect(cmdRefresh, &QPushButton::clicked, this, [this] { platform::ui::guarded([this] { Refresh(); }); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { ReprintAssessmentSlip(); });
    connect(cmdRevoke_, &QPushButton::clicked, this, [this] { platform::ui::guarded([this] { Revoke(); }); });
    connect(cmdCM_, &QPushButton::clicked, this, [this] { CashCreditMemo(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { session::frameOf(this)->close(); });
    connect(grid_, &platform::ui::FlexGrid::Click, this, [this] { rowChosen(); });
    // A double click revokes too, whatever button is showing, so Revoke checks the status itself.
    connect(grid_, &platform::ui::FlexGrid::DblClick, this, [this] { platform::ui::guarded([this] { Revoke(); }); });
    connect(grid_, &platform::ui::FlexGrid::Scroll, this, [this] {
        // The next page is fetched only when the last row comes into view, and no more once a page
        // has come back empty.
        if (morePages_ && grid_->RowIsVisible(grid_->Rows() - 1))
            platform::ui::guarded([this] { nextPage(); });
    });
}

// Redraw is off while the rows and widths change, so the grid is painted once. The loop ends at
// the shorter of the width table and the grid's columns.
void frmListAssessment::showRows(const platform::db::Rows& rows)
{
    grid_->setRedraw(false);
    grid_->setDataSource(rows);
    for (int c = 0; c < int(std::size(kWidths)) && c < grid_->Cols(); ++c)
        grid_->setColWidth(c, kWidths[c]);
    grid_->setRedraw(true);
    grid_->Refresh();
}

// An empty answer leaves the grid, listed_ and the paging as they were.
void frmListAssessment::Refresh()
{
    const auto rows = session::userConnection().call(QStringLiteral("Cardio..sp_hrtassessment"));
    if (rows.empty())
        return;
    listed_ = rows;
    // Set only after listed_ has received rows, which is why nextPage can count on a last row.
    morePages_ = true;
    showRows(listed_);
}

void frmListAssessment::nextPage()
{
    // The assessment number of the last listed row tells the procedure where to go on: with 50
    // rows listed it is read from row 49.
    const auto rows = session::userConnection().call(QStringLiteral("Cardio..sp_hrtassessment"), {listed_.value(listed_.size() - 1, 3)});
    morePages_ = !rows.empty();
    if (rows.empty())
        return;
    for (int r = 0; r < rows.size(); ++r) {
        // Values are copied by position, so a page must have the same columns in the same order as
        // the first.
        QVector<QVariant> row(rows.columns().size());
        for (int c = 0; c < row.size(); ++c)
            row[c] = rows.value(r, c);
        listed_.append(std::move(row));
    }
    // Bound again with the new rows; the person stays where they were.
    const int top = grid_->TopRow(), current = grid_->Row();
    showRows(listed_);
    grid_->setRow(current);
    grid_->setTopRow(top);
}

// Sends the name as typed. When nothing is found, the rows on display and the paging stay
// unchanged.
void frmListAssessment::Search()
{
    const auto rows = session::userConnection().call(QStringLiteral("Cardio..sp_hrtassessmentbyname"), {txtAssesNo_->text()});
    if (rows.empty())
        return;
    // The grid no longer shows listed_, and a further page would bring the full list back over the
    // result. Refresh turns paging on again.
    morePages_ = false;
    showRows(rows);
}

// Gives an empty text when the current row is a heading row.
QString frmListAssessment::cell(int col) const { return grid_->Row() >= grid_->FixedRows() ? grid_->TextMatrix(grid_->Row(), col) : QString(); }

void frmListAssessment::rowChosen()
{
    const QString status = cell(5).trimmed();
    // A paid row has no fixed status word, so everything but PENDING and REVOKED counts as paid,
    // for example a status starting with OR.
    const bool paid = status != QLatin1String("PENDING") && status != QLatin1String("REVOKED");
    cmdCM_->setVisible(paid);
    cmdCM_->setEnabled(paid);
    cmdRevoke_->setVisible(!paid);
    cmdRevoke_->setEnabled(!paid);
}

// Asks first, then turns away rows already listed as paid or revoked without a call to the server.
// On success it closes the window; on a refusal it stays open with a fresh list.
void frmListAssessment::Revoke()
{
    using namespace platform::ui;
    if (msgBox(QStringLiteral("Revoke Assessment. Are You Sure?"), vbYesNo, kMessage) != vbYes)
        return;
    const QString status = cell(5);
    if (status == QLatin1String("PAID") || (status != QLatin1String("REVOKED") && status.startsWith(QLatin1String("OR")))) {
        msgBox(QStringLiteral("Entry is already Paid."), vbOKOnly, kMessage);
        return;
    }
    if (status == QLatin1String("REVOKED")) {
        msgBox(QStringLiteral("Entry is already Revoked."), vbOKOnly, kMessage);
        return;
    }
    // The server decides on the status as it stands now, not as listed, and keeps who revoked.
    const auto answer = session::userConnection().call(QStringLiteral("Cardio..sp_hrtassessmentbyassessnum"),
                                                       {cell(3), session::state().gCurrentUser->EmployeeCode()});
    // The test for an empty answer comes first, so that answer[0] is read only when there is a
    // row.
    if (answer.empty() || answer[0].integer(u"Revoked") != 1) {
        msgBox(answer.value(0, 1).toString() == QLatin1String("REVOKED") ? QStringLiteral("Entry is already Revoked.")
                                                                           : QStringLiteral("Entry is already Paid."),
               vbOKOnly, kMessage);
        // A refusal means the listed status was out of date, so the list is loaded again.
        Refresh();
        return;
    }
    msgBox(QStringLiteral("Data is Successfully Revoked."), vbOKOnly, kMessage);
    session::frameOf(this)->close();
}

void frmListAssessment::ReprintAssessmentSlip()
{
    auto& s = session::state();
    const bool galv = s.gClientName == QLatin1String("GALV");
    // The report takes these values by position, so their order must not change. Both templates
    // get the same list except for the fifth value, which is either column 7 or the current user's
    // name.
    const QVariantList values{cell(3).trimmed(), cell(0), QStringLiteral("CASH"), cell(6), galv ? cell(7) : s.gCurrentUser->employeename(),
                              QString(), cell(8), cell(16), cell(11), cell(13), cell(12), cell(14), cell(15), QStringLiteral("OPD")};
    session::OpenReport(platform::report::reportPath(galv ? QStringLiteral("AssessmentsLip.RPT") : QStringLiteral("Chargeslip_Assessment.RPT")), values);
    // A template that failed to open has said so already.
    if (s.gReport)
        session::ShowReport(false, QString(), true);
}

// The three session fields must be set before showModal, because the memo loads its items from
// them as it is shown.
void frmListAssessment::CashCreditMemo()
{
    auto& s = session::state();
    s.gCMIdNum = cell(3);
    s.gCMORNumber = cell(5);
    s.gCMPatient = cell(0);
    frmCashCM memo(this);
    platform::ui::showModal(&memo);
}

// Opens the list or brings the open one forward. Only a new window is loaded here; one that is
// already open keeps its rows, its search and its current row.
void showAssessmentList(const session::Placement& placement)
{
    auto& w = shared();
    if (!w) {
        w = new frmListAssessment;
        session::adoptAsChild(w);
        if (!platform::ui::guarded([&] { w->Refresh(); }))
            return;
    }
    // One size, wide enough for the name, number and status columns.
    QWidget* frame = session::frameOf(w);
    // expandedTo takes the larger value for width and height separately: if the twips come to 700
    // by 400 pixels and the hint is 800 by 300, the frame becomes 800 by 400.
    frame->setFixedSize(QSize(platform::ui::twipsToPixels(10500), platform::ui::twipsToPixels(6000)).expandedTo(frame->sizeHint()));
    // Top and left are optional and independent; a missing one leaves the frame where it is in
    // that direction.
    if (placement.topTwips)
        frame->move(frame->x(), platform::ui::twipsToPixels(*placement.topTwips));
    if (placement.leftTwips)
        frame->move(platform::ui::twipsToPixels(*placement.leftTwips), frame->y());
    session::bringForward(w);
}

} // namespace cashier
