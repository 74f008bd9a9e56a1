/*
 * Shows, stores and prints one arterial duplex exam on top of ArterialForm. Values travel between
 * the widgets and a clsArterialDuplex record: Load_SaveRecord() fills the widgets after a
 * successful search, and StoreExamRecord() copies them back just before the save. The grid cells
 * map to consecutive record fields starting at kRightComFlow; loading, storing and the length
 * limits all go through gridCells(), so they can't disagree on which cell is which field.
 */
#include "results/vascular/frm_arterial_duplex.h"

#include "platform/ui/date_picker.h"
#include "platform/ui/form_layout.h"
#include "platform/ui/grid_entry.h"
#include "platform/ui/key_filters.h"
#include "platform/ui/modal.h"
#include "platform/ui/msg_box.h"
#include "platform/ui/rich_text_box.h"
#include "results/framework/cell_block.h"
#include "results/framework/cls_log_book.h"
#include "results/framework/print_plan.h"
#include "results/framework/result_parts.h"
#include "results/vascular/cls_arterial_duplex.h"
#include "server/exam_tables/exam_arterial.h"
#include "session/module_helpers.h"

#include <QHBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace results {

namespace {

using R = clsArterialDuplex;

const char* const kArteryCaptions[6] = {"Common Femoral", "Superficial Femoral", "Distal", "Poplitial", "Postirior Tibial", "Dorsalis Pedis"};
const char* const kSides[4] = {"Right", "Left", "Right", "Left"};

// Rows 1 to 6 are the arteries; along each row its right flow, left flow,
// right wave and left wave.
const CellBlock& gridCells()
{
    // Cells are numbered along the rows from 0: row 2, column 3 is number 6 and stands for field
    // kRightComFlow + 6.
    static const CellBlock block = CellBlock::byRow(CellBlock::span(1, 6), CellBlock::span(1, 4));
    return block;
}

} // namespace

frmArterialDuplex::frmArterialDuplex(QWidget* parent)
    : ArterialForm(QStringLiteral("frmArterialDuplex"), QStringLiteral("Arterial Duplex"), {}, parent, false)
{
    // This form has no verifier, no choice of reports and no exam tabs.
    for (QWidget* w : std::initializer_list<QWidget*>{cmdVerify, chkForm1, chkForm2, SSTab1})
        w->hide();
    // The label is found through its buddy, the reader's code box, so the search doesn't depend on
    // the caption it had before.
    for (auto* label : findChildren<QLabel*>())
        if (label->buddy() == reader->code)
            label->setText(QStringLiteral("Cardiologist"));
    txtReason = new QLineEdit(this);
    txtReason->setObjectName(QStringLiteral("txtReason"));
    addUnderReader(QStringLiteral("Reason for Exam"), txtReason);

    grdResult = new platform::ui::GridEntry(frameDetails);
    grdResult->setObjectName(QStringLiteral("grdResult"));
    grdResult->setAccessibleName(QStringLiteral("Flow velocities and wave forms"));
    rtfDuplexResult = new platform::ui::RichTextBox(frameDetails);
    rtfDuplexResult->setObjectName(QStringLiteral("rtfDuplexResult"));
    rtfImpression = new platform::ui::RichTextBox(frameDetails);
    rtfImpression->setObjectName(QStringLiteral("rtfImpression"));
    for (QWidget* typed : std::initializer_list<QWidget*>{rtfDuplexResult, rtfImpression, txtReason})
        platform::ui::mapTypedKeys(*typed, &session::ReplaceApostrophe);
    // The two headings stand over their pairs of columns, and the grid shows its five columns whole.
    auto* headings = new QHBoxLayout;
    headings->setSpacing(0);
    // The space matches the width of the grid's caption column, and each heading of 2200 covers
    // two columns of 1100. These numbers have to change together with the column widths in
    // SetupExamGrid().
    headings->addSpacing(platform::ui::twipsToPixels(2000));
    for (const char* heading : {"Flow Velocity (cm/sec)", "Wave Form"}) {
        auto* label = new QLabel(QLatin1String(heading), frameDetails);
        label->setAlignment(Qt::AlignCenter);
        label->setFixedWidth(platform::ui::twipsToPixels(2200));
        headings->addWidget(label);
    }
    headings->addStretch(1);
    // The columns add up to 2000 + 4 * 1100 = 6400 twips; the frame is added for both sides. At
    // that width a horizontal scroll bar has nothing to scroll.
    grdResult->setFixedWidth(platform::ui::twipsToPixels(6400) + 2 * grdResult->frameWidth());
    grdResult->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* left = new QVBoxLayout;
    left->addLayout(headings);
    left->addWidget(grdResult, 1);
    auto* right = new QVBoxLayout;
    for (auto [caption, box] : {std::pair{"DUPLEX RESULT", rtfDuplexResult}, std::pair{"IMPRESSION", rtfImpression}}) {
        box->setTabChangesFocus(true);
        right->addWidget(platform::ui::captionLabel(frameDetails, QLatin1String(caption), box));
        right->addWidget(box, 1);
    }
    auto* details = new QHBoxLayout;
    details->addLayout(left);
    details->addLayout(right, 1);
    // The cast isn't checked at run time: it relies on the layout of frameDetails being a
    // QVBoxLayout.
    static_cast<QVBoxLayout*>(frameDetails->layout())->addLayout(details);
    layOutExam();

    const QString& table = server::exam::arterialDuplexTable().name;
    limitToColumns(table, {{txtFileNum, "FileNum"}});
    const QStringList& args = server::exam::arterialDuplexWriter().args;
    // Each point holds the column as x and the row as y, so row 2, column 3 becomes (3, 2). The
    // column name comes from the writer's arguments at the same index that the record uses for the
    // field.
    QVector<std::pair<QPoint, QString>> cells;
    for (const CellBlock::Cell& cell : gridCells().cells())
        cells.push_back({QPoint(cell.col, cell.row), args[R::kRightComFlow + cell.n]});
    limitCellsToColumns(*grdResult, table, cells);
}

// Stands here, where clsArterialDuplex is a complete type, as deleting the record requires.
frmArterialDuplex::~frmArterialDuplex() = default;

// The record is made at first use and then kept, so values a search has read but no widget shows
// are still in it when the exam is saved.
clsArterialDuplex& frmArterialDuplex::record()
{
    if (!record_)
        record_ = std::make_unique<clsArterialDuplex>();
    return *record_;
}

// One heading row and one caption column surround the six by four cells. The headings are shifted
// by one, so column 3 takes kSides[2], "Right". Column 0 is locked because its captions aren't
// data.
void frmArterialDuplex::SetupExamGrid()
{
    grdResult->setRows(7);
    grdResult->setCols(5);
    grdResult->setColWidth(0, 2000);
    grdResult->setColAlignment(0, 2);
    for (int c = 1; c < 5; ++c) {
        grdResult->setColWidth(c, 1100);
        grdResult->setColAlignment(c, 4);
        grdResult->setCellText(0, c, QLatin1String(kSides[c - 1]));
    }
    grdResult->setColLocked(0, true);
    for (int r = 0; r < 6; ++r)
        grdResult->setCellText(r + 1, 0, QLatin1String(kArteryCaptions[r]));
}

void frmArterialDuplex::showPatient(const PatientHeader& h)
{
    ArterialForm::showPatient(h);
    txtOccupation->setText(h.occupation);
}

void frmArterialDuplex::showRequest(const clsLogBook& log)
{
    // A patient number of the "T" series was admitted on the day of the request.
    if (hospNum_.startsWith(QLatin1Char('T')))
        hospital->txtAdmDate->setText(hospital->txtTransDate->text());
    ArterialForm::showRequest(log);
}

void frmArterialDuplex::ShowExamRecord(const clsLogBook&) { Load_SaveRecord(); }

void frmArterialDuplex::Load_SaveRecord()
{
    clsArterialDuplex& r = record();
    // With no stored exam the widgets keep what the form has already put in them.
    if (!r.SearchArterialDuplex(requestNum_))
        return;
    hospital->txtRequestNum->setText(r.RequestNum());
    txtFileNum->setText(r.FileNum());
    txtResultDate->setValue(r.ResultDate());
    txtReason->setText(r.ReasonForExam());
    for (const CellBlock::Cell& cell : gridCells().cells())
        grdResult->setCellText(cell.row, cell.col, r.field(R::kRightComFlow + cell.n));
    rtfDuplexResult->setText(r.DuplexResult());
    rtfImpression->setText(r.Impression());
}

void frmArterialDuplex::StoreExamRecord()
{
    // The tape number and the referring physician go back as the record holds them.
    clsArterialDuplex& r = record();
    r.setRequestNum(hospital->txtRequestNum->text());
    r.setFileNum(txtFileNum->text());
    r.setResultDate(txtResultDate->Value().toDateTime());
    r.setReasonForExam(txtReason->text());
    r.setDuplexResult(rtfDuplexResult->Text());
    r.setImpression(rtfImpression->Text());
    for (const CellBlock::Cell& cell : gridCells().cells())
        r.setField(R::kRightComFlow + cell.n, grdResult->CellText(cell.row, cell.col));
}

// The widgets are copied into the record first, because the save works from the record and would
// otherwise miss the latest typing.
void frmArterialDuplex::writeExamRow(platform::db::Connection& c)
{
    StoreExamRecord();
    record().SaveArterialDuplex(c);
}

ReportChoice frmArterialDuplex::report() const { return {QStringLiteral("ExamArterialDuplex.rpt"), QStringLiteral("Arterial Duplex")}; }

// The empty choice goes with the two report check boxes the constructor hides.
ReportChoice frmArterialDuplex::secondReport() const { return {}; }

// A failed print is told to the user and not passed on to the caller. The message takes the save
// as done, so this belongs after a successful one.
void frmArterialDuplex::print()
{
    const ReportChoice r = report();
    if (!runPrintPlan({{}, {}, {{r.file, r.caption, {requestNum_}, {}}}, {}}))
        platform::ui::msgBox(QStringLiteral("The result was saved, but it could not be printed."), platform::ui::vbOKOnly,
                             QStringLiteral("Message"));
}

} // namespace results
