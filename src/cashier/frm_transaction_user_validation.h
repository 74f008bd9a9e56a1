#pragma once
// "Access Code Entry": a user of the department signs in on the spot for a
// guarded transaction; the answer goes back in gValidatedUserID and
// gValidatedUserName (empty when nobody signed in).
#include <QDialog>

class QLineEdit;

namespace cashier {

class frmTransaction_UserValidation : public QDialog {
    Q_OBJECT
public:
    explicit frmTransaction_UserValidation(QWidget* parent = nullptr);

    // True when the server accepted the user for the department.
    bool CheckDepartmentAccess();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* txtUserID_;
    QLineEdit* txtAccessCode_;
};

} // namespace cashier
