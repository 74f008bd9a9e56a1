#pragma once
// The carotid report ("C" and "F" in a package): the reason for the exam,
// the B-mode findings and spectral analysis of each carotid and the
// interpretation, with the cardiology fellow and the technologist on the
// log book; printed on two templates, one preview after the other.
#include "results/framework/frames/log_book_service_form.h"
#include "results/framework/study_binding.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace results {

class ZipRow;

class frmCerebro : public LogBookServiceForm {
    Q_OBJECT
public:
    explicit frmCerebro(QWidget* parent = nullptr);
    void Save_Heart() { runSave(SaveTrigger::Save); }

    QLineEdit *txtFileNum, *txtTapeNum, *txtTechnologist, *txtPhoneNum, *txtHouseStreet, *txtBarangay;
    QLineEdit *txtHeight, *txtWeight, *txtBP, *txtOccupation;
    platform::ui::DatePicker* txtResultDate;
    StaffRow* fellow; // txtCardioFellowID, cmdCardioFellow, txtCardioFellow
    ZipRow* zip;      // txtZipCode, cmdReader1, txtTown
    QTabWidget* SSTab1;
    QLineEdit* txtReason;
    QPlainTextEdit *txtRTBmode, *txtLftBmode, *txtStenosis, *txtStenosis2, *txtInterpretation, *txtImpression;
    QPushButton *cmdVerify, *cmdSave, *cmdPrint, *cmdCancel;

private:
    void showPatient(const PatientHeader& h) override;
    void showRequest(const clsLogBook& log) override;
    TailSource tailSource() const override;
    void writeExamRow(platform::db::Connection& c) override;
    void print() override;
    ReportChoice report() const override;
    void ShowExamRecord();
    void StoreExamRecord();

    StudyBinding study_;
};

// Registers the carotid report and the abdominal aorta forms.
void installCarotidAbdominalForms();

} // namespace results
