/*
 * Checks exam pricing at two levels: the rate functions alone on an exam built in memory, and
 * Search_Exam, which fills and prices a grid row from seeded tables. The rate functions take the
 * HMO and room class questions as callbacks, so the tests check both the rate and whether each
 * question was asked. The seeded exam has the same rates as the one in memory, so a price in a
 * cell can be traced to its rate column in both parts. A Search_Exam case shapes the grid, sets
 * the session flags it varies, builds an EntryContext and then makes the call; the flags stay set
 * until something overwrites them.
 */
#include "hospital/frm_search_list.h"
#include "platform/ui/charge_grid.h"
#include "requests/exam_pricing.h"
#include "support/workstation.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using platform::Money;
using requests::EntryContext;
using requests::EntryForm;
namespace col = requests::col;

// All nine rates differ, from 900 for RateA in steps of 100 to 1600 for RateH, with 800 for
// out-patients. A rate taken from the wrong column therefore shows up as a wrong amount.
hospital::HSExamEntry exam()
{
    hospital::HSExamEntry e;
    e.ResultCode = "HS001";
    e.HSExam = "2D ECHO";
    const int rates[] = {900, 1000, 1100, 1200, 1300, 1400, 1500, 1600};
    // The order must match rates[], since the loop pairs the two arrays by index.
    Money* columns[] = {&e.RateA, &e.RateB, &e.RateC, &e.RateD, &e.RateE, &e.RateF, &e.RateG, &e.RateH};
    for (int i = 0; i < 8; ++i)
        *columns[i] = Money::fromInt(rates[i]);
    e.Outpatient = Money::fromInt(800);
    return e;
}

// Walks the choice of rate in order: patient type first, then the HMO question, then the room
// class, with the surcharge applied last.
TEST(ExamRateTest, InPatientRateByTypeHmoAndRoomClass)
{
    struct Case {
        const char* type;
        bool hmoHospital;
        bool hmoPatient;
        const char* roomClass;
        bool bedSide, holiday;
        // Empty means the exam has no rate for this room class, which is a different result from a
        // rate of zero.
        std::optional<int> rate;
        bool asksHmo, asksClass;
    };
    const std::optional<int> none;
    // One surcharge alone makes the rate one and a half times: 800 becomes 1200 at the bedside and
    // 1000 becomes 1500 on a holiday. Both together make it two and a half times, not 2.25: 900
    // becomes 2250 and 1000 becomes 2500. RateH and class F without HMOs stay at 1600 and 1400
    // even with both. The lower-case "b" shows that room classes are matched by exact case.
    const Case cases[] = {
        {"", true, true, "A", false, false, 800, false, false},   // not an in-patient: the out-patient rate
        {"O", false, false, "B", true, false, 1200, false, false}, // ... which takes the surcharge
        {"I", true, true, "B", true, true, 1600, true, false},     // HMO patient: RateH, never surcharged
        {"I", true, false, "G", false, false, 1500, true, true},   // HMO hospital, other patient: classes A to G
        {"I", true, false, "A", true, true, 2250, true, true},
        {"I", true, false, "H", false, false, none, true, true},
        {"I", false, false, "B", false, false, 1000, false, true}, // no HMOs: A to E, F unsurcharged
        {"I", false, false, "B", true, true, 2500, false, true},
        {"I", false, false, "B", false, true, 1500, false, true},
        {"I", false, false, "F", true, true, 1400, false, true},
        {"I", false, false, "G", false, false, none, false, true},
        {"I", false, false, "", false, false, none, false, true},
        {"I", false, false, "b", false, false, none, false, true},
    };
    for (const Case& c : cases) {
        bool askedHmo = false, askedClass = false;
        // Each callback records that it was called. An HMO patient is priced without the room
        // class being asked, and a hospital without HMOs never asks about the patient's HMO.
        const auto rate = requests::inPatientExamRate(
            exam(), c.type, c.hmoHospital, [&] { askedHmo = true; return c.hmoPatient; },
            [&] { askedClass = true; return QString::fromLatin1(c.roomClass); }, c.bedSide, c.holiday);
        const std::string what = std::string(c.type) + "/" + c.roomClass + (c.hmoHospital ? "/hmo" : "") + (c.bedSide ? "/bed" : "")
            + (c.holiday ? "/holiday" : "");
        // This has to be an ASSERT: once it passes, a rate that is present means c.rate is present
        // too, and the dereference below relies on that.
        ASSERT_EQ(rate.has_value(), c.rate.has_value()) << what;
        if (rate) {
            EXPECT_EQ(*rate, Money::fromInt(*c.rate)) << what;
        }
        EXPECT_EQ(askedHmo, c.asksHmo) << what;
        EXPECT_EQ(askedClass, c.asksClass) << what;
    }
}

// Unlike the in-patient function this one returns a plain Money, so a client that matches no rule
// still gets a rate, which is RateA.
TEST(ExamRateTest, OutPatientRateByClientAndHmo)
{
    struct Case {
        bool portable;
        const char* client;
        bool hmoPatient;
        int rate;
        bool asksHmo;
    };
    // Portable work for the first client takes RateF (1400) before the HMO question is reached.
    // Otherwise that client pays RateB, or RateA for an HMO patient. The second client is the
    // reverse in spirit: an HMO patient pays RateH and others RateA. Any further client, or none,
    // pays RateA without the question being asked.
    const Case cases[] = {
        {true, "GALV", false, 1400, false}, {false, "GALV", false, 1000, true}, {false, "GALV", true, 900, true},
        {false, "ZUNA", true, 1600, true},  {false, "ZUNA", false, 900, true},  {false, "KELD", true, 900, false},
        {false, "", true, 900, false},
    };
    for (const Case& c : cases) {
        bool asked = false;
        const Money rate = requests::outPatientExamRate(exam(), c.portable, c.client, [&] { asked = true; return c.hmoPatient; });
        EXPECT_EQ(rate, Money::fromInt(c.rate)) << c.client << c.hmoPatient << c.portable;
        EXPECT_EQ(asked, c.asksHmo) << c.client << c.hmoPatient;
    }
}

// Each test gets a new workstation and grid, and repeats on every backend.
class SearchExamTest : public testing::TestWithParam<support::Backend> {
protected:
    void SetUp() override
    {
        auto& db = ws.db();
        // The patients differ in what decides the price. I1 to I4 lie in rooms of class B, A, G
        // and F, I5 is an HMO patient with an admission type row of its own, and I6 has no room.
        // Among the visits, O1 is not under the HMO account, O2 is, and O3 is too but also carries
        // a flag in its own row.
        for (const char* sql :
             {"INSERT INTO Build_File..tbCoHsExam (HsExamID, HSExam, RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH, Outpatient, FixRate) "
              "VALUES ('HS001', '2D ECHO', 900, 1000, 1100, 1200, 1300, 1400, 1500, 1600, 800, 'N')",
              "INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName, MiddleName) VALUES ('0001', 'SANTOS', 'MARIA', 'REYES')",
              "INSERT INTO Build_File..tbCoRoom (RoomID, RoomClassID) VALUES ('R-A', 'A')",
              "INSERT INTO Build_File..tbCoRoom (RoomID, RoomClassID) VALUES ('R-B', 'B')",
              "INSERT INTO Build_File..tbCoRoom (RoomID, RoomClassID) VALUES ('R-F', 'F')",
              "INSERT INTO Build_File..tbCoRoom (RoomID, RoomClassID) VALUES ('R-G', 'G')",
              "INSERT INTO Build_File..tbCoAccountClass (AccountNum, Class) VALUES ('HMO1', 'P')",
              "INSERT INTO Build_File..tbCoAccountClass (AccountNum, Class) VALUES ('PER1', 'C')",
              "INSERT INTO Patient_Data..tbPatient (IdNum, HospNum, AdmDate, RoomID, AccountNum) VALUES ('I1', 'P1', '2026-01-05 08:30:00', 'R-B', 'PER1')",
              "INSERT INTO Patient_Data..tbPatient (IdNum, HospNum, AdmDate, RoomID, AccountNum) VALUES ('I2', 'P2', '2026-01-05 08:30:00', 'R-A', 'HMO1')",
              "INSERT INTO Patient_Data..tbPatient (IdNum, HospNum, AdmDate, RoomID, AccountNum) VALUES ('I3', 'P3', '2026-01-05 08:30:00', 'R-G', 'PER1')",
              "INSERT INTO Patient_Data..tbPatient (IdNum, HospNum, AdmDate, RoomID, AccountNum) VALUES ('I4', 'P4', '2026-01-05 08:30:00', 'R-F', 'PER1')",
              "INSERT INTO Patient_Data..tbPatient (IdNum, HospNum, AdmDate, RoomID, AccountNum) VALUES ('I5', 'P5', '2026-01-05 08:30:00', 'R-A', 'HMO1')",
              "INSERT INTO Patient_Data..tbPatient (IdNum, HospNum, AdmDate, RoomID, AccountNum) VALUES ('I6', 'P6', '2026-01-05 08:30:00', NULL, 'PER1')",
              "INSERT INTO Patient_Data..tbPatient2 (IdNum, AdmissionTypeID) VALUES ('I5', 'QX')",
              "INSERT INTO Patient_Data..tbOutPatient (IdNum, HospNum, AdmDate, AccountNum) VALUES ('O1', 'P1', '2026-01-05 08:30:00', 'PER1')",
              "INSERT INTO Patient_Data..tbOutPatient (IdNum, HospNum, AdmDate, AccountNum) VALUES ('O2', 'P2', '2026-01-05 08:30:00', 'HMO1')",
              "INSERT INTO Patient_Data..tbOutPatient (IdNum, HospNum, AdmDate, AccountNum, Varsenne) VALUES ('O3', 'P3', '2026-01-05 08:30:00', 'HMO1', 1)"})
            db.execute(sql);
        // Pricing reads these settings, so they get known values here and a test sets only those
        // it varies.
        auto& s = ws.session();
        s.gIsHMO = false;
        s.gIsVarsenne = false;
        s.gClientName.clear();
    }

    // A grid of the form's shape whose entry row is the current row, on "HS".
    void shape(EntryForm form)
    {
        // The two forms have grids of different width. Search_Exam gets the form through the
        // context, so the grid shape and the context's form must agree.
        grid.setCols(form == EntryForm::InPatient ? 9 : 12);
        grid.setRows(2);
        grid.setRow(1);
        // Only the department cell is written, so a test that needs other earlier content in the
        // row sets it after this call.
        grid.setTextMatrix(1, col::DeptId, "HS");
        // Starting on the code column lets a test see where Search_Exam moves the cursor.
        grid.setCol(col::Code);
    }

    // The admission goes into both number fields here, while outPatient fills only idNumText and
    // leaves the patient type at its default.
    static EntryContext inPatient(const QString& admission)
    {
        EntryContext c;
        c.form = EntryForm::InPatient;
        c.patientType = "I";
        c.patIdNum = admission;
        c.idNumText = admission;
        return c;
    }
    // Without a second argument the visit has no receipt number, which leaves the check for
    // earlier charges switched on.
    static EntryContext outPatient(const QString& visit, const QString& orNo = QString())
    {
        EntryContext c;
        c.form = EntryForm::OutPatient;
        c.idNumText = visit;
        c.orNoText = orNo;
        return c;
    }

    QString cell(int c) const { return grid.TextMatrix(1, c); }

    support::Workstation ws{support::onBackend(GetParam())};
    platform::ui::ChargeGrid grid;
};

TEST_P(SearchExamTest, InPatientRowIsFilledAndPricedByHmoRoomClassAndFoundation)
{
    struct Case {
        bool hmo, foundation;
        const char* admission;
        const char* price;
    };
    // I3 can be priced only because the HMO flag is on, since class G has no rate otherwise. I5
    // would pay 1600 as an HMO patient, but with the foundation flag on its admission type brings
    // RateF, 1400.
    const Case cases[] = {
        {false, false, "I1", "1000.00"}, // room class B
        {true, false, "I2", "1600.00"},  // HMO patient: RateH
        {false, false, "I4", "1400.00"}, // class F
        {true, false, "I3", "1500.00"},  // class G in an HMO hospital, patient not HMO
        {true, true, "I5", "1400.00"},   // the foundation rate wins over RateH
    };
    for (const Case& c : cases) {
        shape(EntryForm::InPatient);
        ws.session().gIsHMO = c.hmo;
        ws.session().gIsVarsenne = c.foundation;
        EntryContext context = inPatient(c.admission);
        // The code is typed in lower case, and the cell must end up with the stored spelling.
        requests::Search_Exam(grid, context, "hs001");
        EXPECT_EQ(cell(col::Code), "HS001");
        EXPECT_EQ(cell(col::Description), "2D ECHO");
        EXPECT_EQ(cell(col::Type), "ROUTINE");
        EXPECT_EQ(cell(col::Quantity), "1");
        EXPECT_EQ(cell(col::AmtItem), c.price) << c.admission;
        // The quantity is 1, so the amount equals the item price.
        EXPECT_EQ(cell(col::Amount), c.price) << c.admission;
        EXPECT_EQ(cell(col::Revenue), "HS");
        EXPECT_EQ(grid.Col(), col::Description);
    }
    EXPECT_TRUE(ws.messages().empty());
}

// The exam itself is still accepted, so code and quantity stay in the row, but both price cells
// must be emptied and the user told why.
TEST_P(SearchExamTest, InPatientRoomClassWithoutARateIsNotPricedAtAll)
{
    shape(EntryForm::InPatient);
    grid.setTextMatrix(1, col::AmtItem, "777.00"); // left from an earlier entry on the row
    EntryContext context = inPatient("I3");        // class G, hospital without HMOs
    requests::Search_Exam(grid, context, "HS001");
    EXPECT_EQ(cell(col::Code), "HS001");
    EXPECT_EQ(cell(col::Quantity), "1");
    EXPECT_EQ(cell(col::AmtItem), "");
    EXPECT_EQ(cell(col::Amount), "") << "never the 1.00 of a quantity in the Amount column";
    EXPECT_EQ(ws.messageTexts(), QStringList{"This exam has no rate for room class \"G\"."});

    // The message list is compared as a whole, so the first message has to go before the second
    // case runs.
    ws.clearMessages();
    shape(EntryForm::InPatient);
    context = inPatient("I6"); // no room
    requests::Search_Exam(grid, context, "HS001");
    EXPECT_EQ(cell(col::Amount), "");
    EXPECT_EQ(ws.messageTexts(), QStringList{"This exam has no rate: the patient's room has no room class."});
}

TEST_P(SearchExamTest, OutPatientRowIsPricedByClientHmoAndFoundation)
{
    struct Case {
        const char* client;
        bool foundation;
        const char* visit;
        const char* price;
    };
    // O3 is an HMO visit of the second client and would pay 1600, but its own flag together with
    // the foundation setting brings 1400. O1 lacks that flag, so the same setting leaves it at
    // 900.
    const Case cases[] = {
        {"", false, "O2", "900.00"},      {"GALV", false, "O1", "1000.00"}, {"GALV", false, "O2", "900.00"},
        {"ZUNA", false, "O2", "1600.00"}, {"ZUNA", false, "O1", "900.00"},  {"ZUNA", true, "O3", "1400.00"},
        {"ZUNA", true, "O1", "900.00"},
    };
    for (const Case& c : cases) {
        shape(EntryForm::OutPatient);
        ws.session().gClientName = c.client;
        ws.session().gIsVarsenne = c.foundation;
        EntryContext context = outPatient(c.visit);
        requests::Search_Exam(grid, context, "HS001");
        EXPECT_EQ(cell(col::Type), "STATION");
        EXPECT_EQ(cell(col::Quantity), "1");
        EXPECT_EQ(cell(col::AmtItem), c.price) << c.client << " " << c.visit;
        EXPECT_EQ(cell(col::Amount), c.price) << c.client << " " << c.visit;
        EXPECT_EQ(cell(col::Revenue), "HS");
        EXPECT_EQ(grid.Col(), col::Type);
    }
}

TEST_P(SearchExamTest, AlreadyChargedWarningExceptOnAnOfficialReceipt)
{
    // Both charges are stored with patient type I, even the one for O1, and the out-patient form
    // is still expected to warn about it.
    for (const char* visit : {"I1", "O1"})
        ws.db().execute("INSERT INTO Billing..tbBillCharges (PatientType, IdNum, TransDate, ItemID, Amount, RevenueID) "
                        "VALUES ('I', ?, '2026-01-05 10:00:00', 'HS001', 1000, 'HS')",
                        {visit});
    // Compares only the start of the text, because the charge time follows it, and clears the
    // messages so that the next case starts with none.
    const auto warned = [&] {
        const bool any = !ws.messages().empty() && ws.messages().front().title == "WARNING!"
            && ws.messages().front().text.startsWith("Patient was already charged with (HS001) 2D ECHO at ");
        ws.clearMessages();
        return any;
    };
    struct Case {
        EntryContext context;
        bool warns;
        const char* price;
    };
    // A receipt number starting with upper-case "OR" turns the check off on the out-patient form
    // only; "or123" does not count as one.
    const Case cases[] = {
        {inPatient("I1"), true, "1000.00"},
        {[] { auto c = inPatient("I1"); c.orNoText = "OR123"; return c; }(), true, "1000.00"}, // the in-patient form always checks
        {outPatient("O1"), true, "900.00"},
        {outPatient("O1", "OR123"), false, "900.00"},
        {outPatient("O1", "or123"), true, "900.00"},
        {outPatient("O2"), false, "900.00"}, // nothing charged yet
    };
    // Taken by value because the table is const, so Search_Exam gets a context it may change.
    for (Case c : cases) {
        shape(c.context.form);
        requests::Search_Exam(grid, c.context, "HS001");
        EXPECT_EQ(warned(), c.warns) << c.context.idNumText.toStdString() << " " << c.context.orNoText.toStdString();
        EXPECT_EQ(cell(col::Amount), c.price) << "the warning never stops the entry";
    }
}

TEST_P(SearchExamTest, UnknownCodeIsReportedAndACancelledSearchChangesNothing)
{
    for (EntryForm form : {EntryForm::InPatient, EntryForm::OutPatient}) {
        shape(form);
        grid.setTextMatrix(1, col::Description, "KEPT");
        EntryContext context = form == EntryForm::InPatient ? inPatient("I1") : outPatient("O1");
        requests::Search_Exam(grid, context, "ZZZ");
        ASSERT_EQ(ws.messages().size(), 1u);
        EXPECT_EQ(ws.messages()[0].text, "Item Code does not exist.");
        EXPECT_EQ(ws.messages()[0].title, "Message");
        EXPECT_EQ(cell(col::Description), "KEPT");
        // After an unknown code the in-patient cursor stays on the code, while the out-patient one
        // goes back to the department.
        EXPECT_EQ(grid.Col(), form == EntryForm::InPatient ? col::Code : col::DeptId);
        ws.clearMessages();

        // The out-patient pass has just left the cursor on the department column, so it must be
        // put back for the last check of this loop to mean anything.
        grid.setCol(col::Code);
        ws.onModal("frmSearchList", [](QWidget*) { return int(QDialog::Rejected); });
        requests::Search_Exam(grid, context, "HS"); // opens the list, which is closed
        EXPECT_TRUE(ws.messages().empty());
        EXPECT_EQ(cell(col::Description), "KEPT");
        EXPECT_EQ(grid.Col(), col::Code);
    }
}

// MD in place of an exam code opens the doctor list, and the chosen doctor's number and name go
// where the exam's would.
TEST_P(SearchExamTest, OutPatientMdTurnsTheRowIntoAReaderFeeRow)
{
    // The starting text differs from the expected empty filter, so a list that never opened would
    // fail the check.
    QString listFilter = "unset";
    ws.onModal("frmSearchList", [&](QWidget* w) {
        auto& list = static_cast<hospital::frmSearchList&>(*w);
        listFilter = list.findChild<QLineEdit*>("txtSearch")->text();
        // Return accepts the doctor that SetUp inserted, and the list's own result is passed on as
        // the modal result.
        QTest::keyClick(list.findChild<QLineEdit*>("txtSearch"), Qt::Key_Return);
        return list.result();
    });
    for (const char* typed : {"MD", "md"}) {
        shape(EntryForm::OutPatient);
        EntryContext context = outPatient("O1");
        requests::Search_Exam(grid, context, typed);
        EXPECT_EQ(listFilter, "") << "the doctor list opens unfiltered";
        EXPECT_EQ(cell(col::DeptId), "MD");
        EXPECT_EQ(cell(col::Code), "0001");
        EXPECT_EQ(cell(col::Description), "SANTOS,MARIA REYES");
        EXPECT_EQ(cell(col::Type), "STATION");
        EXPECT_EQ(cell(col::Quantity), "1");
        EXPECT_EQ(cell(col::Revenue), "MD");
        // A reader fee has no rate to look up, so the amount stays empty and the cursor waits on
        // the quantity.
        EXPECT_EQ(cell(col::Amount), "");
        EXPECT_EQ(grid.Col(), col::Quantity);
    }

    // Mixed case is an exam code like any other.
    shape(EntryForm::OutPatient);
    EntryContext context = outPatient("O1");
    requests::Search_Exam(grid, context, "Md");
    EXPECT_EQ(ws.messageTexts(), QStringList{"Item Code does not exist."});
    ws.clearMessages();

    ws.onModal("frmSearchList", [](QWidget*) { return int(QDialog::Rejected); });
    requests::Search_Exam(grid, context, "MD");
    EXPECT_EQ(ws.messageTexts(), QStringList{"Doctor code not exist!"});
    // The department turns into MD only once a doctor is chosen, so closing the list leaves the
    // row on HS.
    EXPECT_EQ(cell(col::DeptId), "HS");
    EXPECT_EQ(grid.Col(), col::DeptId);
}

INSTANTIATE_TEST_SUITE_P(Backends, SearchExamTest, testing::ValuesIn(support::backends()), support::backendName);

} // namespace
