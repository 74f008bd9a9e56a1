/*
 * Builds the controls the arterial forms share and moves the request's data into them. The
 * constructor makes the staff and address box, an empty exam tab and the buttons, and hands the
 * doctor, reader and date to the base form; the member fills the tab and calls layOutExam
 * afterwards. On a load, setUpStudy prepares the member's grid, showPatient fills the address, and
 * showRequest the header, ending with the member's record when the result is a stored one. Save,
 * Verify and Print / Save share one path through runSave and differ only in their trigger.
 */
#include "results/framework/frames/arterial_form.h"

#include "platform/ui/date_picker.h"
#include "platform/ui/form_layout.h"
#include "platform/ui/modal.h"
#include "results/framework/cls_log_book.h"
#include "results/framework/log_book_fellow.h"
#include "results/framework/print_plan.h"
#include "results/framework/result_parts.h"
#include "results/framework/look_up_line.h"
#include "session/session.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

namespace results {

namespace {

FormTraits arterialTraits(TailLayout tail, bool asksToView)
{
    FormTraits t;
    // The address is the patient master's; a cash patient's town stays empty.
    t.patient.cashZipLookUp = false;
    t.tail = std::move(tail);
    // The ward's log book takes the picker's text, which shows the day only.
    t.wardTakesDateOnly = true;
    // For a member that always saves first the question keeps its default.
    if (asksToView)
        t.withoutSavingQuestion = QStringLiteral("Do You want to View Result without saving?");
    return t;
}

QLineEdit* lockedBox(QWidget* parent, QGridLayout* grid, int row, int column, const char* name, const QString& caption)
{
    QLineEdit* box = platform::ui::labelledBox(parent, grid, row, column, name, caption);
    box->setReadOnly(true);
    return box;
}

} // namespace

ArterialForm::ArterialForm(const QString& objectName, const QString& caption, TailLayout tail, QWidget* parent, bool asksToView)
    : LogBookServiceForm(objectName, arterialTraits(std::move(tail), asksToView), {}, parent)
{
    setWindowTitle(caption);

    auto* staff = new QGroupBox(this);
    staff->setObjectName(QStringLiteral("fraDoctor"));
    auto* grid = new QGridLayout(staff);
    const auto row = [&](int r, const QString& label, QLineEdit* code, QPushButton* button, QLineEdit* name) {
        return addLookUpLine(*grid, r, label, code, button, name, 3, 3);
    };
    // Doctor and reader share both rules: one searches by the name box, the other by the code box,
    // and each writes the found name in its own style.
    const StaffLookupRule byName{StaffLookupRule::Key::NameBox, NameStyle::DrLastCommaFirstMiddle};
    const StaffLookupRule byCode{StaffLookupRule::Key::CodeBox, NameStyle::DrFirstLast, true};
    doctor = new StaffRow(staff, "txtDoctorId", "cmdDoctor", "txtDoctor", byName, byCode);
    // Enter re-checks the code the request brought; it takes no typing.
    doctor->code->setReadOnly(true);
    row(0, QStringLiteral("Attending Physician"), doctor->code, doctor->button, doctor->name);
    reader = new StaffRow(staff, "txtReaderId", "cmdReader", "txtReader", byName, byCode);
    row(1, QStringLiteral("Reader"), reader->code, reader->button, reader->name);
    // The fellow's row carries the code the request brought, and nobody sees it.
    txtCardioFellowID = new QLineEdit(staff);
    txtCardioFellowID->setObjectName(QStringLiteral("txtCardioFellowID"));
    cmdCardioFellow = platform::ui::namedButton(staff, "cmdCardioFellow", QStringLiteral("..."));
    txtCardioFellow = new QLineEdit(staff);
    txtCardioFellow->setObjectName(QStringLiteral("txtCardioFellow"));
    QLabel* fellow = row(2, QStringLiteral("Cardio-Fellow"), txtCardioFellowID, cmdCardioFellow, txtCardioFellow);
    // The row is hidden, not left out: showRequest still fills its boxes, and its place in the
    // grid serves addUnderReader.
    for (QWidget* w : std::initializer_list<QWidget*>{fellow, txtCardioFellowID, cmdCardioFellow, txtCardioFellow})
        w->hide();
    txtResultDate = resultDateRefusingFuture(staff);
    txtResultDate->setObjectName(QStringLiteral("txtResultDate"));
    grid->addWidget(platform::ui::captionLabel(staff, QStringLiteral("Result Date"), txtResultDate), 3, 0);
    grid->addWidget(txtResultDate, 3, 1);
    txtPhoneNum = platform::ui::labelledBox(staff, grid, 3, 3, "txtPhoneNum", QStringLiteral("Phone #"));

    txtHouseStreet = lockedBox(staff, grid, 0, 5, "txtHouseStreet", QStringLiteral("House / Street"));
    txtBarangay = lockedBox(staff, grid, 1, 5, "txtBarangay", QStringLiteral("Barangay"));
    zip = new ZipRow(staff);
    // The button goes by cmdReader1, not by its member's name, so a search by object name must use
    // that.
    zip->cmdZip->setObjectName(QStringLiteral("cmdReader1"));
    zip->buttonListsAll = true;
    grid->addWidget(platform::ui::captionLabel(staff, QStringLiteral("Town/Prov."), zip->txtZipCode), 2, 4);
    zip->txtTown->setAccessibleName(QStringLiteral("Town/Prov."));
    auto* town = new QHBoxLayout;
    town->addWidget(zip->txtZipCode, 1);
    town->addWidget(zip->cmdZip);
    town->addWidget(zip->txtTown, 3);
    grid->addLayout(town, 2, 5, 1, 3);
    txtFileNum = platform::ui::labelledBox(staff, grid, 3, 5, "txtFileNum", QStringLiteral("File #"));
    txtTapeNum = platform::ui::labelledBox(staff, grid, 3, 7, "txtTapeNum", QStringLiteral("Tape #"));
    txtOccupation = lockedBox(staff, grid, 4, 1, "txtOccupation", QStringLiteral("Occupation"));
    txtHeight = lockedBox(staff, grid, 4, 3, "txtHeight", QStringLiteral("Height"));
    txtWeight = lockedBox(staff, grid, 4, 5, "txtWeight", QStringLiteral("Weight"));
    txtBP = lockedBox(staff, grid, 4, 7, "txtBP", QStringLiteral("BP"));
    // The address boxes span their row's right half.
    for (QLineEdit* box : {txtHouseStreet, txtBarangay}) {
        // lockedBox has already put each box into a single cell, so it is taken out before it goes
        // back over columns 5 to 7.
        grid->removeWidget(box);
        grid->addWidget(box, box == txtHouseStreet ? 0 : 1, 5, 1, 3);
    }

    frameDetails = new QGroupBox(this);
    frameDetails->setObjectName(QStringLiteral("frameDetails"));
    SSTab1 = new QTabWidget(frameDetails);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    (new QVBoxLayout(frameDetails))->addWidget(SSTab1);

    imgTechnician = new QLabel(this);
    imgTechnician->setObjectName(QStringLiteral("imgTechnician"));
    imgTechnician->setPixmap(style()->standardIcon(QStyle::SP_FileDialogInfoView).pixmap(24, 24));
    cmdVerify = platform::ui::namedButton(this, "cmdVerify", QStringLiteral("Verify/Save"));
    cmdSave = platform::ui::namedButton(this, "cmdSave", QStringLiteral("&Save"));
    cmdCancel = platform::ui::namedButton(this, "cmdCancel", QStringLiteral("&Cancel"));
    chkForm1 = new QCheckBox(QStringLiteral("Form 1"), this);
    chkForm1->setObjectName(QStringLiteral("chkForm1"));
    chkForm2 = new QCheckBox(QStringLiteral("Form 2"), this);
    chkForm2->setObjectName(QStringLiteral("chkForm2"));
    cmdPrint = platform::ui::namedButton(this, "cmdPrint", QStringLiteral("&Print / Save"));

    staff_ = staff;
    // Comes after both staff rows and the date box exist, since it is given their pointers.
    serveRequest(doctor, reader, txtResultDate);

    connect(cmdSave, &QPushButton::clicked, this, [this] { runSave(SaveTrigger::Save); });
    connect(cmdVerify, &QPushButton::clicked, this, [this] { runSave(SaveTrigger::Verify); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { runSave(SaveTrigger::PrintSave); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { askCancel(); });
}

// Called once the member has filled the tab. The icon is inserted at position 0, so it stands
// before whatever layOut placed in the layout it returns.
void ArterialForm::layOutExam()
{
    layOut({staff_, frameDetails}, {}, {cmdVerify, cmdSave, cmdCancel, chkForm1, chkForm2, cmdPrint})->insertWidget(0, imgTechnician);
    resize(platform::ui::twipsToPixels(13500), platform::ui::twipsToPixels(11000));
}

void ArterialForm::addUnderReader(const QString& caption, QWidget* box)
{
    // The cast holds because the constructor gave staff_ a QGridLayout. The caption takes column 0
    // and the box columns 1 to 3 of row 2, so a form can use this once: a second box would land on
    // the first.
    auto* grid = static_cast<QGridLayout*>(staff_->layout());
    grid->addWidget(platform::ui::captionLabel(staff_, caption, box), 2, 0);
    grid->addWidget(box, 2, 1, 1, 3);
}

void ArterialForm::Save_Heart() { runSave(SaveTrigger::Save); }

void ArterialForm::setUpStudy()
{
    // Both boxes start ticked, so Print / Save gives both reports unless the user clears one. The
    // grid comes before newResult, which may put starting values into it.
    chkForm1->setChecked(true);
    chkForm2->setChecked(true);
    SetupExamGrid();
    if (!showRecord_)
        newResult();
}

void ArterialForm::showPatient(const PatientHeader& h)
{
    txtHouseStreet->setText(h.houseStreet);
    txtBarangay->setText(h.barangay);
    zip->show(h);
    // The phone number is taken from the session's patient master only when the header was read
    // from there too; with another source the box keeps its text.
    if (h.source == PatientHeader::Source::PatientMaster)
        txtPhoneNum->setText(session::state().gPatientMaster->TelNumber);
}

void ArterialForm::showRequest(const clsLogBook& log)
{
    txtResultDate->setValue(log.ResultDate);
    // The service hands back no fellow of a stored result: its log book's goes back as it is.
    txtCardioFellowID->setText(showRecord_ ? storedFellowId(requestNum_) : log.CardioFellowID);
    txtCardioFellow->setText(log.CardioFellow);
    // A new result ends here, with the technician line as it stood. For a stored one the member's
    // record comes last, so it may overwrite what the header put in.
    if (!showRecord_)
        return;
    txtTechnician->setText(log.Technician);
    ShowExamRecord(log);
}

void ArterialForm::print()
{
    PrintPlan plan;
    // Ticking only "Form 2" gives a plan with the one report of secondReport(); with neither
    // ticked the plan stays empty and nothing runs. Each report is given the request number.
    for (const auto& [box, choice] : {std::pair{chkForm1, report()}, std::pair{chkForm2, secondReport()}})
        if (box->isChecked())
            plan.reports.push_back({choice.file, choice.caption, {requestNum_}, {}});
    if (!plan.reports.isEmpty())
        runPrintPlan(plan);
}

} // namespace results
