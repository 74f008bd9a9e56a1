#pragma once
// The frame of the arterial result forms of the limbs, on the log-book-service
// frame: the requesting doctor and the reader, the hidden cardio-fellow row,
// the result date that refuses a later day, the address with its zip look-up
// and the phone, the file and tape numbers; under the study the technician,
// Verify/Save, Save, Cancel and Print / Save by the two form boxes. A member
// adds its study to the exam tab and says what goes where.
#include "results/framework/frames/log_book_service_form.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

class QGroupBox;
class QTabWidget;

namespace results {

class ZipRow;

class ArterialForm : public LogBookServiceForm {
    Q_OBJECT
public:
    void Save_Heart();

    QLineEdit *txtCardioFellowID, *txtCardioFellow;
    QPushButton* cmdCardioFellow;
    platform::ui::DatePicker* txtResultDate;
    QLineEdit *txtHouseStreet, *txtBarangay, *txtPhoneNum, *txtFileNum, *txtTapeNum;
    QLineEdit *txtOccupation, *txtHeight, *txtWeight, *txtBP;
    ZipRow* zip;
    QGroupBox* frameDetails;
    QTabWidget* SSTab1;
    QLabel* imgTechnician;
    QPushButton *cmdVerify, *cmdSave, *cmdCancel, *cmdPrint;
    QCheckBox *chkForm1, *chkForm2;

protected:
    // The member's caption; the member then fills SSTab1 and lays the form out.
    // Print / Save asks whether to view without saving once the inquiry was
    // opened, unless the member always saves first.
    ArterialForm(const QString& objectName, const QString& caption, TailLayout tail, QWidget* parent, bool asksToView = true);
    // The panels, the staff and address rows and the exam tab over the
    // buttons; Tab reaches the technician line after the exam's last box.
    void layOutExam();
    // A captioned box of the member's in the doctor and address frame, on the
    // hidden fellow's row, under the reader.
    void addUnderReader(const QString& caption, QWidget* box);

    // The member's grid, before anything is put into it.
    virtual void SetupExamGrid() = 0;
    // A new result's own step of the load, whether its request is found or not.
    virtual void newResult() {}
    // A stored result's record into the controls, once its header is shown.
    virtual void ShowExamRecord(const clsLogBook& log) = 0;
    // The "Form 2" report; report() is "Form 1"'s.
    virtual ReportChoice secondReport() const = 0;

private:
    QGroupBox* staff_;
    void setUpStudy() final;

protected:
    void showPatient(const PatientHeader& h) override;
    void showRequest(const clsLogBook& log) override;
    // The reports of the ticked boxes, "Form 1" first, each after the last one's viewer closed.
    void print() override;
};

} // namespace results
