/*
 * Checks how a typed revenue code becomes the current revenue, on each backend in the suite. An
 * exact code is taken directly, a partial one opens the frmSearch list, and one without a match
 * gives a message. The list is modal, so a test must register its onModal handler before calling
 * ValidateRevenue, and the handler then plays the user. revenueCode() hands out a reference to an
 * object that keeps the last accepted revenue, which is why some tests validate several times and
 * look at what remains.
 */
#include "cashier/cls_revenue_code.h"
#include "cashier/frm_search.h"
#include "platform/ui/flex_grid.h"
#include "support/workstation.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using support::Backend;

class RevenueCodeTest : public testing::TestWithParam<Backend> {
protected:
    void SetUp() override
    {
        ws = std::make_unique<support::Workstation>(support::onBackend(GetParam()));
        // XR is switched off by HSActive and HX by RecordStatus, so HS, HM and HP are the codes
        // left to offer. HS has NULL in its location and inventory columns to exercise empty
        // values.
        ws->db().execute(QStringLiteral(
            "INSERT INTO Build_File..tbCoRevenueCode (RevenueID, ItemName, HSActive, RecordStatus, WithItems, SearchInventory, LocationID, InvCode) VALUES "
            "('HS', 'HEART STATION', 'Y', 'A', 0, 0, NULL, NULL), ('HM', 'HEART STATION MEDICINES', 'Y', 'A', 1, 1, '160', 'PH'), "
            "('HP', 'HEART STATION SUPPLIES', 'Y', 'A', 1, 1, '159', 'CS'), ('XR', 'RADIOLOGY', 'N', 'A', 0, 0, NULL, NULL), "
            "('HX', 'OLD HEART ITEMS', 'Y', 'D', 0, 0, NULL, NULL)"));
    }

    // Answers the list by typing `typed` into its search box and pressing
    // Enter; records what the list showed when it opened.
    void pickByTyping(const QString& typed)
    {
        ws->onModal(QStringLiteral("frmSearch"), [this, typed](QWidget* w) {
            // The cast is unchecked and relies on the handler being registered under the name
            // frmSearch.
            auto* list = static_cast<cashier::frmSearch*>(w);
            list->show();
            opened = list->searchBox()->text();
            listed = list->list()->Rows() - 1;
            list->searchBox()->setFocus();
            // The box opens with a name already in it, so that text is selected for the typing to
            // replace it.
            list->searchBox()->selectAll();
            QTest::keyClicks(list->searchBox(), typed);
            QTest::keyClick(list->searchBox(), Qt::Key_Return);
            return 0;
        });
    }

    std::unique_ptr<support::Workstation> ws;
    QString opened;
    // Stays at -1 until a list has opened, which keeps "never shown" apart from "shown with no
    // rows".
    int listed = -1;
};

TEST_P(RevenueCodeTest, AnExactCodeIsTakenWithoutTheList)
{
    ws->onModal(QStringLiteral("frmSearch"), [](QWidget*) -> int { ADD_FAILURE() << "list opened"; return 0; });
    auto& r = cashier::revenueCode();
    // Lower case is deliberate: hm must find HM and report the code as stored.
    ASSERT_TRUE(r.ValidateRevenue(QStringLiteral("hm")));
    EXPECT_EQ(r.RevenueId(), QStringLiteral("HM"));
    EXPECT_EQ(r.Revenue(), QStringLiteral("HEART STATION MEDICINES"));
    EXPECT_EQ(r.WithItems(), QStringLiteral("Y"));
    EXPECT_TRUE(r.SearchInventory());
    EXPECT_EQ(r.LocationID(), QStringLiteral("160"));
    EXPECT_EQ(r.InventoryCode(), QStringLiteral("PH"));
    // Validating HS on the same object shows that its NULL columns replace the 160 and PH left by
    // HM.
    ASSERT_TRUE(r.ValidateRevenue(QStringLiteral("HS")));
    EXPECT_EQ(r.LocationID(), QString());
    EXPECT_EQ(r.InventoryCode(), QString());
    EXPECT_FALSE(r.SearchInventory());
    EXPECT_TRUE(ws->messages().empty());
}

TEST_P(RevenueCodeTest, ANearCodeOpensTheListAndTypingNarrowsIt)
{
    // Of the three names offered, HEART STATION SUPPLIES alone begins with this text, so Enter can
    // pick nothing but HP.
    pickByTyping(QStringLiteral("heart station s"));
    auto& r = cashier::revenueCode();
    ASSERT_TRUE(r.ValidateRevenue(QStringLiteral("H")));
    // Inactive and deleted codes are not offered; the box shows the first name listed.
    EXPECT_EQ(listed, 3);
    EXPECT_EQ(opened, QStringLiteral("HEART STATION"));
    EXPECT_EQ(r.RevenueId(), QStringLiteral("HP"));
    EXPECT_EQ(r.LocationID(), QStringLiteral("159"));
}

TEST_P(RevenueCodeTest, NoMatchOrACancelledListKeepsTheLastRevenue)
{
    auto& r = cashier::revenueCode();
    ASSERT_TRUE(r.ValidateRevenue(QStringLiteral("HM")));
    // Text a LIKE or a statement could misread matches nothing.
    for (const QString& code : {QStringLiteral("ZZ"), QStringLiteral("%"), QStringLiteral("H_"), QStringLiteral("'; DROP TABLE x; --")}) {
        ws->clearMessages();
        EXPECT_FALSE(r.ValidateRevenue(code)) << code.toStdString();
        EXPECT_EQ(ws->messageTexts(), QStringList{QStringLiteral("Item does not exists.")});
    }
    // A pick, then the list closed by its frame: no revenue, not the earlier pick.
    pickByTyping(QStringLiteral("HEART STATION S"));
    // Makes HP the current revenue, so the check after the cancelled list can tell HP from the HM
    // chosen at the start.
    ASSERT_TRUE(r.ValidateRevenue(QStringLiteral("HEART")));
    // Takes over from the typing handler, so the next list is closed without a choice.
    ws->onModal(QStringLiteral("frmSearch"), [](QWidget* w) {
        w->show();
        w->close();
        return 0;
    });
    EXPECT_FALSE(r.ValidateRevenue(QStringLiteral("HEART")));
    EXPECT_EQ(r.RevenueId(), QStringLiteral("HP"));
}

TEST_P(RevenueCodeTest, EnterInAnEmptyListPicksNothing)
{
    ws->onModal(QStringLiteral("frmSearch"), [](QWidget* w) {
        auto* list = static_cast<cashier::frmSearch*>(w);
        list->show();
        QTest::keyClicks(list->searchBox(), QStringLiteral("Q"));
        QTest::keyClick(list->searchBox(), Qt::Key_Return);
        // With no seeded name containing a Q there is no row to take, so Enter must leave the list
        // open. Closing it then makes ValidateRevenue return false.
        EXPECT_TRUE(list->isVisible());
        list->close();
        return 0;
    });
    EXPECT_FALSE(cashier::revenueCode().ValidateRevenue(QStringLiteral("HEART")));
}

INSTANTIATE_TEST_SUITE_P(Backends, RevenueCodeTest, ::testing::ValuesIn(support::backends()), support::backendName);

} // namespace
