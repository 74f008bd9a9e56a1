#include "platform/ui/grid_accessible.h"

#include "platform/ui/accessible_factory.h"
#include "platform/ui/charge_grid.h"
#include "platform/ui/flex_grid.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QHeaderView>
#include <QPointer>

namespace platform::ui {
namespace {

// The table's children as Qt numbers them: the corner, then the column
// headers, then each row's header and cells; so the focus a view reports by
// number names the same child here.
struct Place {
    enum Kind { Corner, ColumnHeader, RowHeader, Cell } kind;
    int row, column; // of the model; -1 where the kind has none
};

// One corner, header or cell of a grid.
class GridCell : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    GridCell(QAbstractItemView* view, Place place) : view_(view), place_(place) {}

    bool isValid() const override
    {
        if (!view_ || !view_->model())
            return false;
        const QAbstractItemModel& m = *view_->model();
        const bool rowOk = place_.row < m.rowCount(view_->rootIndex());
        const bool columnOk = place_.column < m.columnCount(view_->rootIndex());
        return place_.kind == Place::Corner || (place_.kind == Place::ColumnHeader && columnOk) ||
               (place_.kind == Place::RowHeader && rowOk) || (rowOk && columnOk);
    }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return view_ ? view_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(view_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        if (!isValid() || (t != QAccessible::Name && t != QAccessible::Description))
            return {};
        const int role = t == QAccessible::Name ? Qt::AccessibleTextRole : Qt::AccessibleDescriptionRole;
        const QAbstractItemModel& m = *view_->model();
        const auto read = [&](int r) {
            switch (place_.kind) {
            case Place::ColumnHeader:
                return m.headerData(place_.column, Qt::Horizontal, r).toString();
            case Place::RowHeader:
                return m.headerData(place_.row, Qt::Vertical, r).toString();
            case Place::Cell:
                return index().data(r).toString();
            case Place::Corner:
                break;
            }
            return QString();
        };
        const QString own = read(role);
        return own.isEmpty() && t == QAccessible::Name ? read(Qt::DisplayRole) : own;
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        if (!isValid())
            return {};
        const auto* table = qobject_cast<const QTableView*>(view_.data());
        QRect r;
        QWidget* on = view_->viewport();
        switch (place_.kind) {
        case Place::Cell:
            r = view_->visualRect(index());
            break;
        case Place::ColumnHeader:
            on = table->horizontalHeader();
            r = QRect(table->horizontalHeader()->sectionViewportPosition(place_.column), 0,
                      table->horizontalHeader()->sectionSize(place_.column), on->height());
            break;
        case Place::RowHeader:
            on = table->verticalHeader();
            r = QRect(0, table->verticalHeader()->sectionViewportPosition(place_.row), on->width(),
                      table->verticalHeader()->sectionSize(place_.row));
            break;
        case Place::Corner:
            on = view_;
            r = QRect(view_->frameWidth(), view_->frameWidth(), table->verticalHeader()->width(), table->horizontalHeader()->height());
            break;
        }
        return r.translated(on->mapToGlobal(QPoint(0, 0)));
    }
    QAccessible::Role role() const override
    {
        switch (place_.kind) {
        case Place::Corner:
            return QAccessible::Pane;
        case Place::ColumnHeader:
            return QAccessible::ColumnHeader;
        case Place::RowHeader:
            return QAccessible::RowHeader;
        case Place::Cell:
            break;
        }
        return QAccessible::Cell;
    }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        const auto* table = qobject_cast<const QTableView*>(view_.data());
        if (place_.kind == Place::ColumnHeader || place_.kind == Place::RowHeader) {
            // As its header shows it, hidden or not.
            const QHeaderView* header = place_.kind == Place::ColumnHeader ? table->horizontalHeader() : table->verticalHeader();
            s.invisible = !header->testAttribute(Qt::WA_WState_Visible);
            s.disabled = !header->isEnabled();
            return s;
        }
        if (place_.kind == Place::Corner)
            return s;
        if (!QRect(view_->mapToGlobal(QPoint(0, 0)), view_->size()).intersects(rect()))
            s.invisible = true;
        const QModelIndex i = index();
        s.selected = view_->selectionModel()->isSelected(i);
        s.focused = view_->currentIndex() == i;
        if (i.flags() & Qt::ItemIsSelectable) {
            s.selectable = s.focusable = true;
            s.multiSelectable = view_->selectionMode() == QAbstractItemView::MultiSelection;
            s.extSelectable = view_->selectionMode() == QAbstractItemView::ExtendedSelection;
        }
        s.editable = bool(i.flags() & Qt::ItemIsEditable);
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::TableCellInterface && place_.kind == Place::Cell ? static_cast<QAccessibleTableCellInterface*>(this)
                                                                                     : nullptr;
    }

    bool isSelected() const override { return isValid() && view_->selectionModel()->isSelected(index()); }
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override;
    int columnIndex() const override { return place_.column; }
    int rowIndex() const override { return place_.row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    QModelIndex index() const { return view_->model()->index(place_.row, place_.column, view_->rootIndex()); }

    QPointer<QAbstractItemView> view_;
    Place place_;
};

// Qt's interface of a widget, made a table: its corner, headers and cells,
// then, as one more child, the viewport with what floats on it (the typing
// box, the drop-down list), which Qt's own table leaves out of reach.
class GridAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit GridAccessible(QAbstractItemView* view) : QAccessibleWidget(view, QAccessible::Table) {}
    ~GridAccessible() override
    {
        for (QAccessible::Id id : std::as_const(cells_))
            QAccessible::deleteAccessibleInterface(id);
    }

    // As Qt's table reads: the grid's own name, and its description.
    QString text(QAccessible::Text t) const override
    {
        if (!grid())
            return {};
        return t == QAccessible::Description ? grid()->accessibleDescription() : grid()->accessibleName();
    }
    int childCount() const override { return grid() ? cellCount() + 1 : 0; }
    QAccessibleInterface* child(int index) const override
    {
        if (!grid())
            return nullptr;
        if (index == cellCount())
            return QAccessible::queryAccessibleInterface(grid()->viewport());
        if (index < 0 || index > cellCount())
            return nullptr;
        const int across = columnCount() + 1;
        const int row = index / across - 1, column = index % across - 1;
        if (row < 0)
            return at({column < 0 ? Place::Corner : Place::ColumnHeader, -1, column});
        return at({column < 0 ? Place::RowHeader : Place::Cell, row, column});
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!child || !grid())
            return -1;
        if (child->object() == grid()->viewport())
            return cellCount();
        for (auto it = cells_.cbegin(); it != cells_.cend(); ++it)
            if (QAccessible::accessibleInterface(it.value()) == child)
                return indexOf(it.key());
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        if (!grid())
            return nullptr;
        QWidget* viewport = grid()->viewport();
        for (QWidget* floating : viewport->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (floating->isVisible() && QRect(floating->mapToGlobal(QPoint(0, 0)), floating->size()).contains(x, y))
                return QAccessible::queryAccessibleInterface(viewport);
        const QModelIndex index = grid()->indexAt(viewport->mapFromGlobal(QPoint(x, y)));
        return index.isValid() ? cellAt(index.row(), index.column()) : nullptr;
    }
    QAccessibleInterface* focusChild() const override
    {
        const QModelIndex current = grid() ? grid()->currentIndex() : QModelIndex();
        return current.isValid() ? cellAt(current.row(), current.column()) : nullptr;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override
    {
        if (row < 0 || column < 0 || row >= rowCount() || column >= columnCount())
            return nullptr;
        return child((row + 1) * (columnCount() + 1) + column + 1);
    }
    int columnCount() const override { return grid() && grid()->model() ? grid()->model()->columnCount(grid()->rootIndex()) : 0; }
    int rowCount() const override { return grid() && grid()->model() ? grid()->model()->rowCount(grid()->rootIndex()) : 0; }
    QString columnDescription(int column) const override
    {
        return grid()->model() ? grid()->model()->headerData(column, Qt::Horizontal).toString() : QString();
    }
    QString rowDescription(int row) const override
    {
        return grid()->model() ? grid()->model()->headerData(row, Qt::Vertical).toString() : QString();
    }
    int selectedCellCount() const override { return int(grid()->selectionModel()->selectedIndexes().size()); }
    QList<QAccessibleInterface*> selectedCells() const override
    {
        QList<QAccessibleInterface*> out;
        for (const QModelIndex& i : grid()->selectionModel()->selectedIndexes())
            out << cellAt(i.row(), i.column());
        return out;
    }
    int selectedColumnCount() const override { return int(selectedColumns().size()); }
    int selectedRowCount() const override { return int(selectedRows().size()); }
    QList<int> selectedColumns() const override
    {
        QList<int> out;
        for (const QModelIndex& i : grid()->selectionModel()->selectedColumns())
            out << i.column();
        return out;
    }
    QList<int> selectedRows() const override
    {
        QList<int> out;
        for (const QModelIndex& i : grid()->selectionModel()->selectedRows())
            out << i.row();
        return out;
    }
    bool isColumnSelected(int column) const override { return grid()->selectionModel()->isColumnSelected(column, grid()->rootIndex()); }
    bool isRowSelected(int row) const override { return grid()->selectionModel()->isRowSelected(row, grid()->rootIndex()); }
    bool selectRow(int row) override { return select(row, -1, QItemSelectionModel::Select | QItemSelectionModel::Rows); }
    bool selectColumn(int column) override { return select(-1, column, QItemSelectionModel::Select | QItemSelectionModel::Columns); }
    bool unselectRow(int row) override { return select(row, -1, QItemSelectionModel::Deselect | QItemSelectionModel::Rows); }
    bool unselectColumn(int column) override
    {
        return select(-1, column, QItemSelectionModel::Deselect | QItemSelectionModel::Columns);
    }
    // A place the model no longer has goes; the others read the model anew.
    void modelChange(QAccessibleTableModelChangeEvent*) override
    {
        for (auto it = cells_.begin(); it != cells_.end();) {
            QAccessibleInterface* cell = QAccessible::accessibleInterface(it.value());
            if (cell && cell->isValid()) {
                ++it;
                continue;
            }
            QAccessible::deleteAccessibleInterface(it.value());
            it = cells_.erase(it);
        }
    }

private:
    QAbstractItemView* grid() const { return static_cast<QAbstractItemView*>(object()); }
    int cellCount() const { return (rowCount() + 1) * (columnCount() + 1); }
    // Each place's interface, made once and kept by its place, so that its
    // number follows the grid's columns as they are when asked.
    static quint64 keyOf(const Place& p) { return (quint64(p.kind) << 42) | (quint64(p.row + 1) << 21) | quint64(p.column + 1); }
    int indexOf(quint64 key) const
    {
        const int row = int((key >> 21) & 0x1FFFFF) - 1, column = int(key & 0x1FFFFF) - 1;
        return (row + 1) * (columnCount() + 1) + column + 1;
    }
    QAccessibleInterface* at(const Place& where) const
    {
        const quint64 key = keyOf(where);
        if (const QAccessible::Id id = cells_.value(key))
            return QAccessible::accessibleInterface(id);
        auto* cell = new GridCell(grid(), where);
        cells_.insert(key, QAccessible::registerAccessibleInterface(cell));
        return cell;
    }
    bool select(int row, int column, QItemSelectionModel::SelectionFlags how)
    {
        if (!grid()->model() || grid()->selectionMode() == QAbstractItemView::NoSelection)
            return false;
        const QModelIndex at = grid()->model()->index(row < 0 ? 0 : row, column < 0 ? 0 : column, grid()->rootIndex());
        if (!at.isValid())
            return false;
        grid()->selectionModel()->select(at, how);
        return true;
    }

    mutable QHash<quint64, QAccessible::Id> cells_;
};

QList<QAccessibleInterface*> GridCell::columnHeaderCells() const
{
    QAccessibleInterface* grid = parent();
    return grid ? QList<QAccessibleInterface*>{grid->child(place_.column + 1)} : QList<QAccessibleInterface*>{};
}

QList<QAccessibleInterface*> GridCell::rowHeaderCells() const
{
    QAccessibleInterface* grid = parent();
    if (!grid || !grid->tableInterface())
        return {};
    return {grid->child((place_.row + 1) * (grid->tableInterface()->columnCount() + 1))};
}

QAccessibleInterface* gridInterface(QWidget* widget) { return new GridAccessible(static_cast<QAbstractItemView*>(widget)); }

} // namespace

void installGridAccessibility()
{
    makeAccessible(FlexGrid::staticMetaObject, gridInterface);
    makeAccessible(ChargeGrid::staticMetaObject, gridInterface);
}

} // namespace platform::ui
