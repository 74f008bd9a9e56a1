/*
 * Turns the texts stored by the setters into one report run: the database comes out of the
 * connection text, and each parameter field is split into a name and a value. Success is read from
 * the session's gReport after opening, so the setters must have run before the action.
 */
#include "session/crystal_report.h"

#include "session/report_service.h"
#include "session/session.h"

#include <QVariantMap>

namespace session {

namespace {

QString databaseOf(const QString& connect)
{
    // "DSN=srv;UID=u;DSQ=WARD" gives WARD; an empty "DSQ=" is passed over and ends in CARDIO.
    for (const QString& part : connect.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        if (part.section(QLatin1Char('='), 0, 0).trimmed().compare(QLatin1String("DSQ"), Qt::CaseInsensitive) == 0)
            if (const QString database = part.section(QLatin1Char('='), 1).trimmed(); !database.isEmpty())
                return database;
    return QStringLiteral("CARDIO");
}

} // namespace

bool CrystalReport::setAction(int action)
{
    if (action != 1)
        return false;
    QVariantMap values;
    for (const QString& field : fields_) {
        // The value is what lies between the name and the last part, and may itself hold a ";".
        const qsizetype first = field.indexOf(QLatin1Char(';'));
        // "Dept;A;B;true" gives Dept the value "A;B"; "Dept;A" has one separator, so everything
        // after it is the value.
        const qsizetype last = field.lastIndexOf(QLatin1Char(';'));
        if (first < 0)
            continue;
        values.insert(field.left(first), last > first ? field.mid(first + 1, last - first - 1) : field.mid(first + 1));
    }
    OpenReportByName(file_, databaseOf(connect_), values);
    if (!state().gReport)
        return false;
    ShowReport(false, QString(), false);
    return true;
}

} // namespace session
