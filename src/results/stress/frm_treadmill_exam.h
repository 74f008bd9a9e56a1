#pragma once
// The one-page treadmill result ("E" at NORBA): resting values, the exercise
// results and reasons for termination, the interpretation and the remarks,
// kept as one row of its own.
#include "results/framework/result_form.h"
#include "results/framework/study_binding.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QPlainTextEdit>
#include <array>

namespace platform::ui {
class DatePicker;
class RichTextBox;
class TabControl;
} // namespace platform::ui

namespace results {

class PatientPanel;
class HospitalPanel;
class StaffRow;
class TechnicianBox;

class frmTreadmillExam : public ResultForm {
    Q_OBJECT
public:
    explicit frmTreadmillExam(QWidget* parent = nullptr);
    void Save_Heart();
    // Kept as set; the form works with the letter of its request.
    QString FormType() const { return formTypeMember_; }
    void setFormType(const QString& value) { formTypeMember_ = value; }

    PatientPanel* patient;
    HospitalPanel* hospital;
    QLineEdit* txtCS;
    StaffRow* doctor;
    StaffRow* reader;
    platform::ui::DatePicker* txtResultDate;
    QLineEdit *txtReason, *txtMedication, *txtProtocolOthers, *txtFileNum, *txtTapeNum, *txtHeight, *txtWeight;
    std::array<QCheckBox*, 2> chkProtocol;
    platform::ui::TabControl* sstbResults;
    std::array<QLineEdit*, 4> txtResting;
    QPlainTextEdit* txtRestingECG;
    std::array<QLineEdit*, 13> txtExercisePhase;
    QLineEdit *txtScore, *txtImbalance, *txtMaximal, *txtSBP, *txtSHR, *txtBPRemarks, *txtHRRemarks;
    std::array<QCheckBox*, 2> chkInter;
    std::array<QCheckBox*, 4> chkECap;
    std::array<QCheckBox*, 2> chkEBP;
    std::array<QCheckBox*, 2> chkEHR;
    platform::ui::RichTextBox* rtfRemarks;
    TechnicianBox* txtTechnician;
    QPushButton *cmdPrint, *cmdSave, *cmdCancel;

protected:
    void Form_Load() override;
    ResultSaveContext saveContext() const override;
    void writeExamRow(platform::db::Connection& c) override;
    void print() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void loadRequest();
    void loadStoredRow();
    void protocolClicked();
    QString formTypeMember_;
    StudyBinding study_;
};

} // namespace results
