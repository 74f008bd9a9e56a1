#pragma once
// The door to the settings windows of the grid result forms: lists the exam
// catalogue and opens the settings window of the chosen exam's settings letter.
#include <QDialog>

namespace platform::ui {
class FlexGrid;
}

namespace session {

class frmBuildHrtForms : public QDialog {
    Q_OBJECT
public:
    explicit frmBuildHrtForms(QWidget* parent = nullptr);

    // Opens the settings window of the exam of the grid's current row.
    void cmdProcess_Click();

private:
    void LoadExams();

    platform::ui::FlexGrid* mfgrdPatient_;
};

} // namespace session
