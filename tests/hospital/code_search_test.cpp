/*
 * Runs the code search against a seeded database, once for each backend. An exact key answers at
 * once and fills the record for its kind; other text opens a pick list when something matches, and
 * the chosen row fills the record. Tests either script the list or forbid it, and the script runs
 * inside SearchListing, so what it noted can be checked as soon as the call returns. Cancelled
 * tells a list that was closed from a search that found nothing.
 */
#include "hospital/code_search.h"
#include "hospital/frm_search_list.h"
#include "support/workstation.h"

#include <QLineEdit>
#include <QSet>
#include <QTableView>
#include <QTest>

namespace {

using hospital::clsTalvo;
using platform::Money;

// Holds a workstation of its own for each test, so rows a test adds and records it fills do not
// carry over to the next.
class CodeSearchTest : public testing::TestWithParam<support::Backend> {
protected:
    void SetUp() override
    {
        auto& db = ws.db();
        db.execute("INSERT INTO Build_File..tbCoHsExam (HsExamID, HSExam, FormType, RateA, RateB, RateH, Outpatient, FixRate) "
                   "VALUES ('HS001', 'ECG 12 LEADS', 'G', 350, 400, 900, 300, 'Y')");
        // Leaves the rates and the fixed-rate flag unset, for the test of missing values.
        db.execute("INSERT INTO Build_File..tbCoHsExam (HsExamID, HSExam, FormType) VALUES ('HS002', 'ECHOCARDIOGRAM', 'C')");
        db.execute("INSERT INTO Build_File..tbCoHsExam (HsExamID, HSExam, FormType) VALUES ('HS003', '2D ECHO', 'A')");
        // The doctors come in near pairs: A_B beside AXB and 50% beside 500 show whether _ and %
        // are taken literally. P1 exists in two sections, so its code alone does not settle which
        // row is meant. A doubled quote stands for one.
        for (const char* sql : {"INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName, MiddleName) VALUES ('0001', 'SANTOS', 'MARIA', 'REYES')",
                                "INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName) VALUES ('0002', 'SANTIAGO', 'JOSE')",
                                "INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName) VALUES ('0003', 'O''BRIEN', 'A_B')",
                                "INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName) VALUES ('0004', 'O''BRIEN', 'AXB')",
                                "INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName) VALUES ('0005', '50% CLUB', 'X')",
                                "INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName) VALUES ('0006', '500 CLUB', 'Y')",
                                "INSERT INTO Build_File..tbCoZipCode (ZipCode, Town, Province) VALUES ('4400', 'NAGA CITY', 'CAMARINES SUR')",
                                "INSERT INTO Build_File..tbCoCivilStatus (CivilStatusID, CivilStatus) VALUES ('2', 'MARRIED')",
                                "INSERT INTO Build_File..tbCoDosage (DosageID, Dosage, Frequency) VALUES ('BID', 'TWICE A DAY', '2')",
                                "INSERT INTO Build_File..tbCoOtherRevenue (RevenueID, OtherRevenueID, OtherRevenue, RateA) VALUES ('HK', 'P1', 'EXECUTIVE PACKAGE', 4500)",
                                "INSERT INTO Build_File..tbCoOtherRevenue (RevenueID, OtherRevenueID, OtherRevenue, RateA) VALUES ('LB', 'P1', 'LIPID PROFILE', 650)"})
            db.execute(sql);
        // The session's own search object, not a new one, so settings made on it last for the
        // whole test.
        search = ws.session().gCodeSearch;
        search->SearchMode = true;
    }

    // Answers the pick list by script; counts the openings and the rows each showed.
    void answerList(std::function<int(hospital::frmSearchList&)> answer)
    {
        // The script itself is copied into the handler, but locals it captures by reference must
        // outlive the searches.
        ws.onModal("frmSearchList", [this, answer](QWidget* w) {
            auto& list = static_cast<hospital::frmSearchList&>(*w);
            ++openings;
            // Noted before the script runs, so it is the count on opening, whatever is typed or
            // scrolled afterwards.
            shownRows.push_back(list.rowCount());
            return answer(list);
        });
    }
    void forbidList()
    {
        ws.onModal("frmSearchList", [](QWidget*) {
            // Marks the test as failed but goes on, and the rejection closes the list so that the
            // search can return.
            ADD_FAILURE() << "a pick list opened";
            return int(QDialog::Rejected);
        });
    }

    support::Workstation ws{support::onBackend(GetParam())};
    // Declared after ws, so this hold on the search is released before the workstation is torn
    // down.
    std::shared_ptr<clsTalvo> search;
    int openings = 0;
    std::vector<int> shownRows;
};

TEST_P(CodeSearchTest, ExactKeyAnswersWithoutAWindowAndFillsItsRecord)
{
    forbidList();
    // Lower case and a trailing space still count as the exact key HS001.
    ASSERT_TRUE(search->SearchListing("hs001 ", clsTalvo::HSExam));
    const auto& exam = search->HSExamRecord;
    EXPECT_EQ(exam.ResultCode, "HS001");
    EXPECT_EQ(exam.HSExam, "ECG 12 LEADS");
    EXPECT_EQ(exam.FormType, "G");
    EXPECT_EQ(exam.RateA, Money::fromInt(350));
    EXPECT_EQ(exam.RateB, Money::fromInt(400));
    EXPECT_EQ(exam.RateH, Money::fromInt(900));
    EXPECT_EQ(exam.Outpatient, Money::fromInt(300));
    EXPECT_EQ(exam.Fixrate, "Y");

    ASSERT_TRUE(search->SearchListing("0001", clsTalvo::Doctor));
    EXPECT_EQ(search->DoctorRecord.LastName, "SANTOS");
    EXPECT_EQ(search->DoctorRecord.FirstName, "MARIA");
    EXPECT_EQ(search->DoctorRecord.MiddleName, "REYES");
    ASSERT_TRUE(search->SearchListing("4400", clsTalvo::Address));
    EXPECT_EQ(search->AddressRecord.Town, "NAGA CITY");
    EXPECT_EQ(search->AddressRecord.Province, "CAMARINES SUR");
    ASSERT_TRUE(search->SearchListing("2", clsTalvo::CivilStatus));
    EXPECT_EQ(search->CivilStatusRecord.CivilStatus, "MARRIED");
    ASSERT_TRUE(search->SearchListing("bid", clsTalvo::Dosage));
    // The record carries the code as stored, BID, not as typed.
    EXPECT_EQ(search->DosageRecord.ResultCode, "BID");
    EXPECT_EQ(search->DosageRecord.Frequency, "2");
}

TEST_P(CodeSearchTest, MissingValuesReadAsEmptyTextAndZeroRates)
{
    ASSERT_TRUE(search->SearchListing("HS002", clsTalvo::HSExam));
    // HS002 was inserted without rates, so the null column has to come out as zero and the null
    // flag as empty text.
    EXPECT_TRUE(search->HSExamRecord.RateA.isZero());
    EXPECT_EQ(search->HSExamRecord.Fixrate, "");
    ASSERT_TRUE(search->SearchListing("0002", clsTalvo::Doctor));
    EXPECT_EQ(search->DoctorRecord.MiddleName, "");
}

TEST_P(CodeSearchTest, OtherRevenueLooksInTheSectionNamed)
{
    // Has to be set before the search: P1 costs 650 in section LB and 4500 in HK.
    search->OtherSectionID = "LB";
    ASSERT_TRUE(search->SearchListing("P1", clsTalvo::OtherRevenue));
    EXPECT_EQ(search->OtherRevenueRecord.OtherRevenue, "LIPID PROFILE");
    EXPECT_EQ(search->OtherRevenueRecord.RateA, Money::fromInt(650));
    search->OtherSectionID = "HK";
    ASSERT_TRUE(search->SearchListing("P1", clsTalvo::OtherRevenue));
    EXPECT_EQ(search->OtherRevenueRecord.RateA, Money::fromInt(4500));
}

TEST_P(CodeSearchTest, UnknownKeyAnswersFalseWithoutAWindowAndNotCancelled)
{
    forbidList();
    ASSERT_TRUE(search->SearchListing("HS001", clsTalvo::HSExam));
    // Matches neither a code nor a name, so there is nothing to list and the search ends without a
    // window.
    EXPECT_FALSE(search->SearchListing("ZZ9", clsTalvo::HSExam));
    EXPECT_FALSE(search->Cancelled);
    EXPECT_EQ(search->HSExamRecord.ResultCode, "HS001") << "a failed search leaves the record";
}

TEST_P(CodeSearchTest, ListClosedWithoutAChoiceIsCancelledAndChangesNothing)
{
    // Fills the record first, so that the check after the cancelled search can show it untouched.
    ASSERT_TRUE(search->SearchListing("0001", clsTalvo::Doctor));
    answerList([](hospital::frmSearchList& list) {
        QTest::keyClick(list.findChild<QLineEdit*>("txtSearch"), Qt::Key_Escape);
        // Returns the dialog's own result, so the test depends on Escape really rejecting it.
        return list.result();
    });
    EXPECT_FALSE(search->SearchListing("SANT", clsTalvo::Doctor));
    EXPECT_TRUE(search->Cancelled);
    EXPECT_EQ(openings, 1);
    EXPECT_EQ(search->DoctorRecord.ResultCode, "0001");
    // The next search starts uncancelled.
    EXPECT_FALSE(search->SearchListing("NOBODY", clsTalvo::Doctor));
    // NOBODY matches no doctor, so no list opens and only the start of the search can have cleared
    // the flag.
    EXPECT_FALSE(search->Cancelled);
}

TEST_P(CodeSearchTest, EmptyKeyOpensTheWholeListAndAPickFillsTheRecord)
{
    answerList([](hospital::frmSearchList& list) {
        auto* box = list.findChild<QLineEdit*>("txtSearch");
        QTest::keyClicks(box, "ec"); // ECHOCARDIOGRAM and ECG 12 LEADS, in name order
        // ECG 12 LEADS comes before ECHOCARDIOGRAM, so one step down reaches HS002.
        QTest::keyClick(box, Qt::Key_Down);
        QTest::keyClick(box, Qt::Key_Return);
        return list.result();
    });
    ASSERT_TRUE(search->SearchListing("", clsTalvo::HSExam));
    // All three exams, counted before anything was typed.
    EXPECT_EQ(shownRows, std::vector<int>{3});
    EXPECT_FALSE(search->Cancelled);
    EXPECT_EQ(search->HSExamRecord.ResultCode, "HS002");
    EXPECT_EQ(search->HSExamRecord.FormType, "C");
}

// A catalogue too long to read at once opens with its first page and reads
// on as the clerk walks down; names that tie keep one place each.
TEST_P(CodeSearchTest, TheWholeListIsReadAPageAtATimeAsTheClerkWalksDown)
{
    {
        // The inner block ends the transaction before the search, because inside one no list would
        // open. One commit also spares 247 separate ones.
        platform::db::Transaction tx(ws.db());
        // With the three seeded exams this makes 250. Codes are padded to three digits, X001 to
        // X247, so that their text order is also their number order.
        for (int i = 1; i <= 247; ++i)
            ws.db().execute(QStringLiteral("INSERT INTO Build_File..tbCoHsExam (HsExamID, HSExam) VALUES (?, 'HOLTER')"),
                            {QStringLiteral("X%1").arg(i, 3, 10, QLatin1Char('0'))});
        tx.commit();
    }
    QStringList seen;
    answerList([&](hospital::frmSearchList& list) {
        list.show();
        auto* box = list.findChild<QLineEdit*>("txtSearch");
        auto* grid = list.findChild<QTableView*>("grdList");
        // The row count is read again on each pass because it grows as pages arrive. The limit of
        // 400 ends the loop if the current row ever stops moving.
        for (int i = 0; i < 400 && grid->currentIndex().row() + 1 < list.rowCount(); ++i)
            QTest::keyClick(box, Qt::Key_PageDown);
        for (int r = 0; r < list.rowCount(); ++r)
            seen << grid->model()->index(r, 0).data().toString();
        // Takes the row the walk ended on, which is the last one.
        QTest::keyClick(box, Qt::Key_Return);
        return list.result();
    });
    ASSERT_TRUE(search->SearchListing("", clsTalvo::HSExam));
    // Still a single page, as it was noted on opening.
    EXPECT_EQ(shownRows, std::vector<int>{hospital::SearchListModel::kPageRows});
    ASSERT_EQ(seen.size(), 250);
    // As many different codes as rows: no row was shown twice or lost between pages, although 247
    // of them share one name.
    EXPECT_EQ(QSet<QString>(seen.begin(), seen.end()).size(), 250);
    EXPECT_EQ(seen.front(), "HS003");
    // HOLTER sorts after the other names and ties go by code, so the last row is X247.
    EXPECT_EQ(search->HSExamRecord.ResultCode, "X247");
}

TEST_P(CodeSearchTest, TypedTextOpensTheListFilteredLiterally)
{
    // Rejects each list, since only the opening row count matters here.
    answerList([](hospital::frmSearchList&) { return int(QDialog::Rejected); });
    struct Case {
        const char* typed;
        int rows;
    };
    // "50%" finds only 50% CLUB, where a wildcard would add 500 CLUB, and "A_" finds A_B but not
    // AXB. "000" lists all six doctors by code, and "_" finds none although a first name contains
    // one.
    for (const Case& c : {Case{"SANT", 2}, Case{"o'brien", 2}, Case{"O'BRIEN, A_", 1}, Case{"50%", 1}, Case{"000", 6}, Case{"_", 0}}) {
        shownRows.clear();
        search->SearchListing(c.typed, clsTalvo::Doctor);
        // With no match the list does not open, so nothing is noted: an empty vector is expected,
        // not one holding 0.
        EXPECT_EQ(shownRows, c.rows ? std::vector<int>{c.rows} : std::vector<int>{}) << c.typed;
    }
}

// A name handed as a form shows it, middle name and title included, lists its doctor.
TEST_P(CodeSearchTest, ADoctorsNameAsTheFormsWriteItListsThatDoctor)
{
    QStringList listed;
    answerList([&](hospital::frmSearchList& list) {
        list.show();
        auto* grid = list.findChild<QTableView*>("grdList");
        for (int r = 0; r < list.rowCount(); ++r)
            listed << grid->model()->index(r, 0).data().toString();
        return int(QDialog::Rejected);
    });
    // A middle name may be cut to its initial, but a different one rules the doctor out, so CRUZ
    // lists nobody. SANT gives 0002 first because SANTIAGO sorts before SANTOS.
    const struct {
        const char* handed;
        QStringList doctors;
    } cases[] = {
        {"SANTOS, MARIA REYES", {"0001"}},    {"SANTOS,MARIA REYES", {"0001"}},  {"DR. SANTOS,MARIA REYES", {"0001"}},
        {"santos, maria r", {"0001"}},        {"DR. MARIA REYES SANTOS", {"0001"}}, {"MARIA REYES SANTOS", {"0001"}},
        {"DR. JOSE  SANTIAGO", {"0002"}},     {"SANTIAGO, JOSE ", {"0002"}},    {"SANTOS, MARIA CRUZ", {}},
        {"SANT", {"0002", "0001"}},
    };
    for (const auto& c : cases) {
        // Needed because a search without a match runs no script and would leave the codes of the
        // previous case in place.
        listed.clear();
        search->SearchListing(QString::fromLatin1(c.handed), clsTalvo::Doctor);
        EXPECT_EQ(listed, c.doctors) << c.handed;
    }
}

TEST_P(CodeSearchTest, InsideATransactionOrWhenToldOnlyExactKeysAnswer)
{
    forbidList();
    {
        platform::db::Transaction tx(ws.db());
        EXPECT_TRUE(search->SearchListing("HS003", clsTalvo::HSExam));
        // Empty text would otherwise open the whole list. Inside the transaction it simply fails,
        // and does not count as cancelled.
        EXPECT_FALSE(search->SearchListing("", clsTalvo::HSExam));
        EXPECT_FALSE(search->Cancelled);
    }
    {
        // Restricts the search to exact keys for as long as it lives; the check after the block
        // shows that ExactOnly is off again.
        hospital::ExactLookups exact(*search);
        // Outside this guard SANT would list two doctors.
        EXPECT_FALSE(search->SearchListing("SANT", clsTalvo::Doctor));
    }
    EXPECT_FALSE(search->ExactOnly);
}

INSTANTIATE_TEST_SUITE_P(Backends, CodeSearchTest, testing::ValuesIn(support::backends()), support::backendName);

} // namespace
