#pragma once
// The one-page treadmill result ("E" at NORBA): resting values, the exercise
// results and reasons for termination, the interpretation and the remarks,
// kept as one row of its own.
#include "results/framework/frames/log_book_service_form.h"
#include "results/framework/study_binding.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QPlainTextEdit>
#include <array>

namespace platform::ui {
class RichTextBox;
class TabControl;
} // namespace platform::ui

namespace results {

class frmTreadmillExam : public LogBookServiceForm {
    Q_OBJECT
public:
    explicit frmTreadmillExam(QWidget* parent = nullptr);
    void Save_Heart();
    // Kept as set; the form works with the letter of its request.
    QString FormType() const { return formTypeMember_; }
    void setFormType(const QString& value) { formTypeMember_ = value; }

    QLineEdit* txtCS;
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
    QPushButton *cmdPrint, *cmdSave, *cmdCancel;

protected:
    void showPatient(const PatientHeader& h) override;
    void showRequest(const clsLogBook& log) override;
    void showStoredResult() override;
    TailSource tailSource() const override;
    void writeExamRow(platform::db::Connection& c) override;
    ReportChoice report() const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void protocolClicked();
    QString formTypeMember_;
    StudyBinding study_;
};

} // namespace results
