#pragma once
// The hemodynamic study of a package ("Hemodynamic Cardiovascular
// Laboratory"): the package frame with the request's doctor as the
// angiographer, the cardio fellow in the reader's place, and one
// interpretation; stored through its own writer, read back through the
// server's search of stored results, printed with four values.
#include "results/framework/frames/package_form.h"
#include "results/framework/study_binding.h"

class QGroupBox;

namespace platform::ui {
class RichTextBox;
}

namespace results {

class frmAddHemodynamic : public PackageForm {
    Q_OBJECT
public:
    explicit frmAddHemodynamic(QWidget* parent = nullptr);

    QGroupBox* fraInterpretation;
    platform::ui::RichTextBox* rtfInterpretation;

protected:
    void ShowExamRecord() override;
    void writeExamRow(platform::db::Connection& c) override;
    // The report of what the form shows: the request number, the patient's
    // name, the angiographer and the cardio fellow.
    void print() override;

private:
    StudyBinding study_;
};

// Registers the package result forms.
void installPackageForms();

} // namespace results
