#pragma once
// The prepaid (industrial and package) requests waiting for the department:
// prints the request form of the chosen one and marks it printed.
#include <QDialog>

class QPushButton;

namespace platform::ui {
class FlexGrid;
}

namespace requests {

class frmRequestFormPackage : public QDialog {
    Q_OBJECT
public:
    explicit frmRequestFormPackage(QWidget* parent = nullptr);

    // Marks the requests of the charge slip printed; False after saying why.
    bool Update_PrintStatus(const QString& strChargeSlip);

    void cmdPrint_Click();

    // The look-ups of a prepaid request; each answers from the first row its
    // procedure returns, or empty text when none comes back.
    QString GetRequestingDoctor(const QString& strReference, const QString& strType) const;
    QString GetPackageName(const QString& strRefNum) const;
    QString GetAccountName(const QString& strIdNum) const;
    QString GetPatientAddress(const QString& strHospNum) const;

    platform::ui::FlexGrid* grdRequest;
    QPushButton* cmdPrint;
    QPushButton* cmdClose;

private:
    void Form_Load();
    // The current user's "last, first" from the employee file; empty when not there.
    QString userName() const;

    int listed_ = 0;
};

} // namespace requests
