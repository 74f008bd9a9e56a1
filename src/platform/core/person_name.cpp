/*
 * Joins name parts into one display text, either directly in C++ or as an SQL expression that the
 * database evaluates per row.
 */
#include "platform/core/person_name.h"

namespace platform {

QString personName(const QString& last, const QString& first, const QString& middle, NameForm form)
{
    if (form == NameForm::LookedUp)
        return last + QLatin1Char(',') + first + QLatin1Char(' ') + middle;
    return (last.trimmed() + QStringLiteral(", ") + first.trimmed() + QLatin1Char(' ') + middle.trimmed()).trimmed();
}

QString personNameSql(QStringView alias, bool withMiddle)
{
    // Alias "p" becomes "p.", giving p.LastName.
    const QString a = alias.isEmpty() ? QString() : alias.toString() + QLatin1Char('.');
    // In SQL, || with a null yields null, so an absent first name must become ''.
    QString name = QStringLiteral("TRIM(%1LastName) || ', ' || TRIM(COALESCE(%1FirstName, ''))").arg(a);
    if (withMiddle)
        name += QStringLiteral(" || ' ' || TRIM(COALESCE(%1MiddleName, ''))").arg(a);
    // Drops the blank an empty middle name leaves.
    return QStringLiteral("TRIM(") + name + QLatin1Char(')');
}

} // namespace platform
