/*
 * Builds the 24-hour blood pressure result form and carries its data between the boxes and the
 * database. The constructor makes the boxes and binds the findings to argument names in study_, so
 * Form_Load can fill them from a stored row and writeExamRow can send them back without a field
 * list of its own. Save, Print / Save and Save_Heart start the base form's runSave, for which this
 * class supplies saveContext and writeExamRow; print opens the report by request number. Form_Load
 * must come before a save, as it keeps the transaction date that saveContext sends. The three
 * ambulatory forms are registered at the end.
 */
#include "results/ambulatory/frm_24_hour_bp.h"

#include "results/ambulatory/frm_abp.h"
#include "results/ambulatory/frm_cardiac.h"

#include "platform/core/date_text.h"
#include "platform/report/report_template.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/form_layout.h"
#include "platform/ui/handler_guard.h"
#include "platform/ui/key_filters.h"
#include "platform/ui/toolbar_button.h"
#include "results/framework/look_up_line.h"
#include "results/framework/result_form_interface.h"
#include "results/framework/result_parts.h"
#include "results/framework/technician_picture.h"
#include "server/exam_tables/exam_holter.h"
#include "session/module_helpers.h"
#include "session/report_service.h"
#include "session/session.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QTextEdit>
#include <QVBoxLayout>

namespace results {

namespace {

FormTraits holterTraits()
{
    FormTraits t;
    t.header = HeaderSource::DirectRows;
    // A cash patient's town is not looked up: the box stays empty.
    t.patient.cashZipLookUp = false;
    t.tail = TailLayout(5, {TailValue::Empty});
    return t;
}

// A picked physician carries no "DR. "; a picked cardiologist does.
const StaffLookupRule kPhysicianLookUp{StaffLookupRule::Key::CodeBox, NameStyle::LastCommaFirstMiddle};
const StaffLookupRule kCardiologistLookUp{StaffLookupRule::Key::CodeBox, NameStyle::DrLastCommaFirstMiddle};

// Makes a plain-text box four lines high plus 12 pixels. The scroll bar is always shown, so the
// text does not wrap anew when a fifth line is typed, and Tab leaves the box instead of entering a
// tab character.
QTextEdit* findingsBox(QWidget* parent, const char* name)
{
    auto* box = new QTextEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setAcceptRichText(false);
    box->setTabChangesFocus(true);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setFixedHeight(box->fontMetrics().lineSpacing() * 4 + 12);
    // A typed apostrophe is kept as a backtick.
    platform::ui::mapTypedKeys(*box, session::ReplaceApostrophe);
    return box;
}

// A caption 12 pixels wide gives a button of 28. The width is taken at the moment of the call, so
// the caption must be set before it.
void narrow(QPushButton* button) { button->setFixedWidth(button->fontMetrics().horizontalAdvance(button->text()) + 16); }

} // namespace

frm24HourBP::frm24HourBP(QWidget* parent)
    : ResultForm(QStringLiteral("frm24HourBP"), holterTraits(), parent), patient(new PatientPanel(this)), hospital(new HospitalPanel(this)),
      study_(server::exam::holterWriter())
{
    setWindowTitle(QStringLiteral("24 Hour BP Monitor"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    const int dateWidth = fontMetrics().horizontalAdvance(QStringLiteral("12/31/2026 XX"));
    for (QWidget* panel : {static_cast<QWidget*>(patient), static_cast<QWidget*>(hospital)})
        for (QLineEdit* box : panel->findChildren<QLineEdit*>())
            box->setMinimumWidth(dateWidth);

    auto* exam = new QGroupBox(this);
    exam->setObjectName(QStringLiteral("fraExam"));
    auto* grid = new QGridLayout(exam);
    txtExamName = platform::ui::labelledBox(exam, grid, 0, 1, "txtExamName", QStringLiteral("Exam Name"));
    txtExamName->setReadOnly(true);
    // Placed a second time to span columns 1 to 3, over both pairs of boxes in the rows below.
    grid->addWidget(txtExamName, 0, 1, 1, 3);
    // The callback reads loadedResultDate_ when it runs, not now, so it puts back the date that
    // Form_Load keeps later.
    txtResultDate = resultDateRefusingFuture(exam, [this](platform::ui::DatePicker& p) { p.setValue(loadedResultDate_); });
    txtResultDate->setObjectName(QStringLiteral("txtResultDate"));
    grid->addWidget(platform::ui::captionLabel(exam, QStringLiteral("Result Date"), txtResultDate), 1, 0);
    grid->addWidget(txtResultDate, 1, 1);
    txtHookDate = new platform::ui::DatePicker(exam);
    txtHookDate->setObjectName(QStringLiteral("txtHookDate"));
    txtHookDate->setDateRange(QDate(1996, 1, 1), QDate(2100, 12, 31));
    grid->addWidget(platform::ui::captionLabel(exam, QStringLiteral("Hook-up Date"), txtHookDate), 1, 2);
    grid->addWidget(txtHookDate, 1, 3);
    // Captioned "Start Time" but bound below to the Duration argument and column; the caption and
    // the stored name differ, so search for both.
    txtDuration = platform::ui::labelledBox(exam, grid, 2, 1, "txtDuration", QStringLiteral("Start Time"));
    txtTapeNum = platform::ui::labelledBox(exam, grid, 2, 3, "txtTapeNum", QStringLiteral("Recorder #"));
    reader = new StaffRow(exam, "txtReaderId", "cmdReader", "txtReader", kCardiologistLookUp, kCardiologistLookUp);
    addLookUpLine(*grid, 3, QStringLiteral("Cardiologist"), reader->code, reader->button, reader->name, 3);
    doctor = new StaffRow(exam, "txtDoctorId", "cmdDoctor", "txtDoctor", kPhysicianLookUp, kPhysicianLookUp);
    addLookUpLine(*grid, 4, QStringLiteral("Attending Physician"), doctor->code, doctor->button, doctor->name, 3);
    for (QLineEdit* name : {doctor->name, reader->name}) {
        // The names follow from the codes and cannot be typed. With click focus Tab passes them
        // by, while a click still lets the text be selected and copied.
        name->setReadOnly(true);
        name->setFocusPolicy(Qt::ClickFocus);
    }
    txtHouseStreet = platform::ui::labelledBox(exam, grid, 5, 1, "txtHouseStreet", QStringLiteral("House / Street"));
    txtBarangay = platform::ui::labelledBox(exam, grid, 5, 3, "txtBarangay", QStringLiteral("Barangay"));
    zip = new ZipRow(exam);
    zip->buttonListsAll = true;
    zip->cmdZip->setObjectName(QStringLiteral("cmdReader1"));
    addLookUpLine(*grid, 6, QStringLiteral("Town/Prov."), zip->txtZipCode, zip->cmdZip, zip->txtTown, 3);
    for (QPushButton* button : {reader->button, doctor->button, zip->cmdZip})
        narrow(button);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);

    auto* results = new QGroupBox(QStringLiteral("Results"), this);
    results->setObjectName(QStringLiteral("fraResults"));
    auto* findings = new QGridLayout(results);
    txtIndication1 = findingsBox(results, "txtIndication1");
    txtMedications = findingsBox(results, "txtMedications");
    txtInterpretation = findingsBox(results, "txtInterpretation");
    findings->addWidget(platform::ui::captionLabel(results, QStringLiteral("Indications"), txtIndication1), 0, 0, Qt::AlignTop);
    findings->addWidget(txtIndication1, 0, 1);
    findings->addWidget(platform::ui::captionLabel(results, QStringLiteral("Medications"), txtMedications), 1, 0, Qt::AlignTop);
    findings->addWidget(txtMedications, 1, 1);
    cmdList = new platform::ui::ToolbarButton(results);
    cmdList->setObjectName(QStringLiteral("cmdList"));
    cmdList->setPicture(style()->standardPixmap(QStyle::SP_FileDialogContentsView));
    // The button shows a picture and no text, so a screen reader gets its name from here.
    cmdList->setAccessibleName(QStringLiteral("Coded"));
    // The coded list's button, captioned "Coded", under the interpretation's caption.
    auto* coded = new QVBoxLayout;
    coded->addWidget(platform::ui::captionLabel(results, QStringLiteral("Interpretation"), txtInterpretation));
    auto* button = new QHBoxLayout;
    button->addWidget(cmdList);
    button->addWidget(new QLabel(QStringLiteral("Coded"), results));
    button->addStretch();
    coded->addLayout(button);
    coded->addStretch();
    findings->addLayout(coded, 2, 0);
    findings->addWidget(txtInterpretation, 2, 1);
    findings->setColumnStretch(1, 1);

    txtTechnician = new TechnicianBox(this);
    txtTechnician->setFocusPolicy(Qt::ClickFocus);
    txtTechnician->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("DELA CRUZ, MARIA CONCEPCION")));
    cmdSave = platform::ui::namedButton(this, "cmdSave", QStringLiteral("&Save"));
    cmdPrint = platform::ui::namedButton(this, "cmdPrint", QStringLiteral("&Print / Save"));
    Command1 = platform::ui::namedButton(this, "Command1", QStringLiteral("&Cancel"));

    auto* top = new QHBoxLayout;
    top->addWidget(hospital);
    top->addWidget(patient);
    auto* bottom = platform::ui::buttonRow({cmdSave, cmdPrint, Command1});
    bottom->insertWidget(0, technicianPicture(this));
    bottom->insertWidget(1, txtTechnician);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(exam);
    layout->addWidget(results);
    layout->addLayout(bottom);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // From here on study_ knows which control holds which argument. A control left out of this
    // list would be neither filled by Form_Load nor saved by writeExamRow.
    study_.bind(QStringLiteral("indications"), txtIndication1);
    study_.bind(QStringLiteral("Medications"), txtMedications);
    study_.bind(QStringLiteral("Interpretation"), txtInterpretation);
    study_.bind(QStringLiteral("Duration"), txtDuration);
    study_.bind(QStringLiteral("TapeNum"), txtTapeNum);
    study_.bindDay(QStringLiteral("HookDate"), txtHookDate);
    const QString& table = server::exam::holterWriter().table->name;
    limitToColumns(table, {{txtDuration, QStringLiteral("Duration")}, {txtTapeNum, QStringLiteral("TapeNum")}});

    // The coded list works on the interpretation alone; indications and medications are typed by
    // hand.
    connect(cmdList, &platform::ui::ToolbarButton::Click, this,
            [this] { platform::ui::guarded([this] { replaceWithCodedPick(*txtInterpretation); }); });
    connect(cmdSave, &QPushButton::clicked, this, [this] { runSave(SaveTrigger::Save); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { runSave(SaveTrigger::PrintSave); });
    connect(Command1, &QPushButton::clicked, this, [this] { askCancel(); });
}

// Takes the same path as the Save button. It returns nothing, so a caller does not learn from it
// whether the save went through.
void frm24HourBP::Save_Heart() { runSave(SaveTrigger::Save); }

// Fills the form in three steps: the patient's header, the request's header, and for a stored
// result the study itself. A request header that is not found leaves the exam boxes and the two
// kept dates unset, and the load goes on.
void frm24HourBP::Form_Load()
{
    txtTechnician->showCurrentUser();
    const PatientHeader h = loadPatientHeader(hospNum_, idNum_, traits().patient);
    patient->show(h);
    hospital->show(h);
    txtHouseStreet->setText(h.houseStreet);
    txtBarangay->setText(h.barangay);
    zip->show(h);
    const std::optional<RequestHeader> r = loadRequestHeader();
    if (r) {
        hospital->txtRequestNum->setText(requestNum_);
        // The moment is kept beside its text in the box, because saveContext sends this value and
        // does not read the box back.
        requestTransDate_ = r->transDate;
        hospital->txtTransDate->setText(transDateText(r->transDate));
        txtExamName->setText(r->examName);
        // Kept before the picker is set, so that the picker's callback already has the new date to
        // put back.
        loadedResultDate_ = r->resultDate;
        txtResultDate->setValue(loadedResultDate_);
        // A loaded doctor is shown in another name style than a picked one; the save sends the
        // code, so the difference stays on the screen.
        if (r->doctor)
            doctor->set(r->doctor->ResultCode, doctorName(*r->doctor, NameStyle::DrFirstLast));
        // A new result starts with the result date as its hook-up date and with the cardiologist
        // left open. A stored one gets its hook-up date from study_.load below.
        if (!showRecord_)
            txtHookDate->setValue(loadedResultDate_);
        else if (r->reader)
            reader->set(r->reader->ResultCode, doctorName(*r->reader, NameStyle::DrFirstLast));
    }
    if (!showRecord_)
        return;
    // Also without its log-book row: the search is then asked with no letter.
    const auto rows = session::state().gConnection->call(QStringLiteral("Cardio..sp_hrtsearchresult"),
                                                         {kept_.formType.trimmed(), requestNum_.trimmed()});
    if (!rows.empty())
        study_.load(rows.first());
}

// The request number comes from the hospital panel's box, which Form_Load sets from requestNum_
// when the request header is found. Doctor and cardiologist go as codes, not names.
ResultSaveContext frm24HourBP::saveContext() const
{
    // The opener's numbers, whether or not the panels found them.
    return saveContextOf(SaveBoxes{hospNum_, idNum_, hospital->txtRequestNum->text(), platform::toMdyTime(requestTransDate_),
                                   txtResultDate->Value(), doctor->code->text(), reader->code->text()});
}

// Writes on the connection handed in, not on the session's, and under the same request number that
// saveContext sends.
void frm24HourBP::writeExamRow(platform::db::Connection& c) { study_.save(c, hospital->txtRequestNum->text()); }

// The report gets the request number and no box values, so an edit that was not saved does not
// reach it from here.
void frm24HourBP::print()
{
    session::OpenReport(platform::report::reportPath(QStringLiteral("Exam24HourBP.rpt")), {requestNum_});
    session::ShowReport(false, QStringLiteral("24 Hour Blood Pressure Monitor"), false);
}

// Each factory makes a new form without a parent, owned by the unique_ptr it returns. The names
// are the keys under which the forms are registered, so a changed name must be changed wherever
// the form is asked for.
void installAmbulatoryForms()
{
    ResultForms::add(QStringLiteral("frm24HourBP"), [] { return std::make_unique<frm24HourBP>(); });
    ResultForms::add(QStringLiteral("frmCardiac"), [] { return std::make_unique<frmCardiac>(); });
    ResultForms::add(QStringLiteral("frmABP"), [] { return std::make_unique<frmABP>(); });
}

} // namespace results
