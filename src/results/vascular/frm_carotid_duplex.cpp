/*
 * Lays out the carotid duplex form: two typed grids, a page of 72 check boxes and some text
 * fields. The constructor builds the controls, then binds each to its column or columns of the
 * exam row, so that loading and saving run through the bindings held in study. The check boxes are
 * created from a table of lines and saved together as one string in index order. Grid captions are
 * not part of those bindings: LoadExamRecord fetches them from the settings after the base class
 * has loaded the result.
 */
#include "results/vascular/frm_carotid_duplex.h"

#include "platform/ui/flex_grid.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/form_layout.h"
#include "platform/ui/modal.h"
#include "platform/ui/text_editor.h"
#include "results/framework/check_box_string.h"
#include "results/vascular/duplex_row_labels.h"
#include "server/exam_tables/exam_carotid_duplex.h"
#include "session/session.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

namespace results {

namespace {

// The design keeps the writer's address, not a copy, and the constructor later reads the table
// name through it, so the writer has to outlive the form.
DuplexDesign carotidDuplexDesign()
{
    return {"frmCarotidDuplex",
            QStringLiteral("Carotid Duplex"),
            &server::exam::carotidDuplexWriter(),
            QStringLiteral("CarotidDuplex.rpt"),
            QStringLiteral("Carotid Duplex Exam"),
            {{TailValue::Letter, QStringLiteral("F")}, {TailValue::Empty}, {TailValue::Verifier}}};
}

// The Enter key's walk covers the same cells as the blocks bound in the constructor: columns 1 and
// 2 over rows 1 to 6 here, and columns 2, 3, 5 and 6 over rows 1 to 7 for the Doppler grid.
const EnterColumns kBModeWalk{{1, 2}, 6, 1};
const EnterColumns kDopplerWalk{{2, 3, 5, 6}, 7, 1};

// One line of a block of the interpretation page: its finding boxes, or a
// heading, and the pair of side boxes that tick it for the right and the left.
struct Line {
    // The block picks one of the page's three side-by-side grids and the line its row, counted
    // from 1 because row 0 holds the R and L headings. The numbers in findings, right and left are
    // indexes into chkInter; right and left may stay -1 only where a heading is set.
    int block, line;
    QList<std::pair<int, const char*>> findings;
    int right = -1, left = -1;
    bool indented = false;
    const char* heading = nullptr;
};

// Each index from 0 to 71 occurs exactly once. An index is also the box's place in the saved
// string, so renumbering would change the meaning of stored results, while moving an entry to
// another block or line would not.
const Line kLines[] = {
    {0, 1, {{0, "Normal carotid duplex scan"}}, 9, 10},
    {0, 2, {}, -1, -1, false, "ICA"},
    {0, 3, {{1, "<50 % stenosis"}}, 11, 12},
    {0, 4, {{2, "approx 1-15 % stenosis"}}, 13, 14, true},
    {0, 5, {{3, "approx 16-49 % stenosis"}}, 15, 16, true},
    {0, 6, {{4, ">50 % stenosis"}}, 17, 18},
    {0, 7, {{5, "50-69 % stenosis"}}, 19, 20},
    {0, 8, {{6, "70-99 % stenosis"}}, 21, 22},
    {0, 9, {{7, "Near total occlusion"}}, 23, 24},
    {0, 10, {{8, "Total occlusion"}}, 25, 26},
    {1, 1, {}, -1, -1, false, "ICA"},
    {1, 2, {{27, ">50 %"}, {28, "<50 %"}}, 35, 36},
    {1, 3, {}, -1, -1, false, "ECA"},
    {1, 4, {{29, ">50 %"}, {30, "<50 %"}}, 37, 38},
    {1, 5, {{31, "Normal antegrade flow, vertebral"}}, 39, 40},
    {1, 6, {{32, "Significant stenosis, vertebral"}}, 41, 42},
    {1, 7, {{33, "Near total occlusion, vertebral"}}, 43, 44},
    {1, 8, {{34, "Total occlusion, vertebral"}}, 45, 46},
    {2, 1, {{47, "Hypoplastic, vertebral artery"}}, 56, 57},
    {2, 2, {{48, "Subclavian steal phenomenon"}}, 58, 59},
    {2, 3, {{49, "partial"}, {50, "complete"}}, 60, 61, true},
    {2, 4, {{51, ">=50 % stenosis, subclavian"}}, 62, 63},
    {2, 5, {{52, "Total occlusion subclavian"}}, 64, 65},
    {2, 6, {{53, "Carotid dissection"}}, 66, 67},
    {2, 7, {{54, "Normal CCA IMT"}}, 68, 69},
    {2, 8, {{55, "Increased CCA IMT"}}, 70, 71},
};

QWidget* gridPage(QTabWidget* tabs, platform::ui::FlexGrid* grid, const QString& caption)
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    // The grids' columns take the page's whole width.
    layout->setContentsMargins(0, 0, 0, 0);
    // Makes the new page the grid's parent, so the grid is shown there and is deleted with it.
    grid->setParent(page);
    layout->addWidget(grid);
    tabs->addTab(page, caption);
    return page;
}

QLabel* heading(QWidget* parent, const QString& text)
{
    auto* label = new QLabel(text, parent);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

} // namespace

frmCarotidDuplex::frmCarotidDuplex(QWidget* parent) : DuplexForm(carotidDuplexDesign(), parent)
{
    txtFileNum = platform::ui::labelledBox(fraExam, examLeft, 0, 1, "txtFileNum", QStringLiteral("File #"));
    txtReason = platform::ui::labelledBox(fraExam, examLeft, 2, 1, "txtReason", QStringLiteral("Reason for exam"));
    txtTechnologist = platform::ui::labelledBox(fraExam, examRight, 5, 1, "txtTechnologist", QStringLiteral("Technologist"));

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    const Grid bMode = addGrid(this, "flxNormal", "txtEntry", enterColumnsPolicy(kBModeWalk));
    flxNormal = bMode.grid;
    txtEntry = bMode.entry;
    // The vessel captions of the Doppler grid take no typing.
    const Grid doppler = addGrid(this, "flxPSV", "txtPSV", enterColumnsPolicy(kDopplerWalk, [](int, int col) { return col == 1 || col == 4; }));
    flxPSV = doppler.grid;
    txtPSV = doppler.entry;
    gridPage(SSTab1, flxNormal, QStringLiteral("B Mode"));
    gridPage(SSTab1, flxPSV, QStringLiteral("Doppler Study"));
    SSTab1->addTab(interpretationPage(), QStringLiteral("Interpretation"));

    txtComments = new platform::ui::TextEditor(this);
    txtComments->setObjectName(QStringLiteral("txtComments"));
    txtComments->setTabChangesFocus(true);
    txtComments->setFixedHeight(platform::ui::twipsToPixels(1100));
    body->addWidget(SSTab1, 1);
    body->addWidget(platform::ui::captionLabel(this, QStringLiteral("Comments :"), txtComments));
    body->addWidget(txtComments);

    // The boxes are added by index, so the focus passes through a block's findings before its side
    // boxes. This needs interpretationPage to have run already, since that is where chkInter is
    // filled.
    QList<QWidget*> below{SSTab1, flxNormal, flxPSV};
    for (QCheckBox* box : chkInter)
        below << box;
    below << txtComments;
    orderFocus({txtFileNum, txtResultDate, txtReason}, {txtTechnologist}, below);

    // The first number is the starting cell column and the second the count. Six rows by two
    // columns use 1 to 12, and seven rows by four columns use 13 to 40. Cells count down each grid
    // column, so row 2 of Doppler column 3 is 13 + 7 + 1 = 21.
    study.bind(CellBlock::byColumn(CellBlock::span(1, 6), {1, 2}), flxNormal, cellColumns(1, 12));
    study.bind(CellBlock::byColumn(CellBlock::span(1, 7), {2, 3, 5, 6}), flxPSV, cellColumns(13, 28));
    // The boxes are passed in index order, which fixes each one's place in the string.
    bindCheckBoxString(study, QStringLiteral("Interpretation"), QList<QCheckBox*>(chkInter.begin(), chkInter.end()));
    study.bind(QStringLiteral("FileNum"), txtFileNum);
    study.bind(QStringLiteral("Reason"), txtReason, Transform::Backtick);
    study.bind(QStringLiteral("Comments"), txtComments, Transform::Backtick);
    study.bind(QStringLiteral("Technologist"), txtTechnologist);
    limitToColumns(duplexDesign().writer->table->name, {{txtTechnologist, "Technologist"}});
}

// Fills chkInter as a side effect, so the constructor has to call it before it orders the focus or
// binds the boxes.
QWidget* frmCarotidDuplex::interpretationPage()
{
    auto* page = new QWidget;
    auto* blocks = new QHBoxLayout(page);
    QGridLayout* grids[3];
    for (QGridLayout*& grid : grids) {
        grid = new QGridLayout;
        grid->setVerticalSpacing(2);
        grid->addWidget(heading(page, QStringLiteral("R")), 0, 1, Qt::AlignCenter);
        grid->addWidget(heading(page, QStringLiteral("L")), 0, 2, Qt::AlignCenter);
        grid->setColumnStretch(0, 1);
        // The lines end at row 10 at the latest, so an empty stretching row 11 takes the spare
        // height and keeps them together at the top.
        grid->setRowStretch(11, 1);
        blocks->addLayout(grid, 1);
    }
    for (const Line& line : kLines) {
        QGridLayout* grid = grids[line.block];
        // A heading has no boxes, and leaving here keeps its -1 indexes away from chkInter.
        if (line.heading) {
            grid->addWidget(heading(page, QLatin1String(line.heading)), line.line, 0);
            continue;
        }
        auto* findings = new QHBoxLayout;
        findings->setContentsMargins(line.indented ? 20 : 0, 0, 0, 0);
        QStringList captions;
        for (const auto& [index, caption] : line.findings) {
            chkInter[index] = new QCheckBox(QLatin1String(caption), page);
            findings->addWidget(chkInter[index]);
            captions << QLatin1String(caption);
        }
        findings->addStretch(1);
        grid->addLayout(findings, line.line, 0);
        // The side boxes show no text, so their accessible name is put together from the line's
        // findings and the side: box 35 becomes ">50 %, <50 % R".
        for (const auto& [index, column, side] : {std::tuple{line.right, 1, "R"}, std::tuple{line.left, 2, "L"}}) {
            chkInter[index] = new QCheckBox(page);
            chkInter[index]->setAccessibleName(captions.join(QStringLiteral(", ")) + QLatin1Char(' ') + QLatin1String(side));
            grid->addWidget(chkInter[index], line.line, column, Qt::AlignCenter);
        }
    }
    // Runs after the whole table because indexes do not rise line by line. It touches all 72
    // pointers, so a number left out of kLines would leave one unset here.
    for (int i = 0; i < int(chkInter.size()); ++i)
        chkInter[i]->setObjectName(QStringLiteral("chkInter_%1").arg(i));
    return page;
}

void frmCarotidDuplex::SetupGrids()
{
    // One heading row and six value rows; column 0 takes the row captions.
    flxNormal->setCols(3);
    flxNormal->setRows(7);
    flxNormal->setColWidth(0, 3600);
    flxNormal->setColWidth(1, 4000);
    flxNormal->setColWidth(2, 4000);

    flxPSV->setCols(7);
    flxPSV->setRows(8);
    // Zero width hides column 0; the vessel captions stand in columns 1 and 4 instead.
    flxPSV->setColWidth(0, 0);
    flxPSV->setColWidth(1, 2500);
    for (int col = 2; col <= 6; ++col)
        flxPSV->setColWidth(col, 1800);
    const QString texts[] = {QStringLiteral("PSV/EDV (cm/sec)"), QStringLiteral("Right"), QStringLiteral("Left")};
    // The three headings repeat for the second half: column 4 gives index 0 again, and columns 5
    // and 6 give Right and Left.
    for (int col = 1; col <= 6; ++col)
        flxPSV->setTextMatrix(0, col, texts[(col - 1) % 3]);
}

void frmCarotidDuplex::LoadExamRecord()
{
    DuplexForm::LoadExamRecord();
    // The captions are the settings' of today, also on a stored result.
    const QStringList captions = duplexRowLabels(*session::state().gConnection, server::exam::carotidRowLabels());
    // Without captions the grids keep the text they have, and the direct indexing below is not
    // reached.
    if (captions.isEmpty())
        return;
    // Labels 0 to 6 go to column 1 and 7 to 13 to column 4, so row 3 takes labels 2 and 9. The
    // B-mode rows below take 14 to 19. A list that is not empty therefore has to hold at least
    // twenty entries.
    for (int row = 1; row <= 7; ++row) {
        flxPSV->setTextMatrix(row, 1, captions[row - 1]);
        flxPSV->setTextMatrix(row, 4, captions[row + 6]);
    }
    for (int row = 1; row <= 6; ++row)
        flxNormal->setTextMatrix(row, 0, captions[row + 13]);
}

} // namespace results
