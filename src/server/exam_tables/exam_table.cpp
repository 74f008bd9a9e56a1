/*
 * Turns the description of a stored result into a database procedure that can be called.
 * registerWriter checks a writer against its table, lists it under its lower-cased name and
 * registers a procedure that hands its calls to writeRow. writeRow pairs arguments with columns by
 * position, converts and checks them, and runs the statement built by upsertStatement. The list
 * and the procedures hold writers by address, so a Writer and its Table must stay alive and in
 * place once registered.
 */
#include "server/exam_tables/exam_table.h"

#include "server/exam_tables/column_widths.h"

#include "platform/core/date_text.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/procedures.h"

#include <QDate>
#include <QHash>

namespace server::exam {

using namespace platform::db;

const Column* Table::column(const QString& name) const
{
    for (const Column& c : columns)
        if (c.name.compare(name, Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

Table textTable(const QString& name, const QString& key, const QStringList& columns)
{
    Table t{name, key, {}};
    for (const QString& column : columns)
        t.columns.append({column, column == QLatin1String("ResultDate") ? ColumnType::DateTime : ColumnType::Text});
    return t;
}

namespace {

QHash<QString, const Writer*>& writers()
{
    // Created on first use, because writers are registered from static initialisers of several
    // source files, whose order the language does not fix.
    static QHash<QString, const Writer*> all;
    return all;
}

// A date column takes a date, a date and time, or "mm/dd/yyyy[ time]" text.
QVariant dateArgument(const Writer& w, const QVariantList& args, int i)
{
    const QVariant& v = args[i];
    // A missing date is passed on as a null that still carries the date-and-time type, so a blank
    // is accepted and not parsed.
    if (v.isNull() || (v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty()))
        return QVariant(QMetaType(QMetaType::QDateTime));
    if (v.typeId() == QMetaType::QDate)
        return QDateTime(v.toDate(), QTime(0, 0));
    if (v.typeId() == QMetaType::QDateTime)
        return v;
    const QDateTime moment = platform::parseMdyTime(v.toString().trimmed());
    // The reported position starts at 1 and counts the mode, so args[1] is argument 2.
    if (!moment.isValid())
        throw DbError(QStringLiteral("%1: '%2' is not a date (argument %3).").arg(w.procedure, v.toString()).arg(i + 1));
    return moment;
}

} // namespace

// Relies on declareWriter having accepted the writer: the column look-up below is used without a
// null check.
void writeRow(const Writer& w, Connection& c, const QVariantList& args)
{
    // With a mode the column values start at args[1], so a writer of 187 names takes 188
    // arguments.
    const int first = w.modeFirst ? 1 : 0;
    requireArgumentCount(w.procedure, args, {int(w.args.size()) + first});
    if (w.modeFirst && argTrimmed(args, 0) != QLatin1String("0") && argTrimmed(args, 0) != QLatin1String("1"))
        throw DbError(QStringLiteral("%1: the mode must be '0' or '1', not '%2'.").arg(w.procedure, argText(args, 0)));
    QStringList columns;
    QVariantList values;
    for (int i = 0; i < w.args.size(); ++i) {
        // An unnamed position counts towards the required number, but its value is dropped here.
        if (w.args[i].isEmpty())
            continue;
        const Column* column = w.table->column(w.args[i]);
        const int at = i + first;
        if (column->name == w.table->key)
            values << argRequired(args, at, "RequestNum");
        else
            values << (column->type == ColumnType::DateTime ? dateArgument(w, args, at) : QVariant(argText(args, at)));
        columns << column->name;
    }
    requireFits(c, w.table->name, columns, values);
    c.execute(upsertStatement(w.table->name, w.table->key, columns), values);
}

// The key is left out of the updates: key K with columns K and A ends in "ON CONFLICT (K) DO
// UPDATE SET A = excluded.A". The database needs a unique index on the key for this, and the list
// needs a column besides the key.
QString upsertStatement(const QString& table, const QString& key, const QStringList& columns)
{
    QStringList updates;
    for (const QString& column : columns)
        if (column.compare(key, Qt::CaseInsensitive) != 0)
            updates << QStringLiteral("%1 = excluded.%1").arg(column);
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3) ON CONFLICT (%4) DO UPDATE SET %5")
        .arg(table, columns.join(u", "), QStringList(columns.size(), QStringLiteral("?")).join(u", "), key, updates.join(u", "));
}

QString cellColumn(int n) { return QStringLiteral("Cell%1").arg(n, 3, 10, QLatin1Char('0')); }

// Run from a static initialiser, the throw ends the program at start, so a misspelt column shows
// before a result is saved.
void declareWriter(const Writer& writer)
{
    for (const QString& arg : writer.args)
        if (!arg.isEmpty() && !writer.table->column(arg))
            throw std::logic_error((writer.procedure + QStringLiteral(": no column ") + arg).toStdString());
    writers().insert(writer.procedure.toLower(), &writer);
}

void registerWriter(const Writer& writer)
{
    declareWriter(writer);
    registerProcedure(writer.procedure, [&writer](Connection& c, const QVariantList& args) { writeRow(writer, c, args);
        return Rows{};
    });
}

const Writer* findWriter(const QString& procedure) { return writers().value(procedure.toLower()); }

QVector<const Writer*> registeredWriters()
{
    // A hash has no fixed order; sorting its lower-cased names gives the same list each time.
    QStringList names = writers().keys();
    names.sort();
    QVector<const Writer*> all;
    for (const QString& name : names)
        all << writers().value(name);
    return all;
}

} // namespace server::exam
