#pragma once
// Sets the result-form letter (FormType) of the exams of the catalogue: the
// letter cell of a row is edited in place and Process stores the current row's.
#include <QDialog>

namespace platform::ui {
class FlexGrid;
class GridCellEditor;
} // namespace platform::ui

namespace session {

class frmBuildFormtype : public QDialog {
    Q_OBJECT
public:
    explicit frmBuildFormtype(QWidget* parent = nullptr);

    // Stores the letter of the grid's current row in its exam's catalogue row.
    void cmdProcess_Click();

private:
    void LoadExams();

    platform::ui::FlexGrid* mfgrdPatient_;
    platform::ui::GridCellEditor* txtEntry_;
    // The list's last row and column, remembered when it is filled.
    int lastRow_ = 0;
    int lastCol_ = 0;
};

} // namespace session
