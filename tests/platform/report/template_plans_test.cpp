// Every template's queries find their rows on the server through an index of
// each table that grows with the history. Sequential scans are priced out, so
// that the planner takes any index that can serve even on the test's empty
// tables: a scan left in a plan is one that no index can serve.
#include "platform/report/report.h"
#include "support/postgres_server.h"
#include "support/test_database.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gmock/gmock.h>

namespace {

using platform::db::Backend;
using platform::report::Report;

// Tables that hold a few rows of the laboratory's set-up, whatever the history:
// the server reads them whole as fast as through an index.
const QStringList kSetUpTables = {
    QStringLiteral("cardio.tbhrttreadmillstage"), // the stages of each treadmill protocol
    // The captions and normal values of a study's grid: one row.
    QStringLiteral("cardio.tbhrt_arteriallower_normal"),
    QStringLiteral("cardio.tbhrt_carotid_normal"),
    QStringLiteral("cardio.tbhrt_renal_normal"),
    QStringLiteral("cardio.tbhrt_venouslower_normal"),
};

QString relation(const QJsonObject& node)
{
    return node.value(QLatin1String("Schema")).toString() + '.' + node.value(QLatin1String("Relation Name")).toString();
}

// A scan of an index with no condition on it reads the whole index.
bool readsWholeIndex(const QJsonObject& node)
{
    const QString type = node.value(QLatin1String("Node Type")).toString();
    if (type == QLatin1String("Bitmap Index Scan"))
        return !node.contains(QLatin1String("Index Cond"));
    for (const QJsonValue& child : node.value(QLatin1String("Plans")).toArray())
        if (readsWholeIndex(child.toObject()))
            return true;
    return false;
}

// The tables a plan reads from start to end, through an index or not.
void collectWholeReads(const QJsonObject& node, QStringList& tables)
{
    const QString type = node.value(QLatin1String("Node Type")).toString();
    if (type == QLatin1String("Seq Scan")
        || ((type == QLatin1String("Index Scan") || type == QLatin1String("Index Only Scan")) && !node.contains(QLatin1String("Index Cond")))
        || (type == QLatin1String("Bitmap Heap Scan") && readsWholeIndex(node)))
        tables << relation(node);
    for (const QJsonValue& child : node.value(QLatin1String("Plans")).toArray())
        collectWholeReads(child.toObject(), tables);
}

TEST(TemplatePlans, NoQueryOfAnyTemplateScansATableThatGrowsWithTheHistory)
{
    if (!support::serverNamed())
        GTEST_SKIP() << support::kNoServer;
    support::TestDatabase db(Backend::PostgreSQL);
    auto& c = *db.connection();
    // Joins are priced out too, but for the loop that looks each row up:
    // an empty table would otherwise be joined by reading it whole.
    for (const char* plan : {"seqscan", "hashjoin", "mergejoin"})
        c.executeDirect(QStringLiteral("SET enable_%1 = off").arg(QLatin1String(plan)));
    // A staging table holds only the prints being made, under each workstation's key.
    QStringList staging;
    const auto keyed = c.query(QStringLiteral("SELECT table_schema || '.' || table_name FROM information_schema.columns "
                                              "WHERE column_name = 'workstationkey'"));
    for (int i = 0; i < keyed.size(); ++i)
        staging << keyed[i].text(0);
    const QDir folder(QStringLiteral(QUELLIX_SOURCE_DIR "/Reports"));
    const QStringList files = folder.entryList({QStringLiteral("*.rpt")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    ASSERT_GT(files.size(), 50);
    int queries = 0;
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        std::shared_ptr<Report> report;
        try {
            report = Report::open(folder.filePath(file));
            for (int i = 0; i < report->parameterFieldCount(); ++i) {
                const auto type = report->parameterField(i).type;
                report->setParameterValue(i, type == platform::report::FieldType::Date      ? QVariant(QDate(2026, 3, 1))
                                                 : type == platform::report::FieldType::Integer ? QVariant(1)
                                                                                                : QVariant(QStringLiteral(" R1 ")));
            }
            for (const Report::BoundQuery& q : report->boundQueries()) {
                const auto plan = c.querySingle(QStringLiteral("EXPLAIN (VERBOSE, FORMAT JSON) ") + q.sql, q.params);
                QStringList tables;
                collectWholeReads(
                    QJsonDocument::fromJson(plan.first().text(0).toUtf8()).array().first().toObject().value(QLatin1String("Plan")).toObject(),
                    tables);
                for (const QString& table : tables)
                    EXPECT_TRUE(kSetUpTables.contains(table) || staging.contains(table))
                        << "the query " << q.name.toStdString() << " reads all of " << table.toStdString();
                ++queries;
            }
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
    }
    EXPECT_GT(queries, 100);
}

} // namespace
