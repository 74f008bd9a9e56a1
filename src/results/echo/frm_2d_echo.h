#pragma once
// The 2-D echocardiogram's result form ("A" at NORBA): the 2-D echo frame
// over the request's stored study, saved with the log-book letter "A" and
// printed on the department's echo report.
#include "results/echo/cls_2d_echo.h"
#include "results/framework/frames/echo_2d_form.h"

namespace results {

class frm2dEcho : public Echo2dForm {
    Q_OBJECT
public:
    explicit frm2dEcho(QWidget* parent = nullptr);

protected:
    void RecordToForm() override;
    void writeExamRow(platform::db::Connection& c) override;
    void print() override;

private:
    cls2DEcho record_;
};

// Registers the 2-D echo result form by name.
void install2dEchoForms();

} // namespace results
