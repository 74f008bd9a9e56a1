/*
 * Builds and runs the echocardiogram result form, which files a study either as an adult or as a
 * pediatric one, each in a table of its own. The current tab of sstbMain decides, through adult(),
 * which table a save writes and which report a print stages. The constructor builds both pages and
 * then binds their boxes to adult_ or pedia_; the result date and the vitals other than HR are
 * bound to both. Form_Load readies list, grids and tabs before the base load, and ShowExamRecord
 * brings a stored row back. The rate in txtResultHR travels apart from the exam row, by a
 * procedure of its own.
 */
#include "results/packages/frm_add_2d_echo.h"

#include "platform/core/date_text.h"
#include "platform/db/error.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/form_layout.h"
#include "platform/ui/grid_entry.h"
#include "platform/ui/handler_guard.h"
#include "platform/ui/modal.h"
#include "platform/ui/msg_box.h"
#include "platform/ui/rich_text_box.h"
#include "results/framework/result_parts.h"
#include "results/packages/layout_tabs.h"
#include "server/exam_tables/exam_package_echo.h"
#include "session/session.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace results {

namespace {

// Serves both as the form's caption and as the title in the adult print plan; the pediatric plan
// takes the one below.
const QString kCaption = QStringLiteral("Echocardiographic Report");
const QString kPediaCaption = QStringLiteral("Section of Pediatric Cardiology");

// A run of measurement boxes under one heading: each box's caption and unit.
struct Measure {
    const char* caption;
    // Stays empty for a box without a unit, such as Others; the page then adds a blank label in
    // that place.
    const char* unit = "";
};
struct MeasureGroup {
    int screen; // 0 to 3
    const char* heading;
    QVector<Measure> boxes;
};

// The order here is the storage order: adultPage numbers the boxes straight through the groups,
// and box i is saved as value i + 1. The groups hold 48 boxes: the first End Diastolic Diameter is
// box 0, saved as Value01, and the Others under PERICARDIUM is box 47, saved as Value48. Adding or
// removing a box shifts the later ones to other stored columns and breaks the join with the
// Doppler blocks, which start at 48.
const QVector<MeasureGroup>& measureGroups()
{
    static const QVector<MeasureGroup> groups{
        {0, "Left Ventricle", {{"End Diastolic Diameter", "mm (45-50)"}, {"End Systolic Diameter", "mm"}}},
        {0, "Septal thickness", {{"Diastolic", "mm (8-11)"}, {"Systolic", "mm"}, {"Amplitude", "mm (3-8)"}}},
        {0, "PW Thickness", {{"Diastolic", "mm (8-11)"}, {"Systolic", "mm"}, {"Amplitude", "mm (3-8)"}}},
        {0, "", {{"End Diastolic Volume", "cc"}, {"End Systolic Volume", "cc"}, {"Stroke Volume", "cc/beat"}}},
        {0,
         "",
         {{"Cardiac Output", "L/min."},
          {"Ejection Fraction", "% (55-77)"},
          {"Fractional Shortening", "% (28-42)"},
          {"Vcf", "cir/sec."},
          {"EPSS", "mm (<10)"},
          {"Others"}}},
        {1, "LEFT ATRIUM :", {{"A-P diameter", "mm (30-35)"}, {"S-I diameter", "mm (<50)"}, {"R-L diameter", "mm (<40)"}, {"Others"}}},
        {1, "RIGHT VENTRICLE :", {{"Max diast. diameter", "mm (22-40)"}, {"Free wall thickness", "mm (=< 7)"}, {"Others"}}},
        {1, "RIGHT ATRIUM :", {{"R-L diameter", "mm (30-35)"}, {"S-I diameter", "mm (35-50)"}, {"Others"}}},
        {1,
         "MITRAL VALVE :",
         {{"Leaflets"}, {"EF slope", "mm/sec (80-120)"}, {"DE excursion", "mm (17-28)"}, {"Valve area", "cm2 (4-6)"}, {"Annulus"}, {"Others"}}},
        {1, "TRICUSPID VALVE : ", {{"Leaflets"}}},
        {1, "AORTIC VALVE :", {{"Leaflets"}, {"Leaflet opening", "mm (15-20)"}, {"Annulus"}, {"Others"}}},
        {1, "PULMONIC VALVE :", {{"Leaflets"}, {"Others"}}},
        {2, "AORTA :", {{"Diameter", "mm (<40)"}, {"Others"}}},
        {2, "PULMONARY ARTERY :", {{"Diameter", "mm (30-38)"}, {"Others"}}},
        {2, "PERICARDIUM :", {{"Calcification"}, {"Effusion Anterior", "mm"}, {"Effusion Posterior", "mm"}, {"Others"}}},
    };
    return groups;
}

// The Doppler blocks: each column of boxes a valve, down the rows' captions.
struct DopplerBlock {
    int screen;
    // The index of the block's first box in txtLeftVentricle; it has to continue where the boxes
    // before it end.
    int first;
    QStringList valves;
    QStringList rows;
};

// Two valves of 7 rows take boxes 48 to 61 and two valves of 8 rows take 62 to 77. With the 48
// boxes of measureGroups() that fills the 78 values bound to the adult study, without a gap or an
// overlap.
const QVector<DopplerBlock>& dopplerBlocks()
{
    static const QVector<DopplerBlock> blocks{
        {2,
         48,
         {"MITRAL VALVE", "TRICUSPID VALVE"},
         {"Systolic velocity (m/sec)", "Gradient (mmHg)", "Valve area (cm2) by Planimetry", "Valve area (cm2) by AV pressure half time",
          "Diastolic velocity (m/sec): E Veolocity ", "Diastolic velocity (m/sec): A Velocity", "Diastolic velocity (m/sec): E/A Ratio"}},
        {3,
         62,
         {"AORTIC VALVE", "PULMONIC VALVE"},
         {"Systolic velocity (m/sec)", "Diastolic velocity (m/sec)", "Valve area (cm2)", "Gradient (mmHG)", "Regurgitation",
          "Pulmonic acceleration time", "Pulmonary artery pressure", "QP/QS"}},
    };
    return blocks;
}

// The object name carries the box's array index, which is one less than its stored number:
// txtLeftVentricle12 is saved as Value13.
QLineEdit* measureBox(QWidget* parent, int index)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QStringLiteral("txtLeftVentricle%1").arg(index));
    box->setMaximumWidth(platform::ui::twipsToPixels(1400));
    return box;
}

// What the Part's captions call the grids: rows, columns, captions, widths.
struct GridDesign {
    // Both counts include the caption row and the caption column, so 6 by 3 leaves 5 by 2 cells
    // for values. They have to agree with the spans in gridBlocks().
    int rows, cols;
    QStringList rowCaptions, colCaptions;
    int width, firstWidth;
};

const std::array<GridDesign, 3>& gridDesigns()
{
    static const std::array<GridDesign, 3> designs{{
        {6, 3, {"AO", "LA", "LVEDD", "LVESD", "RV"}, {"Patient (cm)", "Normal (cm)"}, 2000, 1000},
        {6, 3, {"IVS", "PLVW", "EF (%)", "FS (%)", "Others"}, {"Patient (cm)", "Normal (cm)"}, 2000, 1000},
        {5,
         6,
         {"PA", "TV", "MV", "AO"},
         {"Patient", "Normal", "Gradient(mmHg)", QStringLiteral("Diameter(cm)/Area(cm\u00b2)"), "Regurgitant Fraction(%)"},
         1800,
         1500},
    }};
    return designs;
}

// Where each grid's cells fall in the 43 pediatric values: down each column in turn.
const std::array<CellBlock, 3>& gridBlocks()
{
    // The first two grids hold 5 rows by 2 columns each, values 0 to 9 and 10 to 19; the third
    // holds 4 by 5, values 20 to 39. In the first grid, row 3 of column 2 is place 5 + 2 = 7. Row
    // 0 and column 0 carry captions and are left out, and places 40 to 42 remain for the text
    // boxes.
    static const std::array<CellBlock, 3> blocks{CellBlock::byColumn(CellBlock::span(1, 5), CellBlock::span(1, 2), 0),
                                                 CellBlock::byColumn(CellBlock::span(1, 5), CellBlock::span(1, 2), 10),
                                                 CellBlock::byColumn(CellBlock::span(1, 4), CellBlock::span(1, 5), 20)};
    return blocks;
}

QString resultDateText(const platform::ui::DatePicker& picker)
{
    // The time of day is dropped: the studies file their ResultDate as date text, which is empty
    // when the picker holds no valid moment.
    const QDateTime moment = platform::fromDatabase(picker.Value());
    return moment.isValid() ? platform::toMdy(moment.date()) : QString();
}

} // namespace

// The order of the steps matters: the pages have to be built before the tab order and the
// bindings, which take the widget pointers as they are at that moment. The tail layout passed to
// the base gives the log book the fellow, an empty slot, the technologist and the verifier, whose
// values come from tailSource().
frmAdd2DEcho::frmAdd2DEcho(QWidget* parent)
    : PackageForm({"frmAdd2DEcho",
                   kCaption,
                   QStringLiteral("Physician"),
                   QStringLiteral("Echocardiographer"),
                   {{TailValue::Fellow}, {TailValue::Empty}, {TailValue::Technologist}, {TailValue::Verifier}},
                   true},
                  parent),
      adult_(server::exam::packageEchoAdultWriter()), pedia_(server::exam::packageEchoPediaWriter())
{
    auto* vitals = new QGroupBox(this);
    vitals->setObjectName(QStringLiteral("fraVitals"));
    auto* vitalRow = new QHBoxLayout(vitals);
    const char* const vitalCaptions[] = {"HR", "BP", "Weight", "Height", "Case No.", "Cassette No."};
    // The caption order fixes the places: 0 HR, 1 BP, 2 Weight, 3 Height, 4 case number, 5
    // cassette number. The bindings and the print parameters pick the boxes by these numbers, so a
    // new caption in the middle would send values to the wrong columns.
    for (int i = 0; i < 6; ++i) {
        txtHR[i] = new QLineEdit(vitals);
        txtHR[i]->setObjectName(QStringLiteral("txtHR%1").arg(i));
        vitalRow->addWidget(platform::ui::captionLabel(vitals, QLatin1String(vitalCaptions[i]), txtHR[i]));
        vitalRow->addWidget(txtHR[i], 1);
    }
    body->addWidget(vitals);

    sstbMain = new LayoutTabs(this);
    sstbMain->setObjectName(QStringLiteral("sstbMain"));
    // The pediatric page has to be tab 0 and the adult page tab 1, since adult(), Form_Load,
    // ShowExamRecord and the tab handler go by these numbers.
    sstbMain->addTab(pediaPage(), QStringLiteral("- PEDIA - Echocardiographic Report "));
    sstbMain->addTab(adultPage(), QStringLiteral(" Echocardiographic Report "));
    body->addWidget(sstbMain, 1);
    // On from the address through the vital signs, each page in its own
    // order (a hidden page's boxes are passed over), then the buttons.
    QList<QWidget*> chain{cmdReader1};
    chain << QList<QWidget*>(txtHR.begin(), txtHR.end()) << grdPedia[0] << grdPedia[1] << txtPedia[0] << txtPedia[1] << grdPedia[2]
          << txtPedia[2] << txtTechnologist << cardioFellow->code << cardioFellow->button << cardioFellow->name << cboTechnician << txtResultHR
          << QList<QWidget*>(txtLeftVentricle.begin(), txtLeftVentricle.end()) << rtfInterpretation << cmdCoded << cmdVerify << cmdSave
          << cmdPrintSave << cmdPrintOnly << cmdCancel;
    // The tab order is set pair by pair, so each widget is tied to the one before it in the list.
    for (qsizetype i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
    resize(platform::ui::twipsToPixels(14000), platform::ui::twipsToPixels(10400));

    // A new result may leave the pediatric page once; it is not chosen again.
    connect(sstbMain, &QTabWidget::currentChanged, this, [this](int tab) {
        // A stored adult result closes the pediatric tab by this same path, when ShowExamRecord
        // switches to tab 1.
        if (tab == 1)
            sstbMain->tabBar()->setTabEnabled(0, false);
    });
    // Once the result inquiry was opened, Print/Save may show the report without saving.
    disconnect(cmdPrintSave, nullptr, this, nullptr);
    // The disconnect before this drops what was already connected from the button to this form;
    // otherwise a click would run that as well as printSave().
    connect(cmdPrintSave, &QPushButton::clicked, this, [this] { printSave(); });

    // The number is i + 1 padded to two digits, so the names run from Value01 to Value78.
    for (int i = 0; i < 78; ++i)
        adult_.bind(QStringLiteral("Value%1").arg(i + 1, 2, 10, QLatin1Char('0')), txtLeftVentricle[i]);
    // There is one result date on the form, so the same pair of functions is bound into both
    // studies. A stored row without a date leaves the picker as it is.
    const auto dateGet = [this] { return QVariant(resultDateText(*txtResultDate)); };
    const auto dateSet = [this](const QVariant& v) {
        if (!v.isNull())
            txtResultDate->setValue(platform::fromDatabase(v));
    };
    adult_.bind(QStringLiteral("ResultDate"), dateGet, dateSet);
    adult_.bind(QStringLiteral("Height"), txtHR[3]);
    adult_.bind(QStringLiteral("Weight"), txtHR[2]);
    adult_.bind(QStringLiteral("BP"), txtHR[1]);
    adult_.bind(QStringLiteral("CaseNum"), txtHR[4]);
    adult_.bind(QStringLiteral("CassetteNum"), txtHR[5]);
    // The cast picks the plain-text binding, so the interpretation is stored without its markup.
    adult_.bind(QStringLiteral("Diagnosis"), static_cast<QTextEdit*>(rtfInterpretation));
    // Bound by text and not by index: the combo is editable, so a name typed in, or one no longer
    // in the list, is saved and shown again all the same.
    adult_.bind(
        QStringLiteral("Technician"), [this] { return QVariant(cboTechnician->currentText()); },
        [this](const QVariant& v) { cboTechnician->setCurrentText(v.toString()); });

    const QStringList values = server::exam::packageEchoValueColumns(43);
    for (int g = 0; g < 3; ++g)
        pedia_.bind(gridBlocks()[g], grdPedia[g], values);
    // The three text boxes take the last places, 40 to 42, after the 40 grid cells.
    for (int i = 0; i < 3; ++i)
        pedia_.bind(values[40 + i], txtPedia[i]);
    pedia_.bind(QStringLiteral("ResultDate"), dateGet, dateSet);
    pedia_.bind(QStringLiteral("Height"), txtHR[3]);
    pedia_.bind(QStringLiteral("Weight"), txtHR[2]);
    // Only the pediatric study binds this box. The adult page has a rate box of its own,
    // txtResultHR, which writeExamRow sends by a separate call.
    pedia_.bind(QStringLiteral("HR"), txtHR[0]);
    pedia_.bind(QStringLiteral("BP"), txtHR[1]);
    pedia_.bind(QStringLiteral("CaseNum"), txtHR[4]);
    pedia_.bind(QStringLiteral("CassetteNum"), txtHR[5]);
}

QWidget* frmAdd2DEcho::adultPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("pgAdult"));
    auto* layout = new QVBoxLayout(page);
    auto* top = new QHBoxLayout;
    txtTechnologist = new QLineEdit(page);
    txtTechnologist->setObjectName(QStringLiteral("txtTechnologist"));
    // This box is bound to neither study: its text goes into the log book through tailSource() and
    // comes back through showStoredHeader().
    limitToLogBookTechnologist(txtTechnologist);
    top->addWidget(platform::ui::captionLabel(page, QStringLiteral("Technologist"), txtTechnologist));
    top->addWidget(txtTechnologist, 1);
    top->addStretch(2);
    layout->addLayout(top);

    sstbResults = new QTabWidget(page);
    sstbResults->setObjectName(QStringLiteral("sstbResults"));
    std::array<QGridLayout*, 4> screens;
    std::array<QWidget*, 4> pages;
    // Each page starts with its grid followed by a stretch. Later steps count on that: the staff
    // rows are inserted above the grid of the first page, and the interpretation goes below the
    // stretch of the last.
    for (int s = 0; s < 4; ++s) {
        pages[s] = new QWidget;
        auto* outer = new QVBoxLayout(pages[s]);
        screens[s] = new QGridLayout;
        outer->addLayout(screens[s]);
        outer->addStretch(1);
        // A screen's boxes stand taller than the form; its page scrolls so
        // that the buttons below stay on a laptop's screen.
        auto* scroll = new QScrollArea;
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        scroll->setWidget(pages[s]);
        sstbResults->addTab(scroll, QStringLiteral("Screen %1").arg(s + 1));
    }
    layout->addWidget(sstbResults, 1);

    // Screen 1 opens with the fellow, the technician and the heart rate.
    QWidget* first = pages[0];
    auto* staff = new QGridLayout;
    // The code box supplies the log book's fellow value, while the name box supplies the name on
    // the adult report.
    cardioFellow = new StaffRow(first, "txtCardioFellowID", "cmdCardioFellow", "txtCardioFellow",
                                {StaffLookupRule::Key::NameBox, NameStyle::DrFirstMiddleLast},
                                {.key = StaffLookupRule::Key::CodeBox, .style = NameStyle::DrFirstLast, .moveOn = true});
    cardioFellow->code->setMaximumWidth(platform::ui::twipsToPixels(1100));
    cardioFellow->button->setFixedWidth(platform::ui::twipsToPixels(350));
    staff->addWidget(platform::ui::captionLabel(first, QStringLiteral("Cardio Fellow"), cardioFellow->code), 0, 0);
    cardioFellow->name->setAccessibleName(QStringLiteral("Cardio Fellow"));
    staff->addWidget(cardioFellow->code, 0, 1);
    staff->addWidget(cardioFellow->button, 0, 2);
    staff->addWidget(cardioFellow->name, 0, 3);
    cboTechnician = new QComboBox(first);
    cboTechnician->setObjectName(QStringLiteral("cboTechnician"));
    cboTechnician->setEditable(true);
    cboTechnician->setInsertPolicy(QComboBox::NoInsert);
    staff->addWidget(platform::ui::captionLabel(first, QStringLiteral("Technician"), cboTechnician), 1, 0);
    staff->addWidget(cboTechnician, 1, 1, 1, 3);
    txtResultHR = new QLineEdit(first);
    txtResultHR->setObjectName(QStringLiteral("txtResultHR"));
    txtResultHR->setMaximumWidth(platform::ui::twipsToPixels(900));
    staff->addWidget(platform::ui::captionLabel(first, QStringLiteral("HR"), txtResultHR), 0, 4);
    staff->addWidget(txtResultHR, 0, 5);
    staff->addWidget(new QLabel(QStringLiteral("bpm"), first), 0, 6);
    staff->setColumnStretch(3, 1);
    // The cast holds because each page was given a QVBoxLayout in the loop above; place 0 puts the
    // staff rows over the measurement groups.
    static_cast<QVBoxLayout*>(first->layout())->insertLayout(0, staff);

    // The groups two abreast on each screen, each box with its caption and unit.
    int index = 0;
    // The next free slot of each screen, counted two to a row: slot 3 is the right half of row 1.
    std::array<int, 4> placed{};
    for (const MeasureGroup& group : measureGroups()) {
        QWidget* screen = pages[group.screen];
        auto* frame = new QGroupBox(QLatin1String(group.heading), screen);
        auto* grid = new QGridLayout(frame);
        // The row restarts in each group while index runs on, so the numbering follows
        // measureGroups() whichever screen a group lands on.
        for (int r = 0; r < group.boxes.size(); ++r, ++index) {
            txtLeftVentricle[index] = measureBox(frame, index);
            grid->addWidget(platform::ui::captionLabel(frame, QLatin1String(group.boxes[r].caption), txtLeftVentricle[index]), r, 0);
            grid->addWidget(txtLeftVentricle[index], r, 1);
            grid->addWidget(new QLabel(QLatin1String(group.boxes[r].unit), frame), r, 2);
        }
        grid->setColumnStretch(0, 1);
        const int at = placed[group.screen]++;
        screens[group.screen]->addWidget(frame, at / 2, at % 2);
    }
    for (const DopplerBlock& block : dopplerBlocks()) {
        QWidget* screen = pages[block.screen];
        auto* frame = new QGroupBox(screen);
        auto* grid = new QGridLayout(frame);
        for (int v = 0; v < block.valves.size(); ++v) {
            auto* heading = new QLabel(QStringLiteral("<b>%1</b>").arg(block.valves[v]), frame);
            grid->addWidget(heading, 0, v + 1, Qt::AlignCenter);
            for (int r = 0; r < block.rows.size(); ++r) {
                // The boxes run down one valve before the next begins. In the block that starts at
                // 62 with 8 rows, the PULMONIC VALVE gradient is 62 + 1 * 8 + 3 = 73, saved as
                // Value74.
                const int at = block.first + v * int(block.rows.size()) + r;
                txtLeftVentricle[at] = measureBox(frame, at);
                // The valves of a block share the row captions, so only the first valve's column
                // adds them.
                if (v == 0)
                    grid->addWidget(platform::ui::captionLabel(frame, block.rows[r], txtLeftVentricle[at]), r + 1, 0);
                grid->addWidget(txtLeftVentricle[at], r + 1, v + 1);
            }
        }
        grid->setColumnStretch(0, 1);
        const int at = placed[block.screen]++;
        // A block spans both columns, so it starts on the next row that is wholly free. After
        // three groups, at is 3: the block goes to row 2 and the next free slot becomes 6. On an
        // empty screen at is 0: the block goes to row 0 and the next slot is 2.
        screens[block.screen]->addWidget(frame, (at + 1) / 2, 0, 1, 2);
        placed[block.screen] = (at + 1) / 2 * 2 + 2;
    }

    fraInterpretation = new QGroupBox(QStringLiteral("INTERPRETATION"), pages[3]);
    fraInterpretation->setObjectName(QStringLiteral("fraInterpretation"));
    rtfInterpretation = new platform::ui::RichTextBox(fraInterpretation);
    rtfInterpretation->setObjectName(QStringLiteral("rtfInterpretation"));
    rtfInterpretation->setAccessibleName(QStringLiteral("Interpretation"));
    rtfInterpretation->setTabChangesFocus(true);
    auto* box = new QVBoxLayout(fraInterpretation);
    box->addWidget(rtfInterpretation);
    // Placed after the page's stretch of 1, a factor of 4 gives the interpretation about four
    // fifths of the spare height.
    static_cast<QVBoxLayout*>(pages[3]->layout())->addWidget(fraInterpretation, 4);
    return page;
}

QWidget* frmAdd2DEcho::pediaPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("pgPedia"));
    auto* layout = new QVBoxLayout(page);
    sstbPedia = new QTabWidget(page);
    sstbPedia->setObjectName(QStringLiteral("sstbPedia"));
    layout->addWidget(sstbPedia);
    const char* const captions[] = {"Clinical Diagnosis", "Miscellaneous", "Diagnosis (ES)"};
    // Makes text box i inside a frame with its caption. The index matters beyond the layout,
    // because the constructor binds box i to value 40 + i.
    const auto textFrame = [&](QWidget* parent, int i) {
        auto* frame = new QGroupBox(QLatin1String(captions[i]), parent);
        txtPedia[i] = new QPlainTextEdit(frame);
        txtPedia[i]->setObjectName(QStringLiteral("txtPedia%1").arg(i));
        txtPedia[i]->setTabChangesFocus(true);
        auto* box = new QVBoxLayout(frame);
        box->addWidget(txtPedia[i]);
        return frame;
    };
    for (int g = 0; g < 3; ++g) {
        // The grids start without parent or size: the layouts below take them over, and
        // SetupExamGrid gives them rows, columns and captions when the form loads.
        grdPedia[g] = new platform::ui::GridEntry;
        grdPedia[g]->setObjectName(QStringLiteral("grdPedia%1").arg(g));
    }
    auto* anatomic = new QWidget;
    auto* a = new QGridLayout(anatomic);
    a->addWidget(grdPedia[0], 0, 0);
    a->addWidget(grdPedia[1], 0, 1);
    a->addWidget(textFrame(anatomic, 0), 1, 0);
    a->addWidget(textFrame(anatomic, 1), 1, 1);
    sstbPedia->addTab(anatomic, QStringLiteral("Anatomic Data"));
    auto* physiological = new QWidget;
    auto* p = new QVBoxLayout(physiological);
    p->addWidget(grdPedia[2], 2);
    p->addWidget(textFrame(physiological, 2), 1);
    sstbPedia->addTab(physiological, QStringLiteral("Physiological Data"));
    return page;
}

void frmAdd2DEcho::SetupExamGrid()
{
    for (int g = 0; g < 3; ++g) {
        const GridDesign& d = gridDesigns()[g];
        platform::ui::GridEntry& grid = *grdPedia[g];
        // The size comes first, because the captions need cells to go into.
        grid.setCols(d.cols);
        grid.setRows(d.rows);
        for (int c = 0; c < d.cols; ++c) {
            grid.setColWidth(c, d.width);
            grid.setColAlignment(c, 0);
        }
        // The caption column is locked, since gridBlocks() leaves it out of the study and a change
        // there would not be saved.
        grid.setColLocked(0, true);
        for (int r = 0; r < d.rowCaptions.size(); ++r)
            grid.setCellText(r + 1, 0, d.rowCaptions[r]);
        // A caption wider than its column widens the column, so none is cut short.
        for (int c = 0; c < d.colCaptions.size(); ++c) {
            grid.setCellText(0, c + 1, d.colCaptions[c]);
            // A caption 150 pixels wide asks for a column of 162; a column already wider keeps its
            // width. This has to follow the loop that sets the common width, which would otherwise
            // undo it.
            grid.setColumnWidth(c + 1, std::max(grid.columnWidth(c + 1), grid.fontMetrics().horizontalAdvance(d.colCaptions[c]) + 12));
        }
        // Set last, because the first loop gave column 0 the common width too.
        grid.setColWidth(0, d.firstWidth);
    }
}

void frmAdd2DEcho::fillTechnicians()
{
    // Clearing also empties the combo's edit text, so the list has to be filled before a stored
    // technician is shown.
    cboTechnician->clear();
    const auto rows =
        session::state().gConnection->query(QStringLiteral("SELECT FirstName, MiddleName, LastName, Title FROM Cardio..tbHrt_Build_Technicians"));
    for (int i = 0; i < rows.size(); ++i) {
        const auto row = rows[i];
        // Builds the text as first, middle and last name, then a comma and the title. This whole
        // text, not a code, is what the adult study files as Technician and the reports print.
        cboTechnician->addItem(row.text(u"FirstName") + QLatin1Char(' ') + row.text(u"MiddleName") + QLatin1Char(' ') + row.text(u"LastName")
                               + QStringLiteral(", ") + row.text(u"Title"));
    }
    // Qt makes the first item added to an empty combo the current one; without this reset a new
    // result would open with a technician nobody chose.
    cboTechnician->setCurrentIndex(-1);
}

void frmAdd2DEcho::Form_Load()
{
    // The list, the grids and the tabs are made ready before the base load runs. Done after a
    // stored record was shown, these steps would wipe the technician and turn an adult result back
    // to the pediatric tab.
    fillTechnicians();
    SetupExamGrid();
    // The pediatric page is current and its tab already closed behind it:
    // its tab is disabled while the adult one is not there to take over.
    QTabBar* tabs = sstbMain->tabBar();
    sstbMain->setCurrentIndex(0);
    tabs->setTabEnabled(1, false);
    tabs->setTabEnabled(0, false);
    tabs->setTabEnabled(1, true);
    PackageForm::Form_Load();
}

void frmAdd2DEcho::showStoredHeader(const RequestHeader& header)
{
    txtTechnologist->setText(header.technologist);
    // A header without a fellow leaves the code and name boxes as they are.
    if (header.fellow)
        cardioFellow->set(header.fellow->ResultCode, doctorName(*header.fellow, NameStyle::DrFirstLast));
}

void frmAdd2DEcho::ShowExamRecord()
{
    const QString key = requestNum_.trimmed();
    const platform::db::Rows pediaRows = pedia_.stored(key);
    platform::db::Rows adultRows;
    // A pediatric row takes precedence; the adult table is read here only when there is none.
    if (!pediaRows.empty()) {
        EchoType = pediaRows.first().text(u"echotype");
        // The adult tab is closed, so that the user cannot move a stored pediatric result to the
        // other layout and save it there.
        sstbMain->tabBar()->setTabEnabled(1, false);
        sstbMain->setCurrentIndex(0);
    } else {
        adultRows = adult_.stored(key);
        if (!adultRows.empty()) {
            EchoType = QStringLiteral("Adult");
            // The change of tab also closes the pediatric one, through the handler connected in
            // the constructor.
            sstbMain->setCurrentIndex(1);
        }
    }
    // The type decides which study is loaded, and the comparison is case-sensitive. A pediatric
    // load ends here, before the separate rate is read.
    if (EchoType == QLatin1String("Pedia")) {
        pedia_.load(pediaRows.first());
        return;
    }
    // Needed when a pediatric row holds a type other than Pedia, because the adult table has not
    // been read in that case.
    if (adultRows.empty())
        adultRows = adult_.stored(key);
    if (adultRows.empty())
        return;
    adult_.load(adultRows.first());
    // The rate a save kept, so that a later save or print does not send an empty box over it.
    const auto rate = session::state().gConnection->query(
        QStringLiteral("SELECT ResultHR FROM %1 WHERE RequestNum = ?").arg(server::exam::kPackageEchoHeartRateTable), {key});
    if (!rate.empty())
        txtResultHR->setText(rate.first().text(u"ResultHR"));
}

// The values follow the order of TailSource: fellow, technologist, verifier. The reader field
// stays empty, and the tail layout has no slot for it.
TailSource frmAdd2DEcho::tailSource() const { return {cardioFellow->code->text(), txtTechnologist->text(), verifier()}; }

QTextEdit* frmAdd2DEcho::interpretationBox() { return rtfInterpretation; }

// Save and print go by the tab that is current, not by EchoType.
bool frmAdd2DEcho::adult() const { return sstbMain->currentIndex() == 1; }

void frmAdd2DEcho::writeExamRow(platform::db::Connection& c)
{
    const QString requestNum = hospital->txtRequestNum->text();
    // The extra values fill the arguments that no box is bound to. Their names are matched with
    // case, so EchoType for the adult writer and echotype for the pediatric one must keep their
    // spelling, or arguments() throws. StudyBinding::save adds the request number itself.
    if (adult())
        adult_.save(c, requestNum, {{QStringLiteral("EchoIndex"), QStringLiteral("1")}, {QStringLiteral("EchoType"), QStringLiteral("Adult")}});
    else
        pedia_.save(c, requestNum, {{QStringLiteral("EchoIndex"), QStringLiteral("0")}, {QStringLiteral("echotype"), QStringLiteral("Pedia")}});
    // Inside the save, in a savepoint of its own: its failure is told and the
    // save goes on. Opening the savepoint reads the answers of the writes
    // sent before it, so a failure there is the exam row's and fails the save.
    platform::db::Transaction rate(c);
    try {
        // Sent for both layouts, after the exam row. The last argument is 0 here, while print()
        // sends 1 to the same procedure.
        c.call(server::exam::kPackageEchoHeartRate, {requestNum.trimmed(), txtResultHR->text().trimmed(), 0});
        rate.commit();
    } catch (const platform::db::DbError& e) {
        // Undoes the rate alone; the exam row written before the savepoint stays part of the outer
        // save. Errors other than DbError are not caught here and go on to the caller.
        rate.rollback();
        platform::ui::msgBox(QStringLiteral("error saving resultHR : ") + e.description(), platform::ui::vbInformation, QStringLiteral("Message"));
    }
}

void frmAdd2DEcho::Save_HeartAdditionalInfo(const QString& strRNum, const QString& intType)
{
    auto& s = session::state();
    // The user's own connection is used when there is one, otherwise the shared one. The result is
    // held in a local for the whole call because c refers to what it points at.
    const auto own = s.gCurrentUser->SQLCONNECTION();
    platform::db::Connection& c = own ? *own : *s.gConnection;
    try {
        // A database failure is told to the user and goes no further, so a print that calls this
        // is not stopped by it.
        c.call(server::exam::kPackageEchoHeartRate, {strRNum, txtResultHR->text().trimmed(), intType});
    } catch (const platform::db::DbError& e) {
        platform::ui::msgBox(QStringLiteral("error saving resultHR : ") + e.description(), platform::ui::vbInformation, QStringLiteral("Message"));
    }
}

QString frmAdd2DEcho::address() const
{
    // Joins street, barangay and town in that order; an empty street or barangay is left out
    // together with its comma.
    QString out;
    if (!txtHouseStreet->text().isEmpty())
        out += txtHouseStreet->text() + QStringLiteral(", ");
    if (!txtBarangay->text().isEmpty())
        out += txtBarangay->text() + QStringLiteral(", ");
    return out + txtTown->text();
}

PrintPlan frmAdd2DEcho::printPlan(bool viewing) const
{
    const auto& s = session::state();
    // A view takes the number from the request box and a print takes requestNum_. The choice
    // reaches only the fifteenth parameter of the adult report; the second parameter of both
    // reports is requestNum_ either way.
    const QString requestNum = viewing ? hospital->txtRequestNum->text() : requestNum_;
    PrintPlan plan;
    if (adult()) {
        plan.stagingProcedure = server::exam::kPackageEchoAdultStaging;
        // The staging values are made from the same argument list a save would send, so the report
        // shows what is in the boxes now. The mode is passed empty, as nothing is looked up in the
        // table.
        plan.stagingValues = server::exam::packageEchoAdultStaging(
            adult_.arguments(QString(), {{QStringLiteral("RequestNum"), hospital->txtRequestNum->text()},
                                         {QStringLiteral("EchoIndex"), QStringLiteral("1")},
                                         {QStringLiteral("EchoType"), QStringLiteral("Adult")}}));
        // The parameters go by position, so their order has to match the report's. The doctor's
        // name appears twice on purpose of position, seventh and thirteenth, and the last two are
        // weight and height.
        plan.reports = {{QStringLiteral("Exam_2DEcho_Adult.rpt"),
                         kCaption,
                         {s.gHospitalAddress, requestNum_, patientName(), address(), patient->txtAge->text(), patient->txtSex->text(),
                          doctor->name->text(), cboTechnician->currentText(), reader->name->text(), cardioFellow->name->text(),
                          patient->txtBdate->text(), hospital->txtRoom->text(), doctor->name->text(), reader->code->text(), requestNum,
                          txtHR[2]->text(), txtHR[3]->text()},
                         {}}};
    } else {
        plan.stagingProcedure = server::exam::kPackageEchoPediaStaging;
        plan.stagingValues = server::exam::packageEchoPediaStaging(
            pedia_.arguments(QString(), {{QStringLiteral("RequestNum"), hospital->txtRequestNum->text().trimmed()},
                                         {QStringLiteral("EchoIndex"), QStringLiteral("0")},
                                         {QStringLiteral("echotype"), QStringLiteral("Pedia")}}));
        // The pediatric report takes ten parameters in an order of its own: the address comes
        // sixth here but fourth in the adult list, so the two lists cannot be swapped or merged.
        plan.reports = {{QStringLiteral("Exam_2DEcho_Pedia.rpt"),
                         kPediaCaption,
                         {s.gHospitalAddress, requestNum_, patientName(), patient->txtAge->text(), patient->txtSex->text(), address(),
                          doctor->name->text(), reader->name->text(), cboTechnician->currentText(), patient->txtBdate->text()},
                         {}}};
    }
    return plan;
}

void frmAdd2DEcho::print()
{
    // The rate goes into the lines this workstation staged, so the report
    // shows the rate of this print whoever prints the request meanwhile.
    PrintPlan plan = printPlan(false);
    // Has to be set before the plan is run. The request number is trimmed, as it is for the rate
    // sent in writeExamRow.
    plan.afterStaging = [this] { Save_HeartAdditionalInfo(hospital->txtRequestNum->text().trimmed(), QStringLiteral("1")); };
    runPrintPlan(plan);
}

void frmAdd2DEcho::printSave()
{
    // The question comes up only when gViewEditMode is Y. In other modes, or when the answer is
    // not Yes, control goes on to the save below, and the tabs are touched only if that save
    // succeeds: an adult result then closes tab 0, a pediatric one tab 1.
    if (session::state().gViewEditMode == QLatin1String("Y")
        && platform::ui::msgBox(QStringLiteral("Do You want to View Result without saving?"), platform::ui::vbQuestion | platform::ui::vbYesNo,
                                QStringLiteral("Message"))
               == platform::ui::vbYes) {
        // Staged rows are this workstation's and cleared after each print, so
        // a view stages what the screen shows; it writes no result.
        platform::ui::guarded([this] { runPrintPlan(printPlan(true)); });
        return;
    }
    // The layout saved is the result's from now on, as a stored result's is.
    if (save(SaveTrigger::PrintSave, false))
        sstbMain->tabBar()->setTabEnabled(adult() ? 0 : 1, false);
}

} // namespace results
