/*
 * Drives four settings windows of a session against a prepared workstation and checks three
 * things: what the controls show, which messages appear and which rows end up in the database.
 * Each fixture builds its workstation from the backend parameter, so a test runs once per backend.
 * The windows are constructed without a connection argument, so the fixture has to exist first,
 * and rows a window should load are changed before it is constructed. Controls are reached by
 * object name. Results are read back with separate queries or through a second window, so a value
 * that lives only in a control does not count as stored.
 */
#include "platform/db/error.h"
#include "platform/db/procedures.h"
#include "platform/ui/flex_grid.h"
#include "session/frm_build_formtype.h"
#include "session/frm_build_hrt_forms.h"
#include "session/frm_markup.h"
#include "session/frm_prog_settings.h"
#include "session/main_menu_harness.h"
#include "session/window_openers.h"
#include "support/workstation.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using platform::ui::FlexGrid;

namespace {

// Searches the whole widget tree below w, so controls nested in group boxes are found too. Both
// the object name and the type must match. A miss is recorded with EXPECT because ASSERT cannot be
// used in a function that returns a value; callers use the pointer at once, so the name must
// exist.
template <class T>
T* child(QWidget& w, const char* name)
{
    T* found = w.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

QString text(QWidget& w, const char* box) { return child<QLineEdit>(w, box)->text(); }
// setText replaces the whole content without key events, but the box's maximum length still
// applies: "100" in a two-character box becomes "10".
void type(QWidget& w, const char* box, const QString& value) { child<QLineEdit>(w, box)->setText(value); }
// click() does nothing on a disabled button, so a test that presses one also depends on that
// button being enabled at that point.
void click(QWidget& w, const char* button) { child<QPushButton>(w, button)->click(); }

// The grid row of an exam code; the catalogue lists codes of any kind before them.
int rowOf(const FlexGrid& grid, const char* exam)
{
    // Row 0 holds the headings, so the search starts at 1. The comparison is exact and
    // case-sensitive.
    for (int r = 1; r < grid.Rows(); ++r)
        if (grid.TextMatrix(r, 0) == QLatin1String(exam))
            return r;
    // The failure is recorded but does not end the test. Row 1 is returned so that the caller
    // still gets an index below the heading.
    ADD_FAILURE() << exam << " is not listed";
    return 1;
}

// ---------------------------------------------------------------- markup

class MarkupTest : public testing::TestWithParam<support::Backend> {
protected:
    MarkupTest() : ws(support::onBackend(GetParam(), true)) {}

    // MarkupID -> stored value ("<null>" for a null), in MarkupID order.
    QStringList stored()
    {
        // Reads the table directly rather than through a window, so the list shows what was
        // written. The fixed order lets tests compare it with a literal list, and the marker keeps
        // a NULL distinct from an empty string.
        QStringList out;
        const auto rows = ws.db().query(QStringLiteral("SELECT MarkupID, Markup FROM Cardio..tbhrtMarkup ORDER BY MarkupID"));
        for (int i = 0; i < rows.size(); ++i)
            out << rows[i].text(0) + '=' + (rows[i].isNull(u"Markup") ? QStringLiteral("<null>") : rows[i].text(1));
        return out;
    }
    void fill(session::frmMarkup& w, const QString& stat, const QString& holiday, const QString& both)
    {
        type(w, "txtStat", stat);
        type(w, "txtHoliday", holiday);
        type(w, "txtStatHoliday", both);
    }

    support::Workstation ws;
};

// The two ways a value can be missing are covered together: row 2 does not exist and row 3 exists
// with a NULL. Both have to appear as an empty box, while row 1 still shows its 30.
TEST_P(MarkupTest, LoadsEachRowIntoItsBoxAndLeavesMissingValuesEmpty)
{
    // Both changes come before the window is constructed, because construction is what fills the
    // boxes.
    ws.db().execute(QStringLiteral("DELETE FROM Cardio..tbhrtMarkup WHERE MarkupID = '2'"));
    ws.db().execute(QStringLiteral("UPDATE Cardio..tbhrtMarkup SET Markup = NULL WHERE MarkupID = '3'"));
    session::frmMarkup w;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Markup Settings"));
    EXPECT_EQ(text(w, "txtStat"), QStringLiteral("30"));
    EXPECT_EQ(text(w, "txtHoliday"), QString());
    EXPECT_EQ(text(w, "txtStatHoliday"), QString());
    EXPECT_EQ(child<QLineEdit>(w, "txtStat")->maxLength(), 2);
}

TEST_P(MarkupTest, FirstSaveInsertsTheThreeRowsAndLaterSavesUpdateThem)
{
    // With no rows at all, an update would touch nothing, so the first save has to insert.
    ws.db().execute(QStringLiteral("DELETE FROM Cardio..tbhrtMarkup"));
    {
        session::frmMarkup w;
        fill(w, QStringLiteral("10"), QStringLiteral("25"), QStringLiteral("5"));
        click(w, "cmdSave");
        EXPECT_EQ(w.result(), QDialog::Accepted);
    }
    EXPECT_EQ(stored(), (QStringList{QStringLiteral("1=10"), QStringLiteral("2=25"), QStringLiteral("3=5")}));
    {
        // A second window starts from what the first one stored. That makes this save the update
        // case, and finding 25 in the box proves the round trip.
        session::frmMarkup w;
        EXPECT_EQ(text(w, "txtHoliday"), QStringLiteral("25"));
        type(w, "txtHoliday", QStringLiteral("100")); // two characters at most: 99 is the largest
        click(w, "cmdSave");
    }
    // The typed 100 was cut to "10" by the box, so row 2 goes from 25 to 10. Still having exactly
    // three rows shows that the second save did not insert again.
    EXPECT_EQ(stored(), (QStringList{QStringLiteral("1=10"), QStringLiteral("2=10"), QStringLiteral("3=5")}));
    // One message per save. The size is asserted because the next lines index into the list.
    ASSERT_EQ(ws.messages().size(), 2u);
    EXPECT_EQ(ws.messages()[0].text, QStringLiteral("Data has been successfully saved."));
    EXPECT_EQ(ws.messages()[0].title, QStringLiteral("Message"));
}

// Request entry prices with these values, so only whole percentages are stored.
TEST_P(MarkupTest, RefusesABoxThatIsNotAWholePercentageAndWritesNothing)
{
    // Each value fits into two characters, so the length limit does not alter it and the check on
    // saving has to refuse it. "+5", "-1" and "5." matter because ordinary number parsing could
    // let them through.
    const char* refused[] = {"", " ", "ab", "1a", "-1", "5.", "+5"};
    for (const char* value : refused) {
        ws.clearMessages();
        session::frmMarkup w;
        // The bad value sits between two good ones. A save that wrote box by box while checking
        // would already have stored 15 for row 1, and the comparison with 30, 20 and 50 below
        // would show it.
        fill(w, QStringLiteral("15"), QString::fromLatin1(value), QStringLiteral("40"));
        click(w, "cmdSave");
        EXPECT_EQ(ws.messageTexts(), QStringList{QStringLiteral("Please enter the markup as a whole percentage from 0 to 99.")}) << value;
        EXPECT_NE(w.result(), QDialog::Accepted) << value;
        EXPECT_EQ(stored(), (QStringList{QStringLiteral("1=30"), QStringLiteral("2=20"), QStringLiteral("3=50")})) << value;
    }
    // The accepted edge cases: 0 is the lowest value, and a leading zero or space is allowed but
    // not kept. "07" is stored as 7 and " 9" as 9.
    session::frmMarkup w;
    fill(w, QStringLiteral("0"), QStringLiteral("07"), QStringLiteral(" 9"));
    click(w, "cmdSave");
    EXPECT_EQ(stored(), (QStringList{QStringLiteral("1=0"), QStringLiteral("2=7"), QStringLiteral("3=9")}));
}

// Shows that the three values are saved as one unit, by making the procedure fail for a single
// row.
TEST_P(MarkupTest, AFailingCallRollsTheWholeSaveBackAndKeepsTheWindowOpen)
{
    const QString name = QStringLiteral("Cardio..sp_HrtMarkup");
    // Copies the procedure out of the registry before its name is registered again, so the wrapper
    // can still call it and it can be put back later.
    const platform::db::Procedure real = *platform::db::findProcedure(name);
    // Only the call whose second argument is "3" throws; the others reach the real procedure. Any
    // write of 11 or 12 made before the failure must therefore be undone for the table to read 30
    // and 20 again.
    platform::db::registerProcedure(name, [real](platform::db::Connection& c, const QVariantList& args) {
        if (args.value(1).toString() == QLatin1String("3"))
            throw platform::db::DbError(QStringLiteral("The server went away."));
        return real(c, args);
    });
    session::frmMarkup w;
    fill(w, QStringLiteral("11"), QStringLiteral("12"), QStringLiteral("13"));
    click(w, "cmdSave");
    // The registry is reached by name and does not belong to the window, so the real procedure is
    // put back as soon as the click is over. Otherwise later saves under this name would meet the
    // failing one.
    platform::db::registerProcedure(name, real);

    EXPECT_EQ(ws.messageTexts(), QStringList{QStringLiteral("Data Not Successfully Saved.\nThe server went away.")});
    EXPECT_NE(w.result(), QDialog::Accepted);
    // The typed values stay in the boxes after the failure, so the user can try again without
    // entering them anew.
    EXPECT_EQ(text(w, "txtStat"), QStringLiteral("11"));
    EXPECT_EQ(stored(), (QStringList{QStringLiteral("1=30"), QStringLiteral("2=20"), QStringLiteral("3=50")}));
    // Unchanged rows alone would not show that the transaction had ended. A depth of 0 does.
    EXPECT_EQ(ws.db().transactionDepth(), 0);
}

TEST_P(MarkupTest, CloseStoresNothing)
{
    session::frmMarkup w;
    // 99 is a value that Save would accept and differs from the stored 30, so an unwanted write
    // would be visible.
    type(w, "txtStat", QStringLiteral("99"));
    click(w, "cmdClose");
    EXPECT_EQ(w.result(), QDialog::Rejected);
    EXPECT_TRUE(ws.messages().empty());
    EXPECT_EQ(stored().first(), QStringLiteral("1=30"));
}

// Runs the suite once for each entry of backends(); backendName supplies the suffix that tells the
// runs apart in the test names.
INSTANTIATE_TEST_SUITE_P(Backends, MarkupTest, testing::ValuesIn(support::backends()), support::backendName);

// ---------------------------------------------------------------- form types

class FormTypeTest : public testing::TestWithParam<support::Backend> {
protected:
    FormTypeTest() : ws(support::onBackend(GetParam(), true)) {}

    QString storedType(const QString& exam)
    {
        const auto rows = ws.db().query(QStringLiteral("SELECT FormType FROM Build_File..tbCoHsExam WHERE HsExamID = ?"), {exam});
        return rows.empty() ? QStringLiteral("<none>") : rows.first().text(0);
    }

    support::Workstation ws;
};

TEST_P(FormTypeTest, ListsTheCatalogueAndOpensTheEditorOnlyOnTheLetter)
{
    session::frmBuildFormtype w;
    auto* grid = child<FlexGrid>(w, "mfgrdPatient");
    auto* editor = child<QLineEdit>(w, "txtEntry");
    // The expected size is counted from the table, so the test does not depend on how many exams
    // the seed holds. The extra row is the heading.
    const int exams = ws.db().query(QStringLiteral("SELECT HsExamID FROM Build_File..tbCoHsExam")).size();
    ASSERT_EQ(grid->Rows(), exams + 1);
    EXPECT_EQ(grid->TextMatrix(0, 0), QStringLiteral("HSExamid"));
    EXPECT_EQ(grid->TextMatrix(0, 2), QStringLiteral("Formtype"));
    const int first = rowOf(*grid, "HS001");
    EXPECT_EQ(grid->TextMatrix(first, 2), QStringLiteral("A"));

    // The code and name columns must not open the editor. HS001's neighbour is used so that the
    // letter expected below, "B", differs from the "A" of the first row.
    for (int col : {0, 1}) {
        grid->setCurrentCell(first + 1, col);
        EXPECT_TRUE(editor->isHidden()) << col;
    }
    grid->setCurrentCell(first + 1, 2);
    EXPECT_FALSE(editor->isHidden());
    // The letter is already selected when the editor opens, so the next key typed replaces it
    // instead of being added to it.
    EXPECT_EQ(editor->selectedText(), QStringLiteral("B"));

    // Enter walks down the letters, and from the last exam back to the first.
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(grid->Row(), first + 2);
    // The grid has exams + 1 rows, so the index of the last one is exams. Enter from there must go
    // to row 1, not to the heading in row 0.
    grid->setCurrentCell(exams, 2);
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(grid->Row(), 1);
    EXPECT_EQ(grid->Col(), 2);
    EXPECT_FALSE(editor->isHidden());
}

// Edits two rows but processes once, to show that only the row that is current at that moment is
// written.
TEST_P(FormTypeTest, ProcessStoresOnlyTheCurrentRowsLetterAsTyped)
{
    {
        session::frmBuildFormtype w;
        auto* grid = child<FlexGrid>(w, "mfgrdPatient");
        auto* editor = child<QLineEdit>(w, "txtEntry");
        const int first = rowOf(*grid, "HS001"), second = rowOf(*grid, "HS002");
        grid->setCurrentCell(first, 2);
        QTest::keyClicks(editor, QStringLiteral("x"));
        // Moving to the name column first closes the editor, and the step to column 2 then opens
        // it afresh on HS002.
        grid->setCurrentCell(second, 1);
        grid->setCurrentCell(second, 2);
        QTest::keyClicks(editor, QStringLiteral("q"));
        // The typed letter reaches the grid before Process is pressed, and it stays lower case.
        EXPECT_EQ(grid->TextMatrix(second, 2), QStringLiteral("q"));
        click(w, "cmdProcess");
        EXPECT_EQ(ws.messageTexts(), QStringList{QStringLiteral("Data Successfully Saved.")});
    }
    // The "x" typed for HS001 was never processed, so the table still holds "A".
    EXPECT_EQ(storedType(QStringLiteral("HS001")), QStringLiteral("A"));
    EXPECT_EQ(storedType(QStringLiteral("HS002")), QStringLiteral("q"));
    session::frmBuildFormtype again;
    auto* listed = child<FlexGrid>(again, "mfgrdPatient");
    EXPECT_EQ(listed->TextMatrix(rowOf(*listed, "HS002"), 2), QStringLiteral("q"));
}

TEST_P(FormTypeTest, ProcessOnAnExamRemovedMeanwhileSaysNothingWasSaved)
{
    session::frmBuildFormtype w;
    auto* grid = child<FlexGrid>(w, "mfgrdPatient");
    // The row is looked up while the exam still exists. The delete that follows goes past the open
    // window, whose grid keeps listing HS003.
    const int row = rowOf(*grid, "HS003");
    ws.db().execute(QStringLiteral("DELETE FROM Build_File..tbCoHsExam WHERE HsExamID = 'HS003'"));
    grid->setCurrentCell(row, 2);
    QTest::keyClicks(child<QLineEdit>(w, "txtEntry"), QStringLiteral("Z"));
    // A double click on the grid is a second way to start the save, raised here by emitting the
    // signal directly.
    emit grid->DblClick();
    EXPECT_EQ(ws.messageTexts(), QStringList{QStringLiteral("Exam not found in the catalogue. Nothing was saved.")});
    // The save must not bring the exam back: the missing row is reported, not inserted.
    EXPECT_EQ(storedType(QStringLiteral("HS003")), QStringLiteral("<none>"));
}

TEST_P(FormTypeTest, AnEmptyCatalogueOffersNothingToEditOrSave)
{
    ws.db().execute(QStringLiteral("DELETE FROM Build_File..tbCoHsExam"));
    session::frmBuildFormtype w;
    EXPECT_EQ(child<FlexGrid>(w, "mfgrdPatient")->Rows(), 1);
    // With only the heading row there is no exam to save, so pressing the button must raise
    // neither a success nor an error message.
    click(w, "cmdProcess");
    EXPECT_TRUE(ws.messages().empty());
}

INSTANTIATE_TEST_SUITE_P(Backends, FormTypeTest, testing::ValuesIn(support::backends()), support::backendName);

// ---------------------------------------------------------------- program settings

class ProgramSettingsTest : public testing::TestWithParam<support::Backend> {
protected:
    ProgramSettingsTest() : ws(support::onBackend(GetParam(), true)) {}

    QString entry(const QString& code)
    {
        const auto rows = ws.db().query(QStringLiteral("SELECT Description, Status FROM Cardio..tbHeartUserSettings WHERE itemid = ?"), {code});
        return rows.empty() ? QStringLiteral("<none>") : rows.first().text(0) + '|' + rows.first().text(1);
    }
    // Inside this fixture it hides the free function of the same name. It searches column 1, where
    // this grid keeps its code, and returns -1 without recording a failure, so tests can assert on
    // whether a code is listed.
    int rowOf(FlexGrid* grid, const QString& code)
    {
        for (int r = 1; r < grid->Rows(); ++r)
            if (grid->TextMatrix(r, 1) == code)
                return r;
        return -1;
    }
    // Sets the row and then calls the click handler itself, so no mouse position is needed. The
    // code has to be listed, since the row found is used unchecked.
    void choose(session::frmProgSettings& w, const QString& code)
    {
        auto* grid = child<FlexGrid>(w, "grdAccess");
        grid->setRow(rowOf(grid, code));
        w.grdAccess_Click();
    }
    // Looks the control up as a plain QWidget, so it works for buttons and the group box alike.
    // isEnabled also reports false for a control inside a disabled parent.
    bool enabled(QWidget& w, const char* name) { return child<QWidget>(w, name)->isEnabled(); }

    support::Workstation ws;
};

TEST_P(ProgramSettingsTest, LoadsEveryEntryWithOnlyAddAndEditEnabled)
{
    session::frmProgSettings w;
    auto* grid = child<FlexGrid>(w, "grdAccess");
    EXPECT_EQ(grid->Rows(), 16); // 15 entries under the heading row
    EXPECT_EQ(grid->TextMatrix(0, 1), QStringLiteral("Code"));
    EXPECT_EQ(grid->TextMatrix(1, 1), QStringLiteral("1"));
    EXPECT_EQ(grid->TextMatrix(1, 2), QStringLiteral("Assessment Entry"));
    EXPECT_EQ(grid->ColWidth(2), 2800);
    EXPECT_FALSE(enabled(w, "cmdSave"));
    EXPECT_FALSE(enabled(w, "fmeProperties"));
    EXPECT_TRUE(enabled(w, "cmdAdd"));
    EXPECT_TRUE(enabled(w, "cmdEdit"));
}

TEST_P(ProgramSettingsTest, AddSavesANewEntryUnderTheNextCodeAndListsItAgain)
{
    {
        session::frmProgSettings w;
        click(w, "cmdAdd");
        // The code box shows a placeholder while adding; the real code appears once the entry is
        // saved.
        EXPECT_EQ(text(w, "txtCode"), QStringLiteral("(NEW)"));
        EXPECT_TRUE(child<QCheckBox>(w, "chkStatus")->isChecked());
        EXPECT_FALSE(enabled(w, "cmdAdd"));
        type(w, "txtDescription", QStringLiteral("Late Charges"));
        click(w, "cmdSave");
        ASSERT_EQ(ws.messages().size(), 1u);
        EXPECT_EQ(ws.messages()[0].text, QStringLiteral("Record Successfully Added"));
        EXPECT_EQ(ws.messages()[0].style, platform::ui::vbInformation);
        EXPECT_EQ(ws.messages()[0].title, platform::ui::kApplicationTitle);
        // The seed has 15 entries, yet the new code is 19 and not 16. The next code therefore does
        // not follow from the number of rows.
        EXPECT_NE(rowOf(child<FlexGrid>(w, "grdAccess"), QStringLiteral("19")), -1);
        EXPECT_FALSE(enabled(w, "cmdSave"));
        EXPECT_TRUE(enabled(w, "cmdAdd"));
        EXPECT_TRUE(enabled(w, "fmeProperties"));
    }
    EXPECT_EQ(entry(QStringLiteral("19")), QStringLiteral("Late Charges|A"));
    // A newly opened window has only the database to load from, so finding 19 there shows the
    // entry was stored and not merely added to the first grid.
    session::frmProgSettings reopened;
    EXPECT_NE(rowOf(child<FlexGrid>(reopened, "grdAccess"), QStringLiteral("19")), -1);
}

TEST_P(ProgramSettingsTest, AnEntryChosenFromTheListIsUpdatedInPlace)
{
    session::frmProgSettings w;
    click(w, "cmdAdd");
    choose(w, QStringLiteral("13")); // chosen after Add: the save becomes an update
    EXPECT_EQ(text(w, "txtCode"), QStringLiteral("13"));
    EXPECT_EQ(text(w, "txtDescription"), QStringLiteral("Receivable Entry"));
    EXPECT_FALSE(child<QCheckBox>(w, "chkStatus")->isChecked());
    type(w, "txtDescription", QStringLiteral("Receivable Entry (late charges)"));
    child<QCheckBox>(w, "chkStatus")->setChecked(true);
    click(w, "cmdSave");

    // The second route to an update: choose, then Edit. Only the status is changed, so the
    // description must come back as it was while the status turns to "I".
    choose(w, QStringLiteral("7"));
    click(w, "cmdEdit");
    child<QCheckBox>(w, "chkStatus")->setChecked(false);
    click(w, "cmdSave");

    EXPECT_EQ(entry(QStringLiteral("13")), QStringLiteral("Receivable Entry (late charges)|A"));
    EXPECT_EQ(entry(QStringLiteral("7")), QStringLiteral("Result Inquiry|I"));
    // Still 15 entries: the Add pressed at the start left no extra row behind once an existing
    // entry was chosen.
    EXPECT_EQ(ws.db().query(QStringLiteral("SELECT itemid FROM Cardio..tbHeartUserSettings")).size(), 15);
}

TEST_P(ProgramSettingsTest, ASearchThatFindsNothingKeepsTheList)
{
    session::frmProgSettings w;
    auto* grid = child<FlexGrid>(w, "grdAccess");
    // The spaces and capitals are deliberate input: the search has to ignore both to find "All
    // Patient Census".
    type(w, "txtSearchText", QStringLiteral(" CENSUS "));
    click(w, "cmdSearch");
    // Two matches below the heading. The assertion guards the read of row 2.
    ASSERT_EQ(grid->Rows(), 3);
    EXPECT_EQ(grid->TextMatrix(2, 2), QStringLiteral("All Patient Census"));
    type(w, "txtSearchText", QStringLiteral("no such entry"));
    click(w, "cmdSearch");
    // Still the two matches of the previous search: a search without a hit neither empties the
    // grid nor brings back the full list.
    EXPECT_EQ(grid->Rows(), 3);
}

TEST_P(ProgramSettingsTest, ASearchTakesPercentAndUnderscoreAsTyped)
{
    // Percent and underscore are wildcards in an SQL LIKE pattern. Taken that way, "%" would match
    // all 17 entries and give 18 rows; taken as typed, it finds only code 50, which gives 2.
    ws.db().execute(QStringLiteral("INSERT INTO Cardio..tbHeartUserSettings (itemid, Description, Status) VALUES "
                                   "('50', 'Discount 100% Paid', 'A'), ('51', 'Ward_Notes', 'A')"));
    session::frmProgSettings w;
    w.show();
    auto* grid = child<FlexGrid>(w, "grdAccess");
    auto* search = child<QLineEdit>(w, "txtSearchText");
    // The first element fixes the type as a pair of const char pointers, which lets the second be
    // written as a bare braced list.
    for (const auto& [typed, code] : {std::pair{"%", "50"}, {"_", "51"}}) {
        // Key clicks add to what is in the box, so the character from the previous round has to go
        // first.
        search->clear();
        QTest::keyClicks(search, QString::fromLatin1(typed));
        QTest::mouseClick(child<QPushButton>(w, "cmdSearch"), Qt::LeftButton);
        ASSERT_EQ(grid->Rows(), 2) << typed;
        EXPECT_EQ(grid->TextMatrix(1, 1), QString::fromLatin1(code)) << typed;
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, ProgramSettingsTest, testing::ValuesIn(support::backends()), support::backendName);

// ---------------------------------------------------------------- result form settings

class ResultFormSettingsTest : public testing::TestWithParam<support::Backend> {
protected:
    // Messages raised while the workstation and main window were set up are dropped, so each test
    // sees only its own.
    ResultFormSettingsTest() : main(support::onBackend(GetParam(), true)) { main.ws.clearMessages(); }

    // Processes the exam's row after a click on its name.
    void process(session::frmBuildHrtForms& w, const QString& exam)
    {
        auto* grid = child<FlexGrid>(w, "mfgrdPatient");
        for (int r = 1; r < grid->Rows(); ++r)
            if (grid->TextMatrix(r, 0) == exam) {
                // Selects the name in column 1, as a user would, and relies on the window to move
                // the current cell to the code.
                grid->setCurrentCell(r, 1);
                break;
            }
        // The button is pressed whether or not the loop found the exam, so callers must pass one
        // that is listed; otherwise the row that was current before is processed.
        click(w, "cmdProcess");
    }
    // A settings window opener that records every instance it makes.
    std::function<QWidget*()> maker(const QString& name, bool mdiChild)
    {
        // The returned function writes to the fixture through this, so it may only be called while
        // the fixture is alive. The widget class and the MDIChild property change together: a
        // plain widget for a child window, a dialog for a modal one.
        return [this, name, mdiChild] {
            auto* w = mdiChild ? new QWidget : new QDialog;
            w->setObjectName(name);
            w->setProperty("MDIChild", mdiChild);
            made << w;
            return w;
        };
    }

    support::MainMenuHarness main;
    // A QPointer turns null when its widget is destroyed, so the list records what was made
    // without owning it and can show whether it was released.
    QList<QPointer<QWidget>> made;
};

TEST_P(ResultFormSettingsTest, ClickingAnExamNameHighlightsTheWholeRowOnItsCode)
{
    session::frmBuildHrtForms w;
    auto* grid = child<FlexGrid>(w, "mfgrdPatient");
    EXPECT_EQ(grid->TextMatrix(0, 1), QStringLiteral("HSExam"));
    EXPECT_EQ(grid->ColWidth(0), 2200);
    // Selecting column 1 ends with the current cell in column 0 and the selection stretched to
    // column 1. The grid's Text() therefore yields the code HS004 and not the exam's name.
    grid->setCurrentCell(rowOf(*grid, "HS004"), 1);
    EXPECT_EQ(grid->Col(), 0);
    EXPECT_EQ(grid->ColSel(), 1);
    EXPECT_EQ(grid->Text(), QStringLiteral("HS004"));
}

TEST_P(ResultFormSettingsTest, ASettingsWindowOpensModalOverTheMainWindowANewOneEachTime)
{
    // HS011's result-form letter in the catalogue is "K"; its settings letter is "B".
    session::windows().add<QWidget*()>(QStringLiteral("frmCarotidNormal"), maker(QStringLiteral("frmCarotidNormal"), false));
    QList<QWidget*> owners;
    // Answers the modal window in place of a user. The parent is noted here because the window is
    // gone by the time the assertions run.
    main.ws.onModal(QStringLiteral("frmCarotidNormal"), [&](QWidget* shown) {
        owners << shown->parentWidget();
        return 0;
    });
    session::frmBuildHrtForms w;
    process(w, QStringLiteral("HS011"));
    process(w, QStringLiteral("HS011"));
    // Both windows belong to the main window and not to the settings list that opened them.
    EXPECT_EQ(owners, (QList<QWidget*>{main.window.get(), main.window.get()}));
    ASSERT_EQ(made.size(), 2);
    EXPECT_TRUE(made[0].isNull() && made[1].isNull()); // each released once it closed
    EXPECT_TRUE(main.ws.messages().empty());
}

TEST_P(ResultFormSettingsTest, AChildWindowOfTheMainWindowOpensModeless)
{
    session::windows().add<QWidget*()>(QStringLiteral("frmArterialLowerNormal"), maker(QStringLiteral("frmArterialLowerNormal"), true));
    // Set only if the window is shown modally, so it must still be false after processing.
    bool modal = false;
    main.ws.onModal(QStringLiteral("frmArterialLowerNormal"), [&](QWidget*) {
        modal = true;
        return 0;
    });
    session::frmBuildHrtForms w;
    process(w, QStringLiteral("HS004"));
    EXPECT_FALSE(modal);
    const auto windows = main.window->mdiArea()->subWindowList();
    ASSERT_EQ(windows.size(), 1);
    // The main window wraps the widget in a subwindow, so the comparison is with the inner widget.
    // value(0) gives a null pointer instead of failing if nothing was made.
    EXPECT_EQ(windows.first()->widget(), made.value(0).data());
}

TEST_P(ResultFormSettingsTest, WithoutASettingsWindowProcessSaysSo)
{
    // The letters are changed before the window is constructed, so the cases do not depend on when
    // it reads them.
    auto& db = main.ws.db();
    db.execute(QStringLiteral("INSERT INTO Cardio..tbcohrtexam (hsexamid, FormType) VALUES ('HS001', 'b')"));
    db.execute(QStringLiteral("INSERT INTO Cardio..tbcohrtexam (hsexamid, FormType) VALUES ('HS003', 'E')"));
    db.execute(QStringLiteral("UPDATE Cardio..tbcohrtexam SET FormType = ' ' WHERE hsexamid = 'HS013'"));
    const QString none = QStringLiteral("There is no settings form for this exam.");
    struct Case {
        const char* exam;
        QString message;
    };
    const Case cases[] = {
        {"HS021", none},                           // "A": its window is not built in
        {"HS001", none},                           // a lower-case letter matches none
        {"HS003", none},                           // a letter beyond "D"
        {"HS013", none},                           // an empty letter
        {"HS005", QStringLiteral("No data found.")}, // no settings row at all
    };
    session::frmBuildHrtForms w;
    for (const Case& c : cases) {
        // One window serves all the cases, so the messages are cleared each round and the
        // comparison covers a single exam.
        main.ws.clearMessages();
        process(w, QString::fromLatin1(c.exam));
        EXPECT_EQ(main.ws.messageTexts(), QStringList{c.message}) << c.exam;
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, ResultFormSettingsTest, testing::ValuesIn(support::backends()), support::backendName);

} // namespace
