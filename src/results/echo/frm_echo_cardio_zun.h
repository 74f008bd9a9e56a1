#pragma once
// The one-page client edition of the echo cardiosonogram: the patient and
// request, the attending doctor and the cardiologist, the clinical diagnosis,
// the interpretation as typed, and the 78 values of the cardiosonogram's
// measurement page, filed through the cardiosonogram's measurement-page
// writer and printed on its report.
#include "results/echo/client_echo_form.h"
#include "results/framework/study_values.h"

namespace results {

class StudyBinding;

class frmEchoCardio_ZUN : public ClientEchoForm {
    Q_OBJECT
public:
    explicit frmEchoCardio_ZUN(QWidget* parent = nullptr);
    // The measurement page's values by name (Measure1 ... Pressure7).
    StudyValues& study() { return study_; }

protected:
    void Form_Load() override;
    void writeExamRow(platform::db::Connection& c) override;
    void nextForm() override;

private:
    // The result row's values: the result date, the clinical diagnosis, the
    // interpretation as typed, and the study.
    void bindResult(StudyBinding& binding);

    StudyValues study_;
};

// Registers the client echo editions by name; nothing in the program opens them.
void installClientEchoForms();

} // namespace results
