#pragma once
// The package exam picker ("Heart Exam Package"): the patient of a package
// request and the package's exams; Select opens the chosen exam's result form
// by its package letter, and the picker stays for the next exam.
#include "results/desk/result_chooser.h"

class QPushButton;

namespace platform::ui {
class FlexGrid;
}

namespace results {
class PatientPanel;
class HospitalPanel;
}

namespace results::desk {

class frmExamPackages : public ResultChooser {
    Q_OBJECT
public:
    frmExamPackages();
    void setPatExamID(const QString& value) override { examId_ = value; }

    HospitalPanel* hospital;
    PatientPanel* patient;
    platform::ui::FlexGrid* gridPackage;
    QPushButton *cmdSelect, *cmdCancel;

    void cmdSelect_Click();

protected:
    void Form_Load() override;

private:
    void InitPackageGrid();
    QString examId_;
    int exams_ = 0;
};

} // namespace results::desk
