#pragma once
// The abdominal aorta examination ("B" in a package): the velocity,
// resistive index and waveform of eight sites from the aorta down to the
// common iliac arteries, the reason for referral, the description and the
// interpretation, with the cardiology fellow on the log book. Print / Save
// always saves before its preview.
#include "results/framework/frames/log_book_service_form.h"
#include "results/framework/study_binding.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTextEdit;

namespace platform::ui {
class GridEntry;
}

namespace results {

class ZipRow;

class frmAbdominalAorta : public LogBookServiceForm {
    Q_OBJECT
public:
    explicit frmAbdominalAorta(QWidget* parent = nullptr);
    void Save_Heart() { runSave(SaveTrigger::Save); }

    QLineEdit *txtStudyNum, *txtFileNum, *txtPhoneNum, *txtHouseStreet, *txtBarangay;
    QLineEdit *txtHeight, *txtWeight, *txtOccupation, *txtBP, *txtTapeNum;
    platform::ui::DatePicker* txtResultDate;
    StaffRow* fellow; // txtCardioFellowID, cmdCardioFellow, txtCardioFellow
    ZipRow* zip;      // txtZipCode, cmdReader1, txtTown
    QTabWidget* SSTab1;
    QLineEdit* txtReason;
    platform::ui::GridEntry* gdDuplex;
    QPlainTextEdit* txtRemarks;
    QTextEdit* txtInterpretation;
    QPushButton *cmdCoded, *cmdVerify, *cmdSave, *cmdPrint, *cmdCancel;

private:
    void showPatient(const PatientHeader& h) override;
    void showRequest(const clsLogBook& log) override;
    TailSource tailSource() const override;
    void writeExamRow(platform::db::Connection& c) override;
    ReportChoice report() const override;
    void SetupExamGrid();
    void ShowExamRecord();
    void StoreExamRecord();

    StudyBinding study_;
};

} // namespace results
