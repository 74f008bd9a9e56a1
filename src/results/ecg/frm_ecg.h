#pragma once
// The ECG examination form ("D" at NORBA): the clinical data, the twelve
// readings with the J point and the axes, the diagnosis, and Save and
// Print/Save; its ward copies are filed under "EL".
#include "results/ecg/ecg_header_form.h"
#include "results/framework/study_binding.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <array>

namespace platform::ui {
class DatePicker;
}

namespace results {

class StaffRow;
class ZipRow;
class TechnicianBox;

class frmECG : public EcgHeaderForm {
    Q_OBJECT
public:
    explicit frmECG(QWidget* parent = nullptr);
    void Save_Heart();
    QString FormType() const { return kept_.formType; }
    void setFormType(const QString& value) { kept_.formType = value; }

    QLineEdit *txtOccupation, *txtHouseStreet, *txtBarangay, *txtBP, *txtHeight, *txtWeight, *txtEcgNum, *txtFormNum;
    ZipRow* zip;
    platform::ui::DatePicker* dtpResultDate;
    StaffRow* doctor;
    StaffRow* reader;
    QPlainTextEdit *txtClinicalDiagnosis, *txtInfoDesired;
    // 0 to 11: durations, rates, rhythm and morphology; 12: the J point.
    std::array<QLineEdit*, 13> txtDurationRate;
    QLineEdit *txtQRSFrontal, *txtQRSHor, *txtTFrontal, *txtTHor;
    QPlainTextEdit* txtInterpretation;
    TechnicianBox* txtUser;
    QPushButton *cmdSave, *cmdPrint, *cmdCancel;

protected:
    void Form_Load() override;
    ResultSaveContext saveContext() const override;
    void writeExamRow(platform::db::Connection& c) override;
    void print() override;

private:
    void loadStoredResult();
    StudyBinding study_;
};

} // namespace results
