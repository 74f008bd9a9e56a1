#pragma once
// The frame of the result forms that keep their findings in an exam data
// class: the patient and hospital panels, the request header from the
// log-book service, the requesting doctor's, reader's and zip look-ups, the
// coded interpretation, the two screens, and Verify/Save, Save, Print / Save
// and Cancel. A form adds its exam to the first screen and fills the hooks.
#include "results/framework/result_form.h"

#include <QString>

class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTextEdit;
class QVBoxLayout;

namespace platform::ui {
class DatePicker;
class TabControl;
} // namespace platform::ui

namespace results {

class PatientPanel;
class HospitalPanel;
class StaffRow;
class ZipRow;
class TechnicianBox;

struct ClassBackedDesign {
    const char* formName;
    QString caption;
    TailLayout tail;
    bool technologist = true; // the typed technologist box on the first screen
    QString interpretationCaption = QStringLiteral("Interpretation");
    QString report;        // the template beside the program
    QString reportCaption; // the preview's
};

class ClassBackedForm : public ResultForm {
    Q_OBJECT
public:
    void Save_Heart() { runSave(SaveTrigger::Save); }

    PatientPanel* patient;
    HospitalPanel* hospital;
    QLineEdit* txtExamName;
    StaffRow* doctor; // txtDoctorId, cmdDoctor, txtDoctor
    StaffRow* reader; // txtReaderId, cmdReader, txtReader
    platform::ui::DatePicker* txtResultDate;
    QLineEdit *txtFileNum, *txtTapeNum, *txtHouseStreet, *txtBarangay, *txtPhoneNum;
    ZipRow* zip; // txtZipCode, cmdReader1, txtTown
    TechnicianBox* txtTechnician;
    platform::ui::TabControl* sstbMain;
    QLineEdit* txtTechnologist = nullptr; // none when the design has none
    QPlainTextEdit *txtRemarks, *txtHistory;
    QTextEdit* rtfInterpretation;
    QPushButton *cmdCoded, *cmdVerify, *cmdSave, *cmdPrint, *Command1;

protected:
    ClassBackedForm(ClassBackedDesign design, QWidget* parent = nullptr);

    // The stored findings into the boxes and grid; nothing changes when the
    // exam has no row for the request.
    virtual void ShowExamRecord() = 0;
    // The boxes and grid into the exam data class.
    virtual void StoreExamRecord() = 0;
    // The exam data class's save, inside the save's transaction.
    virtual void SaveExamRecord(platform::db::Connection& c) = 0;

    // Where the form's exam stands on the first screen, above the technologist and the comment.
    QVBoxLayout* examArea;

    void Form_Load() override;
    ResultSaveContext saveContext() const override;
    void writeExamRow(platform::db::Connection& c) override;
    void print() override;

private:
    void loadRequest();
    ClassBackedDesign design_;
    bool requestFound_ = false;
};

} // namespace results
