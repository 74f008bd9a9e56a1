/*
 * Checks the window that edits an employee's rights and `clsCheckAccess`, which answers from what
 * was saved. Rights travel as one text of IDs, each led by a bar, such as "|3|18": the window
 * turns it into ticks in a list and back, and the database keeps it. A typical test adds rights,
 * searches, picks a grid row, changes ticks and saves, then reads the table. The pick has to come
 * before a save, because it fills the ticks and enables the button. The suite repeats for each
 * database backend.
 */
#include "platform/ui/flex_grid.h"
#include "session/cls_check_access.h"
#include "session/frm_user_rights.h"
#include "session/window_openers.h"
#include "support/failing_procedure.h"
#include "support/workstation.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using session::clsCheckAccess;
using session::frmUserRights;

namespace {

class UserRightsTest : public testing::TestWithParam<support::Backend> {
protected:
    // Static, because the constructor needs it to build `ws` before the fixture's members exist.
    static support::WorkstationOptions options()
    {
        support::WorkstationOptions o;
        o.backend = GetParam();
        o.demoData = true;
        return o;
    }
    UserRightsTest() : ws(options())
    {
        // The window registry outlives a test, and openers registered in it capture locals of the
        // test by reference. It is cleared before and after, so none is called once those locals
        // are gone.
        session::windows().clear();
        addEmployee(QStringLiteral("2002"), QStringLiteral("SANTOS"), QStringLiteral("Staff nurse"));
        addEmployee(QStringLiteral("2003"), QStringLiteral("SANTIAGO"), QStringLiteral("Technician"));
    }
    ~UserRightsTest() override { session::windows().clear(); }

    void addEmployee(const QString& code, const QString& last, const QString& position)
    {
        // The first name is fixed, which is why a picked employee reads as "SANTOS, ANA".
        ws.db().execute(QStringLiteral("INSERT INTO Password..tbPasswordMain (EmployeeID, LastName, FirstName, Position) VALUES (?, ?, 'ANA', ?)"),
                        {code, last, position});
    }
    void saveRights(const QString& employee, const QString& rights)
    {
        ws.db().call(QStringLiteral("CARDIO..spHeart_SaveUserRights"), {employee, rights, QStringLiteral("1001")});
    }
    QString savedRights(const QString& employee)
    {
        const auto rows = ws.db().query(QStringLiteral("SELECT EmployeeRights FROM Cardio..tbHeartUserRights WHERE EmployeeID = ?"), {employee});
        // Tells an employee without a row from one whose saved text is empty; the two mean
        // different things to the tests below.
        return rows.empty() ? QStringLiteral("<none>") : rows.first().text(0);
    }

    // Searches for the text and picks the grid's row.
    void pick(frmUserRights& w, const QString& search, int row = 1)
    {
        // Goes through the same steps as a user: search, choose a row, double-click. Row 0 holds
        // the headings, so the default of 1 is the first employee found.
        w.findChild<QLineEdit*>(QStringLiteral("txtEmployeeID"))->setText(search);
        w.cmdSearch_Click();
        w.findChild<platform::ui::FlexGrid*>(QStringLiteral("grdUsers"))->setRow(row);
        w.grdUsers_DblClick();
    }
    QStringList ticked(frmUserRights& w)
    {
        QStringList ids;
        auto* list = w.findChild<QListWidget*>(QStringLiteral("lstRights"));
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->checkState() == Qt::Checked)
                ids << list->item(i)->text().right(2).trimmed();
        return ids;
    }
    // Adds ticks to those already there and takes none away.
    void tick(frmUserRights& w, const QStringList& ids)
    {
        auto* list = w.findChild<QListWidget*>(QStringLiteral("lstRights"));
        for (int i = 0; i < list->count(); ++i)
            if (ids.contains(list->item(i)->text().right(2).trimmed()))
                list->item(i)->setCheckState(Qt::Checked);
    }

    support::Workstation ws;
};

TEST_P(UserRightsTest, WithRightsAnswersFromTheEmployeeAskedAbout)
{
    saveRights(QStringLiteral("2002"), QStringLiteral("|3|18"));
    saveRights(QStringLiteral("2003"), QStringLiteral("|1"));
    // One object answers for several employees in turn, so rights read for 2002 must not leak into
    // the answers for 2003.
    clsCheckAccess access;
    struct Case {
        const char* employee;
        const char* id;
        bool expected;
    };
    // IDs are compared whole, not as parts of the text.
    const Case cases[] = {
        {"2002", "3", true},  {"2002", "18", true}, {"2002", "18 ", true}, // the ID is trimmed
        {"2002", "1", false}, {"2002", "8", false},                       // "18" holds no "1" or "8"
        {"2003", "1", true},  {"2003", "3", false}, {"9999", "1", false},  // no saved rights at all
    };
    for (const Case& c : cases)
        EXPECT_EQ(access.WithRights(QString::fromUtf8(c.employee), QString::fromUtf8(c.id)), c.expected) << c.employee << " / " << c.id;
}

TEST_P(UserRightsTest, LoadsTheActiveCatalogueWithTheSaveDisabled)
{
    // Must come before the window is made, which is when the catalogue is loaded. One of the 14
    // entries becomes inactive, so 13 remain.
    ws.db().execute(QStringLiteral("UPDATE Cardio..tbHeartUserSettings SET Status = 'I' WHERE itemid = '12'"));
    frmUserRights w;
    auto* list = w.findChild<QListWidget*>(QStringLiteral("lstRights"));
    ASSERT_EQ(list->count(), 13);
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("Assessment Entry") + QString(120, ' ') + QStringLiteral("1"));
    // A one-digit ID shares its last two characters with the padding, which is why readers of this
    // text trim it.
    EXPECT_EQ(list->item(4)->text().right(2), QStringLiteral(" 5"));
    EXPECT_FALSE(w.findChild<QPushButton*>(QStringLiteral("cmdSave"))->isEnabled());
    EXPECT_FALSE(w.findChild<QGroupBox*>(QStringLiteral("fraRights"))->isEnabled());
    EXPECT_TRUE(w.findChild<QGroupBox*>(QStringLiteral("fmeUsers"))->isHidden());
}

TEST_P(UserRightsTest, SearchPickAndSaveWritesTheRightsAndTheAuditLine)
{
    saveRights(QStringLiteral("2002"), QStringLiteral("|3|18|77"));
    frmUserRights w;
    w.findChild<QLineEdit*>(QStringLiteral("txtEmployeeID"))->setText(QStringLiteral("san"));
    w.cmdSearch_Click();
    auto* grid = w.findChild<platform::ui::FlexGrid*>(QStringLiteral("grdUsers"));
    EXPECT_FALSE(w.findChild<QGroupBox*>(QStringLiteral("fmeUsers"))->isHidden());
    // The headings and two employees: the lower-case "san" finds both SANTOS and SANTIAGO. 2002
    // stands in row 2 although it was added first, so the row must not be taken from the order of
    // insertion.
    ASSERT_EQ(grid->Rows(), 3);
    EXPECT_EQ(grid->TextMatrix(0, 1), QStringLiteral(" Employee Code "));
    EXPECT_EQ(grid->TextMatrix(2, 1), QStringLiteral("2002"));
    EXPECT_EQ(grid->TextMatrix(2, 3), QStringLiteral("Staff nurse"));

    grid->setRow(2);
    w.grdUsers_DblClick();
    EXPECT_EQ(w.findChild<QLineEdit*>(QStringLiteral("txtEmployee"))->text(), QStringLiteral("SANTOS, ANA"));
    EXPECT_EQ(ticked(w), (QStringList{QStringLiteral("3"), QStringLiteral("18")})); // 77 is not in the catalogue
    EXPECT_TRUE(w.findChild<QPushButton*>(QStringLiteral("cmdSave"))->isEnabled());

    // The saved text follows the order of the list, not the order of ticking: 3 and 18 were ticked
    // by the pick, 5 and 10 are added now, and the result is "|3|5|10|18". The 77 has no item to
    // carry a tick, so a save drops it.
    tick(w, {QStringLiteral("5"), QStringLiteral("10")});
    w.cmdSave_Click();
    EXPECT_EQ(savedRights(QStringLiteral("2002")), QStringLiteral("|3|5|10|18"));
    EXPECT_EQ(ws.messageTexts(), QStringList{QStringLiteral("User Rights Updated")});
    EXPECT_EQ(w.result(), QDialog::Accepted);
    const auto log = ws.db().query(QStringLiteral("SELECT EmployeeID, ModuleName, Description FROM Build_File..tbBuildUserLog"));
    ASSERT_EQ(log.size(), 1);
    // The log's employee is the one who saved; the one whose rights changed appears only in the
    // description.
    EXPECT_EQ(log.first().text(0), QStringLiteral("1001"));
    EXPECT_EQ(log.first().text(1), QStringLiteral("User Rights"));
    EXPECT_EQ(log.first().text(2), QStringLiteral("SAVE/EDIT USER RIGHTS; EmployeeCode:2002"));
}

TEST_P(UserRightsTest, TheSearchTakesPercentAndUnderscoreAsTyped)
{
    addEmployee(QStringLiteral("2004"), QStringLiteral("SAN_PEDRO"), QStringLiteral("Clerk"));
    frmUserRights w;
    w.show();
    auto* code = w.findChild<QLineEdit*>(QStringLiteral("txtEmployeeID"));
    auto* grid = w.findChild<platform::ui::FlexGrid*>(QStringLiteral("grdUsers"));
    // Skips the headings and any row with a blank code, so a grid that keeps an empty row after a
    // fruitless search still counts as empty.
    const auto listed = [grid] {
        QStringList codes;
        for (int r = 1; r < grid->Rows(); ++r)
            if (!grid->TextMatrix(r, 1).isEmpty())
                codes << grid->TextMatrix(r, 1);
        return codes;
    };
    QTest::keyClicks(code, QStringLiteral("%"));
    QTest::keyClick(code, Qt::Key_Return);
    EXPECT_EQ(listed(), QStringList()) << "nobody's code or name begins with a percent sign";
    code->clear();
    // As an SQL wildcard the underscore would match one character of any kind and list SANTOS and
    // SANTIAGO too; taken as typed, only SAN_PEDRO begins with it.
    QTest::keyClicks(code, QStringLiteral("san_"));
    QTest::keyClick(code, Qt::Key_Return);
    EXPECT_EQ(listed(), QStringList{QStringLiteral("2004")});
}

TEST_P(UserRightsTest, ASearchThatFailsSaysSoAndKeepsTheWindowAsItWas)
{
    frmUserRights w;
    w.show();
    auto* code = w.findChild<QLineEdit*>(QStringLiteral("txtEmployeeID"));
    QTest::keyClicks(code, QStringLiteral("san"));
    {
        // The failure lasts only to the end of this block, so the click on the search button below
        // reaches the real procedure.
        support::FailingProcedure lost(QStringLiteral("CARDIO..spHeart_SearchHSUsers"));
        QTest::keyClick(code, Qt::Key_Return);
    }
    EXPECT_EQ(ws.messageTexts(), QStringList{QStringLiteral("ERROR : server closed the connection unexpectedly")});
    EXPECT_TRUE(w.findChild<QGroupBox*>(QStringLiteral("fmeUsers"))->isHidden());
    EXPECT_EQ(code->text(), QStringLiteral("san"));
    EXPECT_FALSE(w.findChild<QPushButton*>(QStringLiteral("cmdSave"))->isEnabled());

    // The text is still in the field, so the search can be repeated without typing it again.
    QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("cmdSearch")), Qt::LeftButton);
    EXPECT_EQ(w.findChild<platform::ui::FlexGrid*>(QStringLiteral("grdUsers"))->Rows(), 3);
}

TEST_P(UserRightsTest, NothingTickedSavesAnEmptyTextThatRefusesEveryRight)
{
    saveRights(QStringLiteral("2002"), QStringLiteral("|1|2"));
    frmUserRights w;
    pick(w, QStringLiteral("2002"));
    // Ticks all 14 entries and then none, so the two rights saved before have to disappear as
    // well.
    w.findChild<QCheckBox*>(QStringLiteral("chkSelectAll"))->setChecked(true);
    EXPECT_EQ(ticked(w).size(), 14);
    w.findChild<QCheckBox*>(QStringLiteral("chkSelectAll"))->setChecked(false);
    w.cmdSave_Click();
    EXPECT_EQ(savedRights(QStringLiteral("2002")), QString());
    EXPECT_FALSE(clsCheckAccess().WithRights(QStringLiteral("2002"), QStringLiteral("1")));
}

TEST_P(UserRightsTest, APickShowsOnlyThatEmployeesRights)
{
    saveRights(QStringLiteral("2002"), QStringLiteral("|1|2"));
    saveRights(QStringLiteral("2003"), QStringLiteral("|"));
    frmUserRights w;
    pick(w, QStringLiteral("2002"));
    // The same window is used for both picks; a fresh one would have no earlier ticks to lose.
    pick(w, QStringLiteral("2003"));
    EXPECT_TRUE(ticked(w).isEmpty()); // "|" ticks nothing, and 2002's ticks are gone
}

TEST_P(UserRightsTest, ACodeEditedAfterThePickCannotBeSaved)
{
    frmUserRights w;
    pick(w, QStringLiteral("2002"));
    auto* code = w.findChild<QLineEdit*>(QStringLiteral("txtEmployeeID"));
    code->setFocus();
    // The key is added at the end, turning the picked 2002 into 20023, a code for which no rights
    // were loaded.
    QTest::keyClick(code, Qt::Key_3);
    EXPECT_FALSE(w.findChild<QPushButton*>(QStringLiteral("cmdSave"))->isEnabled());
    // Calling the handler directly passes by the disabled button, so the handler itself has to
    // refuse. Neither the old nor the new code may get a row.
    w.cmdSave_Click();
    EXPECT_EQ(savedRights(QStringLiteral("20023")), QStringLiteral("<none>"));
    EXPECT_EQ(savedRights(QStringLiteral("2002")), QStringLiteral("<none>"));
}

TEST_P(UserRightsTest, F12OpensProgramSettingsAndClosesWithoutSaving)
{
    int opened = 0;
    session::windows().add<void()>(QStringLiteral("frmProgSettings"), [&] { ++opened; });
    frmUserRights w;
    w.show();
    pick(w, QStringLiteral("2002"));
    // A change is pending when F12 is pressed; the last line shows that it was dropped, not saved.
    tick(w, {QStringLiteral("1")});
    QTest::keyClick(w.findChild<QLineEdit*>(QStringLiteral("txtEmployeeID")), Qt::Key_F12);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(w.result(), QDialog::Rejected);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(savedRights(QStringLiteral("2002")), QStringLiteral("<none>"));
}

TEST_P(UserRightsTest, TheFirstAdministratorGetsEveryRightOfTheCatalogue)
{
    ws.db().call(QStringLiteral("CARDIO..spHeart_GrantAllRights"), {QStringLiteral("1001")});
    clsCheckAccess access;
    // The 14 IDs of the catalogue, which is not numbered without gaps: 13 and 15 to 17 are absent.
    for (const char* id : {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "14", "18"})
        EXPECT_TRUE(access.WithRights(QStringLiteral("1001"), QString::fromUtf8(id))) << id;
}

INSTANTIATE_TEST_SUITE_P(Backends, UserRightsTest, testing::ValuesIn(support::backends()), support::backendName);

} // namespace
