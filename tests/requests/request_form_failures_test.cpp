// The request forms when the server fails inside a handler: the clerk is
// told, the form keeps what was typed, and the work goes on. And the markup
// boxes, which act on their state however it was changed.
#include "request_form_fixture.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QTest>

namespace support {
namespace {

using requests::RequestFormBase;
namespace col = requests::col;

// Breaks the server under a form that is already loaded: a test opens the form, drops a table with
// lose(), then works the widgets. The drop has to come after the opening, because loading a
// patient reads tables too, such as the doctor's.
class RequestFormFailureTest : public RequestFormTest {
protected:
    void SetUp() override
    {
        RequestFormTest::SetUp();
        // A code that is not found exactly would open the search list: the tests type only known codes.
        ws->onModal(QStringLiteral("frmSearchList"), [](QWidget*) {
            ADD_FAILURE() << "the search list opened";
            // Rejected ends the list as a cancel would, so the failure is recorded and the test
            // still runs to its end.
            return int(QDialog::Rejected);
        });
    }
    // The server can no longer read the table.
    void lose(const char* table) { ws->db().executeDirect(QStringLiteral("DROP TABLE %1").arg(QLatin1String(table))); }
    qint64 requestsSaved()
    {
        return ws->db().query(QStringLiteral("SELECT COUNT(*) AS n FROM Cardio..tbHrtMaster")).first().integer(u"n");
    }
    // Clearing at the end lets a test call this after each action and count from zero. If the
    // count is wrong, the ASSERT leaves only this helper: the test goes on and the messages stay.
    void expectOneError()
    {
        ASSERT_EQ(ws->messages().size(), 1u) << ws->messageTexts().join(" / ").toStdString();
        EXPECT_TRUE(ws->messages()[0].text.startsWith(QLatin1String("ERROR : "))) << ws->messages()[0].text.toStdString();
        ws->clearMessages();
    }
};

TEST_P(RequestFormFailureTest, ASaveWhoseCatalogueCheckFailsKeepsTheFormAndItsRows)
{
    auto& out = openOut(outPatient("V001"));
    typeCode(out, 1, "E2");
    // Taken after the look-up has filled the row; index 2 is column 3, the description.
    const QStringList typed = rowTexts(out, 1);
    ASSERT_EQ(typed[2], "2D ECHO");
    lose("Build_File..tbCoHsExam");

    // The second button runs on the form the first failure left behind, so a Saving flag, wait
    // cursor or disabled button that was not put back shows up here.
    for (QPushButton* button : {out.cmdSave, out.cmdSavePrint}) {
        QTest::mouseClick(button, Qt::LeftButton);
        expectOneError();
        EXPECT_TRUE(out.isOpen());
        EXPECT_FALSE(out.Saving);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(rowTexts(out, 1), typed);
        EXPECT_TRUE(button->isEnabled());
    }
    EXPECT_EQ(requestsSaved(), 0);
}

TEST_P(RequestFormFailureTest, AnAmtItemCellWhoseExamCannotBeCheckedStaysLocked)
{
    auto& out = openOut(outPatient("V001"));
    typeCode(out, 1, "E2");
    const QStringList typed = rowTexts(out, 1);
    lose("Build_File..tbCoHsExam");
    // Starting on Quantity makes the Right key enter AmtItem, and entering that cell is what
    // triggers the exam check.
    out.grdInput->setCol(col::Quantity);
    QTest::keyClick(out.grdInput, Qt::Key_Right);
    ASSERT_EQ(out.grdInput->Col(), col::AmtItem);
    expectOneError();
    EXPECT_TRUE(out.grdInput->isColumnLocked(col::AmtItem)) << "a price is typed only where the exam is known to allow it";
    QTest::keyClicks(out.grdInput, "9");
    EXPECT_EQ(rowTexts(out, 1), typed);
    EXPECT_TRUE(out.isOpen());
}

TEST_P(RequestFormFailureTest, ADoctorLookUpThatFailsKeepsTheTypedCode)
{
    // Both forms load before the table goes, since each shows its doctor's name on opening.
    RequestFormBase* forms[] = {&openOut(outPatient("V001")), &openIn(inPatient("A001"))};
    lose("Build_File..tbCoDoctor");
    for (RequestFormBase* f : forms) {
        RequestFormBase& form = *f;
        const bool inPatientForm = form.kind() == requests::EntryForm::InPatient;
        const QString doctor = form.txtDoctor->text();
        form.txtDoctorID->clear();
        form.txtDoctorID->setFocus();
        QTest::keyClicks(form.txtDoctorID, "d01");
        QTest::keyClick(form.txtDoctorID, Qt::Key_Return);
        expectOneError();
        // The in-patient form turns the code into capitals even though the look-up fails; the
        // out-patient form leaves "d01" as typed.
        EXPECT_EQ(form.txtDoctorID->text(), inPatientForm ? "D01" : "d01");
        EXPECT_EQ(form.txtDoctor->text(), doctor);

        QTest::mouseClick(form.cmdDoctor, Qt::LeftButton);
        expectOneError();
        EXPECT_EQ(form.txtDoctor->text(), doctor);
        EXPECT_TRUE(form.cmdDoctor->isEnabled());
        EXPECT_TRUE(form.isOpen());
    }
}

class StatBoxTest : public RequestFormFailureTest {
protected:
    void SetUp() override
    {
        RequestFormFailureTest::SetUp();
        // The three percentages differ so that a wrong row shows in the price: 1000.00 becomes
        // 1200.00 with 20, but 1100.00 with 10 and 1500.00 with 50.
        for (const auto& [id, pct] : {std::pair{"1", 20}, {"2", 10}, {"3", 50}})
            ws->db().execute(QStringLiteral("INSERT INTO Cardio..tbhrtMarkup (MarkupID, Markup) VALUES (?, ?)"), {QString::fromLatin1(id), pct});
        ASSERT_TRUE(ws->session().gIsMarkup);
    }
};

TEST_P(StatBoxTest, KeysAndScreenReadersMarkThePriceUpAndWriteStatAsAClickDoes)
{
    auto& out = openOut(outPatient("V001"));
    typeCode(out, 1, "E2");
    const QString plain = out.grdInput->TextMatrix(1, col::Amount);
    ASSERT_EQ(plain, "1000.00");

    out.chkStat->setFocus();
    QTest::keyClick(out.chkStat, Qt::Key_Space);
    ASSERT_TRUE(out.chkStat->isChecked());
    EXPECT_EQ(out.grdInput->TextMatrix(1, col::Type), "STAT");
    // 1000.00 plus the 20 percent of markup 1.
    EXPECT_EQ(out.grdInput->TextMatrix(1, col::Amount), "1200.00");

    // An accessibility tool toggles the box without any click.
    out.chkStat->toggle();
    // Unticking brings back the plain price; taking 20 percent off 1200.00 would give 960.00.
    EXPECT_EQ(out.grdInput->TextMatrix(1, col::Type), "ROUTINE");
    EXPECT_EQ(out.grdInput->TextMatrix(1, col::Amount), "1000.00");
    EXPECT_TRUE(ws->messages().empty());

    // The next opening starts unticked without a markup pass of its own.
    out.chkStat->toggle();
    // The box is left ticked on purpose, so the unticked box below proves a reset. Messages from
    // unloading are dropped to count just those of the opening.
    out.unload();
    ws->clearMessages();
    auto& again = openOut(outPatient("V001"));
    EXPECT_FALSE(again.chkStat->isChecked());
    EXPECT_TRUE(ws->messages().empty());
}

TEST_P(StatBoxTest, AMarkupThatFailsSaysSoOnceAndStopsTheTimer)
{
    auto& out = openOut(outPatient("V001"));
    typeCode(out, 1, "E2");
    // Dropped after the code is typed, so that the row already has a price to mark up.
    lose("Cardio..tbhrtMarkup");
    out.chkStat->setFocus();
    QTest::keyClick(out.chkStat, Qt::Key_Space);
    expectOneError();
    EXPECT_FALSE(out.Timer1->isActive());
    EXPECT_EQ(out.grdInput->TextMatrix(1, col::Amount), "1000.00");
    // Gives pending events their turn: a second attempt at the markup would add another message
    // here.
    QCoreApplication::processEvents();
    EXPECT_TRUE(ws->messages().empty());
}

INSTANTIATE_TEST_SUITE_P(Backends, RequestFormFailureTest, testing::ValuesIn(backends()), backendName);
// A derived fixture is a suite of its own and needs its own instantiation; the line above does not
// cover these tests.
INSTANTIATE_TEST_SUITE_P(Backends, StatBoxTest, testing::ValuesIn(backends()), backendName);

} // namespace
} // namespace support
