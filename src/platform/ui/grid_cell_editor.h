#pragma once
// The one text box that the grid forms float over the current cell of a
// flex grid: it opens when a cell is entered, writes every change straight
// into the cell, and walks the grid on Enter and the arrow keys. Each form
// sets a policy instead of writing its own box.
#include <QHash>
#include <QLineEdit>
#include <QPoint>
#include <QPointer>
#include <functional>

namespace platform::ui {

class FlexGrid;

// Takes a typed character code and gives the one to type instead; 0 drops the key.
using KeyFilter = std::function<int(int keyAscii)>;

enum class EnterMove { Stay, Right, Down };
enum class EscapeAction { Hide, Reopen };

struct CellEditorPolicy {
    // Enter walks the cells across (Right) or down (Down); at the end of a
    // row or column it goes on with the next one.
    EnterMove enter = EnterMove::Down;
    // Past the last cell of the range Enter goes back to the first cell.
    bool wrap = true;
    // The cells walked by Enter and the arrow keys; -1 takes the grid's
    // first scrollable or last row or column.
    int firstRow = -1;
    int lastRow = -1;
    int firstCol = -1;
    int lastCol = -1;
    // Left and Right move to the neighbouring column instead of the caret.
    bool arrowsMoveColumns = false;
    // Up and Down pass over locked rows; off, they stop on the next row of
    // the grid, locked or not, and the box stays hidden there.
    bool arrowsSkipLocked = true;
    EscapeAction escape = EscapeAction::Hide;
    bool selectAll = true;
    // The grid takes the focus back when the box closes.
    bool focusGridOnLeave = true;
    // Cells that take no typing: the box does not open on them and the
    // walk passes over them.
    std::function<bool(int row, int col)> locked;
    // A walk of the form's own for Enter: the cell after (row, col), as
    // QPoint(col, row).
    std::function<QPoint(int row, int col)> next;
    KeyFilter keyFilter;
    // Longest text typed per column (a longer stored text opens whole);
    // columns not listed take any length.
    QHash<int, int> maxLength;
    // Typing reaches the cell at once; off, the cell keeps its text until the
    // form stores the box's text itself, and what was typed is dropped when the box moves.
    bool writeThrough = true;
};

class GridCellEditor : public QLineEdit {
    Q_OBJECT
public:
    using Policy = CellEditorPolicy;

    explicit GridCellEditor(FlexGrid* grid, Policy policy = Policy());

    const Policy& policy() const { return policy_; }
    void setPolicy(Policy policy) { policy_ = std::move(policy); }

    // Lays the box over the current cell with its text, unless the cell is
    // locked; close() hides it.
    void open();
    void close();
    // Whether the walk may stop on the cell.
    bool isEditable(int row, int col) const;

    // The cell Enter goes to from (row, col), as QPoint(col, row).
    QPoint nextCell(int row, int col) const;

    static int digitsOnly(int keyAscii);
    static int upperCase(int keyAscii);

signals:
    // Every key typed into the box, after the filter (13 Enter, 27 Esc).
    void KeyPress(int keyAscii);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Range {
        int top, bottom, left, right;
    };
    Range range() const;
    void relay();
    void moveRows(int step);
    void moveCols(int step);

    QPointer<FlexGrid> grid_;
    Policy policy_;
    bool opening_ = false;
};

// The result forms' entry box: cyan, in Arial 9 point, over whichever cell it opens.
void giveCyanLook(GridCellEditor& box);

} // namespace platform::ui
