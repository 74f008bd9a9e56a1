// The staff row as a person uses it: what Enter in either box and the "..."
// button find and write, by the box the rule reads and the name style, and
// what the row keeps, clears and loads.
#include "results/framework/result_parts.h"
#include "support/workstation.h"
#include "result_fixture.h"

#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace results;
using Key = StaffLookupRule::Key;

class StaffRowTest : public ::testing::TestWithParam<support::Backend> {
protected:
    StaffRowTest() : ws(support::onBackend(GetParam()))
    {
        results_test::seedRequest(ws.db());
        // The doctor list picks its first match for the typed text.
        ws.onModal("frmSearchList", [](QWidget* w) {
            QTest::keyClick(w->findChild<QLineEdit*>("txtSearch"), Qt::Key_Return);
            return static_cast<QDialog*>(w)->result();
        });
        window.show();
    }
    support::Workstation ws;
    QWidget window;
};

TEST_P(StaffRowTest, EnterLooksUpByTheBoxItsRuleReadsAndWritesTheStyle)
{
    const struct Case {
        Key key;
        const char* typed;
        NameStyle style;
        bool capitals;
        const char *shown, *code, *name; // the typed box before Enter, then the row after it
    } cases[] = {
        {Key::CodeBox, "D1", NameStyle::DrFirstLast, false, "D1", "D1", "DR. JOSE REYES"},
        {Key::CodeBox, "r1", NameStyle::DrLastCommaFirstMiddle, true, "R1", "R1", "DR. SANTOS,ANA "},
        {Key::NameBox, "reyes", NameStyle::LastCommaFirstMiddle, true, "REYES", "D1", "REYES,JOSE MARIA"},
        {Key::NameBox, "santos", NameStyle::DrFirstMiddleLast, false, "santos", "R1", "DR. ANA  SANTOS"},
        // Nothing begins with the text: the row stays as typed.
        {Key::CodeBox, "X9", NameStyle::DrFirstLast, false, "X9", "X9", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const StaffLookupRule rule{c.key, c.style};
        StaffRow row(&window, "txtDoctorID", "cmdDoctor", "txtDoctor", rule, rule, {.capitals = c.capitals});
        QLineEdit* typed = c.key == Key::CodeBox ? row.code : row.name;
        QTest::keyClicks(typed, QString::fromLatin1(c.typed));
        EXPECT_EQ(typed->text(), c.shown);
        QTest::keyClick(typed, Qt::Key_Return);
        EXPECT_EQ(row.code->text(), c.code);
        EXPECT_EQ(row.name->text(), c.name);
    }
}

TEST_P(StaffRowTest, TheButtonTakesItsOwnRuleAndOnlyAKeepingRuleKeepsTheCode)
{
    StaffLookupRule enter{Key::NameBox, NameStyle::LastCommaFirstMiddle};
    enter.keepsCode = true;
    StaffRow row(&window, "txtReaderID", "cmdReader", "txtReader", {Key::CodeBox, NameStyle::DrFirstLast}, enter);
    row.code->setText("R1");
    QTest::mouseClick(row.button, Qt::LeftButton);
    EXPECT_EQ(row.name->text(), "DR. ANA SANTOS");
    EXPECT_EQ(row.keptCode(), "");

    row.name->setText("reyes");
    QTest::keyClick(row.name, Qt::Key_Return);
    EXPECT_EQ(row.code->text(), "D1");
    EXPECT_EQ(row.keptCode(), "D1");
    // Enter in the box the rule does not read looks nothing up.
    row.code->setText("R1");
    QTest::keyClick(row.code, Qt::Key_Return);
    EXPECT_EQ(row.name->text(), "REYES,JOSE MARIA");
}

TEST_P(StaffRowTest, AnEmptiedCodeClearsTheNameAndALoadedNameTakesTheTitle)
{
    // The list closes without a pick.
    ws.onModal("frmSearchList", [](QWidget* w) { return static_cast<QDialog*>(w)->result(); });
    StaffLookupRule byCode{Key::CodeBox, NameStyle::DrFirstMiddleLast};
    byCode.clearsWhenEmpty = true;
    StaffRow row(&window, "txtDoctorId", "cmdDoctor", "txtDoctor", byCode, byCode, {.drOnLoad = true});
    row.load("D1", "JOSE REYES");
    EXPECT_EQ(row.name->text(), "DR. JOSE REYES");
    row.code->clear();
    QTest::keyClick(row.code, Qt::Key_Return);
    EXPECT_EQ(row.name->text(), "");
    row.load("", "");
    EXPECT_EQ(row.name->text(), "");
}

INSTANTIATE_TEST_SUITE_P(Backends, StaffRowTest, ::testing::ValuesIn(support::backends()), support::backendName);

} // namespace
