#pragma once
// The treadmill stress echo's result form ("S"): the 2-D echo frame's
// treadmill edition over the program's one stress echo record, saved with
// the log-book code "V" and printed on the department's treadmill echo report.
#include "results/echo/cls_stress_echo.h"
#include "results/framework/frames/echo_2d_form.h"

#include <array>

namespace results {

class frmTreadmillStressEcho : public Echo2dForm {
    Q_OBJECT
public:
    explicit frmTreadmillStressEcho(QWidget* parent = nullptr);

    QLineEdit *txtBaselineECG, *txtBaselineEcho;
    platform::ui::RichTextBox *rtfStressTest, *rtfStressEcho;
    std::array<QLineEdit*, 4> txtConclusion;

protected:
    void RecordToForm() override;
    void writeExamRow(platform::db::Connection& c) override;
    void print() override;

private:
    void FormToRecord();
};

// Registers the treadmill stress echo result form by name.
void installTreadmillStressEchoForms();

} // namespace results
