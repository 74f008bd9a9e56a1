/*
 * Checks how the program starts and how it ends. The fixture empties the session, swaps the user
 * factory for a scripted login and lets a test replace further factories before `start()` hands
 * them to `session::Main`; the test then reads the result, the shared session state and the
 * messages the workstation collected. Replacements must be in place before `start()`, because that
 * is when the factories are called. The later tests leave this process: they launch the program
 * runner on a throw-away home folder and judge it by its exit status and the messages it prints.
 */
#include "session/startup.h"

#include "hospital/code_search.h"
#include "hospital/drug.h"
#include "hospital/drug_list.h"
#include "hospital/patient.h"
#include "hospital/patient_search.h"
#include "hospital/section_search.h"
#include "hospital/upper_case_keys.h"
#include "support/workstation.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using session::OutsideObjectFactory;
using session::StartResult;

namespace {

// A login that completes (or not) without a dialog, on the workstation's connection.
class ScriptedUser : public support::TestUser {
public:
    ScriptedUser(std::shared_ptr<platform::db::Connection> c, bool completes)
        : TestUser(std::move(c), QStringLiteral("1001"), QStringLiteral("DELA CRUZ, ANA"), true), completes_(completes) {}
    void showmain() override { shown = true; }
    // `shown` is part of the answer, so a start that asks for the connection without first calling
    // `showmain()` finds no login, even when `completes_` is true.
    bool Connected() const override { return completes_ && shown; }
    bool shown = false;

private:
    bool completes_;
};

// The answer is fixed when the object is made, so a test can pair a list that connects with a drug
// object that does not, or the reverse.
struct FakeDrugList : hospital::DrugList {
    bool answer;
    explicit FakeDrugList(bool a) : answer(a) {}
    bool InitConnection(const hospital::ConnectionPtr&) override { return answer; }
};

struct FakeDrug : hospital::Drug {
    bool answer;
    explicit FakeDrug(bool a) : answer(a) {}
    bool InitConnect(const hospital::ConnectionPtr&) override { return answer; }
};

struct FakePatientSearch : hospital::PatientSearch {
    bool InitConnection(const QString&, const QString&) override { return false; }
};

class StartupTest : public testing::Test {
protected:
    StartupTest()
    {
        // Start-up fills the session itself: start from an empty one on the workstation's database.
        auto connection = ws.connection();
        session::reset();
        objects = OutsideObjectFactory::standard();
        // Runs inside `Main`, not here: `loginCompletes` is read at that moment, so a test may
        // still change it once the fixture is built. Keeping the object in `user` lets the test
        // ask afterwards whether the login was shown.
        objects.currentUser = [this, connection] {
            user = std::make_shared<ScriptedUser>(connection, loginCompletes);
            return user;
        };
    }

    StartResult start()
    {
        // The callback takes the place of opening the main window. A count, not a flag, also
        // catches a window that is opened twice.
        return session::Main(objects, [this] { ++mainWindowsShown; });
    }

    // Declared first, so it is built before the factories and the user that hold its connection,
    // and destroyed after them.
    support::Workstation ws;
    OutsideObjectFactory objects;
    std::shared_ptr<ScriptedUser> user;
    bool loginCompletes = true;
    int mainWindowsShown = 0;
};

} // namespace

TEST_F(StartupTest, CompletedLoginFillsTheSessionAndShowsTheMainWindow)
{
    EXPECT_EQ(start(), StartResult::Started);
    EXPECT_EQ(mainWindowsShown, 1);
    auto& s = session::state();
    EXPECT_EQ(s.gCurrentUser->PasswordDeptcode, QStringLiteral("17"));
    // Shared pointers compare by address: the session must hold the workstation's own connection,
    // not a second one to the same database. The search objects below are held to the same rule.
    EXPECT_EQ(s.gConnection, ws.connection());
    EXPECT_EQ(s.gConnection->defaultDatabase(), QStringLiteral("CARDIO"));
    EXPECT_EQ(s.gHospitalName, QStringLiteral("TEST GENERAL HOSPITAL"));
    EXPECT_EQ(s.gRevenueID, QStringLiteral("HS"));
    EXPECT_EQ(s.gDepartmentID, QStringLiteral("HS"));
    EXPECT_EQ(s.gSectionID, QStringLiteral("HS"));
    EXPECT_EQ(s.gPackageRevenueID, QStringLiteral("HK"));
    EXPECT_EQ(s.gSectionSearch->InitConnection, ws.connection());
    EXPECT_EQ(s.gSectionSearch->Hospital, s.gHospitalName);
    EXPECT_EQ(s.gSectionSearch->RevenueId, QStringLiteral("HS"));
    EXPECT_TRUE(s.gCodeSearch->SearchMode);
    EXPECT_EQ(s.gCodeSearch->MTS_Server, QStringLiteral("MTS"));
    EXPECT_EQ(s.gCodeSearch->CompanyName, s.gHospitalName);
    EXPECT_EQ(s.gCodeSearch->Connection, ws.connection());
    EXPECT_TRUE(s.gAdmission);
    EXPECT_TRUE(s.gPatientMaster);
    EXPECT_TRUE(ws.messages().empty());
}

TEST_F(StartupTest, LoginNotCompletedEndsSilently)
{
    loginCompletes = false;
    EXPECT_EQ(start(), StartResult::LoginNotCompleted);
    // `user` is set only if the factory ran, so this also shows that the login was asked for and
    // not completed, as opposed to skipped.
    EXPECT_TRUE(user->shown);
    EXPECT_EQ(mainWindowsShown, 0);
    EXPECT_TRUE(ws.messages().empty());
    // Nothing beyond the first four objects was made.
    EXPECT_FALSE(session::state().gCodeSearch);
    EXPECT_TRUE(session::state().gHospitalName.isEmpty());
}

TEST_F(StartupTest, DrugListWithoutDrugObjectStopsWithTheSuppliesMessage)
{
    // The list connects, so the start goes on to the drug object, whose refusal stops it. The next
    // test shows the same drug object doing no harm when the list itself answers false.
    objects.drugList = [] { return std::make_shared<FakeDrugList>(true); };
    objects.drug = [] { return std::make_shared<FakeDrug>(false); };
    EXPECT_EQ(start(), StartResult::SuppliesNotLoaded);
    EXPECT_EQ(mainWindowsShown, 0);
    // An ASSERT, because the lines below index the first message and must not run on an empty
    // list.
    ASSERT_EQ(ws.messages().size(), 1u);
    EXPECT_EQ(ws.messages()[0].text, QStringLiteral("Cannot load supplies list."));
    EXPECT_EQ(ws.messages()[0].style, platform::ui::vbCritical);
    EXPECT_EQ(ws.messages()[0].title, QStringLiteral("Brantule"));
}

TEST_F(StartupTest, DrugListThatCannotConnectIsNotReported)
{
    bool drugAsked = false;
    objects.drugList = [] { return std::make_shared<FakeDrugList>(false); };
    objects.drug = [&drugAsked] {
        drugAsked = true;
        return std::make_shared<FakeDrug>(false);
    };
    // The drug object would answer false if asked, so reaching `Started` shows that its answer
    // played no part.
    EXPECT_EQ(start(), StartResult::Started);
    EXPECT_TRUE(drugAsked); // created, but never asked to connect
    EXPECT_TRUE(ws.messages().empty());
}

TEST_F(StartupTest, PatientSearchThatCannotConnectEndsSilently)
{
    objects.patientSearch = [] { return std::make_shared<FakePatientSearch>(); };
    EXPECT_EQ(start(), StartResult::PatientSearchFailed);
    EXPECT_EQ(mainWindowsShown, 0);
    EXPECT_TRUE(ws.messages().empty());
    // A start that fails at this step leaves the session without a connection, even though the
    // login had one.
    EXPECT_FALSE(session::state().gConnection);
}

TEST_F(StartupTest, OnlyTheFirstSettingsRowCountsAndTextIsTakenAsItIs)
{
    auto& c = ws.db();
    // Clears the table so that the row inserted next is certain to be the first.
    c.execute(QStringLiteral("DELETE FROM Cardio..tbHospitalInfo"));
    c.execute(QStringLiteral("INSERT INTO Cardio..tbHospitalInfo (Company, Address1, MtsServerName, Title, Clientname, IsHMO, "
                             "IsAllowWalkinEntry, IsMarkup, BuildHrtForm, IsVarsenne) VALUES (?, ?, ?, ?, ?, 0, 1, 0, 0, 1)"),
              {QStringLiteral(" FIRST HOSPITAL  "), QStringLiteral("Addr"), QStringLiteral("M1"), QStringLiteral("T"),
               QStringLiteral("keld ")});
    // Its flags are 1 where the first row has 0: if this row were read, `gIsHMO` and `gIsMarkup`
    // would come out true and the hospital would be SECOND.
    c.execute(QStringLiteral("INSERT INTO Cardio..tbHospitalInfo (Company, Clientname, IsHMO, IsMarkup) VALUES ('SECOND', 'KELD', 1, 1)"));
    ASSERT_EQ(start(), StartResult::Started);
    auto& s = session::state();
    // The blanks at both ends and the lower case must survive the loading, so code that compares
    // these texts has to allow for both.
    EXPECT_EQ(s.gHospitalName, QStringLiteral(" FIRST HOSPITAL  "));
    EXPECT_EQ(s.gClientName, QStringLiteral("keld "));
    EXPECT_NE(s.gClientName, QStringLiteral("KELD"));
    EXPECT_FALSE(s.gIsHMO);
    EXPECT_TRUE(s.gIsAllowWalkinEntry);
    EXPECT_FALSE(s.gIsMarkup);
    EXPECT_FALSE(s.gBuildHrtForm);
    EXPECT_TRUE(s.gIsVarsenne);
}

TEST_F(StartupTest, ExitReleasesTheSessionObjectsButKeepsTheConnection)
{
    ASSERT_EQ(start(), StartResult::Started);
    session::releaseSession();
    auto& s = session::state();
    EXPECT_FALSE(s.gKeyPress);
    EXPECT_FALSE(s.gCurrentUser);
    EXPECT_FALSE(s.gPatient);
    EXPECT_FALSE(s.gAdmission);
    EXPECT_FALSE(s.gPatientMaster);
    EXPECT_FALSE(s.gCodeSearch);
    EXPECT_TRUE(s.gConnection);
}

namespace {

// The program run in a process of its own, on a throw-away home folder.
class ProgramRun {
public:
    ProgramRun()
    {
        // The child inherits the caller's environment except for what would tie it to a display or
        // to the caller's own files. Each XDG folder becomes a subfolder of the temporary home
        // with the variable's name, which is the layout `databaseFile()` relies on.
        auto env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("HOME"), home_.path());
        for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
            env.insert(QLatin1String(name), home_.path() + '/' + QLatin1String(name));
        env.remove(QStringLiteral("XDG_DATA_DIRS"));
        env_ = env;
    }

    // `status` means something only when `how` is a normal exit, so the tests check both.
    struct Ended {
        QProcess::ExitStatus how;
        int status;
        QStringList messages;
    };
    Ended run(const QString& road) const
    {
        QProcess p;
        p.setProcessEnvironment(env_);
        p.start(QStringLiteral(QUELLIX_BINARY_DIR "/tests/quellix_program_runner"), {road});
        // Fails the test after 60 seconds without returning; the QProcess destructor then kills a
        // child that still runs.
        EXPECT_TRUE(p.waitForFinished(60000)) << road.toStdString();
        QStringList messages;
        // The runner's other output is dropped. The prefix is 9 characters long, so `mid(9)`
        // leaves the bare message text.
        for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split('\n'))
            if (line.startsWith(QLatin1String("MESSAGE: ")))
                messages << line.mid(9);
        return {p.exitStatus(), p.exitCode(), messages};
    }
    QString databaseFile(const QString& name) const
    {
        return home_.path() + QStringLiteral("/XDG_DATA_HOME/QUELLIX/Cardiology/database/") + name + QStringLiteral(".sqlite");
    }

private:
    // Removed together with the object, so two runs of one `ProgramRun` share their databases
    // while a new object starts from nothing.
    QTemporaryDir home_;
    QProcessEnvironment env_;
};

} // namespace

TEST(ProgramEndTest, EveryRoadOutEndsWithStatusZero)
{
    struct Road {
        const char* road;
        QStringList messages;
    };
    const Road roads[] = {
        {"cancel-first", {}},
        {"cancel-login", {}},
        {"exit", {QStringLiteral("Are you sure you want to exit?")}},
        {"change-user", {}},
    };
    for (const Road& r : roads) {
        ProgramRun program; // a new database each time: the first administrator is asked every time
        const auto ended = program.run(QLatin1String(r.road));
        EXPECT_EQ(ended.how, QProcess::NormalExit) << r.road;
        EXPECT_EQ(ended.status, 0) << r.road;
        EXPECT_EQ(ended.messages, r.messages) << r.road;
    }
}

TEST(ProgramEndTest, DamagedDatabaseShowsOneMessageAndEndsWithAFailure)
{
    ProgramRun program;
    // This first run creates the database that is damaged below.
    ASSERT_EQ(program.run(QStringLiteral("exit")).status, 0);
    // Every page after the first overwritten: the file still opens, its tables do not read.
    QFile cardio(program.databaseFile(QStringLiteral("cardio")));
    ASSERT_TRUE(cardio.open(QIODevice::ReadWrite));
    const qint64 size = cardio.size();
    // Makes sure that more than 4096 bytes lie beyond the first page. A file of 12288 bytes, for
    // example, gets 8192 overwritten and keeps its length.
    ASSERT_GT(size, 8192);
    cardio.seek(4096);
    cardio.write(QByteArray(size - 4096, '\x5a'));
    // Closing writes out what QFile still buffers; the second run must find the damage on disk.
    cardio.close();

    const auto ended = program.run(QStringLiteral("exit"));
    EXPECT_EQ(ended.how, QProcess::NormalExit) << "not an abort";
    EXPECT_NE(ended.status, 0);
    ASSERT_EQ(ended.messages.size(), 1) << ended.messages.join('|').toStdString();
    EXPECT_TRUE(ended.messages[0].startsWith(QStringLiteral("The program could not start."))) << ended.messages[0].toStdString();
}
