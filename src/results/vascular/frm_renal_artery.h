#pragma once
// "M": the renal duplex study. For each kidney the four measurements of four
// renal artery segments and of three parenchyma regions, and the renal size,
// on three grids whose captions come from the renal settings row; the peak
// systolic velocity, the four Doppler boxes, the clinical indication and
// summary, the comments and the interpretation. The cardiology fellow reads
// with the reader.
#include "results/framework/frames/duplex_form.h"

#include <array>

namespace platform::ui {
class TabControl;
class TextEditor;
} // namespace platform::ui

namespace results {

class frmRenalArtery : public DuplexForm {
    Q_OBJECT
public:
    explicit frmRenalArtery(QWidget* parent = nullptr);

    QLineEdit *txtFileNum, *txtTechnologist, *txtIndication, *txtSummary, *txtPSV;
    QCheckBox *chkAbdominal, *chkArtery, *chkRenalRight, *chkRenalLeft;
    platform::ui::TabControl *SSTab1, *SSTab2;
    // The segment, parenchyma and size grids with their entry boxes.
    platform::ui::FlexGrid *flxNormal, *flxRenal, *flxSize;
    platform::ui::GridCellEditor *txtEntry, *txtRenal, *txtSize;
    platform::ui::TextEditor *txtComments, *txtInterpretation;

protected:
    void SetupGrids() override;
    void LoadExamRecord() override;

private:
    // Made anew at each set-up: the caption row and column that the segment
    // and parenchyma grids share, and the size grid's caption column.
    std::array<bool, 26> lockedRows_{}, lockedCols_{}, lockedSizeCols_{};
};

} // namespace results
