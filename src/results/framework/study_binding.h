#pragma once
// A study a form holds in its own boxes. The form binds each box, or each
// cell of a grid, to the argument of the exam's writer that it fills; the
// save walks the writer's argument list and the load reads the stored row by
// column, so the order of the values is written once, in the declaration.
#include "platform/db/connection.h"
#include "results/framework/cell_block.h"
#include "results/framework/exam_record.h"
#include "server/exam_tables/exam_table.h"

#include <QDateTime>
#include <QVariantMap>
#include <functional>

class QAbstractItemView;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QTextEdit;

namespace platform::ui {
class DatePicker;
class FlexGrid;
class GridEntry;
class RichTextBox;
class TextEditor;
} // namespace platform::ui

namespace results {

// A picker whose value is filed as a day: a stored moment shown through it
// goes back whole while the picker still shows it; anything else, a moment
// set otherwise or a day the user picked, goes as the day alone.
class PickedDay {
public:
    explicit PickedDay(platform::ui::DatePicker* box) : box_(box) {}
    // Shows the stored value, blank when it holds none, and keeps it.
    void show(const QVariant& stored);
    QVariant value() const;

private:
    platform::ui::DatePicker* box_;
    QDateTime stored_;
};

class StudyBinding {
public:
    using Get = std::function<QVariant()>;
    using Set = std::function<void(const QVariant&)>;

    explicit StudyBinding(const server::exam::Writer& writer);

    const server::exam::Writer& writer() const { return writer_; }

    // An argument the form gives and takes back its own way; `set` may be
    // empty for a value that is saved but not shown again.
    void bind(const QString& argument, Get get, Set set, Transform save = Transform::None);
    void bind(const QString& argument, QLineEdit* box, Transform save = Transform::None);
    void bind(const QString& argument, QPlainTextEdit* box, Transform save = Transform::None);
    // Its Text, the cursor at the end after a load.
    void bind(const QString& argument, platform::ui::TextEditor* box, Transform save = Transform::None);
    // Its plain text; `bindRtf` keeps the markup.
    void bind(const QString& argument, QTextEdit* box, Transform save = Transform::None);
    void bindRtf(const QString& argument, platform::ui::RichTextBox* box, Transform save = Transform::None);
    // "X" when ticked, else "".
    void bind(const QString& argument, QCheckBox* box);
    // The date and time it shows; a stored row without one leaves it as it is.
    void bind(const QString& argument, platform::ui::DatePicker* box);
    // The day it shows: the stored moment goes back whole while the box still
    // shows it, a day the user changed goes as the day alone; a stored row
    // without one leaves the box as it is.
    void bindDay(const QString& argument, platform::ui::DatePicker* box);
    // The cells of the block, place n filling `arguments[n]`.
    void bind(const CellBlock& block, platform::ui::FlexGrid* grid, const QStringList& arguments);
    void bind(const CellBlock& block, platform::ui::GridEntry* grid, const QStringList& arguments);

    // The writer's arguments in order, after the mode when it takes one:
    // each from its binding, else from `extra` by name; one the table does
    // not keep is empty. A kept column with neither is a fault of the form,
    // named with the procedure.
    QVariantList arguments(const QString& mode, const QVariantMap& extra = {}) const;
    // One call of the writer for the trimmed request number, its mode read
    // from the table when the writer takes one.
    void save(platform::db::Connection& c, const QString& requestNum, const QVariantMap& extra = {}) const;

    // The request's stored row; empty when none.
    platform::db::Rows stored(const QString& requestNum) const;
    // Every bound box from the row's column of its name; a column the row
    // lacks leaves its box as it is. The columns in `byPlace` are read from
    // the row's column at their place in the table instead, for a row that a
    // search hands back under names of its own.
    void load(const platform::db::Row& row, const QStringList& byPlace = {}) const;

    // The one-line boxes and grid cells bound, each with the argument it
    // fills, for the typing limit of its column.
    struct BoundBox {
        QLineEdit* box;
        QString argument;
    };
    struct BoundCell {
        QAbstractItemView* grid;
        int row, col;
        QString argument;
    };
    const QVector<BoundBox>& boundBoxes() const { return boxes_; }
    const QVector<BoundCell>& boundCells() const { return cells_; }

private:
    struct Binding {
        QString argument;
        Get get;
        Set set;
        Transform save;
    };
    const Binding* find(const QString& argument) const;

    const server::exam::Writer& writer_;
    QVector<Binding> bindings_;
    QVector<BoundBox> boxes_;
    QVector<BoundCell> cells_;
};

// The columns Cell<first>.. of a grid study, `count` of them.
QStringList cellColumns(int first, int count);

} // namespace results
