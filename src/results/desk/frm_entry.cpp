/*
 * Runs the entry screen for one free-text heart result, from loading a request to saving and
 * printing it. Form_Load empties the form, fills it from the request and then, if a result is
 * already stored, lays the stored values over those defaults, so later steps win. The three save
 * buttons go through save(), which hands over to the base form's runSave; saveContext and
 * writeExamRow supply what is on screen. Printing first writes a copy of the screen to the
 * database and then opens the report. The event filter carries the keyboard work: status hints, F1
 * lists, Enter order and apostrophe replacement.
 */
#include "results/desk/frm_entry.h"

#include "platform/core/date_text.h"
#include "platform/report/report_template.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/form_layout.h"
#include "platform/ui/handler_guard.h"
#include "platform/ui/msg_box.h"
#include "results/framework/name_style.h"
#include "results/framework/look_up_line.h"
#include "server/exam_tables/exam_free_text.h"
#include "session/module_helpers.h"
#include "session/report_service.h"
#include "session/session.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace results::desk {

using namespace platform::ui;

namespace {

FormTraits entryTraits()
{
    FormTraits t;
    t.header = HeaderSource::DirectRows;
    t.tail = {{TailValue::Empty}, {TailValue::Empty}, {TailValue::Empty}, {TailValue::Verifier}};
    // Neither plain saving nor printing closes the form; the Verify button's handler does its own
    // closing after a successful save.
    t.afterSave = AfterSave::StayOpen;
    t.afterPrintSave = AfterSave::StayOpen;
    return t;
}

// Both arrays run parallel to optCivil, and the index is also the code read from CivilStatus: code
// 3 checks "Widow/er" on screen and prints as "WIDOW/ER". Reordering one array alone would print
// the wrong status.
const char* const kCivilCaptions[6] = {"Child", "Single", "Married", "Widow/er", "Separated", "Divorced"};
const char* const kCivilWords[6] = {"CHILD", "SINGLE", "MARRIED", "WIDOW/ER", "SEPARATED", "DIVORCED"};

// Removes only the pair of character 236 directly followed by a newline. A newline on its own
// stays, so ordinary line breaks in the text survive.
QString withoutLineMarks(QString text) { return text.remove(QString(QChar(236)) + QLatin1Char('\n')); }

// Pads to ten digits with leading zeros, so 42 becomes "0000000042". A longer number is not cut,
// because the width is only a minimum.
QString controlNumber(qlonglong n) { return QStringLiteral("%1").arg(n, 10, 10, QLatin1Char('0')); }

// A null or unreadable date gives an empty string, which leaves the box blank instead of showing a
// made-up day.
QString mdyOf(const platform::db::Row& row, QStringView column)
{
    const QDateTime moment = row.dateTime(column);
    return moment.isValid() ? platform::toMdy(moment.date()) : QString();
}

QLineEdit* box(QWidget* parent, QGridLayout* grid, int row, int column, const char* name, const QString& caption, int span = 1)
{
    auto* b = labelledBox(parent, grid, row, column, name, caption);
    if (span > 1) {
        grid->removeWidget(b);
        grid->addWidget(b, row, column, 1, span);
    }
    return b;
}

// A code box, its "..." button and its name box on one row of the grid.
void staffLine(QWidget* parent, QGridLayout* grid, int row, const QString& caption, QLineEdit*& code, const char* codeName,
               QPushButton*& button, const char* buttonName, QLineEdit*& name, const char* nameName)
{
    code = new QLineEdit(parent);
    code->setObjectName(QLatin1String(codeName));
    button = namedButton(parent, buttonName, QStringLiteral("..."));
    button->setAccessibleName(spokenCaption(caption) + QStringLiteral(" list"));
    name = new QLineEdit(parent);
    name->setObjectName(QLatin1String(nameName));
    name->setAccessibleName(spokenCaption(caption) + QStringLiteral(" name"));
    addLookUpLine(*grid, row, caption, code, button, name, 3);
}

// Adds the page at the end of the tabs, so the order of calls decides the tab index that Form_Load
// uses.
QTextEdit* textPage(QTabWidget* tabs, const char* name, const QString& caption)
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* text = new QTextEdit(page);
    text->setObjectName(QLatin1String(name));
    text->setAccessibleName(spokenCaption(caption));
    layout->addWidget(text);
    tabs->addTab(page, caption);
    return text;
}

// The whole trimmed text has to parse as a number: " 1234 " passes, while "12A" and an empty box
// do not. Decimal and exponent forms such as "1e3" pass as well.
bool isNumeric(const QString& text)
{
    bool ok = false;
    text.trimmed().toDouble(&ok);
    return ok;
}

} // namespace

// Builds the widgets first, then installs the event filters, then connects the signals. The order
// matters because the filter loop finds only the boxes that exist by then, and each connection
// needs its button. No patient data is read here; that waits for Form_Load.
frmEntry::frmEntry(QWidget* parent) : ResultForm(QStringLiteral("frmEntry"), entryTraits(), parent)
{
    setWindowTitle(QStringLiteral("Cardiovascular "));
    auto* heading = new QLabel(QStringLiteral("Result Entry"), this);
    heading->setObjectName(QStringLiteral("lblHeading"));
    heading->setStyleSheet(QStringLiteral("font-size: 14pt; font-weight: bold"));

    auto* names = new QGroupBox(QStringLiteral("Patient's Name"), this);
    auto* ng = new QGridLayout(names);
    txtSname = box(names, ng, 0, 1, "txtSname", QStringLiteral("Last Name "));
    txtFname = box(names, ng, 1, 1, "txtFname", QStringLiteral("First Name  "));
    txtMname = box(names, ng, 2, 1, "txtMname", QStringLiteral("Middle Name "));
    txtAge = box(names, ng, 0, 3, "txtAge", QStringLiteral("Age"));
    txtBirth = box(names, ng, 1, 3, "txtBirth", QStringLiteral("Birth Date"));
    // The last name comes from the request and can't be typed over. It also serves as the search
    // text for file numbers and as the sign in closeEvent that a record is loaded.
    txtSname->setReadOnly(true);

    auto* sexBox = new QGroupBox(QStringLiteral("Sex"), this);
    auto* sexLayout = new QVBoxLayout(sexBox);
    sex_ = new QButtonGroup(this);
    const char* const sexCaptions[2] = {"Male", "Female"};
    for (int i = 0; i < 2; ++i) {
        optSex[i] = new QRadioButton(QLatin1String(sexCaptions[i]), sexBox);
        optSex[i]->setObjectName(QStringLiteral("optSex_%1").arg(i));
        // The group id equals the array index. The civil status group below does the same, which
        // lets writePrintCopy use checkedId() directly as an index into kCivilWords.
        sex_->addButton(optSex[i], i);
        sexLayout->addWidget(optSex[i]);
    }
    auto* civilBox = new QGroupBox(QStringLiteral("Civil Status"), this);
    auto* civilLayout = new QGridLayout(civilBox);
    civil_ = new QButtonGroup(this);
    for (int i = 0; i < 6; ++i) {
        optCivil[i] = new QRadioButton(QLatin1String(kCivilCaptions[i]), civilBox);
        optCivil[i]->setObjectName(QStringLiteral("optCivil_%1").arg(i));
        civil_->addButton(optCivil[i], i);
        civilLayout->addWidget(optCivil[i], i % 3, i / 3);
    }

    auto* hospital = new QGroupBox(QStringLiteral("Hospital Information"), this);
    auto* hg = new QGridLayout(hospital);
    txtHospNo = box(hospital, hg, 0, 1, "txtHospNo", QStringLiteral("Hospital No."));
    txtAdmNo = box(hospital, hg, 1, 1, "txtAdmNo", QStringLiteral("Admission No."));
    txtAdmDate = box(hospital, hg, 2, 1, "txtAdmDate", QStringLiteral("Admission Date"));
    txtRoomNo = box(hospital, hg, 3, 1, "txtRoomNo", QStringLiteral("Room No."));
    txtTransNo = box(hospital, hg, 0, 3, "txtTransNo", QStringLiteral("Transaction No."));
    txtTransDate = box(hospital, hg, 1, 3, "txtTransDate", QStringLiteral("Transaction Date"));
    txtXrayNo = new QLineEdit(hospital);
    txtXrayNo->setObjectName(QStringLiteral("txtXrayNo"));
    cmdFileNum = namedButton(hospital, "cmdFileNum", QStringLiteral("..."));
    cmdFileNum->setAccessibleName(QStringLiteral("File No. list"));
    hg->addWidget(captionLabel(hospital, QStringLiteral("File No."), txtXrayNo), 2, 2);
    auto* fileLine = new QHBoxLayout;
    fileLine->addWidget(txtXrayNo, 1);
    fileLine->addWidget(cmdFileNum);
    hg->addLayout(fileLine, 2, 3);
    txtControlNum = box(hospital, hg, 3, 3, "txtControlNum", QStringLiteral("Control No."));

    auto* doctors = new QGroupBox(this);
    doctors->setObjectName(QStringLiteral("fraDoctors"));
    auto* dg = new QGridLayout(doctors);
    staffLine(doctors, dg, 0, QStringLiteral("Ref. Physician"), txtDoctorID, "txtDoctorID", cmdDoctor, "cmdDoctor", txtDoctor, "txtDoctor");
    staffLine(doctors, dg, 1, QStringLiteral("Radiologist"), txtRadioID, "txtRadioID", cmdRadio, "cmdRadio", txtRadio, "txtRadio");
    txtRadioTitle = box(doctors, dg, 2, 1, "txtRadioTitle", QStringLiteral("Radio Title:"));
    txtTest = box(doctors, dg, 2, 3, "txtTest", QStringLiteral("Test Taken"));
    // Ties these two boxes to the columns they are saved in, using the same writer description
    // that writeExamRow takes its procedure from.
    limitToColumns(server::exam::freeTextResultWriter().table->name, {{txtRadioTitle, "RadioTitle"}, {txtTest, "Examination"}});
    txtAddress = box(doctors, dg, 3, 1, "txtAddress", QStringLiteral("Address"));
    txtTelNum = box(doctors, dg, 3, 3, "txtTelNum", QStringLiteral("Tel. No."));
    dg->setColumnStretch(1, 3);
    dg->setColumnStretch(3, 2);

    tabResult = new QTabWidget(this);
    tabResult->setObjectName(QStringLiteral("tabResult"));
    auto* page0 = new QWidget;
    auto* pg = new QGridLayout(page0);
    staffLine(page0, pg, 0, QStringLiteral("Co-Radiologist:"), txtRadioID2, "txtRadioID2", cmdRadio2, "cmdRadio2", txtRadio2, "txtRadio2");
    dtpResultDate = new DatePicker(page0);
    dtpResultDate->setObjectName(QStringLiteral("dtpResultDate"));
    // resultDay_ starts with a null picker, so it has to be bound here before clearForm, Form_Load
    // or saveContext uses it.
    resultDay_ = PickedDay(dtpResultDate);
    pg->addWidget(captionLabel(page0, QStringLiteral("Result Date :"), dtpResultDate), 1, 0);
    pg->addWidget(dtpResultDate, 1, 1);
    txtInterpret = new QTextEdit(page0);
    txtInterpret->setObjectName(QStringLiteral("txtInterpret"));
    txtInterpret->setAccessibleName(QStringLiteral("Interpretation"));
    pg->addWidget(txtInterpret, 2, 0, 1, 4);
    pg->setRowStretch(2, 1);
    // This page gets index 0, Remarks index 1 and Admitting Diagnosis index 2. Form_Load switches
    // the last one on or off by its number, so a page inserted before it would shift the target.
    tabResult->addTab(page0, QStringLiteral("Interpretation       "));
    rtfRemarks = textPage(tabResult, "rtfRemarks", QStringLiteral("Remarks"));
    rtfDiagnosis = textPage(tabResult, "rtfDiagnosis", QStringLiteral("Admitting Diagnosis"));
    // The diagnosis is shown for reference: it is read from the admission's history, and neither
    // writeExamRow nor writePrintCopy sends it on.
    rtfDiagnosis->setReadOnly(true);

    lblRemarks = new QLabel(QStringLiteral("Interpretation"), this);
    lblRemarks->setObjectName(QStringLiteral("lblRemarks"));
    cmdSave = namedButton(this, "cmdSave", QStringLiteral("&Save"));
    cmdPrint = namedButton(this, "cmdPrint", QStringLiteral("Save/&Print"));
    cmdVerify = namedButton(this, "cmdVerify", QStringLiteral("Verify/Save"));
    cmdCoded = namedButton(this, "cmdCoded", QStringLiteral("C&oded"));
    cmdFilms = namedButton(this, "cmdFilms", QStringLiteral("&Films Used"));
    cmdCancel = namedButton(this, "cmdCancel", QStringLiteral("&Close"));
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);

    auto* top = new QHBoxLayout;
    top->addWidget(names, 3);
    top->addWidget(sexBox);
    top->addWidget(civilBox);
    auto* bottom = buttonRow({cmdSave, cmdPrint, cmdVerify, cmdCoded, cmdFilms, cmdCancel});
    bottom->insertWidget(0, lblRemarks, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addLayout(top);
    layout->addWidget(hospital);
    layout->addWidget(doctors);
    layout->addWidget(tabResult, 1);
    layout->addLayout(bottom);
    layout->addWidget(StatusBar1);
    resize(900, 760);

    // These widgets have hints, F1 or Enter handling in eventFilter. Several are also reached by
    // the loop below; Qt keeps one entry per filter object, so an event still passes through the
    // filter once.
    for (QObject* watched : std::initializer_list<QObject*>{txtDoctorID, txtDoctor, txtRadioID, txtRadio, txtRadioID2, txtRadio2,
                                                           dtpResultDate, txtXrayNo, txtInterpret, txtSname})
        watched->installEventFilter(this);
    // A typed apostrophe becomes a backtick in every box of the form.
    for (QLineEdit* line : findChildren<QLineEdit*>())
        line->installEventFilter(this);
    // QTextEdit is not a QLineEdit, so the loop above misses these two; txtInterpret is already in
    // the first list.
    for (QTextEdit* text : {rtfRemarks, rtfDiagnosis})
        text->installEventFilter(this);

    // Fires for text set by code as well as for typing, so loading a description or a stored
    // interpretation also enables Save and Print. Emptying the text disables them again.
    connect(txtInterpret, &QTextEdit::textChanged, this, [this] {
        const bool hasText = !txtInterpret->toPlainText().isEmpty();
        cmdSave->setEnabled(hasText);
        cmdPrint->setEnabled(hasText);
    });
    connect(cmdDoctor, &QPushButton::clicked, this, [this] { guarded([this] { pickDoctor(); }); });
    connect(cmdRadio, &QPushButton::clicked, this, [this] { guarded([this] { pickReader(); }); });
    connect(cmdRadio2, &QPushButton::clicked, this, [this] { guarded([this] { pickCoReader(); }); });
    connect(cmdFileNum, &QPushButton::clicked, this, [this] {
        guarded([this] {
            hospital::clsOrbicle& search = *session::state().gSectionSearch;
            // The number is replaced only when the listing reports a pick; otherwise what was in
            // the box stays. Focus returns to the box in both cases.
            if (search.PatientListing(txtSname->text(), hospital::clsOrbicle::kFileNumbers, true))
                txtXrayNo->setText(search.FileNum.FileNum);
            txtXrayNo->setFocus();
        });
    });
    connect(cmdCoded, &QPushButton::clicked, this, [this] { guarded([this] { replaceWithCodedPick(*txtInterpret); }); });
    connect(cmdSave, &QPushButton::clicked, this, [this] { save(SaveTrigger::Save); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { save(SaveTrigger::PrintSave); });
    connect(cmdVerify, &QPushButton::clicked, this, [this] {
        // A failed save keeps the form open with what was typed.
        if (save(SaveTrigger::Verify))
            close();
    });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { close(); });
}

// Public way to start the same save as the Save button, including the question about a missing
// radiologist. The outcome is not passed back.
void frmEntry::Save_Heart() { save(SaveTrigger::Save); }

// Shared by the three save buttons and Save_Heart. The result starts as false and changes only
// through runSave, so declining the radiologist question counts as not saved and the Verify
// handler's close() is not reached.
bool frmEntry::save(SaveTrigger trigger)
{
    bool saved = false;
    guarded([&] {
        // Verify skips the radiologist question; Save and Save/Print ask it before anything is
        // written.
        if (trigger != SaveTrigger::Verify && !radiologistAnswered())
            return;
        saved = runSave(trigger);
        if (saved)
            showRecord_ = true;
    });
    return saved;
}

// Only an empty code box raises the question; the name box is not looked at, so a name without a
// code still asks.
bool frmEntry::radiologistAnswered()
{
    if (!txtRadioID->text().isEmpty())
        return true;
    return msgBox(QStringLiteral("Please fill up the entry for the RADIOLOGIST. Do you want to save the entry without a Radiologist?"),
                  vbYesNo | vbQuestion) == vbYes;
}

// One instance is reused for each opening, so anything left here would show up under, or be saved
// with, the next patient. requestNumber_ is left alone on purpose of order: it is set before
// loading and is what Form_Load works from.
void frmEntry::clearForm()
{
    for (QLineEdit* line : findChildren<QLineEdit*>())
        line->clear();
    for (QTextEdit* text : {txtInterpret, rtfRemarks, rtfDiagnosis})
        text->clear();
    for (QButtonGroup* group : {sex_, civil_}) {
        // An exclusive group does not let its checked button be unchecked, so exclusivity is
        // lifted for the loop and restored afterwards. Without this the last patient's sex or
        // civil status would stay selected.
        group->setExclusive(false);
        for (QAbstractButton* b : group->buttons())
            b->setChecked(false);
        group->setExclusive(true);
    }
    lblRemarks->setText(QStringLiteral("Interpretation"));
    // These values have no box on the form, so clearing the widgets does not reach them.
    kept_.examCode.clear();
    kept_.wardRequestNum.clear();
    verifierCode_.clear();
    resultDay_.show(QVariant());
}

// Loads in layers: blank form, request header, then the stored result if there is one. Moving a
// later layer up would let request defaults overwrite saved values.
void frmEntry::Form_Load()
{
    clearForm();
    // Set explicitly because clearing an interpretation that is already empty need not emit
    // textChanged, and the handler would then leave the buttons as they were.
    cmdSave->setEnabled(false);
    cmdPrint->setEnabled(false);
    // The first of up to three dates. LoadRequestHeader replaces it with the transaction date when
    // the request is found, and a stored log book entry replaces that with its own result date.
    dtpResultDate->setValue(QDateTime::currentDateTime());
    LoadRequestHeader();
    // Depends on txtAdmNo, so it has to follow LoadRequestHeader. If no request was found the box
    // is still empty, the answer is false and the diagnosis tab is disabled.
    const bool admitted = inPatient();
    tabResult->setTabEnabled(2, admitted);
    if (admitted) {
        const auto history = session::userConnection().query(
            QStringLiteral("SELECT AdmDiagnosis FROM PATIENT_DATA..tbPatientHistory WHERE IDNum = ?"), {txtAdmNo->text()});
        if (!history.empty())
            rtfDiagnosis->setPlainText(history.first().text(u"AdmDiagnosis"));
    }
    // The ward's request number is copied at once, because the next search uses the same logBook_
    // object.
    if (logBook_.SearchHeartMaster(requestNumber_))
        kept_.wardRequestNum = logBook_.NurseRequestNum;
    // With no log book entry this is a new result: the request's description stays as the starting
    // interpretation, along with the next control number.
    if (!logBook_.SearchHeartLogBook(requestNumber_))
        return;
    // Runs before the assignments below, so for the physician and the radiologist the log book has
    // the last word, even where its value is empty. The co-radiologist comes from Load_Results
    // alone.
    Load_Results(requestNumber_);
    txtTransDate->setText(logBook_.TransDate);
    txtDoctorID->setText(logBook_.DoctorID);
    txtDoctor->setText(logBook_.Doctor);
    txtRadioID->setText(logBook_.ReaderID);
    txtRadio->setText(logBook_.Reader);
    resultDay_.show(logBook_.ResultDate);
}

// Fills the form from the request's first row. When there is none it leaves everything as
// clearForm left it, including an empty last name.
void frmEntry::LoadRequestHeader()
{
    const auto rows = session::userConnection().call(QStringLiteral("Cardio..spCardio_LoadRequest"), {requestNumber_});
    if (rows.empty())
        return;
    const auto r = rows.first();
    // Kept outside the boxes because it has no widget; writeExamRow sends it back as the fourth
    // argument.
    kept_.examCode = r.text(u"Code");
    txtSname->setText(r.text(u"LastName"));
    txtFname->setText(r.text(u"FirstName"));
    txtMname->setText(r.text(u"MiddleName"));
    txtHospNo->setText(r.text(u"HospNum"));
    txtAdmNo->setText(r.text(u"IdNum"));
    txtAdmDate->setText(mdyOf(r, u"AdmDate"));
    txtRoomNo->setText(r.text(u"RoomID"));
    txtTransNo->setText(r.text(u"RequestNum"));
    txtTransDate->setText(mdyOf(r, u"TransDate"));
    // A request without a transaction date falls back to the current time, so the picker still
    // holds a usable day.
    if (r.isNull(u"TransDate"))
        dtpResultDate->setValue(QDateTime::currentDateTime());
    else
        dtpResultDate->setValue(r.dateTime(u"TransDate"));
    txtXrayNo->setText(r.text(u"FileNum"));
    // A missing status counts as "1", which checks Single.
    const QString civil = r.isNull(u"CivilStatus") ? QStringLiteral("1") : r.text(u"CivilStatus");
    bool known = false;
    const int civilIndex = civil.toInt(&known);
    // The length test accepts a lone digit only. "2" checks Married, while "02" converts to 2 but
    // is refused, and "7" is out of range; in those cases no button is checked.
    if (known && civilIndex >= 0 && civilIndex < 6 && civil.size() == 1)
        optCivil[civilIndex]->setChecked(true);
    const QString sex = r.text(u"Sex");
    if (sex == QLatin1String("M"))
        optSex[0]->setChecked(true);
    else if (sex == QLatin1String("F"))
        optSex[1]->setChecked(true);
    txtBirth->setText(mdyOf(r, u"BirthDate"));
    txtAge->setText(r.text(u"Age"));
    txtTest->setText(r.text(u"Description"));
    txtDoctorID->setText(r.text(u"DoctorID"));
    // Without a doctor code the name stays empty; joining three empty parts would otherwise leave
    // two spaces in the box.
    if (!r.text(u"DoctorID").trimmed().isEmpty())
        txtDoctor->setText(r.text(u"DrFirstName") + QLatin1Char(' ') + r.text(u"DrMiddleName") + QLatin1Char(' ') + r.text(u"DrLastName"));
    // Proposes the number after the one on record: "0000000041" gives "0000000042". Empty or
    // non-numeric text converts to 0 and so gives "0000000001". For a stored result Load_Results
    // puts the saved number back.
    txtControlNum->setText(controlNumber(r.text(u"ControlNum").toLongLong() + 1));
    txtInterpret->setPlainText(r.text(u"Description"));
    QString address;
    // Empty parts are skipped with their comma. A street and a town without a barangay give
    // "street, town, " and the province follows.
    for (const auto column : {u"HouseStreet", u"Barangay", u"Town"})
        if (!r.text(column).isEmpty())
            address += r.text(column) + QStringLiteral(", ");
    txtAddress->setText(address + r.text(u"Province"));
    txtTelNum->setText(r.text(u"TelNum"));
}

// Lays a stored result over the form. The interpretation and the result row come from separate
// procedures and are handled independently, so one may be present without the other. Boxes are not
// cleared first; that is the job of Form_Load.
void frmEntry::Load_Results(const QString& strReqNumber)
{
    auto& c = session::userConnection();
    const auto interpret = c.call(QStringLiteral("Cardio..spCardio_InquiryInterpret"), {strReqNumber.trimmed()});
    if (!interpret.empty()) {
        txtInterpret->setPlainText(withoutLineMarks(interpret.first().text(u"Interpretation")));
        rtfRemarks->setPlainText(withoutLineMarks(interpret.first().text(u"Remarks")));
    }
    const auto result = c.call(QStringLiteral("Cardio..spCardio_InquiryResult"), {strReqNumber});
    // The interpretation and remarks set above remain, but the verifier and staff are left
    // untouched.
    if (result.empty())
        return;
    const auto r = result.first();
    txtControlNum->setText(r.text(u"ControlNum"));
    txtTest->setText(r.text(u"Examination"));
    txtXrayNo->setText(r.text(u"FileNum"));
    txtRoomNo->setText(r.text(u"RoomID"));
    txtRadioTitle->setText(r.text(u"Radiotitle"));
    txtAdmDate->setText(mdyOf(r, u"TransDate"));
    verifierCode_ = r.text(u"VerifyByID");
    hospital::clsTalvo& search = *session::state().gCodeSearch;
    // Has to be a named local: it then lives until the method ends and covers the searches in the
    // loop. An unnamed temporary would be destroyed on this line.
    const hospital::ExactLookups exact(search);
    const struct {
        const char16_t* column;
        QLineEdit *code, *name;
    } staff[] = {{u"CoRadiologistID", txtRadioID2, txtRadio2}, {u"DoctorID", txtDoctorID, txtDoctor}, {u"RadiologistID", txtRadioID, txtRadio}};
    for (const auto& s : staff) {
        const QString code = r.text(s.column);
        // An empty column leaves the boxes alone, so the physician taken from the request is not
        // wiped by a result that has none.
        if (code.isEmpty())
            continue;
        // A code the doctor list no longer knows stays, with no name, so a save keeps it.
        const bool known = search.SearchListing(code, hospital::clsTalvo::Doctor);
        s.code->setText(known ? search.DoctorRecord.ResultCode : code);
        s.name->setText(known ? doctorName(search.DoctorRecord, NameStyle::FirstMiddleLast) : QString());
    }
    // Replaces the caption "Interpretation" set by clearForm. A result without a verifier gets an
    // empty label.
    lblRemarks->setText(verifierCode_.isEmpty() ? QString() : QStringLiteral("Verified by: ") + GetVerifierName(verifierCode_));
    txtInterpret->setReadOnly(false);
}

// Gives "Last, First Middle" for a known user. A code without a user row is returned as it is, so
// the label still identifies the verifier.
QString frmEntry::GetVerifierName(const QString& code) const
{
    if (code.isEmpty())
        return {};
    const auto rows = session::userConnection().call(QStringLiteral("PASSWORD..spPass_GetUserName"), {code});
    if (rows.empty())
        return code;
    const auto r = rows.first();
    return r.text(u"LastName") + QStringLiteral(", ") + r.text(u"FirstName") + QLatin1Char(' ') + r.text(u"MiddleName");
}

// Reached from the "..." button and from F1 in either physician box. Code and name are set
// together, so they stay a pair; if nothing is picked both keep their old values. Focus moves on
// either way.
void frmEntry::pickDoctor()
{
    hospital::clsTalvo& search = *session::state().gCodeSearch;
    if (search.SearchListing(QString(), hospital::clsTalvo::Doctor)) {
        txtDoctorID->setText(search.DoctorRecord.ResultCode);
        txtDoctor->setText(doctorName(search.DoctorRecord, NameStyle::FirstLast));
    }
    txtRadioID->setFocus();
}

// Works like pickDoctor, except that one code bypasses the list.
void frmEntry::pickReader()
{
    // With this code the name is typed by hand, so the list stays closed and focus goes to the
    // name box. Opening it would replace both the code and the typed name.
    if (txtRadioID->text() == QLatin1String("0000")) {
        msgBox(QStringLiteral("Please enter the name of the Doctor."), vbInformation, QStringLiteral("Outside Doctor"));
        txtRadio->setFocus();
        return;
    }
    hospital::clsTalvo& search = *session::state().gCodeSearch;
    if (search.SearchListing(QString(), hospital::clsTalvo::Doctor)) {
        txtRadioID->setText(search.DoctorRecord.ResultCode);
        txtRadio->setText(doctorName(search.DoctorRecord, NameStyle::FirstMiddleLast));
    }
    dtpResultDate->setFocus();
}

void frmEntry::pickCoReader()
{
    hospital::clsTalvo& search = *session::state().gCodeSearch;
    if (search.SearchListing(QString(), hospital::clsTalvo::Doctor)) {
        txtRadioID2->setText(search.DoctorRecord.ResultCode);
        txtRadio2->setText(doctorName(search.DoctorRecord, NameStyle::FirstMiddleLast));
    }
    dtpResultDate->setFocus();
}

// Runs on Enter in the file number box and settles the control number. An unknown file number
// starts at "0000000001". One that belongs to this patient leaves the control number alone. One
// held by somebody else needs a yes, and then takes the holder's number plus one: 7 gives
// "0000000008".
void frmEntry::checkFileNum()
{
    hospital::clsOrbicle& search = *session::state().gSectionSearch;
    if (txtXrayNo->text().isEmpty()) {
        if (search.PatientListing(txtSname->text(), hospital::clsOrbicle::kFileNumbers, true))
            txtXrayNo->setText(search.FileNum.FileNum);
        // Focus stays in the box, so a picked number can be checked with a second Enter.
        return;
    }
    // This lookup has to come first, since the branches below read the holder's details from
    // search.FileNum.
    if (!search.FileNumFound(txtXrayNo->text())) {
        txtControlNum->setText(controlNumber(1));
    } else if (search.FileNum.HospNum != txtHospNo->text().trimmed()) {
        const auto& f = search.FileNum;
        if (msgBox(QStringLiteral("The File Num. ") + f.FileNum + QStringLiteral(" is assigned to ") + f.LastName + QStringLiteral(", ") +
                       f.FirstName + QLatin1Char(' ') + f.MiddleName + QStringLiteral(". Do you want to continue to use this number?"),
                   vbYesNo | vbQuestion) != vbYes)
            return;
        txtControlNum->setText(controlNumber(f.ControlNum.toLongLong() + 1));
    }
    txtDoctorID->setFocus();
}

// An admission number that parses as a number means an inpatient. The answer drives both the
// diagnosis tab and the patient type that is saved.
bool frmEntry::inPatient() const { return isNumeric(txtAdmNo->text()); }

// Built afresh from the boxes whenever it is asked for, so edits made after loading are included.
// The values are positional, as the braces carry no names.
ResultSaveContext frmEntry::saveContext() const
{
    ResultSaveContext c = saveContextOf({txtHospNo->text(), txtAdmNo->text(), txtTransNo->text(), txtTransDate->text(),
                                         resultDay_.value(), txtDoctorID->text(), txtRadioID->text()},
                                        {QString(), QString(), verifier()});
    // The patient type follows the admission number as typed, and the wards'
    // copies are those of that admission.
    c.core.patientType = c.ward.patientType = inPatient() ? QStringLiteral("I") : QStringLiteral("O");
    c.ward.communicationAdmission = txtAdmNo->text();
    return c;
}

// Sends 23 arguments by position: eleven here, five empty ones, then seven. It runs on the
// connection passed in, not on userConnection(), so the row is written together with whatever else
// the caller does on it.
void frmEntry::writeExamRow(platform::db::Connection& c)
{
    const QString user = session::state().gCurrentUser->EmployeeCode();
    QVariantList args{txtHospNo->text().trimmed(), txtAdmNo->text().trimmed(), txtTransNo->text().trimmed(), kept_.examCode,
                      txtTransDate->text(), resultDay_.value(), txtDoctorID->text(), txtRadioID->text(),
                      txtInterpret->toPlainText(), txtRoomNo->text(), user};
    // These fill positions 12 to 16. Changing the count would shift the file number, control
    // number and everything after them into the wrong parameters.
    for (int i = 0; i < 5; ++i)
        args << QString();
    // The physician's code goes out a second time here, as argument 19 after argument 7.
    args << txtXrayNo->text() << txtControlNum->text() << txtDoctorID->text() << txtTest->text() << txtRadioID2->text()
         << rtfRemarks->toPlainText() << txtRadioTitle->text();
    c.call(server::exam::freeTextResultWriter().procedure, args);
}

// The copy has to be written before the report opens, and both sit in one guarded block, so an
// exception from the first step keeps the second from running.
void frmEntry::print()
{
    guarded([this] {
        writePrintCopy();
        PrintFreeTextResult();
    });
}

// Passes twenty values by position, taken from the screen and not from the saved row. Codes are
// turned into printable words and names on the way.
void frmEntry::writePrintCopy()
{
    auto& s = session::state();
    const QString title = session::GetDoctorTitle(txtRadioID->text());
    // Without a co-reader the whole value is empty; otherwise the print would show a bare comma
    // and title.
    const QString coReader = txtRadio2->text().isEmpty()
                                 ? QString()
                                 : txtRadio2->text().trimmed() + QStringLiteral(", ") + session::GetDoctorTitle(txtRadioID2->text());
    // checkedId() is -1 when no button is checked, hence the test before it is used as an index
    // below.
    const int civil = civil_->checkedId();
    // The address is loaded, not typed, so the keyboard replacement in eventFilter does not cover
    // it. Swapping one character for one keeps the text within 60.
    QString address = txtAddress->text().left(60);
    address.replace(QLatin1Char('\''), QLatin1Char('`'));
    const QVariantList values{txtSname->text().trimmed() + QStringLiteral(", ") + txtFname->text().trimmed() + QLatin1Char(' ') +
                                  txtMname->text().trimmed(),
                              txtHospNo->text(),
                              txtDoctor->text().trimmed(),
                              txtTest->text(),
                              civil >= 0 ? QString::fromLatin1(kCivilWords[civil]) : QString(),
                              txtAge->text(),
                              optSex[0]->isChecked() ? QStringLiteral("MALE") : QStringLiteral("FEMALE"),
                              txtAdmNo->text(),
                              txtTransNo->text(),
                              txtRoomNo->text(),
                              dtpResultDate->Value().toDateTime().date(),
                              txtInterpret->toPlainText(),
                              txtRadio->text().trimmed() + QStringLiteral(", ") + title,
                              address,
                              txtTelNum->text().trimmed(),
                              txtXrayNo->text(),
                              txtControlNum->text(),
                              s.gCurrentUser->EmployeeCode(),
                              coReader,
                              rtfRemarks->toPlainText()};
    session::userConnection().call(QStringLiteral("RADIOLOGY..spRadio_ResultPrint"), values);
}

// The report values are positional too, so the empty one in the middle has to stay to keep the
// later ones in place. A blank title box falls back to a fixed title.
void frmEntry::PrintFreeTextResult()
{
    auto& s = session::state();
    const QString title = txtRadioTitle->text().trimmed();
    session::OpenReportInDatabase(platform::report::reportPath(QStringLiteral("CardioResult.rpt")), QStringLiteral("Radiology"),
                                  {QStringLiteral("CARDIOVASCULAR SECTION"), s.gHospitalName, s.gHospitalAddress,
                                   s.gCurrentUser->EmployeeCode(), QStringLiteral("FILE #"), s.gCurrentUser->Initial(), QString(),
                                   title.isEmpty() ? QStringLiteral("ULTRASONOLOGIST") : title, s.gHospitalTitle,
                                   QStringLiteral("INTERPRETATION")});
    session::ShowReport(true, QStringLiteral("Result"), false);
}

// Returning true swallows the event, returning false lets the widget handle it. Focus changes only
// show a hint; key presses are tested for the apostrophe first, then F1, Delete and Enter.
// Whatever is not claimed goes on to ResultForm.
bool frmEntry::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        if (watched == dtpResultDate)
            StatusBar1->showMessage(QStringLiteral("Enter result date in 'mm/dd/yyyy' format."));
        else if (watched == txtDoctorID || watched == txtRadioID || watched == txtRadioID2)
            StatusBar1->showMessage(QStringLiteral("Press F1 for List of Doctors."));
        else if (watched == txtInterpret) {
            StatusBar1->showMessage(QStringLiteral(
                "Press <Alt-O> for list of coded interpretations. <Alt-S> to Save. <Alt-P> to Save and Print."));
            // Puts the cursor after the existing text, so typing continues it, for instance after
            // the description filled in from the request.
            txtInterpret->moveCursor(QTextCursor::End);
        } else if (watched == txtSname)
            StatusBar1->showMessage(QStringLiteral("Press F1 for List of Patients"));
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return ResultForm::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // Compares the typed text, not a key code, so it holds on different keyboard layouts. Pasted
    // text does not come this way. The replacement is inserted at the cursor and, like typing,
    // overwrites a selection.
    if (key->text() == QStringLiteral("'")) {
        if (auto* line = qobject_cast<QLineEdit*>(watched); line && !line->isReadOnly())
            line->insert(QStringLiteral("`"));
        else if (auto* text = qobject_cast<QTextEdit*>(watched); text && !text->isReadOnly())
            text->insertPlainText(QStringLiteral("`"));
        // Also swallowed for a read-only box, where nothing is inserted.
        return true;
    }
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    // Reports the key as handled even when the target is hidden. With the Remarks tab in front,
    // for example, txtInterpret is not visible and focus stays put.
    const auto moveTo = [](QWidget* target) {
        if (target->isVisible())
            target->setFocus(Qt::TabFocusReason);
        return true;
    };
    if (key->key() == Qt::Key_F1) {
        // The comma expression runs the pick and then returns true, so F1 counts as handled
        // whether or not a doctor was chosen.
        if (watched == txtDoctorID || watched == txtDoctor)
            return guarded([this] { pickDoctor(); }), true;
        if (watched == txtRadioID || watched == txtRadio)
            return guarded([this] { pickReader(); }), true;
        if (watched == txtRadioID2 || watched == txtRadio2)
            return guarded([this] { pickCoReader(); }), true;
    }
    // Delete empties the whole name at once, not one character. The code beside it is kept.
    if (key->key() == Qt::Key_Delete && (watched == txtDoctor || watched == txtRadio || watched == txtRadio2)) {
        static_cast<QLineEdit*>(watched)->clear();
        return true;
    }
    // Two paths: the code boxes lead from physician to radiologist to result date to
    // interpretation, the name boxes from physician to radiologist to interpretation. Enter inside
    // txtInterpret is not claimed, so it can still start a new line.
    if (enter) {
        if (watched == txtDoctorID)
            return moveTo(txtRadioID);
        if (watched == txtDoctor)
            return moveTo(txtRadio);
        if (watched == txtRadioID)
            return moveTo(dtpResultDate);
        if (watched == txtRadio || watched == txtRadioID2 || watched == dtpResultDate)
            return moveTo(txtInterpret);
        // Enter is swallowed here and focus stays.
        if (watched == txtRadio2)
            return true;
        if (watched == txtXrayNo)
            return guarded([this] { checkFileNum(); }), true;
    }
    return ResultForm::eventFilter(watched, event);
}

void frmEntry::showEvent(QShowEvent* event)
{
    ResultForm::showEvent(event);
    txtSname->setFocus();
}

// A filled last name means a record is loaded, so closing asks first; ignoring the event keeps the
// window open. When no request was found the box is empty and the form closes without a question.
void frmEntry::closeEvent(QCloseEvent* event)
{
    if (!txtSname->text().trimmed().isEmpty() &&
        msgBox(QStringLiteral("Abandon current entry?"), vbYesNo | vbQuestion) != vbYes) {
        event->ignore();
        return;
    }
    ResultForm::closeEvent(event);
}

} // namespace results::desk
