#pragma once
// Re-printing of charge slips: the clerk finds an in- or out-patient, the
// admission's slips are listed, and one is printed again as it is stored
// now, reversing lines included, marked as a re-print.
#include "platform/ui/flex_grid.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace billing {

class frmRePrinting : public QDialog {
    Q_OBJECT
public:
    explicit frmRePrinting(QWidget* parent = nullptr);

    QComboBox* cboPatientType;
    QLineEdit* txtRequestEntry;
    QPushButton *cmdBrowse, *cmdRePrint, *cmdCancel;
    QLabel *lblHospNum, *lblRoom, *lblName, *lblCompany, *lblDoctor;
    platform::ui::FlexGrid* grdInput;

    void ListChargeSlips(const QString& searchText);
    void RePrint();
    // The out-patient picker over the registered visits the search box
    // finds; a pick fills the box and the hospital number. False when it
    // finds none and nothing opened.
    bool Search_RegisteredOPD();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void clearPatient();
};

} // namespace billing
