/*
 * Edits an adult echo study whose measurements live in study_, a hash from field name to text. The
 * binding, set up once in the constructor, fills the boxes and study_ from a stored row and reads
 * them again at save time. Between the two, the measurement pages read and change study_ through
 * studyField and setStudyField. The reader's code decides which page opens and which report
 * template is printed, so both wait for a code that has a format.
 */
#include "results/echo/frm_echo_cardio.h"

#include "platform/core/date_text.h"
#include "platform/report/report_template.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/form_layout.h"
#include "platform/ui/handler_guard.h"
#include "platform/ui/msg_box.h"
#include "platform/ui/text_editor.h"
#include "results/echo/echo_pages.h"
#include "results/echo/echo_reader_formats.h"
#include "results/echo/echo_study.h"
#include "results/framework/cls_log_book.h"
#include "results/framework/name_style.h"
#include "results/framework/result_parts.h"
#include "server/exam_tables/exam_echo.h"
#include "session/report_service.h"
#include "session/session.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>
#include <stdexcept>

namespace results {

frmEchoCardio::frmEchoCardio(QWidget* parent)
    // The reader of the typed look-up, two empty values, and the verifier,
    // which this form never sets.
    : EchoForm(QStringLiteral("frmEchoCardio"), {{TailValue::Reader}, {TailValue::Empty}, {TailValue::Empty}, {TailValue::Verifier}}, parent),
      binding_(server::exam::echoWriter())
{
    setWindowTitle(QString());
    // Each known field starts as an empty entry. The two accessors can then treat a missing key as
    // a wrong name, and a new study has a value for each bound column.
    for (const QString& field : echoStudyFields())
        study_.insert(field, QString());
    QGroupBox* details = details_;
    QGridLayout* grid = detailsGrid_;
    txtStudNo = platform::ui::labelledBox(details, grid, firstFreeRow, 1, "txtStudNo", QStringLiteral("Study No."));
    txtCfileNo = platform::ui::labelledBox(details, grid, firstFreeRow, 3, "txtCfileNo", QStringLiteral("File/Tape No"));
    txtHeight = platform::ui::labelledBox(details, grid, firstFreeRow + 1, 1, "txtHeight", QStringLiteral("Height"));
    txtWeight = platform::ui::labelledBox(details, grid, firstFreeRow + 1, 3, "txtWeight", QStringLiteral("Weight"));
    mskDateDone = new QLineEdit(this);
    mskDateDone->setObjectName(QStringLiteral("mskDateDone"));
    mskDateDone->hide();

    auto* remark = new QGroupBox(this);
    remark->setObjectName(QStringLiteral("fraRemark"));
    auto* remarkLayout = new QVBoxLayout(remark);
    txtRemark = new platform::ui::TextEditor(remark);
    txtRemark->setObjectName(QStringLiteral("txtRemark"));
    cmdList = platform::ui::namedButton(remark, "cmdList", QStringLiteral("List Interpretations"));
    auto* remarkTop = new QHBoxLayout;
    remarkTop->addWidget(platform::ui::captionLabel(remark, QStringLiteral("Interpretation"), txtRemark));
    remarkTop->addStretch(1);
    remarkTop->addWidget(cmdList);
    remarkLayout->addLayout(remarkTop);
    remarkLayout->addWidget(txtRemark, 1);

    cmdNext = platform::ui::namedButton(this, "cmdNext", QStringLiteral("&Next Form"));
    cmdSavePrint = platform::ui::namedButton(this, "cmdSavePrint", QStringLiteral("Save and &Print"));
    cmdSave = platform::ui::namedButton(this, "cmdSave", QStringLiteral("&Save"));
    cmdIgnore = platform::ui::namedButton(this, "cmdIgnore", QStringLiteral("&Ignore"));
    cmdExit = platform::ui::namedButton(this, "cmdExit", QStringLiteral("&Exit"));

    layout_->addWidget(remark, 1);
    layout_->addLayout(platform::ui::buttonRow({cmdNext, cmdSavePrint, cmdSave, cmdIgnore, cmdExit}));
    resize(900, 680);

    // Tab walks the entries and the buttons, and from the last button back to the
    // study number; the look-ups, the date and the interpretation take a click.
    QWidget* order[] = {txtStudNo, txtCfileNo, txtHeight, txtWeight, cmdList, cmdNext, cmdSavePrint, cmdSave, cmdIgnore, cmdExit};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    for (QWidget* clicked : std::initializer_list<QWidget*>{txtResultDate, txtDoctor, cmdDoctor, txtReader, cmdReader, txtRemark})
        clicked->setFocusPolicy(Qt::ClickFocus);

    connect(cmdList, &QPushButton::clicked, this, [this] {
        platform::ui::guarded([this] {
            // Without a pick the interpretation stays as it is.
            if (const std::optional<QString> pick = sectionPick())
                txtRemark->setInsertionText(txtRemark->InsertionText() + *pick);
        });
    });
    connect(cmdNext, &QPushButton::clicked, this, [this] { platform::ui::guarded([this] { nextForm(); }); });
    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(cmdSavePrint, &QPushButton::clicked, this, [this] { platform::ui::guarded([this] { savePrint(); }); });
    connect(cmdIgnore, &QPushButton::clicked, this,
            [this] { askToClose(QStringLiteral("Changes will be ignored! Do you wish to ignore?")); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { askCancel(); });
    // Each box under its column; the codes are not limited.
    const std::pair<QLineEdit*, const char*> boxes[] = {{txtStudNo, "studno"},     {txtCfileNo, "cfileno"}, {txtHeight, "Height"},
                                                        {txtWeight, "Weight"},     {mskDateDone, "DateDone"}, {txtDoctor, "Doctor"},
                                                        {txtReader, "Reader"},     {txtDoctorID, "DoctorID"}, {txtReaderID, "ReaderID"}};
    // One list serves both the binding and the length limit, so a box cannot be bound to one
    // column and limited by another.
    for (const auto& [box, column] : boxes) {
        binding_.bind(QLatin1String(column), box);
        if (box != txtDoctorID && box != txtReaderID)
            limitToColumns(binding_.writer().table->name, {{box, QLatin1String(column)}});
    }
    binding_.bind(QStringLiteral("StudyDate"), txtResultDate);
    // The interpretation is kept with backticks and shown with apostrophes.
    binding_.bind(
        QStringLiteral("Interpretation"), [this] { return QVariant(txtRemark->Text()); },
        [this](const QVariant& v) { txtRemark->setText(v.toString().replace(QLatin1Char('`'), QLatin1Char('\''))); }, Transform::Backtick);
    const QStringList& fields = echoStudyFields();
    // Field i is stored in column i, so the order of echoStudyFields and the numbering of
    // echoStudyColumn must agree. The name is copied into each lambda because they run at load and
    // save, long after the loop variable is gone; the value itself is looked up in study_ at that
    // moment, so page edits are included.
    for (int i = 0; i < fields.size(); ++i)
        binding_.bind(
            echoStudyColumn(i), [this, field = fields[i]] { return QVariant(study_.value(field)); },
            [this, field = fields[i]](const QVariant& v) { study_[field] = v.toString(); });
}

// Throws std::logic_error for a name that was not seeded in the constructor, so a misspelt field
// on a page shows up at once instead of reading as blank.
QString frmEchoCardio::studyField(const QString& name) const
{
    const auto it = study_.find(name);
    if (it == study_.end())
        throw std::logic_error(("frmEchoCardio has no study field " + name).toStdString());
    return *it;
}

// Changes existing entries and never adds one: a value under an unknown name would have no bound
// column and would be lost at the save.
void frmEchoCardio::setStudyField(const QString& name, const QString& value)
{
    const auto it = study_.find(name);
    if (it == study_.end())
        throw std::logic_error(("frmEchoCardio has no study field " + name).toStdString());
    *it = value;
}

void frmEchoCardio::Form_Load()
{
    // Forgets any reader code kept earlier, so Reader() starts empty. This has to come before the
    // header is loaded.
    readerRow_->keep(QString());
    loadEchoHeader();
    if (showRecord_)
        loadStoredResult();
    txtStudNo->setFocus(Qt::OtherFocusReason);

}

// Runs after loadEchoHeader, so the stored row's values replace what the header put into the same
// boxes, such as the doctor and the reader. A request without a row keeps the header's values; if
// there are several rows, the first is taken.
void frmEchoCardio::loadStoredResult()
{
    const auto stored = binding_.stored(requestNum_);
    if (stored.empty())
        return;
    binding_.load(stored.first());
}

// The code lives in the reader row and not in this class, so this and setReader share one value
// with the look-up. It is separate from ReaderID(), which returns a plain member.
const QString& frmEchoCardio::Reader() const { return readerRow_->keptCode(); }

void frmEchoCardio::setReader(const QString& value) { readerRow_->keep(value); }

// Opens the measurement page for the code in txtReaderID. Format 0 means the code has none: a
// blank code asks for a reader, another one is reported as incorrect. Format 1 opens the
// quantitative page, and other formats the second page.
void frmEchoCardio::nextForm()
{
    const QString readerCode = txtReaderID->text();
    const int format = echoReaderFormat(readerCode);
    if (format == 0) {
        platform::ui::msgBox(readerCode.isEmpty() ? QStringLiteral("Please insert a Reader.") : QStringLiteral("Incorrect Reader."),
                             platform::ui::vbOKOnly, QStringLiteral("Message"));
        return;
    }
    // A page is built for each press; only its OK hands values back.
    MeasurementPage page(format == 1 ? quantitativePageLayout() : secondPageLayout(), this);
    // The pictures belong to the second page's layout and are added before exchangePage takes the
    // page over.
    if (format == 2)
        addSecondPagePictures(page);
    exchangePage(page, *this);
}

void frmEchoCardio::cmdSave_Click() { runSave(SaveTrigger::Save); }

// Chooses the template, then saves. print() reads report_, so it must be set before runSave
// starts. Format 2 gives echo2_rep.rpt and any other nonzero format echo_rep.rpt; a code without a
// format ends here, with nothing saved or printed.
void frmEchoCardio::savePrint()
{
    const int format = echoReaderFormat(txtReaderID->text());
    if (format == 0)
        return;
    report_ = format == 2 ? QStringLiteral("echo2_rep.rpt") : QStringLiteral("echo_rep.rpt");
    runSave(SaveTrigger::PrintSave);
}

void frmEchoCardio::print()
{
    session::OpenReport(platform::report::reportPath(report_), {session::state().gHospitalName, requestNum_});
    session::ShowReport(false, QStringLiteral("Echocardiography"), false);
}

// Closes the form on Yes; any other answer leaves it open with its entries intact.
void frmEchoCardio::askToClose(const QString& question)
{
    if (platform::ui::msgBox(question, platform::ui::vbYesNo, QStringLiteral("Warning")) == platform::ui::vbYes)
        reject();
}

// The reader goes out twice, from two sources: the text of txtReaderID, and in the last place the
// code that Reader() keeps.
ResultSaveContext frmEchoCardio::saveContext() const
{
    return saveContextOf(*hospital, txtResultDate->Value(), txtDoctorID->text(), txtReaderID->text(),
                         {QString(), QString(), verifier(), Reader()});
}

void frmEchoCardio::writeExamRow(platform::db::Connection& c)
{
    // The patient's name has no binding, so it is put together here and passed as an extra column.
    // Boxes holding DOE, JANE and M give "DOE, JANE M"; an empty middle name leaves a blank at the
    // end.
    const QString patientName =
        patient->txtLname->text() + QStringLiteral(", ") + patient->txtFname->text() + QLatin1Char(' ') + patient->txtMname->text();
    binding_.save(c, hospital->txtRequestNum->text(), {{QStringLiteral("PatientName"), patientName}});
}

void installEchoForms()
{
    ResultForms::add(QStringLiteral("frmEchoCardio"), [] { return std::make_unique<frmEchoCardio>(); });
}

} // namespace results
