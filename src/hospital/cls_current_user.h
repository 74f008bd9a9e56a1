#pragma once
// The hospital system's current-user object: logs a person in and holds the
// login's database connection.
#include "platform/db/connection.h"

#include <QString>
#include <memory>

namespace hospital {

class clsCurrentUser {
public:
    virtual ~clsCurrentUser() = default;

    // The login department; the program sets "17".
    QString PasswordDeptcode;

    // Shows the login dialog and returns when it closes; throws DbError when
    // the database cannot be reached.
    virtual void showmain() = 0;
    virtual bool Connected() const = 0;
    virtual std::shared_ptr<platform::db::Connection> SQLCONNECTION() const = 0;
    virtual QString EmployeeCode() const = 0;
    virtual QString employeename() const = 0;
    virtual QString Initial() const = 0;
    // True for an account that administers users.
    virtual bool CheckUserSettings() const = 0;

    // The connection's server, database user and database.
    QString ServerName() const { return SQLCONNECTION() ? SQLCONNECTION()->serverName() : QString(); }
    QString UserID() const { return SQLCONNECTION() ? SQLCONNECTION()->userName() : QString(); }
    QString Database() const { return SQLCONNECTION() ? SQLCONNECTION()->databaseName() : QString(); }
    // Readers go through the session's connection; no password ever leaves the login.
    QString ServerPassword() const { return QString(); }
};

} // namespace hospital
