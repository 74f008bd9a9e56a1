#pragma once
// The login dialog of the current-user object.
#include <QDialog>
#include <functional>

class QLineEdit;
class QPushButton;
class QLabel;

namespace hospital {

class frmLogin : public QDialog {
    Q_OBJECT
public:
    // Answers True when the code and password open a session, or throws the
    // database's error; the dialog hands over the password text and keeps no copy of it.
    using Check = std::function<bool(const QString& code, QString& password)>;
    explicit frmLogin(Check check, QWidget* parent = nullptr);

    QLineEdit* txtEmployeeCode;
    QLineEdit* txtPassword;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;

    int failures() const { return failures_; }

private:
    void tryLogin();

    Check check_;
    QLabel* lblWait_;
    int failures_ = 0;
};

} // namespace hospital
