#pragma once
// A small table of text cells that the person types into, with captions in
// row 0 and column 0 written by the form. Row 0 never takes typing; other
// rows and columns take it unless locked. A cell reads back exactly what was
// last written or typed, also while the person is still typing in it.
#include <QSet>
#include <QTableWidget>

namespace platform::ui {

class GridEntry : public QTableWidget {
    Q_OBJECT
public:
    explicit GridEntry(QWidget* parent = nullptr);

    int Rows() const { return rowCount(); }
    void setRows(int rows);
    int Cols() const { return columnCount(); }
    void setCols(int cols);
    // Sizes in twips.
    int ColWidth(int col) const;
    void setColWidth(int col, int twips);
    int RowHeight(int row) const;
    void setRowHeight(int row, int twips);
    // The flex grid's alignment codes (0 left-top … 4 centred … 8 right-bottom).
    void setColAlignment(int col, int flexAlignment);

    bool ColLocked(int col) const { return lockedCols_.contains(col); }
    void setColLocked(int col, bool locked);
    bool RowLocked(int row) const { return row == 0 || lockedRows_.contains(row); }
    void setRowLocked(int row, bool locked);

    QString CellText(int row, int col) const;
    void setCellText(int row, int col, const QString& text);

private:
    QTableWidgetItem* cell(int row, int col);
    void applyFlags();
    void commitTyping() const;

    QSet<int> lockedCols_;
    QSet<int> lockedRows_;
    QHash<int, int> alignment_;
};

} // namespace platform::ui
