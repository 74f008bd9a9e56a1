/*
 * Defines the venous result forms: two with their own classes and three that share frmVenousStudy
 * and differ only in their design. A design gives the base form its name, grid size, captions,
 * record writer and report; each constructor then adds its own boxes, places them in the body,
 * sets the focus order and binds them to named fields of the study. The lower venous form also
 * takes its grid captions from the settings table each time a record is loaded.
 * installVascularForms registers these forms, and the caption settings window, under their names,
 * and has to run before they are opened by name.
 */
#include "results/vascular/venous_forms.h"

#include "platform/ui/date_picker.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/form_layout.h"
#include "platform/ui/modal.h"
#include "platform/ui/rich_text_box.h"
#include "platform/ui/text_editor.h"
#include "results/vascular/frm_venous_lower_normal.h"
#include "server/exam_tables/exam_venous.h"
#include "session/session.h"
#include "session/window_openers.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QVBoxLayout>

namespace results {

namespace {

// Tab leaves the box instead of typing a tab character, so keyboard users can go on to the next
// field. The height is fixed in twips, so longer text scrolls rather than stretching the exam
// frame.
QPlainTextEdit* multiLineBox(QWidget* parent, QGridLayout* grid, int row, const char* name, const QString& caption, int heightTwips)
{
    auto* box = platform::ui::labelledBox<QPlainTextEdit>(parent, grid, row, 1, name, caption);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setFixedHeight(platform::ui::twipsToPixels(heightTwips));
    box->setTabChangesFocus(true);
    return box;
}

// The page starts without a parent and is owned by the tab widget once added. The caller gets the
// editor, not the page, because the editor is what it binds and puts in the focus order.
platform::ui::TextEditor* editorPage(QTabWidget* tabs, const char* name, const QString& caption)
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* editor = new platform::ui::TextEditor(page);
    editor->setObjectName(QLatin1String(name));
    editor->setAccessibleName(caption);
    layout->addWidget(editor);
    tabs->addTab(page, caption);
    return editor;
}

// The position is what ties a text to its stored field: entry 0 labels chkInter_0, bound to
// Inter1, and entry 11 goes with Inter12. Moving an entry would give the ticks in stored records
// another meaning. The texts are read as Latin-1.
const char* const kInterpretations[12] = {"No evidence of Deep Venous Thrombosis (DVT)",
                                          "Deep Venous Thrombosis",
                                          "Deep Venous Insufficiency",
                                          "Superficial Venous Thrombosis",
                                          "Superficial Venous Insufficiency",
                                          "Junctional Insufficiency",
                                          "Rheologic stasis",
                                          "Thrombosed varicosities",
                                          "Non-thrombosed varicosities",
                                          "AV fistula",
                                          "Venous hypertension",
                                          "Lymphedema/Tissue edema"};

// Both caption lists are empty because LoadExamRecord fills the captions from the settings row.
GridDuplexDesign venousLowerDesign()
{
    return {"frmVenousLower", QStringLiteral("Venous Lower"), 7, 24, 900, 450, {}, {}, &server::exam::venousLowerWriter(),
            QStringLiteral("VenousLower.rpt"), QStringLiteral("Venous Duplex Exam Lower")};
}

// The 16 columns are twice the eight vein captions, and the single row has the single row caption,
// so a new vein needs two more columns here.
GridDuplexDesign venousCompressionDesign()
{
    return {"frmVenousCompression",
            QStringLiteral("Venous Compression"),
            1,
            16,
            1800,
            600,
            {QStringLiteral("Vein Compressibility")},
            {QStringLiteral("EI"), QStringLiteral("CF"), QStringLiteral("SF"), QStringLiteral("POP"), QStringLiteral("PT"),
             QStringLiteral("PERONEAL"), QStringLiteral("GSV"), QStringLiteral("LSV")},
            &server::exam::venousCompressionWriter(),
            QStringLiteral("ExamVenousCompress.rpt"),
            QStringLiteral("Venous Compression")};
}

// Shared by the lower and upper duplex designs, whose 14 columns are twice these seven findings.
// The designs copy the list on their first call, so that call must not come before this file's
// static objects are built.
const QStringList kDuplexFindings = {QStringLiteral("B-mode Image"), QStringLiteral("Color Flow"),   QStringLiteral("Spontaneous"),
                                     QStringLiteral("Phasic"),       QStringLiteral("Augmented"),    QStringLiteral("Competent"),
                                     QStringLiteral("Non-pulsative")};

} // namespace

// The base constructor has to run first, since the exam frame, its two column layouts, the grids
// and the body used here come from it.
frmVenousLower::frmVenousLower(QWidget* parent) : GridDuplexForm(venousLowerDesign(), parent)
{
    txtFileNum = platform::ui::labelledBox(fraExam, examLeft, 0, 1, "txtFileNum", QStringLiteral("File #"));
    txtReason = multiLineBox(fraExam, examLeft, 2, "txtReason", QStringLiteral("Reason for exam"), 495);
    txtResult = multiLineBox(fraExam, examLeft, 3, "txtResult", QStringLiteral("Venous Duplex Result"), 615);
    txtTechnologist = platform::ui::labelledBox(fraExam, examRight, 5, 1, "txtTechnologist", QStringLiteral("Technologist"));

    sstbInterpretation = new QTabWidget(this);
    sstbInterpretation->setObjectName(QStringLiteral("sstbInterpretation"));
    txtComments = editorPage(sstbInterpretation, "txtComments", QStringLiteral("Comments"));
    auto* page = new QWidget;
    auto* boxes = new QGridLayout(page);
    for (int i = 0; i < 12; ++i) {
        chkInter[i] = new QCheckBox(QLatin1String(kInterpretations[i]), page);
        chkInter[i]->setObjectName(QStringLiteral("chkInter_%1").arg(i));
        // Fills downwards, six boxes to a column: box 5 is at row 5, column 0, box 6 at row 0,
        // column 1, and box 7 at row 1, column 1.
        boxes->addWidget(chkInter[i], i % 6, i / 6);
    }
    sstbInterpretation->addTab(page, QStringLiteral("Interpretation"));
    body->addWidget(grids);
    body->addWidget(sstbInterpretation, 1);
    // The check boxes follow the comments in index order, so the focus runs down the first column
    // of boxes and then down the second.
    QList<QWidget*> below{flxNormal, sstbInterpretation, txtComments};
    for (QCheckBox* box : chkInter)
        below << box;
    orderFocus({txtFileNum, txtResultDate, txtReason, txtResult}, {txtTechnologist}, below);
    study.bind(QStringLiteral("FileNum"), txtFileNum);
    study.bind(QStringLiteral("Reason"), txtReason, Transform::Backtick);
    study.bind(QStringLiteral("Result"), txtResult, Transform::Backtick);
    study.bind(QStringLiteral("Comments"), txtComments, Transform::Backtick);
    study.bind(QStringLiteral("Technologist"), txtTechnologist);
    // The boxes count from 0 and the fields from 1, hence the added 1.
    for (int i = 0; i < 12; ++i)
        study.bind(QStringLiteral("Inter%1").arg(i + 1), chkInter[i]);
    limitToColumns(design().writer->table->name, {{txtTechnologist, "Technologist"}});
}

void frmVenousLower::LoadExamRecord()
{
    // The base loads first, so the captions written below have the last word over whatever it put
    // in those cells.
    GridDuplexForm::LoadExamRecord();
    // The captions are the settings' of today, also on a stored result.
    const auto labels = session::state().gConnection->query(QStringLiteral("SELECT * FROM tbHrt_VenousLower_Normal"));
    // Without a settings row the grids keep the captions they have; the record itself is already
    // loaded.
    if (labels.empty())
        return;
    const auto settings = labels.first();
    // The signals go across row 0 of their own grid and the characteristics down column 0 of
    // flxNormal. The counts 12 and 6 match the two blocks in venousLowerLayout, so a caption added
    // there must be added here as well.
    for (int k = 1; k <= 12; ++k)
        flxDopplerSignal->setTextMatrix(0, k, settings.text(QStringLiteral("DopplerSignal%1").arg(k)));
    for (int r = 1; r <= 6; ++r)
        flxNormal->setTextMatrix(r, 0, settings.text(QStringLiteral("Char%1").arg(r)));
}

// Unlike the lower venous form, it has fixed captions from its design and so needs no loading step
// of its own. Findings and interpretation are both free text, each on an editor page, and no check
// boxes are bound.
frmVenousCompression::frmVenousCompression(QWidget* parent) : GridDuplexForm(venousCompressionDesign(), parent)
{
    txtFileNum = platform::ui::labelledBox(fraExam, examLeft, 0, 1, "txtFileNum", QStringLiteral("File #"));
    txtReason = multiLineBox(fraExam, examLeft, 2, "txtReason", QStringLiteral("Reason for exam"), 975);
    txtTechnologist = platform::ui::labelledBox(fraExam, examRight, 5, 1, "txtTechnologist", QStringLiteral("Technologist"));
    sstbInterpretation = new QTabWidget(this);
    sstbInterpretation->setObjectName(QStringLiteral("sstbInterpretation"));
    txtFindings = editorPage(sstbInterpretation, "txtFindings", QStringLiteral("Findings"));
    txtInterpretation = editorPage(sstbInterpretation, "txtInterpretation", QStringLiteral("Interpretation"));
    body->addWidget(grids);
    body->addWidget(sstbInterpretation, 1);
    orderFocus({txtFileNum, txtResultDate, txtReason}, {txtTechnologist}, {flxNormal, sstbInterpretation, txtFindings, txtInterpretation});
    study.bind(QStringLiteral("FileNum"), txtFileNum);
    study.bind(QStringLiteral("Reason"), txtReason, Transform::Backtick);
    study.bind(QStringLiteral("Findings"), txtFindings, Transform::Backtick);
    study.bind(QStringLiteral("Interpretation"), txtInterpretation, Transform::Backtick);
    study.bind(QStringLiteral("Technologist"), txtTechnologist);
    limitToColumns(design().writer->table->name, {{txtTechnologist, "Technologist"}});
}

// The design comes by value and is moved into the base, so the caller's shared design stays
// intact. The parameter is left moved-from and hides the design() accessor in this body; code
// added here should read this->design() instead.
frmVenousStudy::frmVenousStudy(GridDuplexDesign design, QWidget* parent) : GridDuplexForm(std::move(design), parent)
{
    txtStudyNum = platform::ui::labelledBox(fraExam, examLeft, 0, 1, "txtStudyNum", QStringLiteral("Study No."));
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    // The grids sit inside the first tab here, not directly in the body as in the other two forms,
    // so only SSTab1 is added to the body below.
    SSTab1->addTab(grids, QStringLiteral("Screen 1"));
    // Made without a parent because it becomes the second page of SSTab1, which takes it over when
    // it is added. The remarks and conclusion are thus tabs within a tab.
    sstbInterpretation = new QTabWidget;
    sstbInterpretation->setObjectName(QStringLiteral("sstbInterpretation"));
    // Does the work of editorPage with a RichTextBox in place of the TextEditor, and returns the
    // box for binding.
    const auto page = [this](const char* name, const QString& caption) {
        auto* holder = new QWidget;
        auto* layout = new QVBoxLayout(holder);
        auto* box = new platform::ui::RichTextBox(holder);
        box->setObjectName(QLatin1String(name));
        box->setAccessibleName(caption);
        layout->addWidget(box);
        sstbInterpretation->addTab(holder, caption);
        return box;
    };
    rtfRemarks = page("rtfRemarks", QStringLiteral("Remarks"));
    rtfConclusion = page("rtfConclusion", QStringLiteral("Conclusion"));
    SSTab1->addTab(sstbInterpretation, QStringLiteral("Screen 2"));
    body->addWidget(SSTab1, 1);
    orderFocus({txtStudyNum, txtResultDate}, {}, {SSTab1, flxNormal, sstbInterpretation, rtfRemarks, rtfConclusion});
    // The three designs share these field names, so a design can use this form only if its record
    // has StudyNum, Remarks and Conclusion.
    study.bind(QStringLiteral("StudyNum"), txtStudyNum);
    study.bind(QStringLiteral("Remarks"), rtfRemarks, Transform::Backtick);
    study.bind(QStringLiteral("Conclusion"), rtfConclusion, Transform::Backtick);
}

// Returned by reference to a static because the form factory keeps its address for later openings.
// The row count of 10 goes with the ten vein captions; changing one means changing the other.
const GridDuplexDesign& venousDuplexLowerDesign()
{
    static const GridDuplexDesign design{"frmVenousDuplexLower",
                                         QStringLiteral("Venous Duplex Lower"),
                                         10,
                                         14,
                                         900,
                                         750,
                                         {QStringLiteral("CFV"), QStringLiteral("SFJ/GSV"), QStringLiteral("DFV"), QStringLiteral("SFV P"),
                                          QStringLiteral("SFV M"), QStringLiteral("SFV D"), QStringLiteral("POP V"), QStringLiteral("SPJ/SSV"),
                                          QStringLiteral("PTV"), QStringLiteral("PERONEAL")},
                                         kDuplexFindings,
                                         &server::exam::venousDuplexLowerWriter(),
                                         QStringLiteral("VenousDuplexLower.rpt"),
                                         QStringLiteral("Venous Duplex Exam Lower")};
    return design;
}

// Same column set and sizes as the lower study, with seven rows for its seven veins and its own
// writer and report.
const GridDuplexDesign& venousDuplexUpperDesign()
{
    static const GridDuplexDesign design{"frmVenousDuplexUpper",
                                         QStringLiteral("Venous Duplex Upper"),
                                         7,
                                         14,
                                         900,
                                         750,
                                         {QStringLiteral("Internal Jugular Vein"), QStringLiteral("Innominate Vein"), QStringLiteral("Subclavian"),
                                          QStringLiteral("Axillary"), QStringLiteral("Cephalic"), QStringLiteral("Basilic"),
                                          QStringLiteral("Brachial")},
                                         kDuplexFindings,
                                         &server::exam::venousDuplexUpperWriter(),
                                         QStringLiteral("VenousDuplexUpper.rpt"),
                                         QStringLiteral("Venous Duplex Exam Upper")};
    return design;
}

// Takes only the first two findings, so it has 4 columns where the duplex studies have 14; the 11
// rows match the eleven captions.
const GridDuplexDesign& cardiographyDesign()
{
    static const GridDuplexDesign design{"frmCardiography",
                                         QStringLiteral("Cardiography"),
                                         11,
                                         4,
                                         1500,
                                         1500,
                                         {QStringLiteral("DEIV"), QStringLiteral("CFV"), QStringLiteral("GSV/SFJ"), QStringLiteral("DFV"),
                                          QStringLiteral("SFV P"), QStringLiteral("SFV M"), QStringLiteral("SFV D "), QStringLiteral("POP"),
                                          QStringLiteral("SSV/SPJ"), QStringLiteral("PTV D "), QStringLiteral("PERONEAL")},
                                         {QStringLiteral("B-mode Image"), QStringLiteral("Color Flow")},
                                         &server::exam::cardiographyWriter(),
                                         QStringLiteral("Cardiography.rpt"),
                                         QStringLiteral("Venous Duplex Exam Lower")};
    return design;
}

void installVascularForms()
{
    ResultForms::add(QStringLiteral("frmVenousLower"), [] { return std::make_unique<frmVenousLower>(); });
    ResultForms::add(QStringLiteral("frmVenousCompression"), [] { return std::make_unique<frmVenousCompression>(); });
    // Each factory captures the pointer by value, not the loop variable, and the static design
    // behind it outlives every form. Opening a study copies the design into a new form, so two
    // open windows share no design data. The design's form name is also the key under which it is
    // registered.
    for (const GridDuplexDesign* design : {&venousDuplexLowerDesign(), &venousDuplexUpperDesign(), &cardiographyDesign()})
        ResultForms::add(QLatin1String(design->formName), [design] { return std::make_unique<frmVenousStudy>(*design); });
    // The settings window goes to the window openers, not to ResultForms, because it edits
    // captions and holds no study. The return type is written out so that the lambda matches the
    // registered signature; the window is made without a parent.
    session::windows().add<QWidget*()>(QStringLiteral("frmVenousLowerNormal"), []() -> QWidget* { return new frmVenousLowerNormal; });
}

} // namespace results
