#pragma once
// The employee file of the Password database: accounts with Argon2id hashes.
#include "platform/db/connection.h"

#include <QString>
#include <optional>

namespace hospital {

struct Employee {
    QString code;
    QString lastName;
    QString firstName;
    QString middleName;
    QString initial;
    bool administersUsers = false;
};

// How much work a hash costs; tests choose the minimum, the program the interactive level.
enum class HashCost { Interactive, Minimum };
void setHashCost(HashCost cost);

bool hasAnyAccount(platform::db::Connection& connection);
// The employee when the code and password match an active account. The
// password's bytes are wiped after the check.
std::optional<Employee> verifyLogin(platform::db::Connection& connection, const QString& code, QString& password);
void createAccount(platform::db::Connection& connection, const Employee& employee, QString& password);

} // namespace hospital
