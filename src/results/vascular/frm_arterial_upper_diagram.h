#pragma once
// The upper-extremity evaluation ("Upper Etremity"): a Doppler signal triple
// (Normal, Abnormal, Absent) for eight arteries of each arm, the finger
// values and a second interpretation, over the shared arterial upper record.
// It shows what the record holds and hands its values back only on OK.
#include <QDialog>
#include <array>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace results {

class DopplerTriples;

class frmArterialUpperDiagram : public QDialog {
    Q_OBJECT
public:
    explicit frmArterialUpperDiagram(QWidget* parent = nullptr);

    // The record's Doppler codes, finger values and interpretation into the dialog.
    void LoadValues();

    // Triple k is 3k (Normal), 3k + 1 (Abnormal), 3k + 2 (Absent); triples 0
    // to 7 are the right arm's arteries 1 to 8, 8 to 15 the left arm's.
    std::array<QRadioButton*, 48> optDop1;
    QLabel* lblSegmental;
    QWidget* imgArm;
    QLineEdit *RFinger, *LFinger;
    QPlainTextEdit* txtInterpretation2;
    QPushButton* cmdOK;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void cmdOK_Click();
    DopplerTriples* triples_;
};

} // namespace results
