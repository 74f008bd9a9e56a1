#pragma once
// The frame of the two transcranial result forms: the patient and request
// through the shared log-book service, the requesting doctor, the reader and
// a typed cardio fellow, the zip code, a result date that puts back the
// loaded date when it refuses a later one, and a tabbed study whose grid and
// texts the layout brings. Verify/Save and Save close after the save,
// Print / Save stays open over its preview.
#include "results/framework/frames/log_book_service_form.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace platform::ui {
class GridEntry;
}

namespace results {

class StudyBinding;
class ZipRow;

class TranscranialForm : public LogBookServiceForm {
    Q_OBJECT
public:
    void Save_Heart();

    QLineEdit *txtFileNum, *txtPhoneNum, *txtHouseStreet, *txtBarangay;
    platform::ui::DatePicker* txtResultDate;
    ZipRow* zip;
    StaffRow* fellow;
    QTabWidget* SSTab1;
    platform::ui::GridEntry* gdTrans;
    // The captions over the grid's two halves, left and right.
    QLabel *Label4_13, *Label4_14;
    QLineEdit* txtReason;
    QPlainTextEdit *txtExtracFindings, *txtTransFindings, *txtComments, *txtImpression;
    QPushButton *cmdVerify, *cmdPrint, *cmdSave, *cmdCancel;

protected:
    // The layout's captions over the halves of its grid and its report.
    TranscranialForm(const QString& objectName, const QString& leftHalf, const QString& rightHalf, ReportChoice report, QWidget* parent);

    // The grid's size, widths and captions; first thing at each load.
    virtual void SetupExamGrid() = 0;
    // A stored result's study from the shared record, after its header.
    virtual void ShowExamRecord() = 0;
    // The study into the shared record, then the record's save.
    virtual void saveExam(platform::db::Connection& c) = 0;

    // The boxes both layouts keep, bound to the study's columns.
    void bindCommon(StudyBinding& study);

private:
    void setUpStudy() final;
    void showPatient(const PatientHeader& h) final;
    void showRequest(const clsLogBook& log) final;
    TailSource tailSource() const final;
    void writeExamRow(platform::db::Connection& c) final;
    ReportChoice report() const final { return report_; }

    ReportChoice report_;
    // What the load put in the result date, which a refused date gives back.
    QVariant loadedDate_;
};

} // namespace results
