/*
 * Builds the form for a duplex study of the leg arteries and ties its controls to the columns of
 * the study's record. The constructor makes the pages first, because the focus order and the
 * bindings that follow need finished controls. The class has no code of its own to read or write
 * the bound values; it hands DuplexForm a design and fills the inherited `study` with bindings.
 * The overrides add what the bindings do not cover: the opening tabs, the grid's headings and
 * locks, and the segment captions in column 0, which are fetched after the base has loaded the
 * record.
 */
#include "results/vascular/frm_arterial_duplex_lower.h"

#include "platform/ui/date_picker.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/form_layout.h"
#include "platform/ui/key_filters.h"
#include "platform/ui/tab_control.h"
#include "platform/ui/text_editor.h"
#include "results/framework/check_box_string.h"
#include "results/vascular/duplex_notes.h"
#include "results/vascular/duplex_row_labels.h"
#include "server/exam_tables/exam_arterial_duplex_lower.h"
#include "session/session.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace results {

namespace {

// What sets this study apart from other forms on the same base: its table writer, its report with
// title, and the four tail values, the first being the fixed letter D.
DuplexDesign arterialDesign()
{
    return {"frmArterialDuplexLower",
            QStringLiteral("Arterial Duplex"),
            &server::exam::arterialDuplexLowerWriter(),
            QStringLiteral("ArterialDuplex.rpt"),
            QStringLiteral("Arterial Duplex Scan"),
            {{TailValue::Letter, QStringLiteral("D")}, {TailValue::Empty}, {TailValue::Empty}, {TailValue::Verifier}}};
}

// Each leg's column of findings, then its column of indexes.
const char* const kLegFindings[9] = {"Normal arterial duplex scan", "LEAD 1-19% stenosis", "20-49 % stenosis", "50-99 % stenosis",
                                     "Near total occlusion",        "Total occlusion",      "Aneurysm",         "Pseudoaneurysm",
                                     "AV fistula"};
// A caption's place in these two arrays decides its box's number in chkInter, and the boxes are
// bound in that order. Moving a caption would therefore give already stored states another
// meaning.
const char* const kLegIndexes[5] = {"Normal", "Abnormal", "Mid (0.70-0.89) limb disease", "Moderate (0.5-0.69) limb",
                                    "Severe (<0.5) limb disease"};

// Plain text format keeps Qt from reading a caption as rich text.
QLabel* boldLabel(QWidget* parent, const QString& caption)
{
    auto* label = new QLabel(caption, parent);
    label->setTextFormat(Qt::PlainText);
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    return label;
}

// The width limit keeps the box small when its grid column has room to spare.
QLineEdit* panelBox(QWidget* parent, const char* name)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setMaximumWidth(100);
    return box;
}

} // namespace

frmArterialDuplexLower::frmArterialDuplexLower(QWidget* parent) : DuplexForm(arterialDesign(), parent)
{
    using platform::ui::labelledBox;
    txtFileNum = labelledBox(fraExam, examLeft, 0, 1, "txtFileNum", QStringLiteral("File #"));
    txtTechnologist = labelledBox(fraExam, examLeft, 2, 1, "txtTechnologist", QStringLiteral("Technologist"));
    txtReason = labelledBox(fraExam, examLeft, 3, 1, "txtReason", QStringLiteral("Reason for examination"));

    // The tab control has to exist before the page builders run, because they use it as the parent
    // of their pages.
    SSTab1 = new platform::ui::TabControl(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->addTab(makeAbiPage(), QStringLiteral("ABI"));
    auto* dopplerPage = new QWidget(SSTab1);
    // The lock test reads the two arrays at the moment it is called, so locks set later by
    // SetupGrids take effect without a new policy. The indexing is unchecked: the arrays hold 26
    // entries, enough for the grid's 24 rows and 5 columns, and a larger grid needs larger arrays.
    const Grid made = addGrid(dopplerPage, "flxNormal", "txtEntry",
                              enterColumnsPolicy({{1, 2, 3, 4}, 23, 2}, [this](int r, int c) { return lockedRows_[r] || lockedCols_[c]; }));
    flxNormal = made.grid;
    txtEntry = made.entry;
    (new QVBoxLayout(dopplerPage))->addWidget(flxNormal);
    SSTab1->addTab(dopplerPage, QStringLiteral("Doppler Signal"));
    SSTab1->addTab(makeInterpretationPage(), QStringLiteral("Interpretation"));
    body->addWidget(SSTab1, 3);

    const DuplexNotes notes = makeDuplexNotes(this);
    SSTab2 = notes.SSTab2;
    txtComments = notes.txtComments;
    txtInterpretation = notes.txtInterpretation;
    body->addWidget(SSTab2, 2);

    // The order follows the screen: the right leg's half of the ABI page, the left leg's half, the
    // grid, then the boxes by number. The pointers are copied here, so both page builders must
    // have run by now.
    QList<QWidget*> below{SSTab1, txtPressure1, txtRightAnkle, txtHighArm1, txtABI1, txtPressure2, txtLeftAnkle, txtHighArm2, txtABI2, flxNormal};
    for (QCheckBox* box : chkInter)
        below << box;
    below << SSTab2 << txtComments << txtInterpretation;
    orderFocus({txtFileNum, txtResultDate, txtTechnologist, txtReason}, {}, below);

    // Position (column - 1) x 22 + (row - 1): each column's 22 segments in turn.
    study.bind(CellBlock::byColumn(CellBlock::span(2, 23), CellBlock::span(1, 4)), flxNormal, cellColumns(1, 88));
    study.bind(QStringLiteral("FileNum"), txtFileNum);
    study.bind(QStringLiteral("Reason"), txtReason, Transform::Backtick);
    study.bind(QStringLiteral("Comments"), txtComments, Transform::Backtick);
    study.bind(QStringLiteral("Technologist"), txtTechnologist);
    // Each pair names a box and its column; the suffix 1 stands for the right leg and 2 for the
    // left, as on the ABI page.
    const std::pair<QLineEdit*, const char*> panel[] = {{txtPressure1, "Pressure1"}, {txtPressure2, "Pressure2"}, {txtRightAnkle, "RightAnkle"},
                                                        {txtLeftAnkle, "LeftAnkle"}, {txtHighArm1, "HighArm1"},   {txtHighArm2, "HighArm2"},
                                                        {txtABI1, "ABI1"},           {txtABI2, "ABI2"}};
    for (const auto& [box, column] : panel)
        study.bind(QLatin1String(column), box);
    study.bind(QStringLiteral("Interpret"), txtInterpretation, Transform::Backtick);
    // The boxes' states go to the column `Interpretation`, the text to `Interpret`.
    bindCheckBoxString(study, QStringLiteral("Interpretation"), QList<QCheckBox*>(chkInter.begin(), chkInter.end()));
}

// Creates the eight boxes of the page and stores them in the members, which the constructor then
// uses for the focus order and the bindings.
QWidget* frmArterialDuplexLower::makeAbiPage()
{
    auto* page = new QWidget(SSTab1);
    Picture1 = new QFrame(page);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setFrameShape(QFrame::Box);
    (new QVBoxLayout(page))->addWidget(Picture1);
    auto* layout = new QGridLayout(Picture1);
    auto* title = boldLabel(Picture1, QStringLiteral("ANKLE/BRACHIAL INDEX"));
    title->setAlignment(Qt::AlignCenter);
    layout->addWidget(title, 0, 0, 1, 2);
    // A leg's half, top to bottom: the pressure, its index's heading, and the
    // ankle pressure over the highest arm pressure giving the index.
    const auto half = [this, layout](int column, const QString& side, std::array<std::pair<QLineEdit**, const char*>, 4> boxes) {
        // The boxes are written through pointers to the members, and this must come first: the
        // captions and layout calls below already read the finished boxes.
        for (auto& [box, name] : boxes)
            *box = panelBox(Picture1, name);
        auto* grid = new QGridLayout;
        grid->addWidget(platform::ui::captionLabel(Picture1, QStringLiteral("Pressure:"), *boxes[0].first), 0, 0, Qt::AlignRight);
        grid->addWidget(*boxes[0].first, 0, 2);
        grid->addWidget(boldLabel(Picture1, side + QStringLiteral(" ABI")), 1, 0, 1, 3, Qt::AlignCenter);
        // The empty third caption marks the index box. It has the bold heading instead of a label
        // beside it, so it gets its name for screen readers directly.
        const QString captions[3] = {side + QStringLiteral(" Ankle Pressure"), QStringLiteral("Highest Arm Pressure"), QString()};
        for (int i = 1; i < 4; ++i) {
            if (!captions[i - 1].isEmpty())
                grid->addWidget(platform::ui::captionLabel(Picture1, captions[i - 1], *boxes[i].first), 1 + i, 0, Qt::AlignRight);
            else
                (*boxes[i].first)->setAccessibleName(side + QStringLiteral(" ABI"));
            grid->addWidget(new QLabel(QStringLiteral("="), Picture1), 1 + i, 1);
            // The index is typed, never worked out from the pressures.
            grid->addWidget(*boxes[i].first, 1 + i, 2);
        }
        // Row 5 and column 3 hold nothing and take up the spare space, which keeps the boxes
        // together at the top left.
        grid->setRowStretch(5, 1);
        grid->setColumnStretch(3, 1);
        layout->addLayout(grid, 1, column);
    };
    // The four boxes must come in the order pressure, ankle, arm, index, since the lambda picks
    // captions and rows by position. The arm box, at position 2, lands in row 3.
    half(0, QStringLiteral("Right"), {{{&txtPressure1, "txtPressure1"}, {&txtRightAnkle, "txtRightAnkle"}, {&txtHighArm1, "txtHighArm1"}, {&txtABI1, "txtABI1"}}});
    half(1, QStringLiteral("Left"), {{{&txtPressure2, "txtPressure2"}, {&txtLeftAnkle, "txtLeftAnkle"}, {&txtHighArm2, "txtHighArm2"}, {&txtABI2, "txtABI2"}}});
    layout->setRowStretch(1, 1);
    // Enter in a box is a Tab: down the right leg's half, then the left's.
    const QList<QWidget*> order{txtPressure1, txtRightAnkle, txtHighArm1, txtABI1, txtPressure2, txtLeftAnkle, txtHighArm2, txtABI2};
    for (QWidget* box : order)
        platform::ui::onEnter(*box, [box] {
            // The event can live on the stack because sendEvent delivers it before returning.
            // Where the focus goes is decided by the tab order, not by this list.
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            QCoreApplication::sendEvent(box, &tab);
        });
    return page;
}

QWidget* frmArterialDuplexLower::makeInterpretationPage()
{
    auto* page = new QWidget(SSTab1);
    auto* layout = new QGridLayout(page);
    // Adds one column of boxes, numbering them from `first`. A count of 9 tells the findings from
    // the five indexes, so that the indent is not applied to the index captions.
    const auto column = [&](int at, int first, const QString& caption, const char* const* captions, int count) {
        layout->addWidget(boldLabel(page, caption), 0, at);
        for (int i = 0; i < count; ++i) {
            auto* box = new QCheckBox(QLatin1String(captions[i]), page);
            box->setObjectName(QStringLiteral("chkInter_%1").arg(first + i));
            // The two narrower stenoses stand under "LEAD 1-19% stenosis".
            if (count == 9 && (i == 2 || i == 3))
                box->setStyleSheet(QStringLiteral("margin-left: 20px"));
            chkInter[first + i] = box;
            layout->addWidget(box, 1 + i, at);
        }
    };
    // The four runs cover 0 to 8, 9 to 13, 14 to 22 and 23 to 27, filling chkInter without gap or
    // overlap. A left leg box is its right leg twin plus 14: Aneurysm is 6 on the right and 20 on
    // the left.
    column(0, 0, QStringLiteral("Right Lower Extremity"), kLegFindings, 9);
    column(1, 9, QStringLiteral("Ankle Brachial Index"), kLegIndexes, 5);
    column(2, 14, QStringLiteral("Left Lower Extremity"), kLegFindings, 9);
    column(3, 23, QStringLiteral("Ankle Brachial Index"), kLegIndexes, 5);
    // The longest column ends in row 9, so the empty row 10 takes the spare height.
    layout->setRowStretch(10, 1);
    return page;
}

void frmArterialDuplexLower::Form_Load()
{
    DuplexForm::Form_Load();
    // Each opening, of the shared instance too, starts on the panel and the comments.
    SSTab1->setTab(0);
    SSTab2->setTab(0);
}

// The size must match the binding made in the constructor, which covers rows 2 to 23 of columns 1
// to 4. The last cell, row 23 of column 4, is position 3 x 22 + 22 = 88.
void frmArterialDuplexLower::SetupGrids()
{
    lockedRows_.fill(false);
    lockedCols_.fill(false);
    flxNormal->setCols(5);
    flxNormal->setRows(24);
    flxNormal->setColWidth(0, 2400);
    for (int c = 1; c <= 4; ++c)
        flxNormal->setColWidth(c, 2250);
    flxNormal->setTextMatrix(0, 1, QStringLiteral("Right"));
    flxNormal->setTextMatrix(0, 3, QStringLiteral("Left"));
    flxNormal->setTextMatrix(1, 0, QStringLiteral("Doppler Signal"));
    // Columns 1 and 3 hold the velocities, and the column after each holds the waveform of the
    // same leg.
    for (int c : {1, 3}) {
        flxNormal->setTextMatrix(1, c, QStringLiteral("PSV cm/sec"));
        flxNormal->setTextMatrix(1, c + 1, QStringLiteral("Waveform"));
    }
    lockedRows_[1] = true;
}

// Column 0 lies outside the bound cells, so these captions are not stored with the result. The
// session's connection must be set, since it is dereferenced here.
void frmArterialDuplexLower::LoadExamRecord()
{
    DuplexForm::LoadExamRecord();
    // The segments' captions are today's settings; without a settings row they stay empty.
    const QStringList labels = duplexRowLabels(*session::state().gConnection, server::exam::arterialLowerRowLabels());
    // Segment n stands in row n + 1, below the two heading rows: segment 1 in row 2, segment 22 in
    // row 23. QStringList::value gives an empty string past the end, so a short list is no error.
    for (int n = 1; n <= 22; ++n)
        flxNormal->setTextMatrix(n + 1, 0, labels.value(n - 1));
}

} // namespace results
