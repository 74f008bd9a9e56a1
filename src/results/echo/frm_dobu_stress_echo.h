#pragma once
// The dobutamine stress echo's result form ("N"): the 2-D echo frame's
// stress edition over the program's one dobutamine stress echo record,
// saved with the log-book letter "N" and printed on the department's
// stress echo report.
#include "results/echo/cls_dobu_stress_echo.h"
#include "results/framework/frames/echo_2d_form.h"

namespace results {

class frmDobuStressEcho : public Echo2dForm {
    Q_OBJECT
public:
    explicit frmDobuStressEcho(QWidget* parent = nullptr);

protected:
    void RecordToForm() override;
    void writeExamRow(platform::db::Connection& c) override;
    void print() override;

private:
    void FormToRecord();
};

// Registers the dobutamine stress echo result form by name.
void installDobuStressEchoForms();

} // namespace results
