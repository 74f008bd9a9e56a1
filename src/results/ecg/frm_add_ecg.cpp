/*
 * Builds the resting ECG's form and moves its values between the controls, the request's log book
 * and the shared clsECG record. On opening, showRequest takes the result date from the log book
 * for a new result, or has loadECG read the stored row when showRecord_ is set. Saving starts at
 * runSave, and writeExamRow copies the controls back into the same record before storing it. The
 * ECG result forms are also registered here by name.
 */
#include "results/ecg/frm_add_ecg.h"

#include "platform/ui/date_picker.h"
#include "platform/ui/form_layout.h"
#include "platform/ui/modal.h"
#include "results/ecg/cls_ecg.h"
#include "results/ecg/frm_ecg.h"
#include "results/ecg/frm_ecg_keld.h"
#include "results/framework/cls_log_book.h"
#include "results/framework/exam_record.h"
#include "results/framework/log_book_fellow.h"
#include "results/framework/result_parts.h"
#include "results/framework/look_up_line.h"
#include "server/exam_tables/exam_ecg.h"

#include <QGridLayout>
#include <QLabel>
#include <QTime>
#include <QVBoxLayout>

namespace results {

namespace {

// The places count: the two empty values keep the verifier fourth. tailSource supplies the fellow
// and the verifier.
FormTraits ecgTraits()
{
    FormTraits t;
    t.tail = {{TailValue::Fellow}, {TailValue::Empty}, {TailValue::Empty}, {TailValue::Verifier}};
    return t;
}

// Caption i belongs to txtResult[i], which is stored one number higher: "QRS DURATION" is index 4
// and is kept as Result5.
const char* const kResultCaptions[9] = {"ATRIAL RATE",  "VENTRICULAR RATE", "PR INTERVAL", "RHYTHM",     "QRS DURATION",
                                        "AXIS",         "QT INTERVAL",      "POSITION",    "DESCRIPTION"};

} // namespace

frmAddECG::frmAddECG(QWidget* parent) : LogBookServiceForm(QStringLiteral("frmAddECG"), ecgTraits(), {}, parent)
{
    setWindowTitle(QStringLiteral("frmECG"));

    auto* details = new QGroupBox(this);
    details->setObjectName(QStringLiteral("fraDetails"));
    auto* grid = new QGridLayout(details);
    dtpResultDate = resultDateRefusingFuture(details);
    dtpResultDate->setDateRange(QDate(1996, 1, 1), QDate(2100, 12, 31));
    grid->addWidget(platform::ui::captionLabel(details, QStringLiteral("Result Date"), dtpResultDate), 0, 0);
    grid->addWidget(dtpResultDate, 0, 1);
    txtResultTime = platform::ui::labelledBox(details, grid, 0, 3, "txtResultTime", QStringLiteral("Result Time"));
    txtStudyNum = platform::ui::labelledBox(details, grid, 1, 1, "txtStudyNum", QStringLiteral("Study Num"));
    // The box reads "Date Done" on the form, but its text is loaded from and saved to the record's
    // FileNum.
    txtFileNum = platform::ui::labelledBox(details, grid, 1, 3, "txtFileNum", QStringLiteral("Date Done"));
    txtFileNum->setMaxLength(10);
    txtHouseStreet = platform::ui::labelledBox(details, grid, 2, 1, "txtHouseStreet", QStringLiteral("House / Street"));
    txtBarangay = platform::ui::labelledBox(details, grid, 2, 3, "txtBarangay", QStringLiteral("Barangay"));
    zip = new ZipRow(details);
    const auto row = [&](int r, const QString& caption, QLineEdit* code, QPushButton* button, QLineEdit* name) {
        addLookUpLine(*grid, r, caption, code, button, name, 3);
    };
    row(3, QStringLiteral("Town/Prov."), zip->txtZipCode, zip->cmdZip, zip->txtTown);
    doctor = new StaffRow(details, "txtDoctorID", "cmdDoctor", "txtDoctorName",
                          {StaffLookupRule::Key::NameBox, NameStyle::DrLastCommaFirstMiddle},
                          {StaffLookupRule::Key::CodeBox, NameStyle::DrFirstLast, true});
    row(4, QStringLiteral("Attending Physician"), doctor->code, doctor->button, doctor->name);
    reader = new StaffRow(details, "txtReaderID", "cmdReader", "txtReaderName",
                          {StaffLookupRule::Key::NameBox, NameStyle::DrLastCommaFirstMiddle},
                          {StaffLookupRule::Key::CodeBox, NameStyle::DrFirstLast, true});
    row(5, QStringLiteral("Reader"), reader->code, reader->button, reader->name);
    txtResident = platform::ui::labelledBox(details, grid, 6, 1, "txtResident", QStringLiteral("Resident Doctor"));

    tabDetails = new QTabWidget(this);
    tabDetails->setObjectName(QStringLiteral("tabDetails"));
    auto* page1 = new QWidget;
    auto* results = new QGridLayout(page1);
    for (int i = 0; i < 9; ++i) {
        // The first eight boxes fill two blocks of four rows: i = 5 gives row 1, column 3. The
        // ninth, i = 8, goes alone to row 4, column 1.
        const int rowIndex = i < 8 ? i % 4 : 4;
        const int column = i < 4 ? 1 : 3;
        // The byte array behind this name lives only until the call ends, so the pointer must not
        // be kept beyond it.
        txtResult[i] = platform::ui::labelledBox(page1, results, rowIndex, i == 8 ? 1 : column,
                                                 QStringLiteral("txtResult_%1").arg(i).toLatin1().constData(),
                                                 QLatin1String(kResultCaptions[i]));
    }
    // The description runs the full width, three lines high.
    results->removeWidget(txtResult[8]);
    // labelledBox had already put the box in a single cell, so it has to leave the grid before it
    // is added again. From column 1 it now spans three columns and ends level with the boxes of
    // column 3.
    results->addWidget(txtResult[8], 4, 1, 1, 3);
    txtResult[8]->setMinimumHeight(txtResult[8]->sizeHint().height() * 3);
    tabDetails->addTab(page1, QStringLiteral("&Details"));
    auto* page2 = new QWidget;
    auto* interpretation = new QVBoxLayout(page2);
    rtfInterpretation = new QTextEdit(page2);
    rtfInterpretation->setObjectName(QStringLiteral("rtfInterpretation"));
    rtfInterpretation->setAcceptRichText(true);
    interpretation->addWidget(platform::ui::captionLabel(page2, QStringLiteral("INTERPRETATION"), rtfInterpretation));
    interpretation->addWidget(rtfInterpretation);
    tabDetails->addTab(page2, QStringLiteral("&Details 2"));

    cmdVerify = platform::ui::namedButton(this, "cmdVerify", QStringLiteral("Verify/Save"));
    cmdPrint = platform::ui::namedButton(this, "cmdPrint", QStringLiteral("&Print / Save"));
    cmdSave = platform::ui::namedButton(this, "cmdSave", QStringLiteral("&Save"));
    cmdCancel = platform::ui::namedButton(this, "cmdCancel", QStringLiteral("&Cancel"));

    layOut({details, tabDetails}, {}, {cmdVerify, cmdPrint, cmdSave, cmdCancel});
    // Wide enough that the panels show their names and dates whole.
    resize(platform::ui::twipsToPixels(12000), platform::ui::twipsToPixels(9600));
    // Hands over the staff rows and the date picker, so it has to come after all three have been
    // created above.
    serveRequest(doctor, reader, dtpResultDate);

    // The three saving buttons share one path and differ only in the trigger they pass to runSave.
    connect(cmdSave, &QPushButton::clicked, this, [this] { runSave(SaveTrigger::Save); });
    connect(cmdVerify, &QPushButton::clicked, this, [this] { runSave(SaveTrigger::Verify); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { runSave(SaveTrigger::PrintSave); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { askCancel(); });
    // Each box is paired with the column it is stored in, again one number higher than its index.
    // txtFileNum is not listed; its limit is the ten characters set above.
    limitToColumns(server::exam::ecgTable().name,
                   {{txtResult[0], "Result1"}, {txtResult[1], "Result2"}, {txtResult[2], "Result3"}, {txtResult[3], "Result4"},
                    {txtResult[4], "Result5"}, {txtResult[5], "Result6"}, {txtResult[6], "Result7"}, {txtResult[7], "Result8"},
                    {txtResult[8], "Result9"}, {txtResultTime, "ResultTime"}, {txtResident, "Resident"}});
}

// Lets code outside the form start the same save as the Save button.
void frmAddECG::Save_Heart() { runSave(SaveTrigger::Save); }

// Offers the present time on a twelve-hour clock, so five past two in the afternoon reads 02:05:00
// PM. For a stored result loadECG puts the stored time in the same box.
void frmAddECG::setUpStudy() { txtResultTime->setText(QTime::currentTime().toString(QStringLiteral("hh:mm:ss AP"))); }

void frmAddECG::showPatient(const PatientHeader& h)
{
    txtHouseStreet->setText(h.houseStreet);
    txtBarangay->setText(h.barangay);
    zip->show(h);
}

// showRecord_ decides where the values come from. A stored result takes its fellow by request
// number, the technician from the log book and the findings from its own row; a new one takes the
// fellow and the result date from the log book.
void frmAddECG::showRequest(const clsLogBook& log)
{
    // The service hands back no fellow of a stored result: its log book's goes back as it is.
    fellowId_ = showRecord_ ? storedFellowId(requestNum_) : log.CardioFellowID;
    fellowName_ = log.CardioFellow;
    if (showRecord_) {
        txtTechnician->setText(log.Technician);
        loadECG();
    } else {
        dtpResultDate->setValue(log.ResultDate);
    }
}

void frmAddECG::loadECG()
{
    clsECG& ecg = clsECG::shared();
    // Without a stored row the boxes stay as they are. The record is shared, so after a failed
    // search it could still hold the values of another request and must not be read.
    if (!ecg.SearchECG(requestNum_))
        return;
    hospital->txtRequestNum->setText(ecg.RequestNum());
    txtFileNum->setText(ecg.FileNum());
    dtpResultDate->setValue(ecg.ResultDate());
    txtStudyNum->setText(ecg.StudyNum());
    rtfInterpretation->setHtml(ecg.Interpretation());
    // Listed from Result1 upwards so that values[i] matches txtResult[i]; the record's own field
    // list runs the other way, from Result9 down.
    const QString values[9] = {ecg.Result1(), ecg.Result2(), ecg.Result3(), ecg.Result4(), ecg.Result5(),
                               ecg.Result6(), ecg.Result7(), ecg.Result8(), ecg.Result9()};
    for (int i = 0; i < 9; ++i)
        txtResult[i]->setText(values[i]);
    txtResultTime->setText(toTimeAmPm(ecg.ResultTime()));
    txtResident->setText(ecg.Resident());
}

// The fellow is the one showRequest kept, so a save sends back the request's own fellow although
// the form has no box for the ID.
TailSource frmAddECG::tailSource() const { return {fellowId_, QString(), verifier()}; }

// Copies the controls into the shared record and stores it on the connection passed in, so the row
// belongs to the caller's transaction. The setters only change the record in memory; nothing is
// written before SaveECG at the end.
void frmAddECG::writeExamRow(platform::db::Connection& c)
{
    clsECG& ecg = clsECG::shared();
    // Taken from the hospital panel, not from requestNum_, so the panel must be filled before a
    // save.
    ecg.setRequestNum(hospital->txtRequestNum->text());
    ecg.setFileNum(txtFileNum->text());
    ecg.setResultDate(dtpResultDate->Value().toDateTime());
    ecg.setStudyNum(txtStudyNum->text());
    // Kept as HTML so that the formatting survives and setHtml can show it again. QTextEdit
    // returns a whole HTML document even for an empty box, so this value is not an empty string.
    ecg.setInterpretation(rtfInterpretation->toHtml());
    ecg.setResult1(txtResult[0]->text());
    ecg.setResult2(txtResult[1]->text());
    ecg.setResult3(txtResult[2]->text());
    ecg.setResult4(txtResult[3]->text());
    ecg.setResult5(txtResult[4]->text());
    ecg.setResult6(txtResult[5]->text());
    ecg.setResult7(txtResult[6]->text());
    ecg.setResult8(txtResult[7]->text());
    ecg.setResult9(txtResult[8]->text());
    ecg.setResultTime(txtResultTime->text());
    ecg.setResident(txtResident->text());
    ecg.SaveECG(c);
}

ReportChoice frmAddECG::report() const { return {QStringLiteral("ResultECG.rpt"), QStringLiteral("ECG Examination")}; }

// Must run before a form is asked for by name. Each entry is a factory, so registering builds no
// window. The names are lookup keys and not titles: frmAddECG also shows "frmECG" as its window
// title, but that name here yields the frmECG class.
void installEcgForms()
{
    ResultForms::add(QStringLiteral("frmAddECG"), [] { return std::make_unique<frmAddECG>(); });
    ResultForms::add(QStringLiteral("frmECG"), [] { return std::make_unique<frmECG>(); });
    ResultForms::add(QStringLiteral("frmECG_ZUNA"), [] { return std::make_unique<frmECG_ZUNA>(); });
    ResultForms::add(QStringLiteral("frmECG_KELD"), [] { return std::make_unique<frmECG_KELD>(); });
}

} // namespace results
