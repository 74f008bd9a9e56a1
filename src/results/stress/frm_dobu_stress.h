#pragma once
// The dobutamine stress test's result form (package letter "N"): the patient
// and request, the stage and recovery grids, the reasons for ending the test,
// the criteria and interpretations, the echo findings, saved into the shared
// record and printed on one or both of its two report forms.
#include "results/framework/frames/log_book_service_form.h"
#include "results/framework/study_binding.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <array>

class QButtonGroup;

namespace platform::ui {
class GridEntry;
}

namespace results {

class ZipRow;

class frmDobuStress : public LogBookServiceForm {
    Q_OBJECT
public:
    explicit frmDobuStress(QWidget* parent = nullptr);
    void Save_Heart();

    QLineEdit *txtFileNum, *txtTapeNum, *txtHeight, *txtWeight, *txtBP, *txtOccupation;
    QLineEdit *txtHouseStreet, *txtBarangay, *txtPhoneNum;
    ZipRow* zip;
    StaffRow* fellow;
    platform::ui::DatePicker* txtResultDate;
    QTabWidget* sstbScreen;
    // Screen 1
    platform::ui::GridEntry* gdEject;
    QPlainTextEdit *txtDiagnosis, *txtMedication;
    // Screen 2
    platform::ui::GridEntry* gdRec;
    QLineEdit *txtMinutes, *txtSeconds;
    QPlainTextEdit *txtResting, *txtDuringandAfter;
    std::array<QCheckBox*, 17> chkReason;
    // Screen 3
    std::array<QRadioButton*, 2> optBP, optHr;
    QLineEdit *txtBPHeart, *txtHR;
    QPlainTextEdit* txtComment;
    std::array<QCheckBox*, 6> chkCriteria;
    QLineEdit *txtNormStress, *txtEquivStress, *txtFunc, *txtAbnormalTest, *txtInadequate, *txtHighRisk;
    // Screen 4
    QTabWidget* tabResults;
    QPlainTextEdit *txtBaseLine, *txtDoppler, *txtConclusion1, *txtStressEcho, *txtConclusion2;

    QCheckBox *chkForm1, *chkForm2;
    QPushButton *cmdPrint, *cmdSave, *cmdCancel;

protected:
    void setUpStudy() override;
    void showPatient(const PatientHeader& h) override;
    void showRequest(const clsLogBook& log) override;
    TailSource tailSource() const override;
    void writeExamRow(platform::db::Connection& c) override;
    void print() override;
    ReportChoice report() const override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void InitStageGrids();
    void RecordToForm();
    void FormToRecord();
    void bindStudy();
    void printOrSave();

    StudyBinding study_;
    QButtonGroup *bpAnswer_, *hrAnswer_;
};

} // namespace results
