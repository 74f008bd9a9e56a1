#pragma once
// The stage-grid dobutamine stress echocardiography result: the whole study
// typed into one grid of ten stages by seven observations, with the reasons
// for termination, the maximal heart rate, the interpretation, the two
// technologists and the lab consultant on a second page. Saved into its own
// table, printed through a staged report; nothing in the program opens it
// but its name in the result form registry.
#include "results/framework/result_form.h"
#include "results/framework/study_binding.h"

#include <QDateTime>

class QLabel;
class QTextEdit;

namespace platform::ui {
class FlexGrid;
class GridCellEditor;
class TabControl;
} // namespace platform::ui

namespace results {

class PatientPanel;
class HospitalPanel;
struct PrintPlan;

class frmDobutamine : public ResultForm {
    Q_OBJECT
public:
    explicit frmDobutamine(QWidget* parent = nullptr);
    void Save_Heart();
    // What Save / Print prints: the study and the patient's line, staged
    // for the report, which takes no parameter.
    PrintPlan printPlan() const;

    PatientPanel* patient;
    HospitalPanel* hospital;
    QLineEdit *txtExamName, *txtResultDate, *txtEchoNumber, *txtDoctor, *txtReader, *txtWeight;
    QPushButton *cmdDoctor, *cmdReader;
    platform::ui::TabControl* SSTab1;
    platform::ui::FlexGrid* grdTable;
    platform::ui::GridCellEditor* txtEntry;
    QTextEdit *txtRea4Term, *txtMaxHrtRate, *txtInterpret;
    QLineEdit *txtTech1, *txtTech2, *txtLabCon;
    QPushButton *cmdPrint, *cmdSave, *cmdClose;

    const QString& strDoctorCode() const { return doctorCode_; }
    const QString& strReaderCode() const { return readerCode_; }

    void done(int result) override;

protected:
    void Form_Load() override;
    ResultSaveContext saveContext() const override;
    void writeExamRow(platform::db::Connection& c) override;
    void print() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void InitStageTable();
    void fitGrid();
    // Lays the cell editor over its cell, 20 twips up and to the left.
    void offsetEditor();
    void lookUp(QLineEdit& box, QString& code);

    StudyBinding study_;
    QLabel* stageCaption_;
    QString doctorCode_, readerCode_;
    bool closedByButton_ = false;
};

} // namespace results
