#pragma once
// The abdominal aorta examination ("B" in a package): the velocity,
// resistive index and waveform of eight sites from the aorta down to the
// common iliac arteries, the reason for referral, the description and the
// interpretation, with the cardiology fellow on the log book. Print / Save
// always saves before its preview.
#include "results/cerebro_abdominal/fellow_request_form.h"
#include "results/framework/study_binding.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTextEdit;

namespace platform::ui {
class GridEntry;
}

namespace results {

class frmAbdominalAorta : public FellowRequestForm {
    Q_OBJECT
public:
    explicit frmAbdominalAorta(QWidget* parent = nullptr);

    QLineEdit *txtStudyNum, *txtFileNum;
    QLineEdit *txtHeight, *txtWeight, *txtOccupation, *txtBP, *txtTapeNum;
    QLineEdit* txtReason;
    platform::ui::GridEntry* gdDuplex;
    QPlainTextEdit* txtRemarks;
    QTextEdit* txtInterpretation;
    QPushButton* cmdCoded;

private:
    void showRequest(const clsLogBook& log) override;
    TailSource tailSource() const override;
    void writeExamRow(platform::db::Connection& c) override;
    ReportChoice report() const override;
    void SetupExamGrid();
    void ShowExamRecord();
    void StoreExamRecord();

    StudyBinding study_;
};

} // namespace results
