#pragma once
// The carotid report ("C" and "F" in a package): the reason for the exam,
// the B-mode findings and spectral analysis of each carotid and the
// interpretation, with the cardiology fellow and the technologist on the
// log book; printed on two templates, one preview after the other.
#include "results/cerebro_abdominal/fellow_request_form.h"
#include "results/framework/study_binding.h"

class QLineEdit;
class QPlainTextEdit;

namespace results {

class frmCerebro : public FellowRequestForm {
    Q_OBJECT
public:
    explicit frmCerebro(QWidget* parent = nullptr);

    QLineEdit *txtFileNum, *txtTapeNum, *txtTechnologist;
    QLineEdit *txtHeight, *txtWeight, *txtBP, *txtOccupation;
    QLineEdit* txtReason;
    QPlainTextEdit *txtRTBmode, *txtLftBmode, *txtStenosis, *txtStenosis2, *txtInterpretation, *txtImpression;

private:
    void showRequest(const clsLogBook& log) override;
    TailSource tailSource() const override;
    void writeExamRow(platform::db::Connection& c) override;
    void print() override;
    ReportChoice report() const override;
    void ShowExamRecord();
    void StoreExamRecord();

    StudyBinding study_;
};

// Registers the carotid report and the abdominal aorta forms.
void installCarotidAbdominalForms();

} // namespace results
