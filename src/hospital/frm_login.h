#pragma once
// The login dialog of the current-user object.
#include <QDeadlineTimer>
#include <QDialog>
#include <QHash>
#include <functional>
#include <memory>

class QLineEdit;
class QPushButton;
class QLabel;

namespace hospital {

// Failed logins per employee code for the whole run of this workstation, so
// that closing and reopening the dialog (or the stand-by's unlock) does not
// start the slow-down afresh.
class LoginThrottle {
public:
    int failures(const QString& code) const;
    // Seconds this code must still wait before its next try.
    int secondsLeft(const QString& code) const;
    // Counts a failed try; answers the seconds to wait before the next one.
    int failed(const QString& code);
    void succeeded(const QString& code);

private:
    struct Count {
        int failures = 0;
        QDeadlineTimer until;
    };
    QHash<QString, Count> counts_;
};

class frmLogin : public QDialog {
    Q_OBJECT
public:
    // Answers True when the code and password open a session, or throws the
    // database's error; the dialog hands over the password text and keeps no copy of it.
    using Check = std::function<bool(const QString& code, QString& password)>;
    frmLogin(Check check, std::shared_ptr<LoginThrottle> throttle, QWidget* parent = nullptr);

    QLineEdit* txtEmployeeCode;
    QLineEdit* txtPassword;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;

private:
    void tryLogin();
    void waitFor(int seconds);

    Check check_;
    std::shared_ptr<LoginThrottle> throttle_;
    QLabel* lblWait_;
};

} // namespace hospital
