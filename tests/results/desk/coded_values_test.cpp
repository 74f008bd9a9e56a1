// The coded interpretations: the pick list a result form takes one from, and
// the administrators' window that keeps them, with its saves that fail.
#include "platform/db/procedures.h"
#include "platform/ui/flex_grid.h"
#include "results/desk/frm_coded_values.h"
#include "results/desk/frm_normal_values.h"
#include "results/desk/install.h"
#include "results/framework/interpretation_pick.h"
#include "session/window_openers.h"
#include "support/failing_procedure.h"
#include "support/workstation.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace results;
using namespace results::desk;

// The procedure does its work, then the transaction it ran in fails at its
// COMMIT (support::installCommitFault first).
class FailingCommitAfter {
public:
    // The procedure must already be registered under this name, since the lookup result is
    // dereferenced at once. The initialiser of real_ reads name_, so name_ has to stay declared
    // before real_.
    explicit FailingCommitAfter(QString name) : name_(std::move(name)), real_(*platform::db::findProcedure(name_))
    {
        // The wrapper calls its own copy of the real procedure. Calling by name from here would
        // find this wrapper again and recurse without end.
        platform::db::registerProcedure(name_, [real = real_](platform::db::Connection& c, const QVariantList& args) {
            auto rows = real(c, args);
            // The rows are already in hand when the fault is planted, so the caller sees a call
            // that worked and meets the failure only when it commits.
            support::provokeCommitFault(c);
            return rows;
        });
    }
    // The fault lasts exactly as long as this object, so the scope that holds it decides which
    // clicks run against it.
    ~FailingCommitAfter() { platform::db::registerProcedure(name_, real_); }

private:
    QString name_;
    platform::db::Procedure real_;
};

// Each test runs once per backend on a freshly seeded workstation. NormalValuesTest builds on this
// fixture and shares its rows, table() and lines().
class CodedValuesTest : public ::testing::TestWithParam<support::Backend> {
protected:
    CodedValuesTest() : ws(support::onBackend(GetParam()))
    {
        // The rows go in as 002, 001, 003 so that insertion order, code order and description
        // order all differ. One interpretation is NULL and one holds a backtick where an
        // apostrophe belongs, which gives the tests both special cases.
        ws.db().execute("INSERT INTO Build_File..tbcoHSNormalValues (Code, Description, Interpretation) VALUES "
                        "('002', 'SINUS TACHYCARDIA', 'Rate above 100.'), ('001', 'NORMAL ECG', NULL), "
                        "('003', 'ATRIAL FIBRILLATION', 'Patient`s rhythm is irregular.')");
        installDeskWindows();
    }
    // Reads the entries straight from the database, one "code|description|interpretation" string
    // each, so a test compares what was stored and not what a window shows. ORDER BY Code makes
    // the last line the highest code.
    QStringList table()
    {
        QStringList out;
        const auto rows = ws.db().query("SELECT Code, Description, Interpretation FROM Build_File..tbcoHSNormalValues ORDER BY Code");
        for (int r = 0; r < rows.size(); ++r)
            out << rows[r].text(0) + "|" + rows[r].text(1) + "|" + rows[r].text(2);
        return out;
    }
    // Opens the pick list, lets the script act on it shown, and answers the pick.
    std::optional<QString> pickWith(std::function<void(frmCodedValues&)> act)
    {
        // The 0 returned here is not the pick: the answer is whatever pickCodedList makes of the
        // window after the script has acted. Capturing act by reference holds because the window
        // opens and ends inside this call.
        ws.onModal("frmCodedValues", [&](QWidget* w) {
            w->show();
            act(static_cast<frmCodedValues&>(*w));
            w->hide();
            return 0;
        });
        return pickCodedList();
    }
    // Row 0 is the heading, so the entries start at row 1 and a list of three has Rows() equal to
    // 4.
    static QStringList lines(platform::ui::FlexGrid& grid, int col)
    {
        QStringList out;
        for (int r = 1; r < grid.Rows(); ++r)
            out << grid.TextMatrix(r, col);
        return out;
    }

    support::Workstation ws;
};

// Select is clicked with no row chosen by the test, and the first row answers: 002, "Rate above
// 100.".
TEST_P(CodedValuesTest, ThePickListGivesTheChosenInterpretationAsStored)
{
    QStringList shown;
    EXPECT_EQ(pickWith([&](frmCodedValues& list) {
                  shown = lines(*list.lvwCoded, 0);
                  QTest::mouseClick(list.cmdSelect, Qt::LeftButton);
              }),
              "Rate above 100.");
    EXPECT_EQ(shown, (QStringList{"002", "001", "003"})) << "the server's order, not sorted";

    // A double click is sent as a click and then a double click at the same point, as a mouse
    // would send them. cellRect gives viewport coordinates, so the events go to the viewport and
    // not to the grid itself.
    const auto doubleClickRow = [](int row) {
        return [row](frmCodedValues& list) {
            const QPoint at = list.lvwCoded->cellRect(row, 1).center();
            QTest::mouseClick(list.lvwCoded->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(list.lvwCoded->viewport(), Qt::LeftButton, {}, at);
        };
    };
    // Rows follow the order 002, 001, 003, so row 3 is code 003 and row 2 is code 001. The
    // backtick comes through unchanged, because this list hands over the stored text.
    EXPECT_EQ(pickWith(doubleClickRow(3)), "Patient`s rhythm is irregular.");
    EXPECT_EQ(pickWith(doubleClickRow(2)), "") << "a null interpretation is empty text";
    // Closing gives no value at all, which a caller can tell apart from the empty text of a picked
    // entry without an interpretation.
    EXPECT_EQ(pickWith([](frmCodedValues& list) { QTest::mouseClick(list.cmdClose, Qt::LeftButton); }), std::nullopt);
}

TEST_P(CodedValuesTest, AnEmptyOrUnreadableListGivesNothing)
{
    ws.db().execute("DELETE FROM Build_File..tbcoHSNormalValues");
    // With no entry to take, Select leaves the list open, and the pick stays without a value once
    // the window goes.
    EXPECT_EQ(pickWith([](frmCodedValues& list) {
                  QTest::mouseClick(list.cmdSelect, Qt::LeftButton);
                  EXPECT_TRUE(list.isVisible());
              }),
              std::nullopt);

    // The server lost.
    auto lost = ws.database().openAnother();
    // The connection is closed and also pointed at a database that does not exist, so opening it
    // again cannot succeed either.
    lost->raw().close();
    lost->raw().setDatabaseName("no_such_database");
    // The session's connection is swapped for the dead one during this pick only. It is put back
    // before the checks, so a failed assertion cannot leave the session on the dead one.
    const auto shared = std::exchange(ws.session().gConnection, lost);
    bool shown = false;
    EXPECT_EQ(pickWith([&](frmCodedValues&) { shown = true; }), std::nullopt);
    ws.session().gConnection = shared;
    // The modal handler did not run, so a list that cannot be read is reported without its window
    // being put up.
    EXPECT_FALSE(shown);
    ASSERT_EQ(ws.messages().size(), 1u);
    EXPECT_TRUE(ws.messageTexts().front().startsWith("ERROR : "));
}

// The base fixture is built first, so the rows are seeded and the windows installed before the
// window member loads.
class NormalValuesTest : public CodedValuesTest {
protected:
    NormalValuesTest()
    {
        window.Form_Load();
        window.show();
    }
    // Clicks in column 2, the description, through the viewport as a user would. Row 1 is the
    // first entry, as row 0 is the heading.
    void clickRow(int row)
    {
        QTest::mouseClick(window.grdNormal->viewport(), Qt::LeftButton, {}, window.grdNormal->cellRect(row, 2).center());
    }
    void click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

    frmNormalValues window;
};

TEST_P(NormalValuesTest, ARowIsShownWithApostrophesAndSavedWithBackticks)
{
    // This window lists by description, unlike the pick list: row 1 is code 003, row 2 is 001 and
    // row 3 is 002. The row numbers in the tests below rest on this order.
    EXPECT_EQ(lines(*window.grdNormal, 2), (QStringList{"ATRIAL FIBRILLATION", "NORMAL ECG", "SINUS TACHYCARDIA"}));
    clickRow(1);
    EXPECT_EQ(window.txtCode->text(), "003");
    EXPECT_EQ(window.txtInterpretation->toPlainText(), "Patient's rhythm is irregular.");
    EXPECT_EQ(window.grdNormal->Row(), 1) << "the chosen row stays chosen after the list is read again";
    // The box shows "Patient's" while the table holds "Patient`s". Saving the row untouched has to
    // turn the apostrophe back, or the table would differ from this copy.
    const QStringList before = table();
    click(window.cmdSave);
    EXPECT_EQ(table(), before);
    EXPECT_EQ(ws.messageTexts(), QStringList{"Data Successfully Saved."});
    EXPECT_EQ(ws.messages().front().title, "Message Alert!");
    EXPECT_FALSE(window.isVisible());
}

// Row 3 is code 002. Its description and interpretation stay in the boxes while the code becomes
// "NEW", and the save files them as 004, the code after 003, leaving the three old entries in
// place.
TEST_P(NormalValuesTest, AddCopiesTheRowShownUnderANewCodeAndTypedApostrophesBecomeBackticks)
{
    clickRow(3);
    click(window.cmdAdd);
    EXPECT_EQ(window.txtCode->text(), "NEW");
    // The cursor is moved to the end first so that the typed words are appended. The apostrophe
    // has already become a backtick in the box, before any save.
    QTest::keyClick(window.txtInterpretation, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(window.txtInterpretation, " It's fast.");
    EXPECT_EQ(window.txtInterpretation->toPlainText(), "Rate above 100. It`s fast.");
    click(window.cmdSave);
    EXPECT_EQ(table().last(), "004|SINUS TACHYCARDIA|Rate above 100. It`s fast.");
    EXPECT_EQ(table().size(), 4);
}

TEST_P(NormalValuesTest, EditNeedsARowWithACode)
{
    // The row is made current without a mouse click, so it is Edit that has to bring code 001 into
    // the boxes.
    window.grdNormal->setCurrentCell(2, 1);
    click(window.cmdEdit);
    EXPECT_EQ(window.txtCode->text(), "001");
    EXPECT_FALSE(window.cmdAdd->isEnabled());
    EXPECT_FALSE(window.cmdEdit->isEnabled());
    EXPECT_FALSE(window.txtCode->isEnabled());
    EXPECT_TRUE(window.txtDescription->isEnabled());
    EXPECT_TRUE(ws.messages().empty());

    ws.db().execute("DELETE FROM Build_File..tbcoHSNormalValues");
    // A second window is loaded after the delete, because the first one still holds the rows it
    // read earlier. The refused Edit leaves Add enabled, so the window has not gone into editing.
    frmNormalValues empty;
    empty.Form_Load();
    empty.show();
    QTest::mouseClick(empty.cmdEdit, Qt::LeftButton);
    EXPECT_EQ(ws.messageTexts(), QStringList{"Sorry no code to edit."});
    EXPECT_TRUE(empty.cmdAdd->isEnabled());
}

TEST_P(NormalValuesTest, DeleteAsksFirst)
{
    clickRow(2);
    ws.answerMessages({platform::ui::vbNo});
    click(window.cmdDel);
    EXPECT_EQ(table().size(), 3);
    EXPECT_TRUE(window.isVisible());
    // The question answered with No is dropped here, so the list checked below holds the messages
    // of the second click alone.
    ws.clearMessages();
    ws.answerMessages({platform::ui::vbYes});
    click(window.cmdDel);
    EXPECT_EQ(ws.messageTexts(), (QStringList{"Are you sure you want to delete?", "Data Successfully Deleted!"}));
    EXPECT_EQ(table(), (QStringList{"002|SINUS TACHYCARDIA|Rate above 100.", "003|ATRIAL FIBRILLATION|Patient`s rhythm is irregular."}));
    EXPECT_FALSE(window.isVisible());
}

TEST_P(NormalValuesTest, AFailedSaveOrDeleteIsReportedAndChangesNothing)
{
    support::installCommitFault(ws.db());
    const QStringList before = table();
    struct Case {
        const char* name;
        // Each case holds a function that makes its fault, not the fault itself: building them in
        // the table would replace all the procedures at once. shared_ptr<void> lets two unrelated
        // classes share the field and still runs the right destructor.
        std::function<std::shared_ptr<void>()> fault;
        bool del;
        const char* message;
    } cases[] = {
        {"lost server on save", [] { return std::make_shared<support::FailingProcedure>("Build_File..spHrt_SaveNormalValues"); }, false,
         "Data Not Successfully Saved."},
        {"failed commit of a save",
         [] { return std::make_shared<FailingCommitAfter>("Build_File..spHrt_SaveNormalValues"); }, false,
         "Data Not Successfully Saved."},
        {"lost server on delete", [] { return std::make_shared<support::FailingProcedure>("Build_File..spHrt_DeleteNormalValues"); }, true,
         "Data Not Successfully Deleted!"},
        {"failed commit of a delete",
         [] { return std::make_shared<FailingCommitAfter>("Build_File..spHrt_DeleteNormalValues"); }, true,
         "Data Not Successfully Deleted!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Choosing the row again reloads its boxes, so the "CHANGED" left by the previous case is
        // gone before it is typed anew.
        clickRow(2);
        window.txtDescription->setText("CHANGED");
        ws.clearMessages();
        {
            // The fault ends with this block, so the next case starts from the real procedure.
            const auto fault = c.fault();
            if (c.del)
                ws.answerMessages({platform::ui::vbYes});
            click(c.del ? window.cmdDel : window.cmdSave);
        }
        ASSERT_FALSE(ws.messageTexts().isEmpty());
        // Just the start of the message is compared, since the rest carries the reason for the
        // failure.
        EXPECT_TRUE(ws.messageTexts().last().startsWith(c.message)) << ws.messageTexts().last().toStdString();
        EXPECT_EQ(table(), before);
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(window.txtDescription->text(), "CHANGED");
    }

    // Saving with nothing loaded names no entry: it is refused, not reported as saved.
    frmNormalValues fresh;
    fresh.Form_Load();
    fresh.show();
    ws.clearMessages();
    QTest::mouseClick(fresh.cmdSave, Qt::LeftButton);
    // value(0) gives an empty string when there is no message, so a silent save fails the check
    // instead of reading past the list.
    EXPECT_TRUE(ws.messageTexts().value(0).startsWith("Data Not Successfully Saved.")) << ws.messageTexts().value(0).toStdString();
    EXPECT_EQ(table(), before);
}

TEST_P(NormalValuesTest, TheMainWindowsEntryShowsIt)
{
    bool shown = false;
    ws.onModal("frmNormalValues", [&](QWidget* w) {
        // Four rows are the heading and the three seeded entries, which shows that the window was
        // loaded before it was put up.
        shown = static_cast<frmNormalValues*>(w)->grdNormal->Rows() == 4;
        return 0;
    });
    session::windows().open<void()>("frmNormalValues");
    EXPECT_TRUE(shown);
}

INSTANTIATE_TEST_SUITE_P(Backends, CodedValuesTest, ::testing::ValuesIn(support::backends()), support::backendName);
// The derived fixture is a suite of its own and needs its own instantiation. The tests written for
// CodedValuesTest do not run again under it.
INSTANTIATE_TEST_SUITE_P(Backends, NormalValuesTest, ::testing::ValuesIn(support::backends()), support::backendName);

} // namespace
