#pragma once
// The echo cardiosonogram's result form ("D" at ZUNA, "EchoAdult"): the
// patient and request, the attending doctor and the reading cardiologist,
// the clinical diagnosis, the interpretation and the 168 study values, which
// the pages of the cardiologist's edition edit. The save files the result
// through the edition's writer; Print/Save prints the edition's report.
#include "results/echo/cardiosonogram_study.h"
#include "results/framework/frames/echo_form.h"
#include "results/framework/frames/next_form_hint.h"

class QLabel;
class QPlainTextEdit;
class QTimer;

namespace platform::ui {
class TextEditor;
class ToolbarButton;
} // namespace platform::ui

namespace results {

class StudyBinding;

class frmEchoCardiosonogram : public EchoForm {
    Q_OBJECT
public:
    explicit frmEchoCardiosonogram(QWidget* parent = nullptr);
    void cmdSave_Click();
    // A tick of tmrLight: the label spells "Next Form..." out letter by
    // letter, holds it a tick, and starts again.
    void tmrLight_Timer() { hint_.tick(); }

    // The study values by name (Measure1 ... Doopler42), as the pages left them.
    CardiosonogramStudy& study() { return study_; }

    QPlainTextEdit* txtClinical;
    platform::ui::TextEditor* txtInterpretation;
    platform::ui::ToolbarButton *cmdList, *cmdNext, *cmdNext2;
    QLabel* labelnext;
    QPushButton *cmdSavePrint, *cmdSave, *cmdexit;
    QTimer* tmrLight;

protected:
    void Form_Load() override;
    ResultSaveContext saveContext() const override;
    void writeExamRow(platform::db::Connection& c) override;
    void print() override;
    void changeEvent(QEvent* event) override;

private:
    // The result row's values: the result date, the clinical diagnosis, the
    // interpretation with backticks for apostrophes, and the study.
    void bindResult(StudyBinding& binding);
    // The Doppler page is offered for the exam its cardiologist's edition names.
    void applyDopplerRule();
    void nextForm();

    CardiosonogramStudy study_;
    NextFormHint hint_;
};

// Registers the echo cardiosonogram's result form by name.
void installCardiosonogramForms();

} // namespace results
