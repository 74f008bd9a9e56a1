#pragma once
// "Venous Lower Settings": the captions of the venous lower grid's twelve
// column pairs and six rows, kept in one settings row.
#include <QDialog>

class QPushButton;

namespace platform::ui {
class FlexGrid;
class GridCellEditor;
} // namespace platform::ui

namespace results {

class frmVenousLowerNormal : public QDialog {
    Q_OBJECT
public:
    explicit frmVenousLowerNormal(QWidget* parent = nullptr);
    // The save; it always confirms and closes.
    void Save_Heart(bool blnSaveResult);

    platform::ui::FlexGrid* flxNormal;
    platform::ui::GridCellEditor* txtEntry;
    QPushButton *cmdSave, *cmdClose;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void loadCaptions();
};

} // namespace results
