#pragma once
// The frame of the two ambulatory report forms, child windows of the main
// window: the patient and hospital panels, the exam with the attending doctor
// and the cardiologist, the member's result area, and Save and Print, Save,
// Ignore and Exit. A save keeps the form open; the form prints through the
// older report control from what its report procedure staged; a change not
// saved is asked about on closing, and a stored result's window shows the
// result inquiry again or closes it as it goes.
#include "results/framework/print_plan.h"
#include "results/framework/result_form.h"
#include "results/framework/study_binding.h"

class QAbstractButton;

namespace results {

class PatientPanel;
class HospitalPanel;
class StaffRow;

class AmbulatoryForm : public ResultForm {
    Q_OBJECT
public:
    bool MDIChild() const override { return true; }
    bool DataChanged() const { return dataChanged_; }

    void cmdSave_Click();
    void cmdSavePrint_Click();
    void cmdExit_Click();

    PatientPanel* patient;
    HospitalPanel* hospital;
    QLineEdit *txtExamName, *txtResultDate;
    StaffRow *doctor, *reader; // the codes are kept in hidden boxes
    QPushButton *cmdSavePrint, *cmdSave, *cmdIgnore, *cmdExit;

protected:
    AmbulatoryForm(const QString& objectName, const QString& caption, const server::exam::Writer& writer, QWidget* parent);
    // Puts the member's result area between the exam panel and the buttons.
    void setResultArea(QWidget* area);
    // A change of the box's text, or a click of the button, marks the result changed.
    void marksChange(QLineEdit* box);
    void marksChange(QTextEdit* box);
    void marksChange(QAbstractButton* button);
    // A multi-line box of `lines` lines, with its vertical scroll bar.
    static QTextEdit* multiLineBox(QWidget* parent, const char* name, int lines);
    // Enter in the multi-line box keeps its line break and then moves on.
    void entersThenMovesOn(QTextEdit* box);
    // Enter in the control does nothing: it neither moves on nor reaches the form.
    void staysOnEnter(QWidget* control);

    // A new result's boxes, given the server's date and time as the form writes it.
    virtual void showNewResult(const QString& now) = 0;
    // The box that takes the focus whenever the window becomes active.
    virtual QWidget* activationBox() const = 0;
    // The report procedure, its values from the form as it stands, and the template.
    virtual PrintPlan reportPlan() const = 0;
    // The patient's name as the reports print it: family, ", ", given, " ", middle.
    QString patientName() const;

    void Form_Load() override;
    ResultSaveContext saveContext() const override;
    void writeExamRow(platform::db::Connection& c) override;
    void print() override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

    StudyBinding study_;

private:
    bool save(SaveTrigger trigger);
    bool dataChanged_ = false;
    bool exitRequested_ = false;
    bool closing_ = false;
};

} // namespace results
