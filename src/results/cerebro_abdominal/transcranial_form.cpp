/*
 * Builds the window common to both transcranial layouts and carries a request through it. The
 * constructor makes the widgets; at a load setUpStudy() has the layout shape its grid, and
 * showPatient() and showRequest() fill the boxes. The buttons all enter the inherited runSave(),
 * and writeExamRow() hands the row's writing to the layout's saveExam(). The request number box
 * and the loaded date tie these steps together: the first is bound to the study's columns, the
 * second is what a refused date falls back to.
 */
#include "results/cerebro_abdominal/transcranial_form.h"

#include "platform/ui/date_picker.h"
#include "platform/ui/form_layout.h"
#include "platform/ui/grid_entry.h"
#include "platform/ui/modal.h"
#include "results/framework/cls_log_book.h"
#include "results/framework/log_book_fellow.h"
#include "results/framework/result_parts.h"
#include "results/framework/study_binding.h"
#include "results/framework/look_up_line.h"
#include "session/session.h"

#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QVBoxLayout>

namespace results {

namespace {

FormTraits transcranialTraits()
{
    FormTraits t;
    // A cash patient's town and phone stay empty.
    t.patient.cashZipLookUp = false;
    // Four tail values in fixed order. The fellow and the verifier are drawn from what
    // tailSource() supplies, and the two between them stay empty.
    t.tail = {{TailValue::Fellow}, {TailValue::Empty}, {TailValue::Empty}, {TailValue::Verifier}};
    t.withoutSavingQuestion = QStringLiteral("Do You want to Print Result without saving?");
    return t;
}

// Tab moves on to the next field instead of being typed into the text, so the page can be filled
// from the keyboard.
QPlainTextEdit* textField(QWidget* parent, const char* name)
{
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setTabChangesFocus(true);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return box;
}

} // namespace

// Only the grid widget is made here, not its contents: SetupExamGrid() is pure virtual and the
// layout's part of the object does not exist yet while this constructor runs. The layout's shape
// therefore waits for setUpStudy().
TranscranialForm::TranscranialForm(const QString& objectName, const QString& leftHalf, const QString& rightHalf, ReportChoice report,
                                   QWidget* parent)
    // A request the service does not find leaves the request number empty,
    // so that its save is refused rather than filing a result without a request.
    : LogBookServiceForm(objectName, transcranialTraits(), {.requestNumAtOpening = false}, parent), report_(std::move(report))
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    using platform::ui::captionLabel;
    using platform::ui::labelledBox;

    auto* details = new QGroupBox(this);
    details->setObjectName(QStringLiteral("fraDetails"));
    auto* grid = new QGridLayout(details);
    txtFileNum = labelledBox(details, grid, 0, 1, "txtFileNum", QStringLiteral("File #"));
    // The lambda reads loadedDate_ when a date is refused, not now, so it gives back the date of
    // the latest load.
    txtResultDate = resultDateRefusingFuture(details, [this](platform::ui::DatePicker& p) { p.setValue(loadedDate_); });
    txtResultDate->setObjectName(QStringLiteral("txtResultDate"));
    grid->addWidget(captionLabel(details, QStringLiteral("Result Date"), txtResultDate), 0, 2);
    grid->addWidget(txtResultDate, 0, 3);
    txtPhoneNum = labelledBox(details, grid, 0, 5, "txtPhoneNum", QStringLiteral("Phone #"));
    txtHouseStreet = labelledBox(details, grid, 1, 1, "txtHouseStreet", QStringLiteral("House / Street"));
    txtBarangay = labelledBox(details, grid, 1, 3, "txtBarangay", QStringLiteral("Barangay"));
    zip = new ZipRow(details);
    zip->cmdZip->setObjectName(QStringLiteral("cmdReader1"));
    // The "..." lists every address, whatever zip code is typed.
    zip->buttonListsAll = true;
    // Puts one code box, button and name box on a grid row; the town, both doctors and the fellow
    // share it so that their columns line up.
    const auto row = [&](int r, const QString& caption, QLineEdit* code, QPushButton* button, QLineEdit* name) {
        button->setFixedWidth(platform::ui::twipsToPixels(350));
        addLookUpLine(*grid, r, caption, code, button, name, 5);
    };
    row(2, QStringLiteral("Town/Prov."), zip->txtZipCode, zip->cmdZip, zip->txtTown);
    const StaffLookupRule byName{StaffLookupRule::Key::NameBox, NameStyle::DrLastCommaFirstMiddle};
    const StaffLookupRule byCode{StaffLookupRule::Key::CodeBox, NameStyle::DrFirstLast, true};
    auto* staff = new StaffRow(details, "txtDoctorId", "cmdDoctor", "txtDoctor", byName, byCode);
    row(3, QStringLiteral("Attending Physician"), staff->code, staff->button, staff->name);
    auto* readerRow = new StaffRow(details, "txtReaderId", "cmdReader", "txtReader", byName, byCode);
    row(4, QStringLiteral("Reader"), readerRow->code, readerRow->button, readerRow->name);
    // Their codes change only through a search.
    staff->code->setReadOnly(true);
    readerRow->code->setReadOnly(true);
    // Enter in the fellow's code box runs the fellow's picker.
    const StaffLookupRule fellowRule{StaffLookupRule::Key::NameBox, NameStyle::DrFirstMiddleLast};
    fellow = new StaffRow(details, "txtCardioFellowID", "cmdCardioFellow", "txtCardioFellow", fellowRule, fellowRule,
                          {.enterInCodeBox = true});
    row(5, QStringLiteral("Cardio-Fellow"), fellow->code, fellow->button, fellow->name);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    grid->setColumnStretch(5, 1);

    auto* study = new QGroupBox(this);
    study->setObjectName(QStringLiteral("fraStudy"));
    auto* studyLayout = new QVBoxLayout(study);
    SSTab1 = new QTabWidget(study);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    studyLayout->addWidget(SSTab1);
    auto* page1 = new QWidget;
    auto* page1Layout = new QVBoxLayout(page1);
    auto* heads = new QHBoxLayout;
    Label4_13 = new QLabel(leftHalf, page1);
    Label4_13->setObjectName(QStringLiteral("Label4_13"));
    Label4_14 = new QLabel(rightHalf, page1);
    Label4_14->setObjectName(QStringLiteral("Label4_14"));
    heads->addWidget(Label4_13);
    heads->addWidget(Label4_14);
    heads->addStretch();
    for (QLabel* head : {Label4_13, Label4_14})
        head->setAlignment(Qt::AlignCenter);
    // This row of captions must stay the first item of the page's layout, because setUpStudy()
    // reaches it through itemAt(0) to set its margin.
    page1Layout->addLayout(heads);
    gdTrans = new platform::ui::GridEntry(page1);
    gdTrans->setObjectName(QStringLiteral("gdTrans"));
    gdTrans->setFont(QFont(QStringLiteral("Arial"), 9));
    page1Layout->addWidget(gdTrans, 1);
    SSTab1->addTab(page1, QStringLiteral("&Details"));
    auto* page2 = new QWidget;
    auto* texts = new QGridLayout(page2);
    txtReason = new QLineEdit(page2);
    txtReason->setObjectName(QStringLiteral("txtReason"));
    txtReason->setMaxLength(150);
    txtExtracFindings = textField(page2, "txtExtracFindings");
    txtTransFindings = textField(page2, "txtTransFindings");
    txtComments = textField(page2, "txtComments");
    txtImpression = textField(page2, "txtImpression");
    // The order here is the order on the page: the index is the grid row, so the reason stands in
    // row 0 and the impression in row 4.
    const std::pair<QWidget*, const char*> fields[] = {{txtReason, "Reason For Exam"},
                                                       {txtExtracFindings, "Extracranial Findings:"},
                                                       {txtTransFindings, "Transcranial Findings:"},
                                                       {txtComments, "Comments"},
                                                       {txtImpression, "Impression"}};
    for (int r = 0; r < int(std::size(fields)); ++r) {
        texts->addWidget(captionLabel(page2, QLatin1String(fields[r].second), fields[r].first), r, 0, Qt::AlignTop);
        texts->addWidget(fields[r].first, r, 1);
    }
    SSTab1->addTab(page2, QStringLiteral("&Impression"));

    cmdVerify = platform::ui::namedButton(this, "cmdVerify", QStringLiteral("Verify/Save"));
    cmdPrint = platform::ui::namedButton(this, "cmdPrint", QStringLiteral("&Print / Save"));
    cmdSave = platform::ui::namedButton(this, "cmdSave", QStringLiteral("&Save"));
    cmdCancel = platform::ui::namedButton(this, "cmdCancel", QStringLiteral("&Cancel"));
    layOut({details, study}, {}, {cmdVerify, cmdPrint, cmdSave, cmdCancel});
    serveRequest(staff, readerRow, txtResultDate);

    // Every box but the technician's on the tooltip colour.
    QList<QWidget*> boxes;
    // The search goes through all nested children, so it must follow the building of both tabs: a
    // page made without a parent joins the window only with addTab(). A box created after this
    // loop would keep the ordinary colour.
    for (auto* box : findChildren<QLineEdit*>())
        if (box != txtTechnician)
            boxes << box;
    for (auto* box : findChildren<QPlainTextEdit*>())
        boxes << box;
    for (QWidget* box : boxes) {
        QPalette p = box->palette();
        // Taken from the box's own palette rather than a fixed colour, so it follows the desktop's
        // theme.
        p.setColor(QPalette::Base, p.color(QPalette::ToolTipBase));
        box->setPalette(p);
    }
    QFont bold = txtTechnician->font();
    bold.setBold(true);
    txtTechnician->setFont(bold);
    // Wide enough for the scan grid's columns.
    setFixedSize(QSize(platform::ui::twipsToPixels(13700), platform::ui::twipsToPixels(8625)).expandedTo(minimumSizeHint()));

    // The three saving buttons differ only in the trigger they pass.
    connect(cmdVerify, &QPushButton::clicked, this, [this] { runSave(SaveTrigger::Verify); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { runSave(SaveTrigger::PrintSave); });
    connect(cmdSave, &QPushButton::clicked, this, [this] { runSave(SaveTrigger::Save); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { askCancel(); });
    limitToColumns(QStringLiteral("Cardio..tbHrt_ExamTranscranialDoppler"), {{txtFileNum, "FileNum"}});
}

// Lets code outside the form start the same save as the Save button, with the same trigger.
void TranscranialForm::Save_Heart() { runSave(SaveTrigger::Save); }

// Called from a layout's constructor, next to the bindings of its own grid cells. The names are
// column names, so each study passed here must have all eight. The request number comes from the
// box that showRequest() fills, not from requestNum_, and so stays empty for a request that was
// not found.
void TranscranialForm::bindCommon(StudyBinding& study)
{
    study.bind(QStringLiteral("RequestNum"), hospital->txtRequestNum);
    study.bind(QStringLiteral("ResultDate"), txtResultDate);
    study.bind(QStringLiteral("FileNum"), txtFileNum);
    study.bind(QStringLiteral("ReasonForExam"), txtReason);
    study.bind(QStringLiteral("ExtracranialFindings"), txtExtracFindings);
    study.bind(QStringLiteral("TranscranialFindings"), txtTransFindings);
    study.bind(QStringLiteral("Comments"), txtComments);
    study.bind(QStringLiteral("Impression"), txtImpression);
}

// Shapes the grid anew, then widens it and sets the captions over it. It relies on SetupExamGrid()
// setting every width again: the widening multiplies what is there, so a width left from the
// previous load would grow each time, 2900 to 3480 and then to 4176.
void TranscranialForm::setUpStudy()
{
    // The layout's own widths must be in place before the loop below scales them. Multiplying
    // before dividing matters in whole numbers: 500 * 6 / 5 is 600, while 6 / 5 alone would be 1
    // and widen nothing.
    SetupExamGrid();
    // The headings need a fifth more than the widths give them at this
    // font; the columns keep their proportions. Rows low enough that the
    // whole grid shows without scrolling.
    for (int c = 0; c < gdTrans->Cols(); ++c)
        gdTrans->setColWidth(c, gdTrans->ColWidth(c) * 6 / 5);
    for (int r = 0; r < gdTrans->Rows(); ++r)
        gdTrans->setRowHeight(r, 285);
    // Each caption stands over its half of the measurement columns.
    const int half = (gdTrans->Cols() - 1) / 2;
    // Summed after the widening, so the captions match the final columns. In the scan each half is
    // 1200 + 2640 + 600 = 4440.
    int left = 0, right = 0;
    for (int c = 1; c < gdTrans->Cols(); ++c)
        (c <= half ? left : right) += gdTrans->ColWidth(c);
    Label4_13->setFixedWidth(platform::ui::twipsToPixels(left));
    Label4_14->setFixedWidth(platform::ui::twipsToPixels(right));
    // Shifts the captions right by the row-caption column and the grid's frame, so the first one
    // begins over column 1.
    if (auto* heads = Label4_13->parentWidget()->layout())
        heads->itemAt(0)->layout()->setContentsMargins(platform::ui::twipsToPixels(gdTrans->ColWidth(0)) + gdTrans->frameWidth(), 0, 0, 0);
    // Gives a refused date something to fall back to even before a request is shown; showRequest()
    // replaces it.
    loadedDate_ = txtResultDate->Value();
}

void TranscranialForm::showPatient(const PatientHeader& h)
{
    txtHouseStreet->setText(h.houseStreet);
    txtBarangay->setText(h.barangay);
    zip->show(h);
    // The session's patient record is read only when the header came from it; for another source
    // the phone box is left alone here.
    if (h.source == PatientHeader::Source::PatientMaster)
        txtPhoneNum->setText(session::state().gPatientMaster->TelNumber);
}

// Fills the boxes of a request that was found. A new result gets only its number and date; with
// showRecord_ set, the stored fellow, technician and study follow.
void TranscranialForm::showRequest(const clsLogBook& log)
{
    hospital->txtRequestNum->setText(requestNum_);
    txtResultDate->setValue(log.ResultDate);
    if (showRecord_) {
        showStoredFellow(*fellow, requestNum_, NameStyle::DrFirstMiddleLast);
        txtTechnician->setText(log.Technician);
        ShowExamRecord();
    }
    // Taken last because ShowExamRecord() may also write the result date, which bindCommon() ties
    // to the study. Taken earlier, a refused date could bring back the log book's date instead of
    // the one on screen.
    loadedDate_ = txtResultDate->Value();
}

// Reads the fellow's code box at the moment of the call, so a fellow changed after the load is the
// one used.
TailSource TranscranialForm::tailSource() const { return {fellow->code->text(), QString(), verifier()}; }

void TranscranialForm::writeExamRow(platform::db::Connection& c) { saveExam(c); }

} // namespace results
