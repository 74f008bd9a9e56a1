#pragma once
// The frame of the result forms a package exam opens: the patient panel with
// the civil status, the hospital panel, the result date, the requesting
// doctor and the reader with their look-ups, the address with the zip code
// looked up as it changes, the user who entered the result, and the buttons
// Save, Print / Save, Print w/o Saving and Cancel. The header is read from
// the request's own rows; a member adds its result pages and its print.
#include "results/framework/result_form.h"

class QComboBox;
class QGridLayout;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QTextEdit;
class QVBoxLayout;

namespace platform::ui {
class DatePicker;
}

namespace results {

class PatientPanel;
class HospitalPanel;
class StaffRow;

struct PackageFormDesign {
    const char* formName;
    // The window's caption until the exam catalogue names the request's exam.
    QString caption;
    // The captions of the requesting doctor's row and of the reader's row.
    QString doctorCaption, readerCaption;
    // What the log book takes after the reader.
    TailLayout tail;
    // "Coded" (the coded list into the member's interpretation box) and
    // "Verify/Save" (the save with the current user as its verifier).
    bool codedAndVerify = false;
};

class PackageForm : public ResultForm {
    Q_OBJECT
public:
    // The save with its bookkeeping; the message only when asked for. True
    // when it went through.
    bool Save_Heart(bool blnSaveResult);

    PatientPanel* patient;
    HospitalPanel* hospital;
    QComboBox* cmbCivilStatus;
    QLineEdit* txtCivilStatus;
    platform::ui::DatePicker* txtResultDate;
    QLineEdit *txtPhoneNum, *txtHouseStreet, *txtBarangay, *txtZipCode, *txtTown;
    QPushButton* cmdReader1; // beside the zip code
    StaffRow* doctor;        // txtDoctorId, cmdDoctor, txtDoctor
    StaffRow* reader;        // txtReaderId, cmdReader, txtReader
    QLineEdit *txtUserID, *txtUserName;
    QPushButton *cmdCoded = nullptr, *cmdVerify = nullptr; // when the design has them
    QPushButton *cmdSave, *cmdPrintSave, *cmdPrintOnly, *cmdCancel;

protected:
    PackageForm(PackageFormDesign design, QWidget* parent);

    // The stored exam row of a stored result into the member's pages.
    virtual void ShowExamRecord() = 0;
    // A stored result's header, for the member's own boxes of it; called
    // before ShowExamRecord.
    virtual void showStoredHeader(const RequestHeader&) {}
    // The values the member's tail slots take; the frame's own is the
    // verifier this opening set.
    virtual TailSource tailSource() const { return {QString(), QString(), verifier()}; }
    // The box "Coded" fills, for a design that has it.
    virtual QTextEdit* interpretationBox() { return nullptr; }

    // The save as a button starts it: the current user becomes the one who
    // entered the result, then the save runs.
    bool save(SaveTrigger trigger, bool messageAsked);
    // "&Print w/o Saving": asks first; Yes prints what the form shows, storing nothing.
    void printWithoutSaving();
    // The patient's name as the header shows it, for a report: family name,
    // ", ", " ", given name, " ", middle name.
    QString patientName() const;

    // Between the details and the buttons, for the member's result pages.
    QVBoxLayout* body;
    // The button row, for a member's further buttons.
    QHBoxLayout* buttons;

    void Form_Load() override;
    ResultSaveContext saveContext() const override;

private:
    void showPatient();
    void showRequest();
    void lookUpZip();
    PackageFormDesign design_;
    bool zipBusy_ = false;
};

} // namespace results
