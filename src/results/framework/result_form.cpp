#include "results/framework/result_form.h"

#include "platform/ui/date_picker.h"
#include "platform/ui/enter_as_tab.h"
#include "platform/ui/handler_guard.h"
#include "platform/ui/msg_box.h"
#include "results/framework/cls_log_book.h"
#include "results/framework/interpretation_pick.h"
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

bool ResultForm::runSave(SaveTrigger trigger)
{
    // A shortcut saves without the focus leaving a date, so its check is made again here.
    for (auto* date : findChildren<platform::ui::DatePicker*>()) {
        if (!date->Validate()) {
            date->setFocus(Qt::OtherFocusReason);
            return false;
        }
    }
    auto& s = session::state();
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
    platform::ui::msgBox(traits_.savedText, platform::ui::vbOKOnly, QStringLiteral("Message"));
    const AfterSave after = trigger == SaveTrigger::PrintSave ? traits_.afterPrintSave : traits_.afterSave;
    if (trigger == SaveTrigger::PrintSave)
        print();
    if (after == AfterSave::Close)
        accept();
    return true;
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
        if (const int width = widths.value(QPoint(index.column(), index.row())); line && width > 0)
            line->setMaxLength(width);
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
            b.box->setMaxLength(std::min(b.box->maxLength(), width));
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

clsLogBook* ResultForm::searchRequestHeader() const
{
    if (traits_.header != HeaderSource::LogBookService)
        return nullptr;
    clsLogBook& log = sharedLogBook();
    const bool found = showRecord_ ? log.SearchHeartLogBook(requestNum_) : log.SearchHeartMaster(requestNum_);
    return found ? &log : nullptr;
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
