#include "results/framework/result_form.h"

#include "platform/core/date_text.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/enter_as_tab.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/grid_cell_editor.h"
#include "platform/ui/handler_guard.h"
#include "platform/ui/key_filters.h"
#include "platform/ui/msg_box.h"
#include "results/framework/cls_log_book.h"
#include "results/framework/interpretation_pick.h"
#include "results/framework/result_parts.h"
#include "results/framework/study_binding.h"
#include "server/exam_tables/column_widths.h"
#include "session/session.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QPushButton>
#include <QTextEdit>

namespace results {

namespace {

void askForResultDate()
{
    platform::ui::msgBox(QStringLiteral("Enter result date in 'mm/dd/yyyy' format."), platform::ui::vbExclamation, QStringLiteral("Invalid date"));
}

// Where the clerk types the result's date: its picker, or a box that takes typing.
QWidget* resultDateBox(QWidget& form)
{
    for (auto* w : form.findChildren<QWidget*>()) {
        if (!w->objectName().endsWith(QLatin1String("ResultDate"), Qt::CaseInsensitive))
            continue;
        if (qobject_cast<platform::ui::DatePicker*>(w))
            return w;
        if (auto* box = qobject_cast<QLineEdit*>(w); box && !box->isReadOnly())
            return w;
    }
    return nullptr;
}

} // namespace

ResultForm::ResultForm(const QString& objectName, FormTraits traits, QWidget* parent) : OpenedDialog(parent), traits_(std::move(traits))
{
    setObjectName(objectName);
}

void ResultForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A date typed that is no date is refused in the words the save asks for one.
    for (auto* date : findChildren<platform::ui::DatePicker*>())
        date->setNoDateRefusal([](platform::ui::DatePicker&) { askForResultDate(); });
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
            // Of the request the save will file, as the load left the boxes.
            const QString requestNum = saveContext().core.requestNum.trimmed();
            logBookKnown_ = showRecord_
                            || (baseline_ ? baseline_->known
                                          : ResultSave::modeOf(*session::state().gConnection, QStringLiteral("Cardio..tbHrtLogBook"),
                                                               requestNum) == QLatin1String("1"));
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
    // No result is stored without its date, a date blanked by a refusal
    // included; a typed text that is no date is the server's to refuse.
    const QVariant& resultDate = context.core.resultDate;
    if (traits_.resultDateRequired
        && (resultDate.typeId() == QMetaType::QString ? resultDate.toString().trimmed().isEmpty()
                                                      : !platform::fromDatabase(resultDate).isValid())) {
        askForResultDate();
        if (QWidget* box = resultDateBox(*this))
            box->setFocus(Qt::OtherFocusReason);
        return false;
    }
    if (!ResultSave::run(context, [this](platform::db::Connection& c) { writeExamRow(c); }))
        return false;
    logBookKnown_ = true;
    if (baseline_)
        baseline_->known = true;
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
    c.logBookKnown = logBookKnown_;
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

void limitCells(platform::db::Connection& c, QAbstractItemView& grid, const QString& table, const QVector<std::pair<QPoint, QString>>& cells)
{
    if (auto* flex = qobject_cast<platform::ui::FlexGrid*>(&grid)) {
        // One box floats over every cell: it takes what the narrowest cell of its column keeps.
        for (auto* editor : flex->viewport()->findChildren<platform::ui::GridCellEditor*>(Qt::FindDirectChildrenOnly)) {
            platform::ui::CellEditorPolicy policy = editor->policy();
            for (const auto& [cell, column] : cells)
                if (const int width = server::exam::columnWidth(c, table, column); width > 0) {
                    int& kept = policy.maxLength[cell.x()];
                    kept = kept > 0 ? std::min(kept, width) : width;
                }
            editor->setPolicy(std::move(policy));
        }
        return;
    }
    auto* delegate = dynamic_cast<CellWidths*>(grid.itemDelegate());
    if (!delegate) {
        delegate = new CellWidths(&grid);
        grid.setItemDelegate(delegate);
    }
    for (const auto& [cell, column] : cells)
        delegate->widths.insert(cell, server::exam::columnWidth(c, table, column));
}

} // namespace

void ResultForm::applyColumnLimits()
{
    platform::db::Connection& c = *session::state().gConnection;
    // A box that fills two columns takes what the narrower keeps.
    QHash<QLineEdit*, int> widths;
    const auto limitBox = [&](QLineEdit& box, const QString& table, const QString& column) {
        if (const int width = server::exam::columnWidth(c, table, column); width > 0) {
            int& kept = widths[&box];
            kept = kept > 0 ? std::min(kept, width) : width;
        }
    };
    for (const ColumnBox& b : columnBoxes_)
        limitBox(*b.box, b.table, b.column);
    for (const ColumnCells& g : columnCells_)
        limitCells(c, *g.grid, g.table, g.cells);
    for (const StudyBinding* study : columnStudies_) {
        const QString& table = study->writer().table->name;
        for (const StudyBinding::BoundBox& b : study->boundBoxes())
            limitBox(*b.box, table, b.argument);
        QHash<QAbstractItemView*, QVector<std::pair<QPoint, QString>>> byGrid;
        for (const StudyBinding::BoundCell& cell : study->boundCells())
            byGrid[cell.grid].append({QPoint(cell.col, cell.row), cell.argument});
        for (auto it = byGrid.cbegin(); it != byGrid.cend(); ++it)
            limitCells(c, *it.key(), table, it.value());
    }
    for (auto it = widths.cbegin(); it != widths.cend(); ++it)
        platform::ui::limitTyping(*it.key(), it.value());
}

void ResultForm::limitCellsToColumns(QAbstractItemView& grid, const QString& table, const QVector<std::pair<QPoint, QString>>& cells)
{
    columnCells_.push_back({&grid, table, cells});
}

void ResultForm::limitToColumns(const QString& table, std::initializer_list<std::pair<QLineEdit*, QString>> boxes)
{
    for (const auto& [box, column] : boxes)
        columnBoxes_.push_back({box, table, column});
}

void ResultForm::limitToColumns(const StudyBinding& study) { columnStudies_.push_back(&study); }

void ResultForm::limitToLogBookTechnologist(QLineEdit* box)
{
    limitToColumns(QStringLiteral("Cardio..tbHrtLogBook"), {{box, QStringLiteral("Doctor2")}});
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
