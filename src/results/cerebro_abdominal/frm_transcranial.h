#pragma once
// The transcranial Doppler ("Transcranial Ultrasonology"): mean velocity and
// pulsatility index, right and left, of eleven cerebral arteries and
// collateral pathways on a 12 by 5 grid, saved in one call.
#include "results/cerebro_abdominal/transcranial_form.h"
#include "results/framework/study_binding.h"

namespace results {

class frmTranscranial : public TranscranialForm {
    Q_OBJECT
public:
    explicit frmTranscranial(QWidget* parent = nullptr);

protected:
    void SetupExamGrid() override;
    void ShowExamRecord() override;
    void saveExam(platform::db::Connection& c) override;

private:
    void StoreExamRecord();
    StudyBinding study_;
};

// Registers the cerebrovascular result forms.
void installCerebroForms();

} // namespace results
