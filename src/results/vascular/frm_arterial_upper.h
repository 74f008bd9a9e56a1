#pragma once
// The arterial study of both arms (package letter "E"): a velocity and a
// waveform for five arteries of each arm on the grid, the evaluation diagram,
// the technologist, the comment and the interpretation, saved into the shared
// arterial upper record and printed as the evaluation and the duplex scan.
#include "results/framework/frames/arterial_form.h"

class QPlainTextEdit;

namespace platform::ui {
class GridEntry;
}

namespace results {

class frmArterialUpper : public ArterialForm {
    Q_OBJECT
public:
    explicit frmArterialUpper(QWidget* parent = nullptr);

    platform::ui::GridEntry* gdDetails;
    QPushButton* cmdEvaluation;
    QLineEdit* txtTechnologist;
    QPlainTextEdit *txtRemarks, *txtInterpretation;

protected:
    void SetupExamGrid() override;
    void newResult() override;
    void ShowExamRecord(const clsLogBook& log) override;
    TailSource tailSource() const override;
    void writeExamRow(platform::db::Connection& c) override;
    ReportChoice report() const override;
    ReportChoice secondReport() const override;

private:
    void StoreExamRecord();
};

// Registers the arterial result forms by name.
void installArterialForms();

} // namespace results
