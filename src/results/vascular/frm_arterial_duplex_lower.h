#pragma once
// "J", and the arterial half of the combined study ("H"): the arterial duplex
// study of both legs. The peak systolic velocity and the waveform of 22
// segments of each leg on one grid, the segments captioned from the arterial
// settings row; each leg's ankle/brachial index as typed; 28 interpretation
// boxes; the comments and the interpretation.
#include "results/framework/frames/duplex_form.h"

#include <array>

class QFrame;

namespace platform::ui {
class TabControl;
class TextEditor;
} // namespace platform::ui

namespace results {

class frmArterialDuplexLower : public DuplexForm {
    Q_OBJECT
public:
    explicit frmArterialDuplexLower(QWidget* parent = nullptr);

    QLineEdit *txtFileNum, *txtTechnologist, *txtReason;
    platform::ui::TabControl *SSTab1, *SSTab2;
    // The ABI page.
    QFrame* Picture1;
    QLineEdit *txtPressure1, *txtRightAnkle, *txtHighArm1, *txtABI1, *txtPressure2, *txtLeftAnkle, *txtHighArm2, *txtABI2;
    platform::ui::FlexGrid* flxNormal;
    platform::ui::GridCellEditor* txtEntry;
    // Boxes 0 to 13 are the right leg's, 14 to 27 the left leg's.
    std::array<QCheckBox*, 28> chkInter;
    platform::ui::TextEditor *txtComments, *txtInterpretation;

protected:
    void Form_Load() override;
    void SetupGrids() override;
    void LoadExamRecord() override;

private:
    QWidget* makeAbiPage();
    QWidget* makeInterpretationPage();

    // Made anew at each set-up; only the heading row 1 is locked.
    std::array<bool, 26> lockedRows_{}, lockedCols_{};
};

} // namespace results
