/*
 * Builds the common top of the echo forms and fills it from the patient and the request. The
 * constructor makes the panels, the details band and two staff rows, then leaves the band's grid
 * and the outer layout open for the derived form's own rows and widgets. When it loads, the
 * derived form calls loadEchoHeader, which fills these boxes and hands back the request header for
 * the rest. The base form's request keys and its showRecord_ flag decide what is read and whether
 * the doctor's code is taken from the request.
 */
#include "results/framework/frames/echo_form.h"

#include "platform/core/date_text.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/form_layout.h"
#include "results/framework/name_style.h"
#include "results/framework/result_parts.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

namespace results {

namespace {

// The tail is taken by value and moved in, since it is what differs between the forms. Traits not
// set here keep their defaults.
FormTraits echoTraits(TailLayout tail)
{
    FormTraits t;
    t.header = HeaderSource::DirectRows;
    t.patient.unknownBirthDate1900 = false;
    t.patient.cashZipLookUp = false;
    t.patient.cashAgeAsStored = true;
    t.savedText = QStringLiteral("Data has been successfully saved.");
    t.afterPrintSave = AfterSave::Close;
    t.printAfterClose = true;
    t.tail = std::move(tail);
    return t;
}

QLineEdit* readOnly(QLineEdit* box)
{
    box->setReadOnly(true);
    // Tab passes over the box, while a click can still enter it to select and copy the text.
    box->setFocusPolicy(Qt::ClickFocus);
    return box;
}

} // namespace

// The header gives these pointers no starting value, so each must be set before this constructor
// ends. The tail has been moved into the traits by then and must not be read in the body.
EchoForm::EchoForm(const QString& objectName, TailLayout tail, QWidget* parent) : ResultForm(objectName, echoTraits(std::move(tail)), parent)
{
    patient = new PatientPanel(this);
    hospital = new HospitalPanel(this);
    // A stored transaction date carries its time of day.
    hospital->txtTransDate->setMinimumWidth(hospital->txtTransDate->fontMetrics().horizontalAdvance(QStringLiteral("12/31/2026 12:00:00 AM")) + 16);

    details_ = new QGroupBox(this);
    details_->setObjectName(QStringLiteral("fraDetails"));
    detailsGrid_ = new QGridLayout(details_);
    QGridLayout* grid = detailsGrid_;
    txtExamName = readOnly(platform::ui::labelledBox(details_, grid, 0, 1, "txtExamName", QStringLiteral("Exam Name")));
    // The box was placed in one cell when it was created. It is taken out first, so that the grid
    // holds it once, spanning columns 1 to 3.
    grid->removeWidget(txtExamName);
    grid->addWidget(txtExamName, 0, 1, 1, 3);
    txtResultDate = new platform::ui::DatePicker(details_);
    txtResultDate->setObjectName(QStringLiteral("txtResultDate"));
    grid->addWidget(platform::ui::captionLabel(details_, QStringLiteral("Result Date"), txtResultDate), 0, 4);
    grid->addWidget(txtResultDate, 0, 5);
    // Makes one doctor's line and stores its three widgets in the members passed by reference. The
    // code box is read-only and the name box stays open for typing, because the name is what the
    // look-up searches by.
    const auto staffRow = [&](int row, const QString& caption, const char* code, const char* button, const char* name,
                              QLineEdit*& codeBox, QPushButton*& buttonBox, QLineEdit*& nameBox) {
        codeBox = readOnly(new QLineEdit(details_));
        codeBox->setObjectName(QLatin1String(code));
        buttonBox = platform::ui::namedButton(details_, button, QStringLiteral("..."));
        nameBox = new QLineEdit(details_);
        nameBox->setObjectName(QLatin1String(name));
        nameBox->setAccessibleName(caption);
        grid->addWidget(platform::ui::captionLabel(details_, caption, nameBox), row, 0);
        auto* line = new QHBoxLayout;
        line->addWidget(codeBox, 1);
        line->addWidget(buttonBox);
        line->addWidget(nameBox, 4);
        grid->addLayout(line, row, 1, 1, 5);
    };
    staffRow(1, QStringLiteral("Attending Doctor"), "txtDoctorID", "cmdDoctor", "txtDoctor", txtDoctorID, cmdDoctor, txtDoctor);
    // Rows 1 and 2 are used up here, which is what firstFreeRow = 3 in the class relies on.
    // Another staff row would have to raise it.
    staffRow(2, QStringLiteral("Cardiologist"), "txtReaderID", "cmdReader", "txtReader", txtReaderID, cmdReader, txtReader);

    auto* top = new QHBoxLayout;
    top->addWidget(patient);
    top->addWidget(hospital);
    // Widgets that a derived form adds to this layout later appear below the details band.
    layout_ = new QVBoxLayout(this);
    layout_->addLayout(top);
    layout_->addWidget(details_);

    // The doctors are looked up by the names typed in capitals; Enter in the
    // reader's name keeps the code it found for the log book.
    const StaffLookupRule byName{StaffLookupRule::Key::NameBox, NameStyle::LastCommaFirstMiddle};
    // A copy, so that keeping the code applies to Enter in the reader's name alone. The reader's
    // button and both of the doctor's look-ups use the plain rule.
    StaffLookupRule keepingReader = byName;
    keepingReader.keepsCode = true;
    // These rows take over the boxes and buttons made above, so they can be created only after
    // both staffRow calls.
    doctorRow_ = new StaffRow(txtDoctorID, cmdDoctor, txtDoctor, byName, byName, {.capitals = true});
    readerRow_ = new StaffRow(txtReaderID, cmdReader, txtReader, byName, keepingReader, {.capitals = true});
}

std::optional<RequestHeader> EchoForm::loadEchoHeader()
{
    // There may be no primary screen, in which case the form stays where it is. The available area
    // leaves out space the desktop reserves, such as a taskbar.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().topLeft());
    // The patient is shown before the request is read, so the two panels are filled even when the
    // request has no row.
    const PatientHeader h = loadPatientHeader(hospNum_, idNum_, traits().patient);
    patient->show(h);
    hospital->show(h);
    std::optional<RequestHeader> r = loadRequestHeader();
    // The empty result goes back to the caller, which must test it before using the header.
    if (!r)
        return r;
    hospital->txtRequestNum->setText(requestNum_);
    hospital->txtTransDate->setText(r->transDate.isValid() ? platform::toGeneralDate(r->transDate) : QString());
    txtResultDate->setValue(r->resultDate);
    txtExamName->setText(r->examName);
    // Without a doctor on the request both boxes keep what they held. The reader's boxes are not
    // filled here at all.
    if (r->doctor) {
        txtDoctor->setText(doctorName(*r->doctor, NameStyle::LastCommaBlankFirstMiddle));
        // While a stored record is shown, only the name is set and the code box is left alone.
        if (!showRecord_)
            txtDoctorID->setText(r->doctor->ResultCode);
    }
    return r;
}

} // namespace results
