#pragma once
// The KELD edition of the client ECG form ("G" at KELD): the ECG number, the
// clinical diagnosis, the rates, rhythm, intervals and axis besides the
// interpretation, in a table and a template of its own.
#include "results/ecg/frm_ecg_zuna.h"

#include <QPlainTextEdit>

namespace platform::ui {
class TabControl;
}

namespace results {

class frmECG_KELD : public frmECG_ZUNA {
    Q_OBJECT
public:
    explicit frmECG_KELD(QWidget* parent = nullptr);

    QLineEdit* txtECG;
    QPlainTextEdit* txtClinical;
    QLineEdit *txtVentrical, *txtAtrial, *txtRhythm, *txtPR, *txtQRS, *txtQT, *txtORS;
    platform::ui::TabControl* SSTab1;
};

} // namespace results
