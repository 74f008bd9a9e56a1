#pragma once
// The venous grid result forms: the venous lower study with its row labels
// from the settings row, the compression study, and the duplex studies of
// the legs, of the arms and the cardiography of the legs.
#include "results/framework/frames/grid_duplex_form.h"

#include <array>

class QCheckBox;
class QPlainTextEdit;
class QTabWidget;

namespace platform::ui {
class RichTextBox;
class TextEditor;
} // namespace platform::ui

namespace results {

// "B": seven findings under twelve Doppler signals, each side.
class frmVenousLower : public GridDuplexForm {
    Q_OBJECT
public:
    explicit frmVenousLower(QWidget* parent = nullptr);
    QLineEdit *txtFileNum, *txtTechnologist;
    QPlainTextEdit *txtReason, *txtResult;
    QTabWidget* sstbInterpretation;
    platform::ui::TextEditor* txtComments;
    std::array<QCheckBox*, 12> chkInter;

protected:
    void LoadExamRecord() override;
};

// "T": vein compressibility of eight veins, each side.
class frmVenousCompression : public GridDuplexForm {
    Q_OBJECT
public:
    explicit frmVenousCompression(QWidget* parent = nullptr);
    QLineEdit *txtFileNum, *txtTechnologist;
    QPlainTextEdit* txtReason;
    QTabWidget* sstbInterpretation;
    platform::ui::TextEditor *txtFindings, *txtInterpretation;
};

// "V", "U" and "E": findings of each vein on the first screen, the remarks
// and the conclusion on the second.
class frmVenousStudy : public GridDuplexForm {
    Q_OBJECT
public:
    frmVenousStudy(GridDuplexDesign design, QWidget* parent = nullptr);
    QLineEdit* txtStudyNum;
    QTabWidget *SSTab1, *sstbInterpretation;
    platform::ui::RichTextBox *rtfRemarks, *rtfConclusion;
};

const GridDuplexDesign& venousDuplexLowerDesign();
const GridDuplexDesign& venousDuplexUpperDesign();
const GridDuplexDesign& cardiographyDesign();

// Registers the venous result forms and the venous lower settings window by name.
void installVascularForms();

} // namespace results
