#pragma once
// The pediatric echo's result form ("D" at ZUNA, "EchoPedia"): the patient
// and request, the attending doctor and the reading cardiologist, the
// clinical diagnosis, the weight, the interpretation and the 125 study
// values, which the measurement page edits. The save files the log book, the
// pediatric echo format and the result row; Print/Save prints "EchoPedia.rpt".
#include "results/framework/frames/echo_form.h"
#include "results/framework/frames/next_form_hint.h"
#include "results/framework/study_values.h"

class QLabel;
class QPlainTextEdit;
class QTimer;

namespace platform::ui {
class TextEditor;
class ToolbarButton;
} // namespace platform::ui

namespace results {

class StudyBinding;

class frmEchoPedia : public EchoForm {
    Q_OBJECT
public:
    explicit frmEchoPedia(QWidget* parent = nullptr);
    void cmdSave_Click();
    void tmrLight_Timer() { hint_.tick(); }

    // The study values by name (Measure1 ... Mitral7), as the page left them.
    StudyValues& study() { return study_; }

    QPlainTextEdit* txtClinical;
    QLineEdit* txtWeight;
    platform::ui::TextEditor* txtInterpretation;
    platform::ui::ToolbarButton *cmdList, *cmdNext;
    QPushButton *cmdSavePrint, *cmdSave, *cmdexit;
    QLabel* labelnext;
    QTimer* tmrLight;

protected:
    void Form_Load() override;
    ResultSaveContext saveContext() const override;
    void writeExamRow(platform::db::Connection& c) override;
    void print() override;

private:
    // The result row's values: the request number as the box shows it, the
    // result date, the weight, the clinical diagnosis, the interpretation
    // with backticks for apostrophes, and the study.
    void bindResult(StudyBinding& binding);

    StudyValues study_;
    NextFormHint hint_;
};

// Registers the pediatric echo's result form by name.
void installEchoPediaForms();

} // namespace results
