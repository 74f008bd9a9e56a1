/*
 * Checks that saving a cash assessment is all or nothing: it writes every line and every package
 * item under newly drawn numbers, or it leaves no row and uses up no number. saveAssessment is run
 * on a shared patient and three lines, and the tests then read the stored rows and the procedures
 * that list them for the cashier. assessmentRefusal gives the reason why an input cannot be saved,
 * and saveAssessment throws for the same input.
 */
#include "cashier/assessment_save.h"
#include "platform/db/error.h"
#include "support/failing_procedure.h"
#include "support/workstation.h"

#include <gtest/gtest.h>

namespace {

using platform::Money;

using support::Backend;

class AssessmentSaveTest : public testing::TestWithParam<Backend> {
protected:
    void SetUp() override
    {
        ws = std::make_unique<support::Workstation>(support::onBackend(GetParam()));
        // PK01 breaks down into two items of 500 and 300. Their sum of 800 differs from the 700
        // charged for the package line below, so a total that wrongly counted the items would
        // show.
        ws->db().execute(QStringLiteral("INSERT INTO Cardio..tbHrtPackageItems (PackageID, RevenueID, ItemID, Quantity, Amount) VALUES "
                                        "('PK01', 'HS', 'HS002', 1, 500), ('PK01', 'MD', 'D01', 1, 300)"));
    }

    int count(const QString& sql) { return ws->db().query(sql).value(0, 0).toInt(); }

    // The stray blanks, the quotes and the semicolon are deliberate: they show which stored
    // columns are trimmed and that such text is kept as plain data.
    cashier::AssessmentPatient patient{QStringLiteral(" O'NEIL; DROP "), QStringLiteral("ANA "), QStringLiteral("B"), QStringLiteral(" W0000002 "),
                                       QStringLiteral(" cash "), QStringLiteral("0"), QStringLiteral("DR. O'HARA")};
    // The tests refer to these lines by position, and the package must stay last for the row
    // numbers checked below to hold.
    std::vector<cashier::AssessmentLine> lines{
        {QStringLiteral("HS"), QStringLiteral("HS001"), QStringLiteral("2"), Money::fromInt(1200)},
        {QStringLiteral("MD"), QStringLiteral("D02"), QStringLiteral("1.5"), *Money::parse(QStringLiteral("350.50"))},
        {QStringLiteral("HK"), QStringLiteral("PK01"), QStringLiteral("1"), Money::fromInt(700)},
    };
    std::unique_ptr<support::Workstation> ws;
};

TEST_P(AssessmentSaveTest, EveryLineIsWrittenUnderItsNumberAndReachesCashLink)
{
    const auto saved = cashier::saveAssessment(ws->db(), patient, lines);
    // One number for the assessment, one per line.
    EXPECT_EQ(saved.assessNum, QStringLiteral("HS1"));
    // Assessments and lines are numbered in separate series, which is why HS1 appears in both. A
    // second save takes HS2 as its assessment number although HS2 is already a line's number.
    EXPECT_EQ(saved.lineNums, (QStringList{QStringLiteral("HS1"), QStringLiteral("HS2"), QStringLiteral("HS3")}));
    const auto rows = ws->db().query(QStringLiteral("SELECT RequestNum, ItemID, IdNum, HospNum, PatientName, Quantity, Amount, RevenueID, DoctorID,"
                                                    " OutsideDoctor, PackageID, AssessNum, UserID FROM Cardio..tbHrtCashAssessment"
                                                    " WHERE AssessNum = 'HS1' ORDER BY LineID"));
    // Three assessed lines and the two items of PK01. Ordered by LineID, the lines are rows 0 to 2
    // and the items rows 3 and 4.
    ASSERT_EQ(rows.size(), 5);
    // An assessed line stores the hospital number as its IdNum, unlike the package items checked
    // below.
    EXPECT_EQ(rows[0].text(u"IdNum"), QStringLiteral("W0000002"));
    EXPECT_EQ(rows[0].text(u"PatientName"), QStringLiteral("O'NEIL; DROP, ANA B"));
    EXPECT_EQ(rows[0].text(u"OutsideDoctor"), QStringLiteral("DR. O'HARA"));
    EXPECT_EQ(rows[0].text(u"UserID"), QStringLiteral("1001"));
    // Compared as Money, so that 1.5 and 1.50 count as equal however the backend writes the
    // decimals.
    EXPECT_EQ(Money::fromText(rows[1].text(u"Quantity")), *Money::parse(QStringLiteral("1.5")));  // kept as typed
    EXPECT_EQ(Money::fromText(rows[1].text(u"Amount")), *Money::parse(QStringLiteral("350.5")));
    EXPECT_EQ(rows[2].text(u"ItemID"), QStringLiteral("PK01"));
    // The package's own line has no PackageID; only its items carry one, and that tells them
    // apart.
    EXPECT_TRUE(rows[2].isNull(u"PackageID"));
    // The package's items keep the walk-in's "CASH" and the name as typed.
    for (int i : {3, 4}) {
        EXPECT_EQ(rows[i].text(u"RequestNum"), QStringLiteral("HS3"));
        EXPECT_EQ(rows[i].text(u"PackageID"), QStringLiteral("PK01"));
        EXPECT_EQ(rows[i].text(u"IdNum"), QStringLiteral("cash"));
        EXPECT_EQ(rows[i].text(u"HospNum"), QStringLiteral("W0000002"));
        // Here the name parts are joined untrimmed, so the blanks before the comma and after ANA
        // remain. Assessed lines store the same name trimmed.
        EXPECT_EQ(rows[i].text(u"PatientName"), QStringLiteral(" O'NEIL; DROP , ANA  B"));
    }

    // Paid at the cashier: Cash Link lists the receipt once at the assessed lines' sum.
    ws->db().execute(QStringLiteral("UPDATE Cardio..tbHrtCashAssessment SET ORNum = 'OR77' WHERE AssessNum = 'HS1'"));
    const auto link = ws->db().call(QStringLiteral("Cardio..sp_hrtsearchcashlink"), {QStringLiteral("O'NEIL")});
    ASSERT_EQ(link.size(), 1);
    // 1200 + 350.50 + 700. The package items carry the same receipt number but are left out of the
    // sum, as they are out of the three exams listed below.
    EXPECT_EQ(link[0].text(u"Amount"), QStringLiteral("2250.50"));
    EXPECT_EQ(link[0].text(u"AssessNum"), QStringLiteral("HS1"));
    EXPECT_EQ(ws->db().call(QStringLiteral("Cardio..sp_hrtgetcashexam"), {QStringLiteral("OR77")}).size(), 3);

    // The next save draws on.
    EXPECT_EQ(cashier::saveAssessment(ws->db(), patient, {lines[0]}).assessNum, QStringLiteral("HS2"));
}

TEST_P(AssessmentSaveTest, NumbersAlreadyOnFilePassOver)
{
    // These rows go in without drawing numbers, so the counters know nothing of them. HS1 is taken
    // as an assessment number, HS1 and HS2 as line numbers; each series skips its own, giving
    // assessment HS2 and line HS3.
    ws->db().execute(QStringLiteral("INSERT INTO Cardio..tbHrtCashAssessment (AssessNum, RequestNum, PatientName, TransDate, ItemID) VALUES "
                                    "('HS1', 'HS1', 'OLD, ONE', ?, 'HS001'), ('HS1', 'HS2', 'OLD, ONE', ?, 'HS002')"),
                     {QDateTime(QDate(2026, 1, 2), QTime(8, 0)), QDateTime(QDate(2026, 1, 2), QTime(8, 0))});
    const auto saved = cashier::saveAssessment(ws->db(), patient, {lines[0]});
    EXPECT_EQ(saved.assessNum, QStringLiteral("HS2"));
    EXPECT_EQ(saved.lineNums, QStringList{QStringLiteral("HS3")});
}

TEST_P(AssessmentSaveTest, AFailureAnywhereLeavesNoLineAndGivesTheNumbersBack)
{
    for (const QString& failing : {QStringLiteral("Cardio..sp_addcashasses"), QStringLiteral("Cardio..spHrt_ShowPackageList")}) {
        SCOPED_TRACE(failing.toStdString());
        // The fault lasts for one pass of the loop, so the save after the loop runs without it.
        support::FailingProcedure fault(failing);
        EXPECT_THROW(cashier::saveAssessment(ws->db(), patient, lines), platform::db::DbError);
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Cardio..tbHrtCashAssessment")), 0);
        // The failed save must also close its transaction; one left open would take in the work
        // that follows.
        EXPECT_EQ(ws->db().transactionDepth(), 0);
    }
    // Still HS1 after two failed saves: the numbers they drew were undone together with their
    // rows.
    EXPECT_EQ(cashier::saveAssessment(ws->db(), patient, lines).lineNums.first(), QStringLiteral("HS1"));
}

TEST_P(AssessmentSaveTest, LinesThatCannotBeSavedWholeAreRefusedBeforeAnyNumber)
{
    struct Case {
        int line;
        QString quantity;
        Money amount;
        QString refusal;
    };
    // The index counts from 0, the message from 1. The first case has a good quantity but an empty
    // Money. The others test the limits of the quantity: 0 is too low, 32768 is one above the
    // largest signed 16-bit number, and "2x" is not a number.
    const Case cases[] = {
        {1, QStringLiteral("1"), Money(), QStringLiteral("Line 2 (D02) has no amount.")},
        {1, QStringLiteral("0"), Money::fromInt(5), QStringLiteral("Line 2 (D02): the quantity must be from 1 to 32767.")},
        {0, QStringLiteral("32768"), Money::fromInt(5), QStringLiteral("Line 1 (HS001): the quantity must be from 1 to 32767.")},
        {0, QStringLiteral("2x"), Money::fromInt(5), QStringLiteral("Line 1 (HS001): the quantity must be from 1 to 32767.")},
    };
    for (const auto& k : cases) {
        // Only one line of a good set is spoiled, so the refusal can come from nothing else.
        auto bad = lines;
        bad[size_t(k.line)].quantity = k.quantity;
        bad[size_t(k.line)].amount = k.amount;
        EXPECT_EQ(cashier::assessmentRefusal(patient, bad), std::optional<QString>(k.refusal));
        EXPECT_THROW(cashier::saveAssessment(ws->db(), patient, bad), platform::db::DbError);
    }
    auto nobody = patient;
    // A hospital number made up of blanks counts as no patient chosen.
    nobody.hospNum = QStringLiteral("  ");
    EXPECT_EQ(cashier::assessmentRefusal(nobody, lines), std::optional<QString>(QStringLiteral("Please search patient first.")));
    // No counter row exists after all these refusals, which shows that the input is checked before
    // a number is drawn.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Cardio..tbCounters")), 0);
}

INSTANTIATE_TEST_SUITE_P(Backends, AssessmentSaveTest, ::testing::ValuesIn(support::backends()), support::backendName);

} // namespace
