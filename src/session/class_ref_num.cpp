#include "session/class_ref_num.h"

#include "platform/db/error.h"
#include "platform/db/workstation_settings.h"
#include "platform/ui/modal.h"
#include "session/session.h"
#include "session/window_openers.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

namespace session {
namespace {

using platform::db::Backend;
using platform::db::ConnectionSettings;
using platform::db::DbError;

const QString kSQLite = QStringLiteral("QSQLITE");
const QString kPostgres = QStringLiteral("QPSQL");

// The pieces of a description, by lower-case key. A key given twice or one
// this program does not write (a password among them) makes it invalid, so
// a stored value holding ";" cannot slip in a piece of its own.
QHash<QString, QString> pieces(const QString& connStr)
{
    static const QStringList known{QStringLiteral("provider"),        QStringLiteral("user id"),
                                   QStringLiteral("integrated security"), QStringLiteral("persist security info"),
                                   QStringLiteral("initial catalog"), QStringLiteral("data source"),
                                   QStringLiteral("database")};
    QHash<QString, QString> out;
    for (const QString& piece : connStr.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const qsizetype eq = piece.indexOf(QLatin1Char('='));
        const QString key = piece.left(eq).trimmed().toLower();
        if (eq < 0 || !known.contains(key) || out.contains(key))
            throw DbError(QStringLiteral("The connection description is not valid."));
        out.insert(key, piece.mid(eq + 1).trimmed());
    }
    return out;
}

ConnectionSettings settingsFrom(const QHash<QString, QString>& p)
{
    ConnectionSettings s;
    const QString provider = p.value(QStringLiteral("provider")).toUpper();
    const QString source = p.value(QStringLiteral("data source"));
    if (provider == kSQLite) {
        // Opening a folder with no database would create one; a description only names one that exists.
        if (source.isEmpty() || !QFileInfo::exists(QDir(source).filePath(platform::db::kDefaultDatabase + QStringLiteral(".sqlite"))))
            throw DbError(QStringLiteral("There is no database at %1.").arg(source));
        s.folder = source;
        return s;
    }
    if (provider != kPostgres)
        throw DbError(QStringLiteral("The connection description names no known provider."));
    s.backend = Backend::PostgreSQL;
    const qsizetype comma = source.lastIndexOf(QLatin1Char(','));
    s.host = comma < 0 ? source : source.left(comma);
    if (comma >= 0) {
        bool ok = false;
        s.port = source.mid(comma + 1).toInt(&ok);
        if (!ok)
            throw DbError(QStringLiteral("The connection description is not valid."));
    }
    s.user = p.value(QStringLiteral("user id"));
    s.database = p.value(QStringLiteral("database"));
    return s;
}

} // namespace

QString ClassRefNum::ConnStr(long regType, const QString& regSQLdb)
{
    const ConnectionSettings s = platform::db::workstationSettings();
    switch (regType) {
    case 1:
        return s.user;
    case 2:
        // Database passwords live in the user's libpq password file, never in these settings.
        return QString();
    case 3:
        return s.host;
    case 4:
        break;
    default:
        return QString();
    }
    const QString tail = QStringLiteral(";Persist Security Info=False;Initial Catalog=") + regSQLdb + QStringLiteral(";Data Source=");
    if (s.backend == Backend::SQLite)
        return QStringLiteral("Provider=") + kSQLite + tail + s.folder;
    // Without a user name the workstation's own login is used.
    const QString login = s.user.isEmpty() ? QStringLiteral(";Integrated Security=SSPI") : QStringLiteral(";User ID=") + s.user;
    return QStringLiteral("Provider=") + kPostgres + login + tail + s.host + QLatin1Char(',') + QString::number(s.port)
        + QStringLiteral(";Database=") + s.database;
}

std::shared_ptr<platform::db::Connection> ClassRefNum::Open(const QString& connStr)
{
    const auto p = pieces(connStr);
    auto connection = platform::db::Connection::open(settingsFrom(p));
    if (const QString catalog = p.value(QStringLiteral("initial catalog")); !catalog.isEmpty())
        connection->setDefaultDatabase(catalog);
    return connection;
}

bool ClassRefNum::ConnTest(const QString& ConnStr)
{
    try {
        return Open(ConnStr)->raw().isOpen();
    } catch (const std::exception&) {
        return false;
    }
}

QString ClassRefNum::ShowForm(const QString& sTrans, const QString& sSearchVal, const QString& sLabSection)
{
    // The dialog may answer while it loads, without becoming visible; either
    // way its answer is in gSelectedRefNum when the show returns.
    using Search = QWidget*(const QString&, const QString&, const QString&);
    if (QWidget* dialog = windows().open<Search>(QStringLiteral("frmRefNumSearch"), sTrans, sSearchVal, sLabSection))
        platform::ui::showModal(dialog);
    return state().gSelectedRefNum;
}

bool ClassRefNum::HasNumeric(const QString& strValue)
{
    for (const QChar c : strValue)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            return true;
    return false;
}

} // namespace session
