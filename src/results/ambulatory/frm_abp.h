#pragma once
// The ambulatory ECG (Holter) report: the recording's header, then the
// cardiologist's findings on four pages (rhythm and SA activity; AV and
// intraventricular conduction; ectopic activity; ST shift, other symptoms and
// the conclusion), stored and printed as typed. Only the findings mark the
// report as changed and move on at Enter. Nothing in the program opens it.
#include "results/ambulatory/ambulatory_form.h"

#include <QVector>
#include <array>
#include <initializer_list>
#include <utility>

class QButtonGroup;
class QRadioButton;
class QTabWidget;
class QTextEdit;

namespace results {

class frmABP : public AmbulatoryForm {
    Q_OBJECT
public:
    explicit frmABP(QWidget* parent = nullptr);

    // The "Results" header.
    QTextEdit *txtMedications, *txtIndication;
    QLineEdit *txtDx, *txtPhcNo, *txtHolter, *txtRecordDate, *txtStart, *txtFinish, *txtTotal;
    QTabWidget* SSTab1;

    // Page 1.
    QRadioButton *optSinus, *optOthers;
    QLineEdit *txtAverage, *txtFastest, *txtSlowest;
    std::array<QLineEdit*, 2> txtActivity;
    QRadioButton *optSa_Normal, *optSa_Abnormal, *optSa_Sinus, *optSa_Block;
    std::array<QRadioButton*, 2> optSpon;
    // "2° Type I", "2° Type II" (members 3 and 2 of their array).
    std::array<QRadioButton*, 2> optSa_type;
    QLineEdit *txtSa_Long, *txtSa_No;

    // Page 2.
    QRadioButton *optAv_Normal, *optAv_Abnormal, *optBlock_i, *optBlock_ii, *optBlock_iii, *optHigh;
    QRadioButton *optType_i, *optType_ii, *optNarrow_Qrs, *optWide_qrs;
    QLineEdit *txtPr_Interval, *txtAv_ratio, *txtAv_long;
    std::array<QRadioButton*, 3> optIvcd;
    std::array<QRadioButton*, 4> optMorphology;

    // Page 3.
    std::array<QRadioButton*, 2> optSupra, optPresent, optQrs;
    QLineEdit *txtNo_Beat, *txtLong_dur, *txtRate, *txtNo_Episodes;
    QLineEdit *txtLown, *txtBasis, *txtCoupling, *txtMorphology, *txtMor_Long, *txtPol_Long;
    std::array<QRadioButton*, 3> optVentric;

    // Page 4.
    std::array<QRadioButton*, 2> optSt_Seg;
    QLineEdit *txtElevation, *txtEle_Time, *txtEle_Dur, *txtEle_Symp;
    QLineEdit *txtDepression, *txtDep_Time, *txtDep_Dur, *txtDep_Symp;
    QLineEdit *txtSymptomatic, *txtAsymptomatic;
    QTextEdit *txtOther_Symptoms, *txtConclusion;

protected:
    void showNewResult(const QString& now) override;
    QWidget* activationBox() const override;
    PrintPlan reportPlan() const override;
    // Moving on from the last finding of a page, or into the last page,
    // brings that page into view.
    bool focusNextPrevChild(bool next) override;

private:
    using Codes = std::initializer_list<std::pair<QRadioButton*, const char*>>;
    // The argument takes the code of the chosen button of `codes`, empty when
    // none is; a stored code chooses the button whose code it is exactly.
    void bindOptions(const QString& argument, Codes codes);
    void bindTrimmed(const QString& argument, QLineEdit* box);

    struct PageEntry {
        QWidget* from;
        int page;
        QWidget* first;
    };
    QVector<PageEntry> pageEntries_;
};

} // namespace results
