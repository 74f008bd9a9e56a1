#pragma once
// A settings window that edits the one row of captions of a duplex grid
// (server/exam_tables/exam_row_labels.h) in a grid of its own: each caption
// column has its cell, typed through the grid's entry box; Save writes the
// row, '0' when the table has none yet and '1' otherwise, confirms and closes.
#include "platform/ui/grid_cell_editor.h"
#include "server/exam_tables/exam_row_labels.h"

#include <QDialog>
#include <QVector>

class QLabel;
class QPushButton;

namespace platform::ui {
class FlexGrid;
} // namespace platform::ui

namespace results {

struct SettingsRowLayout {
    const char* name;
    QString title;
    QString heading;
    const server::exam::RowLabels* labels;
    int rows, cols;
    // In twips, column 0 first.
    QVector<int> widths;
    // Row 0 from column 1 on.
    QStringList headings;
    // Where the captions stand, the row's columns in order: `count` rows of
    // grid column `col` from row 1, block after block.
    struct Cells {
        int col, count;
    };
    QVector<Cells> cells;
    int heightTwips;
    bool topLeft = false;
    // The column over which the box, taking the focus back, takes the cell's
    // text anew, selected; 0 for none.
    int reopenOnFocusCol = 0;
};

class SettingsRowForm : public QDialog {
    Q_OBJECT
public:
    // The save; it confirms and closes, or says that it failed and stays open.
    void Save_Heart(bool blnSaveResult);

    platform::ui::FlexGrid* flxNormal;
    platform::ui::GridCellEditor* txtEntry;
    QPushButton *cmdSave, *cmdClose;
    QLabel* Label2;

protected:
    SettingsRowForm(const SettingsRowLayout& layout, QWidget* parent);

    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void loadCaptions();
    // The grid cell of the row's n-th caption, as QPoint(col, row).
    QVector<QPoint> captionCells() const;

    const SettingsRowLayout& layout_;
};

} // namespace results
