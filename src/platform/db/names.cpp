/*
 * Turns the server's spellings of a qualified name into one lower-case database prefix. One scan
 * from left to right rewrites whole statements, and a shorter path builds a lookup key from a
 * single name. Both rest on the same qualifier reader, which accepts a prefix only when its first
 * word is in the fixed database list, so table aliases outside that list pass through unchanged.
 */
#include "platform/db/names.h"

#include <QRegularExpression>

namespace platform::db {

const QStringList& hospitalDatabases()
{
    static const QStringList names{QStringLiteral("cardio"),    QStringLiteral("build_file"),
                                   QStringLiteral("patient_data"), QStringLiteral("billing"),
                                   QStringLiteral("password"),  QStringLiteral("station"),
                                   QStringLiteral("laboratory"), QStringLiteral("radiology"),
                                   QStringLiteral("inventory"), QStringLiteral("clinical_area")};
    return names;
}

namespace {

bool isWordChar(QChar c) { return c.isLetterOrNumber() || c == '_'; }

// Reads "Db..", "Db.dbo." or "Db." at position i when Db is a hospital database
// and a name follows; answers the database and the length of the qualifier.
bool readQualifier(const QString& sql, qsizetype i, QString& database, qsizetype& length)
{
    qsizetype j = i;
    while (j < sql.size() && isWordChar(sql[j]))
        ++j;
    if (j == i || j >= sql.size() || sql[j] != '.')
        return false;
    // The list is lower-case and contains() minds case, so the word is lowered before the lookup.
    const QString word = sql.mid(i, j - i).toLower();
    if (!hospitalDatabases().contains(word))
        return false;
    // For "Cardio..tbHrtMaster" j is 6 and k ends at 8; for "Build_File.dbo.tbCoHsExam" j is 10
    // and k ends at 15.
    qsizetype k = j + 1;
    if (k < sql.size() && sql[k] == '.') {
        ++k;
    } else if (sql.mid(k, 4).compare(QLatin1String("dbo."), Qt::CaseInsensitive) == 0) {
        k += 4;
    }
    if (k >= sql.size() || !(isWordChar(sql[k]) || sql[k] == '"'))
        return false;
    // The outputs are set only on success; a caller must not read them after false.
    database = word;
    length = k - i;
    return true;
}

} // namespace

QString mapNames(const QString& sql, Backend backend)
{
    QString out;
    out.reserve(sql.size());
    qsizetype i = 0;
    while (i < sql.size()) {
        const QChar c = sql[i];
        if (c == '\'' || c == '"') {
            // Copy a literal or quoted identifier whole; doubled quotes stay inside it.
            qsizetype j = i + 1;
            while (j < sql.size()) {
                if (sql[j] == c) {
                    if (j + 1 < sql.size() && sql[j + 1] == c) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            // An unclosed quote leaves j at the end: mid() stops there and the loop ends.
            out += sql.mid(i, j + 1 - i);
            i = j + 1;
            continue;
        }
        if (c == '-' && i + 1 < sql.size() && sql[i + 1] == '-') {
            const qsizetype end = sql.indexOf('\n', i);
            const qsizetype stop = end < 0 ? sql.size() : end;
            out += sql.mid(i, stop - i);
            i = stop;
            continue;
        }
        // A word after a dot is never a qualifier, so an object that shares a database's name is
        // not rewritten after its own prefix.
        if (isWordChar(c) && (i == 0 || !(isWordChar(sql[i - 1]) || sql[i - 1] == '.'))) {
            QString database;
            qsizetype length = 0;
            if (readQualifier(sql, i, database, length)) {
                if (backend == Backend::SQLite && database == kDefaultDatabase)
                    out += QLatin1String("main.");
                else
                    out += database + '.';
                i += length;
                continue;
            }
            qsizetype j = i;
            while (j < sql.size() && isWordChar(sql[j]))
                ++j;
            out += sql.mid(i, j - i);
            i = j;
            continue;
        }
        out += c;
        ++i;
    }
    return out;
}

QString normalisedName(const QString& name)
{
    const QString trimmed = name.trimmed();
    QString database;
    qsizetype length = 0;
    if (readQualifier(trimmed, 0, database, length))
        return database + '.' + trimmed.mid(length).toLower();
    // The key keeps the default database's own name on either backend, never "main": " PrX " gives
    // "cardio.prx".
    return kDefaultDatabase + '.' + trimmed.toLower();
}

} // namespace platform::db
