#pragma once
// The cardiac event recording: the recorder model, its start time, hook-up
// date and number, the indications or symptoms, the medications and the
// interpretation, all stored and printed as typed. Nothing in the program
// opens it; it is built as the twin of the ambulatory ECG report.
#include "results/ambulatory/ambulatory_form.h"

#include <array>

class QRadioButton;
class QTextEdit;

namespace results {

class frmCardiac : public AmbulatoryForm {
    Q_OBJECT
public:
    explicit frmCardiac(QWidget* parent = nullptr);

    QTextEdit *txtIndications, *txtMedications, *txtInterpret;
    std::array<QRadioButton*, 3> optDevice;
    QLineEdit *txtStartTime, *txtHookUpDate, *txtRecordNo;

protected:
    void showNewResult(const QString& now) override;
    QWidget* activationBox() const override;
    PrintPlan reportPlan() const override;

private:
    // "1", "2" or "3" for the chosen model, empty when none is.
    QString deviceCode() const;
};

} // namespace results
