#pragma once
// Asked once, on a database with no account: the administrator who will grant everyone else's rights.
#include "hospital/accounts.h"

#include <QDialog>
#include <functional>

class QLineEdit;
class QPushButton;

namespace hospital {

class frmFirstAdministrator : public QDialog {
    Q_OBJECT
public:
    // Stores the account; the dialog hands over the password text and keeps no copy.
    using Create = std::function<void(const Employee& employee, QString& password)>;
    explicit frmFirstAdministrator(Create create, QWidget* parent = nullptr);

    QLineEdit* txtEmployeeCode;
    QLineEdit* txtLastName;
    QLineEdit* txtFirstName;
    QLineEdit* txtMiddleName;
    QLineEdit* txtPassword;
    QLineEdit* txtConfirm;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;

private:
    void save();
    Create create_;
};

} // namespace hospital
