#pragma once
// The patient's ledger: the clerk picks in- or out-patient, types the
// admission or visit number, and the account's ledger opens in the viewer.
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QVariantList>

namespace billing {

class frmPatientLedger : public QDialog {
    Q_OBJECT
public:
    explicit frmPatientLedger(QWidget* parent = nullptr);

    QComboBox* cboPatientType;
    QLineEdit* txtRequestEntry;
    // 0 hospital number, 1 station, 2 name, 3 room, 4 doctor.
    QLabel* lblRequestEntry[5];

    // The ledger of the number typed, by the patient type chosen.
    void PrintLedger();
    // The out-patient picker over the registered visits the number box
    // finds; a pick fills the box, the hospital number and the visit's dates.
    // False when it finds none and nothing opened.
    bool Search_RegisteredOPD();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void EnableRequestEntry();
    bool inPatientValues(QVariantList& values);
    bool outPatientValues(QVariantList& values);
};

} // namespace billing
