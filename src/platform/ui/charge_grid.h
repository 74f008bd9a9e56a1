#pragma once
// The grid that charge lines are typed into: list, typed and number columns,
// column-wide locks, a column total, and an empty entry row at the bottom
// that the grid renews by itself once the person moves on from a filled one.
//
// Events, in the order they come: LookUp when the typing of a cell ends by
// anything but Enter (Tab, a click elsewhere, an arrow key) and the text
// changed, and when Delete empties a cell; then, for a new current cell, EnterCell and CellChange. Enter
// ends the typing and raises KeyPress(13) alone, so the look-up a form runs
// on Enter runs once.
#include <QSet>
#include <QStringList>
#include <QTableView>
#include <QVariant>
#include <QVector>

namespace platform::ui {

class ChargeGridModel;

class ChargeGrid : public QTableView {
    Q_OBJECT
public:
    explicit ChargeGrid(QWidget* parent = nullptr);

    int Cols() const;
    void setCols(int cols);
    // Row 0 is the caption row; the last row is the entry row.
    int Rows() const;
    void setRows(int rows);
    int FixedRows() const { return fixedRows_; }
    void setFixedRows(int rows);
    int FixedCols() const { return fixedCols_; }
    void setFixedCols(int cols);
    // Takes a charge row out, the rows below moving up; never the caption
    // row nor the entry row.
    void RemoveRow(int row);
    // Takes back the current row's line once its code is gone: a charge row
    // goes; the entry row stays and loses only the given columns. True when a
    // row went.
    bool TakeBackLine(const QList<int>& entryColumns);
    // Every column's width in twips, in column order.
    void setColWidths(const QList<int>& twips);

    // A drop-down list column; the items each end with a carriage return and
    // line feed. The first item stands in the entry row's leading list column
    // until something else is chosen.
    void setColumnList(int col, const QString& items);
    // A column whose cells take free typing (kind 3), the default.
    void setColumnTyped(int col);
    // A column of numbers (style 4): only a number can be typed.
    void setColumnNumeric(int col);
    QStringList columnItems(int col) const;

    // A locked column takes no typing on any row.
    void LockColumn(int col);
    void UnlockColumn(int col);
    bool isColumnLocked(int col) const { return locked_.contains(col); }
    // Lets a locked list column still be picked from: F4, Alt+Down or a
    // double-click opens its list, typing still does nothing.
    void setColumnPickWhenLocked(int col, bool pick);
    bool isColumnPickWhenLocked(int col) const { return pickWhenLocked_.contains(col); }

    QString TextMatrix(int row, int col) const;
    // Any value; the grid shows it as text.
    void setTextMatrix(int row, int col, const QVariant& value);
    int Row() const { return row_; }
    void setRow(int row);
    // Moves within the current row.
    int Col() const { return col_; }
    void setCol(int col);
    QString Text() const { return TextMatrix(row_, col_); }

    // The sum of the column's numbers over the rows, both ends included;
    // empty or non-numeric cells count 0.
    double ColumnTotal(int col, int firstRow, int lastRow) const;

    void Refresh();
    bool CanFocus() const { return isVisible() && isEnabled(); }

signals:
    void Click();
    // Before typing starts in a cell; a handler may refuse it.
    void EditStart(bool& cancel);
    void LookUp();
    void EnterCell();
    void CellChange();
    void KeyPress(int keyAscii);

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    friend class ChargeGridDelegate;
    enum class Kind { Typed, List, Number };
    Kind kind(int col) const { return kinds_.value(col, Kind::Typed); }
    int keyListColumn() const;
    QString preselection(int row, int col) const;
    bool isBlank(int row) const;
    void fillEntryRow();
    void appendEntryRow();
    void applyShape();
    void setCurrent(int row, int col);
    // Delete on a cell that takes typing: its text goes, and the forms hear of
    // it as of any typing that ends with a changed text.
    void emptyCell();

    ChargeGridModel* model_;
    int fixedRows_ = 1;
    int fixedCols_ = 1;
    int row_ = 1;
    int col_ = 1;
    QVector<Kind> kinds_;
    QVector<QStringList> items_;
    QVector<int> widths_;
    QSet<int> locked_;
    QSet<int> pickWhenLocked_;
    QWidget* editor_ = nullptr;
    QString editStartText_;
    bool userMove_ = false;
    QVector<QPoint> entering_;
};

} // namespace platform::ui
