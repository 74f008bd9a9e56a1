#pragma once
// "F": the ankle/brachial index. The patient's indications and current
// symptoms as check boxes, the notes, the performing facility and the test,
// and on the ABI panel, which covers the form while it is shown, the
// pressures and the typed index of each leg.
#include "results/framework/frames/duplex_form.h"

#include <array>

class QFrame;

namespace platform::ui {
class TextEditor;
}

namespace results {

class frmAnkle : public DuplexForm {
    Q_OBJECT
public:
    explicit frmAnkle(QWidget* parent = nullptr);

    QLineEdit *txtFacility, *txtTest;
    std::array<QCheckBox*, 11> chkIndications;
    std::array<QCheckBox*, 8> chkSymptoms;
    platform::ui::TextEditor* txtNotes;
    QPushButton* cmdEvaluation1;

    // The ABI panel and its boxes, in their order on this form.
    QFrame* picEval;
    QLineEdit *txtPressure1, *txtPressure2, *txtRightAnkle, *txtHighArm1, *txtLeftAnkle, *txtHighArm2, *txtABI1, *txtABI2;
    QPushButton* cmdOK;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void makePanel();
};

} // namespace results
