#include "results/ambulatory/ambulatory_form.h"

#include "platform/core/date_text.h"
#include "platform/db/connection.h"
#include "platform/ui/enter_as_tab.h"
#include "platform/ui/form_layout.h"
#include "platform/ui/msg_box.h"
#include "results/framework/result_inquiry_access.h"
#include "results/framework/result_parts.h"
#include "session/session.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace results {

namespace {

FormTraits ambulatoryTraits()
{
    FormTraits t;
    t.header = HeaderSource::DirectRows;
    // The cash patient's row as it stands.
    t.patient.unknownBirthDate1900 = false;
    t.patient.cashZipLookUp = false;
    t.patient.cashAgeAsStored = true;
    // The log book's twelve values: no tail.
    t.afterSave = AfterSave::StayOpen;
    t.afterPrintSave = AfterSave::StayOpen;
    // Its read-only date box goes as it stands: a stored report with no date saves its edits.
    t.resultDateRequired = false;
    return t;
}

// A picked doctor reads "LAST,FIRST MIDDLE"; the box's own text is the key.
const StaffLookupRule kDoctorLookUp{StaffLookupRule::Key::NameBox, NameStyle::LastCommaFirstMiddle};

// Enter keeps its line break in a multi-line box, then a Tab, sent after it,
// moves the focus on.
class EnterThenMoveOn : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && platform::ui::isEnterKey(*static_cast<QKeyEvent*>(event)))
            QCoreApplication::postEvent(watched, new QKeyEvent(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier));
        return false;
    }
};

// Takes Enter away from the control it watches.
class EnterStays : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        return event->type() == QEvent::KeyPress && platform::ui::isEnterKey(*static_cast<QKeyEvent*>(event));
    }
};

QLineEdit* hiddenCodeBox(QWidget* parent, const char* name)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->hide();
    return box;
}

} // namespace

AmbulatoryForm::AmbulatoryForm(const QString& objectName, const QString& caption, const server::exam::Writer& writer, QWidget* parent)
    : ResultForm(objectName, ambulatoryTraits(), parent), patient(new PatientPanel(this)), hospital(new HospitalPanel(this)),
      study_(writer)
{
    setWindowTitle(caption);
    // The dates show with their time of day.
    const int momentWidth = fontMetrics().horizontalAdvance(QStringLiteral("12/31/2026 12:59:59 PMXX"));
    for (QWidget* panel : {static_cast<QWidget*>(patient), static_cast<QWidget*>(hospital)})
        for (QLineEdit* box : panel->findChildren<QLineEdit*>())
            box->setMinimumWidth(momentWidth);
    auto* exam = new QGroupBox(this);
    exam->setObjectName(QStringLiteral("fraExam"));
    auto* grid = new QGridLayout(exam);
    txtExamName = platform::ui::labelledBox(exam, grid, 0, 1, "txtExamName", QStringLiteral("Exam Name"));
    txtResultDate = platform::ui::labelledBox(exam, grid, 1, 1, "txtResultDate", QStringLiteral("Result Date"));
    for (QLineEdit* box : {txtExamName, txtResultDate})
        box->setReadOnly(true);
    auto* txtDoctor = platform::ui::labelledBox(exam, grid, 0, 3, "txtDoctor", QStringLiteral("Attending Doctor"));
    auto* cmdDoctor = platform::ui::namedButton(exam, "cmdDoctor", QStringLiteral("..."));
    auto* txtReader = platform::ui::labelledBox(exam, grid, 1, 3, "txtReader", QStringLiteral("Cardiologist"));
    auto* cmdReader = platform::ui::namedButton(exam, "cmdReader", QStringLiteral("..."));
    for (QPushButton* button : {cmdDoctor, cmdReader})
        button->setFixedWidth(button->fontMetrics().horizontalAdvance(QStringLiteral("...")) + 16);
    grid->addWidget(cmdDoctor, 0, 4);
    grid->addWidget(cmdReader, 1, 4);
    const StaffRowOptions capitals{.capitals = true};
    doctor = new StaffRow(hiddenCodeBox(exam, "txtDoctorCode"), cmdDoctor, txtDoctor, kDoctorLookUp, kDoctorLookUp, capitals);
    reader = new StaffRow(hiddenCodeBox(exam, "txtReaderCode"), cmdReader, txtReader, kDoctorLookUp, kDoctorLookUp, capitals);
    const int nameWidth = fontMetrics().horizontalAdvance(QStringLiteral("DELA CRUZ, MARIA CONCEPCION"));
    for (QLineEdit* box : {txtExamName, txtDoctor, txtReader})
        box->setMinimumWidth(nameWidth);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);

    cmdSavePrint = platform::ui::namedButton(this, "cmdSavePrint", QStringLiteral("Save and &Print"));
    cmdSave = platform::ui::namedButton(this, "cmdSave", QStringLiteral("&Save"));
    cmdIgnore = platform::ui::namedButton(this, "cmdIgnore", QStringLiteral("&Ignore"));
    cmdExit = platform::ui::namedButton(this, "cmdExit", QStringLiteral("&Exit"));

    auto* top = new QHBoxLayout;
    top->addWidget(patient);
    top->addWidget(hospital);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(exam);
    auto* buttons = platform::ui::buttonRow({cmdSavePrint, cmdSave, cmdIgnore, cmdExit});
    buttons->insertStretch(0);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(cmdSavePrint, &QPushButton::clicked, this, [this] { cmdSavePrint_Click(); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { cmdExit_Click(); });
}

void AmbulatoryForm::setResultArea(QWidget* area)
{
    auto* layout = static_cast<QVBoxLayout*>(this->layout());
    layout->insertWidget(layout->count() - 1, area);
}

void AmbulatoryForm::marksChange(QLineEdit* box)
{
    connect(box, &QLineEdit::textChanged, this, [this] { dataChanged_ = true; });
}

void AmbulatoryForm::marksChange(QTextEdit* box)
{
    connect(box, &QTextEdit::textChanged, this, [this] { dataChanged_ = true; });
}

void AmbulatoryForm::marksChange(QAbstractButton* button)
{
    // A choice made by the load marks the result as a click does.
    connect(button, &QAbstractButton::toggled, this, [this](bool chosen) {
        if (chosen)
            dataChanged_ = true;
    });
}

QTextEdit* AmbulatoryForm::multiLineBox(QWidget* parent, const char* name, int lines)
{
    auto* box = new QTextEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setAcceptRichText(false);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setFixedHeight(box->fontMetrics().lineSpacing() * lines + 12);
    return box;
}

void AmbulatoryForm::entersThenMovesOn(QTextEdit* box)
{
    box->setTabChangesFocus(true);
    box->installEventFilter(new EnterThenMoveOn(box));
}

void AmbulatoryForm::staysOnEnter(QWidget* control) { control->installEventFilter(new EnterStays(control)); }

QString AmbulatoryForm::patientName() const
{
    return patient->txtLname->text() + QStringLiteral(", ") + patient->txtFname->text() + QLatin1Char(' ') + patient->txtMname->text();
}

void AmbulatoryForm::Form_Load()
{
    // The top-left corner of the main window's client area.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
        frame->move(0, 0);
    exitRequested_ = false;
    const PatientHeader h = loadPatientHeader(hospNum_, idNum_, traits().patient);
    patient->show(h);
    hospital->show(h);
    const std::optional<RequestHeader> r = loadRequestHeader();
    if (r) {
        hospital->txtRequestNum->setText(requestNum_);
        hospital->txtTransDate->setText(platform::toGeneralDate(r->transDate));
        txtExamName->setText(r->examName);
        // A stored result's doctor and cardiologist read "LAST, FIRST MIDDLE".
        if (r->doctor)
            doctor->set(r->doctor->ResultCode, doctorName(*r->doctor, NameStyle::LastCommaBlankFirstMiddle));
        if (r->reader)
            reader->set(r->reader->ResultCode, doctorName(*r->reader, NameStyle::LastCommaBlankFirstMiddle));
        txtResultDate->setText(platform::toGeneralDate(r->resultDate));
        if (!showRecord_)
            showNewResult(txtResultDate->text());
    }
    if (!showRecord_)
        return;
    // Also without its log-book row: the search is then asked with no letter.
    const auto rows = session::state().gConnection->call(QStringLiteral("Cardio..sp_hrtsearchresult"),
                                                         {kept_.formType.trimmed(), requestNum_.trimmed()});
    if (!rows.empty())
        study_.load(rows.first());
}

ResultSaveContext AmbulatoryForm::saveContext() const
{
    // The moment the result date's box shows, so that the wards' copy keeps a date, not its text.
    const QDateTime shown = platform::parseMdyTime(txtResultDate->text());
    const QVariant resultDate = shown.isValid() ? QVariant(shown) : QVariant(txtResultDate->text());
    return saveContextOf(*hospital, resultDate, doctor->code->text(), reader->code->text());
}

void AmbulatoryForm::writeExamRow(platform::db::Connection& c) { study_.save(c, hospital->txtRequestNum->text()); }

void AmbulatoryForm::print() { runPrintPlan(reportPlan()); }

bool AmbulatoryForm::save(SaveTrigger trigger)
{
    if (!runSave(trigger))
        return false;
    dataChanged_ = false;
    return true;
}

void AmbulatoryForm::cmdSave_Click() { save(SaveTrigger::Save); }

void AmbulatoryForm::cmdSavePrint_Click() { save(SaveTrigger::PrintSave); }

void AmbulatoryForm::cmdExit_Click()
{
    exitRequested_ = true;
    auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (!(frame ? frame->close() : close()))
        exitRequested_ = false;
}

void AmbulatoryForm::closeEvent(QCloseEvent* event)
{
    // A window already on its way out (its frame closing after it) asks nothing twice.
    if (closing_) {
        ResultForm::closeEvent(event);
        return;
    }
    // A save that fails keeps the window, and what was entered, open.
    if (dataChanged_
        && platform::ui::msgBox(QStringLiteral("Save Changes?"), platform::ui::vbYesNo, QStringLiteral("Warning")) == platform::ui::vbYes
        && !save(SaveTrigger::Save)) {
        event->ignore();
        return;
    }
    closing_ = true;
    if (showRecord_) {
        if (exitRequested_)
            ResultInquiryAccess::show();
        else
            ResultInquiryAccess::close();
    }
    ResultForm::closeEvent(event);
}

bool AmbulatoryForm::event(QEvent* event)
{
    // Each activation, coming back from another window too, puts the focus in
    // the member's first box once the window has placed its own focus.
    if (event->type() == QEvent::WindowActivate)
        QTimer::singleShot(0, this, [this] {
            if (QWidget* box = activationBox(); box->isVisible())
                box->setFocus(Qt::ActiveWindowFocusReason);
        });
    return ResultForm::event(event);
}

} // namespace results
