#pragma once
// The resting ECG's result form ("I"): the patient and request, nine
// findings, the interpretation, and Save, Verify and Print/Save.
#include "results/framework/frames/log_book_service_form.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <array>

namespace results {

class ZipRow;

class frmAddECG : public LogBookServiceForm {
    Q_OBJECT
public:
    explicit frmAddECG(QWidget* parent = nullptr);
    void Save_Heart();

    platform::ui::DatePicker* dtpResultDate;
    QLineEdit *txtResultTime, *txtStudyNum, *txtFileNum, *txtHouseStreet, *txtBarangay, *txtResident;
    ZipRow* zip;
    QTabWidget* tabDetails;
    std::array<QLineEdit*, 9> txtResult;
    QTextEdit* rtfInterpretation;
    QPushButton *cmdVerify, *cmdPrint, *cmdSave, *cmdCancel;

protected:
    void setUpStudy() override;
    void showPatient(const PatientHeader& h) override;
    void showRequest(const clsLogBook& log) override;
    TailSource tailSource() const override;
    void writeExamRow(platform::db::Connection& c) override;
    ReportChoice report() const override;

private:
    void loadECG();
    // The request's values the save sends back.
    QString fellowId_, fellowName_;
};

// Registers the ECG result forms by name.
void installEcgForms();

} // namespace results
