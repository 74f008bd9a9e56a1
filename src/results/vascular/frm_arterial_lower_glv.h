#pragma once
// The arterial study of both legs (package letter "D"): a velocity and a
// waveform for nine segments of each leg on the grid, the evaluation panel
// over the form with the Doppler signals of nine arteries of each leg, the
// segmental pressures and a second interpretation; the reason, remarks and
// interpretation, the technologist under the reader; saved into the shared
// arterial lower record and printed as the evaluation and the duplex scan.
#include "results/framework/frames/arterial_form.h"

#include <array>

class QFrame;
class QPlainTextEdit;
class QRadioButton;

namespace platform::ui {
class GridEntry;
}

namespace results {

class DopplerTriples;

class frmArterialLowerGLV : public ArterialForm {
    Q_OBJECT
public:
    explicit frmArterialLowerGLV(QWidget* parent = nullptr);

    platform::ui::GridEntry* gdDetails;
    QPushButton* cmdEvaluation;
    QLineEdit* txtTechnologist;
    QPlainTextEdit *txtReason, *txtRemarks, *txtInterpretation;

    // The evaluation panel. Triple k is 3k (Normal), 3k + 1 (Abnormal),
    // 3k + 2 (Absent); triples 0 to 8 are the right leg's arteries 1 to 9,
    // 9 to 17 the left leg's.
    QFrame* picEval;
    std::array<QRadioButton*, 54> optDop1;
    // Arm pressure, toe pressure, ankle-brachial index.
    std::array<QLineEdit*, 3> txtSegmentR1, txtSegmentL1;
    QPlainTextEdit* txtInterpretation2;
    QPushButton *cmdHide, *cmdOK;

protected:
    void SetupExamGrid() override;
    void ShowExamRecord(const clsLogBook& log) override;
    TailSource tailSource() const override;
    void writeExamRow(platform::db::Connection& c) override;
    ReportChoice report() const override;
    ReportChoice secondReport() const override;

private:
    QWidget* buildPanel();
    void showPanel(bool shown);
    void StoreExamRecord();
    DopplerTriples* triples_;
};

} // namespace results
