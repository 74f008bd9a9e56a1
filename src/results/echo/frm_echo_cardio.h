#pragma once
// The adult echocardiogram's result form ("C", "L"): the patient and request,
// the attending doctor and the reading cardiologist, the study's typed
// header and interpretation, and its 107 measurements, which are typed on
// the measurement page of the reader's format.
#include "results/framework/frames/echo_form.h"
#include "results/framework/measurement_page.h"
#include "results/framework/study_binding.h"

#include <QHash>
#include <QLineEdit>
#include <QPushButton>

namespace platform::ui {
class TextEditor;
} // namespace platform::ui

namespace results {

class frmEchoCardio : public EchoForm, public StudyFields {
    Q_OBJECT
public:
    explicit frmEchoCardio(QWidget* parent = nullptr);
    void cmdSave_Click();

    // The reader's code as the typed look-up (Enter in the reader's name) found it.
    const QString& Reader() const;
    void setReader(const QString& value);
    // Kept as set; the form stores the boxes' texts, not these.
    const QString& ReaderID() const { return readerId_; }
    void setReaderID(const QString& value) { readerId_ = value; }
    const QString& Interpretation() const { return interpretation_; }
    void setInterpretation(const QString& value) { interpretation_ = value; }
    const QString& DateDone() const { return dateDone_; }
    void setDateDone(const QString& value) { dateDone_ = value; }
    // The study's values by name (Lv_Ed ... NV6); an unknown name is a fault.
    QString studyField(const QString& name) const override;
    void setStudyField(const QString& name, const QString& value) override;

    QLineEdit *txtStudNo, *txtCfileNo, *txtHeight, *txtWeight;
    QLineEdit* mskDateDone; // never shown: the stored date done, saved back as it was
    platform::ui::TextEditor* txtRemark;
    QPushButton *cmdList, *cmdNext, *cmdSavePrint, *cmdSave, *cmdIgnore, *cmdExit;

protected:
    void Form_Load() override;
    ResultSaveContext saveContext() const override;
    void writeExamRow(platform::db::Connection& c) override;
    void print() override;

private:
    void loadStoredResult();
    void nextForm();
    void savePrint();
    void askToClose(const QString& question);

    QHash<QString, QString> study_;
    StudyBinding binding_;
    QString readerId_, interpretation_, dateDone_;
    // The request's values the save sends back.
    QString report_; // the template Save and Print chose
};

// Registers the adult echo result form by name.
void installEchoForms();

} // namespace results
