#pragma once
// "K": the carotid duplex study. The B-mode grid's six rows of two values and
// the Doppler grid's fourteen vessels of right and left velocities, both
// captioned from the carotid settings row; the 72 interpretation boxes, kept
// as one check box string; the reason, file number, technologist and comments.
#include "results/framework/frames/duplex_form.h"

#include <array>

class QCheckBox;
class QTabWidget;

namespace platform::ui {
class TextEditor;
}

namespace results {

class frmCarotidDuplex : public DuplexForm {
    Q_OBJECT
public:
    explicit frmCarotidDuplex(QWidget* parent = nullptr);

    QLineEdit *txtFileNum, *txtReason, *txtTechnologist;
    QTabWidget* SSTab1;
    platform::ui::FlexGrid *flxNormal, *flxPSV;
    platform::ui::GridCellEditor *txtEntry, *txtPSV;
    std::array<QCheckBox*, 72> chkInter;
    platform::ui::TextEditor* txtComments;

protected:
    void SetupGrids() override;
    void LoadExamRecord() override;

private:
    QWidget* interpretationPage();
};

} // namespace results
