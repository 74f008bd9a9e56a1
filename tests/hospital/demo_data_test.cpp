#include "hospital/outside_objects.h"
#include "server/schema.h"
#include "support/test_database.h"
#include "support/workstation.h"

#include <QRegularExpression>

namespace {

class HospitalDemoDataTest : public testing::TestWithParam<support::Backend> {
protected:
    support::Workstation ws{support::onBackend(GetParam(), true)};
};

// A first start finds a catalogue that opens every result form and a patient to try it on.
TEST_P(HospitalDemoDataTest, CoversEveryResultFormAndHasPatientsToChargeAndStockToIssue)
{
    QStringList letters;
    const auto rows = ws.db().query("SELECT DISTINCT FormType FROM Build_File..tbCoHsExam ORDER BY FormType");
    for (int i = 0; i < rows.size(); ++i)
        letters << rows[i].text(u"FormType");
    EXPECT_EQ(letters.join(""), "ABCDEFGHIJKLMNOPRSTUV");

    auto& s = ws.session();
    EXPECT_TRUE(s.gCodeSearch->SearchListing("0001", hospital::clsTalvo::Doctor));
    ASSERT_TRUE(s.gAdmission->OpenAdmission("2026000001"));
    EXPECT_FALSE(s.gAdmission->Room.RoomClassID.isEmpty());
    EXPECT_TRUE(s.gPatientMaster->LoadPatient(s.gAdmission->HospitalNumber));
    EXPECT_TRUE(s.gDrug->Drug->SearchDrug("10001", "160"));
    EXPECT_TRUE(s.gDrug->Drug->SearchDrug("20001", "159"));
}

// Admission numbers are digits and visit numbers carry letters, in every demo
// row that names one; an embedded database set up before keeps the numbers
// its own charges name.
TEST_P(HospitalDemoDataTest, ANewDatabaseNumbersItsAdmissionsWithDigitsAndAnEarlierOneKeepsItsOwn)
{
    const auto idOf = [](platform::db::Connection& c, const char* sql) { return c.query(QString::fromLatin1(sql)).value(0, 0).toString(); };
    const char* const named[] = {
        "SELECT IdNum FROM Patient_Data..tbPatient WHERE HospNum = 'P000001'",
        "SELECT IdNum FROM Cardio..tbHrtMaster WHERE RequestNum = 'DR000001'",
        "SELECT IdNum FROM Station..tbNurseCommunicationFile WHERE RequestNum = 'NR000001'",
        "SELECT IdNum FROM Station..tbNurseLogBook WHERE RequestNum = 'NR000001'",
    };
    for (const char* sql : named)
        EXPECT_EQ(idOf(ws.db(), sql), QStringLiteral("2026000001")) << sql;
    EXPECT_EQ(idOf(ws.db(), "SELECT COUNT(*) FROM Patient_Data..tbPatient WHERE IdNum LIKE 'I%'"), QStringLiteral("0"));
    EXPECT_EQ(idOf(ws.db(), "SELECT IdNum FROM Patient_Data..tbOutPatient WHERE HospNum = 'P000013'"), QStringLiteral("O0000013"));

    support::TestDatabase earlier(GetParam(), {.schema = false});
    auto& c = *earlier.connection();
    c.pinServerClock(QDateTime(QDate(2026, 6, 1), QTime(8, 0)));
    server::installSchema(c, 70);
    server::installDemoData(c, 70);
    c.unpinServerClock();
    server::installSchema(c);
    server::installDemoData(c);
    for (const char* sql : named)
        EXPECT_EQ(idOf(c, sql), QStringLiteral("I0000001")) << sql;
}

// SQLite compares date-times as text, so every date the demo writes has the
// one form the program binds: a range from midnight to midnight holds them.
// (The install's own list of steps is stamped through the binding.)
TEST(HospitalDemoData, WritesEveryDateInTheOneSqliteForm)
{
    support::TestDatabase db(support::Backend::SQLite, {.demoData = true});
    auto& c = *db.connection();
    static const QRegularExpression canonical(QStringLiteral(R"(^\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}$)"));
    int dates = 0;
    for (const QString& database : platform::db::hospitalDatabases()) {
        const QString schema = database == platform::db::kDefaultDatabase ? QStringLiteral("main") : database;
        const auto tables = c.query(QStringLiteral("SELECT name FROM %1.sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%' "
                                                   "AND name <> 'tbSchemaSteps'").arg(schema));
        for (int t = 0; t < tables.size(); ++t) {
            const QString table = schema + '.' + tables[t].text(0);
            const auto columns = c.query(QStringLiteral("PRAGMA %1.table_info(%2)").arg(schema, tables[t].text(0)));
            for (int i = 0; i < columns.size(); ++i) {
                const auto values = c.query(QStringLiteral("SELECT %1 FROM %2 WHERE %1 GLOB '[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]*'")
                                                .arg(columns[i].text(1), table));
                for (int v = 0; v < values.size(); ++v, ++dates)
                    EXPECT_TRUE(canonical.match(values[v].text(0)).hasMatch()) << table.toStdString() << ": " << values[v].text(0).toStdString();
            }
        }
    }
    EXPECT_GT(dates, 50);
}

INSTANTIATE_TEST_SUITE_P(Backends, HospitalDemoDataTest, testing::ValuesIn(support::backends()), support::backendName);

} // namespace
