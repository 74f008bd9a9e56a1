/*
 * Builds the dobutamine stress test form and carries its values to and from the shared
 * clsDobuStress record. The constructor creates the widgets, then bindStudy ties them to member
 * names in study_, which serves both directions. Loading goes from showRequest through
 * RecordToForm into study_.load; saving goes from a button through runSave, with writeExamRow
 * refreshing the record from the widgets before it is stored. InitStageGrids and bindStudy
 * describe the same grid cells separately, so a change to the rows or columns of one has to be
 * made in the other.
 */
#include "results/stress/frm_dobu_stress.h"

#include "platform/ui/date_picker.h"
#include "platform/ui/enter_as_tab.h"
#include "platform/ui/form_layout.h"
#include "platform/ui/grid_entry.h"
#include "platform/ui/handler_guard.h"
#include "platform/ui/msg_box.h"
#include "platform/ui/modal.h"
#include "results/framework/cls_log_book.h"
#include "results/framework/log_book_fellow.h"
#include "results/framework/print_plan.h"
#include "results/framework/result_parts.h"
#include "results/stress/cls_dobu_stress.h"
#include "results/framework/look_up_line.h"
#include "server/exam_tables/exam_dobu_stress.h"
#include "session/session.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>
#include <stdexcept>

namespace results {

namespace {

// The tail lists a single value, the fellow, and tailSource supplies that fellow's code; the two
// have to change together.
FormTraits dobuStressTraits()
{
    FormTraits t;
    // A cash patient's zip code shows without its town.
    t.patient.cashZipLookUp = false;
    t.tail = {{TailValue::Fellow}};
    return t;
}

// The position is what gets stored, not the wording: entry i captions chkReason[i], which is bound
// to member Reasons(i + 1). "Angina" is entry 11 and so is kept as Reasons12. Reordering the list
// would give ticks already stored another meaning.
const char* const kReasons[17] = {"70% MPR",
                                  "85% MPR",
                                  "90% MPR",
                                  "100% MPR",
                                  "Arrhythmia",
                                  "Significant ST Changes",
                                  "Patient Fatigue",
                                  "Systolic BP 220 mm/Hg",
                                  "Distolic BP 120 mm/Hg",
                                  "Significant Drop to NBP",
                                  "Completion of Protocol",
                                  "Angina",
                                  "S.O.B.",
                                  "Dizziness",
                                  "Pallor",
                                  "Leg Fatigue",
                                  "Lack of Motivation"};

// Tied to its members by position like the reasons: entry 3, the superior axis, is kept as
// Criteria4.
const char* const kCriteria[6] = {"ST Depression 1.5mm or more",
                                  "Decreased SBP (20mm Hg from peak and/or from resting BP",
                                  "ST elavation 1.5mm or more",
                                  "Superior Axis of PVC`s",
                                  "Increased SBP Immediately after exercise by 10mm/Hg or More",
                                  "Gallop and or Murmur"};

// Headings for grid columns 1 to 4, in the order in which bindStudy lists the members: Fraction,
// Dose, BP, HR.
const char* const kStageColumns[4] = {"Ejection Fraction(%)", "Dobu Dose msg/kg/min", "BP", "HR"};
const char* const kRecoveryTimes[6] = {"Immediately After", "1 Minute", "3 Minutes", "5 Minutes", "8 Minutes", "10 Minutes"};
// The order within each recovery time. With three values to a time, Recovery1 to Recovery3 are BP,
// HR and EF immediately after, and Recovery5 is the HR at one minute.
const char* const kRecoveryRows[3] = {"BP", "HR", "EF (%)"};

const QString kCaption = QStringLiteral("Dobu-Stress Test Examination");

// Member names count from 1: the stem "Dose" with a count of 11 gives Dose1 to Dose11. A count of
// zero gives an empty list.
QStringList numbered(const QString& stem, int count)
{
    QStringList out;
    for (int i = 1; i <= count; ++i)
        out << stem + QString::number(i);
    return out;
}

QPlainTextEdit* textArea(QWidget* parent, const char* name)
{
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(QLatin1String(name));
    // A plain text edit would otherwise take Tab as a character, and the keyboard user could not
    // leave the box with it.
    box->setTabChangesFocus(true);
    return box;
}

// A box under its caption.
QVBoxLayout* captioned(QWidget* parent, const QString& caption, QWidget* box)
{
    // Made without a parent, so the caller has to add it to a layout, which then owns it.
    auto* column = new QVBoxLayout;
    column->addWidget(platform::ui::captionLabel(parent, caption, box));
    // The stretch gives the spare height to the box and leaves the caption at its own size.
    column->addWidget(box, 1);
    return column;
}

// Normal and Abnormal in a box of their own, the answer's text beside them.
QGroupBox* answerBox(QWidget* parent, const QString& title, const char* stem, std::array<QRadioButton*, 2>& options,
                     QButtonGroup*& group, QLineEdit*& text, const char* textName)
{
    // The buttons, the group and the text box are handed back through the reference parameters,
    // while the box owns them as Qt children.
    auto* box = new QGroupBox(title, parent);
    auto* row = new QHBoxLayout(box);
    group = new QButtonGroup(box);
    const char* const captions[2] = {"Normal", "Abnormal"};
    for (int i = 0; i < 2; ++i) {
        options[i] = new QRadioButton(QLatin1String(captions[i]), box);
        options[i]->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(stem)).arg(i));
        // The ids 0 and 1 are what answerOf and showAnswer go by, so Normal has to stay first in
        // the captions.
        group->addButton(options[i], i);
        row->addWidget(options[i]);
    }
    text = new QLineEdit(box);
    text->setObjectName(QLatin1String(textName));
    // The line edit has no caption of its own, so the group's title names it for screen readers.
    text->setAccessibleName(title);
    row->addWidget(text, 1);
    return box;
}

// "N" for the first option, "A" for the second, else empty; and back, any
// other letter leaving both clear.
QString answerOf(const QButtonGroup& group)
{
    // checkedId is -1 while neither button is chosen, which falls through to the empty answer.
    return group.checkedId() == 0 ? QStringLiteral("N") : group.checkedId() == 1 ? QStringLiteral("A") : QString();
}

void showAnswer(QButtonGroup& group, const QString& letter)
{
    // An exclusive group refuses to uncheck its chosen button. Without this, showing a record with
    // no answer would leave the answer of the record before it on the screen.
    group.setExclusive(false);
    for (QAbstractButton* b : group.buttons())
        b->setChecked(false);
    if (letter == QLatin1String("N"))
        group.button(0)->setChecked(true);
    else if (letter == QLatin1String("A"))
        group.button(1)->setChecked(true);
    // Restored once at most one button is checked, so that the user can again pick only one of the
    // two.
    group.setExclusive(true);
}

} // namespace

// The order of the steps matters: widgets first, then the layout and tab order, then serveRequest
// and bindStudy, which take the finished pointers, and the button connections last. The grids are
// created here but get their rows, columns and headings in setUpStudy.
frmDobuStress::frmDobuStress(QWidget* parent)
    : LogBookServiceForm(QStringLiteral("frmDobuStress"), dobuStressTraits(), {}, parent), study_(server::exam::dobuStressTestWriter())
{
    setWindowTitle(QStringLiteral("Dobu Stress Test"));

    auto* details = new QGroupBox(this);
    details->setObjectName(QStringLiteral("fraDetails"));
    auto* grid = new QGridLayout(details);
    txtFileNum = platform::ui::labelledBox(details, grid, 0, 1, "txtFileNum", QStringLiteral("File #"));
    txtTapeNum = platform::ui::labelledBox(details, grid, 0, 3, "txtTapeNum", QStringLiteral("Tape #"));
    txtResultDate = resultDateRefusingFuture(details);
    txtResultDate->setObjectName(QStringLiteral("txtResultDate"));
    grid->addWidget(platform::ui::captionLabel(details, QStringLiteral("Result Date"), txtResultDate), 0, 4);
    grid->addWidget(txtResultDate, 0, 5);
    txtHeight = platform::ui::labelledBox(details, grid, 1, 1, "txtHeight", QStringLiteral("Height"));
    txtWeight = platform::ui::labelledBox(details, grid, 1, 3, "txtWeight", QStringLiteral("Weight"));
    txtBP = platform::ui::labelledBox(details, grid, 1, 5, "txtBP", QStringLiteral("BP"));
    txtOccupation = platform::ui::labelledBox(details, grid, 2, 1, "txtOccupation", QStringLiteral("Occupation"));
    txtPhoneNum = platform::ui::labelledBox(details, grid, 2, 3, "txtPhoneNum", QStringLiteral("Phone #"));
    txtHouseStreet = platform::ui::labelledBox(details, grid, 3, 1, "txtHouseStreet", QStringLiteral("House / Street"));
    txtBarangay = platform::ui::labelledBox(details, grid, 3, 3, "txtBarangay", QStringLiteral("Barangay"));
    zip = new ZipRow(details);
    zip->cmdZip->setObjectName(QStringLiteral("cmdReader1"));
    zip->buttonListsAll = true;
    // The look-up lines take grid rows 4 to 7, below the plain boxes in rows 0 to 3.
    const auto row = [&](int r, const QString& caption, QLineEdit* code, QPushButton* button, QLineEdit* name) {
        addLookUpLine(*grid, r, caption, code, button, name, 5);
    };
    row(4, QStringLiteral("Town/Prov."), zip->txtZipCode, zip->cmdZip, zip->txtTown);
    // Doctor and reader each get two rules, one keyed by the name box and one by the code box; the
    // fellow below passes one code-keyed rule for both.
    const StaffLookupRule byName{StaffLookupRule::Key::NameBox, NameStyle::DrLastCommaFirstMiddle};
    const StaffLookupRule byCode{StaffLookupRule::Key::CodeBox, NameStyle::DrFirstLast, true};
    doctor = new StaffRow(details, "txtDoctorId", "cmdDoctor", "txtDoctor", byName, byCode);
    row(5, QStringLiteral("Attending Physician"), doctor->code, doctor->button, doctor->name);
    reader = new StaffRow(details, "txtReaderId", "cmdReader", "txtReader", byName, byCode);
    row(6, QStringLiteral("Reader"), reader->code, reader->button, reader->name);
    // The fellow is looked up by the code typed, by the button or by Enter.
    const StaffLookupRule fellowRule{StaffLookupRule::Key::CodeBox, NameStyle::DrFirstMiddleLast};
    fellow = new StaffRow(details, "txtCardioFellowID", "cmdCardioFellow", "txtCardioFellow", fellowRule, fellowRule);
    row(7, QStringLiteral("Cardio-Fellow"), fellow->code, fellow->button, fellow->name);
    // Read-only stops typing but not setText, so showPatient can still fill the street and
    // barangay. The fellow's code box is left out because its look-up depends on the code typed
    // there.
    for (QLineEdit* box : {doctor->code, reader->code, txtHouseStreet, txtBarangay, txtHeight, txtWeight, txtBP, txtOccupation})
        box->setReadOnly(true);

    sstbScreen = new QTabWidget(this);
    sstbScreen->setObjectName(QStringLiteral("sstbScreen"));

    auto* screen1 = new QWidget;
    auto* page1 = new QHBoxLayout(screen1);
    gdEject = new platform::ui::GridEntry(screen1);
    gdEject->setObjectName(QStringLiteral("gdEject"));
    // The grid has no caption label, so this is the name a screen reader has for it.
    gdEject->setAccessibleName(QStringLiteral("Stages"));
    page1->addWidget(gdEject, 3);
    auto* notes1 = new QVBoxLayout;
    txtDiagnosis = textArea(screen1, "txtDiagnosis");
    txtMedication = textArea(screen1, "txtMedication");
    notes1->addLayout(captioned(screen1, QStringLiteral("Diagnosis"), txtDiagnosis));
    notes1->addLayout(captioned(screen1, QStringLiteral("Medication"), txtMedication));
    page1->addLayout(notes1, 1);
    sstbScreen->addTab(screen1, QStringLiteral("Screen &1"));

    auto* screen2 = new QWidget;
    auto* page2 = new QVBoxLayout(screen2);
    gdRec = new platform::ui::GridEntry(screen2);
    gdRec->setObjectName(QStringLiteral("gdRec"));
    gdRec->setAccessibleName(QStringLiteral("Recovery"));
    page2->addWidget(gdRec);
    auto* below2 = new QHBoxLayout;
    auto* left2 = new QVBoxLayout;
    auto* score = new QHBoxLayout;
    score->addWidget(new QLabel(QStringLiteral("Procedure Duration Score:"), screen2));
    txtMinutes = new QLineEdit(screen2);
    txtMinutes->setObjectName(QStringLiteral("txtMinutes"));
    txtSeconds = new QLineEdit(screen2);
    txtSeconds->setObjectName(QStringLiteral("txtSeconds"));
    score->addWidget(platform::ui::captionLabel(screen2, QStringLiteral("Minutes:"), txtMinutes));
    score->addWidget(txtMinutes);
    score->addWidget(platform::ui::captionLabel(screen2, QStringLiteral("Seconds:"), txtSeconds));
    score->addWidget(txtSeconds);
    left2->addLayout(score);
    auto* notes2 = new QHBoxLayout;
    txtResting = textArea(screen2, "txtResting");
    txtDuringandAfter = textArea(screen2, "txtDuringandAfter");
    notes2->addLayout(captioned(screen2, QStringLiteral("Resting:"), txtResting));
    notes2->addLayout(captioned(screen2, QStringLiteral("During and After"), txtDuringandAfter));
    left2->addLayout(notes2, 1);
    below2->addLayout(left2, 3);
    auto* reasons = new QGroupBox(QStringLiteral("Reasons For Termination Of Exercise"), screen2);
    reasons->setObjectName(QStringLiteral("fraReasons"));
    auto* reasonGrid = new QGridLayout(reasons);
    // Nine reasons go in the first column and eight in the second: i = 8 lands in row 8, column 0,
    // and i = 9 in row 0, column 1. The object names count from 0, while the stored members count
    // from 1.
    for (int i = 0; i < 17; ++i) {
        chkReason[i] = new QCheckBox(QLatin1String(kReasons[i]), reasons);
        chkReason[i]->setObjectName(QStringLiteral("chkReason_%1").arg(i));
        reasonGrid->addWidget(chkReason[i], i % 9, i / 9);
    }
    below2->addWidget(reasons, 2);
    page2->addLayout(below2, 1);
    sstbScreen->addTab(screen2, QStringLiteral("Screen &2"));

    auto* screen3 = new QWidget;
    auto* page3 = new QHBoxLayout(screen3);
    auto* left3 = new QVBoxLayout;
    auto* response = new QGroupBox(QStringLiteral(" BP and Heart Rate Response to Exercise"), screen3);
    response->setObjectName(QStringLiteral("fraResponse"));
    auto* responses = new QVBoxLayout(response);
    // Sets bpAnswer_, and the next line hrAnswer_; bindStudy copies both pointers, so the answer
    // boxes have to be built before it runs.
    responses->addWidget(answerBox(response, QStringLiteral("BP"), "optBP", optBP, bpAnswer_, txtBPHeart, "txtBPHeart"));
    responses->addWidget(answerBox(response, QStringLiteral("Heart Rate"), "optHr", optHr, hrAnswer_, txtHR, "txtHR"));
    left3->addWidget(response);
    txtComment = textArea(screen3, "txtComment");
    left3->addLayout(captioned(screen3, QStringLiteral("Comments"), txtComment), 1);
    page3->addLayout(left3, 1);
    auto* right3 = new QVBoxLayout;
    auto* criteria = new QGroupBox(QStringLiteral("Criteria For Abnormal Test"), screen3);
    criteria->setObjectName(QStringLiteral("fraCriteria"));
    auto* criteriaColumn = new QVBoxLayout(criteria);
    for (int i = 0; i < 6; ++i) {
        chkCriteria[i] = new QCheckBox(QLatin1String(kCriteria[i]), criteria);
        chkCriteria[i]->setObjectName(QStringLiteral("chkCriteria_%1").arg(i));
        criteriaColumn->addWidget(chkCriteria[i]);
    }
    right3->addWidget(criteria);
    auto* interpretations = new QGroupBox(QStringLiteral("Interpretations"), screen3);
    interpretations->setObjectName(QStringLiteral("fraInterpretations"));
    auto* mets = new QGridLayout(interpretations);
    // Adds one interpretation line with its unit label and returns the box, so that each member
    // can be set in the same statement.
    const auto metsRow = [&](int r, const char* name, const QString& caption) {
        QLineEdit* box = platform::ui::labelledBox(interpretations, mets, r, 1, name, caption);
        mets->addWidget(new QLabel(QStringLiteral("METS"), interpretations), r, 2);
        return box;
    };
    txtNormStress = metsRow(0, "txtNormStress", QStringLiteral("Normal Stress Test at"));
    txtEquivStress = metsRow(1, "txtEquivStress", QStringLiteral("Equivocal Stress Test at"));
    txtFunc = metsRow(2, "txtFunc", QStringLiteral("Functional Capacity at"));
    txtAbnormalTest = metsRow(3, "txtAbnormalTest", QStringLiteral("Abnormal Test at"));
    txtInadequate = metsRow(4, "txtInadequate", QStringLiteral("Inadequate Stress         Test at"));
    txtHighRisk = metsRow(5, "txtHighRisk", QStringLiteral("High risk category         group at"));
    right3->addWidget(interpretations);
    right3->addStretch();
    page3->addLayout(right3, 1);
    sstbScreen->addTab(screen3, QStringLiteral("Screen &3"));

    auto* screen4 = new QWidget;
    auto* page4 = new QVBoxLayout(screen4);
    auto* echo = new QGroupBox(QStringLiteral("Dobutamine Stress Echocardiographic Results"), screen4);
    echo->setObjectName(QStringLiteral("fraEchoResults"));
    auto* echoLayout = new QVBoxLayout(echo);
    tabResults = new QTabWidget(echo);
    tabResults->setObjectName(QStringLiteral("tabResults"));
    const auto echoTab = [&](const char* name, const QString& caption) {
        QPlainTextEdit* box = textArea(tabResults, name);
        // Some captions carry a leading blank for the tab's look, as " Dobu-Stress Echo" does; the
        // accessible name goes without it.
        box->setAccessibleName(caption.trimmed());
        tabResults->addTab(box, caption);
        return box;
    };
    txtBaseLine = echoTab("txtBaseLine", QStringLiteral("Baseline Study"));
    txtDoppler = echoTab("txtDoppler", QStringLiteral("Doppler Study"));
    txtConclusion1 = echoTab("txtConclusion1", QStringLiteral("Conclusion"));
    txtStressEcho = echoTab("txtStressEcho", QStringLiteral(" Dobu-Stress Echo"));
    txtConclusion2 = echoTab("txtConclusion2", QStringLiteral("Conclussion 2"));
    echoLayout->addWidget(tabResults);
    page4->addWidget(echo);
    sstbScreen->addTab(screen4, QStringLiteral("Screen &4"));

    auto* printFrame = new QGroupBox(this);
    printFrame->setObjectName(QStringLiteral("fraPrint"));
    auto* printRow = new QHBoxLayout(printFrame);
    // These two boxes choose the reports that print() puts in its plan; they are not bound to the
    // study, so they are not stored with it.
    chkForm1 = new QCheckBox(QStringLiteral("Form 1"), printFrame);
    chkForm1->setObjectName(QStringLiteral("chkForm1"));
    chkForm2 = new QCheckBox(QStringLiteral("Form2"), printFrame);
    chkForm2->setObjectName(QStringLiteral("chkForm2"));
    cmdPrint = platform::ui::namedButton(printFrame, "cmdPrint", QStringLiteral("&Print / Save"));
    printRow->addWidget(chkForm1);
    printRow->addWidget(chkForm2);
    printRow->addWidget(cmdPrint);
    cmdSave = platform::ui::namedButton(this, "cmdSave", QStringLiteral("&Save"));
    cmdCancel = platform::ui::namedButton(this, "cmdCancel", QStringLiteral("&Cancel"));

    layOut({details, sstbScreen}, {printFrame}, {cmdSave, cmdCancel});
    // Tab goes through the print frame's boxes to its button, then on to Save.
    QWidget::setTabOrder(txtTechnician, chkForm1);
    // Each call places its second widget directly after its first, so the pairs are given in the
    // order of the chain.
    QWidget::setTabOrder(chkForm1, chkForm2);
    QWidget::setTabOrder(chkForm2, cmdPrint);
    QWidget::setTabOrder(cmdPrint, cmdSave);
    // A twip is 1/1440 inch, so the form opens at 10 by about 7.9 inches.
    resize(platform::ui::twipsToPixels(14400), platform::ui::twipsToPixels(11400));
    serveRequest(doctor, reader, txtResultDate);
    // Has to follow the creation of all the widgets above: the bindings keep copies of the
    // pointers as they stand at this moment.
    bindStudy();

    connect(cmdSave, &QPushButton::clicked, this, [this] { Save_Heart(); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { printOrSave(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { askCancel(); });
}

// Gives each stored widget its member name, the key under which study_ loads it and reads it back.
// One binding serves both directions, so a renamed member or an exchanged pair changes loading and
// saving alike.
void frmDobuStress::bindStudy()
{
    // The first entry spells out the pair type so that auto can deduce the list; the rest follow
    // it. Names alone do not show the pairing: BPText and HeartText belong to the text beside the
    // Normal and Abnormal buttons, and Values1 to Values6 follow the interpretation lines from top
    // to bottom.
    const auto boxes = {std::pair<const char*, QLineEdit*>{"RequestNum", hospital->txtRequestNum},
                        {"FileNum", txtFileNum},
                        {"Score1", txtMinutes},
                        {"Score2", txtSeconds},
                        {"BPText", txtBPHeart},
                        {"HeartText", txtHR},
                        {"Values1", txtNormStress},
                        {"Values2", txtEquivStress},
                        {"Values3", txtFunc},
                        {"Values4", txtAbnormalTest},
                        {"Values5", txtInadequate},
                        {"Values6", txtHighRisk}};
    for (const auto& [member, box] : boxes)
        study_.bind(QLatin1String(member), box);
    // Conclusion goes with txtConclusion1 and Dobutamine with the stress echo tab, so the members
    // do not simply repeat the box names.
    const auto areas = {std::pair<const char*, QPlainTextEdit*>{"Resting", txtResting},
                        {"DuringAfter", txtDuringandAfter},
                        {"Comments", txtComment},
                        {"Baseline", txtBaseLine},
                        {"DopplerStudy", txtDoppler},
                        {"Conclusion", txtConclusion1},
                        {"Dobutamine", txtStressEcho},
                        {"Conclusion2", txtConclusion2},
                        {"Diagnosis", txtDiagnosis},
                        {"Medication", txtMedication}};
    for (const auto& [member, box] : areas)
        study_.bind(QLatin1String(member), box);
    study_.bind(QStringLiteral("ResultDate"), txtResultDate);
    // Baseline is each column's first member, stage s its member s + 1.
    study_.bind(CellBlock::byColumn(CellBlock::span(1, 11), CellBlock::span(1, 4)), gdEject,
                numbered(QStringLiteral("Fraction"), 11) + numbered(QStringLiteral("Dose"), 11) + numbered(QStringLiteral("BP"), 11)
                    + numbered(QStringLiteral("HR"), 11));
    // Blood pressure, heart rate and ejection fraction, time by time.
    study_.bind(CellBlock::byColumn(CellBlock::span(1, 3), CellBlock::span(1, 6)), gdRec, numbered(QStringLiteral("Recovery"), 18));
    // A button group has no text to bind, so it gets a reader and a writer that turn its choice
    // into "N", "A" or empty. The lambdas hold the group pointer by value and do not depend on the
    // loop variable.
    for (auto [member, group] : {std::pair{"BPHeart1", bpAnswer_}, std::pair{"BPHeart2", hrAnswer_}})
        study_.bind(
            QLatin1String(member), [group] { return QVariant(answerOf(*group)); },
            [group](const QVariant& v) { showAnswer(*group, v.toString()); });
    // A ticked box is kept as "Y" and an unticked one as an empty string. On loading, only an
    // exact "Y" ticks the box; any other value clears it, so no tick is left over from the record
    // shown before.
    const auto ticks = [this](const QString& stem, QCheckBox* const* boxes, int count) {
        for (int i = 0; i < count; ++i) {
            // A local copy, because both lambdas outlive the loop and each needs its own box.
            QCheckBox* box = boxes[i];
            study_.bind(
                stem + QString::number(i + 1), [box] { return QVariant(box->isChecked() ? QStringLiteral("Y") : QString()); },
                [box](const QVariant& v) { box->setChecked(v.toString() == QLatin1String("Y")); });
        }
    };
    // The counts come from the arrays, giving Reasons1 to Reasons17 here and Criteria1 to
    // Criteria6 below.
    ticks(QStringLiteral("Reasons"), chkReason.data(), int(chkReason.size()));
    ticks(QStringLiteral("Criteria"), chkCriteria.data(), int(chkCriteria.size()));
    // Comes last, when study_ already holds every binding made above.
    limitToColumns(study_);
}

// The public way to save, and the same path the Save button takes.
void frmDobuStress::Save_Heart() { runSave(SaveTrigger::Save); }

void frmDobuStress::setUpStudy()
{
    // First, because the heading row made taller below and the rows measured after it exist only
    // once the grids have their size.
    InitStageGrids();
    // The captions take two lines rather than being cut short.
    for (platform::ui::GridEntry* grid : {gdEject, gdRec}) {
        grid->setWordWrap(true);
        grid->setRowHeight(0, 600);
    }
    // The recovery grid shows its three rows whole.
    int height = 2 * gdRec->frameWidth();
    // Sums all four rows, heading included, on top of the frame's two edges. It has to come after
    // the heading row was made taller, or the total would fall short and cut off the last row.
    for (int r = 0; r < gdRec->rowCount(); ++r)
        height += gdRec->rowHeight(r);
    gdRec->setFixedHeight(height);
    // Both reports start out chosen; the user unticks the one that is not wanted.
    chkForm1->setChecked(true);
    chkForm2->setChecked(true);
}

// Lays out the cells that bindStudy addresses: row 0 and column 0 hold captions, and the bound
// values start at row 1, column 1. Dose4, for example, is row 4, column 2, the dose of stage 3.
void frmDobuStress::InitStageGrids()
{
    // One heading row, the baseline and ten stages, by one caption column and four values. The
    // binding spans rows 1 to 11 and columns 1 to 4 of this grid.
    gdEject->setRows(12);
    gdEject->setCols(5);
    gdEject->setColWidth(0, 1500);
    for (int c = 1; c <= 4; ++c)
        gdEject->setColWidth(c, 1800);
    // Column 0 carries only row captions; it lies outside the bound cells, so text put there would
    // not be stored.
    gdEject->setColLocked(0, true);
    for (int c = 1; c <= 4; ++c)
        gdEject->setCellText(0, c, QLatin1String(kStageColumns[c - 1]));
    gdEject->setCellText(1, 0, QStringLiteral("BaseLine"));
    gdEject->setCellText(2, 0, QStringLiteral("Stages    1"));
    // Stage n stands in row n + 1, since the baseline has row 1; stage 10 therefore fills row 11,
    // the last one. The blanks shift the number to the right, towards the 1 of the "Stages" row.
    for (int stage = 2; stage <= 10; ++stage)
        gdEject->setCellText(stage + 1, 0, QString(14, QLatin1Char(' ')) + QString::number(stage));

    // Three values at six times, plus the captions: the 18 inner cells match Recovery1 to
    // Recovery18.
    gdRec->setRows(4);
    gdRec->setCols(7);
    // The first time column is wider than the others because "Immediately After" is the longest
    // heading.
    gdRec->setColWidth(1, 1600);
    for (int c = 2; c <= 6; ++c)
        gdRec->setColWidth(c, 1400);
    gdRec->setColLocked(0, true);
    for (int c = 1; c <= 6; ++c)
        gdRec->setCellText(0, c, QLatin1String(kRecoveryTimes[c - 1]));
    for (int r = 1; r <= 3; ++r)
        gdRec->setCellText(r, 0, QLatin1String(kRecoveryRows[r - 1]));
}

// The phone number is not taken from the header but from the session's patient master, so it is
// read only when the header came from there. Address and zip come from the header whatever its
// source.
void frmDobuStress::showPatient(const PatientHeader& h)
{
    if (h.source == PatientHeader::Source::PatientMaster)
        txtPhoneNum->setText(session::state().gPatientMaster->TelNumber);
    txtHouseStreet->setText(h.houseStreet);
    txtBarangay->setText(h.barangay);
    zip->show(h);
}

// Fills in three steps: the log's own values, then the fellow, then the stored study. When
// showRecord_ is false only the result date is shown.
void frmDobuStress::showRequest(const clsLogBook& log)
{
    // Set before the stored study is loaded, so that the record's own ResultDate can still replace
    // the log's through its binding.
    txtResultDate->setValue(log.ResultDate);
    if (!showRecord_)
        return;
    txtTechnician->setText(log.Technician);
    auto& search = *session::state().gCodeSearch;
    const QString fellowId = storedFellowId(requestNum_);
    // An empty id skips the search altogether, and a failed search leaves the fellow's row as it
    // was. DoctorRecord is read straight after the successful search, since the search object is
    // shared by the session.
    if (!fellowId.isEmpty() && search.SearchListing(fellowId, 1))
        fellow->set(search.DoctorRecord.ResultCode, doctorName(search.DoctorRecord, NameStyle::DrFirstLast));
    RecordToForm();
}

// Works through the shared record: the search fills it, asRow turns it into a row, and the
// bindings spread that row over the widgets.
void frmDobuStress::RecordToForm()
{
    clsDobuStress& record = clsDobuStress::shared();
    // With no stored test for this request the widgets keep what they show, including the date
    // just taken from the log.
    if (!record.SearchDobuStressTest(requestNum_))
        return;
    const platform::db::Rows stored = record.asRow();
    study_.load(stored.first());
}

// Takes the widgets' present values into the shared record in one go. The record does not follow
// the typing, so this has to run before each store.
void frmDobuStress::FormToRecord() { clsDobuStress::shared().setArguments(study_.arguments(QString())); }

// Gives the code as it stands in the box, not the name beside it; the other two values stay empty
// for this test.
TailSource frmDobuStress::tailSource() const { return {fellow->code->text(), {}, {}}; }

// Runs on the caller's connection and neither commits nor rolls back itself; throwing is how it
// reports failure to the save.
void frmDobuStress::writeExamRow(platform::db::Connection& c)
{
    // Without this step the shared record would store whatever it held from its last search or
    // save.
    FormToRecord();
    // The record has told why; the save rolls back.
    if (!clsDobuStress::shared().SaveDobuStressTest(c))
        throw std::runtime_error("the dobutamine stress test was not stored");
}

// Yes goes straight to print() and starts no save; any other answer starts the save with the
// PrintSave trigger, which tells it apart from the plain Save button.
void frmDobuStress::printOrSave()
{
    if (platform::ui::msgBox(QStringLiteral("Do You want to View Result without saving?"), platform::ui::vbYesNo | platform::ui::vbQuestion,
                             QStringLiteral("Message"))
        == platform::ui::vbYes)
        print();
    else
        runSave(SaveTrigger::PrintSave);
}

// Collects the ticked reports in one plan, form 1 before form 2, and runs them together. With
// neither box ticked the plan goes on empty.
void frmDobuStress::print()
{
    platform::ui::guarded([this] {
        PrintPlan plan;
        // Form 1 takes its file and caption from report(), so a change there reaches this path
        // too; form 2's file is named only here.
        if (chkForm1->isChecked())
            plan.reports << ReportCall{report().file, report().caption, {requestNum_}, {}};
        if (chkForm2->isChecked())
            plan.reports << ReportCall{QStringLiteral("DobuStressTest2.rpt"), kCaption, {requestNum_}, {}};
        runPrintPlan(plan);
    });
}

ReportChoice frmDobuStress::report() const { return {QStringLiteral("DobuStressTest.rpt"), kCaption}; }

// Sees the keys that the focused widget has not used up. A plain text edit takes Enter as a new
// line, so typing in the notes and echo findings does not come through here.
void frmDobuStress::keyPressEvent(QKeyEvent* event)
{
    // Enter moves nowhere; on a command button it presses it.
    if (platform::ui::isEnterKey(*event)) {
        // The return that follows keeps Enter from the base class, whatever had the focus; all
        // other keys go on to it.
        platform::ui::enterPressesButton(*this, *event);
        return;
    }
    LogBookServiceForm::keyPressEvent(event);
}

} // namespace results
