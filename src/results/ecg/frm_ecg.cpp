/*
 * Builds the ECG examination form and binds its boxes to columns through study_, so one set of
 * bindings serves both loading and saving. Form_Load shows the patient first and stops there if
 * the request is not found; a new result then gets its date and doctor, and a stored one also its
 * reader and readings. A save goes through runSave, with saveContext giving the date and staff
 * codes and writeExamRow storing the bound boxes. The bindings are made in the constructor, before
 * either can run.
 */
#include "results/ecg/frm_ecg.h"

#include "platform/report/report_template.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/form_layout.h"
#include "platform/ui/key_filters.h"
#include "results/framework/name_style.h"
#include "results/framework/result_parts.h"
#include "results/framework/look_up_line.h"
#include "session/module_helpers.h"
#include "session/report_service.h"
#include "server/exam_tables/exam_ecg_forms.h"
#include "session/session.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace results {

namespace {

// The header is read from the rows directly, which matches Form_Load's use of loadHeader. The tail
// is a single letter here, where frmAddECG sends four values.
FormTraits examTraits()
{
    FormTraits t;
    t.header = HeaderSource::DirectRows;
    t.patient.cashZipLookUp = false;
    t.tail = {{TailValue::Letter, QStringLiteral("I")}};
    t.wardDepartment = QStringLiteral("EL");
    return t;
}

// One box of the reading group. A reading without a unit has an empty string and never a null
// pointer, because the constructor looks at the first character.
struct Reading {
    const char* caption;
    const char* unit;
};
// Entry i describes txtDurationRate[i], so the first twelve must keep the order of
// ecgExamReadings. "Pwave" appears twice on purpose of position: entry 0 is a duration and entry 8
// a morphology, each with its own column.
const Reading kReadings[13] = {
    {"Pwave", "sec."},
    {"PR", "sec."},
    {"QRS", "sec."},
    {"QT", "sec."},
    {"QTC", "sec."},
    {"A Trial Rate", "(per minute)"},
    {"Venticular Rate", "(per  minute)"},
    {"Rhythm", ""},
    {"Pwave", ""}, // under "Morphology" from here
    {"QRS Complex", ""},
    {"ST Segment", ""},
    {"T/U Wave", ""},
    {"J", ""},
};

QPlainTextEdit* multiLineBox(QWidget* parent, const char* name, int lines)
{
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(QLatin1String(name));
    // Otherwise Tab would be typed into the text and the keyboard could not leave the box with it.
    box->setTabChangesFocus(true);
    // The height is fixed from the font: with a line spacing of 15 pixels, two lines give 15 * 2 +
    // 12 = 42 pixels.
    box->setFixedHeight(box->fontMetrics().lineSpacing() * lines + 12);
    platform::ui::enterMovesOn(*box);
    return box;
}

void typedApostropheAsBacktick(QWidget& box) { platform::ui::mapTypedKeys(box, session::ReplaceApostrophe); }

// Serves as both rules of both staff rows, so the doctor and the reader are looked up in the same
// way.
const StaffLookupRule kDoctorLookUp{StaffLookupRule::Key::CodeBox, NameStyle::DrLastCommaFirstMiddle, true, true};

} // namespace

frmECG::frmECG(QWidget* parent)
    : EcgHeaderForm(QStringLiteral("frmECG"), examTraits(), parent), study_(server::exam::ecgExamWriter())
{
    setWindowTitle(QStringLiteral("ECG Report"));
    setMinimumWidth(900);

    auto* clinical = new QGroupBox(this);
    clinical->setObjectName(QStringLiteral("fraClinical"));
    auto* grid = new QGridLayout(clinical);
    txtOccupation = platform::ui::labelledBox(clinical, grid, 0, 1, "txtOccupation", QStringLiteral("Occupation"));
    txtHouseStreet = platform::ui::labelledBox(clinical, grid, 1, 1, "txtHouseStreet", QStringLiteral("House / Street"));
    txtBarangay = platform::ui::labelledBox(clinical, grid, 2, 1, "txtBarangay", QStringLiteral("Barangay"));
    zip = new ZipRow(clinical);
    zip->buttonListsAll = true;
    const auto row = [&](int r, const QString& caption, QWidget* code, QWidget* button, QWidget* name) {
        addLookUpLine(*grid, r, caption, code, button, name, 1);
    };
    row(3, QStringLiteral("Town/Prov."), zip->txtZipCode, zip->cmdZip, zip->txtTown);
    doctor = new StaffRow(clinical, "txtDoctorID", "cmdDoctor", "txtDoctorName", kDoctorLookUp, kDoctorLookUp);
    row(4, QStringLiteral("Attending Doctor"), doctor->code, doctor->button, doctor->name);
    reader = new StaffRow(clinical, "txtReaderID", "cmdReader", "txtReaderName", kDoctorLookUp, kDoctorLookUp);
    row(5, QStringLiteral("Reader"), reader->code, reader->button, reader->name);
    narrowButtons({zip->cmdZip, doctor->button, reader->button});
    for (QLineEdit* name : {doctor->name, reader->name}) {
        name->setReadOnly(true);
        // The names are filled from the chosen code, so Tab passes them by; a click still gives
        // focus, for selecting and copying the text.
        name->setFocusPolicy(Qt::ClickFocus);
    }
    txtBP = platform::ui::labelledBox(clinical, grid, 0, 3, "txtBP", QStringLiteral("BP"));
    txtHeight = platform::ui::labelledBox(clinical, grid, 1, 3, "txtHeight", QStringLiteral("Height"));
    txtWeight = platform::ui::labelledBox(clinical, grid, 2, 3, "txtWeight", QStringLiteral("Weight"));
    txtEcgNum = platform::ui::labelledBox(clinical, grid, 3, 3, "txtEcgNum", QStringLiteral("ECG No."));
    txtFormNum = platform::ui::labelledBox(clinical, grid, 4, 3, "txtFormNum", QStringLiteral("Form No."));
    dtpResultDate = new platform::ui::DatePicker(clinical);
    dtpResultDate->setObjectName(QStringLiteral("dtpResultDate"));
    grid->addWidget(platform::ui::captionLabel(clinical, QStringLiteral("Result Date"), dtpResultDate), 5, 2);
    grid->addWidget(dtpResultDate, 5, 3);
    txtClinicalDiagnosis = multiLineBox(clinical, "txtClinicalDiagnosis", 2);
    grid->addWidget(platform::ui::captionLabel(clinical, QStringLiteral("Clinical Diagnosis"), txtClinicalDiagnosis), 6, 0);
    grid->addWidget(txtClinicalDiagnosis, 6, 1, 1, 3);
    txtInfoDesired = multiLineBox(clinical, "txtInfoDesired", 2);
    grid->addWidget(platform::ui::captionLabel(clinical, QStringLiteral("Information Desired"), txtInfoDesired), 7, 0);
    grid->addWidget(txtInfoDesired, 7, 1, 1, 3);
    // Spare width goes to the two box columns, about three parts to the left one and one part to
    // the right.
    grid->setColumnStretch(1, 3);
    grid->setColumnStretch(3, 1);

    auto* reading = new QGroupBox(QStringLiteral("Reading"), this);
    reading->setObjectName(QStringLiteral("fraReading"));
    auto* readings = new QGridLayout(reading);
    readings->addWidget(new QLabel(QStringLiteral("Duration, Rate, Rhythm :"), reading), 0, 0, 1, 3);
    readings->addWidget(new QLabel(QStringLiteral("Morphology"), reading), 0, 3, 1, 2);
    for (int i = 0; i < 13; ++i) {
        // 0 to 7 down the left, the morphology and J down the right.
        const int r = 1 + (i < 8 ? i : i - 8);
        // On the left i = 7 ends in row 8, column 1. On the right i = 8 starts again at row 1,
        // column 4, and i = 12, the J point, comes to row 5.
        const int column = i < 8 ? 1 : 4;
        txtDurationRate[i] = platform::ui::labelledBox(reading, readings, r, column,
                                                       QStringLiteral("txtDurationRate_%1").arg(i).toLatin1().constData(),
                                                       QLatin1String(kReadings[i].caption));
        // Only the first seven readings have a unit, so these labels fall in rows 1 to 7 of column
        // 2.
        if (*kReadings[i].unit)
            readings->addWidget(new QLabel(QLatin1String(kReadings[i].unit), reading), r, column + 1);
    }
    auto* axes = new QGridLayout;
    axes->addWidget(new QLabel(QStringLiteral("Frontal"), reading), 0, 1);
    axes->addWidget(new QLabel(QStringLiteral("Horizontal"), reading), 0, 2);
    txtQRSFrontal = platform::ui::labelledBox(reading, axes, 1, 1, "txtQRSFrontal", QStringLiteral("QRS Axis"));
    txtQRSHor = new QLineEdit(reading);
    txtQRSHor->setObjectName(QStringLiteral("txtQRSHor"));
    // The box has no caption of its own, only the row's caption and the heading above it, so this
    // name tells a screen reader both.
    txtQRSHor->setAccessibleName(QStringLiteral("QRS Axis Horizontal"));
    axes->addWidget(txtQRSHor, 1, 2);
    txtTFrontal = platform::ui::labelledBox(reading, axes, 2, 1, "txtTFrontal", QStringLiteral("T Axis"));
    txtTHor = new QLineEdit(reading);
    txtTHor->setObjectName(QStringLiteral("txtTHor"));
    txtTHor->setAccessibleName(QStringLiteral("T Axis Horizontal"));
    axes->addWidget(txtTHor, 2, 2);
    // The axes take rows 6 to 8 on the right, just below the J point in row 5 and above the
    // diagnosis in row 9.
    readings->addLayout(axes, 6, 3, 3, 3);
    txtInterpretation = multiLineBox(reading, "txtInterpretation", 4);
    readings->addWidget(platform::ui::captionLabel(reading, QStringLiteral("Diagnosis"), txtInterpretation), 9, 0);
    readings->addWidget(txtInterpretation, 9, 1, 1, 5);

    txtUser = new TechnicianBox(this);
    txtUser->setObjectName(QStringLiteral("txtUser"));
    txtUser->setFocusPolicy(Qt::ClickFocus);
    cmdPrint = platform::ui::namedButton(this, "cmdPrint", QStringLiteral("&Print / Save"));
    cmdSave = platform::ui::namedButton(this, "cmdSave", QStringLiteral("&Save"));
    cmdCancel = platform::ui::namedButton(this, "cmdCancel", QStringLiteral("&Cancel"));

    // The list's type is written out because it mixes plain text boxes and line edits, from which
    // the compiler could not deduce one element type.
    for (QWidget* box : std::initializer_list<QWidget*>{txtClinicalDiagnosis, txtInfoDesired, txtInterpretation, txtTFrontal, reader->code})
        typedApostropheAsBacktick(*box);

    auto* top = new QHBoxLayout;
    top->addWidget(hospital);
    top->addWidget(patient);
    auto* bottom = platform::ui::buttonRow({cmdPrint, cmdSave, cmdCancel});
    bottom->insertWidget(0, txtUser, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(clinical);
    layout->addWidget(reading, 1);
    layout->addLayout(bottom);

    connect(cmdSave, &QPushButton::clicked, this, [this] { runSave(SaveTrigger::Save); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { runSave(SaveTrigger::PrintSave); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { askCancel(); });
    // Name i goes with box i, so this list needs at least twelve names in the order of kReadings:
    // box 8, the morphology "Pwave", takes the name at index 8.
    const QStringList& readingColumns = server::exam::ecgExamReadings();
    const QString& table = study_.writer().table->name;
    for (int i = 0; i < 12; ++i) {
        // Binding hands over the pointer itself, so the boxes must exist by now; that is why all
        // bindings follow the layout code.
        study_.bind(readingColumns[i], txtDurationRate[i]);
        limitToColumns(table, {{txtDurationRate[i], readingColumns[i]}});
    }
    // Captions and columns differ here: "Clinical Diagnosis" is kept in ClinicalImpression, and
    // the box captioned "Diagnosis" in Interpretation.
    study_.bind(QStringLiteral("ClinicalImpression"), txtClinicalDiagnosis);
    study_.bind(QStringLiteral("infoDesired"), txtInfoDesired);
    study_.bind(QStringLiteral("Interpretation"), txtInterpretation);
    // Boxes bound by a column name written out here. J is box 12, one past the loop above, which
    // stops at index 11.
    const std::pair<QLineEdit*, const char*> boxes[] = {
        {txtDurationRate[12], "J"}, {txtBP, "BP"},   {txtHeight, "Height"},         {txtWeight, "Weight"}, {txtQRSFrontal, "QRSFrontal"},
        {txtQRSHor, "QRSHor"},      {txtTFrontal, "TFrontal"}, {txtTHor, "THor"}, {txtEcgNum, "EcgNum"}, {txtFormNum, "FormNum"}};
    for (const auto& [box, column] : boxes) {
        study_.bind(QLatin1String(column), box);
        // The ECG and form numbers are bound like the rest but get no length limit from their
        // columns.
        if (box != txtEcgNum && box != txtFormNum)
            limitToColumns(table, {{box, QLatin1String(column)}});
    }
}

void frmECG::Save_Heart() { runSave(SaveTrigger::Save); }

void frmECG::Form_Load()
{
    txtUser->showCurrentUser();
    PatientHeader h;
    const std::optional<RequestHeader> r = loadHeader(h);
    txtOccupation->setText(h.occupation);
    txtHouseStreet->setText(h.houseStreet);
    txtBarangay->setText(h.barangay);
    zip->show(h);
    // Without a request header there is no date and no staff to show, and no stored result is
    // looked for.
    if (!r)
        return;
    dtpResultDate->setValue(r->resultDate);
    // A request can be found without a doctor; the row is then left alone. The same holds for the
    // reader below.
    if (r->doctor)
        doctor->set(r->doctor->ResultCode, doctorName(*r->doctor, NameStyle::DrFirstLast));
    // A new result ends here, with the date and doctor of the request but no reader taken from it.
    if (!showRecord_)
        return;
    if (r->reader)
        reader->set(r->reader->ResultCode, doctorName(*r->reader, NameStyle::DrFirstLast));
    loadStoredResult();
}

void frmECG::loadStoredResult()
{
    // The search needs the form type as well as the request number, so kept_.formType has to be
    // set before the form loads.
    const auto rows = session::state().gConnection->call(QStringLiteral("Cardio..sp_hrtsearchresult"),
                                                         {kept_.formType.trimmed(), requestNum_.trimmed()});
    // Only the first row is used, and with no row the bound boxes stay as they are.
    if (!rows.empty())
        study_.load(rows.first(), server::exam::ecgExamReadings());
}

// Date and staff codes are read from the controls at the time of the save, so changes made since
// loading are included.
ResultSaveContext frmECG::saveContext() const { return saveContextOf(*hospital, dtpResultDate->Value(), doctor->code->text(), reader->code->text()); }

// Stores every box bound in the constructor under the panel's request number, on the caller's
// connection. A new box needs only a binding to be saved here.
void frmECG::writeExamRow(platform::db::Connection& c) { study_.save(c, hospital->txtRequestNum->text()); }

void frmECG::print()
{
    // The report receives the request number and none of the boxes, so unsaved changes on the form
    // do not reach it.
    session::OpenReport(platform::report::reportPath(QStringLiteral("ExamECG.rpt")), {requestNum_.trimmed()});
    session::ShowReport(false, QStringLiteral("ECG Report"), false);
}

} // namespace results
