/*
 * Edits an echo cardiosonogram in which the cardiologist's code decides nearly everything: the
 * measurement page, whether the Doppler page is offered, the writer that saves the row and the
 * report that is printed. The code is read from txtReaderID and looked up again at each of these
 * steps, so a change of cardiologist counts from the next step on. Both pages work on the same
 * study_, which a load fills and a save reads. Saving registers the echo format and then writes
 * the row, both on the caller's connection.
 */
#include "results/echo/frm_echo_cardiosonogram.h"

#include "platform/ui/date_picker.h"
#include "platform/ui/form_layout.h"
#include "platform/ui/handler_guard.h"
#include "platform/ui/modal.h"
#include "platform/ui/text_editor.h"
#include "platform/ui/toolbar_button.h"
#include "results/echo/cardiosonogram_pages.h"
#include "results/echo/echo_reader_table.h"
#include "results/framework/echo_format_register.h"
#include "results/framework/name_style.h"
#include "results/framework/print_plan.h"
#include "results/framework/result_parts.h"
#include "results/framework/study_binding.h"
#include "server/exam_tables/exam_echo_cardiosonogram.h"
#include "session/session.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <stdexcept>

namespace results {

frmEchoCardiosonogram::frmEchoCardiosonogram(QWidget* parent)
    : EchoForm(QStringLiteral("frmEchoCardiosonogram"), {}, parent), hint_(this, false)
{
    // The label and the timer are parts of hint_; these two members are just second names for
    // them.
    labelnext = hint_.label;
    tmrLight = hint_.timer;
    // Only the codes the look-ups found are saved; the boxes show the names.
    txtDoctorID->hide();
    // Hidden but still in use: the look-ups leave the code here, the rules read it and its
    // textChanged signal drives the Doppler button.
    txtReaderID->hide();
    // Enter still looks the attending doctor up.
    txtDoctor->setReadOnly(true);
    // Keeps the look-up buttons as narrow as their three dots plus 24 pixels.
    for (QPushButton* dots : {cmdDoctor, cmdReader})
        dots->setMaximumWidth(dots->fontMetrics().horizontalAdvance(QStringLiteral("...")) + 24);

    auto* findings = new QWidget(this);
    auto* grid = new QGridLayout(findings);
    grid->setContentsMargins(0, 0, 0, 0);
    txtClinical = new QPlainTextEdit(findings);
    txtClinical->setObjectName(QStringLiteral("txtClinical"));
    txtClinical->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtClinical->setTabChangesFocus(true);
    grid->addWidget(platform::ui::captionLabel(findings, QStringLiteral("Clinical Diagnosis"), txtClinical), 0, 0, Qt::AlignTop);
    grid->addWidget(txtClinical, 0, 1);
    txtInterpretation = new platform::ui::TextEditor(findings);
    txtInterpretation->setObjectName(QStringLiteral("txtInterpretation"));
    cmdList = echoPictureButton(findings, "cmdList", QStyle::SP_FileDialogDetailedView, QStringLiteral("Coded"),
                                QStringLiteral("Coded interpretations"));
    cmdList->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    auto* interpretationCaption = new QVBoxLayout;
    interpretationCaption->addWidget(platform::ui::captionLabel(findings, QStringLiteral("Interpretation"), txtInterpretation));
    interpretationCaption->addWidget(cmdList, 0, Qt::AlignLeft);
    interpretationCaption->addStretch(1);
    grid->addLayout(interpretationCaption, 1, 0);
    grid->addWidget(txtInterpretation, 1, 1);
    grid->setRowStretch(0, 1);
    grid->setRowStretch(1, 3);

    cmdNext = echoPictureButton(this, "cmdNext", QStyle::SP_ArrowRight, QString(), QStringLiteral("Next Form..."));
    cmdNext2 = echoPictureButton(this, "cmdNext2", QStyle::SP_MediaSeekForward, QString(), QStringLiteral("Doppler Page"));
    // Stays off until applyDopplerRule finds a cardiologist and an exam code that allow the page.
    cmdNext2->setEnabled(false);
    cmdSavePrint = platform::ui::namedButton(this, "cmdSavePrint", QStringLiteral("P&rint / Save"));
    cmdSave = platform::ui::namedButton(this, "cmdSave", QStringLiteral("&Save"));
    cmdexit = platform::ui::namedButton(this, "cmdexit", QStringLiteral("&Cancel"));
    auto* pages = new QGridLayout;
    pages->addWidget(cmdNext2, 0, 0);
    pages->addWidget(cmdNext, 1, 0);
    pages->addWidget(labelnext, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addLayout(pages);
    buttons->addStretch(1);
    buttons->addLayout(platform::ui::buttonRow({cmdSavePrint, cmdSave, cmdexit}));

    layout_->addWidget(findings, 1);
    layout_->addLayout(buttons);
    // Wide enough for the panels to show what they load whole.
    resize(std::max(platform::ui::twipsToPixels(11175), 980), std::max(platform::ui::twipsToPixels(6675), 560));

    // Every look-up of the cardiologist, by Enter or by its button, found or
    // not, leaves the code the rule reads; the rule follows it at once.
    connect(txtReaderID, &QLineEdit::textChanged, this, [this] { platform::ui::guarded([this] { applyDopplerRule(); }); });
    connect(cmdList, &QToolButton::clicked, this, [this] {
        platform::ui::guarded([this] {
            if (const std::optional<QString> pick = sectionPick())
                txtInterpretation->setInsertionText(txtInterpretation->InsertionText() + *pick);
        });
    });
    connect(cmdNext, &QToolButton::clicked, this, [this] { platform::ui::guarded([this] { nextForm(); }); });
    // Gets the same study_ as the first page, so the values of both pages end up in one row.
    connect(cmdNext2, &QToolButton::clicked, this,
            [this] { platform::ui::guarded([this] { openCardiosonogramPage(dopplerPageLayout(), study_, this); }); });
    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(cmdSavePrint, &QPushButton::clicked, this, [this] { platform::ui::guarded([this] { runSave(SaveTrigger::PrintSave); }); });
    connect(cmdexit, &QPushButton::clicked, this, [this] { askCancel(); });
}

// The order matters: the header first, then the log book's doctor and cardiologist, then the
// stored row, and last the Doppler rule, which needs both the reader's code and the exam code.
void frmEchoCardiosonogram::Form_Load()
{
    hint_.restart();
    const std::optional<RequestHeader> r = loadEchoHeader();
    // A stored result's attending doctor and cardiologist are its log book's.
    if (r && showRecord_) {
        // The log book may lack either person; the box then keeps what loadEchoHeader put there.
        if (r->doctor)
            txtDoctorID->setText(r->doctor->ResultCode);
        if (r->reader)
            readerRow_->set(r->reader->ResultCode, doctorName(*r->reader, NameStyle::LastCommaBlankFirstMiddle));
    }
    if (showRecord_) {
        // One row holds both editions' values; any edition's binding reads all of them.
        StudyBinding stored(server::exam::cardiosonogramWriter());
        bindResult(stored);
        const auto rows = stored.stored(requestNum_);
        if (!rows.empty())
            stored.load(rows.first());
    }
    // Called directly as well, because textChanged is not emitted when the code stays the same,
    // for instance when it is blank before and after the load.
    applyDopplerRule();
}

// Used by both load and save, so the two cannot drift apart in their columns. The request number
// is not bound here; save receives it as an argument.
void frmEchoCardiosonogram::bindResult(StudyBinding& binding)
{
    binding.bind(QStringLiteral("ResultDate"), txtResultDate);
    binding.bind(QStringLiteral("Clinical"), txtClinical);
    // A stored apostrophe is shown as a backtick, and the save applies the backtick transform as
    // well, so the text looks the same after a save and a reload.
    binding.bind(
        QStringLiteral("Interpretation"), [this] { return QVariant(txtInterpretation->Text()); },
        [this](const QVariant& v) { txtInterpretation->setText(v.toString().replace(QLatin1Char('\''), QLatin1Char('`'))); },
        Transform::Backtick);
    study_.bind(binding);
}

// Enables the Doppler page when the code has a reader row and that row offers the page for this
// exam code. A blank or unknown code has no row and turns the button off.
void frmEchoCardiosonogram::applyDopplerRule()
{
    const std::optional<EchoReaderRow> row = echoReaderRow(txtReaderID->text());
    cmdNext2->setEnabled(row && row->offersDopplerPage(kept_.examCode));
}

// ActivationChange comes both when the window gains and when it loses activation; the
// isActiveWindow test keeps the gain. The rule is thus checked again on each return to the form,
// such as after a page is closed.
void frmEchoCardiosonogram::changeEvent(QEvent* event)
{
    EchoForm::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        platform::ui::guarded([this] { applyDopplerRule(); });
}

void frmEchoCardiosonogram::nextForm()
{
    // A cardiologist of no edition has no page.
    if (const std::optional<EchoReaderRow> row = echoReaderRow(txtReaderID->text()))
        openCardiosonogramPage(*row->page, study_, this);
}

void frmEchoCardiosonogram::cmdSave_Click() { runSave(SaveTrigger::Save); }

// No further values are passed after the reader, in step with the empty tail list given to
// EchoForm in the constructor.
ResultSaveContext frmEchoCardiosonogram::saveContext() const
{
    return saveContextOf(*hospital, txtResultDate->Value(), txtDoctorID->text(), txtReaderID->text());
}

// Registers the request as an adult echo and then writes its row. Both use the connection passed
// in, so the registration is undone along with the rest when the save is refused.
void frmEchoCardiosonogram::writeExamRow(platform::db::Connection& c)
{
    registerEchoFormat(c, EchoFormat::Adult, hospital->txtRequestNum->text(), hospital->txtHospNum->text(), hospital->txtIdNum->text());
    // A new result saved without its row would be a lost study: a cardiologist
    // of no edition fails its save, and everything before is rolled back. A
    // stored row is rewritten as it was loaded.
    const std::optional<EchoReaderRow> row = echoReaderRow(txtReaderID->text());
    // Refuses a new result whose code has no reader row; the message tells a blank code from an
    // unknown one. With showRecord_ set the save goes on.
    if (!row && !showRecord_)
        throw SaveRefused(txtReaderID->text().trimmed().isEmpty() ? QStringLiteral("No cardiologist is chosen.")
                                                                  : QStringLiteral("The cardiologist reads in no edition of this form."));
    // The cardiologist's own writer is used if there is one. The general cardiosonogram writer is
    // reached just for a stored result, since a new one without a row has been refused above.
    StudyBinding binding(row ? *row->writer : server::exam::cardiosonogramWriter());
    bindResult(binding);
    binding.save(c, hospital->txtRequestNum->text());
}

// Prints the report that the cardiologist's row names for this exam code. If there is no row, or
// the row has no report for the code, it returns without printing or a message.
void frmEchoCardiosonogram::print()
{
    const std::optional<EchoReaderRow> row = echoReaderRow(txtReaderID->text());
    const std::optional<EchoReport> report = row ? row->reportFor(kept_.examCode) : std::nullopt;
    if (!report)
        return;
    const auto& s = session::state();
    PrintPlan plan;
    // The values go by position, with the request number first and then the hospital's name and
    // address; the stress echo report takes the request number last.
    plan.reports = {{report->file, report->caption, {requestNum_, s.gHospitalName, s.gHospitalAddress}, QString()}};
    runPrintPlan(plan);
}

void installCardiosonogramForms()
{
    ResultForms::add(QStringLiteral("frmEchoCardiosonogram"), [] { return std::make_unique<frmEchoCardiosonogram>(); });
}

} // namespace results
