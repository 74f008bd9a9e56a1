/*
 * Builds the patient and hospital boxes at the top of a charge-entry form and fills them from the
 * database. The constructor creates the widgets once, as Qt children of two group boxes under the
 * form's widget, so Qt deletes them and the class's pointers own nothing. The loads write straight
 * into those boxes, and a save reads its charge header back from them. A load touches just the
 * boxes it has an answer for, so clearHeader has to run first wherever an earlier patient may
 * still show.
 */
#include "requests/request_form_header.h"

#include "hospital/outside_objects.h"
#include "platform/core/date_text.h"
#include "platform/ui/form_layout.h"
#include "session/session.h"

#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace requests {

namespace {

// Wide enough to show `chars` characters whole: names, numbers and dates are read at a glance.
void showChars(QLineEdit* edit, int chars)
{
    // The width is measured on a run of capital Ms, cut to three quarters, plus 12 pixels. With an
    // M of 12 pixels and 10 characters that is 120 * 3 / 4 + 12 = 102. Multiplying before dividing
    // keeps the integer rounding below one pixel.
    edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QString(chars, QLatin1Char('M'))) * 3 / 4 + 12);
}

} // namespace

QLineEdit* requestBox(QWidget* parent, const QString& name, int maxLength, bool readOnly)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    // Zero leaves Qt's own default limit in place. A limit set here holds for text set by code as
    // well as for typing, so a loaded value is cut to it too.
    if (maxLength > 0)
        edit->setMaxLength(maxLength);
    edit->setReadOnly(readOnly);
    // A long name or company shows from its start, not its end; a box being
    // typed into keeps its caret where the typing is.
    QObject::connect(edit, &QLineEdit::textChanged, edit, [edit] {
        // The lock is asked at each change, not captured when the box is made, so a box locked or
        // unlocked later follows its new state. Moving the cursor does not emit textChanged, so
        // this cannot loop.
        if (edit->isReadOnly())
            edit->setCursorPosition(0);
    });
    return edit;
}

RequestHeader::RequestHeader(EntryForm kind, QWidget* parent)
{
    const bool in = kind == EntryForm::InPatient;
    // The in-patient form takes 15 characters for each name, the out-patient form 30.
    const int nameLength = in ? 15 : 30;

    fraPatient = new QGroupBox(QStringLiteral("Patient's Information"), parent);
    txtLname = requestBox(fraPatient, QStringLiteral("txtLname"), nameLength);
    txtFname = requestBox(fraPatient, QStringLiteral("txtFname"), nameLength);
    txtMname = requestBox(fraPatient, QStringLiteral("txtMname"), nameLength);
    txtBdate = requestBox(fraPatient, QStringLiteral("txtBdate"));
    txtAge = requestBox(fraPatient, QStringLiteral("txtAge"));
    txtSex = requestBox(fraPatient, QStringLiteral("txtSex"));
    txtWeight = requestBox(fraPatient, QStringLiteral("txtWeight"));
    txtHeight = requestBox(fraPatient, QStringLiteral("txtHeight"));
    for (QLineEdit* e : {txtLname, txtFname, txtMname})
        showChars(e, 16);
    showChars(txtBdate, 10);
    // Room for a weight or height with decimals ("158.5").
    for (QLineEdit* e : {txtWeight, txtHeight})
        showChars(e, 5);
    auto* patient = new QGridLayout(fraPatient);
    // Puts the caption at `col` and its field at `col + 1`, so callers step by two columns: "Birth
    // Date" at column 2 has its box in column 3. An odd start column would lay a caption over a
    // neighbour's field.
    const auto place = [](QGridLayout* grid, QWidget* parent, const QString& caption, QWidget* field, int row, int col) {
        grid->addWidget(platform::ui::captionLabel(parent, caption, field), row, col);
        grid->addWidget(field, row, col + 1);
    };
    place(patient, fraPatient, QStringLiteral("Family Name "), txtLname, 0, 0);
    place(patient, fraPatient, QStringLiteral("Given Name  "), txtFname, 1, 0);
    place(patient, fraPatient, QStringLiteral("Middle Name "), txtMname, 2, 0);
    place(patient, fraPatient, QStringLiteral("Birth Date"), txtBdate, 0, 2);
    place(patient, fraPatient, QStringLiteral("Age"), txtAge, 1, 2);
    place(patient, fraPatient, QStringLiteral("Sex"), txtSex, 2, 2);
    place(patient, fraPatient, QStringLiteral("Weight"), txtWeight, 0, 4);
    place(patient, fraPatient, QStringLiteral("Height"), txtHeight, 1, 4);

    fraHospital = new QGroupBox(QStringLiteral("Hospital Information"), parent);
    txtHospNum = requestBox(fraHospital, QStringLiteral("txtHospNum"), 15);
    txtIdNum = requestBox(fraHospital, QStringLiteral("txtIdNum"), 20);
    txtAdmDate = requestBox(fraHospital, QStringLiteral("txtAdmDate"), 15);
    txtRoom = requestBox(fraHospital, QStringLiteral("txtRoom"));
    txtCompany = requestBox(fraHospital, QStringLiteral("txtCompany"));
    // Typed into on both forms, unlike the doctor's name beside it, which starts read-only.
    txtDoctorID = requestBox(fraHospital, QStringLiteral("txtDoctorID"), 0, false);
    txtDoctor = requestBox(fraHospital, QStringLiteral("txtDoctor"));
    cmdDoctor = platform::ui::namedButton(fraHospital, "cmdDoctor", QStringLiteral("..."));
    // Open to typing on the in-patient form and read-only on the out-patient one. Being enabled is
    // a separate state, which clearHeader switches off for both.
    txtOrNo = requestBox(fraHospital, QStringLiteral("txtOrNo"), 0, !in);
    txtAmount = requestBox(fraHospital, QStringLiteral("txtAmount"));
    for (QLineEdit* e : {txtHospNum, txtIdNum, txtAdmDate, txtRoom})
        showChars(e, 10);
    for (QLineEdit* e : {txtCompany, txtDoctor})
        showChars(e, 20);
    auto* hospital = new QGridLayout(fraHospital);
    place(hospital, fraHospital, QStringLiteral("Hospital No."), txtHospNum, 0, 0);
    place(hospital, fraHospital, QStringLiteral("Admission No."), txtIdNum, 1, 0);
    place(hospital, fraHospital, QStringLiteral("Admission Date"), txtAdmDate, 2, 0);
    place(hospital, fraHospital, QStringLiteral("Room No."), txtRoom, 0, 2);
    place(hospital, fraHospital, QStringLiteral("Company"), txtCompany, 1, 2);
    place(hospital, fraHospital, in ? QStringLiteral("Req. Doctor") : QStringLiteral("Doctor"), txtDoctorID, 2, 2);
    // The name and its button continue the doctor row after the code box in column 3. They go in
    // without `place`, having no caption of their own, so the accessible names below tell a screen
    // reader what they are.
    hospital->addWidget(txtDoctor, 2, 4);
    hospital->addWidget(cmdDoctor, 2, 5);
    txtDoctor->setAccessibleName(QStringLiteral("Doctor's name"));
    cmdDoctor->setAccessibleName(QStringLiteral("Doctors"));
    // Built by hand instead of through `place` because the label is kept as a member: clearHeader
    // greys it together with its box.
    lblOrNum = platform::ui::captionLabel(fraHospital, QStringLiteral("OR No."), txtOrNo);
    lblOrNum->setObjectName(QStringLiteral("lblOrNum"));
    hospital->addWidget(lblOrNum, 3, 0);
    hospital->addWidget(txtOrNo, 3, 1);
    lblAmount = platform::ui::captionLabel(fraHospital, QStringLiteral("Amount"), txtAmount);
    lblAmount->setObjectName(QStringLiteral("lblAmount"));
    hospital->addWidget(lblAmount, 3, 2);
    hospital->addWidget(txtAmount, 3, 3);
}

void RequestHeader::clearHeader()
{
    // A box added to the header must be listed here as well, or the last patient's value stays in
    // it.
    for (QLineEdit* e : {txtLname, txtFname, txtMname, txtBdate, txtAge, txtSex, txtWeight, txtHeight, txtHospNum, txtIdNum,
                         txtAdmDate, txtRoom, txtCompany, txtDoctorID, txtDoctor, txtOrNo, txtAmount})
        e->clear();
    // Puts back the state a form may have changed while it was in use. The read-only settings of
    // the doctor's code and the OR number are not touched and stay as the constructor made them.
    txtDoctor->setReadOnly(true);
    cmdDoctor->setEnabled(true);
    lblOrNum->setEnabled(false);
    txtOrNo->setEnabled(false);
    txtAmount->setEnabled(false);
}

// Without a matching row the boxes stay as they were and the caller gets no sign of it. Weight,
// height, company and doctor are not written here in either case.
void RequestHeader::loadWalkInHeader(const QString& hospNum)
{
    const auto rows = session::state().gConnection->call(QStringLiteral("Cardio..sp_searchcashpatient"), {hospNum});
    if (rows.empty())
        return;
    const auto row = rows.first();
    // The number searched for goes into the admission box, while the hospital number box takes the
    // one from the row.
    txtIdNum->setText(hospNum);
    txtHospNum->setText(row.text(u"HospNum"));
    // The admission date shown for a walk-in is today's date, not a value from the row.
    txtAdmDate->setText(platform::toMdy(QDate::currentDate()));
    txtLname->setText(row.text(u"LastName"));
    txtFname->setText(row.text(u"FirstName"));
    txtMname->setText(row.text(u"MiddleName"));
    txtAge->setText(row.text(u"Age"));
    txtSex->setText(row.text(u"Sex"));
    txtBdate->setText(platform::toMdy(row.dateTime(u"BirthDate").date()));
    txtRoom->setText(QStringLiteral("OPD"));
}

bool RequestHeader::loadPatientMaster(const QString& hospNum)
{
    // The record is the session's shared one, not a copy. Its fields are read only after
    // LoadPatient has answered true, so a failed load cannot put its contents into the boxes.
    hospital::PatientMasterRecord& m = *session::state().gPatientMaster;
    if (!m.LoadPatient(hospNum))
        return false;
    txtLname->setText(m.LastName);
    txtFname->setText(m.FirstName);
    txtMname->setText(m.MiddleName);
    txtAge->setText(m.Age);
    txtSex->setText(m.Sex);
    txtBdate->setText(m.BirthDate);
    return true;
}

// Fills the visit's own boxes, then has loadPatientMaster fill the personal ones. The doctor and
// the account are handed back without being shown, so the caller decides what to do with them.
std::optional<RequestHeader::VisitHeader> RequestHeader::loadVisitHeader(const QString& idNum)
{
    auto& s = session::state();
    const auto rows = s.gConnection->call(QStringLiteral("Cardio..sp_searchoutpatient"), {idNum});
    if (rows.empty())
        return std::nullopt;
    const auto row = rows.first();
    txtIdNum->setText(idNum);
    txtHospNum->setText(row.text(u"HospNum"));
    txtAdmDate->setText(platform::toMdy(row.dateTime(u"AdmDate").date()));
    // A patient the master does not know does not end the load: the visit's numbers, date and room
    // still show, and the result carries patientLoaded as false. The name boxes then keep what
    // they held before.
    const bool loaded = loadPatientMaster(row.text(u"HospNum"));
    txtRoom->setText(QStringLiteral("OPD"));
    return VisitHeader{row.text(u"Doctor"), row.text(u"doctorid1"), row.text(u"AccountNum"), loaded};
}

void RequestHeader::showWardDoctor(const QString& code, const QString& name)
{
    // The "0" also counts as filled in for the save's requesting-doctor check, so a ward request
    // without a doctor can still be saved. A code of blanks is not empty here and shows as it is,
    // but the save trims it and refuses.
    txtDoctorID->setText(code.isEmpty() ? QStringLiteral("0") : code);
    txtDoctor->setText(name.isEmpty() ? QStringLiteral("0") : name);
}

} // namespace requests
