/*
 * Checks logins against the Password table and adds accounts to it, storing passwords as libsodium
 * hash strings. verifyLogin and createAccount both start libsodium first, move the password into a
 * byte array while emptying the caller's text, and wipe that array once the hash work is done. The
 * hash cost is one process-wide setting.
 */
#include "hospital/accounts.h"

#include "platform/db/error.h"

#include <sodium.h>

namespace hospital {
namespace {

HashCost& cost()
{
    static HashCost c = HashCost::Interactive;
    return c;
}

void ensureSodium()
{
    // A library that is already running gives 1, so repeated calls pass; only a negative result is
    // a failure.
    if (sodium_init() < 0)
        throw platform::db::DbError(QStringLiteral("The password library could not start."));
}

// Copies the password out as UTF-8 and wipes the text it came from.
QByteArray takeSecret(QString& password)
{
    QByteArray bytes = password.toUtf8();
    sodium_memzero(password.data(), size_t(password.size()) * sizeof(QChar));
    password.clear();
    return bytes;
}

// The array reference holds callers to the exact buffer size crypto_pwhash_str fills. A nonzero
// result means no hash was made, typically for lack of memory.
int hashSecret(char (&out)[crypto_pwhash_STRBYTES], const QByteArray& secret)
{
    const bool minimum = cost() == HashCost::Minimum;
    return crypto_pwhash_str(out, secret.constData(), qulonglong(secret.size()),
                             minimum ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE,
                             minimum ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE);
}

void wipe(QByteArray& bytes)
{
    sodium_memzero(bytes.data(), size_t(bytes.size()));
    bytes.clear();
}

} // namespace

// Affects later hashes only; stored ones still verify, since each hash string carries its own cost
// settings.
void setHashCost(HashCost c) { cost() = c; }

// Accounts of any Status count, but not a row without a hash.
bool hasAnyAccount(platform::db::Connection& c)
{
    return !c.query(QStringLiteral("SELECT EmployeeID FROM Password..tbPasswordMain WHERE PasswordHash IS NOT NULL LIMIT 1")).empty();
}

std::optional<Employee> verifyLogin(platform::db::Connection& c, const QString& code, QString& password)
{
    ensureSodium();
    QByteArray secret = takeSecret(password);
    const auto rows = c.query(QStringLiteral("SELECT EmployeeID, LastName, FirstName, MiddleName, Initial, PasswordHash, IsUserAdmin "
                                             "FROM Password..tbPasswordMain WHERE EmployeeID = ? AND Status = 'A'"),
                              {code.trimmed()});
    bool ok = false;
    if (!rows.empty()) {
        const QByteArray hash = rows.first().text(u"PasswordHash").toUtf8();
        ok = !hash.isEmpty() && crypto_pwhash_str_verify(hash.constData(), secret.constData(), qulonglong(secret.size())) == 0;
    } else {
        // Spend the same work on an unknown code, so timing does not tell which part was wrong.
        char dummy[crypto_pwhash_STRBYTES];
        [[maybe_unused]] const int spent = hashSecret(dummy, secret);
    }
    wipe(secret);
    if (!ok)
        return std::nullopt;
    const auto r = rows.first();
    return Employee{r.text(u"EmployeeID"), r.text(u"LastName"), r.text(u"FirstName"), r.text(u"MiddleName"),
                    r.text(u"Initial"), r.flag(u"IsUserAdmin")};
}

void createAccount(platform::db::Connection& c, const Employee& e, QString& password)
{
    ensureSodium();
    QByteArray secret = takeSecret(password);
    char hash[crypto_pwhash_STRBYTES];
    // The result is held until after the wipe, so the secret is cleared on the failing path too.
    const int rc = hashSecret(hash, secret);
    wipe(secret);
    if (rc != 0)
        throw platform::db::DbError(QStringLiteral("The password could not be stored (out of memory)."));
    // The code is trimmed as verifyLogin trims it, and Status 'A' is what its query asks for.
    c.execute(QStringLiteral("INSERT INTO Password..tbPasswordMain (EmployeeID, LastName, FirstName, MiddleName, Initial, "
                             "PasswordHash, IsUserAdmin, Status) VALUES (?, ?, ?, ?, ?, ?, ?, 'A')"),
              {e.code.trimmed(), e.lastName, e.firstName, e.middleName, e.initial, QString::fromLatin1(hash),
               e.administersUsers ? 1 : 0});
}

} // namespace hospital
