// The server's patient and Cash Link procedures that the patient lists and
// the request forms read.
#include "platform/ui/qt_printers.h"
#include "requests/patient_list_fixture.h"
#include "support/test_database.h"

#include <QDateTime>
#include <gtest/gtest.h>

namespace {

using platform::db::Rows;

// Each test runs once per backend on a newly built fixture object, so rows that one test adds or
// updates belong to that test's own database object. Expectations are the same for every backend.
class PatientListProcedures : public testing::TestWithParam<support::Backend> {
protected:
    // The database member is constructed before the body runs, so the connection exists when the
    // rows go in.
    PatientListProcedures() : db(GetParam()) { support::addPatientListFixture(c()); }
    platform::db::Connection& c() { return *db.connection(); }

    // Column `col` of every row.
    QStringList column(const Rows& rows, int col)
    {
        // A NULL value becomes an empty string here, so tests that care about NULL ask isNull on
        // the row value instead.
        QStringList out;
        for (int i = 0; i < rows.size(); ++i)
            out << rows.value(i, col).toString();
        return out;
    }
    // Column 1 is the admission number in the patient searches. Walk-ins have "CASH" there, so for
    // them this shows how many were found, not who.
    QStringList ids(const QString& proc, const QVariantList& args) { return column(c().call(proc, args), 1); }

    support::TestDatabase db;
};

// Runs each search procedure against the same rows and compares whole lists, so a wrong order
// fails as much as a missing row. The cases only read, which lets them share one database.
TEST_P(PatientListProcedures, SearchesByTypeModeAndText)
{
    struct Case {
        const char* proc;
        QVariantList args;
        QStringList ids;
    };
    const QString I = QStringLiteral("I"), O = QStringLiteral("O"), W = QStringLiteral("W");
    // I004 is discharged and must be absent from every in-patient result. Name searches match the
    // start of the last name in either case and sort by full name: I003 comes first because
    // SANTIAGO precedes SANTOS, then I002, I001 and I005 by first name. A search by admission
    // number sorts by that number.
    const std::vector<Case> cases = {
        // Open admissions only, by name.
        {"Cardio..get_hrtpatient", {I}, {"I003", "I002", "I001", "I005"}},
        {"Cardio..get_hrtpatientbylastname", {I, "SANTOS"}, {"I002", "I001", "I005"}},
        {"Cardio..get_hrtpatientbylastname", {I, "santo"}, {"I002", "I001", "I005"}},
        {"Cardio..get_hrtpatientbylastname", {I, "SANT"}, {"I003", "I002", "I001", "I005"}},
        // "Last, first": the blank after the comma is the server's to ignore;
        // the middle name may follow the first; a second comma stays in the first name.
        {"Cardio..get_hrtpatientbyfirstname", {I, "SANTOS", " MARI"}, {"I001", "I005"}},
        {"Cardio..get_hrtpatientbyfirstname", {I, "SANTOS", " MARIA RE"}, {"I001"}},
        {"Cardio..get_hrtpatientbyfirstname", {I, "SANTOS", " MARIA, X"}, {}},
        {"Cardio..get_hrtpatientbyidnum", {I, "I00"}, {"I001", "I002", "I003", "I005"}},
        {"Cardio..get_hrtpatientbyidnum", {I, "I004"}, {}},
        {"Cardio..get_hrtpatientbyhospnum", {I, "P003"}, {"I003"}},
        // Out-patient visits, the newest first.
        {"Cardio..get_hrtpatient", {O}, {"O004", "O003", "O002", "O001"}},
        {"Cardio..get_hrtpatientbylastname", {O, " SANTOS "}, {"O002", "O001"}},
        {"Cardio..get_hrtpatientbyidnum", {O, "O003"}, {"O003"}},
        {"Cardio..get_hrtpatientbyhospnum", {O, "P004"}, {"O004"}},
        {"Cardio..get_hrtpatientbylastname", {O, "O'BRIEN"}, {"O004"}},
        // Walk-ins: their admission number reads "CASH".
        {"Cardio..get_hrtpatient", {W}, {"CASH", "CASH"}},
        {"Cardio..get_hrtpatientbyfirstname", {W, "LOPEZ", " RAFAEL GO"}, {"CASH"}},
        {"Cardio..get_hrtpatientbyhospnum", {W, "W002"}, {"CASH"}},
        // Typed wildcards and quotes mean themselves.
        {"Cardio..get_hrtpatientbylastname", {I, "%"}, {}},
        {"Cardio..get_hrtpatientbylastname", {I, "SANT_S"}, {}},
        {"Cardio..get_hrtpatientbyfirstname", {I, "SANTOS", "%"}, {}},
        {"Cardio..get_hrtpatientbyfirstname", {I, "SANTOS", "M_RIA"}, {}},
        {"Cardio..get_hrtpatientbyidnum", {I, "I%"}, {}},
        {"Cardio..get_hrtpatientbylastname", {O, "O'"}, {"O004"}},
        {"Cardio..get_hrtpatientbylastname", {I, "x' OR '1'='1"}, {}},
        {"Cardio..get_hrtpatientbyhospnum", {O, "'; DELETE FROM Patient_Data..tbOutPatient; --"}, {}},
        // An unknown type letter lists nobody.
        {"Cardio..get_hrtpatient", {QStringLiteral("X")}, {}},
    };
    // A failed case does not stop the loop. For cases with the type letter alone, value(1) gives
    // an empty variant, so the message stays valid.
    for (const Case& k : cases)
        EXPECT_EQ(ids(QString::fromLatin1(k.proc), k.args), k.ids) << k.proc << " " << k.args.value(1).toString().toStdString();
    // The search text holding a DELETE statement was taken as plain text: the four visits are
    // still there.
    EXPECT_EQ(c().query(QStringLiteral("SELECT COUNT(*) FROM Patient_Data..tbOutPatient")).value(0, 0).toInt(), 4);
}

// A common name lists every patient who has it, however many.
TEST_P(PatientListProcedures, EveryMatchIsListed)
{
    const int patients = 150;
    // The padded counter makes each key unique: 7 gives PG007 and OG007. Visits are one second
    // apart, so no two share an admission time.
    for (int i = 0; i < patients; ++i) {
        const QString n = QString::number(i).rightJustified(3, QLatin1Char('0'));
        c().execute(QStringLiteral("INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName) VALUES (?, 'GARCIA', ?)"),
                    {"PG" + n, "ANA " + n});
        c().execute(QStringLiteral("INSERT INTO Patient_Data..tbOutPatient (IdNum, HospNum, AdmDate, AttendingDr1) VALUES (?, ?, ?, 'D01')"),
                    {"OG" + n, "PG" + n, QDateTime(QDate(2024, 5, 1), QTime(8, 0)).addSecs(i)});
    }
    // Both search routes must return all 150 rows, so a row limit in either one shows up here. The
    // second takes the search mode as its middle argument, where 1 means by name.
    EXPECT_EQ(c().call(QStringLiteral("Cardio..get_hrtpatientbylastname"), {QStringLiteral("O"), QStringLiteral("GARCIA")}).size(), patients);
    EXPECT_EQ(c().call(QStringLiteral("Cardio.dbo.spHrt_SearchPreviousPatient"), {QStringLiteral("O"), 1, QStringLiteral("GARCIA")}).size(),
              patients);
}

// Checks the values behind the list's colours and refusals: the billing date, the okey mark and
// the account. Cells are read by position, so the column order of these results is part of what is
// tested.
TEST_P(PatientListProcedures, RowsCarryWhatTheListColoursAndRefuses)
{
    // Without the discharged I004 the rows are I001, I002, I003 and I005. The size is asserted
    // first because the reads below use fixed row numbers.
    const Rows in = c().call(QStringLiteral("Cardio..get_hrtpatientbyidnum"), {QStringLiteral("I"), QStringLiteral("I00")});
    ASSERT_EQ(in.size(), 4);
    ASSERT_EQ(in.columns().size(), 7);
    // I001 open, I002 billed and not okey, I003 not okey.
    EXPECT_TRUE(in.value(0, 3).isNull());
    EXPECT_EQ(in.value(0, 5).toString(), "Okey");
    // I002 was admitted on 1 March and billed two days later.
    EXPECT_EQ(in.value(1, 3).toDateTime().date(), QDate(2026, 3, 3));
    EXPECT_EQ(in.value(2, 5).toString(), "Not Okey");
    EXPECT_EQ(in.value(0, 2).toString(), "SANTOS, MARIA REYES");

    // Out-patient rows are laid out differently: the okey text is in column 4 and the billing date
    // in column 5, against 5 and 3 for in-patients.
    const Rows out = c().call(QStringLiteral("Cardio..get_hrtpatientbyidnum"), {QStringLiteral("O"), QStringLiteral("O003")});
    EXPECT_FALSE(out.value(0, 5).isNull()); // billed: the account is closed
    EXPECT_EQ(out.value(0, 4).toString(), "Okey");

    // The trailing blank in the number is ignored, but the rest must match in full: "O0" below
    // finds nothing, although four visits start with it.
    const Rows visit = c().call(QStringLiteral("Cardio..sp_searchoutpatient"), {QStringLiteral("O002 ")});
    ASSERT_EQ(visit.size(), 1);
    const auto v = visit.first();
    EXPECT_EQ(v.text(u"HospNum"), "P002");
    EXPECT_EQ(v.text(u"AccountNum"), "P002");
    EXPECT_EQ(v.text(u"doctorid1"), "D01");
    EXPECT_EQ(v.text(u"Doctor"), "REYES, JOSE CRUZ");
    EXPECT_TRUE(v.isNull(u"BillingDate"));
    EXPECT_EQ(v.dateTime(u"AdmDate").date(), QDate(2026, 3, 1));
    EXPECT_TRUE(c().call(QStringLiteral("Cardio..sp_searchoutpatient"), {QStringLiteral("O0")}).empty());

    // A walk-in has no birth date to reckon from, so the age comes back as it was stored.
    const Rows walkIn = c().call(QStringLiteral("Cardio..sp_searchcashpatient"), {QStringLiteral("W002")});
    ASSERT_EQ(walkIn.size(), 1);
    EXPECT_EQ(walkIn.first().text(u"FirstName"), "GRACE");
    EXPECT_TRUE(walkIn.first().isNull(u"BirthDate"));
    EXPECT_EQ(walkIn.first().text(u"Age"), "40");

    // Both admissions with OkeyHS 0 are listed by name, and I002 is among them even though it is
    // billed.
    EXPECT_EQ(column(c().call(QStringLiteral("Cardio..get_cashinpatient")), 1), (QStringList{"I003", "I002"}));
}

// Follows receipts through Cash Link: the waiting list, the search by name, the lines of one
// receipt, and its disappearance once charged.
TEST_P(PatientListProcedures, CashLinkListsPaidAssessmentsWaitingForTheirRequests)
{
    const Rows all = c().call(QStringLiteral("Cardio..sp_hrtsearchcashlink"), {QString()});
    // Unpaid, charged and revoked assessments stay out; one row per receipt.
    ASSERT_EQ(column(all, 4), (QStringList{"OR1001", "OR1004"}));
    EXPECT_EQ(all.value(0, 1).toString(), "LOPEZ, RAFAEL GO");
    EXPECT_EQ(all.value(0, 5).toString(), "1000.50"); // the package item is inside its line
    EXPECT_EQ(all.value(0, 0).toString(), "W001");
    EXPECT_EQ(c().call(QStringLiteral("Cardio..sp_hrtcashlink")).size(), 2);

    // The text is matched against the patient's name without regard to case. A percent sign is an
    // ordinary character, and TAN finds nothing because her three assessments are unpaid, charged
    // and revoked.
    EXPECT_EQ(column(c().call(QStringLiteral("Cardio..sp_hrtsearchcashlink"), {QStringLiteral("santos")}), 4), QStringList{"OR1004"});
    EXPECT_TRUE(c().call(QStringLiteral("Cardio..sp_hrtsearchcashlink"), {QStringLiteral("%")}).empty());
    EXPECT_TRUE(c().call(QStringLiteral("Cardio..sp_hrtsearchcashlink"), {QStringLiteral("TAN")}).empty());

    // OR1001 has three lines, but the package item is not returned. The exam takes its text from
    // the exam table, the fee line from the doctor table.
    const Rows exams = c().call(QStringLiteral("Cardio..sp_hrtgetcashexam"), {QStringLiteral("OR1001")});
    ASSERT_EQ(exams.size(), 2);
    EXPECT_EQ(exams.first().text(u"RevenueId"), "HS");
    EXPECT_EQ(exams.first().text(u"itemid"), "HS001");
    EXPECT_EQ(exams.first().text(u"exam"), "2D ECHO");
    EXPECT_EQ(exams.first().text(u"quantity"), "1");
    EXPECT_EQ(exams.first().text(u"Amount"), "800.50");
    EXPECT_EQ(exams[1].text(u"exam"), "REYES, JOSE CRUZ");

    // Once its lines are charged, a receipt leaves the list and loads nothing.
    c().execute(QStringLiteral("UPDATE Cardio..tbHrtCashAssessment SET ChargedDate = ? WHERE ORNum = 'OR1001'"), {QDateTime::currentDateTime()});
    EXPECT_TRUE(c().call(QStringLiteral("Cardio..sp_hrtgetcashexam"), {QStringLiteral("OR1001")}).empty());
    EXPECT_EQ(column(c().call(QStringLiteral("Cardio..sp_hrtcashlink")), 4), QStringList{"OR1004"});
}

// A long list shows its first receipts in name order; a typed name reaches the rest.
TEST_P(PatientListProcedures, CashLinkShowsTheFirstReceiptsAndANameFindsTheOthers)
{
    {
        // One transaction covers the 205 inserts, and the inner block ends it before the
        // procedures are called.
        platform::db::Transaction tx(c());
        // With the two fixture receipts, 207 are waiting. The padded numbers make name order equal
        // number order, and AQUINO sorts before the fixture names, so the first 200 rows are
        // exactly ORA000 to ORA199. RecordStatus and ChargedDate are not given here, and such rows
        // must still count as waiting.
        for (int i = 0; i < 205; ++i)
            c().execute(QStringLiteral("INSERT INTO Cardio..tbHrtCashAssessment (AssessNum, RequestNum, IdNum, HospNum, PatientName, TransDate, "
                                       "ItemID, RevenueID, Amount, ORNum) VALUES (?, ?, 'W9', 'W9', ?, ?, 'HS001', 'HS', 100, ?)"),
                        {QStringLiteral("HSA%1").arg(i), QStringLiteral("HSA%1").arg(i), QStringLiteral("AQUINO%1, ANA").arg(i, 3, 10, QLatin1Char('0')),
                         QDateTime::currentDateTime(), QStringLiteral("ORA%1").arg(i, 3, 10, QLatin1Char('0'))});
        tx.commit();
    }
    const Rows all = c().call(QStringLiteral("Cardio..sp_hrtsearchcashlink"), {QString()});
    ASSERT_EQ(all.size(), 200);
    EXPECT_EQ(all.value(0, 4).toString(), "ORA000");
    EXPECT_EQ(all.value(199, 4).toString(), "ORA199");
    // ORA204 lies beyond the 200 rows shown above, so this passes only if the name is applied
    // before the list is cut.
    EXPECT_EQ(column(c().call(QStringLiteral("Cardio..sp_hrtsearchcashlink"), {QStringLiteral("aquino204")}), 4), QStringList{"ORA204"});
    EXPECT_EQ(column(c().call(QStringLiteral("Cardio..sp_hrtsearchcashlink"), {QStringLiteral("santos")}), 4), QStringList{"OR1004"});
}

// Here the mode argument selects the search: 1 goes by name, with last and first name in one text,
// and 2 by number, which must match in full.
TEST_P(PatientListProcedures, PreviousPatientByNumberOrName)
{
    const QString proc = QStringLiteral("Cardio.dbo.spHrt_SearchPreviousPatient");
    const Rows one = c().call(proc, {QStringLiteral("I"), 2, QStringLiteral("I004")});
    ASSERT_EQ(one.size(), 1); // discharged admissions are previous patients too
    EXPECT_EQ(one.columns().mid(0, 4), (QStringList{"HospNum", "IdNum", "FullName", "AdmDate"}));
    EXPECT_EQ(one.first().text(u"RoomID"), "101");
    EXPECT_EQ(one.first().text(u"AccountNum"), "C001");
    EXPECT_EQ(one.first().text(u"RequestDoctor"), "D01");
    EXPECT_EQ(one.first().text(u"Age"), "45");
    EXPECT_TRUE(c().call(proc, {QStringLiteral("I"), 2, QStringLiteral("I00")}).empty());

    // The mode is passed as text this time and must work like the number 1.
    EXPECT_EQ(column(c().call(proc, {QStringLiteral("I"), QStringLiteral("1"), QStringLiteral("SANTOS, MARI")}), 1), (QStringList{"I001", "I005"}));
    // Out-patients and walk-ins together, by name; a walk-in's number is its hospital number.
    const Rows outs = c().call(proc, {QStringLiteral("O"), 1, QStringLiteral("")});
    // The order runs over both kinds merged by name, which puts one walk-in first and the other
    // last with the four visits between them.
    EXPECT_EQ(column(outs, 1), (QStringList{"W001", "O004", "O003", "O002", "O001", "W002"}));
    EXPECT_EQ(outs.first().text(u"RoomID"), "OPD");
    EXPECT_FALSE(outs[1].text(u"Age").isEmpty()); // from the birth date
    EXPECT_EQ(column(c().call(proc, {QStringLiteral("W"), 2, QStringLiteral("W002")}), 1), QStringList{"W002"});
    EXPECT_TRUE(c().call(proc, {QStringLiteral("O"), 1, QStringLiteral("_")}).empty());
}

// Uses a second database filled with the demo data. The results come from its connection, so the
// fixture rows in the other one do not count.
TEST_P(PatientListProcedures, DemoWalkInsHavePaidAssessmentsToLink)
{
    support::TestDatabase demo(GetParam(), {.demoData = true});
    const Rows waiting = demo.connection()->call(QStringLiteral("Cardio..sp_hrtcashlink"));
    EXPECT_EQ(column(waiting, 4), (QStringList{"OR0000101", "OR0000102"}));
    EXPECT_EQ(column(waiting, 5), (QStringList{"3600.00", "750.00"}));
    EXPECT_EQ(demo.connection()->call(QStringLiteral("Cardio..get_hrtpatientbyfirstname"), {QStringLiteral("W"), QStringLiteral("LOPEZ"), QStringLiteral(" RAFAEL GO")}).size(), 1);
}

// The value-parameterised tests above run only through this line, once for each backend, with the
// backend's name in the test name.
INSTANTIATE_TEST_SUITE_P(Backends, PatientListProcedures, testing::ValuesIn(support::backends()), support::backendName);

} // namespace
