/*
 * Builds the renal duplex form with three grids on tabs, a row of Doppler controls and the notes,
 * and binds them to the exam row. Typed values load and save through the bindings in study, while
 * the grid captions come from the settings each time a record is loaded. Two of the grids share
 * one column plan, four columns per kidney around a caption column, and so share their lock flags
 * too. SetupGrids sizes the grids and sets the flags, which the entry policies made in the
 * constructor look up when they are asked about a cell.
 */
#include "results/vascular/frm_renal_artery.h"

#include "platform/ui/date_picker.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/form_layout.h"
#include "platform/ui/modal.h"
#include "platform/ui/tab_control.h"
#include "platform/ui/text_editor.h"
#include "results/framework/result_parts.h"
#include "results/vascular/duplex_notes.h"
#include "results/vascular/duplex_row_labels.h"
#include "server/exam_tables/exam_renal_artery.h"
#include "session/session.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

namespace results {

namespace {

DuplexDesign renalDesign()
{
    DuplexDesign d{"frmRenalArtery",
                   QStringLiteral("Renal Duplex"),
                   &server::exam::renalArteryWriter(),
                   QStringLiteral("RenalDuplex.rpt"),
                   QStringLiteral("Renal Duplex Exam Lower"),
                   {{TailValue::Letter, QStringLiteral("G")}, {TailValue::Fellow}, {TailValue::Empty}, {TailValue::Verifier}}};
    d.fellow = true;
    return d;
}

// The right kidney's columns, then the left kidney's, either side of the caption column 5.
const QList<int> kKidneyCols{1, 2, 3, 4, 6, 7, 8, 9};

// Column widths in twips, column 0 first.
void shape(platform::ui::FlexGrid& grid, int rows, const QList<int>& widths)
{
    // The number of widths is also the number of columns, so the two cannot disagree.
    grid.setCols(int(widths.size()));
    grid.setRows(rows);
    for (int c = 0; c < widths.size(); ++c)
        grid.setColWidth(c, widths[c]);
}

// The grid as large as its cells, so that none scrolls out of sight.
void fitToCells(platform::ui::FlexGrid& grid)
{
    grid.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Row 0 is the table's horizontal header, which is why its height is added separately and the
    // row loop starts at 1. The frame counts twice, once for each side.
    int width = 2 * grid.frameWidth(), height = grid.horizontalHeader()->sizeHint().height() + 2 * grid.frameWidth();
    for (int c = 0; c < grid.Cols(); ++c)
        width += grid.columnWidth(c);
    for (int r = 1; r < grid.Rows(); ++r)
        height += grid.rowHeight(r);
    // The size is fixed from the widths and heights of this moment, so a column widened afterwards
    // would be cut off with the scroll bars switched off.
    grid.setFixedSize(width, height);
}

// The caption column as wide as its heading, where that is wider than the department's width.
void fitCaption(platform::ui::FlexGrid& grid, int col, const QString& caption)
{
    // Measured in the header's font, with 12 pixels to spare, then turned into twips to compare
    // with the column's width. The maximum means that a column is only ever widened.
    const int twips = platform::ui::pixelsToTwips(grid.horizontalHeader()->fontMetrics().horizontalAdvance(caption) + 12);
    grid.setColWidth(col, std::max(grid.ColWidth(col), twips));
    grid.setTextMatrix(0, col, caption);
}

QCheckBox* checkBox(QWidget* parent, const char* name, const QString& caption)
{
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

} // namespace

frmRenalArtery::frmRenalArtery(QWidget* parent) : DuplexForm(renalDesign(), parent)
{
    using platform::ui::labelledBox;
    txtFileNum = labelledBox(fraExam, examLeft, 0, 1, "txtFileNum", QStringLiteral("File #"));
    txtTechnologist = labelledBox(fraExam, examLeft, 2, 1, "txtTechnologist", QStringLiteral("Technologist"));
    txtIndication = labelledBox(fraExam, examLeft, 3, 1, "txtIndication", QStringLiteral("Clinical Indication"));
    txtSummary = labelledBox(fraExam, examLeft, 4, 1, "txtSummary", QStringLiteral("Clinical Summary"));

    SSTab1 = new platform::ui::TabControl(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    // Makes one tab: a holder page, a grid with its cell editor, and the rule for which cells
    // refuse typing. The grid is aligned to the top left because its size is fixed to its cells.
    const auto page = [this](const QString& caption, const char* gridName, const char* entryName, const EnterColumns& walk,
                             std::function<bool(int, int)> locked) {
        auto* holder = new QWidget(SSTab1);
        const Grid made = addGrid(holder, gridName, entryName, enterColumnsPolicy(walk, std::move(locked)));
        (new QVBoxLayout(holder))->addWidget(made.grid, 0, Qt::AlignLeft | Qt::AlignTop);
        SSTab1->addTab(holder, caption);
        return made;
    };
    // Captures the form rather than the flags, so it sees what SetupGrids sets later. A cell is
    // locked when either its row or its column is.
    const auto sharedLocks = [this](int r, int c) { return lockedRows_[r] || lockedCols_[c]; };
    // The Enter key's walk starts at row 2 in the two kidney grids, as row 1 holds captions, and
    // ends at row 5 or row 4. The size grid has no such row and starts at 1.
    const Grid segment = page(QStringLiteral("Renal Artery"), "flxNormal", "txtEntry", {kKidneyCols, 5, 2}, sharedLocks);
    const Grid parenchyma = page(QStringLiteral("Renal Parenchyma"), "flxRenal", "txtRenal", {kKidneyCols, 4, 2}, sharedLocks);
    const Grid size = page(QStringLiteral("Renal Size"), "flxSize", "txtSize", {{2, 3}, 4, 1}, [this](int, int c) { return lockedSizeCols_[c]; });
    flxNormal = segment.grid;
    txtEntry = segment.entry;
    flxRenal = parenchyma.grid;
    txtRenal = parenchyma.entry;
    flxSize = size.grid;
    txtSize = size.entry;
    // The grids and the notes share the spare height three to two.
    body->addWidget(SSTab1, 3);

    auto* doppler = new QHBoxLayout;
    auto* dopplerCaption = new QLabel(QStringLiteral("Doppler Study"), this);
    QFont bold = dopplerCaption->font();
    bold.setBold(true);
    dopplerCaption->setFont(bold);
    doppler->addWidget(dopplerCaption);
    chkAbdominal = checkBox(this, "chkAbdominal", QStringLiteral("Abdominal Aorta"));
    chkArtery = checkBox(this, "chkArtery", QStringLiteral("Iliac Artery"));
    chkRenalRight = checkBox(this, "chkRenalRight", QStringLiteral("Right"));
    chkRenalLeft = checkBox(this, "chkRenalLeft", QStringLiteral("Left"));
    for (QCheckBox* box : {chkAbdominal, chkArtery, chkRenalRight, chkRenalLeft})
        doppler->addWidget(box);
    doppler->addSpacing(24);
    txtPSV = new QLineEdit(this);
    txtPSV->setObjectName(QStringLiteral("txtPSV"));
    doppler->addWidget(platform::ui::captionLabel(this, QStringLiteral("Peak systolic velocity (PSV) = "), txtPSV));
    doppler->addWidget(txtPSV, 1);
    body->addLayout(doppler);

    // The notes tab and its two text boxes are made together by a helper; their pointers are kept
    // here for the focus order and the bindings.
    const DuplexNotes notes = makeDuplexNotes(this);
    SSTab2 = notes.SSTab2;
    txtComments = notes.txtComments;
    txtInterpretation = notes.txtInterpretation;
    body->addWidget(SSTab2, 2);

    orderFocus({txtFileNum, txtResultDate, txtTechnologist, txtIndication, txtSummary}, {fellow->name},
               QList<QWidget*>{SSTab1, flxNormal, flxRenal, flxSize, chkAbdominal, chkArtery, chkRenalRight, chkRenalLeft, txtPSV, SSTab2,
                               txtComments, txtInterpretation});

    // The cells walk each grid column by column, top to bottom, the segment grid first.
    study.bind(CellBlock::byColumn(CellBlock::span(2, 5), kKidneyCols), flxNormal, cellColumns(1, 32));
    // Each grid continues where the one before ended: 32 cells from 1, then 24 from 33, then 8
    // from 57 to 64. Within the segment grid, row 2 of column 6 is the fifth column's first cell,
    // so 1 + 4 * 4 = 17. Reordering kKidneyCols would move stored values to other cells.
    study.bind(CellBlock::byColumn(CellBlock::span(2, 4), kKidneyCols), flxRenal, cellColumns(33, 24));
    study.bind(CellBlock::byColumn(CellBlock::span(1, 4), {2, 3}), flxSize, cellColumns(57, 8));
    study.bind(QStringLiteral("FileNum"), txtFileNum);
    study.bind(QStringLiteral("Indication"), txtIndication, Transform::Backtick);
    study.bind(QStringLiteral("Summary"), txtSummary, Transform::Backtick);
    study.bind(QStringLiteral("Abdominal"), chkAbdominal);
    study.bind(QStringLiteral("Artery"), chkArtery);
    study.bind(QStringLiteral("RenalRight"), chkRenalRight);
    study.bind(QStringLiteral("RenalLeft"), chkRenalLeft);
    study.bind(QStringLiteral("PSV"), txtPSV);
    study.bind(QStringLiteral("Comments"), txtComments, Transform::Backtick);
    study.bind(QStringLiteral("Interpretation"), txtInterpretation, Transform::Backtick);
    study.bind(QStringLiteral("Technologist"), txtTechnologist);
}

void frmRenalArtery::SetupGrids()
{
    // The flags are cleared first, so only the locks set at the end of this method remain, however
    // often it runs.
    lockedRows_.fill(false);
    lockedCols_.fill(false);
    lockedSizeCols_.fill(false);
    // Column 0 is hidden by its zero width, and the wider column 5 holds the captions between the
    // two kidneys.
    const QList<int> kidneys{0, 1250, 1250, 1250, 1250, 1700, 1250, 1250, 1250, 1250};
    // Row 0 is the heading and row 1 the measurement captions. That leaves four value rows for the
    // segments and, in the next grid, three for the parenchyma.
    shape(*flxNormal, 6, kidneys);
    shape(*flxRenal, 5, kidneys);
    shape(*flxSize, 5, {0, 4050, 3800, 3830});
    for (const auto& [grid, caption] : {std::pair{flxNormal, QStringLiteral("Renal Artery Segment")}, {flxRenal, QStringLiteral("Renal Parenchyma")}}) {
        grid->setTextMatrix(0, 1, QStringLiteral("Right"));
        fitCaption(*grid, 5, caption);
        grid->setTextMatrix(0, 6, QStringLiteral("Left"));
    }
    flxSize->setTextMatrix(0, 1, QStringLiteral("Renal Size"));
    flxSize->setTextMatrix(0, 2, QStringLiteral("Right"));
    flxSize->setTextMatrix(0, 3, QStringLiteral("Left"));
    // Has to follow the heading loop, because fitCaption may have widened column 5.
    for (platform::ui::FlexGrid* grid : {flxNormal, flxRenal, flxSize})
        fitToCells(*grid);
    // These are the cells that LoadExamRecord fills with captions: column 5 and row 1 in both
    // kidney grids, and column 1 in the size grid.
    lockedCols_[5] = true;
    lockedRows_[1] = true;
    lockedSizeCols_[1] = true;
}

void frmRenalArtery::LoadExamRecord()
{
    // The base class loads the result first, and the captions are written over the grids
    // afterwards.
    DuplexForm::LoadExamRecord();
    // The captions are today's settings, never stored with a result; without a settings row they stay empty.
    const QStringList labels = duplexRowLabels(*session::state().gConnection, server::exam::renalRowLabels());
    // The measurement captions, labels 0 to 3, are repeated for each kidney in both grids: label 2
    // goes to columns 3 and 8. Segments take labels 4 to 7 and sizes 11 to 14. Reading with value
    // gives an empty string past the end, so a short list needs no check.
    for (int i = 0; i < 4; ++i) {
        for (platform::ui::FlexGrid* grid : {flxNormal, flxRenal}) {
            grid->setTextMatrix(1, 1 + i, labels.value(i));
            grid->setTextMatrix(1, 6 + i, labels.value(i));
        }
        flxNormal->setTextMatrix(2 + i, 5, labels.value(4 + i));
        flxSize->setTextMatrix(1 + i, 1, labels.value(11 + i));
    }
    // The parenchyma has three rows, not four, so labels 8 to 10 get a loop of their own; label 10
    // lands in row 4.
    for (int i = 0; i < 3; ++i)
        flxRenal->setTextMatrix(2 + i, 5, labels.value(8 + i));
}

} // namespace results
