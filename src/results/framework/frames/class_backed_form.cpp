/*
 * Builds the two-screen form from a ClassBackedDesign and carries data between its boxes and the
 * member's exam data class. The constructor lays out the request box, the screens and the buttons,
 * and gives the doctor, reader and date to the base form. On a load, showPatient and showRequest
 * fill the shared boxes, and a stored result goes on to the member's ShowExamRecord. On a save,
 * writeExamRow has the member collect the boxes first and write them second, while tailSource
 * gives the base form the technologist and the verifier.
 */
#include "results/framework/frames/class_backed_form.h"

#include "platform/ui/date_picker.h"
#include "platform/ui/form_layout.h"
#include "platform/ui/modal.h"
#include "platform/ui/tab_control.h"
#include "results/framework/cls_log_book.h"
#include "results/framework/result_parts.h"
#include "results/framework/look_up_line.h"
#include "session/session.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace results {

namespace {

FormTraits classBackedTraits(const ClassBackedDesign& d)
{
    FormTraits t;
    // Copied, not moved: the constructor still has to move the whole design into design_ after
    // this runs.
    t.tail = d.tail;
    t.patient.cashZipLookUp = false;
    t.wardTakesDateOnly = true;
    t.withoutSavingQuestion = QStringLiteral("Do You want to View Result without saving?");
    return t;
}

QLineEdit* shownBox(QWidget* parent, QGridLayout* grid, int row, int column, const char* name, const QString& caption)
{
    auto* box = platform::ui::labelledBox(parent, grid, row, column, name, caption);
    box->setReadOnly(true);
    return box;
}

// Several lines in a captioned frame, typing and pasting stopping at `width` characters.
QPlainTextEdit* framedText(QWidget* parent, const char* name, const QString& caption, int width)
{
    // This frame is the box's parent, and the constructor puts that parent into the screen's
    // layout, so returning the box alone is enough.
    auto* frame = new QGroupBox(caption, parent);
    auto* box = new QPlainTextEdit(frame);
    box->setObjectName(QLatin1String(name));
    box->setAccessibleName(caption);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setTabChangesFocus(true);
    // What goes beyond the width is cut from the end, wherever the typing was. With 498 characters
    // in a box of 500, pasting 10 at the start makes 508; the last 8 go and the cursor stays at
    // 10.
    QObject::connect(box, &QPlainTextEdit::textChanged, box, [box, width] {
        const QString text = box->toPlainText();
        if (text.size() <= width)
            return;
        QTextCursor cursor = box->textCursor();
        // Setting the new text sends the cursor back to the start, so its place is noted first and
        // held within the cut text.
        const int at = std::min(cursor.position(), width);
        // This fires textChanged again, but the text now fits and the inner call returns at once.
        box->setPlainText(text.left(width));
        cursor = box->textCursor();
        cursor.setPosition(at);
        box->setTextCursor(cursor);
    });
    (new QVBoxLayout(frame))->addWidget(box);
    return box;
}

} // namespace

ClassBackedForm::ClassBackedForm(ClassBackedDesign design, QWidget* parent)
    // The reader's name comes only from its look-up; an unfound request is
    // no request to save.
    : LogBookServiceForm(QLatin1String(design.formName), classBackedTraits(design),
                         {.readerOnLoad = ReaderLoad::CodeOnly}, parent),
      design_(std::move(design))
{
    // The base form and its traits were built from the parameter, which has since been moved from;
    // from here on only design_ may be read.
    setWindowTitle(design_.caption);

    auto* request = new QGroupBox(this);
    request->setObjectName(QStringLiteral("fraRequest"));
    auto* grid = new QGridLayout(request);
    txtExamName = shownBox(request, grid, 0, 1, "txtExamName", QStringLiteral("Exam Name"));
    grid->addWidget(txtExamName, 0, 1, 1, 5);
    const StaffLookupRule lookUp{StaffLookupRule::Key::CodeBox, NameStyle::DrLastCommaFirstMiddle};
    doctor = new StaffRow(request, "txtDoctorId", "cmdDoctor", "txtDoctor", lookUp, lookUp);
    doctor->code->setReadOnly(true);
    reader = new StaffRow(request, "txtReaderId", "cmdReader", "txtReader", lookUp, lookUp);
    zip = new ZipRow(request);
    zip->buttonListsAll = true;
    zip->cmdZip->setObjectName(QStringLiteral("cmdReader1"));
    zip->txtZipCode->setReadOnly(true);
    const auto row = [&](int r, const QString& caption, QLineEdit* code, QPushButton* button, QLineEdit* name) {
        addLookUpLine(*grid, r, caption, code, button, name, 5, 3);
    };
    row(1, QStringLiteral("Req. Physician"), doctor->code, doctor->button, doctor->name);
    row(2, QStringLiteral("Reader"), reader->code, reader->button, reader->name);
    txtResultDate = new platform::ui::DatePicker(request);
    txtResultDate->setObjectName(QStringLiteral("txtResultDate"));
    grid->addWidget(platform::ui::captionLabel(request, QStringLiteral("Result Date"), txtResultDate), 3, 0);
    grid->addWidget(txtResultDate, 3, 1);
    txtFileNum = platform::ui::labelledBox(request, grid, 3, 3, "txtFileNum", QStringLiteral("File Number"));
    txtTapeNum = platform::ui::labelledBox(request, grid, 3, 5, "txtTapeNum", QStringLiteral("Tape Number"));
    txtHouseStreet = shownBox(request, grid, 4, 1, "txtHouseStreet", QStringLiteral("House / Street"));
    txtBarangay = shownBox(request, grid, 4, 3, "txtBarangay", QStringLiteral("Barangay"));
    txtPhoneNum = shownBox(request, grid, 4, 5, "txtPhoneNum", QStringLiteral("Phone Number"));
    row(5, QStringLiteral("Town/Prov."), zip->txtZipCode, zip->cmdZip, zip->txtTown);

    sstbMain = new platform::ui::TabControl(this);
    sstbMain->setObjectName(QStringLiteral("sstbMain"));
    auto* screen1 = new QWidget;
    auto* first = new QVBoxLayout(screen1);
    // Still empty, yet added first: a vertical layout keeps the order of adding, so an exam put in
    // later stands above the rest.
    examArea = new QVBoxLayout;
    first->addLayout(examArea);
    // Without the box txtTechnologist stays null, and showRequest and tailSource test for that.
    if (design_.technologist) {
        auto* line = new QGridLayout;
        txtTechnologist = platform::ui::labelledBox(screen1, line, 0, 1, "txtTechnologist", QStringLiteral("Technologist"));
        limitToLogBookTechnologist(txtTechnologist);
        line->setColumnStretch(2, 1);
        first->addLayout(line);
    }
    txtRemarks = framedText(screen1, "txtRemarks", QStringLiteral("COMMENT"), 1500);
    // The frame goes in, not the bare box; the stretch of 1 gives the comment the spare height of
    // the screen.
    first->addWidget(txtRemarks->parentWidget(), 1);
    sstbMain->addTab(screen1, QStringLiteral("Screen 1"));
    auto* screen2 = new QWidget;
    auto* second = new QVBoxLayout(screen2);
    txtHistory = framedText(screen2, "txtHistory", QStringLiteral("Reason for Examination"), 500);
    second->addWidget(txtHistory->parentWidget(), 1);
    auto* interpretation = new QGroupBox(design_.interpretationCaption, screen2);
    rtfInterpretation = new QTextEdit(interpretation);
    rtfInterpretation->setObjectName(QStringLiteral("rtfInterpretation"));
    rtfInterpretation->setAccessibleName(design_.interpretationCaption);
    rtfInterpretation->setTabChangesFocus(true);
    (new QVBoxLayout(interpretation))->addWidget(rtfInterpretation);
    // With stretches of 2 and 1 the interpretation gets about twice the height of the reason above
    // it.
    second->addWidget(interpretation, 2);
    sstbMain->addTab(screen2, QStringLiteral("Screen 2"));

    cmdCoded = platform::ui::namedButton(this, "cmdCoded", QStringLiteral("Coded"));
    cmdVerify = platform::ui::namedButton(this, "cmdVerify", QStringLiteral("Verify/Save"));
    cmdSave = platform::ui::namedButton(this, "cmdSave", QStringLiteral("&Save"));
    cmdPrint = platform::ui::namedButton(this, "cmdPrint", QStringLiteral("&Print / Save"));
    Command1 = platform::ui::namedButton(this, "Command1", QStringLiteral("&Cancel"));

    layOut({request, sstbMain}, {}, {cmdCoded, cmdVerify, cmdSave, cmdPrint, Command1});
    // Big enough that the panels show their names and dates whole, and the
    // first screen its exam, the technologist and the comment.
    resize(platform::ui::twipsToPixels(12000), platform::ui::twipsToPixels(11500));
    serveRequest(doctor, reader, txtResultDate);

    connect(cmdCoded, &QPushButton::clicked, this, [this] { replaceWithCodedPick(*rtfInterpretation); });
    connect(cmdVerify, &QPushButton::clicked, this, [this] { runSave(SaveTrigger::Verify); });
    connect(cmdSave, &QPushButton::clicked, this, [this] { runSave(SaveTrigger::Save); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { runSave(SaveTrigger::PrintSave); });
    connect(Command1, &QPushButton::clicked, this, [this] { askCancel(); });
}

// A header from another source than the patient master clears the phone box, so no other patient's
// number stays in it.
void ClassBackedForm::showPatient(const PatientHeader& h)
{
    txtHouseStreet->setText(h.houseStreet);
    txtBarangay->setText(h.barangay);
    zip->show(h);
    // The patient master still holds the patient it loaded.
    txtPhoneNum->setText(h.source == PatientHeader::Source::PatientMaster ? session::state().gPatientMaster->TelNumber : QString());
}

void ClassBackedForm::showRequest(const clsLogBook& log)
{
    txtResultDate->setValue(log.ResultDate);
    txtExamName->setText(log.ExamName);
    if (txtTechnologist)
        txtTechnologist->setText(log.Technologist);
    // For a new result the technician line and the exam's boxes are left as they are. The member's
    // record comes after the header, so it can replace a header value.
    if (showRecord_) {
        txtTechnician->setText(log.Technician);
        ShowExamRecord();
    }
}

// The first value is left empty; a form without the technologist box sends an empty text for it.
TailSource ClassBackedForm::tailSource() const { return {QString(), txtTechnologist ? txtTechnologist->text() : QString(), verifier()}; }

void ClassBackedForm::writeExamRow(platform::db::Connection& c)
{
    // The order matters: saving first would write what the data class held before the user's last
    // changes.
    StoreExamRecord();
    SaveExamRecord(c);
}

ReportChoice ClassBackedForm::report() const { return design_.report; }

} // namespace results
