#pragma once
// The 24-hour blood pressure monitor's result ("G" at NORBA): the study's
// indications, medications and interpretation, its hook-up date, start time
// and recorder, the attending physician and the reading cardiologist; Save
// closes it, Print/Save prints and keeps it open.
#include "results/framework/result_form.h"
#include "results/framework/study_binding.h"

#include <QDateTime>

class QTextEdit;

namespace platform::ui {
class DatePicker;
class ToolbarButton;
} // namespace platform::ui

namespace results {

class PatientPanel;
class HospitalPanel;
class StaffRow;
class ZipRow;
class TechnicianBox;

class frm24HourBP : public ResultForm {
    Q_OBJECT
public:
    explicit frm24HourBP(QWidget* parent = nullptr);
    void Save_Heart();
    // Kept as set; the form works with the request's own form letter.
    QString FormType() const { return formType_; }
    void setFormType(const QString& value) { formType_ = value; }

    PatientPanel* patient;
    HospitalPanel* hospital;
    QLineEdit *txtExamName, *txtDuration, *txtTapeNum, *txtHouseStreet, *txtBarangay;
    platform::ui::DatePicker *txtResultDate, *txtHookDate;
    StaffRow *reader, *doctor;
    ZipRow* zip;
    QTextEdit *txtIndication1, *txtMedications, *txtInterpretation;
    platform::ui::ToolbarButton* cmdList;
    TechnicianBox* txtTechnician;
    QPushButton *cmdSave, *cmdPrint, *Command1;

protected:
    void Form_Load() override;
    ResultSaveContext saveContext() const override;
    void writeExamRow(platform::db::Connection& c) override;
    void print() override;

private:
    StudyBinding study_;
    QString formType_;
    QDateTime requestTransDate_, loadedResultDate_;
};

void installAmbulatoryForms();

} // namespace results
