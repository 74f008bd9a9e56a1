// The bookkeeping of a result save: the log-book row and what the server
// makes of a form's tail, the first result's status and ward copies, and a
// failure anywhere leaving nothing behind.
#include "platform/db/procedures.h"
#include "results/framework/result_save.h"
#include "support/failing_procedure.h"
#include "support/save_faults.h"
#include "results/framework/result_fixture.h"

#include <QThread>
#include <atomic>
#include <gtest/gtest.h>
#include <thread>

namespace {

using namespace results;
using results_test::count;
using results_test::one;

// Runs ResultSave::run on a seeded workstation database, with the exam's writer passed in as a
// callback, then reads back the log book, the request, the ward's tables and the messages shown.
// context() supplies a form's values, and the tests vary its flags, user code or result date. Some
// tests replace a registered procedure to watch a save or make it fail, and have to put the real
// one back. The last fixture starts a rival cancel from within the exam callback.
class ResultSaveTest : public ::testing::TestWithParam<support::Backend> {
protected:
    // Delegates to the constructor below, so a derived fixture can change the options and still
    // get the same seeded request.
    ResultSaveTest() : ResultSaveTest(support::onBackend(GetParam())) {}
    explicit ResultSaveTest(const support::WorkstationOptions& options) : ws(options) { results_test::seedRequest(ws.db()); }

    ResultSaveContext context(bool showRecord)
    {
        ResultSaveContext c;
        // H1 and Q1 are padded here, yet the tests expect them bare in the log book and in the
        // procedure's arguments, so the save has to trim them.
        c.core = {" H1 ", "V1", " Q1 ", "ECG01", "12/20/2026", QDate(2026, 12, 21), "O", "1001", "D1", "I ", "R1"};
        // Four places, of which the two empty ones still go out as arguments. That keeps the
        // verifier last: F7 arrives at index 12 and 1001 at index 15.
        c.tail = tailValues({{TailValue::Fellow}, {TailValue::Empty}, {TailValue::Empty}, {TailValue::Verifier}}, {"F7", "", "1001"});
        c.showRecord = showRecord;
        c.ward = {"O", "HS", "ECG01", "V1", "V1", "N1", QDate(2026, 12, 21), "1001"};
        return c;
    }
    static void writeNothing(platform::db::Connection&) {}

    support::Workstation ws;
};

TEST_P(ResultSaveTest, TailsAreStoredRawAndDecodedByTheOneRule)
{
    // A leading form letter is split off before the rest is read: G, F7, 1001 gives letter G,
    // fellow F7 and verifier 1001. Without a letter the first value is the fellow. Two values end
    // in the technologist, as in F7, T3, while four end in the verifier.
    struct Case {
        QStringList tail;
        QString letter, fellow, technologist, verifier;
    } cases[] = {
        {{}, "", "", "", ""},
        {{"F7", "", "", "1001"}, "", "F7", "", "1001"},
        {{"I"}, "I", "", "", ""},
        {{"G", "F7", "1001"}, "G", "F7", "", "1001"},
        {{"F7", "T3"}, "", "F7", "T3", ""},
        {{"F7", "", "T3", "1001"}, "", "F7", "T3", "1001"},
    };
    auto& db = ws.db();
    for (const Case& c : cases) {
        // Twelve fixed values come first, so the tail starts at the thirteenth argument; Tail13 is
        // its first value as sent.
        QVariantList args{"0", "H1", "V1", "Q1", "ECG01", "12/20/2026", QDate(2026, 12, 21), "O", "1001", "D1", "", "R1"};
        for (const QString& t : c.tail)
            args << t;
        db.call("Cardio..sp_hrtaddlogbook", args);
        const auto rows = db.query("SELECT TailLetter, CardioFellowID, Doctor2, VerifiedBy, Tail13, FormType, DoctorTitle "
                                   "FROM Cardio..tbHrtLogBook WHERE RequestNum = 'Q1'");
        const auto row = rows.first();
        SCOPED_TRACE(c.tail.join('|').toStdString());
        EXPECT_EQ(row.text(0), c.letter);
        EXPECT_EQ(row.text(1), c.fellow);
        EXPECT_EQ(row.text(2), c.technologist);
        EXPECT_EQ(row.text(3), c.verifier);
        // value(0) yields an empty string for the case without a tail, where indexing would be out
        // of range.
        EXPECT_EQ(row.text(4), c.tail.value(0));
        EXPECT_EQ(row.text(5), "I"); // an empty form letter takes the request's
        EXPECT_EQ(row.text(6), "M.D.");
    }
    // All six calls went out with mode 0 for the same request, so each after the first has to
    // replace the row and not add one.
    EXPECT_EQ(count(db, "Cardio..tbHrtLogBook"), 1);
    // Twelve fixed values and a tail of six are more than the procedure accepts.
    QVariantList tooMany(18, QString("x"));
    tooMany[0] = "0";
    EXPECT_THROW(db.call("Cardio..sp_hrtaddlogbook", tooMany), platform::db::DbError);
}

TEST_P(ResultSaveTest, AFirstResultMarksTheRequestAndTheFirstWardRowsAStoredOneChangesNothing)
{
    auto& db = ws.db();
    ASSERT_TRUE(ResultSave::run(context(false), writeNothing));
    EXPECT_EQ(one(db, "SELECT RequestStatus FROM Cardio..tbHrtMaster WHERE RequestNum = 'Q1'"), "W");
    EXPECT_EQ(one(db, "SELECT RecordStatus FROM Station..tbNurseCommunicationFile WHERE RequestNum = 'N1'"), "W");
    // Ordered by LineID, since of the request's ward rows just the first is to be marked and the
    // next must stay X.
    const auto lines = db.query("SELECT RecordStatus, ResultBy, ResultDate FROM Station..tbNurseLogBook ORDER BY LineID");
    EXPECT_EQ(lines[0].text(0), "W");
    EXPECT_EQ(lines[0].text(1), "1001");
    EXPECT_EQ(lines[0].dateTime(u"ResultDate").date(), QDate(2026, 12, 21));
    EXPECT_EQ(lines[1].text(0), "X");
    EXPECT_EQ(one(db, "SELECT HospNum FROM Cardio..tbHrtLogBook WHERE RequestNum = 'Q1'"), "H1");

    // The status is set back to X so that a stored result's save wrongly marking the request again
    // would show; after the first save it would read W either way.
    db.execute("UPDATE Cardio..tbHrtMaster SET RequestStatus = 'X'");
    ASSERT_TRUE(ResultSave::run(context(true), writeNothing));
    EXPECT_EQ(one(db, "SELECT RequestStatus FROM Cardio..tbHrtMaster"), "X");
    EXPECT_EQ(count(db, "Cardio..tbHrtLogBook"), 1);
}

TEST_P(ResultSaveTest, TheWardsLogBookTakesTheResultDateAsTheFormPassedIt)
{
    auto& db = ws.db();
    const QDateTime afternoon(QDate(2026, 12, 21), QTime(14, 5, 9));
    // A plain date is stored as midnight, while a date with a time keeps it to the second, here
    // 14:05:09.
    for (const auto& [passed, stored] : {std::pair{QVariant(QDate(2026, 12, 21)), QDateTime(QDate(2026, 12, 21), QTime(0, 0))},
                                         std::pair{QVariant(afternoon), afternoon}}) {
        SCOPED_TRACE(passed.toString().toStdString());
        // Undoes the previous pass. With the log-book row left in place, the second save would be
        // refused as resulted elsewhere.
        db.execute("DELETE FROM Cardio..tbHrtLogBook");
        db.execute("UPDATE Cardio..tbHrtMaster SET RequestStatus = 'X'");
        db.execute("UPDATE Station..tbNurseLogBook SET RecordStatus = 'X', ResultDate = NULL");
        ResultSaveContext c = context(false);
        c.ward.resultDate = passed;
        ASSERT_TRUE(ResultSave::run(c, writeNothing));
        const auto lines = db.query("SELECT ResultDate FROM Station..tbNurseLogBook ORDER BY LineID");
        EXPECT_EQ(lines[0].dateTime(u"ResultDate"), stored);
    }
}

TEST_P(ResultSaveTest, ModeFollowsTheLogBookRow)
{
    std::vector<QString> modes;
    // Copied by value, because registering the wrapper under the same name replaces the entry. The
    // wrapper calls this copy, and it is registered again once both saves are done.
    const platform::db::Procedure real = *platform::db::findProcedure("Cardio..sp_hrtaddlogbook");
    platform::db::registerProcedure("Cardio..sp_hrtaddlogbook", [&](platform::db::Connection& c, const QVariantList& a) {
        modes.push_back(a[0].toString());
        // The mode, eleven core values and four tail places make sixteen.
        EXPECT_EQ(a.size(), 16);
        EXPECT_EQ(a[3].toString(), "Q1");
        EXPECT_EQ(a[12].toString(), "F7");
        EXPECT_EQ(a[15].toString(), "1001");
        return real(c, a);
    });
    ResultSave::run(context(false), writeNothing);
    ResultSaveContext again = context(false);
    again.logBookKnown = true; // the same opening saving once more
    ResultSave::run(again, writeNothing);
    platform::db::registerProcedure("Cardio..sp_hrtaddlogbook", real);
    // A first result goes out with mode 0, and one whose row the opening already knew with mode 1.
    EXPECT_EQ(modes, (std::vector<QString>{"0", "1"}));
}

TEST_P(ResultSaveTest, AFirstResultFindingARowItDidNotKnowIsRefusedWritingNothing)
{
    auto& db = ws.db();
    ASSERT_TRUE(ResultSave::run(context(false), writeNothing));
    // The first save marked a ward row. Clearing the mark lets the count below show whether the
    // refused save made one of its own.
    db.execute("UPDATE Station..tbNurseLogBook SET RecordStatus = 'X'");
    ResultSaveContext other = context(false);
    other.core.userCode = "2002";
    // Stays false only if the refusal comes before the exam's writer is called.
    bool examWritten = false;
    ws.clearMessages();
    EXPECT_FALSE(ResultSave::run(other, [&](platform::db::Connection&) { examWritten = true; }));
    EXPECT_FALSE(examWritten);
    EXPECT_EQ(ws.messageTexts(), QStringList{"Data Not Successfully Saved.\nThe request was resulted meanwhile at another workstation; "
                                             "open it from the result list to change it."});
    EXPECT_EQ(one(db, "SELECT UserID FROM Cardio..tbHrtLogBook"), "1001");
    EXPECT_EQ(one(db, "SELECT COUNT(*) FROM Station..tbNurseLogBook WHERE RecordStatus = 'W'"), "0");
    // A refusal must also close the transaction it began, or later work on this connection would
    // fall inside it.
    EXPECT_EQ(db.transactionDepth(), 0);
    // A stored result, or a row the opening knew of, is saved over.
    for (const bool stored : {true, false}) {
        // The passes set one flag each, showRecord and then logBookKnown, so either alone has to
        // be enough to save over the row.
        other.showRecord = stored;
        other.logBookKnown = !stored;
        EXPECT_TRUE(ResultSave::run(other, writeNothing));
    }
    EXPECT_EQ(one(db, "SELECT UserID FROM Cardio..tbHrtLogBook"), "2002");
}

TEST_P(ResultSaveTest, ACancelledOrRevokedRequestIsRefusedWritingNothing)
{
    auto& db = ws.db();
    db.execute("UPDATE Cardio..tbHrtMaster SET RequestStatus = 'R'");
    // Unlike the refusal for a row found meanwhile, this one holds for a stored result as well.
    for (const bool showRecord : {false, true}) {
        SCOPED_TRACE(showRecord ? "a stored result" : "a first result");
        ws.clearMessages();
        bool examWritten = false;
        EXPECT_FALSE(ResultSave::run(context(showRecord), [&](platform::db::Connection&) { examWritten = true; }));
        EXPECT_FALSE(examWritten);
        EXPECT_EQ(ws.messageTexts(),
                  QStringList{"Data Not Successfully Saved.\nThe request has been cancelled or revoked; its result is not filed."});
        EXPECT_EQ(count(db, "Cardio..tbHrtLogBook"), 0);
        EXPECT_EQ(one(db, "SELECT RequestStatus FROM Cardio..tbHrtMaster"), "R");
        EXPECT_EQ(one(db, "SELECT RecordStatus FROM Station..tbNurseCommunicationFile"), "X");
        EXPECT_EQ(db.transactionDepth(), 0);
    }
    // A request the master does not hold is no refusal.
    db.execute("DELETE FROM Cardio..tbHrtMaster");
    EXPECT_TRUE(ResultSave::run(context(false), writeNothing));
}

TEST_P(ResultSaveTest, AFailedSaveTellsWhyOnItsSecondLine)
{
    auto& db = ws.db();
    support::installCommitFault(db);
    const platform::db::Procedure real = *platform::db::findProcedure("Cardio..sp_hrtaddlogbook");
    for (const auto& fault : support::saveFaults(real)) {
        SCOPED_TRACE(fault.name);
        ws.clearMessages();
        // The faulty procedure is in place for one save only. The real one returns before the
        // checks, so a failed expectation cannot leave the fault registered.
        platform::db::registerProcedure("Cardio..sp_hrtaddlogbook", fault.procedure);
        EXPECT_FALSE(ResultSave::run(context(false), writeNothing));
        platform::db::registerProcedure("Cardio..sp_hrtaddlogbook", real);
        EXPECT_EQ(ws.messageTexts(), QStringList{QStringLiteral("Data Not Successfully Saved.\n") + QLatin1String(fault.why)});
        EXPECT_EQ(count(db, "Cardio..tbHrtLogBook"), 0);
        EXPECT_EQ(one(db, "SELECT RequestStatus FROM Cardio..tbHrtMaster"), "X");
    }
    // A text longer than its column, refused by the exam's writer.
    ws.clearMessages();
    EXPECT_FALSE(ResultSave::run(context(false), [](platform::db::Connection& c) {
        // Index 13 is the value the writer keeps as Result9. At 401 characters it is one over the
        // limit, and the log-book row must be undone along with the exam.
        QVariantList args(17, QString());
        args[0] = "Q1";
        args[13] = QString(401, 'x');
        c.call("Cardio..sp_HrtExamECG", args);
    }));
    EXPECT_EQ(ws.messageTexts(), QStringList{"Data Not Successfully Saved.\nResult9 keeps at most 400 characters; the text has 401."});
    EXPECT_EQ(count(db, "Cardio..tbHrtLogBook"), 0);
}

TEST_P(ResultSaveTest, AFailureAtAnyStatementLeavesNothingBehind)
{
    auto& db = ws.db();
    const auto writeExam = [](platform::db::Connection& c) {
        c.call("Cardio..sp_HrtExamECG", QVariantList{"Q1", "", QDate(2026, 12, 21), "", "", "", "", "", "", "", "", "", "", "", "", "", ""});
    };
    for (const char* name : {"Cardio..sp_hrtaddlogbook", "Cardio..sp_HrtExamECG", "Cardio..sp_checknursecommunicationfile",
                             "Cardio..sp_checknurselogbook"}) {
        SCOPED_TRACE(name);
        ws.clearMessages();
        {
            // The inner block destroys this object before the tables are read and the next name is
            // tried.
            support::FailingProcedure failing(QString::fromLatin1(name));
            EXPECT_FALSE(ResultSave::run(context(false), writeExam));
        }
        EXPECT_EQ(ws.messageTexts(), QStringList{"Data Not Successfully Saved.\nserver closed the connection unexpectedly"});
        // Wherever in the save the failure falls, what earlier statements wrote has to be rolled
        // back too.
        EXPECT_EQ(count(db, "Cardio..tbHrtLogBook"), 0);
        EXPECT_EQ(count(db, "Cardio..tbHrt_ExamECG"), 0);
        EXPECT_EQ(one(db, "SELECT RequestStatus FROM Cardio..tbHrtMaster"), "X");
        EXPECT_EQ(one(db, "SELECT RecordStatus FROM Station..tbNurseCommunicationFile"), "X");
    }
}

// The save's workstation and, on the same database, the cashier's.
class ResultSaveBesideCashier : public ResultSaveTest {
protected:
    // The lambda is called on the spot because the options must be complete before the base
    // constructor runs. The database is kept in files so that the cashier's own connection can
    // open it.
    ResultSaveBesideCashier() : ResultSaveTest([] {
        auto options = support::onBackend(GetParam());
        options.files = true;
        return options;
    }()) {}
};

TEST_P(ResultSaveBesideCashier, ACancelMadeDuringTheSaveWaitsForItAndThenFindsTheRequestResulted)
{
    auto& db = ws.db();
    // Starts at -1 so that a cancel that never answered is not taken for the expected 0.
    std::atomic<int> cancelled = -1;
    std::thread cashier;
    // Runs in the middle of the save, while its transaction is open. The cashier gets its own
    // connection, since sharing this one would put the cancel inside the save's transaction. The
    // PostgreSQL wait gives up after 1000 polls of 5 ms, about five seconds, so a cancel that
    // never blocks cannot hang the test.
    const auto writeExam = [&](platform::db::Connection& c) {
        cashier = std::thread([&cancelled, settings = ws.database().settings()] {
            auto other = platform::db::Connection::open(settings);
            platform::db::Transaction tx(*other);
            cancelled = other->call("Cardio..spHrt_Cancel_Requests", {"N", "Q1", "C1H", "2002", "HS", "wrong patient"}).first().text(0).toInt();
            tx.commit();
        });
        // On the server, go on once the cancel waits on a lock; SQLite lets one writer in at a time anyway.
        if (c.backend() == support::Backend::PostgreSQL)
            for (int i = 0; i < 1000 && c.query("SELECT COUNT(*) FROM pg_locks WHERE NOT granted").first().text(0).toInt() == 0; ++i)
                QThread::msleep(5);
    };
    EXPECT_TRUE(ResultSave::run(context(false), writeExam));
    // Joined only after the save has ended. Joining inside writeExam would deadlock, with the save
    // waiting for a cancel that itself waits for the save's lock.
    cashier.join();
    EXPECT_EQ(cancelled, 0);
    EXPECT_EQ(one(db, "SELECT RequestStatus FROM Cardio..tbHrtMaster"), "W");
    EXPECT_EQ(count(db, "Cardio..tbHrtLogBook"), 1);
}

// GoogleTest treats the derived fixture as a suite of its own, so the instantiation below does not
// cover it.
INSTANTIATE_TEST_SUITE_P(Backends, ResultSaveBesideCashier, ::testing::ValuesIn(support::backends()), support::backendName);

INSTANTIATE_TEST_SUITE_P(Backends, ResultSaveTest, ::testing::ValuesIn(support::backends()), support::backendName);

} // namespace
