/*
 * Builds a tabbed 2-D echo form and moves its contents to and from one stored row through study_.
 * The constructor creates the widgets and binds them; Form_Load then fills the header, lays out
 * the grid and, when showRecord_ is set, loads the stored study. The flxDoppler grid holds fixed
 * labels and entered values side by side, so InitEchoGrid, which blanks every cell, has to run
 * before LoadEchoRecord. Saving sends the bound values over the connection passed to writeExamRow.
 */
#include "results/echo/frm_client_2d_echo.h"

#include "platform/report/report_template.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/form_layout.h"
#include "platform/ui/grid_cell_editor.h"
#include "platform/ui/key_filters.h"
#include "platform/ui/modal.h"
#include "platform/ui/rich_text_box.h"
#include "platform/ui/tab_control.h"
#include "results/framework/result_parts.h"
#include "server/exam_tables/exam_client_2d_echo.h"
#include "session/report_service.h"
#include "session/session.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

namespace results {

namespace {

// The measurement boxes in index order: the two M-mode blocks of nine, each
// box with a normal-value box beside it, then the Doppler block.
const char* const kCaptions[27] = {
    "LVID (ed)",  "LVID (es)",  "LV Vol (ed)", "LV Vol (es)", "% FS",      "LV%EF",     "Cardiac",
    "Output",     "Output",     "Aorta (ed)",  "La (es)",     "RVID (ed)", "IVST (ed)", "IVST (es)",
    "PLWT (ed)",  "PLWT (es)",  "EPSS",        "RA (es)",     "AoV mean grad (mmHg)", "AoV orifice (sq cm)",
    "MV mean grad (mmHg)", "MV orifice (sq cm)", "Planimetry", "PHT", "RV systolic press(mmHg)",
    "PA diastolic press(mmHg)", "Heart Rate (/min)",
};
// Boxes 0 to 17, the two M-mode blocks, have a normal-value box under the same index in txtNormal;
// the Doppler boxes 18 to 26 have none.
constexpr int kNormals = 18;

// Indexed by grid row: entry 0 is the heading in the corner cell, entries 1 to 4 name the valve
// rows.
const char* const kValves[] = {"Valve", "Mitral", "Tricuspid", "Aortic", "Pulmonary"};
const char* const kValveHeadings[] = {"Struc", "Regurg Grading", "Velocity Max/Mean", "Stenosis Max/Mean"};
// Indexed by block, then by row counted from grid row 2: kSegments[1][0], LVPW, stands in row 2 of
// column 9.
const char* const kSegments[2][3] = {{"LVF", "LVFW", "IVS"}, {"LVPW", "RVFW", "RVIW"}};
const char* const kPmd[] = {"P", "M", "D"};
// Each caption column is followed by its three P, M and D columns: 5 by 6 to 8, and 9 by 10 to 12.
// captionColumn, nextEchoCell, the column widths and the wall motion binding repeat these
// positions as plain numbers, so a moved column must be changed in all of them.
constexpr int kCaptionColumns[] = {5, 9};

bool captionColumn(int col) { return col == 5 || col == 9; }

// Where Enter goes from a cell: down the column, from the last row on to
// the next column that takes values, and from the last cell back to the first.
QPoint nextEchoCell(int row, int col)
{
    // The result is a QPoint with the column as x and the row as y, the reverse of the parameters:
    // from row 2, column 3 it is (3, 3).
    if (row < 4)
        return {col, row + 1};
    if (col < 4)
        return {col + 1, 1};
    // Leaving the valve block skips caption column 5 and starts at row 2, because row 1 of the
    // wall motion columns holds the P, M and D labels.
    if (col == 4)
        return {6, 2};
    if (col == 8)
        return {10, 2};
    if (col == 12)
        return {1, 1};
    // From the last row of columns 6, 7, 10 and 11 the next column also takes values, so the step
    // is to its row 2.
    return {col + 1, 2};
}

// Returns the box it was given so that the call can wrap a new expression. Read-only stops typing,
// but code can still set the text.
QLineEdit* locked(QLineEdit* box)
{
    box->setReadOnly(true);
    return box;
}

} // namespace

// Widgets come first and bindings last, because each bind needs a widget that already exists. The
// stored study is not read here; that waits for Form_Load.
frm_2dEcho::frm_2dEcho(QWidget* parent)
    : ResultForm(QStringLiteral("frm_2dEcho"), echo2dTraits(QStringLiteral("A")), parent), Echo2dHeader(this),
      study_(server::exam::client2dEchoWriter())
{
    using platform::ui::captionLabel;
    using platform::ui::labelledBox;
    setWindowTitle(QStringLiteral("2-D Echocardiogram Report"));
    setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));

    QGroupBox* exam = fraExam;
    QGridLayout* g = examGrid;
    txtTapeNum = labelledBox(exam, g, 1, 1, "txtTapeNum", QStringLiteral("Tape No."));
    txtTapeBegin = labelledBox(exam, g, 1, 3, "txtTapeBegin", QStringLiteral("Begin"));
    txtTapeEnd = labelledBox(exam, g, 1, 5, "txtTapeEnd", QStringLiteral("End"));
    txtHeight = labelledBox(exam, g, 1, 7, "txtHeight", QStringLiteral("Height"));
    txtWeight = labelledBox(exam, g, 2, 1, "txtWeight", QStringLiteral("Weight"));
    txtBP = labelledBox(exam, g, 2, 3, "txtBP", QStringLiteral("BP"));
    txtHR = labelledBox(exam, g, 2, 5, "txtHR", QStringLiteral("HR"));
    txtRHY = labelledBox(exam, g, 2, 7, "txtRHY", QStringLiteral("RHY"));
    auto* quality = new QHBoxLayout;
    // Each tuple carries the address of a member pointer, and the loop stores the new check box
    // through it. The five are plain check boxes with no button group, so several can be ticked
    // together, and each is bound as a value of its own.
    for (auto [target, name, caption] : {std::tuple{&chkQuality, "chkQuality", "Quality"}, std::tuple{&chkExcellent, "chkExcellent", "Excellent"},
                                         std::tuple{&chkGood, "chkGood", "Good"}, std::tuple{&chkFair, "chkFair", "Fair"},
                                         std::tuple{&chkPoor, "chkPoor", "Poor"}}) {
        *target = new QCheckBox(QLatin1String(caption), exam);
        (*target)->setObjectName(QLatin1String(name));
        quality->addWidget(*target);
    }
    quality->addStretch(1);
    g->addLayout(quality, 3, 1, 1, 7);
    // The patient type is kept for the report but never offered.
    cmbType = new QComboBox(exam);
    cmbType->setObjectName(QStringLiteral("cmbType"));
    cmbType->hide();
    addAddress(4);
    addStaff(6);

    auto* texts = new QGroupBox(this);
    texts->setObjectName(QStringLiteral("Picture1"));
    auto* tl = new QGridLayout(texts);
    int column = 0;
    for (auto [target, name, caption] : {std::tuple{&rtfReason, "rtfReason", "Reason for Study"},
                                         std::tuple{&rtfTestStartEnd, "rtfTestStartEnd", "Test Start/End Time"}}) {
        *target = new platform::ui::RichTextBox(texts);
        (*target)->setObjectName(QLatin1String(name));
        (*target)->setTabChangesFocus(true);
        (*target)->setFixedHeight(platform::ui::twipsToPixels(700));
        tl->addWidget(captionLabel(texts, QLatin1String(caption), *target), 0, column);
        tl->addWidget(*target, 1, column);
        ++column;
    }

    SSTab1 = new platform::ui::TabControl(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));

    auto* dimensions = new QWidget;
    auto* dims = new QHBoxLayout(dimensions);
    // Two palettes tell the boxes apart: results take the system's tooltip colours, normal values
    // the button colour with navy text.
    QPalette info = palette();
    info.setColor(QPalette::Base, palette().color(QPalette::ToolTipBase));
    info.setColor(QPalette::Text, palette().color(QPalette::ToolTipText));
    QPalette normal = palette();
    normal.setColor(QPalette::Base, palette().color(QPalette::Button));
    normal.setColor(QPalette::Text, QColor(0, 0, 128));
    for (int block = 0; block < 3; ++block) {
        const bool mMode = block < 2;
        auto* frame = new QGroupBox(dimensions);
        auto* grid = new QGridLayout(frame);
        grid->addWidget(new QLabel(mMode ? QStringLiteral("  M-Mode") : QStringLiteral("            Doppler"), frame), 0, 0);
        grid->addWidget(new QLabel(mMode ? QStringLiteral("    Result") : QStringLiteral("   Result"), frame), 0, 1);
        if (mMode)
            grid->addWidget(new QLabel(QStringLiteral("Normal Values (cm)"), frame), 0, 2);
        for (int r = 1; r <= 9; ++r) {
            // The index is the number of boxes made so far, so each pass must append exactly one
            // box to txtResult. In the second block, row 3 gives n = 9 + 2 = 11, the caption "RVID
            // (ed)" and the name txtResult_11.
            const int n = txtResult.size();
            const QByteArray name = "txtResult_" + QByteArray::number(n);
            QLineEdit* result = labelledBox(frame, grid, r, 1, name.constData(), QLatin1String(kCaptions[n]));
            result->setPalette(info);
            result->setMinimumWidth(platform::ui::twipsToPixels(1000));
            platform::ui::enterMovesOn(*result);
            txtResult << result;
            if (n < kNormals) {
                auto* box = locked(new QLineEdit(frame));
                box->setObjectName(QStringLiteral("txtNormal_%1").arg(n));
                box->setAccessibleName(QLatin1String(kCaptions[n]) + QStringLiteral(" normal value"));
                box->setPalette(normal);
                // A click can still focus the box, for instance to copy its text, but Tab passes
                // it by.
                box->setFocusPolicy(Qt::ClickFocus);
                grid->addWidget(box, r, 2);
                txtNormal << box;
            }
        }
        grid->setRowStretch(10, 1);
        dims->addWidget(frame);
    }
    SSTab1->addTab(dimensions, QStringLiteral("Dimensions"));

    auto* findings = new QWidget;
    auto* fl = new QVBoxLayout(findings);
    flxDoppler = new platform::ui::FlexGrid(findings);
    flxDoppler->setObjectName(QStringLiteral("flxDoppler"));
    flxDoppler->setAccessibleName(QStringLiteral("Valves and wall motion"));
    platform::ui::CellEditorPolicy cellPolicy;
    cellPolicy.firstRow = 1;
    cellPolicy.lastRow = 4;
    cellPolicy.firstCol = 1;
    cellPolicy.lastCol = 12;
    // Row 0 and column 0 are already outside the editable range; this also closes the two caption
    // columns within it, whatever the row.
    cellPolicy.locked = [](int, int col) { return captionColumn(col); };
    cellPolicy.next = &nextEchoCell;
    txtEntry = echoCellEditor(flxDoppler, cellPolicy, QStringLiteral("Grid cell"));
    fl->addWidget(flxDoppler);
    SSTab1->addTab(findings, QStringLiteral("Findings"));

    // The page under the "Doppler" tab holds the interpretation text, while the flxDoppler grid is
    // under "Findings".
    auto* interpretation = new QWidget;
    auto* il = new QVBoxLayout(interpretation);
    rtfInterpretation = new platform::ui::RichTextBox(interpretation);
    rtfInterpretation->setObjectName(QStringLiteral("rtfInterpretation"));
    rtfInterpretation->setTabChangesFocus(true);
    il->addWidget(captionLabel(interpretation, QStringLiteral("FINDINGS"), rtfInterpretation));
    il->addWidget(rtfInterpretation, 1);
    SSTab1->addTab(interpretation, QStringLiteral("Doppler"));

    layOut(this, texts, SSTab1);

    // Tab walks the measurements in index order, past the second "Output",
    // which comes last.
    for (int n = 1; n < txtResult.size(); ++n)
        if (n != 8)
            setTabOrder(txtResult[n == 9 ? 7 : n - 1], txtResult[n]);
    // The finished chain runs 0 to 7, then 9 to 26, then 8: the loop left out n = 8 and linked 9
    // behind 7. Each setTabOrder call places one widget after another, so the calls have to follow
    // the chain from its start.
    setTabOrder(txtResult[26], txtResult[8]);

    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { askCancel(); });

    // The save sends these in the writer's order; the load reads the header
    // by name and the measurements and cells by their places in the row.
    study_.bind(QStringLiteral("RequestNum"), hospital->txtRequestNum);
    study_.bind(QStringLiteral("ResultDate"), txtResultDate);
    study_.bind(QStringLiteral("TapeNum"), txtTapeNum);
    study_.bind(QStringLiteral("TapeBegin"), txtTapeBegin);
    study_.bind(QStringLiteral("TapeEnd"), txtTapeEnd);
    study_.bind(QStringLiteral("Height"), txtHeight, Transform::Backtick);
    study_.bind(QStringLiteral("Weight"), txtWeight);
    study_.bind(QStringLiteral("BP"), txtBP);
    study_.bind(QStringLiteral("HR"), txtHR);
    study_.bind(QStringLiteral("RHY"), txtRHY);
    // Names and boxes are paired by position alone. The list must hold a name for each of the 27
    // boxes, in the order of kCaptions, or a value would be kept under another measurement's name.
    const QStringList& measurements = server::exam::client2dEchoMeasurements();
    for (int n = 0; n < txtResult.size(); ++n)
        study_.bind(measurements[n], txtResult[n]);
    // Sixteen cells, rows 1 to 4 of the four valve columns, matched in order with the writer's
    // valve names.
    study_.bind(CellBlock::byColumn(CellBlock::span(1, 4), CellBlock::span(1, 4)), flxDoppler, server::exam::client2dEchoValves());
    // Three rows by eight columns make 24 cells. Caption columns 5 and 9 lie inside the block, so
    // the segment names that InitEchoGrid puts there are bound just like the entered marks.
    study_.bind(CellBlock::byColumn(CellBlock::span(2, 4), CellBlock::span(5, 12)), flxDoppler, server::exam::client2dEchoWallMotion());
    study_.bind(QStringLiteral("Reason"), static_cast<QTextEdit*>(rtfReason), Transform::Backtick);
    study_.bind(QStringLiteral("TestStartEnd"), static_cast<QTextEdit*>(rtfTestStartEnd), Transform::Backtick);
    study_.bind(QStringLiteral("Quality"), chkQuality);
    study_.bind(QStringLiteral("Excellent"), chkExcellent);
    study_.bind(QStringLiteral("Good"), chkGood);
    study_.bind(QStringLiteral("Fair"), chkFair);
    study_.bind(QStringLiteral("Poor"), chkPoor);
    study_.bind(QStringLiteral("Interpretation"), static_cast<QTextEdit*>(rtfInterpretation));
    limitToColumns(study_);
}

void frm_2dEcho::Form_Load()
{
    // primaryScreen returns null when no screen is attached; the form then stays where it is. The
    // available geometry leaves out areas such as a taskbar.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().topLeft());
    txtTechnician->showCurrentUser();
    txtExamName->setText(windowTitle());
    fillCivilStatus();
    // Emptying the list first keeps a second load from adding the two types again.
    cmbType->clear();
    cmbType->addItems({QStringLiteral("PEDIA"), QStringLiteral("ADULT")});
    // Adding items to an empty combo box makes Qt select the first one, so the choice has to be
    // cleared afterwards.
    cmbType->setCurrentIndex(-1);
    InitEchoGrid();
    // InitEchoGrid has just widened the grid, so the layout is brought up to date before its
    // minimum size is read. expandedTo can enlarge the form but does not shrink it.
    layout()->activate();
    resize(size().expandedTo(minimumSizeHint()));
    showPatient(hospNum_, idNum_, traits().patient);
    showRequest(loadRequestHeader(), requestNum_);
    // Without this flag the form opens with its grid labelled but holding no values.
    if (showRecord_)
        LoadEchoRecord();
}

void frm_2dEcho::InitEchoGrid()
{
    flxDoppler->setCols(13);
    flxDoppler->setRows(5);
    flxDoppler->setFixedRows(1);
    flxDoppler->setFixedCols(1);
    flxDoppler->setRowHeight(0, 400);
    // Clears all 65 cells, labels included, so the loops that write the labels must come after it.
    for (int r = 0; r <= 4; ++r)
        for (int c = 0; c <= 12; ++c)
            flxDoppler->setTextMatrix(r, c, QString());
    for (int r = 0; r <= 4; ++r)
        flxDoppler->setTextMatrix(r, 0, QLatin1String(kValves[r]));
    for (int c = 1; c <= 4; ++c)
        flxDoppler->setTextMatrix(0, c, QLatin1String(kValveHeadings[c - 1]));
    // One pass for each wall motion block. In the second, caption is 9, so i = 2 puts RVIW in row
    // 4 of column 9 and D in row 1 of column 12.
    for (int block = 0; block < 2; ++block) {
        const int caption = kCaptionColumns[block];
        flxDoppler->setTextMatrix(0, caption, QStringLiteral("Wall Motion Abnormalities"));
        for (int i = 0; i < 3; ++i) {
            flxDoppler->setTextMatrix(2 + i, caption, QLatin1String(kSegments[block][i]));
            flxDoppler->setTextMatrix(1, caption + 1 + i, QLatin1String(kPmd[i]));
        }
    }
    // Each heading shows whole in the workstation's font: a column is widened to it,
    const QFontMetrics heading = flxDoppler->horizontalHeader()->fontMetrics();
    // The conditional gives 1200 twips to columns 1 to 5 and 9, and 450 to the rest. Columns 6 to
    // 8 and 10 to 12 have no text in row 0, so only the 12 pixels of padding are measured, 180
    // twips at 96 dpi, and 450 wins. The headings must be in place before this loop measures them.
    for (int c = 1; c <= 12; ++c)
        flxDoppler->setColWidth(c, std::max(c <= 5 || c == 9 ? 1200 : 450,
                                            platform::ui::pixelsToTwips(heading.horizontalAdvance(flxDoppler->TextMatrix(0, c)) + 12)));
    // and the page widens to the whole grid.
    flxDoppler->setMinimumWidth(flxDoppler->horizontalHeader()->length() + flxDoppler->verticalHeader()->sizeHint().width()
                                + 2 * flxDoppler->frameWidth() + 4);
    // The first valve cell is also where nextEchoCell returns to after the last one.
    flxDoppler->setCurrentCell(1, 1);
}

void frm_2dEcho::LoadEchoRecord()
{
    // A request with no stored row leaves the form as Form_Load prepared it; if there are several
    // rows, the first is used.
    const platform::db::Rows rows = study_.stored(requestNum_);
    if (!rows.empty())
        study_.load(rows.first(), server::exam::client2dEchoByPlace());
}

ResultSaveContext frm_2dEcho::saveContext() const
{
    // The date and both codes are read from the form at the moment of the call, so edits made
    // after loading count.
    return saveContextOf(*hospital, txtResultDate->Value(), doctor->code->text(), reader->code->text());
}

// The row is saved under the number shown in the request box, whereas loading and printing use
// requestNum_.
void frm_2dEcho::writeExamRow(platform::db::Connection& c) { study_.save(c, hospital->txtRequestNum->text()); }

void frm_2dEcho::print()
{
    // The hidden list never holds a type: the report takes the empty text.
    session::OpenReport(platform::report::reportPath(QStringLiteral("Exam2dEcho.rpt")), {requestNum_, cmbType->currentText()});
    session::ShowReport(false, QStringLiteral("2-D Echocardiogram Report"), false);
}

void installClient2dEchoForms()
{
    // This name differs from the other 2-D echo form's, frm2dEcho, only by its underscore, so the
    // spelling decides which of the two forms is built.
    ResultForms::add(QStringLiteral("frm_2dEcho"), [] { return std::make_unique<frm_2dEcho>(); });
}

} // namespace results
