// The services a request save is built from: the save procedures, the
// charge service class, the package charger, the ward files and the
// already-charged warning.
#include "platform/core/date_text.h"
#include "platform/db/error.h"
#include "platform/db/procedures.h"
#include "requests/cls_function.h"
#include "requests/cls_package.h"
#include "requests/frm_list_prev_patients.h"
#include "requests/ward_files.h"
#include "results/framework/cls_log_book.h"
#include "support/workstation.h"

#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using platform::Money;
using platform::db::Connection;
using platform::db::DbError;
using platform::db::Rows;
using platform::db::Transaction;
using requests::clsPackage;
using requests::sharedFunction;

namespace {

// An afternoon time with odd seconds, so that a 12-hour text read without its PM (02:07:09 instead
// of 14:07:09) or a time cut to the minute fails a comparison.
const QDateTime kSaveTime(QDate(2026, 3, 5), QTime(14, 7, 9));

// The parse result is dereferenced unchecked, so this takes only literals that are valid numbers;
// text under test goes to Money::parse directly or to the procedure itself.
Money money(const char* text) { return *Money::parse(QString::fromUtf8(text)); }

// One argument of a procedure call and the column it must land in (none: not kept).
struct Arg {
    // A null column takes the value out of the comparison only. valuesOf still passes it, so the
    // arguments after it keep their positions.
    const char* column;
    QVariant value;
};

// Procedures take their values by position, so the order of the list is the call's argument order,
// while the column names serve expectColumns alone. One list can therefore drive both the call and
// the check of the row it wrote.
QVariantList valuesOf(const std::vector<Arg>& args)
{
    QVariantList out;
    for (const Arg& a : args)
        out << a.value;
    return out;
}

// Compares what a column holds with the value it was given: numbers as
// numbers, dates as dates, anything else as trimmed text.
void expectColumns(const Rows& rows, const std::vector<Arg>& args)
{
    // The assertion leaves only this helper, not the test that called it, and it has to come
    // before rows.first(). A query that finds two rows fails here too, so callers select exactly
    // the row they mean.
    ASSERT_EQ(rows.size(), 1);
    for (const Arg& a : args) {
        if (!a.column)
            continue;
        const QString column = QString::fromUtf8(a.column);
        // The type of the expected value decides, not the text sent to the procedure. A test can
        // pass "03/05/2026 02:07:09 PM" and still expect kSaveTime here.
        if (a.value.metaType().id() == QMetaType::QDateTime) {
            EXPECT_EQ(rows.first().dateTime(column), a.value.toDateTime()) << a.column;
            continue;
        }
        // Only the stored text is trimmed, which allows for padded columns. An expected value has
        // to be written without outer blanks.
        const QString got = rows.first().text(column).trimmed();
        const QString want = a.value.toString();
        const auto gotNumber = Money::parse(got);
        const auto wantNumber = Money::parse(want);
        // Both sides must parse before they are compared as numbers, so an expected "1500.5"
        // matches a column that answers 1500.50. If only one side is a number, the texts have to
        // be equal.
        if (gotNumber && wantNumber)
            EXPECT_EQ(*gotNumber, *wantNumber) << a.column << ": " << got.toStdString();
        else
            EXPECT_EQ(got, want) << a.column;
    }
}

// QUELLIX_BINARY_DIR has to expand to a string literal, because it is joined to the rest of the
// path when the code is compiled.
QString workerPath() { return QStringLiteral(QUELLIX_BINARY_DIR "/tests/quellix_db_worker"); }

// GoogleTest builds a new fixture for each test on each backend, so the pinned clock and the
// emptied request table are set up again before every test body.
class SaveServicesTest : public testing::TestWithParam<support::Backend> {
protected:
    SaveServicesTest() : ws(support::onBackend(GetParam(), true))
    {
        // The pin has to be in place before any procedure runs: tests compare dates they never
        // passed, such as TransDate and ProcessDate, with kSaveTime.
        db().pinServerClock(kSaveTime);
        db().execute("DELETE FROM Cardio..tbHrtMaster"); // the demo's waiting requests: these tests count their own
    }

    Connection& db() { return ws.db(); }
    // The query must name its value n and return at least one row, which a COUNT without grouping
    // does even when it matches nothing. The stock test reads OnHand AS n through it as well.
    int count(const QString& sql, const QVariantList& params = {}) { return int(db().query(sql, params).first().integer(u"n")); }

    void addWardRequest(const QString& wardRequest, const QString& admission, const QString& item)
    {
        // The row is waiting (status W), of revenue HS and in-patient type I. The look-ups are
        // given these same values, so changing one here makes the ward tests find nothing.
        db().execute(QStringLiteral("INSERT INTO Station..tbNurseCommunicationFile (RequestNum, IdNum, RevenueID, ItemID, RecordStatus, "
                                    "PatientType) VALUES (?, ?, 'HS', ?, 'W', 'I')"),
                     {wardRequest, admission, item});
    }
    void addWardLogBook(const QString& wardRequest, const QString& admission, const QString& item, const QString& description)
    {
        // The statement's column order differs from the helper's parameter order, so the values
        // are bound as admission, item, description, ward request. All four are strings, and a
        // swap would compile unnoticed.
        db().execute(QStringLiteral("INSERT INTO Station..tbNurseLogBook (IdNum, ItemID, Description, RevenueID, PatientType, RequestNum, "
                                    "RecordStatus) VALUES (?, ?, ?, 'HS', 'I', ?, 'W')"),
                     {admission, item, description, wardRequest});
    }
    // A filled-in charge whose own request number (77) differs from the ward's request number, so
    // a test can tell which of the two was used to find or write a row. An empty wardRequest
    // stands for a charge that no ward asked for.
    requests::WardCharge wardCharge(const QString& item, const QString& wardRequest)
    {
        requests::WardCharge charge;
        charge.patientType = QStringLiteral("I");
        charge.hospNum = QStringLiteral("P000001");
        charge.admission = QStringLiteral("I0000001");
        charge.admissionText = QStringLiteral("I0000001 ");
        // The trailing blank here, like those around the description and in admissionText, is
        // deliberate: the ward tests expect the rows to be found and stored as HS001 and 2D ECHO
        // WITH DOPPLER without them.
        charge.itemCode = item + QStringLiteral(" ");
        charge.description = QStringLiteral(" 2D ECHO WITH DOPPLER ");
        charge.amount = money("1500.50");
        charge.quantity = 2;
        charge.requestNum = QStringLiteral("77");
        charge.wardRequestNum = wardRequest;
        charge.chargeSlip = QStringLiteral("C12H");
        charge.employeeCode = QStringLiteral("1001");
        charge.saveTime = kSaveTime;
        return charge;
    }
    // The package charger as request entry sets it up for the demo in-patient.
    clsPackage packageFor()
    {
        // The blanks around the hospital number and after the room are part of the test data.
        // Stock cards are expected to hold P000001 and 101, while the assessment call is expected
        // to carry the hospital number with its blanks still on.
        clsPackage package;
        package.setHospNum(QStringLiteral(" P000001 "));
        package.setIdNum(QStringLiteral("I0000001"));
        package.setOutsideDoctor(QStringLiteral("DR. OUTSIDE"));
        package.setDoctorCode(QStringLiteral("0"));
        package.setPatientName(QStringLiteral("SANTOS, JUAN C"));
        package.setRoomID(QStringLiteral("101 "));
        return package;
    }
    void addPackageItem(const QString& package, const QString& revenue, const QString& item, const QVariant& quantity,
                        const QVariant& amount, const QVariant& location = QVariant())
    {
        // The inventory code follows the location: without a location both stay null, which gives
        // an item that is billed as a plain line rather than taken from stock.
        db().execute(QStringLiteral("INSERT INTO Cardio..tbHrtPackageItems (PackageID, RevenueID, ItemID, Quantity, Amount, LocationID, "
                                    "InvCode) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                     {package, revenue, item, quantity, amount, location, location.isNull() ? QVariant() : QVariant(QStringLiteral("PH"))});
    }

    // Built in the initializer list, so that db() already works in the constructor's body.
    support::Workstation ws;
};

// Every TEST_P of the fixture runs once for each backend in support::backends(), with backendName
// supplying the name suffix. Plain TEST cases such as DecimalText run once and need no database.
INSTANTIATE_TEST_SUITE_P(Backends, SaveServicesTest, testing::ValuesIn(support::backends()), support::backendName);

// ---- the save procedures: every value lands in its own column ----

TEST_P(SaveServicesTest, AddRequestKeepsEachValueInItsColumn)
{
    // Twenty-one values in the order the procedure takes them. Places eighteen and nineteen hold
    // recognisable words, so if the procedure counted its places wrongly, one of the words would
    // turn up in a neighbouring column such as RoomID or RevenueID.
    const std::vector<Arg> args{{"HospNum", "P000001"},  {"IdNum", "I0000001"},      {"RequestNum", "9001"}, {"ItemID", "HS001"},
                                {"Amount", "1500.25"},   {"DoctorID", "0002"},        {"PatientType", "I"},   {"RefNum", "C1H"},
                                {"UserID", "1001"},      {"NurseRequestNum", "W77"}, {"FormType", "A"},      {"Quantity", "2"},
                                {"ProfFeeFlag", "1"},    {"ReaderCode", "RC1"},       {"ReaderFee", "250.5"}, {"OutsideDoctor", "DR. OUTSIDE"},
                                {"RoomID", "OPD"},       {nullptr, "eighteen"},      {nullptr, "nineteen"},  {"RevenueID", "HS"},
                                {"RequestFlag", "N"}};
    db().call(QStringLiteral("Cardio..sp_hrtaddrequest"), valuesOf(args));
    const Rows row = db().query(QStringLiteral("SELECT * FROM Cardio..tbHrtMaster WHERE RequestNum = '9001'"));
    expectColumns(row, args);
    // Neither value was passed: the procedure sets the status itself and takes the date from the
    // pinned server clock.
    expectColumns(row, {{"RequestStatus", "X"}, {"TransDate", kSaveTime}});

    QVariantList wrong = valuesOf(args);
    // Index 2 is RequestNum and index 4 is Amount. The fresh number keeps the call from repeating
    // the row above, so the refusal comes from "1,500.25x", which must not be cut down to a number
    // that looks right.
    wrong[2] = QStringLiteral("9002");
    wrong[4] = QStringLiteral("1,500.25x");
    EXPECT_THROW(db().call(QStringLiteral("Cardio..sp_hrtaddrequest"), wrong), DbError);
    wrong.removeLast();
    EXPECT_THROW(db().call(QStringLiteral("Cardio..sp_hrtaddrequest"), wrong), DbError);
}

TEST_P(SaveServicesTest, AddBillKeepsEachValueAndThePackageOfFourteen)
{
    std::vector<Arg> args{{"PatientType", "I"}, {"IdNum", "I0000001"}, {"TransDate", kSaveTime}, {"RefNum", "C1H"},
                          {"ItemID", "HS001"},   {"Amount", "800.5"},     {"RevenueID", "HS"},      {"UserID", "1001"},
                          {"Quantity", "3"},     {"DepartmentID", "XD"},  {"BillKind", "D"},        {"DoctorID", "0002"},
                          {"OutsideDoctor", "DR. OUTSIDE"}};
    QVariantList values = valuesOf(args);
    // The call gets the date as 12-hour text while args keeps the date-time, so the check proves
    // that 02:07:09 PM is stored as 14:07:09.
    values[2] = QStringLiteral("03/05/2026 02:07:09 PM");
    db().call(QStringLiteral("Cardio..sp_addbill"), values);
    expectColumns(db().query(QStringLiteral("SELECT * FROM Billing..tbBillCharges WHERE RefNum = 'C1H'")), args);
    // Thirteen values leave the package null. The null is tested in SQL because a null and an
    // empty text look the same once read as text.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) AS n FROM Billing..tbBillCharges WHERE PackageID IS NULL")), 1);

    // The second line needs a slip of its own, C2H, so that the query below finds one row. The
    // fourteenth value is the package, and args gets the same two changes to stay in step with
    // values.
    values[3] = QStringLiteral("C2H");
    values << QStringLiteral(" PK01 ");
    db().call(QStringLiteral("Cardio..sp_addbill"), values);
    args[3] = {"RefNum", "C2H"};
    args.push_back({"PackageID", "PK01"});
    expectColumns(db().query(QStringLiteral("SELECT * FROM Billing..tbBillCharges WHERE RefNum = 'C2H'")), args);

    // The call still has its valid fourteen values, so the date form alone causes the refusal: the
    // month-first text is accepted, the year-first text is not.
    values[2] = QStringLiteral("2026-03-05");
    EXPECT_THROW(db().call(QStringLiteral("Cardio..sp_addbill"), values), DbError);
}

TEST_P(SaveServicesTest, SaveRequestItemsKeepsEachValueInItsColumn)
{
    const std::vector<Arg> args{{"RequestNum", "9001"}, {"RevenueID", "HS"},       {"TransDate", kSaveTime}, {"HospNum", "P000001"},
                                {"IdNum", "I0000001"},   {"LocationID", "160"},     {"ItemID", "10001"},     {"Quantity", "2"},
                                {"Amount", "35"},        {"RoomID", "101"},         {"RefNum", "C1H"},        {"NurseRequestNum", "1001"},
                                {"DoctorID", "0002"}};
    QVariantList values = valuesOf(args);
    // The same moment in 24-hour form. The charge service test further down sends the 12-hour
    // form, so this procedure has to read both.
    values[2] = QStringLiteral("03/05/2026 14:07:09");
    db().call(QStringLiteral("Cardio.dbo.spHrt_SaveRequestItems"), values);
    expectColumns(db().query(QStringLiteral("SELECT * FROM Cardio..tbHrtRequestItems")), args);
}

TEST_P(SaveServicesTest, AddNurseLogBookKeepsEachValueInItsColumn)
{
    const std::vector<Arg> args{{"HospNum", "P000001"}, {"IdNum", "I0000001"}, {"ItemID", "HS001"},        {"Description", "2D ECHO"},
                                {"Amount", "1500.5"},    {"RequestBy", "U1"},     {"ProcessBy", "U2"},        {"ReferenceNum", "C1H"},
                                {"RevenueID", "HS"},     {"PatientType", "I"},    {"RequestNum", "9001"},     {"Quantity", "2"}};
    db().call(QStringLiteral("Cardio..sp_addnurselogbook"), valuesOf(args));
    const Rows row = db().query(QStringLiteral("SELECT * FROM Station..tbNurseLogBook WHERE RequestNum = '9001'"));
    expectColumns(row, args);
    // These three are not among the twelve values: a line added this way is already charged (X),
    // and its request and process dates both come from the server clock.
    expectColumns(row, {{"RecordStatus", "X"}, {"ProcessDate", kSaveTime}, {"RequestDate", kSaveTime}});
}

// The cash update takes four values from the in-patient save and five from
// the out-patient and cash saves, and marks only the receipt's own exam line.
TEST_P(SaveServicesTest, UpdateCashMarksThePaidLineWithFourOrFiveValues)
{
    // The lines share one assessment, request, patient and revenue. Receipt, exam and package are
    // all that can tell them apart.
    auto line = [&](const QString& orNum, const QString& item, const QVariant& package) {
        db().execute(QStringLiteral("INSERT INTO Cardio..tbHrtCashAssessment (AssessNum, RequestNum, PatientName, TransDate, ItemID, "
                                    "RevenueID, ORNum, PackageID) VALUES ('HS1', 'HS1', 'LOPEZ, RAFAEL', ?, ?, 'HS', ?, ?)"),
                     {kSaveTime, item, orNum, package});
    };
    // Only this first line is the target of the first update. Each of the next three differs from
    // it in one respect: the exam, the receipt, or belonging to a package.
    line(QStringLiteral("OR1"), QStringLiteral("HS001"), QVariant());
    line(QStringLiteral("OR1"), QStringLiteral("HS002"), QVariant());
    line(QStringLiteral("OR2"), QStringLiteral("HS001"), QVariant());
    line(QStringLiteral("OR1"), QStringLiteral("HS001"), QStringLiteral("PK01"));
    const QString charged = QStringLiteral("SELECT COUNT(*) AS n FROM Cardio..tbHrtCashAssessment WHERE ORNum = ? AND ItemID = ? "
                                           "AND ChargedDate IS NOT NULL");
    db().call(QStringLiteral("Cardio..sp_updatecash"), {QStringLiteral("OR1"), QStringLiteral("HS001"), QStringLiteral("HS"), QString()});
    // The query ignores the package, so it could count both the plain line and the PK01 line of
    // this receipt and exam. A result of 1 shows that the package's line was left alone.
    EXPECT_EQ(count(charged, {QStringLiteral("OR1"), QStringLiteral("HS001")}), 1);
    EXPECT_EQ(count(charged, {QStringLiteral("OR1"), QStringLiteral("HS002")}), 0);
    EXPECT_EQ(count(charged, {QStringLiteral("OR2"), QStringLiteral("HS001")}), 0);
    // The same update with a fifth value, aimed at the line that the first call had to leave
    // uncharged.
    db().call(QStringLiteral("Cardio..sp_updatecash"),
              {QStringLiteral("OR1"), QStringLiteral("HS002"), QStringLiteral("HS"), QString(), QString()});
    EXPECT_EQ(count(charged, {QStringLiteral("OR1"), QStringLiteral("HS002")}), 1);
    // A line charged already, or one the receipt never paid, is not charged again.
    for (const QVariantList& wrong : {QVariantList{QStringLiteral("OR2"), QStringLiteral("HS001"), QStringLiteral("HS")},
                                      QVariantList{QStringLiteral("OR2"), QStringLiteral("HS001"), QStringLiteral("HS"), QString(), QString(), QString()},
                                      QVariantList{QStringLiteral("OR1"), QStringLiteral("HS001"), QStringLiteral("HS"), QString()},
                                      QVariantList{QStringLiteral("OR9"), QStringLiteral("HS001"), QStringLiteral("HS"), QString()}})
        EXPECT_THROW(db().call(QStringLiteral("Cardio..sp_updatecash"), wrong), DbError);
    // The calls with three and with six values named this still unpaid line on purpose: with
    // nothing else wrong, their refusal rests on the number of values, and they must leave no
    // charge date behind. The repeated OR1 call is refused although the PK01 line is still open,
    // so that line is no fallback.
    EXPECT_EQ(count(charged, {QStringLiteral("OR2"), QStringLiteral("HS001")}), 0);
}

// The two ward look-ups take the admission and the exam in different
// places; each finds the ward's row only through its own order.
TEST_P(SaveServicesTest, WardLookUpsFindTheRowOnlyByTheirOwnOrder)
{
    // Both requests belong to one admission and differ in number and exam, so pairing HS001 with
    // TW2 matches neither row.
    addWardRequest(QStringLiteral("TW1"), QStringLiteral("I0000001"), QStringLiteral("HS001"));
    addWardRequest(QStringLiteral("TW2"), QStringLiteral("I0000001"), QStringLiteral("HS002"));
    addWardLogBook(QStringLiteral("TW1"), QStringLiteral("I0000001"), QStringLiteral("HS001"), QStringLiteral("FIRST"));
    addWardLogBook(QStringLiteral("TW2"), QStringLiteral("I0000001"), QStringLiteral("HS002"), QStringLiteral("SECOND"));
    struct Case {
        const char* procedure;
        QStringList args;
        int rows;
    };
    // The communication file takes the exam before the admission; the log book takes admission,
    // revenue, exam. Cases expecting 0 either swap two of these values or name the other request.
    // Lower-case codes and trailing blanks still have to match, on every backend.
    const std::vector<Case> cases{
        {"Cardio..sp_checknursecommunicationfile", {"0", "I", "HS", "HS001", "I0000001", "TW1"}, 1},
        {"Cardio..sp_checknursecommunicationfile", {"1", "I", "hs", "hs001 ", "I0000001 ", "TW1"}, 1},
        {"Cardio..sp_checknursecommunicationfile", {"0", "I", "HS", "I0000001", "HS001", "TW1"}, 0},
        {"Cardio..sp_checknursecommunicationfile", {"0", "I", "HS", "HS001", "I0000001", "TW2"}, 0},
        {"Cardio..sp_checknurselogbook", {"0", "I", "I0000001", "HS", "HS001", "TW1"}, 1},
        {"Cardio..sp_checknurselogbook", {"1", "I", "I0000001 ", "hs", "HS001", "TW1"}, 1},
        {"Cardio..sp_checknurselogbook", {"0", "I", "HS", "I0000001", "HS001", "TW1"}, 0},
        {"Cardio..sp_checknurselogbook", {"0", "I", "I0000001", "HS", "HS001", "TW2"}, 0},
    };
    for (const Case& k : cases) {
        QVariantList args;
        for (const QString& a : k.args)
            args << a;
        const Rows rows = db().call(QString::fromUtf8(k.procedure), args);
        EXPECT_EQ(rows.size(), k.rows) << k.procedure << " " << k.args.join(',').toStdString();
        // The status is read only when a row is expected, and it shows that looking a row up does
        // not mark it as charged.
        if (k.rows) {
            EXPECT_EQ(rows.first().text(u"RecordStatus"), QStringLiteral("W"));
        }
    }
    // The first value may be 0 or 1. Another value is an error rather than an empty result, which
    // a caller would take for a missing ward row.
    EXPECT_THROW(db().call(QStringLiteral("Cardio..sp_checknurselogbook"),
                           {QStringLiteral("2"), QStringLiteral("I"), QStringLiteral("I0000001"), QStringLiteral("HS"),
                            QStringLiteral("HS001"), QStringLiteral("TW1")}),
                 DbError);
}

TEST_P(SaveServicesTest, CurrentChargesAddUpTheAdmissionsLinesOfTheItem)
{
    // Thirteen values, so these charges belong to no package. The date is a parameter because the
    // look-up reports one date for the summed lines.
    auto bill = [&](const QString& revenue, const char* amount, const QString& when) {
        db().call(QStringLiteral("Cardio..sp_addbill"),
                  {QStringLiteral("I"), QStringLiteral("I0000001"), when, QStringLiteral("C1H"), QStringLiteral("HS001"),
                   QString::fromUtf8(amount), revenue, QStringLiteral("1001"), QStringLiteral("1"), QString(), QStringLiteral("D"),
                   QStringLiteral("0002"), QString()});
    };
    bill(QStringLiteral("HS"), "1500", QStringLiteral("03/01/2026 08:00:00 AM"));
    bill(QStringLiteral("HS"), "-500", QStringLiteral("03/02/2026 01:30:00 PM"));
    bill(QStringLiteral("MD"), "300", QStringLiteral("03/03/2026 09:00:00 AM"));
    struct Case {
        QStringList args;
        const char* amount; // nullptr: no row
        const char* date;
    };
    // The two HS lines add up to 1500 - 500 = 1000 under the date of the later one, while the MD
    // line of the same item is summed by itself. The third case swaps admission and revenue, and
    // the fourth names an admission with no charges.
    const std::vector<Case> cases{
        {{"I0000001", "HS", "HS001"}, "1000", "03/02/2026 01:30:00 PM"},
        {{"I0000001 ", "MD", "HS001"}, "300", "03/03/2026 09:00:00 AM"},
        {{"HS", "I0000001", "HS001"}, nullptr, nullptr},
        {{"I0000002", "HS", "HS001"}, nullptr, nullptr},
    };
    for (const Case& k : cases) {
        const Rows rows = db().call(QStringLiteral("Cardio..sp_Check_CurrentCharges"), {k.args[0], k.args[1], k.args[2]});
        // No charge means no row, not a row with a zero amount. The assertion also guards the
        // reads of first() below.
        ASSERT_EQ(rows.size(), k.amount ? 1 : 0) << k.args.join(',').toStdString();
        if (!k.amount)
            continue;
        EXPECT_EQ(rows.first().money(u"Amount"), money(k.amount));
        // Compared as text on purpose: the date arrives already written as month/day/year with a
        // 12-hour time, the same form the already-charged warning shows to the user.
        EXPECT_EQ(rows.first().text(u"DateCharge"), QString::fromUtf8(k.date));
    }
}

TEST_P(SaveServicesTest, PackageListGivesTheItemsInTheirOrder)
{
    // The padded lower-case code has to find PK02.
    const Rows rows = db().call(QStringLiteral("CARDIO..spHrt_ShowPackageList"), {QStringLiteral(" pk02 ")});
    ASSERT_EQ(rows.size(), 4);
    // The comparison is case-sensitive and covers the order, so the mixed spelling (RevenueId,
    // itemid, LocationID) is part of what the procedure promises.
    EXPECT_EQ(rows.columns(), (QStringList{QStringLiteral("RevenueId"), QStringLiteral("itemid"), QStringLiteral("itemdesc"),
                                           QStringLiteral("quantity"), QStringLiteral("price"), QStringLiteral("Amount"),
                                           QStringLiteral("LocationID"), QStringLiteral("invcode")}));
    QStringList items;
    for (int i = 0; i < rows.size(); ++i)
        items << rows[i].text(u"itemid");
    // HS007 comes before HS005, so a list sorted by item code would fail here: the package's own
    // order has to be kept.
    EXPECT_EQ(items, (QStringList{QStringLiteral("HS007"), QStringLiteral("HS005"), QStringLiteral("MD02"), QStringLiteral("20005")}));
    EXPECT_EQ(rows[3].text(u"LocationID"), QStringLiteral("159"));
    EXPECT_EQ(rows[3].money(u"Amount"), money("47.5"));
    // An unknown package answers with no rows and no error.
    EXPECT_TRUE(db().call(QStringLiteral("CARDIO..spHrt_ShowPackageList"), {QStringLiteral("NOPE")}).empty());
}

TEST_P(SaveServicesTest, CountersDrawANewNumberOnEveryGetAndRollBackWithTheSave)
{
    // The get is what moves the counter and the inc adds nothing: one draw calls both, yet the
    // next number is only one higher. Callers may keep the pair, but must not get a number just to
    // look at it.
    auto draw = [&](const char* get, const char* inc, const char16_t* field) {
        const qint64 n = db().call(QString::fromUtf8(get)).first().integer(field);
        db().call(QString::fromUtf8(inc));
        return n;
    };
    const qint64 slip = draw("Cardio..sp_hrtgetrefnum", "Cardio..sp_hrtincrefnum", u"ChargeSlip");
    const qint64 request = draw("Cardio..sp_hrtgetrequestnum", "Cardio..sp_hrtincrequestnum", u"RequestNum");
    EXPECT_EQ(draw("Cardio..sp_hrtgetrefnum", "Cardio..sp_hrtincrefnum", u"ChargeSlip"), slip + 1);
    EXPECT_EQ(draw("Cardio..sp_hrtgetrequestnum", "Cardio..sp_hrtincrequestnum", u"RequestNum"), request + 1);
    {
        // The transaction is never committed, so the end of the block rolls both counters back.
        Transaction tx(db());
        draw("Cardio..sp_hrtgetrefnum", "Cardio..sp_hrtincrefnum", u"ChargeSlip");
        draw("Cardio..sp_hrtgetrequestnum", "Cardio..sp_hrtincrequestnum", u"RequestNum");
    }
    // The numbers drawn in the block were slip + 2 and request + 2. They are handed out again
    // here, so a failed save leaves no gap.
    EXPECT_EQ(draw("Cardio..sp_hrtgetrefnum", "Cardio..sp_hrtincrefnum", u"ChargeSlip"), slip + 2);
    EXPECT_EQ(draw("Cardio..sp_hrtgetrequestnum", "Cardio..sp_hrtincrequestnum", u"RequestNum"), request + 2);
    // A save of three lines draws its three numbers at once.
    EXPECT_EQ(db().call(QStringLiteral("Cardio..sp_hrtgetrequestnum"), {3}).first().integer(u"RequestNum"), request + 3);
    // The call for three numbers answered the first of them, request + 3, and reserved + 4 and + 5
    // as well, so the next free one is request + 6. No inc was called in between.
    EXPECT_EQ(draw("Cardio..sp_hrtgetrequestnum", "Cardio..sp_hrtincrequestnum", u"RequestNum"), request + 6);
    // A draw of zero numbers is refused. The slip counter takes no number of lines at all, so even
    // 1 is an error there.
    EXPECT_THROW(db().call(QStringLiteral("Cardio..sp_hrtgetrequestnum"), {0}), DbError);
    EXPECT_THROW(db().call(QStringLiteral("Cardio..sp_hrtgetrefnum"), {1}), DbError);
}

// ---- the charge service class ----

TEST_P(SaveServicesTest, ReaderRateTakesTheColumnOfTheRoomClass)
{
    // HS006 charges readers 250, 300, (none), 400, 450 for classes A to E.
    struct Case {
        const char* revenue;
        const char* code;
        const char* roomClass;
        const char* fee;
    };
    // A class that does not match exactly falls back to column A: "c", "F", an empty text and "B "
    // all give 250, although C and B have columns of their own. An empty fee in a matched column
    // stays 0 and does not fall back, and an unknown item or revenue is 0 too.
    const std::vector<Case> cases{
        {"HS", "HS006", "A", "250"}, {"HS", "HS006", "B", "300"}, {"HS", "HS006", "C", "0"},   {"HS", "HS006", "E", "450"},
        {"HS", "HS006", "c", "250"}, {"HS", "HS006", "F", "250"}, {"HS", "HS006", "", "250"},  {"HS", "HS006", "B ", "250"},
        {"HS", "XX999", "A", "0"},   {"MD", "HS006", "A", "0"},
    };
    for (const Case& k : cases)
        EXPECT_EQ(sharedFunction().ReaderRate(db(), QString::fromUtf8(k.revenue), QString::fromUtf8(k.code), QString::fromUtf8(k.roomClass)),
                  money(k.fee))
            << k.revenue << " " << k.code << " '" << k.roomClass << "'";
}

TEST_P(SaveServicesTest, RoomClassOfARoomAndOfAnAdmission)
{
    auto& f = sharedFunction();
    EXPECT_EQ(f.getRoomClassID(db(), QStringLiteral("301")), QStringLiteral("C"));
    // A room without a class gives empty text, not an exception, so callers have to expect an
    // empty result. The same holds for the admission in the last check.
    EXPECT_EQ(f.getRoomClassID(db(), QStringLiteral("999")), QString());
    EXPECT_EQ(f.GetRoomClass(db(), QStringLiteral("2026000003")), QStringLiteral("B"));
    EXPECT_EQ(f.GetRoomClass(db(), QStringLiteral("O0000011")), QString());
}

// The stock card gets the eleven values in their twenty-one places and
// answers the key of the line it wrote.
TEST_P(SaveServicesTest, StockCardLineCarriesTheChargeAndAnswersItsKey)
{
    // The stock card is stamped from the running clock, not from the pinned one, so the test can
    // only bound it. The minute of slack covers the cut to the minute.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-60);
    // 2002 goes to RequestedByID, while UserID is expected to be 1001, which is not among the
    // arguments. The amount 35 is for both pieces and is stored as given, not multiplied by the
    // quantity.
    const qint64 line = sharedFunction().Save_StockPharmaCSRItem(db(), QStringLiteral("P000001"), QStringLiteral("I0000001"),
                                                                 QStringLiteral("10001"), QStringLiteral("C1H"), 2, money("35"),
                                                                 QStringLiteral("2002"), QStringLiteral("160"), QStringLiteral("101"),
                                                                 QStringLiteral("9001"), QStringLiteral("PH"));
    const Rows row = db().query(QStringLiteral("SELECT * FROM Inventory..tbInvStockCard WHERE StockCardID = ?"), {line});
    expectColumns(row, {{"HospNum", "P000001"}, {"IdNum", "I0000001"}, {"ItemID", "10001"}, {"RefNum", "C1H"}, {"Quantity", "2"},
                        {"QtyReturned", "0"}, {"Amount", "35"}, {"UserID", "1001"}, {"Frequency", "PRN"}, {"RequestedByID", "2002"},
                        {"LocationID", "160"}, {"RoomID", "101"}, {"Discount", "0"}, {"RevenueID", "PH"}, {"PostedRevenueID", "PH"},
                        {"DepartmentID", "HS"}, {"RequestNum", "9001"}});
    const QDateTime when = row.first().dateTime(u"TransDate");
    // The bound is lowered to about the start of its minute. Called at 10:00:30, before is
    // 09:59:30 and the bound 09:59:00, and a card stamped 10:00:00 passes.
    EXPECT_GE(when, before.addSecs(-before.time().second()));
    EXPECT_EQ(when.time().second(), 0) << "the stock card takes the time to the minute";

    // A connection other than the one the drug object posts on would escape the save.
    auto other = ws.database().openAnother();
    EXPECT_THROW(sharedFunction().Save_StockPharmaCSRItem(*other, QStringLiteral("P000001"), QStringLiteral("I0000001"),
                                                          QStringLiteral("10001"), QStringLiteral("C1H"), 1, money("17.5"),
                                                          QStringLiteral("2002"), QStringLiteral("160"), QStringLiteral("101"),
                                                          QStringLiteral("9001"), QStringLiteral("PH")),
                 DbError);
}

// The class takes the request item's values in its own order and hands
// them to the procedure in the procedure's order.
TEST_P(SaveServicesTest, RequestItemGoesToItsColumnsAndAFailureReachesTheCaller)
{
    // Nearly every argument is a string, so a swap inside the class would still compile. Each
    // value here is different, which makes a swap show up in the columns. The quantity 2.5 checks
    // that fractions survive.
    sharedFunction().SaveRequestItems(db(), QStringLiteral("9001"), QStringLiteral("P000001"), QStringLiteral("I0000001"),
                                      QStringLiteral("03/05/2026 02:07:09 PM"), QStringLiteral("10001"), 2.5, money("43.75"),
                                      QStringLiteral("C1H"), QStringLiteral("1001"), QStringLiteral("0002"), QStringLiteral("101"),
                                      QStringLiteral("160"), QStringLiteral("HS"));
    expectColumns(db().query(QStringLiteral("SELECT * FROM Cardio..tbHrtRequestItems")),
                  {{"RequestNum", "9001"}, {"HospNum", "P000001"}, {"IdNum", "I0000001"}, {"TransDate", kSaveTime},
                   {"ItemID", "10001"}, {"Quantity", "2.5"}, {"Amount", "43.75"}, {"RefNum", "C1H"}, {"NurseRequestNum", "1001"},
                   {"DoctorID", "0002"}, {"RoomID", "101"}, {"LocationID", "160"}, {"RevenueID", "HS"}});
    EXPECT_THROW(sharedFunction().SaveRequestItems(db(), QStringLiteral("9002"), QStringLiteral("P000001"), QStringLiteral("I0000001"),
                                                   QStringLiteral("not a date"), QStringLiteral("10001"), 1, money("1"),
                                                   QStringLiteral("C1H"), QStringLiteral("1001"), QStringLiteral("0002"),
                                                   QStringLiteral("101"), QStringLiteral("160"), QStringLiteral("HS")),
                 DbError);
    // The failure travels as an exception only. A message box here would halt the save before its
    // transaction could be rolled back.
    EXPECT_TRUE(ws.messages().empty());
}

// A number the search knows answers at once; any other text opens the
// previous-patient list, whose pick is searched again and handed back.
TEST_P(SaveServicesTest, GetPatientFindsAtOnceOrThroughTheList)
{
    auto& f = sharedFunction();
    // Passed by reference: GetPatient writes the chosen number back into it when the list was
    // used.
    QString search = QStringLiteral("2026000001");
    int listShown = 0;
    // Stands in for the user at the list. It checks what the form was given before it opened, then
    // sets Idnumber as a pick would. The cast relies on the form name it is registered under.
    // listShown tells whether the list came up at all.
    ws.onModal(QStringLiteral("frmListPrevPatients"), [&](QWidget* w) {
        auto* list = static_cast<requests::frmListPrevPatients*>(w);
        ++listShown;
        EXPECT_EQ(list->Patient_Type, QStringLiteral("I"));
        EXPECT_EQ(list->POption, 1);
        EXPECT_EQ(list->SearchString, QStringLiteral("DELA"));
        list->Idnumber = QStringLiteral("2026000002");
        return 0;
    });
    ASSERT_TRUE(f.GetPatient(db(), QStringLiteral("I"), search));
    EXPECT_EQ(listShown, 0);
    EXPECT_EQ(f.IdNum, QStringLiteral("2026000001"));
    EXPECT_EQ(f.HospNum, QStringLiteral("P000001"));
    EXPECT_EQ(f.RoomID, QStringLiteral("101"));
    EXPECT_EQ(f.AccountNum, QStringLiteral("C001"));
    EXPECT_FALSE(f.FullName.isEmpty());

    search = QStringLiteral("DELA");
    ASSERT_TRUE(f.GetPatient(db(), QStringLiteral("I"), search));
    EXPECT_EQ(listShown, 1);
    // The typed DELA is replaced by the picked number, and the properties now come from the second
    // search, not from the list itself.
    EXPECT_EQ(search, QStringLiteral("2026000002"));
    EXPECT_EQ(f.IdNum, QStringLiteral("2026000002"));
    EXPECT_EQ(f.RoomID, QStringLiteral("102"));

    // Cancelling the list empties five of the properties and answers False.
    ws.onModal(QStringLiteral("frmListPrevPatients"), [](QWidget* w) {
        static_cast<requests::frmListPrevPatients*>(w)->cmdCancel_Click();
        return 0;
    });
    // Taken before the cancelled search, because RequestDoctor is not one of the five emptied
    // properties and has to keep the last patient's value.
    const QString doctor = f.RequestDoctor;
    search = QStringLiteral("NOBODY");
    EXPECT_FALSE(f.GetPatient(db(), QStringLiteral("I"), search));
    // After a cancel the caller's text stays as typed, unlike after a pick.
    EXPECT_EQ(search, QStringLiteral("NOBODY"));
    for (const QString* p : {&f.HospNum, &f.IdNum, &f.RoomID, &f.AccountNum, &f.FullName})
        EXPECT_TRUE(p->isEmpty());
    EXPECT_EQ(f.RequestDoctor, doctor);
}

TEST(DecimalText, ShortestTextWithoutGroupingOrFixedDecimals)
{
    EXPECT_EQ(requests::decimalText(money("150")), QStringLiteral("150"));
    EXPECT_EQ(requests::decimalText(money("1234.5")), QStringLiteral("1234.5"));
    EXPECT_EQ(requests::decimalText(money("0.0625")), QStringLiteral("0.0625"));
    // The trailing zero goes and the sign stays, whatever number of decimals the amount was
    // written with.
    EXPECT_EQ(requests::decimalText(money("-20.10")), QStringLiteral("-20.1"));
    EXPECT_EQ(requests::decimalText(Money()), QStringLiteral("0"));
    EXPECT_EQ(requests::decimalText(2.0), QStringLiteral("2"));
    EXPECT_EQ(requests::decimalText(1.25), QStringLiteral("1.25"));
    // Seven digits are enough to catch the default QString::number form, which keeps six
    // significant digits and would give 1.23457e+06.
    EXPECT_EQ(requests::decimalText(1234567.0), QStringLiteral("1234567"));
}

// ---- the package charger ----

TEST_P(SaveServicesTest, ChargedPackageBecomesBillLinesAndTaggedStockCards)
{
    // Request number and package code are passed with blanks around them and are expected without
    // them on the stock cards below.
    clsPackage package = packageFor();
    package.Save_ChargePackage(db(), QStringLiteral("I"), QStringLiteral("C5H"), QStringLiteral(" 9001 "), QStringLiteral(" PK01 "));

    // LineID gives the order in which the lines were written, so the expected list also fixes the
    // order of charging.
    const Rows lines = db().query(QStringLiteral("SELECT ItemID, RevenueID, DepartmentID, BillKind, Amount, Quantity, PatientType, IdNum, "
                                                 "RefNum, TransDate, UserID, DoctorID, OutsideDoctor, PackageID "
                                                 "FROM Billing..tbBillCharges ORDER BY LineID"));
    // An item of revenue HS has no department, while an item of another revenue names HS as its
    // department. Kind is P for the MD item and D for the others.
    struct Line {
        const char* item;
        const char* revenue;
        const char* department;
        const char* kind;
        const char* amount;
    };
    // The package's own line carries its price: its items add nothing to it.
    const std::vector<Line> expected{{"HS001", "HS", "", "D", "0"}, {"HS007", "HS", "", "D", "0"}, {"0002", "MD", "HS", "P", "0"},
                                     {"LB01", "LB", "HS", "D", "0"}, {"XR01", "XR", "HS", "D", "0"}};
    ASSERT_EQ(lines.size(), int(expected.size()));
    for (int i = 0; i < lines.size(); ++i) {
        const auto& e = expected[size_t(i)];
        // expectColumns wants a result of exactly one row, so row i is copied into a small result
        // with the same columns.
        expectColumns(Rows(lines.columns(), {[&] {
                               QVector<QVariant> r;
                               for (int col = 0; col < lines.columns().size(); ++col)
                                   r << lines.value(i, col);
                               return r;
                           }()}),
                      {{"ItemID", e.item}, {"RevenueID", e.revenue}, {"DepartmentID", e.department}, {"BillKind", e.kind},
                       {"Amount", e.amount}, {"Quantity", "1"}, {"PatientType", "I"}, {"IdNum", "I0000001"}, {"RefNum", "C5H"},
                       {"TransDate", kSaveTime}, {"UserID", "1001"}, {"DoctorID", "0"}, {"OutsideDoctor", "DR. OUTSIDE"},
                       {"PackageID", "PK01"}});
    }

    // The drug and the supply are kept in stock: a stock card each, at no
    // amount of its own, tagged with the package.
    const Rows cards = db().query(QStringLiteral("SELECT ItemID, Quantity, Amount, LocationID, RevenueID, RefNum, RequestNum, HospNum, "
                                                 "RoomID, PackageID FROM Inventory..tbInvStockCard ORDER BY StockCardID"));
    // The cards are read by index below, so a wrong number of them has to end the test here.
    ASSERT_EQ(cards.size(), 2);
    EXPECT_EQ(cards[0].text(u"ItemID"), QStringLiteral("10001"));
    // Ten is the quantity from the package's own list, and the card carries it in full although
    // its amount is zero.
    EXPECT_EQ(cards[0].number(u"Quantity"), 10);
    EXPECT_EQ(cards[0].money(u"Amount"), Money());
    EXPECT_EQ(cards[0].text(u"LocationID"), QStringLiteral("160"));
    EXPECT_EQ(cards[0].text(u"RevenueID"), QStringLiteral("PH"));
    EXPECT_EQ(cards[1].text(u"ItemID"), QStringLiteral("20001"));
    EXPECT_EQ(cards[1].text(u"RevenueID"), QStringLiteral("CS"));
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(cards[i].text(u"RefNum"), QStringLiteral("C5H"));
        EXPECT_EQ(cards[i].text(u"RequestNum"), QStringLiteral("9001"));
        EXPECT_EQ(cards[i].text(u"HospNum"), QStringLiteral("P000001"));
        EXPECT_EQ(cards[i].text(u"RoomID"), QStringLiteral("101"));
        EXPECT_EQ(cards[i].text(u"PackageID"), QStringLiteral("PK01"));
    }
    // No request rows, request items or ward lines for the items.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) AS n FROM Cardio..tbHrtMaster")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) AS n FROM Cardio..tbHrtRequestItems")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) AS n FROM Station..tbNurseLogBook WHERE RequestNum = '9001'")), 0);
}

// Only the stock card the package posted is tagged: the same drug charged on
// its own under the same slip stays a plain line.
TEST_P(SaveServicesTest, PackageTagsOnlyItsOwnStockCard)
{
    // Same item, slip, location and room as the card the package will post, but charged under
    // request 9000. Tagging by item and slip would catch this card as well; its key is kept so
    // that exactly this card can be read again.
    const qint64 plain = sharedFunction().Save_StockPharmaCSRItem(db(), QStringLiteral("P000001"), QStringLiteral("I0000001"),
                                                                  QStringLiteral("10001"), QStringLiteral("C5H"), 1, money("17.5"),
                                                                  QStringLiteral("1001"), QStringLiteral("160"), QStringLiteral("101"),
                                                                  QStringLiteral("9000"), QStringLiteral("PH"));
    packageFor().Save_ChargePackage(db(), QStringLiteral("I"), QStringLiteral("C5H"), QStringLiteral("9001"), QStringLiteral("PK01"));
    // A null package reads as empty text.
    EXPECT_TRUE(db().query(QStringLiteral("SELECT PackageID FROM Inventory..tbInvStockCard WHERE StockCardID = ?"), {plain})
                    .first()
                    .text(0)
                    .isEmpty());
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) AS n FROM Inventory..tbInvStockCard WHERE ItemID = '10001' AND PackageID = 'PK01'")), 1);
}

TEST_P(SaveServicesTest, PackageItemsWithoutQuantityOrItemsAtAll)
{
    // Neither quantity nor amount is given: the line is billed as quantity 1 at amount 0.
    addPackageItem(QStringLiteral("PK09"), QStringLiteral("HS"), QStringLiteral("HS003"), QVariant(), QVariant());
    // This item has an amount of 97.5 and is still billed at 0 below, because the amounts of the
    // items are not charged on top of the package.
    addPackageItem(QStringLiteral("PK09"), QStringLiteral("HP"), QStringLiteral("20003"), 3, 97.5);
    clsPackage package = packageFor();
    package.Save_ChargePackage(db(), QStringLiteral("O"), QStringLiteral("C6H"), QStringLiteral("9002"), QStringLiteral("PK09"));
    const Rows lines = db().query(QStringLiteral("SELECT ItemID, RevenueID, DepartmentID, BillKind, Amount, Quantity, PatientType "
                                                 "FROM Billing..tbBillCharges ORDER BY LineID"));
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].money(u"Amount"), Money());
    EXPECT_EQ(lines[0].number(u"Quantity"), 1);
    // The patient type comes from the call, not from the admission, which is still I0000001.
    EXPECT_EQ(lines[0].text(u"PatientType"), QStringLiteral("O"));
    // A supply the package does not take from stock is a plain line of its own revenue.
    EXPECT_EQ(lines[1].text(u"RevenueID"), QStringLiteral("HP"));
    EXPECT_EQ(lines[1].text(u"DepartmentID"), QStringLiteral("HS"));
    EXPECT_EQ(lines[1].text(u"BillKind"), QStringLiteral("D"));
    EXPECT_EQ(lines[1].money(u"Amount"), Money());

    // An unknown package is reported as absent, and charging it, as the last call does, writes
    // nothing and throws nothing.
    EXPECT_FALSE(package.Check_ExistsPackage(db(), QStringLiteral("PK00")));
    EXPECT_TRUE(package.Check_ExistsPackage(db(), QStringLiteral(" PK09 ")));
    package.Save_ChargePackage(db(), QStringLiteral("O"), QStringLiteral("C7H"), QStringLiteral("9003"), QStringLiteral("PK00"));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) AS n FROM Billing..tbBillCharges WHERE RefNum = 'C7H'")), 0);
}

// The assessment lines of a package, whatever the revenue of the item, as
// the cash assessment's procedure receives them.
TEST_P(SaveServicesTest, AssessedPackageGivesOneAssessmentLinePerItem)
{
    // The cash assessment's procedure is stood in for by one that records its calls.
    const QString name = QStringLiteral("Cardio..sp_addcashasses");
    const platform::db::Procedure* existing = platform::db::findProcedure(name);
    // Copied before the name is registered again, because the pointer leads to the entry that is
    // about to be replaced. An empty function stands for no earlier entry and is what the
    // restoring step tests.
    const platform::db::Procedure saved = existing ? *existing : platform::db::Procedure();
    std::vector<QVariantList> calls;
    // The recorder holds a reference to the local calls, so it must not stay registered after this
    // test. That is why the entry is restored before any assertion that could leave the test
    // early.
    platform::db::registerProcedure(name, [&](Connection&, const QVariantList& args) {
        calls.push_back(args);
        return Rows();
    });
    clsPackage package = packageFor();
    package.setRoomID(QStringLiteral("OPD"));
    package.Save_AssessPackage(db(), QStringLiteral("HS41"), QStringLiteral("HS42"), QStringLiteral("PK02 "));
    if (saved)
        platform::db::registerProcedure(name, saved);
    else
        platform::db::registerProcedure(name, [](Connection&, const QVariantList&) -> Rows {
            // With nothing to restore, the name is left answering with an error, so a later call
            // fails clearly instead of reaching the recorder.
            throw DbError(QStringLiteral("Could not find stored procedure 'sp_addcashasses'."));
        });

    ASSERT_EQ(calls.size(), 4u);
    // The expected date is the pinned time as text. All four lines have to carry this one stamp,
    // which the loop at the end checks.
    const QString stamp = platform::toMdyTime(kSaveTime);
    // The first number passed, HS41, arrives in the eighth place and the second, HS42, in the
    // fourth. The package code is trimmed while the hospital number keeps its blanks. The amount
    // is the item's own 700, where a charged package would bill 0.
    EXPECT_EQ(calls[0], (QVariantList{QStringLiteral("I0000001"), QStringLiteral("SANTOS, JUAN C"), stamp, QStringLiteral("HS42"), QStringLiteral("HS007"),
                                      QStringLiteral("700"), QStringLiteral("1001"), QStringLiteral("HS41"), QStringLiteral("HS"),
                                      QStringLiteral("HS"), QStringLiteral(" P000001 "), QStringLiteral("PK02")}));
    EXPECT_EQ(calls[2][4], QVariant(QStringLiteral("MD02")));
    EXPECT_EQ(calls[2][8], QVariant(QStringLiteral("MD")));
    EXPECT_EQ(calls[3][4], QVariant(QStringLiteral("20005")));
    // Amounts travel as the shortest text, so this is 47.5 and not 47.50.
    EXPECT_EQ(calls[3][5], QVariant(QStringLiteral("47.5")));
    EXPECT_EQ(calls[3][8], QVariant(QStringLiteral("HP")));
    for (const QVariantList& c : calls)
        EXPECT_EQ(c[2], QVariant(stamp));
}

// ---- the ward files ----

TEST_P(SaveServicesTest, ChargingAWardRequestMarksBothCopies)
{
    addWardRequest(QStringLiteral("TW1"), QStringLiteral("I0000001"), QStringLiteral("HS001"));
    addWardLogBook(QStringLiteral("TW1"), QStringLiteral("I0000001"), QStringLiteral("HS001"), QStringLiteral("FIRST"));
    // A second line with the same request and exam, to show that one charge marks one line only.
    addWardLogBook(QStringLiteral("TW1"), QStringLiteral("I0000001"), QStringLiteral("HS001"), QStringLiteral("SECOND"));
    requests::MarkWardRequestCharged(db(), wardCharge(QStringLiteral("HS001"), QStringLiteral("TW1")));

    // The communication file gets the slip and the status but not the employee. ProcessBy is
    // filled in the log book alone.
    expectColumns(db().query(QStringLiteral("SELECT ReferenceNum, RecordStatus, ProcessBy FROM Station..tbNurseCommunicationFile "
                                            "WHERE RequestNum = 'TW1'")),
                  {{"ReferenceNum", "C12H"}, {"RecordStatus", "X"}, {"ProcessBy", ""}});
    // The order by LineID makes book[0] the line that was added first, which is the one expected
    // to be marked.
    const Rows book = db().query(QStringLiteral("SELECT ReferenceNum, RecordStatus, ProcessBy, ProcessDate FROM Station..tbNurseLogBook "
                                                "WHERE RequestNum = 'TW1' ORDER BY LineID"));
    ASSERT_EQ(book.size(), 2);
    EXPECT_EQ(book[0].text(u"ReferenceNum"), QStringLiteral("C12H"));
    EXPECT_EQ(book[0].text(u"RecordStatus"), QStringLiteral("X"));
    EXPECT_EQ(book[0].text(u"ProcessBy"), QStringLiteral("1001"));
    EXPECT_EQ(book[0].dateTime(u"ProcessDate"), kSaveTime);
    // Only the first line the look-up returns.
    EXPECT_EQ(book[1].text(u"RecordStatus"), QStringLiteral("W"));
    EXPECT_TRUE(book[1].text(u"ReferenceNum").isEmpty());
}

TEST_P(SaveServicesTest, AWardCopyThatIsMissingIsSkipped)
{
    addWardRequest(QStringLiteral("TW1"), QStringLiteral("I0000001"), QStringLiteral("HS001"));
    // Only the communication copy exists. It is marked all the same, and no log book line is made
    // up for the missing one.
    requests::MarkWardRequestCharged(db(), wardCharge(QStringLiteral("HS001"), QStringLiteral("TW1")));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) AS n FROM Station..tbNurseCommunicationFile WHERE RecordStatus = 'X'")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) AS n FROM Station..tbNurseLogBook WHERE RecordStatus = 'X'")), 0);

    // Another ward request of the patient is not touched.
    addWardRequest(QStringLiteral("TW2"), QStringLiteral("I0000001"), QStringLiteral("HS002"));
    // Admission and exam match the waiting row, but TW9 is not its request number, so nothing is
    // marked. A ward row is never found by patient and exam alone.
    requests::MarkWardRequestCharged(db(), wardCharge(QStringLiteral("HS002"), QStringLiteral("TW9")));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) AS n FROM Station..tbNurseCommunicationFile WHERE RequestNum = 'TW2' AND RecordStatus = 'W'")), 1);
    // A missing copy is passed over silently, without a message to the user.
    EXPECT_TRUE(ws.messages().empty());
}

TEST_P(SaveServicesTest, AChargeNotFromAWardAddsALogBookLine)
{
    requests::WardCharge charge = wardCharge(QStringLiteral("HS001"), QString());
    charge.chargeSlip.clear(); // the cash route has no slip
    requests::AddWardLogBookLine(db(), charge);
    // The line is filed under the charge's own number, 77, because there is no ward number to use.
    const Rows row = db().query(QStringLiteral("SELECT * FROM Station..tbNurseLogBook WHERE RequestNum = '77'"));
    // The one employee code fills both RequestBy and ProcessBy. The amount is stored as given,
    // 1500.50 for a quantity of 2, and the cleared slip leaves ReferenceNum empty.
    expectColumns(row, {{"HospNum", "P000001"}, {"IdNum", "I0000001"}, {"ItemID", "HS001"}, {"Description", "2D ECHO WITH DOPPLER"},
                        {"Amount", "1500.5"}, {"RequestBy", "1001"}, {"ProcessBy", "1001"}, {"ReferenceNum", ""},
                        {"RevenueID", "HS"}, {"PatientType", "I"}, {"RequestNum", "77"}, {"Quantity", "2"}, {"RecordStatus", "X"}});
    // The result save finds the line through the look-up by the request number.
    EXPECT_EQ(db().call(QStringLiteral("Cardio..sp_checknurselogbook"),
                        {QStringLiteral("1"), QStringLiteral("I"), QStringLiteral("I0000001"), QStringLiteral("HS"),
                         QStringLiteral("HS001"), QStringLiteral("77")})
                  .size(),
              1);
}

// ---- a save that fails leaves nothing behind ----

TEST_P(SaveServicesTest, AFailureLateInASaveRollsBackEveryService)
{
    addWardRequest(QStringLiteral("TW1"), QStringLiteral("I0000001"), QStringLiteral("HS001"));
    addWardLogBook(QStringLiteral("TW1"), QStringLiteral("I0000001"), QStringLiteral("HS001"), QStringLiteral("FIRST"));
    const QString onHand = QStringLiteral("SELECT OnHand AS n FROM Inventory..tbInvLocation WHERE LocationID = '160' AND ItemID = '10001'");
    const int stockBefore = count(onHand);
    // These two reads draw numbers for good, since no transaction is open yet. The save below
    // therefore starts at slipBefore + 1 and requestBefore + 1.
    const qint64 slipBefore = db().call(QStringLiteral("Cardio..sp_hrtgetrefnum")).first().integer(u"ChargeSlip");
    const qint64 requestBefore = db().call(QStringLiteral("Cardio..sp_hrtgetrequestnum")).first().integer(u"RequestNum");
    try {
        Transaction tx(db());
        // The slip is the drawn number between C and H: 12 gives C12H.
        const QString slip = QStringLiteral("C%1H").arg(db().call(QStringLiteral("Cardio..sp_hrtgetrefnum")).first().integer(u"ChargeSlip"));
        const QString request = db().call(QStringLiteral("Cardio..sp_hrtgetrequestnum")).first().text(u"RequestNum");
        // The twenty-one values in the order of the first test. The request number stands both in
        // the third place and, as NurseRequestNum, in the tenth.
        QVariantList master{QStringLiteral("P000001"), QStringLiteral("I0000001"), request, QStringLiteral("PK01"), QStringLiteral("4500"),
                            QStringLiteral("0002"), QStringLiteral("I"), slip, QStringLiteral("1001"), request, QString(),
                            QStringLiteral("1"), QStringLiteral("0"), QString(), QStringLiteral("0"), QString(), QString(),
                            QString(), QString(), QStringLiteral("HK"), QStringLiteral("N")};
        db().call(QStringLiteral("Cardio..sp_hrtaddrequest"), master);
        packageFor().Save_ChargePackage(db(), QStringLiteral("I"), slip, request, QStringLiteral("PK01"));
        requests::MarkWardRequestCharged(db(), wardCharge(QStringLiteral("HS001"), QStringLiteral("TW1")));
        requests::AddWardLogBookLine(db(), wardCharge(QStringLiteral("HS002"), QString()));
        sharedFunction().Save_StockPharmaCSRItem(db(), QStringLiteral("P000001"), QStringLiteral("I0000001"), QStringLiteral("10001"),
                                                 slip, 1, money("17.5"), QStringLiteral("1001"), QStringLiteral("160"),
                                                 QStringLiteral("101"), request, QStringLiteral("PH"));
        // The request item of the drug row fails: the save must not go on.
        sharedFunction().SaveRequestItems(db(), request, QStringLiteral("P000001"), QStringLiteral("I0000001"), QStringLiteral("not a date"),
                                          QStringLiteral("10001"), 1, money("17.5"), slip, QStringLiteral("1001"), QStringLiteral("0002"),
                                          QStringLiteral("101"), QStringLiteral("160"), QStringLiteral("HS"));
        // Reached only if the call above returned normally. When it throws, the unwinding destroys
        // tx uncommitted, and the rollback is over before the empty handler runs. An error of
        // another type is not caught and fails the test.
        ADD_FAILURE() << "the failing request item was accepted";
        tx.commit();
    } catch (const DbError&) {
    }
    // Checked first, because with a transaction still open the counts below would be read inside
    // it and prove nothing about what was kept.
    EXPECT_EQ(db().transactionDepth(), 0);
    for (const char* table : {"Cardio..tbHrtMaster", "Billing..tbBillCharges", "Inventory..tbInvStockCard", "Cardio..tbHrtRequestItems"})
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) AS n FROM %1").arg(QString::fromUtf8(table))), 0) << table;
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) AS n FROM Station..tbNurseLogBook WHERE RecordStatus = 'W' AND ReferenceNum IS NULL "
                                   "AND RequestNum = 'TW1'")),
              1);
    // Covers both ward services at once: the TW1 line is waiting again, and the line added for
    // HS002 is gone.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) AS n FROM Station..tbNurseLogBook WHERE RecordStatus = 'X'")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) AS n FROM Station..tbNurseCommunicationFile WHERE RecordStatus = 'W' "
                                   "AND RequestNum = 'TW1' AND ReferenceNum IS NULL")),
              1);
    // The stock on hand is kept apart from the stock cards, so it needs its own check that no
    // movement outlived the rollback.
    EXPECT_EQ(count(onHand), stockBefore);
    // The numbers drawn inside the failed save are given out again, so both counters went back
    // with it.
    EXPECT_EQ(db().call(QStringLiteral("Cardio..sp_hrtgetrefnum")).first().integer(u"ChargeSlip"), slipBefore + 1);
    EXPECT_EQ(db().call(QStringLiteral("Cardio..sp_hrtgetrequestnum")).first().integer(u"RequestNum"), requestBefore + 1);
}

// A stock card that cannot be posted fails the package, and with it the save.
TEST_P(SaveServicesTest, AFailingStockCardFailsThePackage)
{
    // Without the session's drug object no stock card can be posted. The object is kept and put
    // back after the block, since the session is shared state.
    auto drug = ws.session().gDrug;
    ws.session().gDrug = nullptr;
    {
        Transaction tx(db());
        // EXPECT_THROW catches the error inside the block, so tx then ends normally but
        // uncommitted. That rollback removes whatever bill lines the package had written before
        // the stock card failed.
        EXPECT_THROW(packageFor().Save_ChargePackage(db(), QStringLiteral("I"), QStringLiteral("C5H"), QStringLiteral("9001"),
                                                     QStringLiteral("PK01")),
                     DbError);
    }
    ws.session().gDrug = drug;
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) AS n FROM Billing..tbBillCharges")), 0);
}

// ---- the already-charged warning ----

TEST_P(SaveServicesTest, WarningAlreadyChargeNamesTheItemAndWhen)
{
    // Each charge has the same admission, revenue and time. The time is fixed because the
    // warning's text has to repeat it.
    auto bill = [&](const char* item, const char* amount) {
        db().call(QStringLiteral("Cardio..sp_addbill"),
                  {QStringLiteral("I"), QStringLiteral("I0000001"), QStringLiteral("03/01/2026 08:05:00 AM"), QStringLiteral("C1H"),
                   QString::fromUtf8(item), QString::fromUtf8(amount), QStringLiteral("HS"), QStringLiteral("1001"), QStringLiteral("1"),
                   QString(), QStringLiteral("D"), QStringLiteral("0002"), QString()});
    };
    bill("HS001", "150");
    // 800 and -800 add up to 0, so HS002 has charge lines but nothing left charged.
    bill("HS002", "800");
    bill("HS002", "-800");
    auto& logBook = results::sharedLogBook();
    logBook.WarningAlreadyCharge(QStringLiteral("I0000001"), QStringLiteral("HS"), QStringLiteral("HS001"), QStringLiteral("2D ECHO WITH DOPPLER"));
    ASSERT_EQ(ws.messages().size(), 1u);
    EXPECT_EQ(ws.messages()[0].text, QStringLiteral("Patient was already charged with (HS001) 2D ECHO WITH DOPPLER at 03/01/2026 08:05:00 AM"));
    EXPECT_EQ(ws.messages()[0].title, QStringLiteral("WARNING!"));
    EXPECT_EQ(ws.messages()[0].style, int(platform::ui::vbInformation));
    // A charge that was reversed, another revenue and another admission warn of nothing.
    logBook.WarningAlreadyCharge(QStringLiteral("I0000001"), QStringLiteral("HS"), QStringLiteral("HS002"), QStringLiteral("VENOUS"));
    logBook.WarningAlreadyCharge(QStringLiteral("I0000001"), QStringLiteral("MD"), QStringLiteral("HS001"), QStringLiteral("2D ECHO"));
    logBook.WarningAlreadyCharge(QStringLiteral("I0000002"), QStringLiteral("HS"), QStringLiteral("HS001"), QStringLiteral("2D ECHO"));
    // Messages pile up over the whole test, so a count still at 1 means that none of the three
    // calls added one.
    EXPECT_EQ(ws.messages().size(), 1u);
}

// ---- two workstations at once ----

TEST_P(SaveServicesTest, TwoProcessesDrawDistinctSlipsAndRequestNumbers)
{
    // Kept in files and separate from the fixture's own database, because two other processes have
    // to open the same data.
    support::TestDatabase shared(GetParam(), {.files = true});
    // The worker is told where the data is by a single text: the folder for SQLite, the described
    // connection settings for any other backend.
    const QString target = GetParam() == support::Backend::SQLite ? shared.settings().folder : shared.settings().describe();
    // Declared before the processes, so it is destroyed after them: a worker still running when
    // the test ends early is killed before its output folder is removed.
    QTemporaryDir dir;
    QProcess a;
    QProcess b;
    // Both are started before either is waited for. Waiting in between would run them one after
    // the other and leave nothing to compete for the counters.
    a.start(workerPath(), {QStringLiteral("slips"), target, QStringLiteral("300"), dir.filePath(QStringLiteral("a"))});
    b.start(workerPath(), {QStringLiteral("slips"), target, QStringLiteral("300"), dir.filePath(QStringLiteral("b"))});
    ASSERT_TRUE(a.waitForFinished(120000));
    ASSERT_TRUE(b.waitForFinished(120000));
    // The exit code means something only once the process has finished, hence the two waits before
    // it. The worker's error output is shown on failure.
    ASSERT_EQ(a.exitCode(), 0) << a.readAllStandardError().toStdString();
    ASSERT_EQ(b.exitCode(), 0) << b.readAllStandardError().toStdString();
    // Sets drop duplicates, so a number drawn by both workers, or twice by one, makes the final
    // size smaller than the number of draws.
    QSet<QString> slips;
    QSet<QString> requestNums;
    for (const char* f : {"a", "b"}) {
        QFile file(dir.filePath(QString::fromUtf8(f)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        for (const QByteArray& line : file.readAll().split('\n')) {
            // Splitting after the last line break leaves an empty piece, which is not a draw.
            if (line.isEmpty())
                continue;
            const QList<QByteArray> parts = line.split(' ');
            // Each line holds the slip and the request number with one blank between them. The
            // assertion guards the two index reads below.
            ASSERT_EQ(parts.size(), 2);
            EXPECT_TRUE(parts[0].startsWith('C') && parts[0].endsWith('H')) << line.toStdString();
            slips.insert(QString::fromUtf8(parts[0]));
            requestNums.insert(QString::fromUtf8(parts[1]));
        }
    }
    // Two workers with 300 draws each give 600. A smaller size means a shared number or a draw
    // that was not written.
    EXPECT_EQ(slips.size(), 600);
    EXPECT_EQ(requestNums.size(), 600);
}

} // namespace
