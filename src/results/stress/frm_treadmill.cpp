/*
 * Runs the treadmill stress test form, with one grid for each protocol, a recovery grid and a
 * conclusion. The base form drives it through overrides: setUpStudy empties the form, showRequest
 * fills it, writeExamRow saves it and report names the printout. Values travel between the widgets
 * and the table through one shared clsTreadmill record. The number in protocol_ decides which grid
 * is saved, loaded and printed, and two flags, loading_ and confirmProtocol_, keep the form's own
 * tab changes from raising the question meant for the user's.
 */
#include "results/stress/frm_treadmill.h"

#include "platform/ui/date_picker.h"
#include "platform/ui/form_layout.h"
#include "platform/ui/grid_entry.h"
#include "platform/ui/handler_guard.h"
#include "platform/ui/modal.h"
#include "platform/ui/msg_box.h"
#include "platform/ui/tab_control.h"
#include "results/framework/cls_log_book.h"
#include "results/framework/result_parts.h"
#include "results/framework/technician_picture.h"
#include "results/stress/cls_treadmill.h"
#include "results/stress/treadmill_grids.h"
#include "server/exam_tables/exam_stress.h"
#include "session/session.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QScopedValueRollback>
#include <QVBoxLayout>

namespace results {

namespace {

// Only the patient setting is given; the others keep the framework's defaults. Its three flags go
// by position, so they depend on the order of the fields in that type.
FormTraits treadmillTraits()
{
    FormTraits t;
    // A cash patient shows the birth date and the age of the row as stored.
    t.patient = {false, false, true};
    return t;
}

// The set-up widths are too narrow for the captions in today's fonts; no
// column is made narrower than it was set up.
void widenToCaptions(platform::ui::GridEntry& grid)
{
    const QFontMetrics metrics(grid.font());
    for (int c = 0; c < grid.Cols(); ++c) {
        // Starts from the present width, so a column can only grow. With an average character 7
        // pixels wide, a caption of 60 pixels asks for 74: a column of 50 becomes 74, and one of
        // 90 stays.
        int width = grid.columnWidth(c);
        for (int r = 0; r < grid.Rows(); ++r)
            width = std::max(width, metrics.horizontalAdvance(grid.CellText(r, c).trimmed()) + 2 * metrics.averageCharWidth());
        grid.setColumnWidth(c, width);
    }
}

} // namespace

frmTreadMill::frmTreadMill(QWidget* parent)
    // The request number shows once the service has found the request.
    : LogBookServiceForm(QStringLiteral("frmTreadMill"), treadmillTraits(), {.requestNumAtOpening = false}, parent)
{
    setWindowTitle(QStringLiteral("Treadmill Stress Test"));

    auto* study = new QGroupBox(this);
    study->setObjectName(QStringLiteral("fraStudy"));
    auto* grid = new QGridLayout(study);
    const auto staffRow = [&](int r, const QString& caption, QLineEdit* first, QPushButton* button, QLineEdit* second) {
        grid->addWidget(platform::ui::captionLabel(study, caption, first), r, 0);
        second->setAccessibleName(caption);
        auto* line = new QHBoxLayout;
        line->addWidget(first, first == txtReader ? 4 : 1);
        line->addWidget(button);
        line->addWidget(second, second == txtDoctor ? 4 : 1);
        grid->addLayout(line, r, 1, 1, 3);
    };
    const auto box = [&](const char* name) {
        auto* b = new QLineEdit(study);
        b->setObjectName(QLatin1String(name));
        return b;
    };
    txtDoctorId = box("txtDoctorId");
    cmdDoctor = platform::ui::namedButton(study, "cmdDoctor", QStringLiteral("..."));
    txtDoctor = box("txtDoctor");
    staffRow(0, QStringLiteral("Attending Physician"), txtDoctorId, cmdDoctor, txtDoctor);
    txtReader = box("txtReader");
    txtReaderId = box("txtReaderId");
    cmdReader = platform::ui::namedButton(study, "cmdReader", QStringLiteral("..."));
    staffRow(1, QStringLiteral("Cardiologist"), txtReader, cmdReader, txtReaderId);
    txtHeight = platform::ui::labelledBox(study, grid, 2, 1, "txtHeight", QStringLiteral("Height"));
    txtWeight = platform::ui::labelledBox(study, grid, 2, 3, "txtWeight", QStringLiteral("Weight"));
    txtStudy = platform::ui::labelledBox(study, grid, 3, 1, "txtStudy", QStringLiteral("Study No."));
    txtTHR = platform::ui::labelledBox(study, grid, 3, 3, "txtTHR", QStringLiteral("THR"));
    txtResultDate = new platform::ui::DatePicker(study);
    txtResultDate->setObjectName(QStringLiteral("txtResultDate"));
    grid->addWidget(platform::ui::captionLabel(study, QStringLiteral("Result Date"), txtResultDate), 4, 0);
    grid->addWidget(txtResultDate, 4, 1);

    sstbScreen = new platform::ui::TabControl(this);
    sstbScreen->setObjectName(QStringLiteral("sstbScreen"));
    sstbProtocol = new platform::ui::TabControl;
    sstbProtocol->setObjectName(QStringLiteral("sstbProtocol"));
    // One number is the grid's index, its tab's index and the protocol's number. protocol_, the
    // stored protocol and the choice of report all rely on this, so tabs must be added in the
    // order of the protocols.
    for (int i = 0; i < kTreadmillProtocols; ++i) {
        grdProtocol[i] = new platform::ui::GridEntry;
        grdProtocol[i]->setObjectName(QStringLiteral("grdProtocol_%1").arg(i));
        grdProtocol[i]->setAccessibleName(platform::ui::spokenCaption(QLatin1String(treadmillProtocol(i).tab)));
        sstbProtocol->addTab(grdProtocol[i], QLatin1String(treadmillProtocol(i).tab));
    }
    sstbScreen->addTab(sstbProtocol, QStringLiteral("Screen 1"));
    auto* screen2 = new QWidget;
    auto* recovery = new QVBoxLayout(screen2);
    grdRecovery = new platform::ui::GridEntry(screen2);
    grdRecovery->setObjectName(QStringLiteral("grdRecovery"));
    recovery->addWidget(platform::ui::captionLabel(screen2, QStringLiteral("Recovery Blood Pressure and Heart Rate"), grdRecovery));
    recovery->addWidget(grdRecovery, 1);
    sstbScreen->addTab(screen2, QStringLiteral("Screen 2"));
    auto* screen3 = new QWidget;
    auto* conclusion = new QVBoxLayout(screen3);
    txtConclusion = new QTextEdit(screen3);
    txtConclusion->setObjectName(QStringLiteral("txtConclusion"));
    txtConclusion->setAcceptRichText(false);
    cmdList = platform::ui::namedButton(screen3, "cmdList", QStringLiteral("List Interpretations"));
    conclusion->addWidget(platform::ui::captionLabel(screen3, QStringLiteral("Conclusions:"), txtConclusion));
    conclusion->addWidget(txtConclusion, 1);
    conclusion->addLayout(platform::ui::buttonRow({cmdList}));
    sstbScreen->addTab(screen3, QStringLiteral("Screen 3"));

    txtUserID = new QLineEdit(this);
    txtUserID->setObjectName(QStringLiteral("txtUserID"));
    txtUserID->setReadOnly(true);
    txtUserID->setAccessibleName(QStringLiteral("Employee code"));
    txtTechnician->setAccessibleName(QStringLiteral("Technician"));
    cmdSave = platform::ui::namedButton(this, "cmdSave", QStringLiteral("&Save"));
    cmdPrintSave = platform::ui::namedButton(this, "cmdPrintSave", QStringLiteral("P&rint / Save"));
    cmdPrintOnly = platform::ui::namedButton(this, "cmdPrintOnly", QStringLiteral("&Print Only"));
    cmdClose = platform::ui::namedButton(this, "cmdClose", QStringLiteral("&Cancel"));

    layOut({study, sstbScreen}, {txtUserID}, {cmdSave, cmdPrintSave, cmdPrintOnly, cmdClose})->insertWidget(0, technicianPicture(this));
    resize(platform::ui::twipsToPixels(13500), platform::ui::twipsToPixels(11500));

    // The doctor by the code, the reader by the name typed in capitals; both
    // stored names load with their title.
    StaffLookupRule byCode{StaffLookupRule::Key::CodeBox, NameStyle::DrFirstMiddleLast};
    byCode.clearsWhenEmpty = true;
    const StaffLookupRule byName{StaffLookupRule::Key::NameBox, NameStyle::LastCommaFirstMiddle};
    serveRequest(new StaffRow(txtDoctorId, cmdDoctor, txtDoctor, byCode, byCode, {.drOnLoad = true}),
                 new StaffRow(txtReaderId, cmdReader, txtReader, byName, byName, {.capitals = true, .drOnLoad = true}), txtResultDate);
    connect(cmdList, &QPushButton::clicked, this, [this] { platform::ui::guarded([this] { appendSectionPick(*txtConclusion); }); });
    connect(sstbProtocol, &platform::ui::TabControl::Click, this, [this] { protocolClicked(); });
    connect(cmdSave, &QPushButton::clicked, this, [this] { Save_Heart(); });
    // Nothing is printed when the save fails.
    connect(cmdPrintSave, &QPushButton::clicked, this, [this] {
        // The form closes with the save; the report of the protocol it saved follows.
        if (saveHeart())
            platform::ui::guarded([this] { print(); });
    });
    connect(cmdPrintOnly, &QPushButton::clicked, this, [this] {
        if (platform::ui::msgBox(QStringLiteral("You will not be able to save changes to the report! Are you sure you want to proceed?"),
                                 platform::ui::vbYesNo | platform::ui::vbQuestion, QStringLiteral("Print without saving"))
            == platform::ui::vbYes)
            platform::ui::guarded([this] { print(); });
    });
    connect(cmdClose, &QPushButton::clicked, this, [this] { askCancel(); });
    const server::exam::Table& table = server::exam::stressTestTable();
    limitToColumns(table.name, {{txtHeight, "Height"}, {txtWeight, "Weight"}, {txtStudy, "Study"}, {txtTHR, "THR"}});
    // A record field's place is its column's place in the table.
    const auto columnsOf = [&table](const QVector<CellField>& cells) {
        // Pairs each cell with the name of the column it is stored in. QPoint takes the column as
        // x and the row as y, the reverse of the row and column order of CellText.
        QVector<std::pair<QPoint, QString>> out;
        for (const CellField& cell : cells)
            out.push_back({QPoint(cell.col, cell.row), table.columns[cell.field].name});
        return out;
    };
    // The protocol grids share one list of cells and so the same columns; a saved record holds the
    // readings of a single protocol.
    for (platform::ui::GridEntry* grid : grdProtocol)
        limitCellsToColumns(*grid, table.name, columnsOf(protocolCells()));
    limitCellsToColumns(*grdRecovery, table.name, columnsOf(recoveryCells()));
}

// For callers that do not need to know whether the save succeeded.
void frmTreadMill::Save_Heart() { saveHeart(); }

// Puts the current user's name and code on the form before the save, also when an older result is
// saved again. Returns true only when the save went through, which the print button waits for.
bool frmTreadMill::saveHeart()
{
    txtTechnician->showCurrentUser();
    txtUserID->setText(session::state().gCurrentUser->EmployeeCode());
    if (runSave(SaveTrigger::Save))
        return true;
    // The save locked the other protocols; a save that failed leaves the choice open again.
    for (int i = 0; i < kTreadmillProtocols; ++i)
        sstbProtocol->setTabEnabled(i, true);
    return false;
}

// Brings the form back to the first protocol with empty grids and with the question about changing
// protocol armed.
void frmTreadMill::setUpStudy()
{
    txtUserID->setText(session::state().gCurrentUser->EmployeeCode());
    protocol_ = 0;
    // Must start as true: left at false, the user's first change of tab would pass unasked and
    // protocol_ would not follow it.
    confirmProtocol_ = true;
    // The form's own choice of tab while it loads asks nothing.
    const QScopedValueRollback<bool> quiet(loading_, true);
    sstbProtocol->setTab(0);
    sstbScreen->setTab(0);
    // Clears the grids and opens all tabs again, since a save on this form may have left only one
    // enabled.
    SetupProtocolGrids();
}

// The record is loaded first and the log book's values are written over it, so for a viewed result
// the date shown is the log book's, even where the study row holds another.
void frmTreadMill::showRequest(const clsLogBook& log)
{
    if (showRecord_) {
        // Loading selects the stored protocol's tab, which raises the same click as the user
        // would. The guard silences it and restores the flag on leaving the block, even by an
        // exception.
        const QScopedValueRollback<bool> quiet(loading_, true);
        LoadTreadmillRecord();
    }
    hospital->txtRequestNum->setText(requestNum_);
    if (showRecord_) {
        txtResultDate->setValue(log.ResultDate);
        txtUserID->setText(log.UserID);
        // With no technician in the log book, the box keeps the name it already shows.
        if (!log.Technician.isEmpty())
            txtTechnician->setText(log.Technician);
    } else {
        // A new result is dated by the database server's clock, so it does not depend on how the
        // workstation's is set.
        txtResultDate->setValue(session::state().gConnection->serverNow());
    }
}

// The order within each grid matters: old contents go first, then the set-up writes the captions,
// and the widening comes last because it measures those texts.
void frmTreadMill::SetupProtocolGrids()
{
    for (int i = 0; i < kTreadmillProtocols; ++i) {
        grdProtocol[i]->clearContents();
        setupProtocolGrid(*grdProtocol[i], i);
        widenToCaptions(*grdProtocol[i]);
        sstbProtocol->setTabEnabled(i, true);
    }
    grdRecovery->clearContents();
    setupRecoveryGrid(*grdRecovery);
    widenToCaptions(*grdRecovery);
}

// Copies the form into the shared record and locks the tabs of the other protocols. It runs as
// part of the save, and saveHeart unlocks the tabs if that save fails.
void frmTreadMill::FillTreadmillRecord()
{
    // One record object serves both loading and saving, so it may still hold another request's
    // values until each field is set here.
    clsTreadmill& record = clsTreadmill::shared();
    record.setRequestNum(hospital->txtRequestNum->text());
    record.setResultDate(txtResultDate->Value().toDateTime());
    record.setHeight(txtHeight->text());
    record.setWeight(txtWeight->text());
    record.setConclusion(txtConclusion->toPlainText());
    record.setStudy(txtStudy->text());
    record.setTHR(txtTHR->text());
    // Stored as text, so protocol 1 is written as "1"; LoadTreadmillRecord turns it back into a
    // number.
    record.setProtocol(QString::number(protocol_));
    for (int i = 0; i < kTreadmillProtocols; ++i)
        sstbProtocol->setTabEnabled(i, i == protocol_);
    // Only the chosen protocol's grid is read. Readings typed under another tab stay on the screen
    // but are not saved.
    const platform::ui::GridEntry& grid = *grdProtocol[protocol_];
    for (const CellField& cell : protocolCells())
        record.setField(cell.field, grid.CellText(cell.row, cell.col));
    for (const CellField& cell : recoveryCells())
        record.setField(cell.field, grdRecovery->CellText(cell.row, cell.col));
}

// Call it with loading_ set, as showRequest does, since it changes the tab. When no record is
// found it returns at once and the form stays as setUpStudy left it.
void frmTreadMill::LoadTreadmillRecord()
{
    clsTreadmill& record = clsTreadmill::shared();
    if (!record.SearchTreadmillExam(requestNum_))
        return;
    hospital->txtRequestNum->setText(record.RequestNum());
    // A record without a valid date leaves the date box unchanged.
    if (record.ResultDate().isValid())
        txtResultDate->setValue(record.ResultDate());
    txtHeight->setText(record.Height());
    txtWeight->setText(record.Weight());
    txtConclusion->setPlainText(record.Conclusion());
    txtStudy->setText(record.Study());
    txtTHR->setText(record.THR());
    // A protocol this form never writes loads into the first protocol's grid.
    bool ok = false;
    // The number must both parse and lie in range, because it is used as an index into the grids.
    // A text such as "X" fails to parse, and -1 or a number equal to kTreadmillProtocols is out of
    // range; each of these gives 0.
    const int stored = record.Protocol().toInt(&ok);
    protocol_ = ok && stored >= 0 && stored < kTreadmillProtocols ? stored : 0;
    sstbProtocol->setTab(protocol_);
    platform::ui::GridEntry& grid = *grdProtocol[protocol_];
    // The field number in each cell entry is the one FillTreadmillRecord used, so a reading
    // returns to the cell it was saved from.
    for (const CellField& cell : protocolCells())
        grid.setCellText(cell.row, cell.col, record.field(cell.field));
    for (const CellField& cell : recoveryCells())
        grdRecovery->setCellText(cell.row, cell.col, record.field(cell.field));
}

// Runs after the tab has already changed, so protocol_ still holds the previous choice and can be
// used to go back. Only a Yes moves it on.
void frmTreadMill::protocolClicked()
{
    if (loading_)
        return;
    // Swallows the one click raised by going back, and arms the question again for the next.
    if (!confirmProtocol_) {
        confirmProtocol_ = true;
        return;
    }
    if (platform::ui::msgBox(QStringLiteral("Are you sure you want to change Protocol?"), platform::ui::vbYesNo,
                             QStringLiteral("Change Protocol"))
        == platform::ui::vbYes) {
        protocol_ = sstbProtocol->Tab();
        return;
    }
    // Going back raises the click once more, which passes without a question.
    confirmProtocol_ = false;
    // For example, with protocol 0 chosen the user clicks tab 2 and answers No: the flag drops to
    // false, the tab returns to 0, and that click sets the flag to true again. Clearing the flag
    // after this line would come too late, and the question would appear a second time.
    sstbProtocol->setTab(protocol_);
}

// The record is filled immediately before it is written, so the table receives what the form shows
// now and not what was loaded earlier.
void frmTreadMill::writeExamRow(platform::db::Connection& c)
{
    FillTreadmillRecord();
    clsTreadmill::shared().SaveTreadmill(c);
}

// Follows protocol_, the protocol that was confirmed, so the printout matches the grid that is
// saved.
ReportChoice frmTreadMill::report() const
{
    const TreadmillProtocol& p = treadmillProtocol(protocol_);
    return {QLatin1String(p.report), QLatin1String(p.caption)};
}

} // namespace results
