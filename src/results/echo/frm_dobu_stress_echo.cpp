/*
 * Shows one dobutamine stress echo in the form's boxes and writes it back. Loading searches the
 * shared record by request number and copies its members out; saving runs the other way, from the
 * boxes into the record and from there to the database. kBoxes drives the length limits, the load
 * and the save of the one-line boxes, so a pair added there takes part in all three. The long
 * texts, the header boxes and the Doppler grid are copied by hand and need a line in both
 * RecordToForm and FormToRecord.
 */
#include "results/echo/frm_dobu_stress_echo.h"

#include "platform/report/report_template.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/rich_text_box.h"
#include "results/framework/result_parts.h"
#include "session/report_service.h"
#include "session/session.h"

#include <QPlainTextEdit>

namespace results {

namespace {

using Record = clsDobuStressEcho;

// Which member each one-line box carries.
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
    {Record::kStress, "txtStress"},         {Record::kTrans, "txtTrans"},           {Record::kBSA, "txtBSA"},
    {Record::kBMI, "txtBMI"},               {Record::kHR, "txtHR"},                 {Record::kBP, "txtBP"},
    {Record::kStudyQuality, "txtStudyQuality"}, {Record::kECG, "txtECG"},
};

} // namespace

frmDobuStressEcho::frmDobuStressEcho(QWidget* parent)
    : Echo2dForm(QStringLiteral("frmDobuStressEcho"), QStringLiteral("Dobutamine Stress Echo"), echo2dTraits(QStringLiteral("N")),
                 Echo2dEdition::DobutamineStress, parent)
{
    const Record& r = Record::shared();
    // Each box takes the limit of the column its field is stored in. The names in kBoxes are
    // looked up at run time, so they must match the boxes of the stress edition's frame.
    for (const auto& [field, name] : kBoxes)
        limitToColumns(r.table().name, {{box(QLatin1String(name)), r.column(field)}});
}

// Fills the form from the record that the search leaves in the shared object. When the search
// finds nothing it returns before touching a box, so members still held from another study are not
// shown.
void frmDobuStressEcho::RecordToForm()
{
    Record& r = Record::shared();
    if (!r.Search2dEcho(requestNum_))
        return;
    for (const auto& [field, name] : kBoxes)
        box(QLatin1String(name))->setText(r.member(field));
    const std::pair<QPlainTextEdit*, QString> texts[] = {
        {txtIndication, r.Indication()},   {txtSummary, r.Summary()},         {txtProcedurePerformed, r.ProcedurePerformed()},
        {txtTermination, r.ReasonforTermination()}, {txtMedications, r.Medications()},
    };
    for (const auto& [edit, value] : texts)
        edit->setPlainText(value);
    rtfInterpretation->setPlainText(r.Interpretation());
    rtfConclusion->setPlainText(r.Conclusion());
    rtfClinical->setPlainText(r.ClinicalInfo());
    hospital->txtRequestNum->setText(r.RequestNum());
    // A record without a valid date leaves the picker at the date it already has.
    if (r.ResultDate().isValid())
        txtResultDate->setValue(r.ResultDate());
    txtHeight->setText(r.Height());
    txtWeight->setText(r.Weight());
    txtFileNum->setText(r.FileNum());
    txtTapeNum->setText(r.TapeNum());
    txtPrevious->setText(r.Previous());
    // The 20 Doppler values run down the columns, five to a column, from cell (1,1); row 0 and
    // column 0 are not written. Value 7 gives 6 % 5 + 1 = 2 and 6 / 5 + 1 = 2, so it lands in row
    // 2, column 2; value 20 lands in row 5, column 4. The sum on kDoppler1 needs the 20
    // enumerators to be consecutive.
    for (int n = 1; n <= 20; ++n)
        flxDoppler->setTextMatrix((n - 1) % 5 + 1, (n - 1) / 5 + 1, r.member(Record::Field(Record::kDoppler1 + n - 1)));
}

// Mirrors RecordToForm member by member. The record is shared, so a member left out here would go
// into the save with whatever value it held before.
void frmDobuStressEcho::FormToRecord()
{
    Record& r = Record::shared();
    for (const auto& [field, name] : kBoxes)
        r.setMember(field, box(QLatin1String(name))->text());
    r.setIndication(txtIndication->toPlainText());
    r.setSummary(txtSummary->toPlainText());
    r.setProcedurePerformed(txtProcedurePerformed->toPlainText());
    r.setReasonforTermination(txtTermination->toPlainText());
    r.setMedications(txtMedications->toPlainText());
    r.setInterpretation(rtfInterpretation->toPlainText());
    r.setConclusion(rtfConclusion->toPlainText());
    r.setClinicalInfo(rtfClinical->toPlainText());
    // The saved request number is the box's text, while the search and the report use requestNum_.
    r.setRequestNum(hospital->txtRequestNum->text());
    r.setResultDate(txtResultDate->Value().toDateTime());
    r.setHeight(txtHeight->text());
    r.setWeight(txtWeight->text());
    r.setFileNum(txtFileNum->text());
    r.setTapeNum(txtTapeNum->text());
    r.setPrevious(txtPrevious->text());
    // Must use the same cell arithmetic as RecordToForm, or values would change places between a
    // load and a save.
    for (int n = 1; n <= 20; ++n)
        r.setMember(Record::Field(Record::kDoppler1 + n - 1), flxDoppler->TextMatrix((n - 1) % 5 + 1, (n - 1) / 5 + 1));
}

// The copy has to come first: Save2DEcho gets nothing but the connection and takes its values from
// the shared record.
void frmDobuStressEcho::writeExamRow(platform::db::Connection& c)
{
    FormToRecord();
    Record::shared().Save2DEcho(c);
}

void frmDobuStressEcho::print()
{
    const auto& s = session::state();
    // The report's values go by position: hospital name, address, request number.
    session::OpenReport(platform::report::reportPath(QStringLiteral("ExamDobuEcho.rpt")), {s.gHospitalName, s.gHospitalAddress, requestNum_});
    session::ShowReport(false, QStringLiteral("Echocardiography Report"), false);
}

void installDobuStressEchoForms()
{
    ResultForms::add(QStringLiteral("frmDobuStressEcho"), [] { return std::make_unique<frmDobuStressEcho>(); });
}

} // namespace results
