/*
 * Draws walk-in hospital numbers from a counter row and saves new cash patients under them.
 * nextWalkInNumber works out the successor of a number from its text alone; registerWalkIn applies
 * it to the locked counter, then to each number it finds taken, before it writes the counter and
 * the patient. assessmentSearch answers one object shared by the whole process.
 */
#include "cashier/walk_in.h"

#include "platform/db/connection.h"
#include "platform/db/error.h"

namespace cashier {

AssessmentSearch& assessmentSearch()
{
    static AssessmentSearch search;
    return search;
}

WalkInNumber nextWalkInNumber(const QString& lastopd)
{
    const QString trimmed = lastopd.trimmed();
    if (trimmed.isEmpty())
        throw platform::db::DbError(QStringLiteral("The walk-in counter holds no number."));
    // Reading stops at the first character that is no digit: "A 0041-2" leaves "0041-2", of which
    // four digits count, and gives "A42".
    const QString rest = trimmed.mid(1).trimmed();
    int digits = 0;
    while (digits < rest.size() && rest[digits].isDigit())
        ++digits;
    bool ok = false;
    const qint64 last = digits ? rest.left(digits).toLongLong(&ok) : 0;
    if (digits && !ok)
        throw platform::db::DbError(QStringLiteral("The walk-in counter %1 is out of range.").arg(trimmed));
    WalkInNumber next;
    next.value = last + 1;
    next.hospNum = trimmed.left(1) + QString::number(next.value);
    return next;
}

QString registerWalkIn(platform::db::Connection& c, const WalkInPatient& p)
{
    platform::db::Transaction t(c);
    // The no-op update takes the row's lock first, so a second desk waits here
    // rather than drawing the same number.
    const auto counter = c.query(QStringLiteral("UPDATE Patient_Data..tbLastWalkInNum SET lastopd = lastopd RETURNING lastopd"));
    if (counter.size() != 1)
        throw platform::db::DbError(QStringLiteral("The walk-in counter row is missing."));
    WalkInNumber next = nextWalkInNumber(counter[0].text(u"lastopd"));
    // Steps past numbers already registered: with the counter at A41 and both A42 and A43 taken,
    // the patient and the counter get A44.
    while (!c.query(QStringLiteral("SELECT 1 FROM Patient_Data..tbCashPatient WHERE HospNum = ?"), {next.hospNum}).empty())
        next = nextWalkInNumber(next.hospNum);
    c.execute(QStringLiteral("UPDATE Patient_Data..tbLastWalkInNum SET lastopd = ?, transnum = ?"),
              {next.hospNum, QString::number(next.value)});
    c.call(QStringLiteral("Cardio..sp_addcashpatient"),
           {QStringLiteral("0"), next.hospNum, p.lastName, p.firstName, p.middleName, p.house, p.barangay, p.townCode, p.sex,
            p.birthDate, p.civilStatus, p.age});
    t.commit();
    return next.hospNum;
}

} // namespace cashier
