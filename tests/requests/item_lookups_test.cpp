/*
 * Drives the look-ups that fill one charge row, or the requesting doctor, from a typed code or a
 * search list. Each test shapes the shared grid, builds an EntryContext for the form, calls the
 * look-up, then reads back the cells, the cursor column and the recorded messages. Search lists
 * are modal, so a handler set by pickFirstRow or closeLists must be in place before a call that
 * opens one. The handlers add to the shared record of lists, which the loops clear where they
 * compare it.
 */
#include "hospital/frm_search_list.h"
#include "platform/ui/charge_grid.h"
#include "platform/ui/msg_box.h"
#include "requests/item_lookups.h"
#include "support/workstation.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using requests::EntryContext;
using requests::EntryForm;
namespace col = requests::col;

class ItemLookupsTest : public testing::TestWithParam<support::Backend> {
protected:
    // Seed prices are all different, so an expected price shows which row and column it came from.
    // Item 100001 costs 12.5 in and 15 out at location 160, but 10 in and 12.75 out at 198. Item
    // 200001 is stocked at 197 only.
    void SetUp() override
    {
        for (const char* sql :
             {"INSERT INTO Build_File..tbCoHsExam (HsExamID, HSExam, RateA, ProfFeeA, ProfFeeB) VALUES ('HS001', '2D ECHO', 900, 200, 250.5)",
              "INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName, MiddleName) VALUES ('0001', 'SANTOS', 'MARIA', 'REYES')",
              "INSERT INTO Build_File..tbCoRoom (RoomID, RoomClassID) VALUES ('R-B', 'B')",
              "INSERT INTO Build_File..tbCoOtherRevenue (RevenueID, OtherRevenueID, OtherRevenue, RateA) VALUES ('HK', 'PK01', 'EXECUTIVE PACKAGE', 4500)",
              "INSERT INTO Build_File..tbCoOtherRevenue (RevenueID, OtherRevenueID, OtherRevenue, RateA) VALUES ('LB', 'LB01', 'LIPID PROFILE', 650.5)",
              "INSERT INTO Inventory..tbInvMaster (ItemID, ItemName, IsDrug) VALUES ('100001', 'ASPIRIN 80MG TAB', 1)",
              "INSERT INTO Inventory..tbInvMaster (ItemID, ItemName, IsDrug) VALUES ('200001', 'ALCOHOL SWAB', 0)",
              "INSERT INTO Inventory..tbInvLocation (LocationID, ItemID, SellingPriceIn, SellingPriceOut) VALUES ('160', '100001', 12.5, 15)",
              "INSERT INTO Inventory..tbInvLocation (LocationID, ItemID, SellingPriceIn, SellingPriceOut) VALUES ('198', '100001', 10, 12.75)",
              "INSERT INTO Inventory..tbInvLocation (LocationID, ItemID, SellingPriceIn, SellingPriceOut) VALUES ('197', '200001', 3, 4)"})
            ws.db().execute(sql);
    }

    // Brings row 1 to the state just before a look-up: section filled in, other cells blank,
    // cursor on the code. Columns and rows are set before any cell is written. The blanking
    // matters because the loops reuse one grid, and text left by an earlier case could satisfy the
    // next one's checks. Column 0 is not touched.
    void shape(EntryForm form, const QString& dept)
    {
        grid.setCols(form == EntryForm::InPatient ? 9 : 12);
        grid.setRows(2);
        grid.setRow(1);
        for (int c = 1; c < grid.Cols(); ++c)
            grid.setTextMatrix(1, c, QString());
        grid.setTextMatrix(1, col::DeptId, dept);
        grid.setCol(col::Code);
    }

    // The id is the one used by the charge inserted later for the already-charged case, so the two
    // must stay equal. The out-patient form gets an empty patient type.
    static EntryContext context(EntryForm form)
    {
        EntryContext c;
        c.form = form;
        c.patientType = form == EntryForm::InPatient ? "I" : "";
        c.idNumText = "I1";
        return c;
    }

    // Every list the look-ups open is answered with its first row; the
    // title and the typed text of each are kept.
    void pickFirstRow()
    {
        // The search text is read before Return is sent, so what is recorded is the text the
        // look-up passed in. The key click is delivered synchronously, so result() already holds
        // the outcome of the choice when the handler returns it.
        ws.onModal("frmSearchList", [this](QWidget* w) {
            auto& list = static_cast<hospital::frmSearchList&>(*w);
            auto* box = list.findChild<QLineEdit*>("txtSearch");
            lists << list.windowTitle() + ": " + box->text();
            QTest::keyClick(box, Qt::Key_Return);
            return list.result();
        });
    }
    void closeLists()
    {
        // Answers as if the user had closed the list. Only the title is recorded, without the
        // colon and search text that pickFirstRow adds, so expectations read "Doctors" here and
        // "Doctors: " there.
        ws.onModal("frmSearchList", [this](QWidget* w) {
            lists << w->windowTitle();
            return int(QDialog::Rejected);
        });
    }

    QString cell(int c) const { return grid.TextMatrix(1, c); }

    // Declared ahead of the grid, so the workstation is constructed before it and destroyed after
    // it.
    support::Workstation ws{support::onBackend(GetParam())};
    platform::ui::ChargeGrid grid;
    QStringList lists;
};

TEST_P(ItemLookupsTest, OtherRevenueAndPackageRowsArePricedAtRateA)
{
    struct Case {
        EntryForm form;
        const char* dept;
        const char* code;
        bool portable;
        const char* name;
        const char* price;
        const char* type;
    };
    // Prices appear with two decimals, so a rate of 650.5 shows as 650.50. The portable case comes
    // out 500 higher: 650.50 + 500 = 1150.50. A code typed as pk01 is found and written back in
    // upper case.
    const Case cases[] = {
        {EntryForm::InPatient, "HK", "PK01", false, "EXECUTIVE PACKAGE", "4500.00", "ROUTINE"},
        {EntryForm::OutPatient, "HK", "pk01", false, "EXECUTIVE PACKAGE", "4500.00", "STATION"},
        {EntryForm::OutPatient, "LB", "LB01", false, "LIPID PROFILE", "650.50", "STATION"},
        {EntryForm::InPatient, "LB", "LB01", true, "LIPID PROFILE", "1150.50", "ROUTINE"},
    };
    for (const Case& c : cases) {
        shape(c.form, c.dept);
        EntryContext ctx = context(c.form);
        ctx.chkPortable = c.portable;
        requests::Search_OtherRevenue(grid, ctx, c.code);
        EXPECT_EQ(cell(col::DeptId), c.dept);
        EXPECT_EQ(cell(col::Code), QString(c.code).toUpper());
        EXPECT_EQ(cell(col::Description), c.name);
        EXPECT_EQ(cell(col::Type), c.type);
        EXPECT_EQ(cell(col::Quantity), "1");
        EXPECT_EQ(cell(col::AmtItem), c.price);
        EXPECT_EQ(cell(col::Amount), c.price);
        EXPECT_EQ(cell(col::Revenue), c.dept);
        EXPECT_EQ(grid.Col(), col::Type);
    }
    // Messages are not cleared inside the loop, so this one check covers all the cases.
    EXPECT_TRUE(ws.messages().empty());
}

TEST_P(ItemLookupsTest, OtherRevenueNotFoundCancelledAndAlreadyCharged)
{
    shape(EntryForm::InPatient, "HK");
    EntryContext ctx = context(EntryForm::InPatient);
    // LB01 exists, but under section LB while the row says HK, so the look-up is bound to the
    // row's section. A refusal leaves the code empty and sends the cursor back to the section
    // column.
    requests::Search_OtherRevenue(grid, ctx, "LB01"); // an item of another section
    EXPECT_EQ(ws.messageTexts(), QStringList{"Item Code does not exist."});
    EXPECT_EQ(ws.messages()[0].title, "Message");
    EXPECT_EQ(grid.Col(), col::DeptId);
    EXPECT_EQ(cell(col::Code), "");
    ws.clearMessages();

    // The refusal above moved the cursor, so it is put back on the code first. Otherwise the last
    // check of this step could not show that cancelling a list leaves the cursor where it was.
    grid.setCol(col::Code);
    closeLists();
    requests::Search_OtherRevenue(grid, ctx, "PK");
    EXPECT_EQ(lists.size(), 1);
    EXPECT_TRUE(ws.messages().empty());
    EXPECT_EQ(grid.Col(), col::Code);

    // Patient I1 now has a charge for PK01, the same patient and item as the calls below, which is
    // what sets off the warning.
    ws.db().execute("INSERT INTO Billing..tbBillCharges (PatientType, IdNum, TransDate, ItemID, Amount, RevenueID) "
                    "VALUES ('I', 'I1', '2026-01-05 10:00:00', 'PK01', 4500, 'HK')");
    for (const char* orNo : {"", "OR77"}) {
        for (EntryForm form : {EntryForm::InPatient, EntryForm::OutPatient}) {
            shape(form, "HK");
            ctx = context(form);
            ctx.orNoText = orNo;
            requests::Search_OtherRevenue(grid, ctx, "PK01");
            // The warning is tied to the receipt number: it appears on both forms when the number
            // is empty and on neither with OR77. It does not stop the entry, since the amount is
            // filled in all four combinations.
            const bool warned = !ws.messages().empty() && ws.messages()[0].title == "WARNING!";
            EXPECT_EQ(warned, QString(orNo).isEmpty()) << orNo;
            EXPECT_EQ(cell(col::Amount), "4500.00");
            ws.clearMessages();
        }
    }
}

TEST_P(ItemLookupsTest, DoctorFeeRowAlwaysOpensTheDoctorListAndOpensThePriceColumns)
{
    pickFirstRow();
    for (EntryForm form : {EntryForm::InPatient, EntryForm::OutPatient}) {
        shape(form, "MD");
        // Both price columns start locked, so an open one afterwards was opened by the call. The
        // in-patient form gets only the amount opened, while the out-patient form gets the item
        // price as well.
        grid.LockColumn(col::AmtItem);
        grid.LockColumn(col::Amount);
        lists.clear();
        EntryContext ctx = context(form);
        requests::FillDoctorFeeRow(grid, ctx);
        // Nothing follows the colon because the list opens with an empty search box. The code cell
        // is blank at this point and the doctor can only come from the list.
        EXPECT_EQ(lists, QStringList{"Doctors: "});
        EXPECT_EQ(cell(col::DeptId), "MD");
        EXPECT_EQ(cell(col::Code), "0001");
        EXPECT_EQ(cell(col::Description), "SANTOS,MARIA REYES");
        EXPECT_EQ(cell(col::Type), form == EntryForm::InPatient ? "ROUTINE" : "STATION");
        EXPECT_EQ(cell(col::Quantity), "1");
        EXPECT_EQ(cell(col::Revenue), "MD");
        EXPECT_FALSE(grid.isColumnLocked(col::Amount));
        EXPECT_EQ(grid.isColumnLocked(col::AmtItem), form == EntryForm::InPatient);
        EXPECT_EQ(grid.Col(), col::Quantity);
    }

    closeLists();
    shape(EntryForm::InPatient, "MD");
    EntryContext ctx = context(EntryForm::InPatient);
    // Closing the list counts as a missing doctor here: a message is shown and the cursor returns
    // to the section. Search_OtherRevenue, by contrast, stays silent when its list is closed.
    requests::FillDoctorFeeRow(grid, ctx);
    EXPECT_EQ(ws.messageTexts(), QStringList{"Doctor code not exist!"});
    EXPECT_EQ(ws.messages()[0].title, "Message");
    EXPECT_EQ(cell(col::Code), "");
    EXPECT_EQ(grid.Col(), col::DeptId);
}

TEST_P(ItemLookupsTest, DrugRowsByLocationPatientAndListTitle)
{
    pickFirstRow();
    struct Case {
        EntryForm form;
        const char* patientType;
        bool senior, seniorInPatientPrice;
        const char* typed;
        const char* location;
        const char* list; // the list opened, if any
        const char* code;
        const char* price;
    };
    const Case cases[] = {
        {EntryForm::InPatient, "I", false, false, "100001", "160", nullptr, "100001", "12.5"},
        {EntryForm::InPatient, "O", false, false, "100001", "160", nullptr, "100001", "15"},
        {EntryForm::InPatient, "I", false, false, "asp", "160", "Heart Drug List: asp", "100001", "12.5"},
        {EntryForm::OutPatient, "", false, false, "100001", "198", nullptr, "100001", "12.75"},
        {EntryForm::OutPatient, "", true, false, "100001", "198", nullptr, "100001", "12.75"},
        {EntryForm::OutPatient, "", true, true, "100001", "198", nullptr, "100001", "10"},
        {EntryForm::OutPatient, "", false, false, "alc", "197", "Heart CSR List: alc", "200001", "4"},
    };
    for (const Case& c : cases) {
        shape(c.form, "HM");
        lists.clear();
        // Set for each case, because the session outlives the loop body and the one true value
        // would otherwise carry over into the next case.
        ws.session().gSeniorInPatientPrice = c.seniorInPatientPrice;
        EntryContext ctx = context(c.form);
        ctx.patientType = c.patientType;
        ctx.seniorCitizen = c.senior;
        requests::Search_Drug(grid, ctx, c.typed, c.location);
        EXPECT_EQ(lists, c.list ? QStringList{c.list} : QStringList{}) << c.typed;
        EXPECT_EQ(cell(col::Code), c.code);
        EXPECT_EQ(cell(col::Description), QString(c.code) == "100001" ? "ASPIRIN 80MG TAB" : "ALCOHOL SWAB");
        EXPECT_EQ(cell(col::Type), c.form == EntryForm::InPatient ? "ROUTINE" : "STATION");
        EXPECT_EQ(cell(col::Quantity), "1");
        EXPECT_EQ(cell(col::AmtItem), c.price) << c.typed << " at " << c.location;
        EXPECT_EQ(cell(col::Amount), c.price);
        EXPECT_EQ(cell(col::Revenue), "") << "the drug row's revenue is left to the save";
        EXPECT_EQ(grid.Col(), col::Amount);
    }
    // Read after the loop, so it reflects the last case, the one that opened the CSR list at 197.
    EXPECT_EQ(ws.session().gDrugList->DrugsORCSR, false);
    EXPECT_TRUE(ws.messages().empty());

    // Stocked elsewhere only, and a list closed without a choice.
    closeLists();
    // Both entries end in the same message although they fail differently: 200001 is on file but
    // not stocked at 198, while "asp" matches a stocked item whose list is closed without a
    // choice.
    for (const char* typed : {"200001", "asp"}) {
        shape(EntryForm::OutPatient, "HM");
        EntryContext ctx = context(EntryForm::OutPatient);
        requests::Search_Drug(grid, ctx, typed, "198");
        // A fatal check, so that messages()[0] below is never read from an empty record.
        ASSERT_EQ(ws.messages().size(), 1u) << typed;
        EXPECT_EQ(ws.messages()[0].text, "Item not found on file.");
        EXPECT_EQ(ws.messages()[0].style, platform::ui::vbInformation);
        EXPECT_EQ(ws.messages()[0].title, platform::ui::kApplicationTitle);
        EXPECT_EQ(cell(col::Code), "");
        EXPECT_EQ(grid.Col(), col::DeptId);
        ws.clearMessages();
    }
}

TEST_P(ItemLookupsTest, ReaderOfAnExamRowTakesTheFeeOfTheRoomsClass)
{
    struct Case {
        const char* room;
        const char* fee;
    };
    // Room R-B belongs to class B, so the reader gets ProfFeeB, 250.5. R-Z has no room row, and
    // the fee falls back to ProfFeeA, 200. The spaces added after the room must not spoil the
    // match, or R-B would also give 200.
    for (const Case& c : {Case{"R-B", "250.5"}, Case{"R-Z", "200"}}) {
        shape(EntryForm::OutPatient, "HS");
        // The exam code has to be on the row beforehand, since the fee belongs to that exam and
        // not to the doctor.
        grid.setTextMatrix(1, col::Code, "HS001");
        grid.setCol(col::ReaderCode);
        EntryContext ctx = context(EntryForm::OutPatient);
        ctx.roomText = QString(c.room) + "  ";
        requests::Search_Reader(grid, ctx, "0001");
        EXPECT_EQ(cell(col::ReaderCode), "0001");
        EXPECT_EQ(cell(col::ReaderName), "DR. SANTOS,MARIA REYES");
        EXPECT_EQ(cell(col::ReaderFee), c.fee) << c.room;
        EXPECT_EQ(grid.Col(), col::ReaderName);
    }

    shape(EntryForm::OutPatient, "HS");
    grid.setCol(col::ReaderCode);
    EntryContext ctx = context(EntryForm::OutPatient);
    // An unknown reader is refused quietly: the code stays blank, the cursor does not move and no
    // message appears.
    requests::Search_Reader(grid, ctx, "9999");
    EXPECT_EQ(cell(col::ReaderCode), "");
    EXPECT_EQ(grid.Col(), col::ReaderCode);
    EXPECT_TRUE(ws.messages().empty());
}

TEST_P(ItemLookupsTest, RequestingDoctorByCodeListOrOutsideDoctor)
{
    EntryContext ctx = context(EntryForm::OutPatient);
    ctx.doctorIdText = "0001";
    // The name goes into the same LAST,FIRST MIDDLE form as on a doctor fee row, and doctorCode is
    // filled only when the doctor is found.
    requests::cmdDoctor_Click(ctx);
    EXPECT_EQ(ctx.doctorName, "SANTOS,MARIA REYES");
    EXPECT_EQ(ctx.doctorIdText, "0001");
    EXPECT_EQ(ctx.doctorCode, "0001");

    // Not found: nothing changes and nothing is said.
    ctx = context(EntryForm::OutPatient);
    ctx.doctorIdText = "9999";
    ctx.doctorName = "KEPT";
    requests::cmdDoctor_Click(ctx);
    EXPECT_EQ(ctx.doctorIdText, "9999");
    EXPECT_EQ(ctx.doctorName, "KEPT");
    EXPECT_EQ(ctx.doctorCode, "");

    // Keys: the in-patient box upper-cases them, the out-patient box does not.
    EXPECT_EQ(requests::txtDoctorId_KeyPress(ctx, 'a'), 'a');
    ctx.form = EntryForm::InPatient;
    EXPECT_EQ(requests::txtDoctorId_KeyPress(ctx, 'a'), 'A');

    for (EntryForm form : {EntryForm::InPatient, EntryForm::OutPatient}) {
        ctx = context(form);
        ctx.doctorIdText = "0";
        ctx.doctorName = "SANTOS,MARIA REYES";
        // 13 is the Return key. With a lone 0 in the box it means an outside doctor: no look-up is
        // made, the old name is wiped, and the name field is unlocked and given focus so that it
        // can be typed. The key itself is passed back unchanged.
        EXPECT_EQ(requests::txtDoctorId_KeyPress(ctx, 13), 13);
        EXPECT_FALSE(ctx.doctorButtonEnabled);
        EXPECT_FALSE(ctx.doctorNameLocked);
        EXPECT_EQ(ctx.doctorName, "");
        EXPECT_TRUE(ctx.focusDoctorName);
    }

    // " 0" is a code to look up: the list it opens is closed, nothing changes.
    closeLists();
    ctx = context(EntryForm::InPatient);
    // The leading space is the whole point: the text is compared with "0" as typed, so this entry
    // takes the look-up path and the doctor button stays enabled.
    ctx.doctorIdText = " 0";
    requests::txtDoctorId_KeyPress(ctx, 13);
    EXPECT_EQ(lists, QStringList{"Doctors"});
    EXPECT_TRUE(ctx.doctorButtonEnabled);
    EXPECT_FALSE(ctx.focusDoctorName);
    EXPECT_EQ(ctx.doctorIdText, " 0");
}

INSTANTIATE_TEST_SUITE_P(Backends, ItemLookupsTest, testing::ValuesIn(support::backends()), support::backendName);

} // namespace
