#pragma once
// The transcranial scan ("M" inside a package): depth, velocities and
// pulsatility index per acoustic window and vessel, right and left, on a
// 13 by 7 grid; saved through two calls, the second for the ICA and PCA2 lines.
#include "results/cerebro_abdominal/transcranial_form.h"
#include "results/framework/study_binding.h"

namespace results {

class frmTranscranialScan : public TranscranialForm {
    Q_OBJECT
public:
    explicit frmTranscranialScan(QWidget* parent = nullptr);

protected:
    void SetupExamGrid() override;
    void ShowExamRecord() override;
    void saveExam(platform::db::Connection& c) override;

private:
    void StoreExamRecord();
    StudyBinding scan_, addInfo_;
};

} // namespace results
