/*
 * Builds the ambulatory ECG report's header and four tabbed pages inside the frame that
 * AmbulatoryForm supplies, and ties the controls to the arguments of the report's writer. The
 * constructor makes the controls, hands them over as the result area, chooses which of them mark
 * the report as changed, sets the tab order and binds them to study_. After that the base class
 * does the work through study_: its Form_Load runs the setters on a stored row and its
 * writeExamRow runs the getters for a save. reportPlan takes the same arguments for the printout,
 * so one binding serves load, save and print.
 */
#include "results/ambulatory/frm_abp.h"

#include "platform/core/date_text.h"
#include "platform/ui/form_layout.h"
#include "results/framework/older_report_print.h"
#include "results/framework/result_parts.h"
#include "server/exam_tables/exam_ambulatory_ecg.h"
#include "session/session.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>

namespace results {

namespace {

// Also used without a caption, as a nearly frameless holder that keeps the controls of an inner
// question together. Flat takes away most of the frame, so these holders do not look like titled
// sections.
QGroupBox* panel(QWidget* parent, const QString& caption = {})
{
    auto* box = new QGroupBox(caption, parent);
    box->setFlat(caption.isEmpty());
    return box;
}

// The buttons of one group exclude each other wherever they sit; none is
// chosen until the user or the load chooses one.
QButtonGroup* group(QWidget* form)
{
    // The form owns the group, while the buttons belong to their panels. Once a button of an
    // exclusive group is chosen, a click can move the choice to another button but cannot clear
    // it, so the user cannot go back to "none chosen".
    auto* g = new QButtonGroup(form);
    g->setExclusive(true);
    return g;
}

// The button joins the group without an id of its own. What is stored for a choice therefore comes
// from the code paired with the button in bindOptions, not from the group's ids or the object
// name.
QRadioButton* option(QWidget* parent, QButtonGroup* g, const QString& name, const QString& caption)
{
    auto* button = new QRadioButton(caption, parent);
    button->setObjectName(name);
    g->addButton(button);
    return button;
}

// The width is a minimum counted in zeros: with a zero 7 pixels wide, the default of 8 gives 8 * 7
// + 12 = 68 pixels. It does not limit how much can be typed.
QLineEdit* finding(QWidget* parent, const QString& name, int chars = 8)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QLatin1Char('0')) * chars + 12);
    return box;
}

// A box at (row, column) of `grid` under the caption in the column before it.
QLineEdit* captioned(QWidget* parent, QGridLayout* grid, int row, int column, const QString& name, const QString& caption, int chars = 8)
{
    // The caption takes column - 1, so column must be at least 1 and the cell before it free.
    // Column 3, for example, puts the caption in column 2, next to a box in column 1.
    QLineEdit* box = finding(parent, name, chars);
    grid->addWidget(platform::ui::captionLabel(parent, caption, box), row, column - 1);
    grid->addWidget(box, row, column);
    return box;
}

// The row has no parent yet: the caller must add it to a layout or set it on a panel, which then
// owns it. The stretch at the end keeps the widgets together at the left when the panel is wider
// than they need.
QHBoxLayout* side(std::initializer_list<QWidget*> widgets)
{
    auto* row = new QHBoxLayout;
    for (QWidget* w : widgets)
        row->addWidget(w);
    row->addStretch();
    return row;
}

QString indexed(const char* name, int index) { return QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index); }

} // namespace

// The controls must all exist before the second half of this constructor: findChildren there
// collects the radio buttons, and the tab order and the bindings take the pointers as they are at
// that moment. A control added to a page therefore also needs its place in the tab order and its
// binding further down.
frmABP::frmABP(QWidget* parent)
    : AmbulatoryForm(QStringLiteral("frmABP"), QStringLiteral("Ambulatory ECG Report"), server::exam::ambulatoryEcgWriter(), parent)
{
    auto* results = panel(this, QStringLiteral("Results"));
    results->setObjectName(QStringLiteral("fraResults"));
    auto* resultsLayout = new QVBoxLayout(results);
    auto* header = new QGridLayout;
    txtMedications = multiLineBox(results, "txtMedications", 2);
    txtIndication = multiLineBox(results, "txtIndication", 2);
    // The header grid pairs captions in even columns with boxes in odd ones, up to column 9.
    // Medication spans columns 1 to 3 and Indication 5 to 9, so that both line up with the pairs
    // of the rows below.
    header->addWidget(platform::ui::captionLabel(results, QStringLiteral("Medication"), txtMedications), 0, 0);
    header->addWidget(txtMedications, 0, 1, 1, 3);
    header->addWidget(platform::ui::captionLabel(results, QStringLiteral("Indication"), txtIndication), 0, 4);
    header->addWidget(txtIndication, 0, 5, 1, 5);
    // Room for a date with its time: "12/31/2026 12:59:59 PM" has 22 characters. showNewResult
    // puts such a text in the record date box.
    const int momentChars = 22;
    txtDx = finding(results, QStringLiteral("txtDx"), 20);
    header->addWidget(platform::ui::captionLabel(results, QStringLiteral("Dx"), txtDx), 1, 0);
    header->addWidget(txtDx, 1, 1, 1, 3);
    txtPhcNo = captioned(results, header, 1, 5, QStringLiteral("txtPhcNo"), QStringLiteral("PHC No."), 10);
    txtHolter = captioned(results, header, 1, 7, QStringLiteral("txtHolter"), QStringLiteral("Holter No."), 10);
    txtRecordDate = captioned(results, header, 1, 9, QStringLiteral("txtRecordDate"), QStringLiteral("Record Date"), momentChars);
    txtStart = captioned(results, header, 2, 1, QStringLiteral("txtStart"), QStringLiteral("Time Started"), 10);
    txtFinish = captioned(results, header, 2, 3, QStringLiteral("txtFinish"), QStringLiteral("Finished"), 10);
    txtTotal = captioned(results, header, 2, 5, QStringLiteral("txtTotal"), QStringLiteral("Total Time"), 10);
    header->setColumnStretch(5, 1);
    resultsLayout->addLayout(header);
    SSTab1 = new QTabWidget(results);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    resultsLayout->addWidget(SSTab1);

    // Page 1: the basic rhythm and the SA activity.
    auto* page1 = new QWidget(SSTab1);
    auto* page1Layout = new QHBoxLayout(page1);
    auto* basic = panel(page1, QStringLiteral("Basic Rhythm"));
    auto* basicGrid = new QGridLayout(basic);
    QButtonGroup* rhythm = group(this);
    optSinus = option(basic, rhythm, QStringLiteral("optSinus"), QStringLiteral("Sinus"));
    optOthers = option(basic, rhythm, QStringLiteral("optOthers"), QStringLiteral("Others"));
    basicGrid->addLayout(side({optSinus, optOthers}), 0, 0, 1, 4);
    basicGrid->addWidget(new QLabel(QStringLiteral("A.  Heart Rate"), basic), 1, 0, 1, 4);
    txtAverage = captioned(basic, basicGrid, 2, 1, QStringLiteral("txtAverage"), QStringLiteral("Average"));
    basicGrid->addWidget(new QLabel(QStringLiteral("B.  Variability"), basic), 3, 0, 1, 4);
    txtFastest = captioned(basic, basicGrid, 4, 1, QStringLiteral("txtFastest"), QStringLiteral("Fastest"));
    txtActivity[0] = captioned(basic, basicGrid, 4, 3, indexed("txtActivity", 0), QStringLiteral("Activity"), 16);
    txtSlowest = captioned(basic, basicGrid, 5, 1, QStringLiteral("txtSlowest"), QStringLiteral("Slowest"));
    txtActivity[1] = captioned(basic, basicGrid, 5, 3, indexed("txtActivity", 1), QStringLiteral("Activity"), 16);
    basicGrid->setRowStretch(6, 1);
    page1Layout->addWidget(basic);

    auto* sa = panel(page1, QStringLiteral("SA Activity"));
    auto* saLayout = new QVBoxLayout(sa);
    QButtonGroup* saActivity = group(this);
    optSa_Normal = option(sa, saActivity, QStringLiteral("optSa_Normal"), QStringLiteral("Normal"));
    optSa_Abnormal = option(sa, saActivity, QStringLiteral("optSa_Abnormal"), QStringLiteral("Abnormal"));
    saLayout->addLayout(side({optSa_Normal, optSa_Abnormal}));
    auto* saInner = panel(sa);
    auto* saGrid = new QGridLayout(saInner);
    // The groups on this panel know nothing of each other. Choosing SA Block does not clear or
    // disable a chosen kind of pause, and both choices are bound to their own argument, so both
    // are sent by a save.
    QButtonGroup* saKind = group(this);
    optSa_Sinus = option(saInner, saKind, QStringLiteral("optSa_Sinus"), QStringLiteral("Sinus Pause"));
    optSa_Block = option(saInner, saKind, QStringLiteral("optSa_Block"), QStringLiteral("SA Block"));
    auto* pause = panel(saInner);
    auto* pauseLayout = new QVBoxLayout(pause);
    QButtonGroup* pauseKind = group(this);
    optSpon[0] = option(pause, pauseKind, indexed("optSpon", 0), QStringLiteral("Spontaneous"));
    optSpon[1] = option(pause, pauseKind, indexed("optSpon", 1), QStringLiteral("With Preceeding Tachycardia"));
    pauseLayout->addWidget(optSpon[0]);
    pauseLayout->addWidget(optSpon[1]);
    auto* block = panel(saInner);
    auto* blockLayout = new QVBoxLayout(block);
    QButtonGroup* blockKind = group(this);
    optSa_type[0] = option(block, blockKind, indexed("optSa_type", 3), QStringLiteral("2° Type I"));
    optSa_type[1] = option(block, blockKind, indexed("optSa_type", 2), QStringLiteral("2° Type II"));
    blockLayout->addWidget(optSa_type[0]);
    blockLayout->addWidget(optSa_type[1]);
    saGrid->addWidget(optSa_Sinus, 0, 0, 1, 2);
    saGrid->addWidget(optSa_Block, 0, 2, 1, 2);
    saGrid->addWidget(pause, 1, 0, 1, 2);
    saGrid->addWidget(block, 1, 2, 1, 2);
    txtSa_Long = captioned(saInner, saGrid, 2, 1, QStringLiteral("txtSa_Long"), QStringLiteral("Longest"));
    saGrid->addWidget(new QLabel(QStringLiteral("sec."), saInner), 2, 2);
    txtSa_No = captioned(saInner, saGrid, 3, 1, QStringLiteral("txtSa_No"), QStringLiteral("No. of Episodes"));
    saLayout->addWidget(saInner);
    saLayout->addStretch();
    page1Layout->addWidget(sa);
    SSTab1->addTab(page1, QStringLiteral("Page 1"));

    // Page 2: AV and intraventricular conduction.
    auto* page2 = new QWidget(SSTab1);
    auto* page2Layout = new QHBoxLayout(page2);
    auto* av = panel(page2, QStringLiteral("AV Conduction"));
    auto* avLayout = new QVBoxLayout(av);
    QButtonGroup* avConduction = group(this);
    optAv_Normal = option(av, avConduction, QStringLiteral("optAv_Normal"), QStringLiteral("Normal"));
    optAv_Abnormal = option(av, avConduction, QStringLiteral("optAv_Abnormal"), QStringLiteral("Abnormal"));
    avLayout->addLayout(side({optAv_Normal, optAv_Abnormal}));
    auto* avInner = panel(av);
    auto* avGrid = new QGridLayout(avInner);
    // The high grade sits in the same group as the three degrees, so choosing one of the four
    // clears the others. The bindings below rely on this when they split the group over two
    // arguments.
    QButtonGroup* degree = group(this);
    optBlock_i = option(avInner, degree, QStringLiteral("optBlock_i"), QStringLiteral("I° AV Block"));
    optBlock_ii = option(avInner, degree, QStringLiteral("optBlock_ii"), QStringLiteral("2° AV Block"));
    optBlock_iii = option(avInner, degree, QStringLiteral("optBlock_iii"), QStringLiteral("3° AV Block"));
    optHigh = option(avInner, degree, QStringLiteral("optHigh"), QStringLiteral("High Gr. AV Block"));
    avGrid->addWidget(optBlock_i, 0, 0);
    txtPr_Interval = captioned(avInner, avGrid, 0, 2, QStringLiteral("txtPr_Interval"), QStringLiteral("PR Interval"));
    auto* secondType = panel(avInner);
    QButtonGroup* secondKind = group(this);
    optType_i = option(secondType, secondKind, indexed("optType_i", 0), QStringLiteral("Type I"));
    optType_ii = option(secondType, secondKind, indexed("optType_ii", 1), QStringLiteral("Type II"));
    secondType->setLayout(side({optType_i, optType_ii}));
    auto* thirdQrs = panel(avInner);
    QButtonGroup* thirdKind = group(this);
    optNarrow_Qrs = option(thirdQrs, thirdKind, indexed("optNarrow_Qrs", 3), QStringLiteral("Narraw QRS"));
    optWide_qrs = option(thirdQrs, thirdKind, indexed("optWide_qrs", 2), QStringLiteral("Wide QRS"));
    thirdQrs->setLayout(side({optNarrow_Qrs, optWide_qrs}));
    avGrid->addWidget(optBlock_ii, 1, 0);
    avGrid->addWidget(secondType, 1, 1, 1, 2);
    avGrid->addWidget(optBlock_iii, 2, 0);
    avGrid->addWidget(thirdQrs, 2, 1, 1, 2);
    avGrid->addWidget(optHigh, 3, 0);
    txtAv_ratio = captioned(avInner, avGrid, 4, 2, QStringLiteral("txtAv_ratio"), QStringLiteral("AV Conduction Ratio"));
    txtAv_long = captioned(avInner, avGrid, 5, 2, QStringLiteral("txtAv_long"), QStringLiteral("Longest RR Interval"));
    avLayout->addWidget(avInner);
    avLayout->addStretch();
    page2Layout->addWidget(av);

    auto* ivcd = panel(page2, QStringLiteral("IVCD"));
    auto* ivcdLayout = new QVBoxLayout(ivcd);
    QButtonGroup* ivcdKind = group(this);
    const QStringList ivcdCaptions{QStringLiteral("Absent"), QStringLiteral("Intermittent"), QStringLiteral("Persistent")};
    for (int i = 0; i < 3; ++i)
        optIvcd[i] = option(ivcd, ivcdKind, indexed("optIvcd", i), ivcdCaptions[i]);
    ivcdLayout->addLayout(side({optIvcd[0], optIvcd[1], optIvcd[2]}));
    auto* morphology = panel(ivcd);
    auto* morphologyLayout = new QVBoxLayout(morphology);
    morphologyLayout->addWidget(new QLabel(QStringLiteral("Morphology"), morphology));
    QButtonGroup* morphologyKind = group(this);
    const QStringList morphologyCaptions{QStringLiteral("Incomplete"), QStringLiteral("Complete"), QStringLiteral("RBBB Pattern"),
                                         QStringLiteral("LBBB Pattern")};
    // All four share one group, so a bundle pattern and "Complete" or "Incomplete" exclude each
    // other. The button at index i is stored as i + 1: "RBBB Pattern", at index 2, goes as "3".
    for (int i = 0; i < 4; ++i) {
        optMorphology[i] = option(morphology, morphologyKind, indexed("optMorphology", i), morphologyCaptions[i]);
        morphologyLayout->addWidget(optMorphology[i]);
    }
    ivcdLayout->addWidget(morphology);
    ivcdLayout->addStretch();
    page2Layout->addWidget(ivcd);
    SSTab1->addTab(page2, QStringLiteral("Page 2"));

    // Page 3: the ectopic activities.
    auto* page3 = new QWidget(SSTab1);
    auto* page3Layout = new QHBoxLayout(page3);
    auto* supra = panel(page3, QStringLiteral("Supraventricular Ectopic Activities"));
    auto* supraLayout = new QVBoxLayout(supra);
    QButtonGroup* supraKind = group(this);
    optSupra[0] = option(supra, supraKind, indexed("optSupra", 0), QStringLiteral("Absent"));
    optSupra[1] = option(supra, supraKind, indexed("optSupra", 1), QStringLiteral("Present"));
    supraLayout->addLayout(side({optSupra[0], optSupra[1]}));
    auto* supraInner = panel(supra);
    auto* supraGrid = new QGridLayout(supraInner);
    QButtonGroup* occurrence = group(this);
    optPresent[0] = option(supraInner, occurrence, indexed("optPresent", 0), QStringLiteral("Isolated"));
    optPresent[1] = option(supraInner, occurrence, indexed("optPresent", 1), QStringLiteral("Repetitive"));
    supraGrid->addLayout(side({optPresent[0], optPresent[1]}), 0, 0, 1, 4);
    txtNo_Beat = captioned(supraInner, supraGrid, 1, 1, QStringLiteral("txtNo_Beat"), QStringLiteral("No. of Beats"));
    txtLong_dur = captioned(supraInner, supraGrid, 1, 3, QStringLiteral("txtLong_dur"), QStringLiteral("Longest Duration"));
    txtRate = captioned(supraInner, supraGrid, 2, 1, QStringLiteral("txtRate"), QStringLiteral("Rate"));
    txtNo_Episodes = captioned(supraInner, supraGrid, 2, 3, QStringLiteral("txtNo_Episodes"), QStringLiteral("No. of Episodes"));
    supraLayout->addWidget(supraInner);
    auto* qrs = panel(supra);
    QButtonGroup* qrsKind = group(this);
    auto* qrsLabel = new QLabel(QStringLiteral("QRS Configuration"), qrs);
    optQrs[0] = option(qrs, qrsKind, indexed("optQrs", 0), QStringLiteral("Wide"));
    optQrs[1] = option(qrs, qrsKind, indexed("optQrs", 1), QStringLiteral("Narrow"));
    qrs->setLayout(side({qrsLabel, optQrs[0], optQrs[1]}));
    supraLayout->addWidget(qrs);
    supraLayout->addStretch();
    page3Layout->addWidget(supra);

    auto* ventric = panel(page3, QStringLiteral("Ventricular Ectopic Activities"));
    auto* ventricGrid = new QGridLayout(ventric);
    txtLown = captioned(ventric, ventricGrid, 0, 1, QStringLiteral("txtLown"), QStringLiteral("Lown's Grading"), 16);
    txtBasis = captioned(ventric, ventricGrid, 1, 1, QStringLiteral("txtBasis"), QStringLiteral("Basis"), 16);
    txtCoupling = captioned(ventric, ventricGrid, 2, 1, QStringLiteral("txtCoupling"), QStringLiteral("Coupling Interval/s"), 16);
    txtMorphology = captioned(ventric, ventricGrid, 3, 1, QStringLiteral("txtMorphology"), QStringLiteral("Morphology"), 16);
    // One group covers the three buttons although they end up in two layouts, the third and second
    // in the inner grid. Repetitive Beats is thus cleared when Monomorphic or Polymorphic is
    // chosen, and one argument, ven_rep, carries the choice.
    QButtonGroup* ventricKind = group(this);
    optVentric[0] = option(ventric, ventricKind, indexed("optVentric", 0), QStringLiteral("Repetitive Beats"));
    optVentric[1] = option(ventric, ventricKind, indexed("optVentric", 1), QStringLiteral("Monomorphic"));
    optVentric[2] = option(ventric, ventricKind, indexed("optVentric", 2), QStringLiteral("Polymorphic"));
    ventricGrid->addWidget(optVentric[0], 4, 0, 1, 2);
    // A grid of its own, so that each kind of run stands in one line with its longest duration:
    // button in column 0, caption in 1, box in 2. Its widgets are made as children of the panel,
    // since a layout cannot be a widget's parent.
    auto* runs = new QGridLayout;
    runs->addWidget(optVentric[1], 0, 0);
    txtMor_Long = captioned(ventric, runs, 0, 2, QStringLiteral("txtMor_Long"), QStringLiteral(": Longest Duration"));
    runs->addWidget(optVentric[2], 1, 0);
    txtPol_Long = captioned(ventric, runs, 1, 2, QStringLiteral("txtPol_Long"), QStringLiteral(": Longest Duration"));
    ventricGrid->addLayout(runs, 5, 0, 1, 2);
    ventricGrid->setRowStretch(6, 1);
    page3Layout->addWidget(ventric);
    SSTab1->addTab(page3, QStringLiteral("Page 3"));

    // Page 4: the ST segment shift, the other symptoms and the conclusion.
    auto* page4 = new QWidget(SSTab1);
    auto* page4Layout = new QVBoxLayout(page4);
    auto* st = panel(page4, QStringLiteral("ST Segment Shift"));
    auto* stGrid = new QGridLayout(st);
    QButtonGroup* shift = group(this);
    optSt_Seg[0] = option(st, shift, indexed("optSt_Seg", 0), QStringLiteral("Absent"));
    optSt_Seg[1] = option(st, shift, indexed("optSt_Seg", 1), QStringLiteral("Present"));
    // Present is shown before Absent, the other way round from the array. The codes go with the
    // index, not with the place on the screen: index 0 is "A" and index 1 is "P".
    stGrid->addLayout(side({optSt_Seg[1], optSt_Seg[0]}), 0, 0, 1, 9);
    // One caption over the elevation's and the depression's box of each column.
    txtElevation = finding(st, QStringLiteral("txtElevation"), 6);
    txtEle_Time = finding(st, QStringLiteral("txtEle_Time"));
    txtEle_Dur = finding(st, QStringLiteral("txtEle_Dur"));
    txtEle_Symp = finding(st, QStringLiteral("txtEle_Symp"), 16);
    txtDepression = finding(st, QStringLiteral("txtDepression"), 6);
    txtDep_Time = finding(st, QStringLiteral("txtDep_Time"));
    txtDep_Dur = finding(st, QStringLiteral("txtDep_Dur"));
    txtDep_Symp = finding(st, QStringLiteral("txtDep_Symp"), 16);
    const QStringList columns{QStringLiteral("Time"), QStringLiteral("Duration"), QStringLiteral("Symptoms")};
    // In each row entry 0 is the box measured in mm and entries 1 to 3 stand under the column
    // captions, hence the c + 1 in the loops. For r = 1 and c = 2 that is rows[1][3], txtDep_Symp,
    // placed in grid row 3 and column 5.
    const std::array<std::array<QLineEdit*, 4>, 2> rows{{{txtElevation, txtEle_Time, txtEle_Dur, txtEle_Symp},
                                                         {txtDepression, txtDep_Time, txtDep_Dur, txtDep_Symp}}};
    const QStringList rowCaptions{QStringLiteral("Elevation"), QStringLiteral("Depression")};
    for (int c = 0; c < 3; ++c)
        stGrid->addWidget(platform::ui::captionLabel(st, columns[c], rows[0][c + 1]), 1, 3 + c);
    for (int r = 0; r < 2; ++r) {
        stGrid->addWidget(platform::ui::captionLabel(st, rowCaptions[r], rows[r][0]), 2 + r, 0);
        stGrid->addWidget(rows[r][0], 2 + r, 1);
        stGrid->addWidget(new QLabel(QStringLiteral("mm"), st), 2 + r, 2);
        // The captions above were made for the elevation's boxes. The depression's boxes have none
        // of their own, so they get the column's caption as accessible name.
        for (int c = 0; c < 3; ++c) {
            stGrid->addWidget(rows[r][c + 1], 2 + r, 3 + c);
            if (r == 1)
                rows[r][c + 1]->setAccessibleName(columns[c]);
        }
    }
    stGrid->addWidget(new QLabel(QStringLiteral("Total No. of Episodes :"), st), 4, 0, 1, 3);
    auto* totals = new QGridLayout;
    txtSymptomatic = captioned(st, totals, 0, 1, QStringLiteral("txtSymptomatic"), QStringLiteral("Symptomatic"));
    txtAsymptomatic = captioned(st, totals, 0, 3, QStringLiteral("txtAsymptomatic"), QStringLiteral("Asymptomatic"));
    totals->setColumnStretch(4, 1);
    stGrid->addLayout(totals, 5, 0, 1, 6);
    stGrid->setColumnStretch(5, 1);
    page4Layout->addWidget(st);
    txtOther_Symptoms = multiLineBox(page4, "txtOther_Symptoms", 3);
    page4Layout->addWidget(platform::ui::captionLabel(page4, QStringLiteral("Other Symptoms :"), txtOther_Symptoms));
    page4Layout->addWidget(txtOther_Symptoms);
    txtConclusion = multiLineBox(page4, "txtConclusion", 3);
    page4Layout->addWidget(platform::ui::captionLabel(page4, QStringLiteral("Conclusion :"), txtConclusion));
    page4Layout->addWidget(txtConclusion);
    page4Layout->addStretch();
    SSTab1->addTab(page4, QStringLiteral("Page 4"));
    SSTab1->setCurrentIndex(0);
    // The base class inserts the area just before the last item of its layout, which is the button
    // row. The call relies on that row still being last.
    setResultArea(results);

    // The findings mark the report as changed, and Enter moves on from them;
    // the recording's header, and the second button of three groups, do neither.
    const QList<QLineEdit*> findings{txtAverage,     txtFastest,    txtSlowest,   txtActivity[0],   txtActivity[1], txtSa_Long,
                                     txtSa_No,       txtPr_Interval, txtAv_ratio, txtAv_long,       txtNo_Beat,     txtRate,
                                     txtLong_dur,    txtNo_Episodes, txtLown,     txtCoupling,      txtBasis,       txtMorphology,
                                     txtMor_Long,    txtPol_Long,    txtElevation, txtEle_Time,     txtEle_Dur,     txtEle_Symp,
                                     txtDepression,  txtDep_Time,    txtDep_Dur,  txtDep_Symp,      txtSymptomatic, txtAsymptomatic};
    // The mark hangs on textChanged, which setText raises as well as typing. Loading a stored
    // report with findings in it therefore marks it as changed, and closing it then asks whether
    // to save.
    for (QLineEdit* box : findings)
        marksChange(box);
    for (QTextEdit* box : {txtMedications, txtOther_Symptoms, txtConclusion}) {
        marksChange(box);
        entersThenMovesOn(box);
    }
    // For the three buttons passed over, the mark does not come from their partners either. Going
    // from Sinus to Others unchecks optSinus, but marksChange reacts to a button being chosen and
    // not to one being cleared, so this step alone leaves the report unmarked.
    for (QAbstractButton* button : findChildren<QRadioButton*>())
        if (button != optOthers && button != optType_ii && button != optWide_qrs)
            marksChange(button);
        else
            staysOnEnter(button);
    for (QLineEdit* box : {txtDx, txtPhcNo, txtHolter, txtRecordDate, txtStart, txtFinish, txtTotal})
        staysOnEnter(box);
    // Indication gets neither the change mark nor the Enter filter that Medication has; here Tab
    // is merely made to leave the box instead of entering a tab character.
    txtIndication->setTabChangesFocus(true);

    // The header, the pages 1 to 3, the patient and the hospital, the exam,
    // page 4 from its foot up, the buttons from Exit, and the record date last.
    const QList<QWidget*> order{txtMedications,
                                txtIndication,
                                txtDx,
                                txtPhcNo,
                                txtHolter,
                                txtStart,
                                txtFinish,
                                txtTotal,
                                SSTab1->tabBar(),
                                optSinus,
                                optOthers,
                                txtAverage,
                                txtFastest,
                                txtActivity[0],
                                txtSlowest,
                                txtActivity[1],
                                optSa_Normal,
                                optSa_Abnormal,
                                optSa_Sinus,
                                optSa_Block,
                                optSpon[0],
                                optSpon[1],
                                optSa_type[0],
                                optSa_type[1],
                                txtSa_Long,
                                txtSa_No,
                                optAv_Normal,
                                optAv_Abnormal,
                                optBlock_i,
                                optBlock_ii,
                                optBlock_iii,
                                txtPr_Interval,
                                optType_i,
                                optType_ii,
                                optNarrow_Qrs,
                                optWide_qrs,
                                optHigh,
                                txtAv_ratio,
                                txtAv_long,
                                optIvcd[0],
                                optIvcd[1],
                                optIvcd[2],
                                optMorphology[0],
                                optMorphology[1],
                                optMorphology[2],
                                optMorphology[3],
                                optSupra[0],
                                optSupra[1],
                                optPresent[0],
                                optPresent[1],
                                txtNo_Beat,
                                txtLong_dur,
                                txtRate,
                                txtNo_Episodes,
                                optQrs[0],
                                optQrs[1],
                                txtLown,
                                txtBasis,
                                txtCoupling,
                                txtMorphology,
                                optVentric[0],
                                optVentric[1],
                                txtMor_Long,
                                optVentric[2],
                                txtPol_Long,
                                patient->txtSex,
                                patient->txtAge,
                                patient->txtBdate,
                                patient->txtMname,
                                patient->txtFname,
                                patient->txtLname,
                                hospital->txtHospNum,
                                hospital->txtIdNum,
                                hospital->txtAdmDate,
                                hospital->txtRoom,
                                hospital->txtRequestNum,
                                hospital->txtTransDate,
                                doctor->button,
                                txtResultDate,
                                doctor->name,
                                txtExamName,
                                reader->button,
                                reader->name,
                                txtConclusion,
                                txtOther_Symptoms,
                                txtAsymptomatic,
                                txtSymptomatic,
                                txtDep_Symp,
                                txtEle_Symp,
                                txtDep_Dur,
                                txtEle_Dur,
                                txtDep_Time,
                                txtEle_Time,
                                txtDepression,
                                txtElevation,
                                optSt_Seg[1],
                                optSt_Seg[0],
                                cmdExit,
                                cmdIgnore,
                                cmdSave,
                                cmdSavePrint,
                                txtRecordDate};
    // Qt chains the order pair by pair, each control being placed right after the one before it.
    // The pairs must run from the front of the list to its end; a control put in the list twice
    // would be moved to its later place and break the chain.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    // Tab passes over controls on a page that is not showing, so the order alone would not lead
    // from one page to the next. Each entry names the control being left, the tab's index counted
    // from 0, and the control to go to: leaving txtSa_No shows index 1, "Page 2", and goes to
    // optAv_Normal. Page 4 is entered from the cardiologist's name, since the patient, hospital
    // and exam boxes come after page 3.
    pageEntries_ = {{txtSa_No, 1, optAv_Normal}, {optMorphology[3], 2, optSupra[0]}, {reader->name, 3, txtConclusion}};

    // The report in the order of its writer's arguments, each as the save sends it.
    bindTrimmed(QStringLiteral("phc_no"), txtPhcNo);
    bindTrimmed(QStringLiteral("holter_no"), txtHolter);
    bindTrimmed(QStringLiteral("Dx"), txtDx);
    study_.bind(QStringLiteral("Indication"), txtIndication);
    study_.bind(QStringLiteral("Medication"), txtMedications);
    // The record date goes as a date; a text that reads as none goes as typed, trimmed.
    study_.bind(
        QStringLiteral("recorddate"),
        [this] {
            // The text is trimmed before it is read as a date. A date is sent in the form toMdy
            // gives it, whatever way it was typed; something like " unknown " goes as "unknown",
            // and an empty box as an empty text.
            const QString text = txtRecordDate->text().trimmed();
            const QDate date = platform::parseMdy(text);
            return QVariant(date.isValid() ? platform::toMdy(date) : text);
        },
        [this](const QVariant& v) {
            const QDate date = platform::parseMdy(v.toString());
            txtRecordDate->setText(date.isValid() ? platform::toMdy(date) : v.toString());
        });
    bindTrimmed(QStringLiteral("time_start"), txtStart);
    bindTrimmed(QStringLiteral("time_finis"), txtFinish);
    bindTrimmed(QStringLiteral("tottime"), txtTotal);
    bindOptions(QStringLiteral("basic"), {{optSinus, "S"}, {optOthers, "O"}});
    bindTrimmed(QStringLiteral("heart_ave"), txtAverage);
    bindTrimmed(QStringLiteral("far_fast"), txtFastest);
    bindTrimmed(QStringLiteral("far_active"), txtActivity[0]);
    bindTrimmed(QStringLiteral("var_slow"), txtSlowest);
    bindTrimmed(QStringLiteral("var_active"), txtActivity[1]);
    bindOptions(QStringLiteral("sa_active"), {{optSa_Normal, "N"}, {optSa_Abnormal, "A"}});
    bindOptions(QStringLiteral("sa_sinus"), {{optSa_Sinus, "1"}, {optSa_Block, "2"}});
    bindOptions(QStringLiteral("sinus_sponwith"), {{optSpon[0], "1"}, {optSpon[1], "2"}});
    bindOptions(QStringLiteral("sinus_block"), {{optSa_type[0], "1"}, {optSa_type[1], "2"}});
    bindTrimmed(QStringLiteral("longest"), txtSa_Long);
    bindTrimmed(QStringLiteral("no_episode"), txtSa_No);
    bindOptions(QStringLiteral("av_norab"), {{optAv_Normal, "N"}, {optAv_Abnormal, "A"}});
    // One group gives two values: the degree of the block, or the high grade.
    bindOptions(QStringLiteral("av_block"), {{optBlock_i, "1"}, {optBlock_ii, "2"}, {optBlock_iii, "3"}});
    bindTrimmed(QStringLiteral("pr_inter"), txtPr_Interval);
    bindOptions(QStringLiteral("av_type"), {{optType_i, "1"}, {optType_ii, "2"}});
    bindOptions(QStringLiteral("av_qrs"), {{optNarrow_Qrs, "1"}, {optWide_qrs, "2"}});
    // With the high grade chosen, av_block sends an empty text and av_high sends "2"; with the
    // third degree, av_block sends "3" and av_high an empty text. On load each argument checks its
    // own button, and since the buttons share a group, a row that carried both would end with the
    // one set last.
    bindOptions(QStringLiteral("av_high"), {{optHigh, "2"}});
    bindTrimmed(QStringLiteral("av_conduct"), txtAv_ratio);
    bindTrimmed(QStringLiteral("long_rr"), txtAv_long);
    bindOptions(QStringLiteral("ivcd"), {{optIvcd[0], "1"}, {optIvcd[1], "2"}, {optIvcd[2], "3"}});
    bindOptions(QStringLiteral("morpho"), {{optMorphology[0], "1"}, {optMorphology[1], "2"}, {optMorphology[2], "3"}, {optMorphology[3], "4"}});
    bindOptions(QStringLiteral("supra"), {{optSupra[0], "A"}, {optSupra[1], "P"}});
    bindOptions(QStringLiteral("qrs_config"), {{optQrs[0], "W"}, {optQrs[1], "N"}});
    bindOptions(QStringLiteral("supra_pre"), {{optPresent[0], "1"}, {optPresent[1], "2"}});
    bindTrimmed(QStringLiteral("no_beats"), txtNo_Beat);
    bindTrimmed(QStringLiteral("Rate"), txtRate);
    bindTrimmed(QStringLiteral("long_dur"), txtLong_dur);
    bindTrimmed(QStringLiteral("sup_no"), txtNo_Episodes);
    bindTrimmed(QStringLiteral("ven_lown"), txtLown);
    bindTrimmed(QStringLiteral("ven_basic"), txtBasis);
    bindTrimmed(QStringLiteral("ven_coup"), txtCoupling);
    bindTrimmed(QStringLiteral("ven_morpho"), txtMorphology);
    bindOptions(QStringLiteral("ven_rep"), {{optVentric[0], "1"}, {optVentric[1], "2"}, {optVentric[2], "3"}});
    bindTrimmed(QStringLiteral("mon_long"), txtMor_Long);
    bindTrimmed(QStringLiteral("poly_long"), txtPol_Long);
    bindOptions(QStringLiteral("st_seg"), {{optSt_Seg[0], "A"}, {optSt_Seg[1], "P"}});
    bindTrimmed(QStringLiteral("st_elev"), txtElevation);
    bindTrimmed(QStringLiteral("st_time"), txtEle_Time);
    bindTrimmed(QStringLiteral("st_dur"), txtEle_Dur);
    bindTrimmed(QStringLiteral("st_symptom"), txtEle_Symp);
    bindTrimmed(QStringLiteral("st_dep"), txtDepression);
    bindTrimmed(QStringLiteral("stdep_time"), txtDep_Time);
    bindTrimmed(QStringLiteral("stdep_dur"), txtDep_Dur);
    bindTrimmed(QStringLiteral("stdep_symp"), txtDep_Symp);
    bindTrimmed(QStringLiteral("symp_total"), txtSymptomatic);
    bindTrimmed(QStringLiteral("asym_total"), txtAsymptomatic);
    study_.bind(QStringLiteral("oth_symp"), txtOther_Symptoms);
    study_.bind(QStringLiteral("Conclusion"), txtConclusion);
}

// Trims when the value is read for a save or a printout, so the box itself keeps the blanks as
// typed. The other way, the stored value is shown as it comes, and a null value empties the box.
void frmABP::bindTrimmed(const QString& argument, QLineEdit* box)
{
    study_.bind(argument, [box] { return QVariant(box->text().trimmed()); }, [box](const QVariant& v) { box->setText(v.toString()); });
}

void frmABP::bindOptions(const QString& argument, Codes codes)
{
    // Each of the two lambdas keeps its own copy of this list, with the codes turned into strings.
    // Nothing they read later depends on the argument, which may be gone once the constructor has
    // ended.
    QVector<std::pair<QRadioButton*, QString>> buttons;
    for (const auto& [button, code] : codes)
        buttons.append({button, QLatin1String(code)});
    study_.bind(
        argument,
        [buttons] {
            for (const auto& [button, code] : buttons)
                if (button->isChecked())
                    return QVariant(code);
            // No button chosen is sent as an empty text, so an unanswered question is still an
            // argument and the others keep their places.
            return QVariant(QString());
        },
        [buttons](const QVariant& v) {
            // The code must match exactly. "2" for av_type checks optType_ii; an empty or unknown
            // code checks nothing and also clears nothing, so the setter relies on a form where no
            // choice has been made yet. Checking a button raises toggled, which marks the report
            // as changed where marksChange was connected.
            for (const auto& [button, code] : buttons)
                if (v.toString() == code)
                    button->setChecked(true);
        });
}

// The base's Form_Load calls this for a new result whose request header was found. The record date
// box is not among those that mark a change, so filling it does not by itself make closing ask for
// a save.
void frmABP::showNewResult(const QString& now) { txtRecordDate->setText(now); }

// Medication stands in the header above the tabs, so it is visible whichever page is showing. The
// base class gives the focus to a visible box alone, and a box on one of the pages would often
// fail that test.
QWidget* frmABP::activationBox() const { return txtMedications; }

// Qt calls this for Tab and Shift+Tab. Going forward from one of the controls in pageEntries_ is
// handled here, and returning true tells Qt that the focus has moved. Going back, and leaving any
// other control, is left to the base class, so Shift+Tab does not turn the pages back.
bool frmABP::focusNextPrevChild(bool next)
{
    if (next)
        for (const PageEntry& e : pageEntries_)
            if (QApplication::focusWidget() == e.from) {
                // The page has to be showing before the focus is set, as a control on a hidden
                // page cannot take the focus at once.
                SSTab1->setCurrentIndex(e.page);
                e.first->setFocus(Qt::TabFocusReason);
                return true;
            }
    return AmbulatoryForm::focusNextPrevChild(next);
}

// Collects the values from the form as it stands and writes nothing itself. arguments is called
// with an empty mode and an empty request number because both stand at the front of its list, and
// mid(2) cuts them off again. A writer with another number of leading values would need another
// cut.
PrintPlan frmABP::reportPlan() const
{
    // The report's values as the save sends them, without its mode and request number.
    QVariantList values = study_.arguments(QString(), {{study_.writer().table->key, QString()}}).mid(2);
    // Six values follow the report's own: patient name, age, sex, doctor, cardiologist and the
    // user's name. They go to the procedure as one list, so their order must match its parameters.
    // The names are the texts shown in the boxes, in whichever style they were loaded or picked,
    // and a current user must be set.
    values << patientName() << patient->txtAge->text() << patient->txtSex->text() << doctor->name->text() << reader->name->text()
           << session::state().gCurrentUser->employeename();
    return olderReportPlan(QStringLiteral("Cardio..sp_hrtaddambecg_rep"), values, QStringLiteral("amb_rep.rpt"));
}

} // namespace results
