#include "platform/ui/grid_cell_editor.h"

#include "platform/ui/flex_grid.h"
#include "platform/ui/key_filters.h"

#include <QFont>
#include <QKeyEvent>
#include <QPalette>

namespace platform::ui {

GridCellEditor::GridCellEditor(FlexGrid* grid, Policy policy)
    : QLineEdit(grid->viewport()), grid_(grid), policy_(std::move(policy))
{
    setFrame(false);
    hide();
    setFocusPolicy(Qt::ClickFocus);
    connect(grid, &FlexGrid::EnterCell, this, &GridCellEditor::open);
    connect(grid, &FlexGrid::Click, this, &GridCellEditor::open);
    connect(grid, &FlexGrid::LeaveCell, this, &GridCellEditor::close);
    connect(grid, &FlexGrid::Scroll, this, [this] {
        if (isVisible())
            relay();
    });
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (!opening_ && grid_ && policy_.writeThrough)
            grid_->setTextMatrix(grid_->Row(), grid_->Col(), text);
    });
}

GridCellEditor::Range GridCellEditor::range() const
{
    const int lastRow = grid_->Rows() - 1, lastCol = grid_->Cols() - 1;
    auto pick = [](int chosen, int fallback) { return chosen < 0 ? fallback : chosen; };
    return Range{pick(policy_.firstRow, std::min(grid_->FixedRows(), lastRow)), std::min(pick(policy_.lastRow, lastRow), lastRow),
                 pick(policy_.firstCol, std::min(grid_->FixedCols(), lastCol)), std::min(pick(policy_.lastCol, lastCol), lastCol)};
}

bool GridCellEditor::isEditable(int row, int col) const
{
    if (row < grid_->FixedRows() || col < grid_->FixedCols() || row >= grid_->Rows() || col >= grid_->Cols())
        return false;
    return !(policy_.locked && policy_.locked(row, col));
}

void GridCellEditor::open()
{
    if (!grid_ || !isEditable(grid_->Row(), grid_->Col())) {
        close();
        return;
    }
    opening_ = true;
    limitTyping(*this, policy_.maxLength.value(grid_->Col()));
    setText(grid_->Text());
    opening_ = false;
    relay();
    show();
    raise();
    setFocus(Qt::OtherFocusReason);
    if (policy_.selectAll)
        selectAll();
    else
        end(false);
}

void GridCellEditor::close()
{
    if (!isVisible())
        return;
    const bool hadFocus = hasFocus();
    hide();
    if (policy_.focusGridOnLeave && grid_ && grid_->isEnabled() && hadFocus)
        grid_->setFocus(Qt::OtherFocusReason);
}

void GridCellEditor::relay() { setGeometry(grid_->cellRect(grid_->Row(), grid_->Col())); }

QPoint GridCellEditor::nextCell(int row, int col) const
{
    if (policy_.next)
        return policy_.next(row, col);
    if (policy_.enter == EnterMove::Stay)
        return QPoint(col, row);
    const Range g = range();
    const int width = g.right - g.left + 1, height = g.bottom - g.top + 1;
    if (width <= 0 || height <= 0)
        return QPoint(col, row);
    // Number the cells of the range in walking order, then step until an editable one.
    const bool across = policy_.enter == EnterMove::Right;
    auto number = [&](int r, int c) { return across ? (r - g.top) * width + (c - g.left) : (c - g.left) * height + (r - g.top); };
    auto cellAt = [&](int n) {
        return across ? QPoint(g.left + n % width, g.top + n / width) : QPoint(g.left + n / height, g.top + n % height);
    };
    const int count = width * height;
    int n = number(std::clamp(row, g.top, g.bottom), std::clamp(col, g.left, g.right));
    for (int step = 0; step < count; ++step) {
        ++n;
        if (n >= count) {
            if (!policy_.wrap)
                return QPoint(col, row);
            n = 0;
        }
        const QPoint p = cellAt(n);
        if (isEditable(p.y(), p.x()))
            return p;
    }
    return QPoint(col, row);
}

void GridCellEditor::moveRows(int step)
{
    if (!policy_.arrowsSkipLocked) {
        const int r = grid_->Row() + step;
        if (r >= grid_->FixedRows() && r < grid_->Rows())
            grid_->setCurrentCell(r, grid_->Col());
        return;
    }
    const Range g = range();
    for (int r = grid_->Row() + step; r >= g.top && r <= g.bottom; r += step)
        if (isEditable(r, grid_->Col())) {
            grid_->setCurrentCell(r, grid_->Col());
            return;
        }
}

void GridCellEditor::moveCols(int step)
{
    const Range g = range();
    for (int c = grid_->Col() + step; c >= g.left && c <= g.right; c += step)
        if (isEditable(grid_->Row(), c)) {
            grid_->setCurrentCell(grid_->Row(), c);
            return;
        }
}

void GridCellEditor::keyPressEvent(QKeyEvent* event)
{
    if (!grid_) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        emit KeyPress(13);
        const QPoint next = nextCell(grid_->Row(), grid_->Col());
        if (next != QPoint(grid_->Col(), grid_->Row()))
            grid_->setCurrentCell(next.y(), next.x());
        return;
    }
    case Qt::Key_Escape:
        emit KeyPress(27);
        if (policy_.escape == EscapeAction::Hide)
            close();
        else
            open();
        return;
    case Qt::Key_Up:
        moveRows(-1);
        return;
    case Qt::Key_Down:
        moveRows(1);
        return;
    case Qt::Key_Left:
    case Qt::Key_Right:
        if (policy_.arrowsMoveColumns) {
            moveCols(event->key() == Qt::Key_Left ? -1 : 1);
            return;
        }
        break;
    default:
        break;
    }
    const QString typed = event->text();
    const bool character = !typed.isEmpty() && (typed[0].isPrint() || typed[0] == QLatin1Char('\b'));
    if (!character) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const int ascii = typed[0].unicode();
    const int key = policy_.keyFilter ? policy_.keyFilter(ascii) : ascii;
    if (key == 0)
        return;
    emit KeyPress(key);
    if (key == ascii)
        QLineEdit::keyPressEvent(event);
    else
        insert(QString(QChar(key)));
}

int GridCellEditor::digitsOnly(int keyAscii) { return (keyAscii >= '0' && keyAscii <= '9') || keyAscii == 8 ? keyAscii : 0; }

int GridCellEditor::upperCase(int keyAscii) { return QChar(keyAscii).toUpper().unicode(); }

void giveCyanLook(GridCellEditor& box)
{
    QPalette cyan = box.palette();
    cyan.setColor(QPalette::Base, QColor(0, 255, 255));
    box.setPalette(cyan);
    box.setFont(QFont(QStringLiteral("Arial"), 9));
}

} // namespace platform::ui
