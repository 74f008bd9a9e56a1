#include "results/framework/result_form.h"

#include "platform/core/date_text.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/enter_as_tab.h"
#include "platform/ui/handler_guard.h"
#include "platform/ui/key_filters.h"
#include "platform/ui/msg_box.h"
#include "results/framework/cls_log_book.h"
#include "results/framework/interpretation_pick.h"
#include "results/framework/result_parts.h"
#include "server/exam_tables/column_widths.h"
#include "session/session.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QTableWidget>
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
    if (!event->spontaneous() && !platform::ui::guarded([this] {
            applyColumnLimits();
            Form_Load();
        }))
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
    // The log book keeps the request's moment whole, whatever part of it the box shows.
    const QString transDate = kept_.transDate.isValid() ? platform::toGeneralDate(kept_.transDate) : boxes.transDate;
    c.core = {boxes.hospNum.trimmed(), boxes.idNum.trimmed(), boxes.requestNum.trimmed(), kept_.examCode,  transDate,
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

namespace {

// A grid's cell editor that takes at most its cell's width.
class CellWidths : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        auto* line = qobject_cast<QLineEdit*>(editor);
        if (line)
            platform::ui::limitTyping(*line, widths.value(QPoint(index.column(), index.row())));
        return editor;
    }
    QHash<QPoint, int> widths;
};

} // namespace

void ResultForm::applyColumnLimits()
{
    platform::db::Connection& c = *session::state().gConnection;
    for (const ColumnBox& b : columnBoxes_)
        if (const int width = server::exam::columnWidth(c, b.table, b.column); width > 0)
            platform::ui::limitTyping(*b.box, width);
    for (const ColumnCells& g : columnCells_) {
        auto* delegate = dynamic_cast<CellWidths*>(g.grid->itemDelegate());
        if (!delegate) {
            delegate = new CellWidths(g.grid);
            g.grid->setItemDelegate(delegate);
        }
        for (const auto& [cell, column] : g.cells)
            delegate->widths.insert(cell, server::exam::columnWidth(c, g.table, column));
    }
}

void ResultForm::limitCellsToColumns(QTableWidget& grid, const QString& table, const QVector<std::pair<QPoint, QString>>& cells)
{
    columnCells_.push_back({&grid, table, cells});
}

void ResultForm::limitToColumns(const QString& table, std::initializer_list<std::pair<QLineEdit*, QString>> boxes)
{
    for (const auto& [box, column] : boxes)
        columnBoxes_.push_back({box, table, column});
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
        kept_ = {found->examCode, found->patientType, found->formType, found->nurseRequestNum, found->transDate};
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
