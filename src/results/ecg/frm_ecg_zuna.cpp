/*
 * Builds and runs the client ECG result form. One constructor lays out the frames, connects the
 * buttons and binds the result date and interpretation to the study. Form_Load then fills the
 * boxes from the request header and, when a stored result is to be shown, from the study's row.
 * The doctor and reader codes kept beside their boxes are what a save receives, so a name and its
 * code have to change together. Saving starts in the inherited runSave, and the overrides at the
 * end supply this form's part to the base class.
 */
#include "results/ecg/frm_ecg_zuna.h"

#include "platform/report/report_template.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/form_layout.h"
#include "platform/ui/key_filters.h"
#include "platform/ui/handler_guard.h"
#include "platform/ui/text_editor.h"
#include "platform/ui/toolbar_button.h"
#include "results/framework/name_style.h"
#include "results/framework/result_parts.h"
#include "session/report_service.h"
#include "server/exam_tables/exam_ecg_forms.h"
#include "session/session.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QStyle>

namespace results {

namespace {

FormTraits clientTraits()
{
    FormTraits t;
    t.header = HeaderSource::DirectRows;
    t.patient.cashZipLookUp = false;
    t.savedText = QStringLiteral("Data has been successfully saved.");
    t.afterPrintSave = AfterSave::Close;
    t.wardTakesDateOnly = true;
    return t;
}

} // namespace

frmECG_ZUNA::frmECG_ZUNA(QWidget* parent)
    : frmECG_ZUNA(QStringLiteral("frmECG_ZUNA"), server::exam::ecgZunaWriter(), QStringLiteral("ECG_ZUN.rpt"), parent)
{
}

// Does the whole construction, for this form and for an edition derived from it, which passes its
// own object name, study writer and report template. The edition's constructor body runs
// afterwards and can rely on resultLayout, study and the widgets being there.
frmECG_ZUNA::frmECG_ZUNA(const QString& objectName, const server::exam::Writer& writer, QString report, QWidget* parent)
    : EcgHeaderForm(objectName, clientTraits(), parent), study(writer), report_(std::move(report))
{
    auto* exam = new QGroupBox(this);
    exam->setObjectName(QStringLiteral("fraExam"));
    auto* grid = new QGridLayout(exam);
    txtExamName = platform::ui::labelledBox(exam, grid, 0, 1, "txtExamName", QStringLiteral("Exam Name"));
    txtExamName->setReadOnly(true);
    // Tab passes over the exam name, but a click still reaches it, so its text can be selected.
    txtExamName->setFocusPolicy(Qt::ClickFocus);
    txtResultDate = new platform::ui::DatePicker(exam);
    txtResultDate->setObjectName(QStringLiteral("txtResultDate"));
    grid->addWidget(platform::ui::captionLabel(exam, QStringLiteral("Result Date"), txtResultDate), 0, 2);
    grid->addWidget(txtResultDate, 0, 3);
    // Takes both pointers by reference because it sets the form's own members, not copies of them.
    const auto staff = [&](int r, const char* boxName, const char* buttonName, const QString& caption, QLineEdit*& box,
                           QPushButton*& button) {
        box = platform::ui::labelledBox(exam, grid, r, 1, boxName, caption);
        button = platform::ui::namedButton(exam, buttonName, QStringLiteral("..."));
        grid->addWidget(button, r, 2, Qt::AlignLeft);
    };
    staff(1, "txtDoctor", "cmdDoctor", QStringLiteral("Attending Doctor"), txtDoctor, cmdDoctor);
    staff(2, "txtReader", "cmdReader", QStringLiteral("Cardiologist"), txtReader, cmdReader);
    // Only Form_Load and pick write the attending doctor, so its text and doctorCode_ move
    // together. The cardiologist box takes typing as well, which pick uses as the search text.
    txtDoctor->setReadOnly(true);
    narrowButtons({cmdDoctor, cmdReader});
    grid->setColumnStretch(1, 1);

    setMinimumWidth(820);
    auto* result = new QGroupBox(this);
    result->setObjectName(QStringLiteral("fraResult"));
    resultLayout = new QVBoxLayout(result);
    cmdList = new platform::ui::ToolbarButton(result);
    cmdList->setObjectName(QStringLiteral("cmdList"));
    cmdList->setCaption(QStringLiteral("Coded"));
    cmdList->setPicture(style()->standardPixmap(QStyle::SP_FileDialogContentsView));
    cmdList->setAccessibleName(QStringLiteral("Coded"));
    txtInterpretation = new platform::ui::TextEditor(result);
    txtInterpretation->setObjectName(QStringLiteral("txtInterpretation"));
    auto* pickRow = new QHBoxLayout;
    pickRow->addWidget(cmdList);
    pickRow->addWidget(platform::ui::captionLabel(result, QStringLiteral("Interpretation"), txtInterpretation));
    pickRow->addStretch();
    resultLayout->addLayout(pickRow);
    resultLayout->addWidget(txtInterpretation, 1);

    cmdSavePrint = platform::ui::namedButton(this, "cmdSavePrint", QStringLiteral("P&rint / Save"));
    cmdSave = platform::ui::namedButton(this, "cmdSave", QStringLiteral("&Save"));
    cmdexit = platform::ui::namedButton(this, "cmdexit", QStringLiteral("&Cancel"));

    auto* top = new QHBoxLayout;
    top->addWidget(patient);
    top->addWidget(hospital);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(exam);
    layout->addWidget(result, 1);
    layout->addLayout(platform::ui::buttonRow({cmdSavePrint, cmdSave, cmdexit}));

    for (QLineEdit* box : {txtDoctor, txtReader})
        typedInCapitals(*box);
    // Enter and the button beside the box lead to the same pick; box and code are passed as a pair
    // so that a name is not stored with the other person's code.
    platform::ui::onEnter(*txtDoctor, [this] { pick(*txtDoctor, doctorCode_); });
    platform::ui::onEnter(*txtReader, [this] { pick(*txtReader, readerCode_); });
    connect(cmdDoctor, &QPushButton::clicked, this, [this] { platform::ui::guarded([this] { pick(*txtDoctor, doctorCode_); }); });
    connect(cmdReader, &QPushButton::clicked, this, [this] { platform::ui::guarded([this] { pick(*txtReader, readerCode_); }); });
    connect(cmdList, &platform::ui::ToolbarButton::Click, this, [this] { platform::ui::guarded([this] { pickCoded(); }); });
    connect(cmdSave, &QPushButton::clicked, this, [this] { runSave(SaveTrigger::Save); });
    connect(cmdSavePrint, &QPushButton::clicked, this, [this] { runSave(SaveTrigger::PrintSave); });
    connect(cmdexit, &QPushButton::clicked, this, [this] { askCancel(); });
    // Both the load in Form_Load and the save in writeExamRow go through these bindings, so a box
    // needs no code of its own there.
    study.bind(QStringLiteral("ResultDate"), txtResultDate);
    study.bind(QStringLiteral("Interpretation"), txtInterpretation, Transform::Backtick);
}

void frmECG_ZUNA::Form_Load()
{
    PatientHeader shown;
    const std::optional<RequestHeader> r = loadHeader(shown);
    // Without a header nothing is filled in and both codes stay empty.
    if (!r)
        return;
    txtResultDate->setValue(r->resultDate);
    txtExamName->setText(r->examName);
    if (r->doctor) {
        doctorCode_ = r->doctor->ResultCode;
        txtDoctor->setText(doctorName(*r->doctor, NameStyle::LastCommaBlankFirstMiddle));
    }
    // When no stored record is to be shown, the reader and the interpretation stay empty; the
    // date, exam and attending doctor are already in place.
    if (!showRecord_)
        return;
    if (r->reader) {
        readerCode_ = r->reader->ResultCode;
        txtReader->setText(doctorName(*r->reader, NameStyle::LastCommaBlankFirstMiddle));
    }
    // Comes after the header's values because the result date is bound to the study too. With no
    // stored row the boxes keep what they have, and of several rows the first is taken.
    const auto rows = study.stored(requestNum_);
    if (!rows.empty())
        study.load(rows.first());
}

// Searches the doctors with the text now in the box. If the search returns false, box and code
// both keep their values; otherwise both are taken from the same DoctorRecord of the session's
// shared search object, which is read at once, before another search can use it.
void frmECG_ZUNA::pick(QLineEdit& box, QString& code)
{
    hospital::clsTalvo& search = *session::state().gCodeSearch;
    if (!search.SearchListing(box.text(), hospital::clsTalvo::Doctor))
        return;
    box.setText(doctorName(search.DoctorRecord, NameStyle::LastCommaFirstMiddle));
    code = search.DoctorRecord.ResultCode;
}

void frmECG_ZUNA::pickCoded()
{
    // An empty result leaves the editor alone. A picked text is joined to the present insertion
    // text, with nothing put between them, rather than replacing it.
    if (const std::optional<QString> picked = sectionPick())
        txtInterpretation->setInsertionText(txtInterpretation->InsertionText() + *picked);
}

// The codes go into the context, not the names in the boxes, which are written in one style by
// Form_Load and in another by pick.
ResultSaveContext frmECG_ZUNA::saveContext() const { return saveContextOf(*hospital, txtResultDate->Value(), doctorCode_, readerCode_); }

// Writes through the connection the caller hands in and opens none of its own.
void frmECG_ZUNA::writeExamRow(platform::db::Connection& c) { study.save(c, hospital->txtRequestNum->text()); }

void frmECG_ZUNA::print()
{
    // The form has gone by the time its report shows.
    hide();
    auto& s = session::state();
    // The three values are handed over by position: request number, hospital name, hospital
    // address. The report has to be opened before ShowReport can show it.
    session::OpenReport(platform::report::reportPath(report_), {requestNum_, s.gHospitalName, s.gHospitalAddress});
    session::ShowReport(false, QStringLiteral("ECG"), false);
}

} // namespace results
