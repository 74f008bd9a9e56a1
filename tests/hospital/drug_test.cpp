/*
 * Checks the drug lookup, the posting of stock cards and the pick list against a small seeded
 * inventory. Two drugs, one of them inactive, are stocked at location 160 and one supply at 159,
 * so each filter has something to leave out. The tests reach the objects through the workstation's
 * session and read the tables back over its database, on the same connection whose transactions
 * surround the posting.
 */
#include "hospital/frm_search_list.h"
#include "hospital/outside_objects.h"
#include "support/workstation.h"

#include <QLineEdit>
#include <QTest>

namespace {

using platform::Money;

class DrugTest : public testing::TestWithParam<support::Backend> {
protected:
    void SetUp() override
    {
        auto& db = ws.db();
        for (const char* sql : {
                 "INSERT INTO Inventory..tbInvMaster (ItemID, ItemName, IsDrug, Inactive) VALUES ('100001', 'ASPIRIN 80MG TABLET', 1, 0)",
                 "INSERT INTO Inventory..tbInvMaster (ItemID, ItemName, IsDrug, Inactive) VALUES ('100002', 'ATROPINE 1MG AMPULE', 1, 1)",
                 "INSERT INTO Inventory..tbInvMaster (ItemID, ItemName, IsDrug, Inactive) VALUES ('200001', 'ECG ELECTRODES', 0, 0)",
                 "INSERT INTO Inventory..tbInvLocation (LocationID, ItemID, SellingPriceIn, SellingPriceOut, OnHand) VALUES ('160', '100001', 12.5, 15, 100)",
                 "INSERT INTO Inventory..tbInvLocation (LocationID, ItemID, SellingPriceIn, SellingPriceOut, OnHand) VALUES ('160', '100002', 40, 48, 10)",
                 "INSERT INTO Inventory..tbInvLocation (LocationID, ItemID, SellingPriceIn, SellingPriceOut, OnHand) VALUES ('159', '200001', 8, 9.75, 50)"})
            db.execute(sql);
    }

    // Posts the line a request save posts for a drug row.
    qint64 post(const QString& refNum)
    {
        // The figures fit the seeded row: 2 units at SellingPriceIn 12.5 make the amount of 25,
        // and OnHand drops from 100 to 98. The result is the new card's StockCardID.
        return ws.session().gDrug->Drug->AppendStockCard("P000001", "I0000001", "100001", "01/05/2026 14:30", refNum, 2, 0,
                                                         Money::fromInt(25), "1001", "PRN", "1001", "160", "", "301", 0, "HM", "HM",
                                                         "HS", {}, {}, "R000123");
    }
    int stockCards() { return int(ws.db().query("SELECT COUNT(*) AS n FROM Inventory..tbInvStockCard").first().integer(u"n")); }

    support::Workstation ws{support::onBackend(GetParam())};
};

TEST_P(DrugTest, SearchDrugFindsTheItemAtItsLocationWithPrices)
{
    auto& drug = *ws.session().gDrug->Drug;
    ASSERT_TRUE(drug.SearchDrug("100001", "160"));
    EXPECT_EQ(drug.DrugCode, "100001");
    EXPECT_EQ(drug.DrugName, "ASPIRIN 80MG TABLET");
    // Status mirrors the Inactive column, so true means that the item is out of use.
    EXPECT_FALSE(drug.Status);
    EXPECT_EQ(drug.Invent.SellingPriceIn.format0_00(), "12.50");
    EXPECT_EQ(drug.Invent.SellingPriceOut.format0_00(), "15.00");
    ASSERT_TRUE(drug.SearchDrug("100002", "160"));
    EXPECT_TRUE(drug.Status) << "inactive";
    EXPECT_FALSE(drug.SearchDrug("100001", "159")) << "not stocked there";
    EXPECT_FALSE(drug.SearchDrug("999999", "160"));
}

TEST_P(DrugTest, AppendStockCardPostsOnTheCallersTransaction)
{
    {
        // Left without a commit, the transaction undoes its work at the closing brace.
        // AppendStockCard must not commit by itself, or the card and the stock change would
        // survive a failed save.
        platform::db::Transaction save(ws.db());
        post("C0001H");
        EXPECT_EQ(stockCards(), 1);
    } // the save failed and rolled back
    EXPECT_EQ(stockCards(), 0);
    EXPECT_EQ(ws.db().query("SELECT OnHand FROM Inventory..tbInvLocation WHERE ItemID = '100001'").first().money(u"OnHand"), Money::fromInt(100));

    platform::db::Transaction save(ws.db());
    const qint64 id = post("C0002H");
    save.commit();
    const auto card = ws.db().query("SELECT * FROM Inventory..tbInvStockCard WHERE StockCardID = ?", {id});
    ASSERT_EQ(card.size(), 1);
    const auto r = card.first();
    EXPECT_EQ(r.text(u"ItemID"), "100001");
    EXPECT_EQ(r.text(u"RefNum"), "C0002H");
    EXPECT_EQ(r.text(u"RequestNum"), "R000123");
    // The date text is read month first: 01/05/2026 is 5 January, not 1 May.
    EXPECT_EQ(r.dateTime(u"TransDate"), QDateTime(QDate(2026, 1, 5), QTime(14, 30)));
    EXPECT_EQ(r.money(u"Amount"), Money::fromInt(25));
    EXPECT_EQ(r.text(u"Frequency"), "PRN");
    EXPECT_EQ(r.text(u"DepartmentID"), "HS");
    // 100 less 2 is 98; had the rolled-back posting also counted, this would be 96.
    EXPECT_EQ(ws.db().query("SELECT OnHand FROM Inventory..tbInvLocation WHERE ItemID = '100001'").first().money(u"OnHand"), Money::fromInt(98));
}

TEST_P(DrugTest, ShowListAnswersThePickedCodeOrNothing)
{
    auto& list = *ws.session().gDrugList;
    list.ListTitle = "Heart Drug List";
    int rows = -1;
    // Serves the next four ShowList calls. It writes to the local rows by reference, so it may
    // only run while this test does.
    ws.onModal("frmSearchList", [&](QWidget* w) {
        auto& window = static_cast<hospital::frmSearchList&>(*w);
        EXPECT_EQ(window.windowTitle(), "Heart Drug List");
        rows = window.rowCount();
        // Return without any arrow key takes the row that is current when the list opens.
        QTest::keyClick(window.findChild<QLineEdit*>("txtSearch"), Qt::Key_Return);
        return window.result();
    });
    // Lower-case "asp" finds ASPIRIN, so the search ignores case.
    EXPECT_EQ(list.ShowList("asp", true, "160"), "100001");
    EXPECT_EQ(rows, 1);
    EXPECT_EQ(list.ShowList("", true, "160"), "100001") << "inactive items are not offered";
    EXPECT_EQ(rows, 1);
    EXPECT_EQ(list.ShowList("", false, "160"), "100001");
    // The two rows are 100001 and 200001. The supply is stocked only at 159 yet is listed for 160,
    // while inactive 100002 stays out even with the drug filter off.
    EXPECT_EQ(rows, 2) << "supplies not stocked at the location too";
    EXPECT_EQ(list.ShowList("zzz", true, "160"), "");

    // With the same arguments a row was on offer above, so the empty answer here comes from
    // closing the list and not from a lack of matches.
    ws.onModal("frmSearchList", [](QWidget*) { return int(QDialog::Rejected); });
    EXPECT_EQ(list.ShowList("", true, "160"), "");
}

INSTANTIATE_TEST_SUITE_P(Backends, DrugTest, testing::ValuesIn(support::backends()), support::backendName);

} // namespace
