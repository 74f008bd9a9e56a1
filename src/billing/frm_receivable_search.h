#pragma once
// The billed-patient search: the first step of late charges. The clerk finds
// a billed account by name or number and opens the late-charge form on it,
// unless the account has been closed for late charges.
#include "platform/ui/flex_grid.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

namespace billing {

class frmReceivableSearch : public QWidget {
    Q_OBJECT
public:
    explicit frmReceivableSearch(QWidget* parent = nullptr);

    QLabel *lblLabel0, *lblLabel1;
    QLineEdit* txtSearch;
    QComboBox* cmbSearch;
    platform::ui::FlexGrid* grdTable;
    QPushButton *cmdSelect, *cmdClose;

    void SearchBilledPatients();
    // Opens the late-charge form for the row's account, or says why not.
    void SelectPatient(int row);

    // ---- The selected patient, each value trimmed ----
    QString HospNum, IdNum, LastName, FirstName, MiddleName, RoomID, CivilStatus, Sex, BirthDate, Age, Street, Barangay;
    // The town, ", " and the province.
    QString Town;
    QString AccountNum, Company, CompanyClassID;
    // True from a selection until the window is activated again.
    bool Valid = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;

private:
    void SetupPatientGrid();
    void selectCurrent();
};

} // namespace billing
