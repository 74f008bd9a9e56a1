/*
 * Builds and fills the part of a 2-D echo form that lies above the study, as widgets held in
 * public members for the form to reach. A form constructs it, then calls addAddress and addStaff
 * with rows of the exam grid, and layOut last, once its text panel and pages exist. At each
 * opening fillCivilStatus has to run before showPatient, which turns a status number into a word
 * through that list. showPatient also writes to the address boxes and showRequest to the staff
 * rows, so neither may run before those have been added.
 */
#include "results/framework/frames/echo_2d_header.h"

#include "platform/core/date_text.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/form_layout.h"
#include "platform/ui/grid_cell_editor.h"
#include "platform/ui/modal.h"
#include "results/framework/result_parts.h"
#include "session/session.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace results {

namespace {

// The position in this array is the civil-status number: 0 shows Child, 1 Single, 5 Divorced.
// Reordering the words would change what existing patients' numbers show, so a new status belongs
// at the end.
const char* const kCivilStatus[] = {"Child", "Single", "Married", "Widow", "Separated", "Divorced"};

// Hands the same box back, so that creating and locking it fit in one expression.
QLineEdit* locked(QLineEdit* box)
{
    box->setReadOnly(true);
    return box;
}

} // namespace

FormTraits echo2dTraits(const QString& logBookLetter)
{
    FormTraits t;
    t.header = HeaderSource::DirectRows;
    // These three values are matched to the fields by position alone, so they depend on the order
    // in which the patient rules declare them.
    t.patient = {true, false, false};
    t.tail = {{TailValue::Letter, logBookLetter}};
    t.afterPrintSave = AfterSave::Close;
    t.printAfterClose = true;
    return t;
}

platform::ui::GridCellEditor* echoCellEditor(platform::ui::FlexGrid* grid, const platform::ui::CellEditorPolicy& policy,
                                             const QString& accessibleName)
{
    auto* box = new platform::ui::GridCellEditor(grid, policy);
    box->setObjectName(QStringLiteral("txtEntry"));
    box->setAccessibleName(accessibleName);
    // The palette is changed on a copy and set again, because a widget gives out its own palette
    // for reading only.
    QPalette cyan = box->palette();
    cyan.setColor(QPalette::Base, QColor(0, 255, 255));
    box->setPalette(cyan);
    box->setFont(QFont(QStringLiteral("Arial"), 9));
    return box;
}

Echo2dHeader::Echo2dHeader(QWidget* form)
{
    patient = new PatientPanel(form);
    // The cast is unchecked, so the patient panel must keep a grid as its layout.
    txtCS = locked(platform::ui::labelledBox(patient, static_cast<QGridLayout*>(patient->layout()), 3, 3, "txtCS",
                                             QStringLiteral("Civil Status")));
    // This list serves as a table from number to word: showPatient selects an entry in it and
    // copies the text to txtCS, the box the user sees.
    txtCivilStatus = new QComboBox(patient);
    txtCivilStatus->setObjectName(QStringLiteral("txtCivilStatus"));
    txtCivilStatus->hide();
    hospital = new HospitalPanel(form);
    // A transaction date carries its time of day.
    hospital->txtTransDate->setMinimumWidth(
        hospital->txtTransDate->fontMetrics().horizontalAdvance(QStringLiteral("12/31/2026 12:00:00 AM")) + 16);
    fraExam = new QGroupBox(form);
    fraExam->setObjectName(QStringLiteral("fraExam"));
    // The grid stays open after this first row. addAddress, addStaff and the form itself put
    // further rows into it.
    examGrid = new QGridLayout(fraExam);
    QGroupBox* exam = fraExam;
    QGridLayout* g = examGrid;
    txtExamName = locked(platform::ui::labelledBox(exam, g, 0, 1, "txtExamName", QStringLiteral("Exam Name")));
    // Placing the box again makes it span columns 1 to 3 in place of the single cell it was
    // created in.
    g->addWidget(txtExamName, 0, 1, 1, 3);
    txtResultDate = new platform::ui::DatePicker(exam);
    txtResultDate->setObjectName(QStringLiteral("txtResultDate"));
    txtResultDate->setMinimumWidth(platform::ui::twipsToPixels(1600));
    g->addWidget(platform::ui::captionLabel(exam, QStringLiteral("Result Date"), txtResultDate), 0, 4);
    g->addWidget(txtResultDate, 0, 5);
    txtPhoneNum = locked(platform::ui::labelledBox(exam, g, 0, 7, "txtPhoneNum", QStringLiteral("Phone No.")));
}

// Takes two grid rows, the given one and the next for the town. With row 1 it fills parts of rows
// 1 and 2, so the staff rows can start at 3.
void Echo2dHeader::addAddress(int row)
{
    QGroupBox* exam = fraExam;
    QGridLayout* g = examGrid;
    txtHouseStreet = locked(platform::ui::labelledBox(exam, g, row, 3, "txtHouseStreet", QStringLiteral("House / Street")));
    txtBarangay = locked(platform::ui::labelledBox(exam, g, row, 5, "txtBarangay", QStringLiteral("Barangay")));
    zip = new ZipRow(exam);
    zip->buttonListsAll = true;
    // The object name differs from the member's name, so finding the button by object name means
    // asking for cmdReader1.
    zip->cmdZip->setObjectName(QStringLiteral("cmdReader1"));
    locked(zip->txtZipCode);
    zip->cmdZip->setFixedWidth(platform::ui::twipsToPixels(400));
    // The code box and its button share one grid cell through this inner line, in which the box
    // takes the spare width.
    auto* zipLine = new QHBoxLayout;
    zipLine->addWidget(zip->txtZipCode, 1);
    zipLine->addWidget(zip->cmdZip);
    g->addWidget(platform::ui::captionLabel(exam, QStringLiteral("Zip Code"), zip->txtZipCode), row, 6);
    g->addLayout(zipLine, row, 7);
    g->addWidget(platform::ui::captionLabel(exam, QStringLiteral("Town/Prov."), zip->txtTown), row + 1, 0);
    g->addWidget(zip->txtTown, row + 1, 1, 1, 3);
}

// Takes two grid rows: called with 3, it puts the attending physician on row 3 and the
// cardiologist on row 4.
void Echo2dHeader::addStaff(int row)
{
    QGroupBox* exam = fraExam;
    QGridLayout* g = examGrid;
    const StaffLookupRule byCode{StaffLookupRule::Key::CodeBox, NameStyle::DrLastCommaFirstMiddle};
    doctor = new StaffRow(exam, "txtDoctorId", "cmdDoctor", "txtDoctor", byCode, byCode);
    reader = new StaffRow(exam, "txtReaderId", "cmdReader", "txtReader", byCode, byCode);
    for (auto [caption, staff] : {std::pair{QStringLiteral("Attending Physician"), doctor}, std::pair{QStringLiteral("Cardiologist"), reader}}) {
        // The name is locked, so it changes through a look-up or through showRequest and cannot be
        // typed apart from its code.
        locked(staff->name)->setAccessibleName(caption);
        staff->button->setFixedWidth(platform::ui::twipsToPixels(400));
        g->addWidget(platform::ui::captionLabel(exam, caption, staff->code), row, 0);
        auto* line = new QHBoxLayout;
        line->addWidget(staff->code, 1);
        line->addWidget(staff->button);
        line->addWidget(staff->name, 4);
        g->addLayout(line, row, 1, 1, 7);
        ++row;
    }
}

// Installs the form's one top-level layout, so it is called once and the form must not have a
// layout already.
void Echo2dHeader::layOut(QWidget* form, QWidget* texts, QWidget* pages)
{
    txtTechnician = new TechnicianBox(form);
    txtTechnician->setAccessibleName(QStringLiteral("Technician"));
    cmdSave = platform::ui::namedButton(form, "cmdSave", QStringLiteral("&Save"));
    cmdPrint = platform::ui::namedButton(form, "cmdPrint", QStringLiteral("P&rint / Save"));
    cmdCancel = platform::ui::namedButton(form, "cmdCancel", QStringLiteral("&Cancel"));
    auto* top = new QHBoxLayout;
    top->addWidget(patient);
    top->addWidget(hospital);
    auto* bottom = platform::ui::buttonRow({cmdSave, cmdPrint, cmdCancel});
    // The technician box goes in front of the buttons and takes the spare width, which keeps them
    // together at the right.
    bottom->insertWidget(0, txtTechnician, 1);
    auto* layout = new QVBoxLayout(form);
    layout->addLayout(top);
    layout->addWidget(fraExam);
    layout->addWidget(texts);
    // The pages alone have a stretch factor, so a taller window gives its extra height to them.
    layout->addWidget(pages, 1);
    layout->addLayout(bottom);
}

void Echo2dHeader::fillCivilStatus()
{
    // Without this, a second opening would append the six words again.
    txtCivilStatus->clear();
    for (const char* status : kCivilStatus)
        txtCivilStatus->addItem(QLatin1String(status));
}

void Echo2dHeader::showPatient(const QString& hospNum, const QString& idNum, const PatientRules& rules)
{
    auto& s = session::state();
    // One loaded header feeds each panel below, so they all describe the same patient.
    const PatientHeader h = loadPatientHeader(hospNum, idNum, rules);
    patient->show(h);
    hospital->show(h);
    txtHouseStreet->setText(h.houseStreet);
    // The street shows whole: the box widens to it.
    txtHouseStreet->setMinimumWidth(txtHouseStreet->fontMetrics().horizontalAdvance(h.houseStreet) + 12);
    txtBarangay->setText(h.barangay);
    zip->show(h);
    // The number comes from the session's patient master record, which is read just when the
    // header was loaded from it. Any other source leaves the box blank.
    txtPhoneNum->setText(h.source == PatientHeader::Source::PatientMaster ? s.gPatientMaster->TelNumber : QString());
    // Cleared ahead of the early return, so that the previous patient's status does not stay when
    // no patient is found.
    txtCS->clear();
    if (h.source == PatientHeader::Source::None)
        return;
    // A status not on file is single; a number outside the list shows nothing.
    bool number = true;
    // An empty status becomes 1 without a conversion, which is why the flag starts as true. "3"
    // gives Widow, "9" is beyond the count of six, and "x" sets the flag to false; these last two
    // select -1.
    const int status = h.civilStatus.trimmed().isEmpty() ? 1 : h.civilStatus.trimmed().toInt(&number);
    txtCivilStatus->setCurrentIndex(number && status >= 0 && status < txtCivilStatus->count() ? status : -1);
    // With index -1 the current text is empty, so the visible box goes blank too.
    txtCS->setText(txtCivilStatus->currentText());
}

// A date that is missing from the request blanks its box, but a missing doctor or reader leaves
// that row as it stood.
void Echo2dHeader::showRequest(const std::optional<RequestHeader>& r, const QString& requestNum)
{
    if (!r)
        return;
    hospital->txtRequestNum->setText(requestNum);
    hospital->txtTransDate->setText(r->transDate.isValid() ? platform::toGeneralDate(r->transDate) : QString());
    txtResultDate->setValue(r->resultDate.isValid() ? QVariant(r->resultDate) : QVariant());
    // Names from the request are written in the DrFirstLast style, while the look-ups set in
    // addStaff write DrLastCommaFirstMiddle.
    if (r->doctor)
        doctor->set(r->doctor->ResultCode, doctorName(*r->doctor, NameStyle::DrFirstLast));
    if (r->reader)
        reader->set(r->reader->ResultCode, doctorName(*r->reader, NameStyle::DrFirstLast));
}

} // namespace results
