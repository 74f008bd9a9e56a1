#include "platform/ui/grid_entry.h"

#include "platform/ui/flex_grid.h"
#include "platform/ui/modal.h"

#include <QHeaderView>
#include <QLineEdit>

namespace platform::ui {

GridEntry::GridEntry(QWidget* parent) : QTableWidget(parent)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setEditTriggers(AnyKeyPressed | DoubleClicked | EditKeyPressed | SelectedClicked);
    setSelectionMode(SingleSelection);
    setWordWrap(false);
}

void GridEntry::setRows(int rows)
{
    setRowCount(std::max(rows, 0));
    applyFlags();
}

void GridEntry::setCols(int cols)
{
    setColumnCount(std::max(cols, 0));
    applyFlags();
}

int GridEntry::ColWidth(int col) const { return pixelsToTwips(columnWidth(col)); }

void GridEntry::setColWidth(int col, int twips)
{
    setColumnHidden(col, twips == 0);
    if (twips > 0)
        setColumnWidth(col, twipsToPixels(twips));
}

int GridEntry::RowHeight(int row) const { return pixelsToTwips(rowHeight(row)); }

void GridEntry::setRowHeight(int row, int twips)
{
    setRowHidden(row, twips == 0);
    if (twips > 0)
        QTableWidget::setRowHeight(row, twipsToPixels(twips));
}

void GridEntry::setColAlignment(int col, int flexAlignment)
{
    alignment_.insert(col, flexAlignment);
    applyFlags();
}

void GridEntry::setColLocked(int col, bool locked)
{
    locked ? void(lockedCols_.insert(col)) : void(lockedCols_.remove(col));
    applyFlags();
}

void GridEntry::setRowLocked(int row, bool locked)
{
    locked ? void(lockedRows_.insert(row)) : void(lockedRows_.remove(row));
    applyFlags();
}

QTableWidgetItem* GridEntry::cell(int row, int col)
{
    if (row < 0 || row >= rowCount() || col < 0 || col >= columnCount())
        return nullptr;
    return item(row, col);
}

void GridEntry::applyFlags()
{
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c) {
            QTableWidgetItem* x = item(r, c);
            if (!x) {
                x = new QTableWidgetItem;
                setItem(r, c, x);
            }
            const bool locked = RowLocked(r) || ColLocked(c);
            x->setFlags(locked ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
            x->setTextAlignment(toQtAlignment(alignment_.value(c, flexAlignLeftCenter)));
            x->setBackground(r == 0 || locked ? palette().button() : palette().base());
        }
}

// Takes the text of a cell still being typed into its cell.
void GridEntry::commitTyping() const
{
    if (state() != EditingState)
        return;
    auto* self = const_cast<GridEntry*>(this);
    for (QLineEdit* box : viewport()->findChildren<QLineEdit*>())
        if (box->isVisible())
            self->commitData(box);
}

QString GridEntry::CellText(int row, int col) const
{
    commitTyping();
    const QTableWidgetItem* x = (row >= 0 && row < rowCount() && col >= 0 && col < columnCount()) ? item(row, col) : nullptr;
    return x ? x->text() : QString();
}

void GridEntry::setCellText(int row, int col, const QString& text)
{
    if (QTableWidgetItem* x = cell(row, col))
        x->setText(text);
}

} // namespace platform::ui
