#pragma once
// The client echo edition with its own page: the patient and request, the
// attending doctor and the cardiologist, the previous exam and the tape
// number, the clinical diagnosis, the interpretation, and 97 study values
// typed on its measurement and Doppler page, filed in its own row and
// printed on its own report.
#include "results/echo/client_echo_form.h"
#include "results/framework/study_values.h"

namespace results {

class StudyBinding;

class frmEchoCardio_MOSK : public ClientEchoForm {
    Q_OBJECT
public:
    explicit frmEchoCardio_MOSK(QWidget* parent = nullptr);
    // The study values by name (Measure1 ... Doppler49).
    StudyValues& study() { return study_; }

    QLineEdit *txtPrevious, *txtTapeNum;

protected:
    void Form_Load() override;
    void writeExamRow(platform::db::Connection& c) override;
    void nextForm() override;

private:
    // The result row's values; the interpretation keeps backticks for
    // apostrophes, as stored and as shown.
    void bindResult(StudyBinding& binding);

    StudyValues study_;
};

} // namespace results
