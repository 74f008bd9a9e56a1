#pragma once
// The previous-patient picker behind clsFunction::GetPatient: the clerk
// searches by name and picks the admission or visit to look up exactly.
// One modal window for the session.
#include <QDialog>

class QLineEdit;
class QPushButton;

namespace platform::ui {
class FlexGrid;
class ToolbarButton;
} // namespace platform::ui

namespace requests {

class frmListPrevPatients : public QDialog {
    Q_OBJECT
public:
    static frmListPrevPatients& instance();

    // Inputs, set before it is shown; "I" lists in-patients, any other type
    // out-patients and cash patients.
    QString Patient_Type;
    int POption = 0;
    QString SearchString;
    // The picked admission or visit number; empty when nothing was picked.
    QString Idnumber;

    // Clears the answer, titles the window by the patient type and searches SearchString.
    void Form_Load();
    void Init_Table();
    void Load_Patient(const QString& patientType, const QString& option, const QString& searchText);

    void cmdSelect_Click();
    void cmdCancel_Click();

    QLineEdit* txtTextSearch;
    platform::ui::ToolbarButton* tlbbtnSearch;
    platform::ui::FlexGrid* gridList;
    QPushButton* cmdSelect;
    QPushButton* cmdCancel;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    frmListPrevPatients();
    void Search();
};

// Shows the picker modal with the patient type, search option 1 and the
// text; answers the picked number, empty when nothing was picked.
QString pickPreviousPatient(const QString& patientType, const QString& searchText);

} // namespace requests
