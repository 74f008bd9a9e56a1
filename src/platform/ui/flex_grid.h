#pragma once
// The read-only grid of rows and columns that lists, pickers and result
// forms show: cells by row and column, fixed caption rows and columns, cell
// colours, the current cell and its selection, and the cell events, in the
// order the windows rely on (LeaveCell of the old cell before EnterCell of
// the new one). It is a view over a model, so a bound result of a hundred
// thousand rows scrolls as smoothly as ten.
#include <QColor>
#include <QPixmap>
#include <QStringList>
#include <QTableView>
#include <QVariant>
#include <QVector>
#include <functional>
#include <memory>

namespace platform::ui {

class FlexGridModel;

// Alignment codes of the flex grid (ColAlignment).
enum FlexAlignment : int {
    flexAlignLeftTop = 0,
    flexAlignLeftCenter = 1,
    flexAlignLeftBottom = 2,
    flexAlignCenterTop = 3,
    flexAlignCenterCenter = 4,
    flexAlignCenterBottom = 5,
    flexAlignRightTop = 6,
    flexAlignRightCenter = 7,
    flexAlignRightBottom = 8,
    flexAlignGeneral = 9,
};

Qt::Alignment toQtAlignment(int flexAlignment);

// Reads a bound value as the grid shows it: dates as "mm/dd/yyyy", with the
// time of day when there is one.
QString gridText(const QVariant& value);

class FlexGrid : public QTableView {
    Q_OBJECT
public:
    explicit FlexGrid(QWidget* parent = nullptr);
    ~FlexGrid() override;

    // Shape. Fixed rows and columns lead the grid; the first of each is shown
    // as the caption bar that stays in place while the cells scroll.
    int Rows() const;
    void setRows(int rows);
    int Cols() const;
    void setCols(int cols);
    int FixedRows() const { return fixedRows_; }
    void setFixedRows(int rows);
    int FixedCols() const { return fixedCols_; }
    void setFixedCols(int cols);

    // "|"-separated captions of row 0, each led by "<", "^" or ">" for its
    // alignment; the caption's own length sets the column's width. Text after
    // a ";" gives the captions of column 0.
    QString FormatString() const { return formatString_; }
    void setFormatString(const QString& format);

    QString TextMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString& text);
    // The current cell's text.
    QString Text() const { return TextMatrix(row_, col_); }
    void setText(const QString& text);

    // The current cell. Setting either raises LeaveCell and EnterCell when
    // the cell changes, and collapses the selection onto the new cell.
    int Row() const { return row_; }
    void setRow(int row);
    int Col() const { return col_; }
    void setCol(int col);
    // The corner of the selection opposite the current cell.
    int RowSel() const { return rowSel_; }
    void setRowSel(int row);
    int ColSel() const { return colSel_; }
    void setColSel(int col);
    // Moves to another cell at once, with one LeaveCell and one EnterCell.
    void setCurrentCell(int row, int col);
    // The first scrollable row shown at the top.
    int TopRow() const;
    void setTopRow(int row);
    bool RowIsVisible(int row) const;
    bool ColIsVisible(int col) const;

    // Sizes in twips; 0 hides the column or row.
    int ColWidth(int col) const;
    void setColWidth(int col, int twips);
    int RowHeight(int row) const;
    void setRowHeight(int row, int twips);
    int ColAlignment(int col) const;
    void setColAlignment(int col, int flexAlignment);

    // Formatting of the current cell, or of the whole selection when
    // FillStyle is 1 (repeat).
    int FillStyle() const { return fillStyle_; }
    void setFillStyle(int style) { fillStyle_ = style; }
    QColor CellBackColor() const;
    void setCellBackColor(const QColor& colour);
    QColor CellForeColor() const;
    void setCellForeColor(const QColor& colour);
    bool CellFontBold() const;
    void setCellFontBold(bool bold);
    QPixmap CellPicture() const;
    void setCellPicture(const QPixmap& picture);

    // Geometry of the current cell and of rows and columns, in twips from the
    // grid's own top-left corner, for laying a box over a cell.
    int CellLeft() const;
    int CellTop() const;
    int CellWidth() const;
    int CellHeight() const;
    int ColPos(int col) const;
    int RowPos(int row) const;
    // The same in pixels of the viewport the cells are drawn in.
    QRect cellRect(int row, int col) const;

    // A row from tab-separated cell texts, before row `index` or at the end.
    void AddItem(const QString& item, int index = -1);
    void RemoveItem(int index);
    // Empties every cell and its formatting; the shape stays.
    void Clear();
    bool Redraw() const { return redraw_; }
    void setRedraw(bool on);
    void Refresh();

    // Binds a result: its column names become the captions of row 0 from the
    // first scrollable column on, its rows the rows below the fixed ones. An
    // empty result leaves one empty row. Any type with columns(), size() and
    // value(row, col) binds, the database layer's Rows among them; its values
    // are read only when a cell is shown.
    template <class Result>
    void setDataSource(Result result)
    {
        auto held = std::make_shared<Result>(std::move(result));
        bind(held->columns(), int(held->size()), [held](int r, int c) { return held->value(r, c); });
    }
    void setDataSource(const QStringList& headers, const QVector<QStringList>& cells);

signals:
    void EnterCell();
    void LeaveCell();
    void RowColChange();
    void SelChange();
    void Click();
    void DblClick();
    // Character code of a key typed on the grid (13 for Enter, 27 for Esc, 8 for Backspace).
    void KeyPress(int keyAscii);
    // Key code (Qt::Key) and modifiers, before the grid moves on the key.
    void KeyDown(int keyCode, Qt::KeyboardModifiers shift);
    void KeyUp(int keyCode, Qt::KeyboardModifiers shift);
    void Scroll();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void bind(const QStringList& headers, int rows, std::function<QVariant(int, int)> value);
    void applyShape();
    void paintCorner();
    void applySize(int index, Qt::Orientation orientation);
    void syncSelection();
    QVector<QPoint> formattedCells() const;
    int firstScrollRow() const;
    int firstScrollCol() const;

    FlexGridModel* model_;
    QWidget* corner_ = nullptr; // the view's own corner button, between the caption bars
    int fixedRows_ = 1;
    int fixedCols_ = 1;
    int row_ = 1;
    int col_ = 1;
    int rowSel_ = 1;
    int colSel_ = 1;
    int fillStyle_ = 0;
    bool redraw_ = true;
    bool dragging_ = false;
    bool afterDoubleClick_ = false;
    QVector<QPoint> entering_; // cells whose EnterCell is being handled
    QString formatString_;
    QVector<int> colWidths_;  // twips; -1 for the default
    QVector<int> rowHeights_; // twips; -1 for the default
};

} // namespace platform::ui
