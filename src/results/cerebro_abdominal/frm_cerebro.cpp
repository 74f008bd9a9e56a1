/*
 * Builds the carotid report form and carries its values to and from the exam table. The
 * constructor lays out the widgets and binds them to columns in study_; the shared clsCarotid
 * record then moves data between that binding and the database. Showing a stored result searches
 * the record and displays it, while saving refills the record from the form before writing it.
 * Because the record is shared, what it holds from an earlier use must not be taken as belonging
 * to this form.
 */
#include "results/cerebro_abdominal/frm_cerebro.h"

#include "platform/ui/date_picker.h"
#include "platform/ui/form_layout.h"
#include "platform/ui/handler_guard.h"
#include "results/cerebro_abdominal/cls_carotid.h"
#include "results/cerebro_abdominal/frm_abdominal_aorta.h"
#include "results/framework/cls_log_book.h"
#include "results/framework/log_book_fellow.h"
#include "results/framework/print_plan.h"
#include "results/framework/result_parts.h"
#include "server/exam_tables/exam_carotid.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace results {

namespace {

const QString kCaption = QStringLiteral("Carotid Examination");

FormTraits cerebroTraits()
{
    FormTraits t;
    // Of the four places in the tail the second stays empty; tailSource() supplies the fellow, the
    // technologist and the verifier for the others.
    t.tail = {{TailValue::Fellow}, {TailValue::Empty}, {TailValue::Technologist}, {TailValue::Verifier}};
    t.withoutSavingQuestion = QStringLiteral("Do You want to View Result without saving?");
    return t;
}

QPlainTextEdit* finding(QWidget* parent, const char* name)
{
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(QLatin1String(name));
    // Without this, Tab would type a tab character into the text instead of moving to the next
    // field.
    box->setTabChangesFocus(true);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return box;
}

QLineEdit* readOnlyBox(QWidget* parent, QGridLayout* grid, int row, int column, const char* name, const QString& caption)
{
    auto* box = platform::ui::labelledBox(parent, grid, row, column, name, caption);
    // Read-only blocks typing, but the text can still be set from code, selected and copied.
    box->setReadOnly(true);
    return box;
}

} // namespace

// The order inside matters: the request group, the tabs and the buttons are made first, because
// the tab order and the column bindings at the end take pointers to finished widgets.
frmCerebro::frmCerebro(QWidget* parent)
    // A request the service does not find leaves the request number empty,
    // so that its save is refused rather than filing a result without a request.
    : FellowRequestForm(QStringLiteral("frmCerebro"), cerebroTraits(), {.requestNumAtOpening = false}, parent),
      study_(server::exam::examCarotidWriter())
{
    setWindowTitle(QStringLiteral("CAROTID REPORT"));
    using platform::ui::captionLabel;
    using platform::ui::labelledBox;

    auto* request = new QGroupBox(this);
    request->setObjectName(QStringLiteral("fraRequest"));
    auto* grid = new QGridLayout(request);
    txtFileNum = labelledBox(request, grid, 0, 1, "txtFileNum", QStringLiteral("File #"));
    // Typed, though nothing saves it.
    txtTapeNum = labelledBox(request, grid, 0, 3, "txtTapeNum", QStringLiteral("Tape #"));
    addResultDate(request, grid);
    // Each look-up reads its code box; Enter there moves on, found or not.
    const StaffLookupRule button{StaffLookupRule::Key::CodeBox, NameStyle::DrLastCommaFirstMiddle, false, false, true};
    const StaffLookupRule enter{StaffLookupRule::Key::CodeBox, NameStyle::DrLastCommaFirstMiddle, true, true, true};
    // The fellow's two rules differ from the others just in name style. It is the style
    // showRequest() uses for a stored fellow, so a name reads the same whether looked up or
    // loaded.
    StaffLookupRule fellowButton = button, fellowEnter = enter;
    fellowButton.style = fellowEnter.style = NameStyle::DrFirstMiddleLast;
    addStaffLines(request, grid, button, enter, fellowButton, fellowEnter);
    txtTechnologist = labelledBox(request, grid, 4, 1, "txtTechnologist", QStringLiteral("Technologist"));
    // The patient's address and phone are shown, never typed.
    txtPhoneNum = readOnlyBox(request, grid, 4, 3, "txtPhoneNum", QStringLiteral("Phone #"));
    txtHouseStreet = readOnlyBox(request, grid, 5, 1, "txtHouseStreet", QStringLiteral("House / Street"));
    txtBarangay = readOnlyBox(request, grid, 5, 3, "txtBarangay", QStringLiteral("Barangay"));
    addZipLine(request, grid, 6);
    // The "..." searches the typed code at once, leaving the focus where it is.
    QObject::disconnect(zip->cmdZip, nullptr, zip, nullptr);
    // The disconnect above removes the button's links to the zip line itself; otherwise one click
    // would run that handler as well as this one. When no town is found, both boxes keep what they
    // held.
    connect(zip->cmdZip, &QPushButton::clicked, this, [this] {
        platform::ui::guarded([this] {
            ZipTown found;
            if (lookUpZip(zip->txtZipCode->text(), found)) {
                zip->txtZipCode->setText(found.zipCode);
                zip->txtTown->setText(found.town);
            }
        });
    });
    txtHeight = readOnlyBox(request, grid, 7, 1, "txtHeight", QStringLiteral("Height"));
    txtWeight = readOnlyBox(request, grid, 7, 3, "txtWeight", QStringLiteral("Weight"));
    txtBP = readOnlyBox(request, grid, 7, 5, "txtBP", QStringLiteral("BP"));
    txtOccupation = readOnlyBox(request, grid, 8, 1, "txtOccupation", QStringLiteral("Occupation"));
    // The boxes sit in columns 1, 3 and 5, which share the spare width.
    for (int c : {1, 3, 5})
        grid->setColumnStretch(c, 1);

    QGroupBox* frameDetails = addDetails();
    auto* page1 = new QWidget;
    auto* table = new QGridLayout(page1);
    txtReason = new QLineEdit(page1);
    txtReason->setObjectName(QStringLiteral("txtReason"));
    // The length is set by hand here, whereas the file number's limit is tied to its table column
    // at the end of the constructor.
    txtReason->setMaxLength(150);
    table->addWidget(captionLabel(page1, QStringLiteral("Reason For Exam"), txtReason), 0, 0);
    table->addWidget(txtReason, 0, 1, 1, 2);
    // Column 0 is for the row captions, so the right side goes in column 1 and the left in column
    // 2.
    for (int side = 0; side < 2; ++side) {
        auto* head = new QLabel(side == 0 ? QStringLiteral("RIGHT CATORID") : QStringLiteral("LEFT CATORID"), page1);
        head->setAlignment(Qt::AlignCenter);
        table->addWidget(head, 1, side + 1);
    }
    txtRTBmode = finding(page1, "txtRTBmode");
    txtLftBmode = finding(page1, "txtLftBmode");
    txtStenosis = finding(page1, "txtStenosis");
    txtStenosis2 = finding(page1, "txtStenosis2");
    // Each entry pairs the right box with the left one. Rows start at r + 2, below the reason line
    // and the side headings, and the caption is attached to the right box.
    const std::pair<const char*, std::pair<QPlainTextEdit*, QPlainTextEdit*>> rows[] = {
        {"B-MODE : intima-media thickness", {txtRTBmode, txtLftBmode}}, {"Spectral Analysis", {txtStenosis, txtStenosis2}}};
    for (int r = 0; r < 2; ++r) {
        auto* caption = captionLabel(page1, QLatin1String(rows[r].first), rows[r].second.first);
        caption->setWordWrap(true);
        table->addWidget(caption, r + 2, 0, Qt::AlignTop);
        table->addWidget(rows[r].second.first, r + 2, 1);
        table->addWidget(rows[r].second.second, r + 2, 2);
    }
    table->setColumnStretch(1, 1);
    table->setColumnStretch(2, 1);
    SSTab1->addTab(page1, QStringLiteral("&Details"));
    auto* page2 = new QWidget;
    auto* second = new QVBoxLayout(page2);
    txtInterpretation = finding(page2, "txtInterpretation");
    txtImpression = finding(page2, "txtImpression");
    // The impression box is hidden and left out of the layout, yet it is bound to its column
    // below. A stored impression therefore passes through the form and goes back with the next
    // save; removing the box would break that.
    txtImpression->hide();
    second->addWidget(txtInterpretation);
    SSTab1->addTab(page2, QStringLiteral("&Interpretation"));

    addSaveButtons(QStringLiteral("Verify/Save"));
    layOut({request, frameDetails}, {}, {cmdVerify, cmdSave, cmdPrint, cmdCancel});
    // Enter in a code box moves on to the next code box, the fellow's to the reason.
    QWidget::setTabOrder(doctor->code, reader->code);
    // The calls follow the chain from doctor to reader to fellow to reason. setTabOrder() moves
    // its second widget to just after its first, so running them in another order could undo a
    // link already made.
    QWidget::setTabOrder(reader->code, fellow->code);
    QWidget::setTabOrder(fellow->code, txtReason);
    fixSize(12600, 9600);

    // These bindings decide which widgets take part in showing and storing the exam. Tape number,
    // height, weight, BP, occupation, address and phone are not among them, and the technologist
    // travels through tailSource() instead.
    study_.bind(QStringLiteral("RequestNum"), hospital->txtRequestNum);
    study_.bind(QStringLiteral("FileNum"), txtFileNum);
    study_.bind(QStringLiteral("ResultDate"), txtResultDate);
    study_.bind(QStringLiteral("ReasonForExam"), txtReason);
    study_.bind(QStringLiteral("RTBMode"), txtRTBmode);
    study_.bind(QStringLiteral("LftBMode"), txtLftBmode);
    study_.bind(QStringLiteral("StenosisAnalysis"), txtStenosis);
    study_.bind(QStringLiteral("StenosisAnalysis2"), txtStenosis2);
    study_.bind(QStringLiteral("Impression"), txtImpression);
    study_.bind(QStringLiteral("Interpretation"), txtInterpretation);
    limitToColumns(server::exam::examCarotidTable().name, {{txtFileNum, QStringLiteral("FileNum")}});
}

void frmCerebro::showRequest(const clsLogBook& log)
{
    // The request number and result date are set for new and stored results alike. Fellow,
    // technician, technologist and findings are loaded just for a stored one.
    hospital->txtRequestNum->setText(requestNum_);
    txtResultDate->setValue(log.ResultDate);
    if (showRecord_) {
        showStoredFellow(*fellow, requestNum_, NameStyle::DrFirstMiddleLast);
        txtTechnician->setText(log.Technician);
        txtTechnologist->setText(log.Technologist);
        ShowExamRecord();
    }
}

void frmCerebro::ShowExamRecord()
{
    clsCarotid& record = clsCarotid::shared();
    // When the search finds nothing, the form's fields are left as they are.
    if (record.SearchCarotidExam(requestNum_))
        record.showIn(study_);
}

void frmCerebro::StoreExamRecord()
{
    clsCarotid& record = clsCarotid::shared();
    // A new result carries no number left by another result's search.
    if (!showRecord_)
        record.setCarotidNum(QString());
    record.takeFrom(study_);
    // This comes after takeFrom(), which also covers the bound request number box, so the record
    // ends up with the form's own requestNum_ whatever the box shows.
    record.setRequestNum(requestNum_);
}

// The boxes are read at the moment of the call, and the fellow is identified by the code, not by
// the displayed name.
TailSource frmCerebro::tailSource() const { return {fellow->code->text(), txtTechnologist->text(), verifier()}; }

void frmCerebro::writeExamRow(platform::db::Connection& c)
{
    // The shared record must be refilled before it is saved, or the row would be written from
    // whatever it last held.
    StoreExamRecord();
    clsCarotid::shared().SaveCarorid(c);
}

ReportChoice frmCerebro::report() const { return {QStringLiteral("Carotid.rpt"), kCaption}; }

// report() names a single template, so printing is overridden to queue that one and then
// "Carotid2.rpt", both with the same caption and request number.
void frmCerebro::print()
{
    // The viewer is modal: the second template shows once the first is
    // closed, and not at all when the first did not open. A template that
    // does not open names itself; the result stays saved.
    PrintPlan plan;
    for (const QString& file : {report().file, QStringLiteral("Carotid2.rpt")})
        plan.reports << ReportCall{file, kCaption, {requestNum_}, {}};
    runPrintPlan(plan);
}

void installCarotidAbdominalForms()
{
    // Registration stores a factory; a form is built when the factory is called, not here.
    ResultForms::add(QStringLiteral("frmCerebro"), [] { return std::make_unique<frmCerebro>(); });
    ResultForms::add(QStringLiteral("frmAbdominalAorta"), [] { return std::make_unique<frmAbdominalAorta>(); });
}

} // namespace results
