#pragma once
// The registered out-patient picker: visits searched by last name or by
// admission number, current registrations only unless unticked.
#include "platform/db/rows.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace platform::ui {
class FlexGrid;
}

namespace pharmacy {

class frmRegisteredOPD : public QDialog {
    Q_OBJECT
public:
    static frmRegisteredOPD& instance();

    // The text the search box starts with; set before the picker is shown.
    void setPatientRecord(const QString& text) { patientRecord_ = text; }
    bool Valid() const { return valid_; }
    QString ResultCode() const { return resultCode_; }

    // The registered visits, through the server's search.
    static platform::db::Rows spOutpatient(const QString& strCurrent, const QString& strType, const QString& strCriteria);

    void Form_Load();
    void SearchPatients();
    void SetGridHeader();
    void cmdSelect_Click();
    void cmdClose_Click();

    QComboBox* cmbSearch;
    QLineEdit* txtSearch;
    QCheckBox* chkCurrent;
    platform::ui::FlexGrid* grdTable;
    QPushButton* cmdSelect;
    QPushButton* cmdClose;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    frmRegisteredOPD();

    QString patientRecord_;
    bool valid_ = false;
    QString resultCode_;
};

} // namespace pharmacy
