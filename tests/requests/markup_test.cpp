/*
 * Checks how the stat and holiday percentages reprice the charge grid, both when a box is clicked
 * and at the periodic tick. The fixture seeds the percentages and exams and turns markup on in the
 * session; rows() then fills the grid before either function is called. Amounts are worked out
 * from quantity and cost, so each pass starts from the cost and not from the last marked-up
 * amount. The context carries the boxes in and the gross text out.
 */
#include "platform/ui/charge_grid.h"
#include "requests/markup.h"
#include "support/workstation.h"

#include <gtest/gtest.h>

namespace {

using requests::EntryContext;
using requests::EntryForm;
using requests::MarkupBox;
namespace col = requests::col;

class MarkupTest : public testing::TestWithParam<support::Backend> {
protected:
    // Setting 1 is used for stat alone (20), 2 for the holiday box alone (10) and 3 for both
    // together (50). Exams with IsSpecial 1 are exempt. Codes 00123 and 123 differ only in leading
    // zeros, and just the first is exempt.
    void SetUp() override
    {
        for (const char* sql :
             {"INSERT INTO Cardio..tbhrtMarkup (MarkupID, Markup) VALUES ('1', 20)",
              "INSERT INTO Cardio..tbhrtMarkup (MarkupID, Markup) VALUES ('2', 10)",
              "INSERT INTO Cardio..tbhrtMarkup (MarkupID, Markup) VALUES ('3', 50)",
              "INSERT INTO Build_File..tbCoHsExam (HsExamID, HSExam, IsSpecial) VALUES ('HS001', '2D ECHO', 0)",
              "INSERT INTO Build_File..tbCoHsExam (HsExamID, HSExam, IsSpecial) VALUES ('00123', 'ECG EXEMPT', 1)",
              "INSERT INTO Build_File..tbCoHsExam (HsExamID, HSExam, IsSpecial) VALUES ('123', 'HOLTER', 0)",
              "INSERT INTO Build_File..tbCoHsExam (HsExamID, HSExam, IsSpecial) VALUES ('ABC', 'STRESS EXEMPT', 1)"})
            ws.db().execute(sql);
        ws.session().gIsMarkup = true;
        context.form = EntryForm::InPatient;
    }

    // Charge rows of code, quantity and cost, then the empty entry row.
    void rows(std::initializer_list<std::array<const char*, 3>> charges)
    {
        grid.setCols(9);
        // Two rows more than the charges: row 0, which is never filled here, and the empty entry
        // row at the end. The amount of 999.00 matches no computed result, so finding it later
        // means that the row was not repriced.
        grid.setRows(int(charges.size()) + 2);
        int r = 1;
        for (const auto& c : charges) {
            grid.setTextMatrix(r, col::Code, c[0]);
            grid.setTextMatrix(r, col::Type, "ROUTINE");
            grid.setTextMatrix(r, col::Quantity, c[1]);
            grid.setTextMatrix(r, col::AmtItem, c[2]);
            grid.setTextMatrix(r, col::Amount, "999.00");
            ++r;
        }
    }
    // Starts below row 0 and includes the entry row, so results have one element more than the
    // charges.
    QStringList column(int c) const
    {
        QStringList out;
        for (int r = 1; r < grid.Rows(); ++r)
            out << grid.TextMatrix(r, c);
        return out;
    }

    support::Workstation ws{support::onBackend(GetParam())};
    platform::ui::ChargeGrid grid;
    EntryContext context;
};

TEST_P(MarkupTest, StatClickMarksUpEveryRowAndClearingItPricesThemPlain)
{
    rows({{"HS001", "2", "1000.00"}, {"100001", "3", "12.5"}, {"MD01", "2 pcs", "500"}, {"LB01", "1", "abc"}});
    context.chkStat = true;
    requests::markupClick(grid, context, MarkupBox::Stat);
    // Cost times quantity plus 20 percent: 1000 x 2 gives 2400, 12.5 x 3 gives 45, and "2 pcs"
    // counts as 2, so 500 gives 1200. A cost of "abc" counts as zero. The gross is their sum,
    // 3645.00.
    EXPECT_EQ(column(col::Amount), (QStringList{"2400.00", "45.00", "1200.00", "0.00", "0.00"}));
    EXPECT_EQ(column(col::Type), (QStringList{"STAT", "STAT", "STAT", "STAT", "STAT"})) << "the entry row included";
    EXPECT_EQ(column(col::AmtItem), (QStringList{"1000.00", "12.5", "500", "abc", ""})) << "the cost keeps its price of entry";
    EXPECT_EQ(context.grossText, "3645.00");

    context.chkStat = false;
    requests::markupClick(grid, context, MarkupBox::Stat);
    // Clearing the box returns to the exact plain amounts, 2000 + 37.50 + 1000 = 3037.50, which
    // works because the cost cells were never marked up.
    EXPECT_EQ(column(col::Amount), (QStringList{"2000.00", "37.50", "1000.00", "0.00", "0.00"}));
    EXPECT_EQ(column(col::Type), (QStringList{"ROUTINE", "ROUTINE", "ROUTINE", "ROUTINE", "ROUTINE"}));
    EXPECT_EQ(context.grossText, "3037.50");

    // The holiday box applies its own percentage and leaves the type alone.
    context.chkHolidaySundayAfter5pm = true;
    requests::markupClick(grid, context, MarkupBox::HolidaySundayAfter5pm);
    // 1000 x 2 plus 10 percent is 2200.
    EXPECT_EQ(column(col::Amount).first(), "2200.00");
    EXPECT_EQ(column(col::Type).first(), "ROUTINE");
}

TEST_P(MarkupTest, TickAppliesThePercentageOfTheBoxesAsTheyStand)
{
    struct Case {
        bool stat, holiday;
        const char* amount;
        const char* gross;
    };
    // Both boxes together use their own setting: 1000 plus 50 percent is 1500, not the 1300 that
    // adding 20 and 10 would give.
    const Case cases[] = {
        {true, false, "1200.00", "1200.00"},
        {false, true, "1100.00", "1100.00"},
        {true, true, "1500.00", "1500.00"},
        {false, false, "999.00", ""}, // neither: the grid is left as it is
    };
    for (const Case& c : cases) {
        rows({{"HS001", "1", "1000.00"}});
        // A fresh context empties the gross text, so the last case can show that a tick with no
        // box set writes nothing at all.
        context = {};
        context.chkStat = c.stat;
        context.chkHolidaySundayAfter5pm = c.holiday;
        requests::markupTick(grid, context);
        EXPECT_EQ(grid.TextMatrix(1, col::Amount), c.amount) << c.stat << c.holiday;
        // A tick changes amounts only; the type becomes STAT through a click on the stat box.
        EXPECT_EQ(grid.TextMatrix(1, col::Type), "ROUTINE");
        EXPECT_EQ(context.grossText, c.gross);
    }

    // A changed setting takes effect at the next tick; a typed amount is overwritten.
    context = {};
    context.chkStat = true;
    ws.db().execute("UPDATE Cardio..tbhrtMarkup SET Markup = 30 WHERE MarkupID = '1'");
    // The row is still the one from the last case, quantity 1 at 1000, so the new 30 percent gives
    // 1300. The tick must therefore read the settings again each time.
    grid.setTextMatrix(1, col::Amount, "5.00");
    requests::markupTick(grid, context);
    EXPECT_EQ(grid.TextMatrix(1, col::Amount), "1300.00");
    EXPECT_EQ(ws.session().gMarkupStat, 30);
}

TEST_P(MarkupTest, ExemptExamsAreFoundByTheirCodeAsWritten)
{
    // Exemption depends on the code as text. Read as numbers, 00123 and 123 would be the same exam
    // and one of them would be priced wrongly. The gross is 1000 + 1200 + 1000 + 1200 = 4400.
    rows({{"00123", "1", "1000"}, {"123", "1", "1000"}, {"ABC", "1", "1000"}, {" HS001 ", "1", "1000"}});
    context.chkStat = true;
    requests::markupClick(grid, context, MarkupBox::Stat);
    EXPECT_EQ(column(col::Amount), (QStringList{"1000.00", "1200.00", "1000.00", "1200.00", "0.00"}));
    requests::markupTick(grid, context);
    EXPECT_EQ(column(col::Amount), (QStringList{"1000.00", "1200.00", "1000.00", "1200.00", "0.00"}));
    EXPECT_EQ(context.grossText, "4400.00");
}

TEST_P(MarkupTest, NothingHappensWithoutMarkupAndMissingSettingsMeanNoMarkup)
{
    rows({{"HS001", "2", "1000"}});
    ws.session().gIsMarkup = false;
    context.chkStat = true;
    context.chkHolidaySundayAfter5pm = true;
    // With markup off in the session, neither function touches the grid or the gross, even with
    // both boxes set.
    requests::markupClick(grid, context, MarkupBox::Stat);
    requests::markupTick(grid, context);
    EXPECT_EQ(grid.TextMatrix(1, col::Amount), "999.00");
    EXPECT_EQ(grid.TextMatrix(1, col::Type), "ROUTINE");
    EXPECT_EQ(context.grossText, "");

    ws.session().gIsMarkup = true;
    ws.db().execute("DELETE FROM Cardio..tbhrtMarkup WHERE MarkupID IN ('1', '3')");
    ws.db().execute("UPDATE Cardio..tbhrtMarkup SET Markup = NULL");
    // With only stat set, the click needs setting 1, and the tick below with both boxes needs
    // setting 3. Both rows were deleted, so each prices plainly: 1000 x 2 = 2000.
    context.chkHolidaySundayAfter5pm = false;
    requests::markupClick(grid, context, MarkupBox::Stat);
    EXPECT_EQ(grid.TextMatrix(1, col::Amount), "2000.00");
    context.chkHolidaySundayAfter5pm = true;
    requests::markupTick(grid, context);
    EXPECT_EQ(grid.TextMatrix(1, col::Amount), "2000.00");
    EXPECT_EQ(context.grossText, "2000.00");
}

INSTANTIATE_TEST_SUITE_P(Backends, MarkupTest, testing::ValuesIn(support::backends()), support::backendName);

} // namespace
