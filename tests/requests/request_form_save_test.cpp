// The two request forms' save buttons: what the clerk is told, what stays on
// the form, and the slip printed after a good save only.
#include "platform/db/error.h"
#include "platform/db/procedures.h"
#include "request_form_fixture.h"
#include "support/call_recorder.h"
#include "support/save_faults.h"
#include "support/test_database.h"

#include <QApplication>

namespace {

using requests::RequestFormBase;
using support::RequestFormTest;

// Fixture for the save tests. open() gives either form with a doctor already filled in, charge()
// puts lines into its grid, and requestsSaved() counts what reached the database. Messages collect
// in ws and report names in printed_.
class RequestFormSaveTest : public RequestFormTest {
protected:
    void SetUp() override
    {
        // This override replaces the base SetUp, so the base has to be called by hand, and it runs
        // before the print capture is switched on.
        RequestFormTest::SetUp();
        capturePrints();
    }

    // Filling in the doctor here means that a save refused for want of one happens only where a
    // test clears the box again.
    RequestFormBase& open(bool inPatientForm)
    {
        // The casts give both branches of the conditional one type; the two forms are different
        // classes.
        RequestFormBase& form = inPatientForm ? static_cast<RequestFormBase&>(openIn(inPatient(QStringLiteral("A001"))))
                                          : static_cast<RequestFormBase&>(openOut(outPatient(QStringLiteral("V001"))));
        form.txtDoctorID->setText(QStringLiteral("D02"));
        form.txtDoctor->setText(QStringLiteral("CRUZ, ANA B"));
        return form;
    }

    // Writes the cells directly instead of sending keys, so a test can put in a code or amount of
    // its choice without typing it. The one amount goes into both Amt/Item and Amount, whatever
    // the quantity.
    static void charge(RequestFormBase& form, int row, const char* code, const char* amount, const char* quantity = "1")
    {
        auto& g = *form.grdInput;
        // Row 0 holds the captions, and an empty entry row is kept below the line being written.
        // For row 1 in a grid of 2 rows, 2 <= 2 holds and the grid grows to 3.
        if (g.Rows() <= row + 1)
            g.setRows(row + 2);
        const QStringList cells = {"HS", QString::fromLatin1(code), "EXAM", "ROUTINE", QString::fromLatin1(quantity), QString::fromLatin1(amount),
                                   QString::fromLatin1(amount), "HS"};
        // The first entry of cells lands in column 1, because column 0 is the fixed one: "HS" goes
        // to column 1 and the code to column 2.
        for (int c = 0; c < cells.size(); ++c)
            g.setTextMatrix(row, c + 1, cells[c]);
    }

    // Counts the whole table with no filter, so 0 means that no save in the test so far has left a
    // row, whichever form made it.
    qint64 requestsSaved()
    {
        return ws->db().query(QStringLiteral("SELECT COUNT(*) AS n FROM Cardio..tbHrtMaster")).first().integer(u"n");
    }

};

// Both forms go through the same steps in one test body, against the same database.
TEST_P(RequestFormSaveTest, SaveAndPrintSavesClosesAndPrintsTheSlip)
{
    for (const bool inPatientForm : {true, false}) {
        // Messages and prints add up over the passes and are compared as whole lists, so the
        // second form would fail on the first one's entries without this.
        ws->clearMessages();
        printed_.clear();
        RequestFormBase& form = open(inPatientForm);
        charge(form, 1, "E2", "2000.00");
        form.cmdSavePrint_Click();
        EXPECT_EQ(ws->messageTexts(), QStringList{"Data Successfully Saved!"});
        EXPECT_FALSE(form.isOpen());
        EXPECT_FALSE(form.UnsavedChanges);
        EXPECT_TRUE(form.ChargeSlip().startsWith(QLatin1Char('C')));
        EXPECT_EQ(printed_, QStringList{"ChargeSlip.RPT"});
        // Reading the row back by the form's own slip number shows two things at once: that the
        // number on the form is the one stored, and that the row carries the type of the form that
        // wrote it.
        EXPECT_EQ(ws->db()
                      .query(QStringLiteral("SELECT PatientType FROM Cardio..tbHrtMaster WHERE RefNum = ?"), {form.ChargeSlip()})
                      .first()
                      .text(u"PatientType"),
                  inPatientForm ? QStringLiteral("I") : QStringLiteral("O"));
    }
}

// Runs seven refusals on both forms. Each has to give exactly one message, leave the form open and
// store nothing.
TEST_P(RequestFormSaveTest, RefusedSavesWriteNothingAndKeepTheForm)
{
    // A null code means that no line is charged. The defaults for amount and quantity are good
    // values, so a case names them only where they matter.
    struct Case {
        const char* name;
        bool clearDoctor;
        const char* code;
        const char* message;
        const char* amount = "10.00";
        const char* quantity = "1";
    };
    // The bad amount "1O.00" has a capital letter O where the zero would be. The quantity case
    // repeats "10.00" because the members are filled by position. The credit case makes amount and
    // quantity both negative, and the message is about the quantity.
    const Case cases[] = {
        {"no doctor", true, "E2", "Pls. supply requesting doctor."},
        {"no rows", false, nullptr, "Data Not Successfully Saved.\nNothing to save."},
        {"unknown exam", false, "XX9",
         "Data Not Successfully Saved.\nRow 1: the exam XX9 is not in the exam catalogue. Have it added to the catalogue, or enter "
         "a code it knows, then save again."},
        {"zero price", false, "E2", "Data Not Successfully Saved.\nRow 1: the exam E2 has no price.", "0.00"},
        {"amount no number", false, "E2", "Data Not Successfully Saved.\nRow 1: the amount \"1O.00\" is not a number.", "1O.00"},
        {"quantity no number", false, "E2", "Data Not Successfully Saved.\nRow 1: the quantity \"one\" is not a number.", "10.00", "one"},
        {"credit", false, "E2",
         "Data Not Successfully Saved.\nRow 1: the quantity of E2 is below zero. A charge is taken back by its cancellation.", "-10.00",
         "-1"},
    };
    for (const bool inPatientForm : {true, false}) {
        for (const auto& c : cases) {
            ws->clearMessages();
            RequestFormBase& form = open(inPatientForm);
            // Has to come after open(), which fills the doctor in.
            if (c.clearDoctor)
                form.txtDoctorID->clear();
            if (c.code)
                charge(form, 1, c.code, c.amount, c.quantity);
            form.cmdSave_Click();
            EXPECT_EQ(ws->messageTexts(), QStringList{QString::fromLatin1(c.message)}) << c.name;
            EXPECT_TRUE(form.isOpen()) << c.name;
            EXPECT_EQ(requestsSaved(), 0) << c.name;
            // A refused save leaves the form on screen, so it is put away here before the next
            // case opens another.
            form.hide();
        }
    }
    // Checked once, after all fourteen refusals. The counter has no row at all, so a refusal uses
    // up no slip number and leaves no gap in the sequence.
    EXPECT_TRUE(ws->db().query(QStringLiteral("SELECT * FROM Cardio..tbCounters WHERE CounterName = 'ChargeSlip'")).empty())
        << "no slip number was drawn";
}

// Entering a quantity and ticking the markup box both recalculate a line after its look-up.
// Neither may turn a missing rate into a price that the save accepts.
TEST_P(RequestFormSaveTest, AnExamWithoutARateIsRefusedWhateverLaterWroteItsAmount)
{
    // This patient's room, R900, leads to the room class "Z" named in the message below, for which
    // E1 has no rate.
    ws->db().execute(QStringLiteral("INSERT INTO Patient_Data..tbPatient (IdNum, HospNum, AdmDate, RoomID, AccountNum, AttendingDr1, Age) "
                                    "VALUES ('A002', 'H001', ?, 'R900', 'ACC1', 'D01', '54')"),
                     {QDateTime(QDate(2024, 3, 4), QTime(9, 30))});
    // The markup takes both this row, with its 20, and the session flag set on the next line,
    // before the form is opened.
    ws->db().execute(QStringLiteral("INSERT INTO Cardio..tbhrtMarkup (MarkupID, Markup) VALUES ('1', 20)"));
    ws->session().gIsMarkup = true;
    const QString refused = QStringLiteral("Data Not Successfully Saved.\nRow 1: the exam E1 has no price.");
    auto& form = openIn(inPatient(QStringLiteral("A002")));
    typeCode(form, 1, QStringLiteral("E1"));
    // Asserted, because the rest of the test means nothing if the look-up did find a rate.
    ASSERT_EQ(ws->messageTexts(), QStringList{"This exam has no rate for room class \"Z\"."});
    ws->clearMessages();

    // With no rate to multiply, Enter in Quantity must not leave an amount that passes for a
    // price.
    typeCell(form, 1, requests::col::Quantity, QStringLiteral("2"));
    form.cmdSave_Click();
    EXPECT_EQ(ws->messageTexts(), QStringList{refused}) << "after Enter in Quantity";
    ws->clearMessages();

    form.chkStat->setChecked(true);
    // The rate cell must still be empty after the box is ticked. An Amount of "0.00" would look
    // like a worked-out price, so that text is ruled out too.
    EXPECT_TRUE(form.grdInput->TextMatrix(1, requests::col::AmtItem).isEmpty());
    EXPECT_NE(form.grdInput->TextMatrix(1, requests::col::Amount), "0.00") << "the markup prices no line without a rate";
    form.cmdSave_Click();
    EXPECT_EQ(ws->messageTexts(), QStringList{refused}) << "after the markup";
    EXPECT_EQ(requestsSaved(), 0);
}

// On the ward's road the Code column is locked: the message says what the clerk can do.
TEST_P(RequestFormSaveTest, AWardExamTheCatalogueDoesNotKnowIsRefusedWithWhatToDo)
{
    // The unknown code arrives with a request of the ward and is not typed, so no look-up message
    // comes up before the save.
    wardRequest(QStringLiteral("NR1"), QStringLiteral("V001"), QStringLiteral("O"), QStringLiteral("ZZ9"), QStringLiteral("1"),
                QStringLiteral("500"));
    auto& form = openOut(outPatient(QStringLiteral("V001"), true));
    ASSERT_EQ(form.grdInput->TextMatrix(1, requests::col::Code), "ZZ9");
    // The Code column of this form is open to typing when it is not filled from the ward's
    // requests; here the clerk cannot overwrite ZZ9.
    EXPECT_TRUE(form.grdInput->isColumnLocked(requests::col::Code));
    form.cmdSave_Click();
    EXPECT_EQ(ws->messageTexts(), QStringList{"Data Not Successfully Saved.\nRow 1: the exam ZZ9 is not in the exam catalogue. Have it added "
                                              "to the catalogue, or enter a code it knows, then save again."});
    EXPECT_EQ(requestsSaved(), 0);
    EXPECT_TRUE(form.isOpen());
}

// Makes the billing procedure throw, so the save breaks off after it has begun, and then checks
// both the database and the state of the form.
TEST_P(RequestFormSaveTest, AFailedSaveRollsBackAndPrintsNothing)
{
    // Kept as a copy, so that the real procedure can be registered again once the failing one has
    // been used.
    const platform::db::Procedure real = *platform::db::findProcedure(QStringLiteral("Cardio..sp_addbill"));
    platform::db::registerProcedure(QStringLiteral("Cardio..sp_addbill"), [](platform::db::Connection&, const QVariantList&) -> platform::db::Rows {
        throw platform::db::DbError(QStringLiteral("The server refused the statement."));
    });
    RequestFormBase& form = open(false);
    charge(form, 1, "E1", "100.00");
    charge(form, 2, "E2", "2000.00");
    // What the clerk sees while the message is up.
    QStringList shown;
    // Both flags start as true, the wrong answer. If the handler were not called, the checks below
    // would fail instead of passing by chance.
    bool savingDuringMessage = true;
    bool hourglassDuringMessage = true;
    // The handler runs while the save's message is up, which is the one moment to read these
    // states. It gathers the texts itself, so the check below reads shown and not ws.
    platform::ui::setMessageHandler([&](const platform::ui::Message& m) {
        shown << m.text;
        savingDuringMessage = form.Saving;
        hourglassDuringMessage = QApplication::overrideCursor() != nullptr;
        return 0;
    });
    form.cmdSavePrint_Click();
    // Put back right after the click and ahead of the checks, so that later saves find the real
    // procedure under this name.
    platform::db::registerProcedure(QStringLiteral("Cardio..sp_addbill"), real);

    EXPECT_EQ(shown, QStringList{"Data Not Successfully Saved.\nThe server refused the statement."});
    // Saving and the hourglass have to be cleared before the message appears, not after it is
    // answered; otherwise the clerk would face a message under a busy cursor.
    EXPECT_FALSE(savingDuringMessage);
    EXPECT_FALSE(hourglassDuringMessage);
    EXPECT_TRUE(form.isOpen());
    EXPECT_FALSE(form.Saving);
    // Column 2 is Code. The second line is looked at, so a grid cut back to its first line would
    // be noticed.
    EXPECT_EQ(form.grdInput->TextMatrix(2, 2), "E2") << "the rows typed stay";
    EXPECT_TRUE(printed_.isEmpty());
    EXPECT_EQ(requestsSaved(), 0);
}

// A save that fails at its COMMIT, on a busy database or a lost server keeps
// no slip number, says why on a second line, and the next save goes through.
TEST_P(RequestFormSaveTest, AFailedCommitKeepsNoSlipAndSaysWhy)
{
    support::installCommitFault(ws->db());
    const platform::db::Procedure real = *platform::db::findProcedure(QStringLiteral("Cardio..sp_addbill"));
    // Each case brings its own procedure to register in place of the billing one, and the reason
    // expected on the second line of the message.
    const auto cases = support::saveFaults(real);
    for (const auto& c : cases) {
        ws->clearMessages();
        RequestFormBase& form = open(false);
        charge(form, 1, "E2", "2000.00");
        platform::db::registerProcedure(QStringLiteral("Cardio..sp_addbill"), c.procedure);
        form.cmdSave_Click();
        platform::db::registerProcedure(QStringLiteral("Cardio..sp_addbill"), real);
        EXPECT_EQ(ws->messageTexts(), QStringList{QStringLiteral("Data Not Successfully Saved.\n") + QLatin1String(c.why)}) << c.name;
        // The number belongs to a save that was undone. Left on the form, it would name a slip
        // that is not in the database.
        EXPECT_TRUE(form.ChargeSlip().isEmpty()) << c.name << ": a slip of a save that did not commit";
        EXPECT_EQ(requestsSaved(), 0) << c.name;
        // A transaction left open would swallow the next save, which would then run inside it.
        EXPECT_EQ(ws->db().transactionDepth(), 0) << c.name;
        form.hide();
    }
    // A plain save on the same connection, after all the faults. The count of 1 also shows that
    // none of the failed saves turned up later.
    ws->clearMessages();
    RequestFormBase& form = open(false);
    charge(form, 1, "E2", "2000.00");
    form.cmdSave_Click();
    EXPECT_EQ(ws->messageTexts(), QStringList{"Data Successfully Saved!"});
    EXPECT_EQ(requestsSaved(), 1);
}

// A code the catalogue does not know is taken back with Delete, another with
// BackSpace and Tab, a good line with them; the total follows and the save
// writes the lines that stay.
TEST_P(RequestFormSaveTest, ACodeTakenBackLeavesNoLineAndTheSaveWritesTheOthers)
{
    RequestFormBase& form = open(false);
    auto& g = *form.grdInput;
    namespace col = requests::col;
    // A lambda, because the total is read again after each change to the lines.
    const auto gross = [&] { return form.txtGross->text(); };
    // The cell's box that BackSpace opened.
    const auto cellBox = [&]() -> QWidget* {
        // The cell editor is a line edit below the viewport, and hidden ones may be there too, so
        // the visible one is taken. If none is open the grid itself gets the key.
        for (auto* box : g.viewport()->findChildren<QLineEdit*>())
            if (box->isVisible())
                return box;
        return &g;
    };
    // The column is set back to Code first, so Down starts from there whatever cell the look-up
    // left current.
    const auto down = [&] {
        g.setCol(col::Code);
        QTest::keyClick(&g, Qt::Key_Down);
    };
    // Builds E1 in row 1, ZZ999 in row 2, E2 in row 3 and ZZ998 in row 4. With the caption row
    // that makes the 5 rows asserted below.
    typeCode(form, 1, QStringLiteral("E1"));
    const QString e1 = g.TextMatrix(1, col::Amount);
    ASSERT_FALSE(e1.isEmpty());
    down();
    typeCode(form, 2, QStringLiteral("ZZ999"));
    EXPECT_EQ(ws->messageTexts(), QStringList{"Item Code does not exist."});
    down();
    typeCode(form, 3, QStringLiteral("E2"));
    down();
    typeCode(form, 4, QStringLiteral("ZZ998"));
    ASSERT_EQ(g.Rows(), 5) << "three lines and a wrong code in the entry row";
    ASSERT_NE(gross(), QStringLiteral("0.00"));
    // Kept as the total of E1 and E2. It must not move when a wrong code is taken out.
    const QString bothExams = gross();

    // A locked column refuses Delete.
    g.setRow(1);
    g.setCol(col::Description);
    QTest::keyClick(&g, Qt::Key_Delete);
    EXPECT_EQ(g.TextMatrix(1, col::Description), "ECG 12 LEADS");

    // Delete on the wrong code between two lines: its row goes.
    g.setRow(2);
    g.setCol(col::Code);
    // Row 2 goes and E2 moves up from row 3 to row 2, so the grid shrinks from 5 rows to 4.
    QTest::keyClick(&g, Qt::Key_Delete);
    ASSERT_EQ(g.Rows(), 4);
    EXPECT_EQ(g.TextMatrix(2, col::Code), "E2");
    EXPECT_EQ(gross(), bothExams);

    // BackSpace and Tab on the good line E2: its row goes and the total drops to E1's.
    g.setRow(2);
    g.setCol(col::Code);
    QTest::keyClick(&g, Qt::Key_Backspace);
    QTest::keyClick(cellBox(), Qt::Key_Tab);
    ASSERT_EQ(g.Rows(), 3);
    EXPECT_EQ(g.TextMatrix(2, col::Code), "ZZ998");
    // E1's amount goes through Money so that both sides have the same two-decimal format before
    // the texts are compared.
    EXPECT_EQ(gross(), platform::Money::fromText(e1).format0_00());

    // BackSpace and Tab on the wrong code in the entry row: the row stays, empty, as the entry row.
    g.setRow(2);
    g.setCol(col::Code);
    QTest::keyClick(&g, Qt::Key_Backspace);
    QTest::keyClick(cellBox(), Qt::Key_Tab);
    // Still 3 rows: the last row is cleared and not removed, because the grid needs a row to type
    // into. The loop starts at Code and so leaves Dept.ID out of the check.
    ASSERT_EQ(g.Rows(), 3);
    for (int c = col::Code; c <= col::Revenue; ++c)
        EXPECT_EQ(g.TextMatrix(2, c), QString()) << c;

    ws->clearMessages();
    form.cmdSave_Click();
    EXPECT_EQ(ws->messageTexts(), QStringList{"Data Successfully Saved!"});
    const auto saved = ws->db().query(QStringLiteral("SELECT ItemID FROM Cardio..tbHrtMaster"));
    // One row for E1 means that neither E2, taken out above, nor the cleared entry row was
    // written.
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(saved.first().text(u"ItemID"), "E1");
}

// The ward's request numbers go by grid row: a line taken out of a ward's
// requests takes its number along, and the line below keeps its own.
TEST_P(RequestFormSaveTest, ALineTakenOutOfTheWardsRequestsLeavesTheOthersTheirNumbers)
{
    wardRequest(QStringLiteral("NR1"), QStringLiteral("A001"), QStringLiteral("I"), QStringLiteral("E1"), QStringLiteral("1"), QStringLiteral("100"));
    wardRequest(QStringLiteral("NR2"), QStringLiteral("A001"), QStringLiteral("I"), QStringLiteral("E2"), QStringLiteral("1"), QStringLiteral("2000"));
    // The second argument to inPatient brings in the ward's requests: NR1 with E1 in row 1, NR2
    // with E2 in row 2.
    auto& form = openIn(inPatient(QStringLiteral("A001"), true));
    // This test opens the form without the fixture's open(), so the doctor has to be filled in
    // here.
    form.txtDoctorID->setText(QStringLiteral("D02"));
    form.txtDoctor->setText(QStringLiteral("CRUZ, ANA B"));
    auto& g = *form.grdInput;
    ASSERT_EQ(g.TextMatrix(1, requests::col::Code), "E1");
    ASSERT_EQ(g.TextMatrix(2, requests::col::Code), "E2");
    g.setFocus();
    g.setRow(1);
    g.setCol(requests::col::Code);
    QTest::keyClick(&g, Qt::Key_Delete);
    ASSERT_EQ(g.TextMatrix(1, requests::col::Code), "E2");

    // Set up after the line is deleted, so that it records the calls made by the save alone.
    support::CallRecorder ward(QStringLiteral("Cardio..sp_checknursecommunicationfile"));
    form.cmdSave_Click();
    EXPECT_EQ(ws->messageTexts(), QStringList{"Data Successfully Saved!"});
    ASSERT_EQ(ward.calls.size(), 1);
    // The request number is the last argument. If the numbers stayed behind when the rows moved
    // up, E2 in row 1 would be reported as NR1, the request that was taken out.
    EXPECT_EQ(ward.calls[0].constLast().toString(), "NR2");
}

// Runs each of the tests above once for every backend in the list, with the backend's name in the
// test's name.
INSTANTIATE_TEST_SUITE_P(Backends, RequestFormSaveTest, ::testing::ValuesIn(support::backends()), support::backendName);

} // namespace
