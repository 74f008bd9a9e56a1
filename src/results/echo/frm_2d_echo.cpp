/*
 * Ties the boxes of the 2-D echo form to the stored study through one record object, record_. The
 * constructor sets up the bindings, and loading and saving then work through them, so neither
 * touches a box itself. Loading and printing both go by requestNum_. A new value needs its bind in
 * the constructor, at the place in the order where the load should fill it.
 */
#include "results/echo/frm_2d_echo.h"

#include "platform/report/report_template.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/rich_text_box.h"
#include "results/framework/result_parts.h"
#include "session/report_service.h"

#include <QComboBox>

namespace results {

namespace {

// Which stored value each box of the form carries, by the writer's argument.
constexpr std::pair<const char*, const char*> kBoxes[] = {
    {"LVIDed", "txtLVIDed"},         {"LVIDes", "txtLVIDes"},       {"LVvolEd", "txtLVed"},        {"LVvolEs", "txtLVes"},
    {"Fs", "txtFS"},                 {"Ef", "txtEF"},               {"Cardiac", "txtCardiac"},     {"OutPut", "txtOutput"},
    {"AortaEd", "txtAorta"},         {"LaEs", "txtLA"},             {"RVIDed", "txtRVID"},         {"IVSTed", "txtIVSTed"},
    {"IVSTes", "txtIVSTes"},         {"PLWTed", "txtPLWTed"},       {"PLWTes", "txtPLWTes"},       {"Epss", "txtEPSS"},
    {"AoVMean", "txtAoVMean"},       {"AoVOrifice", "txtAoVOrifice"}, {"MVMean", "txtMvMean"},     {"MVOrifice", "txtMvOrifice"},
    {"Planimetry", "txtPlanimetry"}, {"PHT", "txtPHT"},             {"RVSystolic", "txtRvSystolic"}, {"PADiastolic", "txtPaDiastolic"},
    {"HeartRate", "txtHeartRate"},   {"Studies", "txtStudies"},     {"ColorDoppler", "txtColor"},  {"Stress", "txtStress"},
    {"ModeEcho", "txtMode"},         {"Contrast", "txtContrast"},   {"Trans", "txtTrans"},
};

} // namespace

frm2dEcho::frm2dEcho(QWidget* parent)
    : Echo2dForm(QStringLiteral("frm2dEcho"), QStringLiteral("2-D Echocardiogram Report"), echo2dTraits(QStringLiteral("A")), Echo2dEdition::TwoD, parent)
{
    // The load fills the boxes in this order: the request number first, the
    // patient type after the findings (its choice then keeps them), the grid last.
    record_.bind(QStringLiteral("RequestNum"), hospital->txtRequestNum);
    record_.bind(QStringLiteral("ClinicalInfo"), static_cast<QTextEdit*>(rtfClinical));
    for (const auto& [argument, name] : kBoxes)
        record_.bind(QLatin1String(argument), box(QLatin1String(name)));
    record_.bind(QStringLiteral("Findings"), static_cast<QTextEdit*>(rtfFindings));
    record_.bind(QStringLiteral("FileNum"), txtFileNum);
    record_.bind(QStringLiteral("TapeNum"), txtTapeNum);
    record_.bind(QStringLiteral("ResultDate"), txtResultDate);
    record_.bind(QStringLiteral("Height"), txtHeight);
    record_.bind(QStringLiteral("Weight"), txtWeight);
    // The type is bound through a getter and a setter because loading it takes more than setting
    // text: cmbType_Click has to run as well. It is called directly, since setCurrentIndex does
    // not emit Qt's activated signal.
    record_.bind(
        QStringLiteral("PatientType"), [this] { return QVariant(cmbType->currentText()); },
        [this](const QVariant& v) {
            // findText matches the whole text and its letter case by default. A stored type that
            // is not in the list gives -1, which clears the choice and skips the click handler.
            const int item = cmbType->findText(v.toString());
            cmbType->setCurrentIndex(item);
            if (item >= 0)
                cmbType_Click();
        });
    // Bound apart from kBoxes, so this box is filled after the patient type.
    record_.bind(QStringLiteral("Ra"), box(QStringLiteral("txtRA")));
    // Five rows by four columns take the twenty names Doppler1 to Doppler20. Going down each
    // column, Doppler5 is row 5 of column 1 and Doppler6 is row 1 of column 2.
    record_.bind(CellBlock::byColumn(CellBlock::span(1, 5), CellBlock::span(1, 4)), flxDoppler, []{
        QStringList cells;
        for (int n = 1; n <= 20; ++n)
            cells << QStringLiteral("Doppler%1").arg(n);
        return cells;
    }());
    limitToColumns(record_);
}

void frm2dEcho::RecordToForm() { record_.Search2dEcho(requestNum_); }

void frm2dEcho::writeExamRow(platform::db::Connection& c) { record_.Save2DEcho(c); }

void frm2dEcho::print()
{
    // Only the patient type comes from the screen; the study is identified by its request number.
    session::OpenReport(platform::report::reportPath(QStringLiteral("Exam2dEcho.rpt")), {requestNum_, cmbType->currentText()});
    session::ShowReport(false, QStringLiteral("2-D Echocardiogram Report"), false);
}

void install2dEchoForms()
{
    // What is registered is a factory, so each call builds a new form with its own record_.
    ResultForms::add(QStringLiteral("frm2dEcho"), [] { return std::make_unique<frm2dEcho>(); });
}

} // namespace results
