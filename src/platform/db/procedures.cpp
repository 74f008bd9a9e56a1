/*
 * Keeps the table of stored procedures and turns their loosely typed arguments into text, numbers
 * and moments. Registration and look-up both pass the name through normalisedName, so they meet on
 * one key. The argument readers build on each other: argText absorbs a missing argument,
 * argTrimmed strips the blanks, and the stricter readers throw DbError when the text is empty or
 * does not convert.
 */
#include "platform/db/procedures.h"

#include "platform/core/date_text.h"
#include "platform/core/money.h"

#include "platform/db/error.h"
#include "platform/db/names.h"

#include <QHash>

namespace platform::db {
namespace {

QHash<QString, Procedure>& registry()
{
    // Built on first use, so static objects in other source files can register whatever order
    // those files are initialised in.
    static QHash<QString, Procedure> procedures;
    return procedures;
}

} // namespace

void registerProcedure(const QString& name, Procedure procedure) { registry().insert(normalisedName(name), std::move(procedure)); }

// The pointer leads into the table itself: a later registration may move or replace the entry, so
// don't keep it across one.
const Procedure* findProcedure(const QString& name)
{
    auto& r = registry();
    auto it = r.constFind(normalisedName(name));
    return it == r.constEnd() ? nullptr : &it.value();
}

void requireArgumentCount(const QString& procedure, const QVariantList& args, std::initializer_list<int> counts)
{
    for (int n : counts)
        if (args.size() == n)
            return;
    // Few or many is judged against the first count listed: with {2, 4}, three arguments are too
    // many and one is too few.
    throw DbError(QStringLiteral("Procedure or function %1 has too %2 arguments specified.")
                      .arg(procedure, args.size() > *counts.begin() ? QStringLiteral("many") : QStringLiteral("few")));
}

QString argText(const QVariantList& args, int i) { return i < args.size() ? args[i].toString() : QString(); }

QString argKey(const QVariantList& args, int i)
{
    QString s = argText(args, i);
    while (s.endsWith(' '))
        s.chop(1);
    return s;
}

QString argTrimmed(const QVariantList& args, int i) { return argText(args, i).trimmed(); }

QString argRequired(const QVariantList& args, int i, const char* column)
{
    const QString value = argTrimmed(args, i);
    if (value.isEmpty())
        throw DbError(QStringLiteral("Cannot insert the value NULL into column '%1'.").arg(QLatin1String(column)));
    return value;
}

QString argNumber(const QVariantList& args, int i)
{
    const QString text = argTrimmed(args, i);
    const auto n = Money::parse(text);
    if (!n)
        throw DbError(QStringLiteral("Error converting data type varchar to numeric: '%1'.").arg(text));
    return n->toText();
}

QString argMoney(const QVariantList& args, int i)
{
    const QString text = argTrimmed(args, i);
    if (text.isEmpty())
        return Money().toText();
    const auto amount = Money::parse(text);
    if (!amount)
        throw DbError(QStringLiteral("Error converting data type varchar to money: '%1'.").arg(text));
    return amount->toText();
}

QDateTime argMoment(const QVariantList& args, int i)
{
    const QString text = argTrimmed(args, i);
    const QDateTime when = parseMdyTime(text);
    if (!when.isValid())
        throw DbError(QStringLiteral("Conversion failed when converting date and/or time from character string: '%1'.").arg(text));
    return when;
}

QVariant argOptionalMoment(const QVariantList& args, int i)
{
    // Past the end, value(i) gives an invalid variant, which then reads as empty text. Bound types
    // are tested first, so they skip text parsing.
    const QVariant& v = args.value(i);
    if (v.typeId() == QMetaType::QDate)
        return QDateTime(v.toDate(), QTime(0, 0));
    if (v.typeId() == QMetaType::QDateTime)
        return v;
    if (argTrimmed(args, i).isEmpty())
        return QVariant(QMetaType(QMetaType::QDateTime));
    return argMoment(args, i);
}

QString quantityText(const QVariant& value)
{
    if (value.isNull())
        return {};
    QString text = Money::fromText(value.toString()).format0_00();
    // The decimal point stops this loop: "10.00" becomes "10." and then "10", keeping the zero
    // that counts.
    while (text.endsWith('0'))
        text.chop(1);
    if (text.endsWith('.'))
        text.chop(1);
    return text;
}

} // namespace platform::db
