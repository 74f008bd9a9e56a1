// The saves of both request forms, below the window: which statements each
// kind of row writes, in which order and with which values, and that a failure
// anywhere leaves nothing behind.
#include "platform/db/error.h"
#include "platform/db/procedures.h"
#include "requests/charge_save.h"
#include "requests/cls_package.h"
#include "support/workstation.h"

#include <gtest/gtest.h>

namespace {

using requests::EntryForm;
using requests::ChargeHeader;
using requests::ChargeLine;
using support::Backend;

// The procedures CallLog steps in front of. Counters and the package list are among them so that
// failAt can stop a save there too, although writes leaves them out. Each name must be registered
// before a log is made, as the constructor uses what findProcedure returns.
const QStringList kSaveProcedures = {
    "Cardio..sp_hrtgetrefnum",     "Cardio..sp_hrtincrefnum",  "Cardio..sp_hrtgetrequestnum",
    "Cardio..sp_hrtincrequestnum", "Cardio..sp_hrtaddrequest", "Cardio..sp_addbill",
    "Cardio..sp_updatecash",       "Cardio.dbo.spHrt_SaveRequestItems", "Cardio..sp_addnurselogbook",
    "Cardio..sp_checknursecommunicationfile", "Cardio..sp_checknurselogbook", "CARDIO..spHrt_ShowPackageList"};

// One recorded call: the procedure's short name and its arguments turned into text, so the tests
// compare strings whatever type was passed.
struct Call {
    QString name;
    QStringList args;
};

// Records the save's procedure calls and passes them on; can make the n-th
// call fail, as a server refusing a statement would.
class CallLog {
public:
    // Keeps each real procedure before registering the recording wrapper under its name, so that
    // the wrapper can pass calls on and the destructor can put the real one back. The wrapper
    // captures this, so the log must stay where it was built while it is in place.
    CallLog()
    {
        for (const auto& name : kSaveProcedures) {
            const platform::db::Procedure real = *platform::db::findProcedure(name);
            saved_.append({name, real});
            platform::db::registerProcedure(name, [this, name, real](platform::db::Connection& c, const QVariantList& args) {
                // Section -1 is what follows the last dot: Cardio.dbo.spHrt_SaveRequestItems is
                // logged as spHrt_SaveRequestItems.
                Call call{name.section(QLatin1Char('.'), -1), {}};
                for (const auto& a : args)
                    call.args << a.toString();
                // Recorded before failAt is compared, so the size is this call's own number,
                // counted from 1, and a refused call is in the list too.
                calls.push_back(call);
                if (failAt && int(calls.size()) == *failAt)
                    throw platform::db::DbError(QStringLiteral("The server refused the statement."));
                return real(c, args);
            });
        }
    }
    // Each log restores what it found, so logs that overlap would have to end in the reverse order
    // of their making. The tests keep one at a time by scope.
    ~CallLog()
    {
        for (const auto& [name, real] : saved_)
            platform::db::registerProcedure(name, real);
    }
    // The names of the calls that write, in order.
    QStringList writes() const
    {
        // Leaves out calls by parts of their names: getre covers both sp_hrtgetrefnum and
        // sp_hrtgetrequestnum, and the other parts cover the two increments and the package list.
        QStringList out;
        for (const auto& c : calls)
            if (!c.name.contains(QLatin1String("getre")) && !c.name.contains(QLatin1String("increq")) &&
                !c.name.contains(QLatin1String("increfnum")) && !c.name.contains(QLatin1String("ShowPackageList")))
                out << c.name;
        return out;
    }
    // Takes the short name, without database and owner. A procedure that was not called gives an
    // empty list, which the tests use to show that a step was left out.
    QList<Call> named(const QString& name) const
    {
        QList<Call> out;
        for (const auto& c : calls)
            if (c.name == name)
                out << c;
        return out;
    }
    std::vector<Call> calls;
    // Number of the call to refuse, counted from 1; while unset, each call goes through.
    std::optional<int> failAt;

private:
    QList<std::pair<QString, platform::db::Procedure>> saved_;
};

// Builds a grid row with its cells as unchecked text, so a test can pass x as a quantity. The row
// number goes into gridRow, which the refusal messages name.
ChargeLine line(int row, const char* dept, const char* code, const char* qty, const char* amount, const char* revenue = "")
{
    ChargeLine l;
    l.gridRow = row;
    l.deptId = QString::fromLatin1(dept);
    l.code = QString::fromLatin1(code);
    l.description = QStringLiteral("  ITEM %1  ").arg(row);
    l.quantity = QString::fromLatin1(qty);
    l.amount = QString::fromLatin1(amount);
    l.revenue = QString::fromLatin1(revenue);
    return l;
}

// Brings up a workstation on the backend of the test's parameter. header and line make the input,
// save runs it in a transaction, and a CallLog or count shows what was written.
class ChargeSaveTest : public ::testing::TestWithParam<Backend> {
protected:
    ChargeSaveTest() : ws_(support::onBackend(GetParam(), true))
    {
        ws_.db().execute("DELETE FROM Cardio..tbHrtMaster"); // the demo's waiting requests: these tests count their own
    }

    // Several fields carry blanks so that the tests can see where the save trims: the request gets
    // V-1, while the bill line keeps the blanks around it. The patient type is left empty for
    // out-patients, yet their request and bill go out with O.
    ChargeHeader header(EntryForm form) const
    {
        ChargeHeader h;
        h.form = form;
        h.hospNum = QStringLiteral(" 000123 ");
        h.idNum = QStringLiteral(" V-1 ");
        h.admission = QStringLiteral("V-1");
        h.patientType = form == EntryForm::InPatient ? QStringLiteral("I") : QString();
        h.room = QStringLiteral(" OPD ");
        h.doctorId = QStringLiteral("0002 ");
        h.doctorName = QStringLiteral("REYES, JOSE");
        h.lastName = QStringLiteral("SANTOS");
        h.firstName = QStringLiteral("MARIA");
        h.middleName = QStringLiteral("L");
        h.employeeCode = QStringLiteral("1001");
        // Looked up by grid row, so index 1 is row 1 and index 0 stays unused. Without
        // nurseCommunication the W-77 is not used and row 1 carries its own request number.
        h.nurseRequestNums = {QString(), QStringLiteral("W-77"), QString(), QString(), QString(), QString()};
        return h;
    }

    // Keeps the order a save needs: chargedLines cuts the rows, checkCharge refuses a bad charge
    // and gives one form type for each line, and only then does writeCharge draw numbers and
    // write. When it throws, commit is not reached and the transaction ends without keeping
    // anything, which the failure tests rely on.
    QString save(const ChargeHeader& h, const QList<ChargeLine>& rows, const QString& previousSlip = {})
    {
        const auto lines = requests::chargedLines(rows);
        const QStringList formTypes = requests::checkCharge(lines);
        platform::db::Transaction t(ws_.db());
        const QString slip = requests::writeCharge(ws_.db(), h, lines, formTypes, package_, previousSlip);
        t.commit();
        return slip;
    }

    // A table name cannot be bound as a parameter, so it is put into the SQL as it stands; pass
    // only fixed names written in the tests.
    qint64 count(const char* table) { return ws_.db().query(QStringLiteral("SELECT COUNT(*) AS n FROM %1").arg(QLatin1String(table))).first().integer(u"n"); }

    support::Workstation ws_;
    requests::clsPackage package_;
};

TEST_P(ChargeSaveTest, OutPatientRowsWriteTheirStatementsInOrder)
{
    CallLog log;
    const QString slip = save(header(EntryForm::OutPatient),
                              {line(1, "HS", "HS001", "1", "800.00", "HS"), line(2, "MD", "0002", "1", "250.00"),
                               line(3, "HM", "100001", "2", "150"), line(4, "HP", "200001", "1", "17.50"),
                               line(5, "LB", "LB01", "1", "650.00"), line(6, "HS", "HS007", "1", "1650.00", "HS"),
                               line(7, "HS", "", "", ""), line(8, "HS", "HS004", "1", "900.00", "HS")});
    EXPECT_TRUE(slip.startsWith(QLatin1Char('C')) && slip.endsWith(QLatin1Char('H')));
    // An exam writes its request before its bill line, while the other kinds write the request
    // last, so the order depends on the row's kind. Rows 7 and 8 leave no trace.
    EXPECT_EQ(log.writes(), (QStringList{"sp_hrtaddrequest", "sp_addnurselogbook", "sp_addbill",  // exam
                                         "sp_addbill", "sp_hrtaddrequest",                       // reader's fee
                                         "spHrt_SaveRequestItems", "sp_hrtaddrequest",          // drug
                                         "spHrt_SaveRequestItems", "sp_hrtaddrequest",          // supply
                                         "sp_addbill", "sp_hrtaddrequest",                       // other revenue
                                         "sp_hrtaddrequest", "sp_addnurselogbook", "sp_addbill"})); // exam; the row without a code ends the charge

    const auto requests = log.named("sp_hrtaddrequest");
    ASSERT_EQ(requests.size(), 6);
    const QStringList& exam = requests[0].args;
    // The checks below go by position, so an argument added in the middle moves the ones after it.
    ASSERT_EQ(exam.size(), 21);
    EXPECT_EQ(exam[0], "000123");
    EXPECT_EQ(exam[1], "V-1");
    EXPECT_EQ(exam[3], "HS001");
    // The cell's 800.00 goes out as 800: the amount is passed as a number and not as the typed
    // text.
    EXPECT_EQ(exam[4], "800");
    EXPECT_EQ(exam[5], "0002");
    EXPECT_EQ(exam[6], "O");
    EXPECT_EQ(exam[7], slip);
    EXPECT_EQ(exam[9], exam[2]) << "a plain exam carries its own request number";
    EXPECT_EQ(exam[10], "A");
    EXPECT_EQ(exam[12], "0");
    EXPECT_EQ(exam[15], "") << "a registered doctor is no outside doctor";
    EXPECT_EQ(exam[16], "OPD");
    EXPECT_EQ(exam[19], "HS");
    EXPECT_EQ(exam[20], "N");
    // The fee, drug, supply and other revenue carry the form type of the exam before them.
    EXPECT_EQ(requests[1].args[10], "A");
    // Position 12 is the fee flag: 0 for the exam in row 1, 1 for the fee in row 2.
    EXPECT_EQ(requests[1].args[12], "1");
    // The sixth request is row 6, HS007. Its G replaces the A that rows 2 to 5 took over from
    // HS001.
    EXPECT_EQ(requests[5].args[10], "G") << "each exam takes its own form type";

    const auto bills = log.named("sp_addbill");
    ASSERT_EQ(bills.size(), 4);
    // The time at position 2 cannot be known beforehand, so it is taken from the call itself and
    // compared across the bills below. The last argument ties the line to the request number of
    // row 1.
    EXPECT_EQ(bills[0].args, (QStringList{"O", " V-1 ", bills[0].args[2], slip, "HS001", "800", "HS", "1001", "1", "", "D", "0002", "", "", requests[0].args[2]}));
    // A fee is billed under MD with HS beside it, and has P at position 10 where the exam has D.
    EXPECT_EQ(bills[1].args[6], "MD");
    EXPECT_EQ(bills[1].args[9], "HS");
    EXPECT_EQ(bills[1].args[10], "P");
    EXPECT_EQ(bills[2].args[6], "LB");
    for (const auto& b : bills)
        EXPECT_EQ(b.args[2], bills[0].args[2]) << "one time for the whole save";

    const auto items = log.named("spHrt_SaveRequestItems");
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0].args[5], "198") << "out-patient drugs come from the pharmacy";
    EXPECT_EQ(items[0].args[7], "2");
    EXPECT_EQ(items[0].args[8], "150");
    EXPECT_EQ(items[1].args[5], "197");
    // One request for each of the six rows, a bill line through sp_addbill for the four that are
    // neither drug nor supply, and an item row for those two.
    EXPECT_EQ(count("Cardio..tbHrtMaster"), 6);
    EXPECT_EQ(count("Billing..tbBillCharges"), 4);
    EXPECT_EQ(count("Cardio..tbHrtRequestItems"), 2);
}

TEST_P(ChargeSaveTest, InPatientRevenueDecidesTheBillLineAndTheWards)
{
    CallLog log;
    auto h = header(EntryForm::InPatient);
    // Rows 1 to 3 share the department HS and differ in revenue, so the different bill lines below
    // can only come from the revenue.
    const QString slip = save(h, {line(1, "HS", "HS001", "1", "900", "HS"), line(2, "HS", "HS002", "1", "950", "EL"),
                                  line(3, "HS", "HS003", "1", "300", "MD"), line(4, "HK", "PK02", "1", "1800", "HK"),
                                  line(5, "HM", "100001", "1", "17.50", "HM")});
    const auto bills = log.named("sp_addbill");
    // Only the first four calls are checked by position; further ones after the package's line do
    // not matter here.
    ASSERT_GE(bills.size(), 4);
    EXPECT_EQ(bills[0].args[0], "I");
    EXPECT_EQ(bills[0].args[6], "HS");
    EXPECT_EQ(bills[0].args[9], "");
    EXPECT_EQ(bills[1].args[6], "EL");
    EXPECT_EQ(bills[2].args[6], "MD");
    EXPECT_EQ(bills[2].args[9], "HS");
    EXPECT_EQ(bills[2].args[10], "P");
    EXPECT_EQ(bills[3].args[6], "HK");
    // HS and EL exams are filed with the wards; an exam billed as a fee is not.
    EXPECT_EQ(log.named("sp_addnurselogbook").size(), 2);
    EXPECT_EQ(log.named("sp_addnurselogbook")[0].args[9], "I");
    const auto requests = log.named("sp_hrtaddrequest");
    EXPECT_EQ(requests[2].args[12], "1") << "the in-patient fee flag follows the revenue";
    EXPECT_EQ(requests[0].args[16], "") << "no room text for in-patients";
    const auto items = log.named("spHrt_SaveRequestItems");
    ASSERT_EQ(items.size(), 1);
    // The same drug code gets 198 at this position on the out-patient form, so the value depends
    // on the form.
    EXPECT_EQ(items[0].args[5], "160");
    // The package's own line and its items share the slip.
    EXPECT_EQ(ws_.db().query(QStringLiteral("SELECT COUNT(*) AS n FROM Billing..tbBillCharges WHERE PackageID = 'PK02' AND RefNum = ?"), {slip})
                  .first()
                  .integer(u"n"),
              3);
}

TEST_P(ChargeSaveTest, APackageIsChargedOnceAtItsPrice)
{
    for (const EntryForm form : {EntryForm::OutPatient, EntryForm::InPatient}) {
        const QString slip = save(header(form), {line(1, "HK", "PK01", "1", "4500.00", "HK")});
        // Sums are brought to one form through Money, so a total the backend writes as 4500 and
        // one written as 4500.00 compare equal.
        const auto sum = [&](const char* table) {
            return ws_.db()
                .query(QStringLiteral("SELECT SUM(Amount) AS total FROM %1 WHERE RefNum = ?").arg(QLatin1String(table)), {slip})
                .first()
                .text(u"total");
        };
        // The items are on the bill as well, so a total of exactly the package price means that
        // they add nothing to it. The stock card must likewise come to 0.00 for this slip.
        EXPECT_EQ(platform::Money::fromText(sum("Billing..tbBillCharges")).format0_00(), "4500.00");
        EXPECT_EQ(platform::Money::fromText(sum("Inventory..tbInvStockCard")).format0_00(), "0.00");
        // The items stay on the bill, under the package.
        EXPECT_GT(ws_.db()
                      .query(QStringLiteral("SELECT COUNT(*) AS n FROM Billing..tbBillCharges WHERE PackageID = 'PK01' AND RefNum = ?"), {slip})
                      .first()
                      .integer(u"n"),
                  0);
        // Reads the slip back through its own procedure, since the patient's copy has to show
        // several lines and still add up to the package price.
        const auto slipLines = ws_.db().call(QStringLiteral("Cardio..sp_hrt_getchargeslipbyrefnum"), {slip});
        platform::Money slipTotal;
        for (int r = 0; r < slipLines.size(); ++r)
            slipTotal += platform::Money::fromText(slipLines[r].text(u"Amount"));
        EXPECT_EQ(slipTotal.format0_00(), "4500.00");
        EXPECT_GT(slipLines.size(), 1) << "the items are shown under the package";
    }
}

TEST_P(ChargeSaveTest, EveryBillLineNamesTheRequestItCharges)
{
    ChargeLine exam = line(1, "HS", "HS001", "1", "800", "HS");
    // A reader on the exam's row makes a second bill line, with item 0005, but no request of its
    // own.
    exam.readerCode = QStringLiteral("0005");
    exam.readerFee = QStringLiteral("200");
    const QString slip = save(header(EntryForm::OutPatient),
                              {exam, line(2, "LB", "LB01", "1", "650"), line(3, "MD", "0002", "1", "500"), line(4, "HK", "PK01", "1", "4500")});
    // The left join keeps a bill line whose request cannot be found, so it fails the comparison
    // below instead of dropping out of the result.
    const auto rows = ws_.db().query(QStringLiteral("SELECT b.ItemID, m.ItemID AS RequestItem FROM Billing..tbBillCharges b "
                                                    "LEFT JOIN Cardio..tbHrtMaster m ON m.RequestNum = b.RequestNum "
                                                    "WHERE b.RefNum = ? ORDER BY b.LineID"),
                                     {slip});
    // In order of LineID, rows 0 to 4 are HS001, the reader 0005, LB01, the fee 0002 and PK01. The
    // package's items start at 5, so there must be more than five rows for them to be tested at
    // all.
    ASSERT_GT(rows.size(), 5);
    for (int r = 0; r < rows.size(); ++r) {
        const QString item = rows[r].text(u"ItemID");
        // The reader's fee is part of its exam's request, a package's items of the package's.
        const QString expected = item == "0005" ? QStringLiteral("HS001") : r >= 5 ? QStringLiteral("PK01") : item;
        EXPECT_EQ(rows[r].text(u"RequestItem"), expected) << item.toStdString();
    }
}

TEST_P(ChargeSaveTest, InPatientReaderFeeFollowsTheRoomClassOfEachExam)
{
    // Adds a room of class G beside room 201 of class B, so that the same rows can be saved under
    // two classes.
    ws_.db().execute(QStringLiteral("INSERT INTO Build_File..tbCoRoom (RoomID, RoomClassID, StationID) VALUES ('SUITE', 'G', 'ST1')"));
    auto h = header(EntryForm::InPatient);
    h.admission = QStringLiteral("2026000003"); // room 201, class B
    struct Case {
        const char* room;
        QStringList fees;
    };
    // In room 201 the exams HS003 and HS007 give 270 and 310, and LB01, which is no exam, gives 0.
    // In SUITE all three give 0.
    for (const Case& c : {Case{"201", {"270", "310", "0"}}, Case{"SUITE", {"0", "0", "0"}}}) {
        // The header's room text is the same in both cases, so a change in the fees can only come
        // from the room on the patient's record, found through the admission.
        ws_.db().execute(QStringLiteral("UPDATE Patient_Data..tbPatient SET RoomID = ? WHERE IdNum = '2026000003'"), {QString::fromLatin1(c.room)});
        CallLog log;
        save(h, {line(1, "HS", "HS003", "1", "1200", "HS"), line(2, "HS", "HS007", "1", "1800", "HS"), line(3, "LB", "LB01", "1", "650", "LB")});
        QStringList fees;
        for (const auto& r : log.named("sp_hrtaddrequest"))
            fees << r.args[14];
        EXPECT_EQ(fees, c.fees) << c.room;
    }
}

TEST_P(ChargeSaveTest, CashBasisMarksTheAssessmentInsteadOfBilling)
{
    for (const EntryForm form : {EntryForm::OutPatient, EntryForm::InPatient}) {
        CallLog log;
        auto h = header(form);
        h.cashBasis = true;
        h.nurseCommunication = true;
        h.cashOrNum = QStringLiteral("OR-5");
        // The paid line the receipt brings, waiting for its request.
        ws_.db().execute(QStringLiteral("INSERT INTO Cardio..tbHrtCashAssessment (AssessNum, RequestNum, PatientName, TransDate, ItemID, RevenueID, ORNum)"
                                        " VALUES ('HS9', 'HS9', 'CRUZ, ANA', ?, 'HS001', 'HS', 'OR-5')"),
                         {QDateTime(QDate(2026, 1, 2), QTime(8, 0))});
        const QString slip = save(h, {line(1, "HS", "HS001", "1", "800", "HS")});
        EXPECT_EQ(slip, "") << "cash basis draws no charge slip";
        // With no slip to draw, the slip counter must not even be read.
        EXPECT_TRUE(log.named("sp_hrtgetrefnum").isEmpty());
        EXPECT_TRUE(log.named("sp_addbill").isEmpty());
        // nurseCommunication is set, yet the ward's copies are not marked on the cash road.
        EXPECT_TRUE(log.named("sp_checknursecommunicationfile").isEmpty());
        const auto request = log.named("sp_hrtaddrequest").at(0).args;
        // The receipt number stands where the slip number would be, and position 9, which
        // otherwise holds a request number, stays empty.
        EXPECT_EQ(request[7], "OR-5");
        EXPECT_EQ(request[9], "");
        const auto cash = log.named("sp_updatecash").at(0).args;
        // The two forms call sp_updatecash with different argument counts, five from the
        // out-patient form and four from the in-patient form. Only the in-patient form also writes
        // to the log book.
        if (form == EntryForm::OutPatient) {
            EXPECT_EQ(cash, (QStringList{"OR-5", "HS001", "HS", "", ""}));
            EXPECT_TRUE(log.named("sp_addnurselogbook").isEmpty());
        } else {
            EXPECT_EQ(cash, (QStringList{"OR-5", "HS001", "HS", ""}));
            ASSERT_EQ(log.named("sp_addnurselogbook").size(), 1);
            EXPECT_EQ(log.named("sp_addnurselogbook")[0].args[7], "") << "the cash road's log-book line has no slip";
        }
    }
}

TEST_P(ChargeSaveTest, WardRequestMarksTheWardsCopiesAndCarriesItsNumber)
{
    CallLog log;
    auto h = header(EntryForm::OutPatient);
    h.nurseCommunication = true;
    // Row 1 came from the ward (W-77); row 2 the clerk added.
    h.nurseRequestNums = {QString(), QStringLiteral("W-77")};
    // The list ends at index 1, so row 2 finds no ward number and is filed as a new request.
    save(h, {line(1, "HS", "HS001", "1", "800", "HS"), line(2, "HS", "HS007", "1", "1650", "HS")});
    const auto requests = log.named("sp_hrtaddrequest");
    EXPECT_EQ(requests.at(0).args[9], "W-77");
    // The two marking calls order their arguments differently, and the communication file gets V-1
    // without blanks while the log book gets it with them. Swapping the lists would mark nothing
    // or the wrong row.
    EXPECT_EQ(log.named("sp_checknursecommunicationfile").at(0).args, (QStringList{"0", "O", "HS", "HS001", "V-1", "W-77"}));
    EXPECT_EQ(log.named("sp_checknurselogbook").at(0).args, (QStringList{"0", "O", " V-1 ", "HS", "HS001", "W-77"}));
    EXPECT_EQ(log.named("sp_checknursecommunicationfile").size(), 1);
    EXPECT_EQ(requests.at(1).args[9], requests.at(1).args[2]) << "an added row carries its own request number";
    // The ward's own row is only marked in the log book; a new line there is written for the
    // clerk's row alone.
    ASSERT_EQ(log.named("sp_addnurselogbook").size(), 1);
    EXPECT_EQ(log.named("sp_addnurselogbook").at(0).args[2], "HS007");
}

TEST_P(ChargeSaveTest, OutsideDoctorAndReaderOfAnExam)
{
    CallLog log;
    auto h = header(EntryForm::OutPatient);
    // Id 0 means a doctor who is not registered, so the name goes along instead: at position 15 of
    // the request and 12 of each bill line. With doctor 0002 both are empty.
    h.doctorId = QStringLiteral("0");
    auto exam = line(1, "HS", "HS001", "1", "800", "HS");
    exam.readerCode = QStringLiteral("0005");
    exam.readerFee = QStringLiteral("200.00");
    save(h, {exam});
    const auto request = log.named("sp_hrtaddrequest").at(0).args;
    EXPECT_EQ(request[13], "0005");
    EXPECT_EQ(request[14], "200");
    EXPECT_EQ(request[15], "REYES, JOSE");
    const auto bills = log.named("sp_addbill");
    // One row gives two bill lines: the exam's first, then the reader's fee of 200 under MD.
    ASSERT_EQ(bills.size(), 2);
    EXPECT_EQ(bills[1].args[4], "0005");
    EXPECT_EQ(bills[1].args[5], "200");
    EXPECT_EQ(bills[1].args[6], "MD");
    for (const auto& b : bills)
        EXPECT_EQ(b.args[12], "REYES, JOSE");
}

TEST_P(ChargeSaveTest, RefusedBeforeAnyNumberIsDrawn)
{
    struct Case {
        QList<ChargeLine> rows;
        const char* message;
    };
    // An exam counts as unpriced both with an empty amount and with .00. The row named in a
    // message is the line's gridRow, so the clerk finds it in the grid.
    const Case cases[] = {
        {{line(1, "HS", "", "", "")}, "Nothing to save."},
        {{}, "Nothing to save."},
        {{line(1, "HS", "HS001", "1", "800"), line(2, "HS", "NOPE", "1", "10")},
         "Row 2: the exam NOPE is not in the exam catalogue. Have it added to the catalogue, or enter a code it knows, then save again."},
        {{line(1, "LB", "LB01", "1", "650"), line(2, "HS", "HS001", "1", "")}, "Row 2: the exam HS001 has no price."},
        {{line(1, "HS", "HS001", "3", ".00")}, "Row 1: the exam HS001 has no price."},
        {{line(1, "LB", "LB01", "x", "10")}, "Row 1: the quantity \"x\" is not a number."},
        {{line(1, "LB", "LB01", "1", "ten")}, "Row 1: the amount \"ten\" is not a number."},
        {{line(1, "LB", "LB01", "-2", "-1300")}, "Row 1: the quantity of LB01 is below zero. A charge is taken back by its cancellation."},
    };
    for (const auto& c : cases) {
        try {
            // Only the check is run, without a transaction or writeCharge, which is why a refusal
            // costs no number.
            requests::checkCharge(requests::chargedLines(c.rows));
            // Reached only if nothing was thrown; ADD_FAILURE notes the case and lets the loop go
            // on to the others.
            ADD_FAILURE() << c.message;
        } catch (const requests::ChargeRefused& refused) {
            EXPECT_EQ(refused.text(), QString::fromLatin1(c.message));
        }
    }
    EXPECT_EQ(count("Cardio..tbCounters"), 0) << "no counter was drawn";
}

TEST_P(ChargeSaveTest, AFailureAtAnyStatementLeavesNothing)
{
    const QList<ChargeLine> rows = {line(1, "HS", "HS001", "1", "800", "HS"), line(2, "HK", "PK01", "1", "4000"),
                                    line(3, "HM", "100001", "1", "21")};
    int statements = 0;
    {
        // A complete save, run once to learn how many calls it makes, so the loop below covers
        // each of them even when the rows or the save change. The block ends this log before the
        // next one is made.
        CallLog dryRun;
        save(header(EntryForm::OutPatient), rows);
        statements = int(dryRun.calls.size());
    }
    // Takes away what the dry run wrote, so the counts in the loop can be compared with 0.
    ws_.db().execute(QStringLiteral("DELETE FROM Cardio..tbHrtMaster"));
    ws_.db().execute(QStringLiteral("DELETE FROM Billing..tbBillCharges"));
    ws_.db().execute(QStringLiteral("DELETE FROM Cardio..tbHrtRequestItems"));
    // Stock and counters keep the dry run's effect; their present state is the mark to which each
    // failed save must return.
    const qint64 stock = count("Inventory..tbInvStockCard");
    const auto counters = ws_.db().query(QStringLiteral("SELECT CounterName, CounterValue FROM Cardio..tbCounters ORDER BY CounterName"));
    // The wrapper throws before passing the call on: at failAt 3, calls 1 and 2 have done their
    // work and must be undone.
    for (int failAt = 1; failAt <= statements; ++failAt) {
        CallLog log;
        log.failAt = failAt;
        EXPECT_THROW(save(header(EntryForm::OutPatient), rows), platform::db::DbError) << failAt;
        EXPECT_EQ(count("Cardio..tbHrtMaster"), 0) << failAt;
        EXPECT_EQ(count("Billing..tbBillCharges"), 0) << failAt;
        EXPECT_EQ(count("Cardio..tbHrtRequestItems"), 0) << failAt;
        EXPECT_EQ(count("Inventory..tbInvStockCard"), stock) << failAt;
        // The counters have to go back as well, or each failed save would leave a gap in the
        // numbers.
        const auto after = ws_.db().query(QStringLiteral("SELECT CounterName, CounterValue FROM Cardio..tbCounters ORDER BY CounterName"));
        ASSERT_EQ(after.size(), counters.size());
        for (int i = 0; i < after.size(); ++i)
            EXPECT_EQ(after[i].integer(u"CounterValue"), counters[i].integer(u"CounterValue")) << failAt;
    }
}

// The server refuses one row of the middle line (its request number is on
// file already): the save fails naming that row's statement, keeps nothing,
// and the next save goes through.
TEST_P(ChargeSaveTest, ARowTheServerRefusesFailsTheSaveNamingItsStatement)
{
    const QList<ChargeLine> rows = {line(1, "HS", "HS001", "1", "800", "HS"), line(2, "HS", "HS002", "1", "950", "HS"),
                                    line(3, "LB", "LB01", "1", "650.00")};
    // Works out the numbers the save will draw, taking 0 when the counter has no row yet. If the
    // last number was 7, the three lines get 8, 9 and 10, and 9, which is next + 1, is put on file
    // below.
    const auto drawn = ws_.db().query(QStringLiteral("SELECT CounterValue FROM Cardio..tbCounters WHERE CounterName = 'RequestNum'"));
    const qint64 next = (drawn.empty() ? 0 : drawn.first().integer(u"CounterValue")) + 1;
    ws_.db().execute(QStringLiteral("INSERT INTO Cardio..tbHrtMaster (RequestNum, ItemID, TransDate) VALUES (?, 'ON FILE', ?)"),
                     {QString::number(next + 1), QDateTime::currentDateTime()});
    const qint64 bills = count("Billing..tbBillCharges");
    const qint64 ward = count("Station..tbNurseLogBook");
    try {
        save(header(EntryForm::OutPatient), rows);
        FAIL() << "a request number on file was written again";
    } catch (const platform::db::DbError& e) {
        // The kind must say that a constraint was broken, so that a lost connection or a wrong
        // statement does not pass for the refusal meant here.
        EXPECT_EQ(e.kind(), platform::db::DbError::Kind::Constraint) << e.description().toStdString();
        EXPECT_TRUE(e.statement().startsWith(QLatin1String("INSERT INTO Cardio..tbHrtMaster"))) << e.statement().toStdString();
        // Twenty markers are the values of a single row; a statement writing two rows together
        // would hold forty.
        EXPECT_EQ(e.statement().count(QLatin1Char('?')), 20) << "the statement of the one row: " << e.statement().toStdString();
    }
    // The failed save must not leave its transaction open, or the next save would start inside it.
    EXPECT_EQ(ws_.db().transactionDepth(), 0);
    // The one row left is the ON FILE row put there above; none of the three lines stayed, not
    // even the first.
    EXPECT_EQ(count("Cardio..tbHrtMaster"), 1);
    EXPECT_EQ(count("Billing..tbBillCharges"), bills);
    EXPECT_EQ(count("Station..tbNurseLogBook"), ward);

    // The counters went back with the failed save, so the same numbers are drawn again. With the
    // ON FILE row still there, this save would be refused too.
    ws_.db().execute(QStringLiteral("DELETE FROM Cardio..tbHrtMaster"));
    save(header(EntryForm::OutPatient), rows);
    EXPECT_EQ(count("Cardio..tbHrtMaster"), 3);
    EXPECT_EQ(count("Billing..tbBillCharges"), bills + 3);
}

TEST_P(ChargeSaveTest, ACellThatIsNoNumberFailsAWriteThatWasNotChecked)
{
    const QList<ChargeLine> lines = {line(1, "HS", "HS001", "1", "800"), line(2, "LB", "LB01", "x", "10")};
    {
        // Goes round checkCharge, so the form types are given by hand, one for each line, and the
        // x reaches writeCharge. The block closes the uncommitted transaction before the rows are
        // counted.
        platform::db::Transaction t(ws_.db());
        EXPECT_THROW(requests::writeCharge(ws_.db(), header(EntryForm::OutPatient), lines, {"A", ""}, package_, {}),
                     platform::db::DbError);
    }
    EXPECT_EQ(count("Cardio..tbHrtMaster"), 0);
}

INSTANTIATE_TEST_SUITE_P(Backends, ChargeSaveTest, ::testing::ValuesIn(support::backends()), support::backendName);

} // namespace
