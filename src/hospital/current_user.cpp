#include "hospital/current_user.h"

#include "hospital/frm_first_administrator.h"
#include "hospital/frm_login.h"
#include "platform/core/person_name.h"
#include "platform/db/error.h"
#include "platform/ui/modal.h"
#include "platform/ui/msg_box.h"

namespace hospital {

CurrentUser::CurrentUser(Opener open) : open_(std::move(open)) {}

QString CurrentUser::employeename() const
{
    if (!employee_)
        return QString();
    return platform::personName(employee_->lastName, employee_->firstName, employee_->middleName);
}

void CurrentUser::showmain()
{
    employee_.reset();
    try {
        if (!connection_)
            connection_ = open_();
        if (!hasAnyAccount(*connection_)) {
            frmFirstAdministrator first([this](const Employee& e, QString& password) {
                createAccount(*connection_, e, password);
                // The first account can grant every other right, so it holds them all.
                connection_->call(QStringLiteral("CARDIO..spHeart_GrantAllRights"), {e.code});
            });
            if (platform::ui::showModal(&first) != QDialog::Accepted)
                return;
        }
    } catch (const platform::db::DbError& e) {
        platform::ui::showDbError(e);
        return;
    }
    std::optional<Employee> found;
    frmLogin login([this, &found](const QString& code, QString& password) {
        found = verifyLogin(*connection_, code, password);
        return found.has_value();
    });
    if (platform::ui::showModal(&login) == QDialog::Accepted && found)
        employee_ = found;
}

} // namespace hospital
