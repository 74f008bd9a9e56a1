#pragma once
// The resting ECG's result form ("I"): the patient and request, nine
// findings, the interpretation, and Save, Verify and Print/Save.
#include "results/framework/result_form.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <array>

namespace platform::ui {
class DatePicker;
}

namespace results {

class PatientPanel;
class HospitalPanel;
class StaffRow;
class ZipRow;
class TechnicianBox;

class frmAddECG : public ResultForm {
    Q_OBJECT
public:
    explicit frmAddECG(QWidget* parent = nullptr);
    void Save_Heart();

    PatientPanel* patient;
    HospitalPanel* hospital;
    platform::ui::DatePicker* dtpResultDate;
    QLineEdit *txtResultTime, *txtStudyNum, *txtFileNum, *txtHouseStreet, *txtBarangay, *txtResident;
    TechnicianBox* txtTechnician;
    ZipRow* zip;
    StaffRow* doctor;
    StaffRow* reader;
    QTabWidget* tabDetails;
    std::array<QLineEdit*, 9> txtResult;
    QTextEdit* rtfInterpretation;
    QPushButton *cmdVerify, *cmdPrint, *cmdSave, *cmdCancel;

protected:
    void Form_Load() override;
    ResultSaveContext saveContext() const override;
    void writeExamRow(platform::db::Connection& c) override;
    void print() override;

private:
    void loadRequest();
    void loadECG();
    // The request's values the save sends back.
    QString fellowId_, fellowName_;
};

// Registers the ECG result forms by name.
void installEcgForms();

} // namespace results
