#include "results/framework/result_form.h"

#include "platform/ui/date_picker.h"
#include "platform/ui/enter_as_tab.h"
#include "platform/ui/handler_guard.h"
#include "platform/ui/msg_box.h"
#include "results/framework/cls_log_book.h"
#include "results/framework/interpretation_pick.h"
#include "results/framework/result_parts.h"
#include "session/session.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QTextEdit>

namespace results {

ResultForm::ResultForm(const QString& objectName, FormTraits traits, QWidget* parent) : OpenedDialog(parent), traits_(std::move(traits))
{
    setObjectName(objectName);
}

void ResultForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A dialog presses its default button on Enter in any box; a result
    // form's Enter must never save.
    for (auto* button : findChildren<QPushButton*>()) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    // Each opening loads the form from its members; a shared instance is
    // opened many times, and a window restored by the system is not opened.
    // A form whose load failed part way closes once the error is shown: it
    // holds only part of the stored result, and a save would write the part
    // it missed back as empty.
    if (!event->spontaneous() && !platform::ui::guarded([this] { Form_Load(); }))
        QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
}

void ResultForm::keyPressEvent(QKeyEvent* event)
{
    // Escape does not drop what was typed.
    if (platform::ui::enterAsTab(*this, *event) || event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}

bool ResultForm::runSave(SaveTrigger trigger, bool messageAsked)
{
    auto& s = session::state();
    if (trigger == SaveTrigger::PrintSave && traits_.withoutSavingQuestion && s.gViewEditMode == QLatin1String("Y")
        && platform::ui::msgBox(*traits_.withoutSavingQuestion, platform::ui::vbYesNo | platform::ui::vbQuestion, QStringLiteral("Message"))
               == platform::ui::vbYes) {
        print();
        return false;
    }
    // A shortcut saves without the focus leaving a date, so its check is made again here.
    for (auto* date : findChildren<platform::ui::DatePicker*>()) {
        if (!date->Validate()) {
            date->setFocus(Qt::OtherFocusReason);
            return false;
        }
    }
    verifier_ = trigger == SaveTrigger::Verify ? s.gCurrentUser->EmployeeCode() : QString();
    s.gVerifiedBy = verifier_;
    // The request is the one the form loaded: an opening whose request was not found has none.
    const ResultSaveContext context = saveContext();
    if (context.core.requestNum.trimmed().isEmpty()) {
        platform::ui::msgBox(QStringLiteral("There is no request to save."), platform::ui::vbExclamation, QStringLiteral("Message"));
        return false;
    }
    if (!ResultSave::run(context, [this](platform::db::Connection& c) { writeExamRow(c); }))
        return false;
    if (messageAsked || !traits_.savedTextOnlyWhenAsked)
        platform::ui::msgBox(traits_.savedText, platform::ui::vbOKOnly, QStringLiteral("Message"));
    const bool printing = trigger == SaveTrigger::PrintSave;
    if (printing && !traits_.printAfterClose)
        print();
    if ((printing ? traits_.afterPrintSave : traits_.afterSave) == AfterSave::Close)
        accept();
    if (printing && traits_.printAfterClose)
        print();
    return true;
}

ResultSaveContext ResultForm::saveContextOf(const SaveBoxes& boxes, const TailSource& tail) const
{
    const QString user = session::state().gCurrentUser->EmployeeCode();
    ResultSaveContext c;
    c.core = {boxes.hospNum.trimmed(), boxes.idNum.trimmed(), boxes.requestNum.trimmed(), kept_.examCode,  boxes.transDate,
              boxes.resultDate,        kept_.patientType,     user,                       boxes.doctorId, kept_.formType.trimmed(),
              boxes.readerId};
    c.tail = tailValues(traits_.tail, tail);
    c.showRecord = showRecord_;
    const QVariant wardDate = traits_.wardTakesDateOnly ? QVariant(boxes.resultDate.toDateTime().date()) : boxes.resultDate;
    c.ward = {kept_.patientType, traits_.wardDepartment, kept_.examCode.trimmed(), idNum_, boxes.idNum, kept_.wardRequestNum, wardDate, user};
    return c;
}

ResultSaveContext ResultForm::saveContextOf(const HospitalPanel& panel, const QVariant& resultDate, const QString& doctorId,
                                            const QString& readerId, const TailSource& tail) const
{
    return saveContextOf({panel.txtHospNum->text(), panel.txtIdNum->text(), panel.txtRequestNum->text(), panel.txtTransDate->text(),
                          resultDate, doctorId, readerId},
                         tail);
}

clsLogBook* ResultForm::searchRequestHeader()
{
    if (traits_.header != HeaderSource::LogBookService)
        return nullptr;
    clsLogBook& log = sharedLogBook();
    const bool found = showRecord_ ? log.SearchHeartLogBook(requestNum_) : log.SearchHeartMaster(requestNum_);
    if (!found)
        return nullptr;
    // Only the master row names the wards' copy.
    kept_ = {log.ExamCode, log.PatientType, log.FormType, log.NurseRequestNum};
    return &log;
}

std::optional<RequestHeader> ResultForm::loadRequestHeader()
{
    std::optional<RequestHeader> found = readRequestHeader(requestNum_, showRecord_);
    if (found)
        kept_ = {found->examCode, found->patientType, found->formType, found->nurseRequestNum};
    return found;
}

std::optional<QString> ResultForm::sectionPick() const
{
    // The list answers for the department's own section only.
    session::state().gSectionSearch->SectionID = QStringLiteral("HS");
    return pickSectionList();
}

bool ResultForm::appendSectionPick(QTextEdit& box)
{
    const std::optional<QString> pick = sectionPick();
    if (!pick)
        return false;
    box.moveCursor(QTextCursor::End);
    box.insertPlainText(*pick);
    return true;
}

bool ResultForm::replaceWithCodedPick(QTextEdit& box)
{
    const std::optional<QString> pick = pickCodedList();
    if (!pick)
        return false;
    box.setPlainText(*pick);
    return true;
}

void ResultForm::askCancel()
{
    if (platform::ui::msgBox(traits_.cancelQuestion, platform::ui::vbYesNo, QStringLiteral("Warning")) == platform::ui::vbYes)
        reject();
}

} // namespace results
