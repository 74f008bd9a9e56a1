#pragma once
// The frame of the 2-D echo result forms: the patient and request, the
// attending physician and the reading cardiologist, the patient type with
// the echo normal values it brings, the clinical information, the pages of
// M-mode and Doppler measurements, studies and findings, and the Doppler
// grid of the four valves. A member form names its study, its log-book
// letter and its report. The dobutamine stress echo edition keeps the adult
// values without a choice, puts the studies beside the measurements, the
// stress study's entries over the Doppler grid and its interpretation and
// conclusion on a page of their own, and shows every row whoever reads it.
// The treadmill stress echo edition is the stress layout without the
// dobutamine study's entries, with the study number in the exam frame; its
// member adds its own conclusion page, and Escape in the Doppler grid
// reopens the cell's box.
#include "results/framework/frames/echo_2d_header.h"
#include "results/framework/result_form.h"

#include <QHash>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace platform::ui {
class FlexGrid;
class GridCellEditor;
class RichTextBox;
class TabControl;
} // namespace platform::ui

namespace results {


enum class Echo2dEdition { TwoD, DobutamineStress, TreadmillStress };

class Echo2dForm : public ResultForm, public Echo2dHeader {
    Q_OBJECT
public:
    // Save, or Print / Save: the 2-D echo refuses them until a patient type is picked.
    void cmdSave_Click();
    void cmdPrint_Click();
    void Save_Heart() { runSave(SaveTrigger::Save); }

    // A measurement, normal-value or study box by its name ("txtLVIDed",
    // "txtLVIDed_N", "txtStudies"); an unknown name is a fault of the caller.
    QLineEdit* box(const QString& name) const;

    // The patient-type choice: the normal values of the "A" row for the
    // type, and its findings template while the request has no stored 2-D
    // echo row.
    void cmbType_Click();
    // Shows the right atrium and the Doppler page only for the configured reader.
    void ShowRaAndDoppler();

    QLineEdit *txtFileNum, *txtTapeNum, *txtHeight, *txtWeight;
    QComboBox* cmbType;
    platform::ui::RichTextBox *rtfClinical, *rtfFindings;
    platform::ui::TabControl* SSTab1;
    QLabel* lblRA;
    platform::ui::FlexGrid* flxDoppler;
    platform::ui::GridCellEditor* txtEntry;
    QTimer* Timer1; // the 2-D echo's only
    // The dobutamine stress echo's only; null on the 2-D echo.
    QLineEdit* txtPrevious = nullptr;
    // The treadmill stress echo's only.
    QLineEdit* txtStudy = nullptr;
    QPlainTextEdit *txtIndication = nullptr, *txtSummary = nullptr, *txtProcedurePerformed = nullptr, *txtTermination = nullptr,
                   *txtMedications = nullptr;
    platform::ui::RichTextBox *rtfInterpretation = nullptr, *rtfConclusion = nullptr;

protected:
    Echo2dForm(const QString& objectName, const QString& caption, FormTraits traits, Echo2dEdition edition,
               QWidget* parent = nullptr);

    // Copies the request's stored study into the boxes and the grid, the
    // patient type after the findings, when the study is on file.
    virtual void RecordToForm() = 0;

    void Form_Load() override;
    ResultSaveContext saveContext() const override;
    void hideEvent(QHideEvent* event) override;

private:
    void InitDopplerGrid();
    void LoadFormTypeNormals();
    // The stress echo's normals on every opening: the "A" row while the
    // request has no stored 2-D echo row.
    void LoadNormalValues();
    // The sixteen normal boxes from the protocol row of the letter, by the
    // type the list shows; false when the letter has no row.
    bool showNormals(const QString& formCode, bool withFindings);

    const Echo2dEdition edition_;
    QHash<QString, QLineEdit*> boxes_;
    QString dopplerReader_;
};

} // namespace results
