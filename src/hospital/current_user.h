#pragma once
// Our current-user object: a login against the Password database's employee
// file, on a connection of its own.
#include "hospital/accounts.h"
#include "hospital/cls_current_user.h"
#include "hospital/frm_login.h"

#include <functional>
#include <optional>

namespace hospital {

class CurrentUser : public clsCurrentUser {
public:
    // Opens the login's connection when the dialog is about to be shown.
    using Opener = std::function<std::shared_ptr<platform::db::Connection>()>;
    // Every login of one run shares the throttle.
    CurrentUser(Opener open, std::shared_ptr<LoginThrottle> throttle);

    // Opens a fresh connection, so that a login after a lost server does not
    // reuse a dead one; throws DbError when the database cannot be reached.
    void showmain() override;
    bool Connected() const override { return employee_.has_value(); }
    std::shared_ptr<platform::db::Connection> SQLCONNECTION() const override { return Connected() ? connection_ : nullptr; }
    QString EmployeeCode() const override { return employee_ ? employee_->code : QString(); }
    QString employeename() const override;
    QString Initial() const override { return employee_ ? employee_->initial : QString(); }
    bool CheckUserSettings() const override { return employee_ && employee_->administersUsers; }

private:
    Opener open_;
    std::shared_ptr<LoginThrottle> throttle_;
    std::shared_ptr<platform::db::Connection> connection_;
    std::optional<Employee> employee_;
};

} // namespace hospital
