/*
 * Builds the common page of the package exam forms and moves data between its boxes, the patient's
 * header, the request's rows and the save. The constructor makes the widgets and connects them;
 * Form_Load then fills them, first from the patient, then from the request, and lets the member
 * show its exam record only for a stored result. The save buttons meet in save, which stamps the
 * current user before the base class's runSave. The zip code box starts its own look-up whenever
 * its text changes, whether by typing or by the load.
 */
#include "results/framework/frames/package_form.h"

#include "platform/core/date_text.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/form_layout.h"
#include "platform/ui/handler_guard.h"
#include "platform/ui/modal.h"
#include "platform/ui/msg_box.h"
#include "results/framework/cls_log_book.h"
#include "results/framework/result_parts.h"
#include "session/session.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

namespace results {

namespace {

FormTraits packageTraits(TailLayout tail)
{
    FormTraits t;
    t.header = HeaderSource::DirectRows;
    // The zip box looks its code up itself as it is filled.
    t.patient.cashZipLookUp = false;
    t.tail = std::move(tail);
    t.savedTextOnlyWhenAsked = true;
    t.afterSave = AfterSave::Close;
    t.afterPrintSave = AfterSave::StayOpen;
    return t;
}

// The position is the code: 0 is Child, 1 is Single, up to 5 for Divorced. showPatient indexes by
// it, so inserting or sorting entries would change what codes on file mean.
const QStringList kCivilStatus{QStringLiteral("Child"),     QStringLiteral("Single"),    QStringLiteral("Married"),
                               QStringLiteral("Widow"),     QStringLiteral("Separated"), QStringLiteral("Divorced")};

QLineEdit* namedBox(QWidget* parent, const char* name)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

} // namespace

// The base class is built first and gets its own copy of the tail, before design_ takes the whole
// design by move. The body therefore reads design_, since the parameter has been moved from.
PackageForm::PackageForm(PackageFormDesign design, QWidget* parent)
    : ResultForm(QLatin1String(design.formName), packageTraits(design.tail), parent), design_(std::move(design))
{
    using platform::ui::captionLabel;
    setWindowTitle(design_.caption);

    patient = new PatientPanel(this);
    // The cast is not checked at run time: it relies on PatientPanel using a QGridLayout as its
    // layout.
    auto* patientGrid = static_cast<QGridLayout*>(patient->layout());
    txtCivilStatus = platform::ui::labelledBox(patient, patientGrid, 3, 1, "txtCivilStatus", QStringLiteral("Civil Status"));
    txtCivilStatus->setReadOnly(true);
    txtCivilStatus->setFocusPolicy(Qt::ClickFocus);
    // The list turns the registry's civil-status code (its position) into its text.
    cmbCivilStatus = new QComboBox(patient);
    cmbCivilStatus->setObjectName(QStringLiteral("cmbCivilStatus"));
    cmbCivilStatus->addItems(kCivilStatus);
    // Stays hidden: showPatient selects an entry here and copies its text into the read-only box.
    cmbCivilStatus->setVisible(false);
    hospital = new HospitalPanel(this);
    hospital->fitTransDateWithTime();

    auto* details = new QGroupBox(this);
    details->setObjectName(QStringLiteral("fraDetails"));
    auto* halves = new QHBoxLayout(details);
    auto* left = new QGridLayout;
    auto* right = new QGridLayout;
    halves->addLayout(left, 1);
    halves->addLayout(right, 1);

    txtResultDate = new platform::ui::DatePicker(details);
    txtResultDate->setObjectName(QStringLiteral("txtResultDate"));
    left->addWidget(captionLabel(details, QStringLiteral("Result Date"), txtResultDate), 0, 0);
    left->addWidget(txtResultDate, 0, 1, 1, 3);
    doctor = new StaffRow(details, "txtDoctorId", "cmdDoctor", "txtDoctor", {StaffLookupRule::Key::NameBox, NameStyle::LastCommaFirstMiddle},
                          {.key = StaffLookupRule::Key::CodeBox, .style = NameStyle::DrFirstLast, .moveOn = true});
    reader = new StaffRow(details, "txtReaderId", "cmdReader", "txtReader", {StaffLookupRule::Key::NameBox, NameStyle::DrFirstMiddleLast},
                          {.key = StaffLookupRule::Key::CodeBox, .style = NameStyle::DrFirstLast, .moveOn = true});
    // Lays out one staff row as caption, code, button and name. The caption label is made for the
    // code box, so the name box gets the same caption as its accessible name.
    const auto staff = [&](int row, const QString& caption, StaffRow* r) {
        left->addWidget(captionLabel(details, caption, r->code), row, 0);
        r->name->setAccessibleName(caption);
        left->addWidget(r->code, row, 1);
        left->addWidget(r->button, row, 2);
        left->addWidget(r->name, row, 3);
        r->code->setMaximumWidth(platform::ui::twipsToPixels(1100));
        r->button->setFixedWidth(platform::ui::twipsToPixels(350));
    };
    staff(1, design_.doctorCaption, doctor);
    staff(2, design_.readerCaption, reader);
    left->setColumnStretch(3, 1);

    txtPhoneNum = platform::ui::labelledBox(details, right, 0, 1, "txtPhoneNum", QStringLiteral("Phone #"));
    txtHouseStreet = platform::ui::labelledBox(details, right, 1, 1, "txtHouseStreet", QStringLiteral("House / Street"));
    txtBarangay = platform::ui::labelledBox(details, right, 2, 1, "txtBarangay", QStringLiteral("Barangay"));
    txtZipCode = namedBox(details, "txtZipCode");
    txtZipCode->setMaximumWidth(platform::ui::twipsToPixels(900));
    cmdReader1 = platform::ui::namedButton(details, "cmdReader1", QStringLiteral("..."));
    cmdReader1->setFixedWidth(platform::ui::twipsToPixels(350));
    txtTown = namedBox(details, "txtTown");
    txtTown->setAccessibleName(QStringLiteral("Town/Prov."));
    right->addWidget(captionLabel(details, QStringLiteral("Town/Prov."), txtZipCode), 3, 0);
    auto* town = new QHBoxLayout;
    town->addWidget(txtZipCode);
    town->addWidget(cmdReader1);
    town->addWidget(txtTown, 1);
    right->addLayout(town, 3, 1);

    txtUserID = namedBox(this, "txtUserID");
    txtUserID->setReadOnly(true);
    txtUserID->setAccessibleName(QStringLiteral("User ID"));
    txtUserName = namedBox(this, "txtUserName");
    txtUserName->setReadOnly(true);
    txtUserName->setAccessibleName(QStringLiteral("User Name"));
    for (QLineEdit* box : {txtUserID, txtUserName})
        box->setFocusPolicy(Qt::ClickFocus);
    cmdSave = platform::ui::namedButton(this, "cmdSave", QStringLiteral("&Save"));
    cmdPrintSave = platform::ui::namedButton(this, "cmdPrintSave", QStringLiteral("P&rint / Save"));
    cmdPrintOnly = platform::ui::namedButton(this, "cmdPrintOnly", QStringLiteral("&Print w/o Saving"));
    cmdCancel = platform::ui::namedButton(this, "cmdCancel", QStringLiteral("&Cancel"));
    buttons = platform::ui::buttonRow({cmdSave, cmdPrintSave, cmdPrintOnly, cmdCancel});
    // Without codedAndVerify both pointers stay null, so code that uses them must test them first.
    // The positions 1 and 2 count in the plain button row, because the user boxes are put in front
    // only afterwards.
    if (design_.codedAndVerify) {
        cmdCoded = platform::ui::namedButton(this, "cmdCoded", QStringLiteral("Coded"));
        cmdVerify = platform::ui::namedButton(this, "cmdVerify", QStringLiteral("Verify/Save"));
        buttons->insertWidget(1, cmdCoded);
        buttons->insertWidget(2, cmdVerify);
        connect(cmdCoded, &QPushButton::clicked, this, [this] {
            platform::ui::guarded([this] {
                // The member is asked at the click, not during construction, when a virtual call
                // would not yet reach its override. A null box makes the click do nothing.
                if (QTextEdit* box = interpretationBox())
                    replaceWithCodedPick(*box);
            });
        });
        connect(cmdVerify, &QPushButton::clicked, this, [this] { save(SaveTrigger::Verify, true); });
    }
    buttons->insertWidget(0, txtUserID, 1);
    buttons->insertWidget(1, txtUserName, 3);
    buttons->insertStretch(2, 1);

    auto* top = new QHBoxLayout;
    top->addWidget(patient, 1);
    top->addWidget(hospital, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(details);
    body = new QVBoxLayout;
    layout->addLayout(body, 1);
    layout->addLayout(buttons);

    // Down the left half, then the address; the zip code's button moves on
    // from the zip code, so it comes after the town.
    const QList<QWidget*> chain{txtResultDate, doctor->code, doctor->button, doctor->name, reader->code, reader->button, reader->name,
                                txtPhoneNum,   txtHouseStreet, txtBarangay,  txtZipCode,  txtTown,      cmdReader1};
    for (qsizetype i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);

    // textChanged also fires for setText, so filling the box in showPatient runs the look-up as
    // well.
    connect(txtZipCode, &QLineEdit::textChanged, this, [this] { platform::ui::guarded([this] { lookUpZip(); }); });
    connect(cmdReader1, &QPushButton::clicked, this, [this] {
        // The click ends in the town box, the zip code's successor in the chain set above;
        // reordering that chain changes where this button leads.
        txtZipCode->setFocus(Qt::OtherFocusReason);
        txtZipCode->nextInFocusChain()->setFocus(Qt::TabFocusReason);
    });
    connect(cmdSave, &QPushButton::clicked, this, [this] { Save_Heart(true); });
    connect(cmdPrintSave, &QPushButton::clicked, this, [this] { save(SaveTrigger::PrintSave, false); });
    connect(cmdPrintOnly, &QPushButton::clicked, this, [this] { printWithoutSaving(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { askCancel(); });
}

bool PackageForm::Save_Heart(bool blnSaveResult) { return save(SaveTrigger::Save, blnSaveResult); }

// The user boxes change before runSave, so a stored result that was opened showing someone else's
// ID shows the current user's from here on, even when the save returns false. gCurrentUser must
// point to a user, since it is dereferenced here.
bool PackageForm::save(SaveTrigger trigger, bool messageAsked)
{
    const auto& user = *session::state().gCurrentUser;
    txtUserName->setText(user.employeename());
    txtUserID->setText(user.EmployeeCode());
    return runSave(trigger, messageAsked);
}

void PackageForm::printWithoutSaving()
{
    if (platform::ui::msgBox(QStringLiteral("You will not be able to save changes to the report! Are you sure you want to proceed?"),
                             platform::ui::vbQuestion | platform::ui::vbYesNo, QStringLiteral("Print without saving"))
        == platform::ui::vbYes)
        platform::ui::guarded([this] { print(); });
}

// The separators add up to a comma and two spaces after the family name. Nothing is trimmed, so an
// empty middle name leaves a space at the end.
QString PackageForm::patientName() const
{
    return patient->txtLname->text() + QStringLiteral(", ") + QStringLiteral(" ") + patient->txtFname->text() + QStringLiteral(" ")
           + patient->txtMname->text();
}

void PackageForm::lookUpZip()
{
    // Filling the box with the code found changes it once more.
    if (zipBusy_)
        return;
    // The flag spans both setText calls: if the look-up returns a code spelled differently from
    // the typed one, the box emits textChanged again and the nested call returns at the test
    // above. A code that is not found leaves the town and the typed text as they are.
    zipBusy_ = true;
    // Each keystroke asks for that exact code only; no list opens while typing.
    const hospital::ExactLookups exact(*session::state().gCodeSearch);
    ZipTown zip;
    if (results::lookUpZip(txtZipCode->text(), zip)) {
        txtTown->setText(zip.town);
        txtZipCode->setText(zip.zipCode);
    }
    zipBusy_ = false;
}

// The order lets later steps replace earlier defaults. The design's caption stands until
// showRequest finds an exam name, and the current user stands until a stored result brings the ID
// of the one who entered it.
void PackageForm::Form_Load()
{
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().topLeft());
    setWindowTitle(design_.caption);
    const auto& user = *session::state().gCurrentUser;
    txtUserName->setText(user.employeename());
    txtUserID->setText(user.EmployeeCode());
    showPatient();
    showRequest();
}

void PackageForm::showPatient()
{
    auto& s = session::state();
    const PatientHeader h = loadPatientHeader(hospNum_, idNum_, traits().patient);
    patient->show(h);
    hospital->show(h);
    // Both panels have already been given the header here; the phone, address and civil-status
    // boxes keep what they held.
    if (h.source == PatientHeader::Source::None)
        return;
    if (h.source == PatientHeader::Source::PatientMaster)
        txtPhoneNum->setText(s.gPatientMaster->TelNumber);
    txtHouseStreet->setText(h.houseStreet);
    txtBarangay->setText(h.barangay);
    // The town goes in before the zip code, because setting the code starts lookUpZip. A code it
    // finds replaces this town with its own; an unknown code leaves this one standing. The other
    // way round, the header's town would overwrite the looked-up one.
    txtTown->setText(h.town);
    txtZipCode->setText(h.zipCode);
    // No code on file is "Single"; a code outside the list shows no status.
    bool number = false;
    // For example, "2" selects Married and "0" Child, while an empty code takes 1, Single. "6" is
    // past the last position and "x" is no number, so both give -1, which clears the selection and
    // leaves the status box empty.
    const int code = h.civilStatus.trimmed().toInt(&number);
    cmbCivilStatus->setCurrentIndex(h.civilStatus.trimmed().isEmpty() ? 1 : number && code >= 0 && code < kCivilStatus.size() ? code : -1);
    txtCivilStatus->setText(cmbCivilStatus->currentText());
}

// Without a request header nothing is touched, not even the request number. A new result takes the
// request's number, dates, exam name and doctor; a stored one goes on to the reader, the user and
// the exam record.
void PackageForm::showRequest()
{
    const std::optional<RequestHeader> r = loadRequestHeader();
    if (!r)
        return;
    hospital->txtRequestNum->setText(requestNum_);
    hospital->txtTransDate->setText(r->transDate.isValid() ? platform::toGeneralDate(r->transDate) : QString());
    // A stored result without its date shows none, for the save to ask for.
    if (r->resultDate.isValid() || showRecord_)
        txtResultDate->setValue(r->resultDate);
    if (!r->examName.isEmpty())
        setWindowTitle(r->examName);
    if (r->doctor)
        doctor->set(r->doctor->ResultCode, doctorName(*r->doctor, NameStyle::DrFirstLast));
    // A new result stops here, so the user boxes keep the current user that Form_Load put there.
    if (!showRecord_)
        return;
    if (r->reader)
        reader->set(r->reader->ResultCode, doctorName(*r->reader, NameStyle::DrFirstLast));
    txtUserID->setText(r->userId);
    if (const QString user = technicianName(r->userId); !user.isEmpty())
        txtUserName->setText(user);
    showStoredHeader(*r);
    ShowExamRecord();
}

// Reads the boxes as they stand when the save asks, so edits made since the load count. The
// member's tail values come through the virtual tailSource.
ResultSaveContext PackageForm::saveContext() const
{
    return saveContextOf(*hospital, txtResultDate->Value(), doctor->code->text(), reader->code->text(), tailSource());
}

} // namespace results
