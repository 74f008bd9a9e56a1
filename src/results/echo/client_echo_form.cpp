/*
 * Builds the echo frame the client hospitals' editions share, on top of EchoForm. Button clicks
 * are wired here to the edition's nextForm(), to the inherited runSave() with a trigger telling
 * Save from Print/Save, or to askCancel(). The header boxes carry the state between the steps:
 * loadClientHeader() puts a shown record's doctor codes into them, saveContext() reads the date
 * and codes back out, and print() uses the report name kept from construction.
 */
#include "results/echo/client_echo_form.h"

#include "platform/ui/date_picker.h"
#include "platform/ui/form_layout.h"
#include "platform/ui/handler_guard.h"
#include "platform/ui/modal.h"
#include "platform/ui/text_editor.h"
#include "platform/ui/toolbar_button.h"
#include "results/framework/name_style.h"
#include "results/framework/print_plan.h"
#include "results/framework/result_parts.h"
#include "session/session.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <algorithm>

namespace results {

ClientEchoForm::ClientEchoForm(const QString& objectName, QString report, QWidget* parent)
    : EchoForm(objectName, {}, parent), hint_(this, false), report_(std::move(report))
{
    setWindowTitle(QString());
    // Both point at the hint's own label and timer. hint_ is built in the initialiser list, so
    // they exist before the label joins the button row below.
    labelnext = hint_.label;
    tmrLight = hint_.timer;
    // Only the codes the look-ups found are saved; the boxes show the names.
    txtDoctorID->hide();
    // saveContext() still reads both hidden boxes, so they have to stay in the form.
    txtReaderID->hide();
    for (QPushButton* dots : {cmdDoctor, cmdReader})
        dots->setMaximumWidth(dots->fontMetrics().horizontalAdvance(QStringLiteral("...")) + 24);

    auto* findings = new QWidget(this);
    auto* grid = new QGridLayout(findings);
    grid->setContentsMargins(0, 0, 0, 0);
    txtClinical = new QPlainTextEdit(findings);
    txtClinical->setObjectName(QStringLiteral("txtClinical"));
    txtClinical->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab leaves the box instead of typing a tab character.
    txtClinical->setTabChangesFocus(true);
    grid->addWidget(platform::ui::captionLabel(findings, QStringLiteral("Clinical Diagnosis"), txtClinical), 0, 0, Qt::AlignTop);
    grid->addWidget(txtClinical, 0, 1);
    txtInterpretation = new platform::ui::TextEditor(findings);
    txtInterpretation->setObjectName(QStringLiteral("txtInterpretation"));
    // Picture buttons without text or tip; the label beside them names them.
    cmdList = echoPictureButton(findings, "cmdList", QStyle::SP_FileDialogDetailedView, QString(), QString());
    cmdList->setAccessibleName(QStringLiteral("Coded"));
    auto* coded = new QHBoxLayout;
    coded->addWidget(cmdList);
    coded->addWidget(platform::ui::captionLabel(findings, QStringLiteral("Coded"), cmdList));
    coded->addStretch(1);
    auto* interpretationCaption = new QVBoxLayout;
    interpretationCaption->addWidget(platform::ui::captionLabel(findings, QStringLiteral("Interpretation"), txtInterpretation));
    interpretationCaption->addLayout(coded);
    interpretationCaption->addStretch(1);
    grid->addLayout(interpretationCaption, 1, 0);
    grid->addWidget(txtInterpretation, 1, 1);
    // Spare height is shared 1 to 3: of 400 spare pixels the interpretation row gets 300.
    grid->setRowStretch(0, 1);
    grid->setRowStretch(1, 3);
    grid->setColumnStretch(1, 1);

    cmdNext = echoPictureButton(this, "cmdNext", QStyle::SP_ArrowRight, QString(), QString());
    cmdNext->setAccessibleName(QStringLiteral("Next Form..."));
    // At 15 twips to the pixel, 11175 gives 745 and 6675 gives 445, so the floors of 980 and 560
    // decide the size there.
    cmdSavePrint = platform::ui::namedButton(this, "cmdSavePrint", QStringLiteral("P&rint / Save"));
    cmdSave = platform::ui::namedButton(this, "cmdSave", QStringLiteral("&Save"));
    cmdexit = platform::ui::namedButton(this, "cmdexit", QStringLiteral("&Cancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdNext);
    buttons->addWidget(labelnext);
    buttons->addStretch(1);
    buttons->addLayout(platform::ui::buttonRow({cmdSavePrint, cmdSave, cmdexit}));

    layout_->addWidget(findings, 1);
    layout_->addLayout(buttons);
    // Wide enough for the panels to show what they load whole.
    resize(std::max(platform::ui::twipsToPixels(11175), 980), std::max(platform::ui::twipsToPixels(6675), 560));

    // A call of sectionPick() that returns no value leaves the text alone. A pick goes after the
    // current insertion text, with no separator added here.
    connect(cmdList, &QToolButton::clicked, this, [this] {
        platform::ui::guarded([this] {
            if (const std::optional<QString> pick = sectionPick())
                txtInterpretation->setInsertionText(txtInterpretation->InsertionText() + *pick);
        });
    });
    // The virtual call happens at the click, not during construction, so it reaches the edition's
    // own nextForm().
    connect(cmdNext, &QToolButton::clicked, this, [this] { platform::ui::guarded([this] { nextForm(); }); });
    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(cmdSavePrint, &QPushButton::clicked, this, [this] { platform::ui::guarded([this] { runSave(SaveTrigger::PrintSave); }); });
    connect(cmdexit, &QPushButton::clicked, this, [this] { askCancel(); });
}

bool ClientEchoForm::loadClientHeader()
{
    hint_.restart();
    const std::optional<RequestHeader> r = loadEchoHeader();
    // Without a shown record the code boxes stay as loadEchoHeader() left them. The attending
    // doctor gets only the code here, while the reader's row takes the code and the name together.
    if (r && showRecord_) {
        if (r->doctor)
            txtDoctorID->setText(r->doctor->ResultCode);
        if (r->reader)
            readerRow_->set(r->reader->ResultCode, doctorName(*r->reader, NameStyle::LastCommaBlankFirstMiddle));
    }
    return r.has_value();
}

void ClientEchoForm::cmdSave_Click() { runSave(SaveTrigger::Save); }

// Reads the boxes at the time of the call, so edits made since the load count. The hospital
// pointer is dereferenced and must be set by then.
ResultSaveContext ClientEchoForm::saveContext() const
{
    return saveContextOf(*hospital, txtResultDate->Value(), txtDoctorID->text(), txtReaderID->text());
}

void ClientEchoForm::print()
{
    const auto& s = session::state();
    PrintPlan plan;
    plan.reports = {{report_, QStringLiteral("2-D ECHO"), {requestNum_, s.gHospitalName, s.gHospitalAddress}, QString()}};
    runPrintPlan(plan);
}

} // namespace results
