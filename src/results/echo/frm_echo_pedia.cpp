/*
 * Builds the pediatric echo's entry form in code and moves its values between the widgets and the
 * result row. The constructor lays out the boxes under the inherited frame and connects the
 * buttons; Form_Load then fills them when a stored record is shown. Load and save both go through
 * bindResult, the one list of columns, so the two can't drift apart. The measurement page works on
 * study_, which outlives the page and reaches the row only when the form is saved.
 */
#include "results/echo/frm_echo_pedia.h"

#include "platform/ui/date_picker.h"
#include "platform/ui/form_layout.h"
#include "platform/ui/handler_guard.h"
#include "platform/ui/modal.h"
#include "platform/ui/text_editor.h"
#include "platform/ui/toolbar_button.h"
#include "results/echo/pediatric_page.h"
#include "results/framework/echo_format_register.h"
#include "results/framework/name_style.h"
#include "results/framework/print_plan.h"
#include "results/framework/result_parts.h"
#include "results/framework/study_binding.h"
#include "server/exam_tables/exam_echo_pedia.h"
#include "session/session.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace results {

namespace {
// The text handler both compares with this name and writes it, so the two uses must share one
// constant.
const QString kExamName = QStringLiteral("2D EchoPedia");
}

frmEchoPedia::frmEchoPedia(QWidget* parent)
    : EchoForm(QStringLiteral("frmEchoPedia"), {}, parent), study_(server::exam::echoPediaStudyColumns()), hint_(this, true)
{
    // labelnext and tmrLight are second names for the hint's own label and timer, so hint_ must
    // exist before this body runs; the initializer list sees to that.
    labelnext = hint_.label;
    tmrLight = hint_.timer;
    // Only the codes the look-ups found are saved; the boxes show the names.
    txtDoctorID->hide();
    txtReaderID->hide();
    // Enter still looks the attending doctor up.
    txtDoctor->setReadOnly(true);
    for (QPushButton* dots : {cmdDoctor, cmdReader})
        dots->setMaximumWidth(dots->fontMetrics().horizontalAdvance(QStringLiteral("...")) + 24);

    auto* result = new QGroupBox(this);
    result->setObjectName(QStringLiteral("fraResult"));
    auto* grid = new QGridLayout(result);
    txtClinical = new QPlainTextEdit(result);
    txtClinical->setObjectName(QStringLiteral("txtClinical"));
    txtClinical->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtClinical->setTabChangesFocus(true);
    txtClinical->setMaximumHeight(platform::ui::twipsToPixels(855));
    grid->addWidget(platform::ui::captionLabel(result, QStringLiteral("Clinical Diagnosis"), txtClinical), 0, 0, Qt::AlignTop);
    grid->addWidget(txtClinical, 0, 1);
    // labelledBox puts the caption in the column before the box, here column 2, which the
    // alignment of cell (0, 2) below relies on. itemAtPosition gives null for an empty cell, so
    // moving the box means changing that call too.
    txtWeight = platform::ui::labelledBox(result, grid, 0, 3, "txtWeight", QStringLiteral("Weight"));
    grid->setAlignment(txtWeight, Qt::AlignTop);
    grid->setAlignment(grid->itemAtPosition(0, 2)->widget(), Qt::AlignTop);
    txtInterpretation = new platform::ui::TextEditor(result);
    txtInterpretation->setObjectName(QStringLiteral("txtInterpretation"));
    txtInterpretation->setMinimumSize(platform::ui::twipsToPixels(8055), platform::ui::twipsToPixels(2000));
    grid->addWidget(platform::ui::captionLabel(result, QStringLiteral("Interpretation"), txtInterpretation), 1, 0, Qt::AlignTop);
    grid->addWidget(txtInterpretation, 1, 1, 1, 1);
    cmdList = echoPictureButton(result, "cmdList", QStyle::SP_FileDialogDetailedView, QString(), QStringLiteral("Coded interpretations"));
    auto* coded = new QLabel(QStringLiteral("Coded"), result);
    coded->setObjectName(QStringLiteral("Label5"));
    QFont bold = coded->font();
    bold.setBold(true);
    coded->setFont(bold);
    auto* codedLine = new QHBoxLayout;
    codedLine->addWidget(coded);
    codedLine->addWidget(cmdList);
    grid->addLayout(codedLine, 1, 2, 1, 2, Qt::AlignBottom | Qt::AlignRight);
    grid->setColumnStretch(1, 1);

    cmdNext = echoPictureButton(this, "cmdNext", QStyle::SP_ArrowRight, QString(), QStringLiteral("Next Form..."));
    cmdSavePrint = platform::ui::namedButton(this, "cmdSavePrint", QStringLiteral("P&rint / Save"));
    cmdSave = platform::ui::namedButton(this, "cmdSave", QStringLiteral("&Save"));
    cmdexit = platform::ui::namedButton(this, "cmdexit", QStringLiteral("&Cancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdNext);
    buttons->addWidget(labelnext);
    buttons->addStretch(1);
    buttons->addLayout(platform::ui::buttonRow({cmdSavePrint, cmdSave, cmdexit}));

    layout_->addWidget(result, 1);
    layout_->addLayout(buttons);
    setTabOrder(txtClinical, txtWeight);
    setTabOrder(txtWeight, txtInterpretation);
    resize(std::max(platform::ui::twipsToPixels(11175), 980), std::max(platform::ui::twipsToPixels(6675), 560));

    // Every exam name the form is given reads "2D EchoPedia" while the
    // worklist offers the pediatric choice; an unknown exam stays empty.
    connect(txtExamName, &QLineEdit::textChanged, this, [this](const QString& name) {
        // setText emits textChanged again. The second call finds the name already equal to
        // kExamName and stops, so the comparison is what ends the recursion.
        if (session::state().gEchoPediaOffered && name != kExamName)
            txtExamName->setText(kExamName);
    });
    // A pick is added behind the text already there, with nothing put between them; when
    // sectionPick gives no value the interpretation stays as it was.
    connect(cmdList, &QToolButton::clicked, this, [this] {
        platform::ui::guarded([this] {
            if (const std::optional<QString> pick = sectionPick())
                txtInterpretation->setInsertionText(txtInterpretation->InsertionText() + *pick);
        });
    });
    connect(cmdNext, &QToolButton::clicked, this, [this] { platform::ui::guarded([this] { openPediatricPage(study_); }); });
    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(cmdSavePrint, &QPushButton::clicked, this, [this] { platform::ui::guarded([this] { runSave(SaveTrigger::PrintSave); }); });
    connect(cmdexit, &QPushButton::clicked, this, [this] { askCancel(); });
}

// The header comes first, then the stored row on top of it. A missing header skips only the log
// book's doctors; the row is still looked up when showRecord_ is set. With no stored row the boxes
// keep what they hold.
void frmEchoPedia::Form_Load()
{
    const std::optional<RequestHeader> r = loadEchoHeader();
    // A stored result's attending doctor and cardiologist are its log book's.
    if (r && showRecord_) {
        if (r->doctor)
            txtDoctorID->setText(r->doctor->ResultCode);
        if (r->reader)
            readerRow_->set(r->reader->ResultCode, doctorName(*r->reader, NameStyle::LastCommaBlankFirstMiddle));
    }
    if (showRecord_) {
        StudyBinding stored(server::exam::echoPediaWriter());
        bindResult(stored);
        const auto rows = stored.stored(requestNum_);
        if (!rows.empty())
            stored.load(rows.first());
    }
    txtClinical->setFocus();
}

// Serves both directions: the getters supply the values to save, the setters take the stored ones
// back. The request number has an empty setter, so loading a row has nothing with which to change
// the header's box.
void frmEchoPedia::bindResult(StudyBinding& binding)
{
    // The result row takes the request number as the box shows it.
    binding.bind(QStringLiteral("requestnum"), [this] { return QVariant(hospital->txtRequestNum->text()); }, {});
    binding.bind(QStringLiteral("ResultDate"), txtResultDate);
    binding.bind(QStringLiteral("Weight"), txtWeight);
    binding.bind(QStringLiteral("Clinical"), txtClinical);
    binding.bind(
        QStringLiteral("Interpretation"), [this] { return QVariant(txtInterpretation->Text()); },
        [this](const QVariant& v) { txtInterpretation->setText(v.toString()); }, Transform::Backtick);
    study_.bind(binding);
}

void frmEchoPedia::cmdSave_Click() { runSave(SaveTrigger::Save); }

ResultSaveContext frmEchoPedia::saveContext() const
{
    // The two codes come from the hidden boxes, not from the names on screen, so a name shown
    // without a found code brings no code into the save.
    return saveContextOf(*hospital, txtResultDate->Value(), txtDoctorID->text(), txtReaderID->text());
}

void frmEchoPedia::writeExamRow(platform::db::Connection& c)
{
    // The format entry and the result row go through the same connection. The binding is built
    // anew here and reads the widgets as they stand at the save.
    registerEchoFormat(c, EchoFormat::Pediatric, hospital->txtRequestNum->text(), hospital->txtHospNum->text(), hospital->txtIdNum->text());
    StudyBinding binding(server::exam::echoPediaWriter());
    bindResult(binding);
    binding.save(c, hospital->txtRequestNum->text());
}

void frmEchoPedia::print()
{
    const auto& s = session::state();
    PrintPlan plan;
    // The report's values are the request number, the hospital's name and its address, in this
    // order. The treadmill form's report takes the number last, so the two lists can't be
    // exchanged.
    plan.reports = {{QStringLiteral("EchoPedia.rpt"), QStringLiteral("2-D ECHO"), {requestNum_, s.gHospitalName, s.gHospitalAddress}, QString()}};
    runPrintPlan(plan);
}

void installEchoPediaForms()
{
    ResultForms::add(QStringLiteral("frmEchoPedia"), [] { return std::make_unique<frmEchoPedia>(); });
}

} // namespace results
