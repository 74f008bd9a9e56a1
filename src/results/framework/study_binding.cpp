/*
 * Connects a form's widgets to the stored columns of one exam table through pairs of get and set
 * functions. The widget overloads of bind end in the general one, which appends to bindings_; a
 * grid block appends one binding for each of its cells. Saving goes through arguments(), which
 * follows the writer's argument list and asks find() for each value, while load() runs the other
 * way, from a row into the setters. The functions capture plain widget pointers, so the widgets
 * must still exist whenever a save or load runs.
 */
#include "results/framework/study_binding.h"

#include "platform/core/date_text.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/grid_entry.h"
#include "platform/ui/rich_text_box.h"
#include "platform/ui/text_editor.h"
#include "results/framework/result_save.h"
#include "session/session.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <memory>
#include <stdexcept>

namespace results {

// Only a reference is kept, so the writer must outlive the binding.
StudyBinding::StudyBinding(const server::exam::Writer& writer) : writer_(writer) {}

void StudyBinding::bind(const QString& argument, Get get, Set set, Transform save)
{
    bindings_.append({argument, std::move(get), std::move(set), save});
}

void StudyBinding::bind(const QString& argument, QLineEdit* box, Transform save)
{
    bind(argument, [box] { return QVariant(box->text()); }, [box](const QVariant& v) { box->setText(v.toString()); }, save);
    boxes_.append({box, argument});
}

void StudyBinding::bind(const QString& argument, QPlainTextEdit* box, Transform save)
{
    bind(argument, [box] { return QVariant(box->toPlainText()); }, [box](const QVariant& v) { box->setPlainText(v.toString()); }, save);
}

void StudyBinding::bind(const QString& argument, platform::ui::TextEditor* box, Transform save)
{
    bind(argument, [box] { return QVariant(box->Text()); }, [box](const QVariant& v) { box->setText(v.toString()); }, save);
}

void StudyBinding::bind(const QString& argument, QTextEdit* box, Transform save)
{
    bind(argument, [box] { return QVariant(box->toPlainText()); }, [box](const QVariant& v) { box->setPlainText(v.toString()); }, save);
}

void StudyBinding::bindRtf(const QString& argument, platform::ui::RichTextBox* box, Transform save)
{
    bind(argument, [box] { return QVariant(box->TextRTF()); }, [box](const QVariant& v) { box->setTextRTF(v.toString()); }, save);
}

void StudyBinding::bind(const QString& argument, QCheckBox* box)
{
    bind(
        argument, [box] { return QVariant(box->isChecked() ? QStringLiteral("X") : QString()); },
        [box](const QVariant& v) { box->setChecked(v.toString() == QLatin1String("X")); });
}

void StudyBinding::bind(const QString& argument, platform::ui::DatePicker* box)
{
    bind(
        argument, [box] { return box->Value(); },
        [box](const QVariant& v) {
            if (!v.isNull())
                box->setValue(platform::fromDatabase(v));
        });
}

void PickedDay::show(const QVariant& stored)
{
    stored_ = platform::fromDatabase(stored);
    box_->setValue(stored_.isValid() ? QVariant(stored_) : QVariant());
}

QVariant PickedDay::value() const
{
    const QVariant shown = box_->Value();
    // With 5 March 14:30 stored and still shown, the value goes back with its 14:30; once the user
    // picks 6 March, only that date goes. With nothing stored, stored_ is invalid, so a shown
    // moment differs from it and is cut to its day.
    if (shown.isNull() || shown.toDateTime() == stored_)
        return shown;
    return QVariant(shown.toDateTime().date());
}

void StudyBinding::bindDay(const QString& argument, platform::ui::DatePicker* box)
{
    // Both functions share one PickedDay, since the getter has to compare with the moment the
    // setter kept; the shared pointer keeps it alive as long as the binding.
    auto day = std::make_shared<PickedDay>(box);
    bind(argument, [day] { return day->value(); }, [day](const QVariant& v) {
        if (!v.isNull())
            day->show(v);
    });
}

void StudyBinding::bind(const CellBlock& block, platform::ui::FlexGrid* grid, const QStringList& arguments)
{
    for (const CellBlock::Cell& cell : block.cells()) {
        // The place number cell.n indexes the argument list, so the list must reach the block's
        // highest place. The cell is captured by value because the loop variable is gone by the
        // time the functions run.
        bind(
            arguments.at(cell.n), [grid, cell] { return QVariant(grid->TextMatrix(cell.row, cell.col)); },
            [grid, cell](const QVariant& v) { grid->setTextMatrix(cell.row, cell.col, v.toString()); });
        cells_.append({grid, cell.row, cell.col, arguments.at(cell.n)});
    }
}

void StudyBinding::bind(const CellBlock& block, platform::ui::GridEntry* grid, const QStringList& arguments)
{
    for (const CellBlock::Cell& cell : block.cells()) {
        bind(
            arguments.at(cell.n), [grid, cell] { return QVariant(grid->CellText(cell.row, cell.col)); },
            [grid, cell](const QVariant& v) { grid->setCellText(cell.row, cell.col, v.toString()); });
        cells_.append({grid, cell.row, cell.col, arguments.at(cell.n)});
    }
}

const StudyBinding::Binding* StudyBinding::find(const QString& argument) const
{
    // The first binding of a name wins. Case is ignored here, unlike the exact key match in the
    // extra map.
    for (const Binding& b : bindings_)
        if (b.argument.compare(argument, Qt::CaseInsensitive) == 0)
            return &b;
    return nullptr;
}

QVariantList StudyBinding::arguments(const QString& mode, const QVariantMap& extra) const
{
    QVariantList args;
    if (writer_.modeFirst)
        args << mode;
    for (const QString& argument : writer_.args) {
        // A binding takes precedence over an extra value of the same name, and only bound values
        // pass through their save transform.
        if (const Binding* b = find(argument))
            args << transformed(b->save, b->get());
        else if (extra.contains(argument))
            args << extra.value(argument);
        else if (argument.isEmpty())
            args << QString();
        else
            throw std::logic_error((writer_.procedure + QStringLiteral(": no value for ") + argument).toStdString());
    }
    return args;
}

void StudyBinding::save(platform::db::Connection& c, const QString& requestNum, const QVariantMap& extra) const
{
    const QString key = requestNum.trimmed();
    QVariantMap values = extra;
    // Put in after the copy, the trimmed key replaces a value the caller may have passed under
    // that name; modeOf looks up the same key.
    values.insert(writer_.table->key, key);
    const QString mode = writer_.modeFirst ? ResultSave::modeOf(c, writer_.table->name, key) : QString();
    c.call(writer_.procedure, arguments(mode, values));
}

platform::db::Rows StudyBinding::stored(const QString& requestNum) const
{
    const server::exam::Table& table = *writer_.table;
    return session::state().gConnection->query(QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(table.name, table.key),
                                               {requestNum.trimmed()});
}

void StudyBinding::load(const platform::db::Row& row, const QStringList& byPlace) const
{
    const QVector<server::exam::Column>& columns = writer_.table->columns;
    for (const Binding& b : bindings_) {
        if (!b.set)
            continue;
        if (byPlace.contains(b.argument, Qt::CaseInsensitive)) {
            // The column's place is its distance from the start of the table's column list, so the
            // third column gives 2. This needs the name to be one of the table's columns and the
            // row's columns to come in table order.
            const server::exam::Column* column = writer_.table->column(b.argument);
            b.set(row.value(int(column - columns.constData())));
        } else if (row.has(b.argument)) {
            b.set(row.value(b.argument));
        }
    }
}

QStringList cellColumns(int first, int count)
{
    QStringList out;
    // A first of 11 and a count of 3 give the names for 11, 12 and 13; a count of zero gives an
    // empty list.
    for (int n = first; n < first + count; ++n)
        out << server::exam::cellColumn(n);
    return out;
}

} // namespace results
