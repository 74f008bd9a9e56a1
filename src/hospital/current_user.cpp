/*
 * Runs a login on a connection of its own and keeps the employee who passed. showmain() opens the
 * connection, asks for a first administrator when no account exists, then shows the login dialog;
 * the header's getters answer from the employee and connection it leaves behind.
 */
#include "hospital/current_user.h"

#include "hospital/frm_first_administrator.h"
#include "hospital/frm_login.h"
#include "platform/core/person_name.h"
#include "platform/ui/modal.h"

#include <QApplication>

namespace hospital {

CurrentUser::CurrentUser(Opener open, std::shared_ptr<LoginThrottle> throttle)
    : open_(std::move(open)), throttle_(std::move(throttle))
{
}

QString CurrentUser::employeename() const
{
    if (!employee_)
        return QString();
    return platform::personName(employee_->lastName, employee_->firstName, employee_->middleName);
}

void CurrentUser::showmain()
{
    // Cleared first, so a cancelled dialog or a database error leaves Connected() False and
    // SQLCONNECTION() null, although connection_ may already be set.
    employee_.reset();
    connection_ = open_();
    // Over whatever is in front (the stand-by, a form), never behind it.
    QWidget* over = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : QApplication::activeWindow();
    if (!hasAnyAccount(*connection_)) {
        frmFirstAdministrator first(
            [this](const Employee& e, QString& password) {
                // One commit covers the account and the rights granted to it.
                platform::db::Transaction t(*connection_);
                createAccount(*connection_, e, password);
                // The first account can grant every other right, so it holds them all.
                connection_->call(QStringLiteral("CARDIO..spHeart_GrantAllRights"), {e.code});
                t.commit();
            },
            over);
        if (platform::ui::showModal(&first) != QDialog::Accepted)
            return;
    }
    std::optional<Employee> found;
    frmLogin login(
        [this, &found](const QString& code, QString& password) {
            found = verifyLogin(*connection_, code, password);
            return found.has_value();
        },
        throttle_, over);
    if (platform::ui::showModal(&login) == QDialog::Accepted && found)
        employee_ = found;
}

} // namespace hospital
