#pragma once
// The client edition of the 2-D echocardiogram's result form ("A" at PERAN):
// the study header with its tape, vital signs and study quality, two rows
// of M-mode and one of Doppler measurements without normal values, the
// valve and wall-motion grid and the findings, written to its own table.
#include "results/framework/frames/echo_2d_header.h"
#include "results/framework/result_form.h"
#include "results/framework/study_binding.h"

#include <QVector>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace platform::ui {
class FlexGrid;
class GridCellEditor;
class RichTextBox;
class TabControl;
} // namespace platform::ui

namespace results {


class frm_2dEcho : public ResultForm, public Echo2dHeader {
    Q_OBJECT
public:
    explicit frm_2dEcho(QWidget* parent = nullptr);

    void cmdSave_Click() { runSave(SaveTrigger::Save); }
    void cmdPrint_Click() { runSave(SaveTrigger::PrintSave); }
    void Save_Heart() { runSave(SaveTrigger::Save); }

    QLineEdit *txtTapeNum, *txtTapeBegin, *txtTapeEnd, *txtHeight, *txtWeight, *txtBP, *txtHR, *txtRHY;
    QCheckBox *chkQuality, *chkExcellent, *chkGood, *chkFair, *chkPoor;
    QComboBox* cmbType; // never shown, so no type is ever chosen
    platform::ui::RichTextBox *rtfReason, *rtfTestStartEnd, *rtfInterpretation;
    platform::ui::TabControl* SSTab1;
    QVector<QLineEdit*> txtResult; // 27
    QVector<QLineEdit*> txtNormal; // 18, never filled
    platform::ui::FlexGrid* flxDoppler;
    platform::ui::GridCellEditor* txtEntry;

protected:
    void Form_Load() override;
    ResultSaveContext saveContext() const override;
    void writeExamRow(platform::db::Connection& c) override;
    void print() override;

private:
    void InitEchoGrid();
    void LoadEchoRecord();

    StudyBinding study_;
};

// Registers the client 2-D echo result form by name.
void installClient2dEchoForms();

} // namespace results
