// Printing through a staging table: two workstations printing at once each
// print their own lines, a failure at any step leaves no staged line, and the
// key the lines carry is the program's, so it outlives a change of user.
#include "platform/db/error.h"
#include "platform/report/report.h"
#include "platform/report/report_template.h"
#include "results/framework/print_plan.h"
#include "server/schema.h"
#include "server/staging.h"
#include "support/failing_procedure.h"
#include "support/workstation.h"

#include <QFile>
#include <QTemporaryDir>
#include <gmock/gmock.h>

namespace {

using platform::db::Connection;
using platform::db::DbError;
using platform::db::Rows;
using testing::HasSubstr;
using testing::Not;

const QString kTable = QStringLiteral("Cardio..tbTestStagedLines");

// Stages each value as one line of the report.
Rows stageLines(Connection& c, const QVariantList& args)
{
    for (const QVariant& line : args)
        server::stageRow(c, kTable, {{QStringLiteral("Line"), line}});
    return {};
}

// Stages its first line, then fails as a refused write would.
Rows stageThenFail(Connection& c, const QVariantList& args)
{
    stageLines(c, args.mid(0, 1));
    throw DbError(QStringLiteral("value too long for type character varying(10)"));
}

QUELLIX_STAGING_PROCEDURE("Cardio..sp_testStageLines", "Cardio..tbTestStagedLines", stageLines);
QUELLIX_STAGING_PROCEDURE("Cardio..sp_testStageThenFail", "Cardio..tbTestStagedLines", stageThenFail);

const char* const kLines = R"(title: Staged Lines
query lines:
  SELECT s.Line FROM Cardio..tbTestStagedLines s JOIN Cardio..vwThisWorkstation w ON w.WorkstationKey = s.WorkstationKey ORDER BY s.Line
---
<p>{{#lines}}[{{Line}}]{{/lines}}</p>
)";

const char* const kBroken = R"(title: Broken
query lines:
  SELECT s.NoSuchColumn FROM Cardio..tbTestStagedLines s JOIN Cardio..vwThisWorkstation w ON w.WorkstationKey = s.WorkstationKey
---
<p>{{#lines}}{{NoSuchColumn}}{{/lines}}</p>
)";

class PrintPlanTest : public testing::TestWithParam<support::Backend> {
protected:
    PrintPlanTest() : ws(options())
    {
        ws.db().executeDirect(platform::db::mapNames(
            server::translateDdl(QStringLiteral("CREATE TABLE Cardio..tbTestStagedLines (WorkstationKey KEYTEXT NOT NULL, "
                                                "StagedAt DATETIME NOT NULL, Line TEXT)"),
                                 GetParam()),
            GetParam()));
        platform::report::setReportsFolder(dir.path());
        write("Lines.RPT", kLines);
        write("Broken.RPT", kBroken);
        ws.onModal("frmReportViewer", [this](QWidget*) {
            printed << ws.session().gReport->html();
            return 0;
        });
    }
    // SQLite in files, so that a second workstation shares the database.
    static support::WorkstationOptions options()
    {
        auto o = support::onBackend(GetParam());
        o.files = true;
        return o;
    }
    ~PrintPlanTest() override { platform::report::setReportsFolder({}); }

    void write(const char* name, const char* text)
    {
        QFile f(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }

    // Another workstation: its own program, so its own key, on the same database.
    std::shared_ptr<Connection> otherWorkstation(const char* key)
    {
        auto settings = ws.database().settings();
        settings.workstationKey = QString::fromLatin1(key);
        return Connection::open(settings);
    }

    // The lines as the template prints them on that connection.
    QString printOn(const std::shared_ptr<Connection>& c)
    {
        auto report = platform::report::Report::open(platform::report::reportPath(QStringLiteral("Lines.RPT")));
        report->setDataSource(c, QStringLiteral("CARDIO"));
        return report->html();
    }

    int staged() { return ws.db().query(QStringLiteral("SELECT COUNT(*) FROM ") + kTable).first().text(0).toInt(); }

    static results::PrintPlan plan(const QString& procedure, const QVariantList& lines, const QString& file = QStringLiteral("Lines.RPT"))
    {
        return {.stagingProcedure = procedure, .stagingValues = lines, .reports = {{file, QStringLiteral("Lines"), {}, {}}}, .control = {}};
    }

    support::Workstation ws;
    QTemporaryDir dir;
    QStringList printed;
};

TEST_P(PrintPlanTest, TwoWorkstationsPrintingAtOnceEachPrintTheirOwnLines)
{
    auto other = otherWorkstation("second-workstation");
    QString otherPrinted;
    // The second workstation stages and prints while this one's preview is open.
    ws.onModal("frmReportViewer", [&](QWidget*) {
        other->call(QStringLiteral("Cardio..sp_testStageLines"), {"B1", "B2"});
        otherPrinted = printOn(other);
        printed << ws.session().gReport->html();
        return 0;
    });
    EXPECT_TRUE(results::runPrintPlan(plan(QStringLiteral("Cardio..sp_testStageLines"), {"A1", "A2", "A3"})));
    ASSERT_EQ(printed.size(), 1);
    EXPECT_THAT(printed[0].toStdString(), HasSubstr("[A1][A2][A3]"));
    EXPECT_THAT(printed[0].toStdString(), Not(HasSubstr("[B")));
    EXPECT_THAT(otherPrinted.toStdString(), HasSubstr("[B1][B2]"));
    EXPECT_THAT(otherPrinted.toStdString(), Not(HasSubstr("[A")));
    // This print removed its own lines only; the other workstation's print is still running.
    EXPECT_EQ(staged(), 2);
    EXPECT_TRUE(ws.messages().empty());
}

TEST_P(PrintPlanTest, TheKeyOutlivesAChangeOfUser)
{
    auto& s = ws.session();
    // The new login's own connection, as the change of user opens it.
    auto second = ws.database().openAnother();
    s.gCurrentUser = std::make_shared<support::TestUser>(second, QStringLiteral("2002"), QStringLiteral("REYES, LUZ"), false);
    ASSERT_NE(second.get(), s.gConnection.get());
    EXPECT_TRUE(results::runPrintPlan(plan(QStringLiteral("Cardio..sp_testStageLines"), {"A1"})));
    ASSERT_EQ(printed.size(), 1);
    EXPECT_THAT(printed[0].toStdString(), HasSubstr("[A1]"));
    EXPECT_EQ(staged(), 0);
}

TEST_P(PrintPlanTest, AFailureAtAnyStepIsToldAndLeavesNoStagedLine)
{
    struct Case {
        const char* step;
        const char* procedure;
        const char* file;
        bool viewer; // the viewer itself shows the report
        bool printed;
        const char* message;
        int previews;
    } cases[] = {
        {"staging", "Cardio..sp_testStageThenFail", "Lines.RPT", false, false, "The report was not printed: value too long", 0},
        {"opening", "Cardio..sp_testStageLines", "NoSuchReport.RPT", false, false, "NoSuchReport.RPT", 0},
        {"reading", "Cardio..sp_testStageLines", "Broken.RPT", true, true, "NoSuchColumn", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        ws.clearMessages();
        printed.clear();
        if (c.viewer)
            ws.onModal("frmReportViewer", support::showAndReject);
        EXPECT_EQ(results::runPrintPlan(plan(QString::fromLatin1(c.procedure), {"A1", "A2"}, QString::fromLatin1(c.file))), c.printed);
        ASSERT_FALSE(ws.messages().empty());
        EXPECT_THAT(ws.messageTexts().join('|').toStdString(), HasSubstr(c.message));
        EXPECT_EQ(printed.size(), c.previews);
        EXPECT_EQ(staged(), 0);
    }
}

TEST_P(PrintPlanTest, LinesACleanUpLeftOrAKilledRunLeftNeverReachAnotherPrint)
{
    auto& db = ws.db();
    // A workstation killed while printing: one print an hour ago, one two days ago.
    const QDateTime now = db.serverNow();
    for (const auto& [line, when] : {std::pair{"DEAD1", now.addSecs(-3600)}, std::pair{"DEAD2", now.addDays(-2)}})
        db.execute(QStringLiteral("INSERT INTO Cardio..tbTestStagedLines (WorkstationKey, StagedAt, Line) VALUES ('killed-run', ?, ?)"),
                   {when, line});
    {
        // The server is lost as this print cleans up: its lines stay under this workstation's key.
        support::FailingProcedure lost(QStringLiteral("Cardio..sp_hrtClearStaging"));
        EXPECT_TRUE(results::runPrintPlan(plan(QStringLiteral("Cardio..sp_testStageLines"), {"OLD"})));
    }
    EXPECT_THAT(ws.messageTexts().join('|').toStdString(), HasSubstr("The report's staged lines were not removed: server closed"));
    // Staging took the killed run's day-old line away; its recent one waits its day, read by no print.
    EXPECT_EQ(staged(), 2);
    EXPECT_TRUE(results::runPrintPlan(plan(QStringLiteral("Cardio..sp_testStageLines"), {"NEW"})));
    ASSERT_EQ(printed.size(), 2);
    EXPECT_THAT(printed[1].toStdString(), HasSubstr("<p>[NEW]</p>"));
    EXPECT_EQ(staged(), 1);
}

TEST_P(PrintPlanTest, ANameThatIsNoStagingProcedureClearsNothing)
{
    ws.db().call(QStringLiteral("Cardio..sp_testStageLines"), {"A1"});
    EXPECT_THROW(ws.db().call(QStringLiteral("Cardio..sp_hrtClearStaging"), {"Cardio..tbTestStagedLines"}), DbError);
    EXPECT_EQ(staged(), 1);
}

INSTANTIATE_TEST_SUITE_P(Backends, PrintPlanTest, testing::ValuesIn(support::backends()), support::backendName);

} // namespace
