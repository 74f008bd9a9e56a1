/*
 * Stores a cardiac event result through a writer of eight columns and stages a printed report of
 * sixteen values. The two keep separate lists with their own names: the report has StartTime and
 * HookUp where the table has Start and hook. The writer is registered at start-up by a global, the
 * staging procedure by the macro at the end.
 */
#include "server/exam_tables/exam_cardiac_event.h"

#include "platform/db/procedures.h"
#include "server/staging.h"

namespace server::exam {

const Writer& cardiacEventWriter()
{
    static const Table table{QStringLiteral("Cardio..tbHrtCard"),
                             QStringLiteral("RequestNum"),
                             {{QStringLiteral("RequestNum")},
                              {QStringLiteral("Indication")},
                              {QStringLiteral("Medication")},
                              {QStringLiteral("devices")},
                              {QStringLiteral("Start")},
                              {QStringLiteral("hook")},
                              {QStringLiteral("recnum")},
                              {QStringLiteral("Interpret")}}};
    // The same eight names in the table's order, spelled out a second time: a column added to the
    // table becomes an argument of the procedure only when it is added here too.
    static const Writer writer{QStringLiteral("Cardio..sp_hrtaddcard"), &table,
                               QStringList{QStringLiteral("RequestNum"), QStringLiteral("Indication"), QStringLiteral("Medication"),
                                           QStringLiteral("devices"), QStringLiteral("Start"), QStringLiteral("hook"),
                                           QStringLiteral("recnum"), QStringLiteral("Interpret")},
                               true};
    return writer;
}

namespace {

const WriterRegistration cardiacEvent(cardiacEventWriter());

// The sixteen values of card_rep.rpt as the form shows them, one row for this workstation.
platform::db::Rows stageCardiacEventReport(platform::db::Connection& c, const QVariantList& args)
{
    // Value i goes under name i: value 3 is StartTime, and value 15 is Devices2, kept apart from
    // Devices at 2.
    static const QStringList columns{QStringLiteral("Indication"), QStringLiteral("Medication"), QStringLiteral("Devices"),
                                     QStringLiteral("StartTime"),  QStringLiteral("HookUp"),     QStringLiteral("RecNum"),
                                     QStringLiteral("Interpret"),  QStringLiteral("TransDate"),  QStringLiteral("PatientName"),
                                     QStringLiteral("IdNum"),      QStringLiteral("Age"),        QStringLiteral("Sex"),
                                     QStringLiteral("Doctor"),     QStringLiteral("Reader"),     QStringLiteral("PrintedBy"),
                                     QStringLiteral("Devices2")};
    // Comes before the loop, which runs over the names and counts on there being a value for each
    // of them.
    platform::db::requireArgumentCount(QStringLiteral("sp_hrtaddcard_rep"), args, {16});
    QVariantMap row;
    for (int i = 0; i < columns.size(); ++i)
        row.insert(columns[i], platform::db::argText(args, i));
    // QVariantMap sorts by key, so from here on a value is known by its column name and no longer
    // by its position.
    stageRow(c, QStringLiteral("Cardio..tbHrtCard_Rep"), row);
    return {};
}

} // namespace

} // namespace server::exam

QUELLIX_STAGING_PROCEDURE("Cardio..sp_hrtaddcard_rep", "Cardio..tbHrtCard_Rep", server::exam::stageCardiacEventReport);
