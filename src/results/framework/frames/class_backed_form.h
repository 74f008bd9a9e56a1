#pragma once
// The frame of the result forms that keep their findings in an exam data
// class, on the log-book service frame: the request's box with the
// requesting doctor's, reader's and zip look-ups, the coded interpretation,
// the two screens, and Verify/Save, Save, Print / Save and Cancel. A form
// adds its exam to the first screen and fills the hooks.
#include "results/framework/frames/log_book_service_form.h"

#include <QString>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTextEdit;
class QVBoxLayout;

namespace platform::ui {
class TabControl;
}

namespace results {

class ZipRow;

struct ClassBackedDesign {
    const char* formName;
    QString caption;
    TailLayout tail;
    bool technologist = true; // the typed technologist box on the first screen
    QString interpretationCaption = QStringLiteral("Interpretation");
    ReportChoice report;
};

class ClassBackedForm : public LogBookServiceForm {
    Q_OBJECT
public:
    void Save_Heart() { runSave(SaveTrigger::Save); }

    QLineEdit* txtExamName;
    // doctor: txtDoctorId, cmdDoctor, txtDoctor; reader: txtReaderId, cmdReader, txtReader
    platform::ui::DatePicker* txtResultDate;
    QLineEdit *txtFileNum, *txtTapeNum, *txtHouseStreet, *txtBarangay, *txtPhoneNum;
    ZipRow* zip; // txtZipCode, cmdReader1, txtTown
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

    void showPatient(const PatientHeader& h) override;
    void showRequest(const clsLogBook& log) override;
    TailSource tailSource() const override;
    void writeExamRow(platform::db::Connection& c) override;
    ReportChoice report() const override;

private:
    ClassBackedDesign design_;
};

} // namespace results
