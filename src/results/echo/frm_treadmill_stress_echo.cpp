/*
 * Edits the program's one stress echo record through the 2-D echo frame, to which the constructor
 * adds a page for the baseline, the stress findings and the conclusion. RecordToForm looks the
 * request up and copies the record into the widgets; FormToRecord copies the widgets back, and
 * writeExamRow runs it just before the record is saved. Record::shared() is a single object that
 * keeps what was last put into it, so it has to be refilled from the form before each save.
 */
#include "results/echo/frm_treadmill_stress_echo.h"

#include "platform/report/report_template.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/form_layout.h"
#include "platform/ui/rich_text_box.h"
#include "platform/ui/tab_control.h"
#include "results/framework/result_parts.h"
#include "server/exam_tables/exam_stress_echo.h"
#include "session/report_service.h"
#include "session/session.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace results {

namespace {

using Record = clsStressEcho;

// Which member each one-line box of the frame carries.
constexpr std::pair<Record::Field, const char*> kBoxes[] = {
    {Record::kLVIDed, "txtLVIDed"},         {Record::kLVIDes, "txtLVIDes"},         {Record::kLVvolEd, "txtLVed"},
    {Record::kLVvolEs, "txtLVes"},          {Record::kFs, "txtFS"},                 {Record::kEf, "txtEF"},
    {Record::kCardiac, "txtCardiac"},       {Record::kOutPut, "txtOutput"},         {Record::kAortaEd, "txtAorta"},
    {Record::kLaEs, "txtLA"},               {Record::kRVIDed, "txtRVID"},           {Record::kRa, "txtRA"},
    {Record::kIVSTed, "txtIVSTed"},         {Record::kIVSTes, "txtIVSTes"},         {Record::kPLWTed, "txtPLWTed"},
    {Record::kPLWTes, "txtPLWTes"},         {Record::kEpss, "txtEPSS"},             {Record::kAoVMean, "txtAoVMean"},
    {Record::kAoVOrifice, "txtAoVOrifice"}, {Record::kMVMean, "txtMvMean"},         {Record::kMVOrifice, "txtMvOrifice"},
    {Record::kPlanimetry, "txtPlanimetry"}, {Record::kPHT, "txtPHT"},               {Record::kRVSystolic, "txtRvSystolic"},
    {Record::kPADiastolic, "txtPaDiastolic"}, {Record::kHeartRate, "txtHeartRate"}, {Record::kStudies, "txtStudies"},
    {Record::kModeEcho, "txtMode"},         {Record::kColorDoppler, "txtColor"},    {Record::kContrast, "txtContrast"},
    {Record::kStress, "txtStress"},         {Record::kTrans, "txtTrans"},
};

// Listed one by one, so box i finds its member without relying on adjacent enumerators, as the
// Doppler loops do with kDoppler1 + n - 1.
constexpr Record::Field kConclusions[] = {Record::kConclusion1, Record::kConclusion2, Record::kConclusion3, Record::kConclusion4};

} // namespace

frmTreadmillStressEcho::frmTreadmillStressEcho(QWidget* parent)
    : Echo2dForm(QStringLiteral("frmTreadmillStressEcho"), QStringLiteral("Treadmill Stress Echo"), echo2dTraits(QStringLiteral("V")),
                 Echo2dEdition::TreadmillStress, parent)
{
    using platform::ui::captionLabel;
    using platform::ui::labelledBox;
    auto* page = new QWidget;
    auto* pl = new QVBoxLayout(page);
    auto* baseline = new QGridLayout;
    txtBaselineECG = labelledBox(page, baseline, 0, 1, "txtBaselineECG", QStringLiteral("BASELINE ECG"));
    txtBaselineEcho = labelledBox(page, baseline, 1, 1, "txtBaselineEcho", QStringLiteral("BASELINE 2D-ECHO"));
    pl->addLayout(baseline);
    // Each tuple holds the address of a member pointer, so assigning through *target sets
    // rtfStressTest and rtfStressEcho themselves. Both boxes get the same stretch and share the
    // page's spare height.
    for (auto [target, name, caption] : {std::tuple{&rtfStressTest, "rtfStressTest", "EXERCISE STRESS TEST"},
                                         std::tuple{&rtfStressEcho, "rtfStressEcho", "EXERCISE STRESS ECHO"}}) {
        *target = new platform::ui::RichTextBox(page);
        (*target)->setObjectName(QLatin1String(name));
        (*target)->setTabChangesFocus(true);
        pl->addWidget(captionLabel(page, QLatin1String(caption), *target));
        pl->addWidget(*target, 1);
    }
    auto* conclusion = new QGroupBox(QStringLiteral("CONCLUSION"), page);
    auto* cl = new QVBoxLayout(conclusion);
    for (int i = 0; i < 4; ++i) {
        txtConclusion[i] = new QLineEdit(conclusion);
        // The object name counts from 0 and the accessible name from 1: the first box is
        // txtConclusion0 and reads "Conclusion 1".
        txtConclusion[i]->setObjectName(QStringLiteral("txtConclusion%1").arg(i));
        txtConclusion[i]->setAccessibleName(QStringLiteral("Conclusion %1").arg(i + 1));
    }
    // First line: the box, then its closing words; second line: three blanks between the words.
    auto* first = new QHBoxLayout;
    // The words between the boxes are plain labels; FormToRecord takes only the four box texts, so
    // changing a label also changes how stored conclusions read.
    first->addWidget(txtConclusion[0], 1);
    first->addWidget(new QLabel(QStringLiteral("treadmill exercise echocardiography."), conclusion));
    auto* second = new QHBoxLayout;
    second->addWidget(txtConclusion[1], 2);
    second->addWidget(new QLabel(QStringLiteral("treadmill exercise ECG at"), conclusion));
    second->addWidget(txtConclusion[2], 1);
    second->addWidget(new QLabel(QStringLiteral("mets"), conclusion));
    second->addWidget(txtConclusion[3], 1);
    second->addWidget(new QLabel(QStringLiteral("%MPHR"), conclusion));
    cl->addLayout(first);
    cl->addLayout(second);
    pl->addWidget(conclusion);
    SSTab1->addTab(page, QStringLiteral("Conclusion"));

    // box() finds the frame's widgets by name, so each name in kBoxes has to match a box of the
    // frame. The limits use the same tables as the copying, which ties a box's limit to the column
    // it is saved in.
    const Record& r = Record::shared();
    for (const auto& [field, name] : kBoxes)
        limitToColumns(r.table().name, {{box(QLatin1String(name)), r.column(field)}});
    limitToColumns(r.table().name, {{txtBaselineECG, r.column(Record::kBaselineECG)}, {txtBaselineEcho, r.column(Record::kBaselineEcho)}});
    for (int i = 0; i < 4; ++i)
        limitToColumns(r.table().name, {{txtConclusion[i], r.column(kConclusions[i])}});
}

void frmTreadmillStressEcho::RecordToForm()
{
    Record& r = Record::shared();
    // A request without a stored record leaves the form as it was. Returning here also keeps
    // values the shared record may still hold from another request off the screen.
    if (!r.Search2dEcho(requestNum_))
        return;
    hospital->txtRequestNum->setText(r.RequestNum());
    rtfClinical->setPlainText(r.ClinicalInfo());
    for (const auto& [field, name] : kBoxes)
        box(QLatin1String(name))->setText(r.member(field));
    txtFileNum->setText(r.FileNum());
    txtTapeNum->setText(r.TapeNum());
    // An invalid date is skipped, so the picker keeps the date it already has.
    if (r.ResultDate().isValid())
        txtResultDate->setValue(r.ResultDate());
    txtHeight->setText(r.Height());
    txtWeight->setText(r.Weight());
    // The twenty Doppler values run down each grid column in fives, and row 0 and column 0 are
    // left alone. For n = 7 the row is 6 % 5 + 1 = 2 and the column 6 / 5 + 1 = 2; n = 20 lands in
    // row 5, column 4.
    for (int n = 1; n <= 20; ++n)
        flxDoppler->setTextMatrix((n - 1) % 5 + 1, (n - 1) / 5 + 1, r.member(Record::Field(Record::kDoppler1 + n - 1)));
    txtBaselineECG->setText(r.BaselineECG());
    txtBaselineEcho->setText(r.BaselineEcho());
    rtfStressTest->setPlainText(r.StressTest());
    rtfStressEcho->setPlainText(r.StressEcho());
    for (int i = 0; i < 4; ++i)
        txtConclusion[i]->setText(r.member(kConclusions[i]));
    txtStudy->setText(r.Study());
}

// The mirror of RecordToForm: a member copied there but forgotten here would be saved with
// whatever the shared record held before, not with the text on the form.
void frmTreadmillStressEcho::FormToRecord()
{
    Record& r = Record::shared();
    r.setRequestNum(hospital->txtRequestNum->text());
    r.setClinicalInfo(rtfClinical->toPlainText());
    for (const auto& [field, name] : kBoxes)
        r.setMember(field, box(QLatin1String(name))->text());
    r.setFileNum(txtFileNum->text());
    r.setTapeNum(txtTapeNum->text());
    r.setResultDate(txtResultDate->Value().toDateTime());
    r.setHeight(txtHeight->text());
    r.setWeight(txtWeight->text());
    // Uses the same cell arithmetic as RecordToForm; a change to one alone would move values to
    // other cells at the next load.
    for (int n = 1; n <= 20; ++n)
        r.setMember(Record::Field(Record::kDoppler1 + n - 1), flxDoppler->TextMatrix((n - 1) % 5 + 1, (n - 1) / 5 + 1));
    r.setBaselineECG(txtBaselineECG->text());
    r.setBaselineEcho(txtBaselineEcho->text());
    r.setStressTest(rtfStressTest->toPlainText());
    r.setStressEcho(rtfStressEcho->toPlainText());
    for (int i = 0; i < 4; ++i)
        r.setMember(kConclusions[i], txtConclusion[i]->text());
    r.setStudy(txtStudy->text());
}

void frmTreadmillStressEcho::writeExamRow(platform::db::Connection& c)
{
    // The copy has to come first: Save2DEcho is handed only the connection and takes its values
    // from the shared record.
    FormToRecord();
    Record::shared().Save2DEcho(c);
}

void frmTreadmillStressEcho::print()
{
    const auto& s = session::state();
    session::OpenReport(platform::report::reportPath(QStringLiteral("ExamTreadmillEcho.rpt")),
                        {s.gHospitalName, s.gHospitalAddress, requestNum_});
    session::ShowReport(false, QStringLiteral("Echocardiography Report"), false);
}

void installTreadmillStressEchoForms()
{
    ResultForms::add(QStringLiteral("frmTreadmillStressEcho"), [] { return std::make_unique<frmTreadmillStressEcho>(); });
}

} // namespace results
