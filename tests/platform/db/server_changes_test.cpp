// What happens to a workstation's session behind its back: the server resets
// it, or another workstation drops a column a save writes.
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/report/report.h"
#include "platform/ui/msg_box.h"
#include "support/test_database.h"

#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextDocument>
#include <gtest/gtest.h>

using platform::db::Backend;
using platform::db::Connection;
using platform::db::DbError;
using platform::db::Transaction;
using support::TestDatabase;

namespace {

class ServerChangesTest : public testing::TestWithParam<Backend> {};
INSTANTIATE_TEST_SUITE_P(Backends, ServerChangesTest, testing::ValuesIn(support::backends()), support::backendName);

// A paper as the workstation's templates read: a table by its unqualified
// name, through the session's default database, and the staged rows of this
// workstation alone.
const char* const kPaper = R"(field Key: text
query shape:
  SELECT Body FROM tbShape WHERE Id = :Key
query staged:
  SELECT s.Body FROM tbShapeStaging s JOIN vwThisWorkstation w ON w.WorkstationKey = s.Station
---
{{#shape}}<p>[{{Body}}]</p>{{/shape}}{{#staged}}<p>staged {{Body}}</p>{{/staged}}
)";

// A pooler in session mode resets a session between its clients, and an
// administrator may reset one by hand: the next print, opening and save of
// the workstation go on, and two workstations reset so keep their own keys.
TEST_P(ServerChangesTest, ASessionTheServerResetIsSetAgainBeforeItsNextStatement)
{
    if (GetParam() == Backend::SQLite)
        GTEST_SKIP() << "SQLite holds no session on a server";
    TestDatabase db(GetParam());
    platform::db::ConnectionSettings second = db.settings();
    second.workstationKey = QStringLiteral("second workstation");
    const std::shared_ptr<Connection> stations[] = {db.connection(), Connection::open(second)};
    auto& c = *stations[0];
    c.executeDirect(QStringLiteral("CREATE TABLE Cardio..tbShape (Id VARCHAR(10) PRIMARY KEY, Body VARCHAR(20))"));
    c.executeDirect(QStringLiteral("CREATE TABLE Cardio..tbShapeStaging (Station VARCHAR(60), Body VARCHAR(20))"));
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("Shape.RPT")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(kPaper);
    file.close();

    int saved = 0;
    const auto work = [&](const std::shared_ptr<Connection>& on) {
        const QString id = QString::number(++saved);
        {
            // A save: its writes go in the session's pipeline, and it stages a print.
            Transaction save(*on);
            on->execute(QStringLiteral("INSERT INTO Cardio..tbShape (Id, Body) VALUES (?, ?)"), {id, QStringLiteral("body %1").arg(id)});
            on->execute(QStringLiteral("DELETE FROM Cardio..tbShapeStaging WHERE Station = (SELECT WorkstationKey FROM Cardio..vwThisWorkstation)"));
            on->execute(QStringLiteral("INSERT INTO Cardio..tbShapeStaging (Station, Body) SELECT WorkstationKey, ? FROM Cardio..vwThisWorkstation"),
                        {QStringLiteral("of %1").arg(id)});
            save.commit();
        }
        // An opening: the kept reads of the form.
        EXPECT_EQ(on->query(QStringLiteral("SELECT Body FROM Cardio..tbShape WHERE Id = ?"), {id}).first().text(0), QStringLiteral("body %1").arg(id));
        EXPECT_EQ(on->query(QStringLiteral("SELECT WorkstationKey FROM Cardio..vwThisWorkstation")).first().text(0), on->settings().workstationKey);
        // The print.
        auto paper = platform::report::Report::open(file.fileName());
        paper->setDataSource(on, QStringLiteral("CARDIO"));
        paper->setParameterValue(0, id);
        QTextDocument doc;
        doc.setHtml(paper->html());
        EXPECT_EQ(doc.toPlainText().trimmed(), QStringLiteral("[body %1]\nstaged of %1").arg(id));
    };
    for (const auto& station : stations)
        work(station);
    for (const char* reset : {"DISCARD ALL", "RESET ALL", "DISCARD ALL"}) {
        for (const auto& station : stations)
            ASSERT_TRUE(QSqlQuery(station->raw()).exec(QString::fromLatin1(reset)));
        for (const auto& station : stations) {
            SCOPED_TRACE(station->settings().workstationKey.toStdString());
            work(station);
        }
    }
    EXPECT_EQ(saved, 8);
    // Whose session it is, as the server's own list of sessions shows it.
    EXPECT_EQ(stations[1]->query(QStringLiteral("SELECT application_name FROM pg_stat_activity WHERE pid = pg_backend_pid()")).first().text(0),
              QStringLiteral("Quellix workstation second workstation"));
    EXPECT_EQ(c.query(QStringLiteral("SELECT COUNT(DISTINCT Station) AS n FROM Cardio..tbShapeStaging")).first().integer(u"n"), 2);
}

// Another workstation drops a column that a save writes (a schema step run
// by an administrator while clerks work): the save is refused as stale, in
// a clerk's words with the server's own line after them, and writes nothing.
TEST_P(ServerChangesTest, ASaveWritingAColumnDroppedUnderItSaysSoAndWritesNothing)
{
    TestDatabase db(GetParam(), {.files = true});
    auto c = db.connection();
    auto other = db.openAnother();
    const QString writes[] = {
        QStringLiteral("INSERT INTO Station..tbShape (Id, Body, Findings) VALUES (?, 'b', 'f')"),
        QStringLiteral("UPDATE Station..tbShape SET Body = 'c', Findings = 'g' WHERE Id = ?"),
    };
    for (const QString& write : writes) {
        SCOPED_TRACE(write.toStdString());
        c->executeDirect(QStringLiteral("CREATE TABLE Station..tbShape (Id VARCHAR(10), Body VARCHAR(20), Findings VARCHAR(20))"));
        c->execute(QStringLiteral("INSERT INTO Station..tbShape (Id, Body) VALUES ('1', 'a')"));
        const auto save = [&] {
            Transaction t(*c);
            c->execute(QStringLiteral("INSERT INTO Station..tbShape (Id, Body) VALUES ('2', 'a')"));
            c->execute(write, {QStringLiteral("1")});
            t.commit();
        };
        save();
        c->execute(QStringLiteral("DELETE FROM Station..tbShape WHERE Id = '2'"));
        other->executeDirect(QStringLiteral("ALTER TABLE Station..tbShape DROP COLUMN Findings"));
        const auto count = [&] { return other->query(QStringLiteral("SELECT COUNT(*) AS n FROM Station..tbShape")).first().integer(u"n"); };
        const qint64 before = count();
        try {
            save();
            ADD_FAILURE() << "the save ran";
        } catch (const DbError& e) {
            EXPECT_EQ(e.kind(), DbError::Kind::WriteStale);
            EXPECT_TRUE(e.messageLine().contains(QStringLiteral("findings"), Qt::CaseInsensitive)) << e.messageLine().toStdString();
            EXPECT_EQ(platform::ui::withReason(QStringLiteral("Data Not Successfully Saved."), e),
                      QStringLiteral("Data Not Successfully Saved.\nA table it writes was changed on the server meanwhile; try again.\n")
                          + e.messageLine());
        }
        EXPECT_EQ(count(), before);
        other->executeDirect(QStringLiteral("DROP TABLE Station..tbShape"));
    }
}

} // namespace
