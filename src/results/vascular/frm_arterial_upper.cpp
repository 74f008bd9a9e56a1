/*
 * Builds the entry form for an arterial study of both arms and moves its values between the
 * controls and one shared clsArterialUpper record. Searching by request number fills that record;
 * ShowExamRecord then copies it to the screen, and writeExamRow copies the screen back through
 * StoreExamRecord before saving. The evaluation dialog works on the same record, so what it leaves
 * there on OK goes out with this form's save. A single cell block sets the order of the twenty
 * grid values for loading, storing and length limits alike. The last function registers this form
 * and two others by name.
 */
#include "results/vascular/frm_arterial_upper.h"

#include "platform/ui/date_picker.h"
#include "platform/ui/form_layout.h"
#include "platform/ui/grid_entry.h"
#include "platform/ui/handler_guard.h"
#include "platform/ui/modal.h"
#include "results/framework/cell_block.h"
#include "results/framework/cls_log_book.h"
#include "results/framework/result_form_interface.h"
#include "results/framework/result_parts.h"
#include "results/vascular/cls_arterial_upper.h"
#include "results/vascular/frm_arterial_duplex.h"
#include "results/vascular/frm_arterial_lower_glv.h"
#include "results/vascular/frm_arterial_upper_diagram.h"
#include "server/exam_tables/exam_arterial.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QVBoxLayout>

namespace results {

namespace {

// Caption c stands over grid column c + 1, so this order has to follow the column order of
// gridCells.
const char* const kColumnCaptions[4] = {"Right Velocity (m/sec)", "Right Waveform", "Left Velocity (m/sec)", "Left Waveform"};
const char* const kArteryCaptions[5] = {"SUVCLAVIAN", "AXILLARY", "BRANCHIAL", "ULNAR (Prox./Dist.)", "RADIAL (Prox./Dist.)"};

// Artery n (1 to 5) in row 2n - 1; the cells down each column in turn are the
// record's right velocities, right waveforms, left velocities and left waveforms.
const CellBlock& gridCells()
{
    // Five rows by four columns give twenty cells with n counted from 0: row 1, column 1 is n = 0,
    // row 3, column 2 is n = 6, and row 9, column 4 is n = 19.
    static const CellBlock block = CellBlock::byColumn({1, 3, 5, 7, 9}, CellBlock::span(1, 4));
    return block;
}

// Works only while the record's twenty velocity and waveform fields follow kRVelocity1 without a
// gap and in the order of gridCells; the field for row 3, column 2 is kRVelocity1 + 6.
int fieldOf(const CellBlock::Cell& cell) { return clsArterialUpper::kRVelocity1 + cell.n; }

} // namespace

frmArterialUpper::frmArterialUpper(QWidget* parent)
    : ArterialForm(QStringLiteral("frmArterialUpper"), QStringLiteral("Arterial Upper Extremity"),
                   {{TailValue::Fellow}, {TailValue::Technologist}}, parent)
{
    auto* details = new QWidget;
    auto* page = new QVBoxLayout(details);
    auto* gridRow = new QHBoxLayout;
    cmdEvaluation = platform::ui::namedButton(details, "cmdEvaluation", QStringLiteral("&Evaluation"));
    // The vertical Expanding policy lets the button grow to the height of the grid beside it.
    cmdEvaluation->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    gdDetails = new platform::ui::GridEntry(details);
    gdDetails->setObjectName(QStringLiteral("gdDetails"));
    gdDetails->setAccessibleName(QStringLiteral("Velocities and waveforms"));
    gridRow->addWidget(cmdEvaluation);
    gridRow->addWidget(gdDetails, 1);
    page->addLayout(gridRow, 1);
    auto* technologist = new QHBoxLayout;
    txtTechnologist = new QLineEdit(details);
    txtTechnologist->setObjectName(QStringLiteral("txtTechnologist"));
    technologist->addWidget(platform::ui::captionLabel(details, QStringLiteral("Technologist"), txtTechnologist));
    technologist->addWidget(txtTechnologist, 1);
    page->addLayout(technologist);
    SSTab1->addTab(details, QStringLiteral("&Details"));

    auto* impression = new QWidget;
    auto* texts = new QVBoxLayout(impression);
    txtRemarks = new QPlainTextEdit(impression);
    txtRemarks->setObjectName(QStringLiteral("txtRemarks"));
    txtInterpretation = new QPlainTextEdit(impression);
    txtInterpretation->setObjectName(QStringLiteral("txtInterpretation"));
    for (auto [caption, box] : {std::pair{"COMMENT", txtRemarks}, std::pair{"INTERPRETATION", txtInterpretation}}) {
        // Tab moves to the next control instead of typing a tab character into the text.
        box->setTabChangesFocus(true);
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        texts->addWidget(platform::ui::captionLabel(impression, QLatin1String(caption), box));
        texts->addWidget(box, 1);
    }
    SSTab1->addTab(impression, QStringLiteral("&Impression"));
    layOutExam();

    // Each click builds a new dialog on the stack, which lives until showModal returns. Nothing is
    // read back from it here, because its values pass through the shared record.
    connect(cmdEvaluation, &QPushButton::clicked, this, [this] {
        frmArterialUpperDiagram diagram(this);
        platform::ui::showModal(&diagram);
    });
    const QString& table = server::exam::arterialUpperTable().name;
    limitToColumns(table, {{txtFileNum, "FileNum"}});
    // The technologist travels in the log book's row.
    limitToColumns(QStringLiteral("Cardio..tbHrtLogBook"), {{txtTechnologist, "Doctor2"}});
    // Each cell is limited by the table column that its own writer argument names. The grid's
    // arguments start at index 2, so the cell with n = 6 takes args[8].
    QVector<std::pair<QPoint, QString>> cells;
    for (const CellBlock::Cell& cell : gridCells().cells())
        cells.push_back({QPoint(cell.col, cell.row), server::exam::arterialUpperWriter().args[2 + cell.n]});
    limitCellsToColumns(*gdDetails, table, cells);
}

void frmArterialUpper::SetupExamGrid()
{
    // Row 0 holds the column captions, odd rows 1 to 9 the arteries and even rows 2 to 8 the gaps;
    // column 0 holds the artery names.
    gdDetails->setRows(10);
    gdDetails->setCols(5);
    for (int c = 0; c < 5; ++c)
        gdDetails->setColWidth(c, 2000);
    gdDetails->setColLocked(0, true);
    for (const int r : {2, 4, 6, 8})
        gdDetails->setRowLocked(r, true);
    // The captions wrap within their columns; the blank rows only part the arteries.
    gdDetails->setWordWrap(true);
    // Row heights are in twips, so the font's pixel line height is converted first. The caption
    // row gets two lines plus 120 twips, a gap row half a line.
    const int line = platform::ui::pixelsToTwips(gdDetails->fontMetrics().lineSpacing());
    gdDetails->setRowHeight(0, 2 * line + 120);
    for (const int r : {2, 4, 6, 8})
        gdDetails->setRowHeight(r, line / 2);
    for (int c = 0; c < 4; ++c)
        gdDetails->setCellText(0, c + 1, QLatin1String(kColumnCaptions[c]));
    for (int n = 0; n < 5; ++n)
        gdDetails->setCellText(2 * n + 1, 0, QLatin1String(kArteryCaptions[n]));
}

void frmArterialUpper::newResult()
{
    // The shared record holds nothing of another request once this search has run.
    clsArterialUpper::shared().SearchArterialUpper(requestNum_);
}

void frmArterialUpper::ShowExamRecord(const clsLogBook& log)
{
    // The technologist comes from the log book entry, so it is shown even when the search below
    // finds no arterial record.
    txtTechnologist->setText(log.Technologist);
    clsArterialUpper& record = clsArterialUpper::shared();
    if (!record.SearchArterialUpper(requestNum_))
        return;
    hospital->txtRequestNum->setText(record.RequestNum());
    txtFileNum->setText(record.FileNum());
    txtResultDate->setValue(record.ResultDate());
    txtInterpretation->setPlainText(record.Interpretation());
    txtRemarks->setPlainText(record.Remarks());
    for (const CellBlock::Cell& cell : gridCells().cells())
        gdDetails->setCellText(cell.row, cell.col, record.field(fieldOf(cell)));
}

// Copies only what this form shows. The Doppler codes, finger values and second interpretation are
// left as they are in the record, so the dialog's values survive until the save.
void frmArterialUpper::StoreExamRecord()
{
    clsArterialUpper& record = clsArterialUpper::shared();
    record.setRequestNum(hospital->txtRequestNum->text());
    record.setFileNum(txtFileNum->text());
    record.setResultDate(txtResultDate->Value().toDateTime());
    record.setInterpretation(txtInterpretation->toPlainText());
    record.setRemarks(txtRemarks->toPlainText());
    for (const CellBlock::Cell& cell : gridCells().cells())
        record.setField(fieldOf(cell), gdDetails->CellText(cell.row, cell.col));
}

// The third value stays empty, since the tail given to the constructor asks only for the fellow
// and the technologist.
TailSource frmArterialUpper::tailSource() const { return {txtCardioFellowID->text(), txtTechnologist->text(), {}}; }

void frmArterialUpper::writeExamRow(platform::db::Connection& c)
{
    // The controls have to reach the record first, or the save would write the values of the last
    // search. The save uses the caller's connection.
    StoreExamRecord();
    clsArterialUpper::shared().SaveArterialUpper(c);
}

ReportChoice frmArterialUpper::report() const { return {QStringLiteral("ArterialUpper.rpt"), QStringLiteral("Arterial Evaluation")}; }

ReportChoice frmArterialUpper::secondReport() const
{
    return {QStringLiteral("ArterialUpper2.rpt"), QStringLiteral("Arterial Duplex Scan")};
}

// Each entry pairs a name with a factory that makes a new form per call. A form can be found by
// its name only after this has run.
void installArterialForms()
{
    ResultForms::add(QStringLiteral("frmArterialUpper"), [] { return std::make_unique<frmArterialUpper>(); });
    ResultForms::add(QStringLiteral("frmArterialLowerGLV"), [] { return std::make_unique<frmArterialLowerGLV>(); });
    ResultForms::add(QStringLiteral("frmArterialDuplex"), [] { return std::make_unique<frmArterialDuplex>(); });
}

} // namespace results
