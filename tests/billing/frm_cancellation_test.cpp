// The request cancellation as a clerk uses it: a slip typed and loaded,
// requests tagged by clicking, and "&Cancel Request" with its refusals,
// its success and its failed save.
#include "billing/billing_openers.h"
#include "billing/frm_cancellation.h"
#include "billing/slip_fixture.h"
#include "platform/report/report.h"
#include "platform/report/report_template.h"
#include "session/report_service.h"
#include "session/window_openers.h"
#include "support/failing_procedure.h"
#include "support/workstation.h"

#include <QScrollBar>
#include <QTest>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

using namespace billing_test;
using billing::frmCancellation;
using support::Backend;

// Drives the cancellation form with real key and mouse events on a seeded slip, C100H, and checks
// both the grid and the stored rows. Most tests follow one path: load() types the number, click()
// tags a request, a reason is typed, and press() sends the cancel and leaves its messages to be
// read. The grid carries the state between these steps: column 5 shows the status, 6 the request
// number, 10 the tag and 11 the quantity to cancel. The slip search is replaced by an opener that
// answers from searchAnswer.
class FrmCancellationTest : public testing::TestWithParam<Backend> {
protected:
    FrmCancellationTest() : ws(support::onBackend(GetParam()))
    {
        billing::installBillingOpeners();
        auto& c = ws.db();
        c.execute(QStringLiteral("INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName, Sex) VALUES ('H1', 'RIVERA', 'LINA', 'F')"));
        c.execute(QStringLiteral("INSERT INTO Patient_Data..tbPatient (IdNum, HospNum, AdmDate, RoomID) VALUES ('A1', 'H1', ?, '301')"),
                  {c.serverNow()});
        chargeSlip(c);
        c.execute(QStringLiteral("UPDATE Cardio..tbHrtMaster SET PatientType = 'I'"));
        // The search answers as it does for a typed number that exists.
        session::windows().add<QWidget*(const QString&, const QString&, const QString&)>(
            QStringLiteral("frmRefNumSearch"), [this](const QString&, const QString&, const QString&) -> QWidget* {
                // The answer travels through the session, not through a window, so the opener
                // returns null. searchAnswer is read when the form calls the opener, which lets a
                // test change it after the fixture is built but before load().
                ws.session().gSelectedRefNum = searchAnswer;
                return nullptr;
            });
        form.show();
    }

    // Return is what starts the load; typing alone does not. The keys are added to whatever the
    // box holds, so a test that loads twice has to clear the box first.
    void load()
    {
        QTest::keyClicks(form.txtCSNum, QStringLiteral("c100h"));
        QTest::keyClick(form.txtCSNum, Qt::Key_Return);
    }

    // Row 0 holds the headings, so the search starts at 1. A request that is not listed gives -1,
    // and the callers pass the result straight on to the grid, so they must ask for listed
    // requests.
    int rowOf(const QString& request) const
    {
        for (int r = 1; r < form.grdRequests->Rows(); ++r)
            if (form.grdRequests->TextMatrix(r, 6) == request)
                return r;
        return -1;
    }

    // The event goes to the viewport because that is where the cell's rectangle is measured. The
    // row has to be in view for the click to land on it.
    void click(const QString& request)
    {
        QTest::mouseClick(form.grdRequests->viewport(), Qt::LeftButton, {}, form.grdRequests->cellRect(rowOf(request), 3).center());
    }

    void press()
    {
        ws.clearMessages();
        QTest::mouseClick(form.cmdCancel, Qt::LeftButton);
    }

    // Members are built in this order and destroyed in reverse, so the workstation stands before
    // the form is created and outlives it. Keep it first.
    support::Workstation ws;
    QString searchAnswer = QStringLiteral("1");
    frmCancellation form;
};

TEST_P(FrmCancellationTest, ATypedSlipLoadsItsPatientAndRequestsAndAChangeOfNumberEmptiesThem)
{
    load();
    EXPECT_EQ(form.txtCSNum->text(), "C100H");
    EXPECT_EQ(form.txtPatientName->text(), "RIVERA, LINA");
    EXPECT_EQ(form.txtRoom->text(), "301");
    EXPECT_EQ(form.lblLabel8->text(), "In Patient");
    // The heading row and requests 1 to 4.
    EXPECT_EQ(form.grdRequests->Rows(), 5);
    EXPECT_EQ(form.grdRequests->TextMatrix(rowOf("1"), 5), "Pending");
    EXPECT_EQ(form.grdRequests->TextMatrix(rowOf("2"), 5), "PF");
    EXPECT_TRUE(form.fraRequests->isEnabled());
    click(QStringLiteral("1"));
    EXPECT_TRUE(form.cmdCancel->isEnabled());

    // One more character, making C100HX, is enough to drop the loaded patient and the tag made
    // above. Return is not needed, so the button cannot act on a slip that no longer matches the
    // box.
    QTest::keyClick(form.txtCSNum, Qt::Key_X);
    EXPECT_TRUE(form.txtPatientName->text().isEmpty());
    EXPECT_EQ(form.grdRequests->Rows(), 1) << "no request of the earlier slip is left to send";
    EXPECT_FALSE(form.cmdCancel->isEnabled());
}

TEST_P(FrmCancellationTest, AnUnknownSlipIsRefusedWithTheSearchsAnswer)
{
    searchAnswer = QStringLiteral("0");
    load();
    EXPECT_EQ(ws.messageTexts(), QStringList{"No Record Found!"});
    EXPECT_TRUE(form.txtPatientName->text().isEmpty());
}

TEST_P(FrmCancellationTest, OnlyAWaitingRequestCanBeTaggedAndAClickAgainUntagsIt)
{
    // The other requests stand at X, the status that can be tagged. With W, request 3 is listed
    // but a click on it must not put Y in column 10.
    ws.db().execute(QStringLiteral("UPDATE Cardio..tbHrtMaster SET RequestStatus = 'W' WHERE RequestNum = '3'"));
    load();
    click(QStringLiteral("3"));
    EXPECT_NE(form.grdRequests->TextMatrix(rowOf("3"), 10), "Y");
    EXPECT_FALSE(form.cmdCancel->isEnabled());
    click(QStringLiteral("1"));
    EXPECT_EQ(form.grdRequests->TextMatrix(rowOf("1"), 10), "Y");
    click(QStringLiteral("1"));
    EXPECT_FALSE(form.cmdCancel->isEnabled());
}

TEST_P(FrmCancellationTest, AQuantityToCancelIsTypedOverTheLineAndOnlyTheWholeQuantityIsCancelled)
{
    // With a quantity of 3, a click on request 1 tags it and also opens the editor over column 11.
    // Request 4 has nothing to type, so its click leaves the editor hidden.
    ws.db().execute(QStringLiteral("UPDATE Cardio..tbHrtMaster SET Quantity = 3 WHERE RequestNum = '1'"));
    load();
    click(QStringLiteral("4"));
    EXPECT_FALSE(form.txtEntry->isVisible()) << "a line charged once has nothing to type";
    click(QStringLiteral("1"));
    ASSERT_TRUE(form.txtEntry->isVisible());
    EXPECT_EQ(form.txtEntry->geometry(), form.grdRequests->cellRect(rowOf("1"), 11));
    // The x is dropped and the 4 reaches the cell while typing, before Return. Return then
    // compares 4 with the original 3, refuses it and empties the cell.
    QTest::keyClicks(form.txtEntry, QStringLiteral("x4"));
    EXPECT_EQ(form.grdRequests->TextMatrix(rowOf("1"), 11), "4") << "only digits reach the cell";
    ws.clearMessages();
    QTest::keyClick(form.txtEntry, Qt::Key_Return);
    EXPECT_EQ(ws.messageTexts(), QStringList{"Quantity should be less than or equal to Original Quantity!"});
    EXPECT_TRUE(form.grdRequests->TextMatrix(rowOf("1"), 11).isEmpty());
    // The editor is still open after the refusal and must start afresh: a leftover 4 would turn
    // this 2 into a two-digit number above 3. The 2 passes the editor's check, being no more than
    // 3, but the cancel itself refuses it because it is not the whole 3.
    QTest::keyClicks(form.txtEntry, QStringLiteral("2"));
    QTest::keyClick(form.txtEntry, Qt::Key_Return);
    EXPECT_FALSE(form.txtEntry->isVisible());
    QTest::keyClicks(form.txtReason, QStringLiteral("wrong patient"));
    press();
    EXPECT_EQ(ws.messageTexts(), QStringList{"Only the whole quantity of a request can be cancelled."});
    EXPECT_EQ(status(ws.db(), QStringLiteral("1")), "X");
}

TEST_P(FrmCancellationTest, TheQuantityEditorFollowsItsCellAndIsCheckedWhenTheFocusLeaves)
{
    auto& c = ws.db();
    c.execute(QStringLiteral("UPDATE Cardio..tbHrtMaster SET Quantity = 3 WHERE RequestNum IN ('1', '2')"));
    // Thirty more requests make the list longer than its view, so that the editor's cell can be
    // scrolled away.
    for (int i = 900; i < 930; ++i) {
        addRequest(c, QString::number(i), QStringLiteral("ECG"));
        addBill(c, QString::number(i), QStringLiteral("ECG"), QStringLiteral("300"), QStringLiteral("HS"));
    }
    // The checks on hasFocus() need an active window; without the wait they would depend on
    // timing.
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    load();
    click(QStringLiteral("1"));
    ASSERT_TRUE(form.txtEntry->isVisible());

    auto* bar = form.grdRequests->verticalScrollBar();
    bar->setValue(bar->maximum());
    EXPECT_FALSE(form.txtEntry->isVisible()) << "its cell has scrolled out of view";
    bar->setValue(0);
    ASSERT_TRUE(form.txtEntry->isVisible());
    EXPECT_EQ(form.txtEntry->geometry(), form.grdRequests->cellRect(rowOf("1"), 11));

    // Leaving the box with 4 typed over an original 3 is checked like Return, but with a different
    // message, and the focus must come back to the editor.
    QTest::keyClicks(form.txtEntry, QStringLiteral("4"));
    ws.clearMessages();
    QTest::mouseClick(form.txtReason, Qt::LeftButton);
    // Runs the events queued by the change of focus, so that the message and the focus are read
    // after the form has settled.
    QCoreApplication::processEvents();
    EXPECT_EQ(ws.messageTexts(), QStringList{"Cannot accept quantity greater than original quantity"});
    EXPECT_TRUE(form.txtEntry->hasFocus());
    // The refused digit is taken out before 3 is typed, so the box holds 3 alone, which equals the
    // original quantity and is accepted.
    QTest::keyClick(form.txtEntry, Qt::Key_Backspace);
    QTest::keyClicks(form.txtEntry, QStringLiteral("3"));
    QTest::keyClick(form.txtEntry, Qt::Key_Return);

    // Line 2 is tagged but has no quantity when the clerk leaves the list.
    click(QStringLiteral("2"));
    // Request 4 opens no editor, so the focus rests on the grid while request 2 stays tagged
    // without a quantity. The click on the reason box is then what leaves the list, and the form
    // must go back to row 2 and reopen the editor there.
    click(QStringLiteral("4"));
    ASSERT_TRUE(form.grdRequests->hasFocus());
    ws.clearMessages();
    QTest::mouseClick(form.txtReason, Qt::LeftButton);
    EXPECT_EQ(ws.messageTexts(), QStringList{"Pls. enter quantity to be cancelled."});
    EXPECT_EQ(form.grdRequests->Row(), rowOf("2"));
    EXPECT_TRUE(form.txtEntry->isVisible());
    EXPECT_TRUE(form.txtEntry->hasFocus());
}

TEST_P(FrmCancellationTest, SelectAllTagsOnlyWaitingLinesAndClosingWithTagsAsksFirst)
{
    ws.db().execute(QStringLiteral("UPDATE Cardio..tbHrtMaster SET RequestStatus = 'W' WHERE RequestNum = '3'"));
    load();
    QTest::mouseClick(form.chkSelectAll, Qt::LeftButton);
    for (const char* request : {"1", "2", "4"})
        EXPECT_EQ(form.grdRequests->TextMatrix(rowOf(request), 10), "Y") << request;
    EXPECT_NE(form.grdRequests->TextMatrix(rowOf("3"), 10), "Y");
    // A click while all are tagged leaves only that line's request tagged.
    click(QStringLiteral("2"));
    EXPECT_FALSE(form.chkSelectAll->isChecked());
    EXPECT_EQ(form.grdRequests->TextMatrix(rowOf("2"), 10), "Y");
    EXPECT_NE(form.grdRequests->TextMatrix(rowOf("1"), 10), "Y");

    ws.clearMessages();
    // Request 2 is still tagged, which is what brings up the question. No keeps the form open
    // after Escape, and Yes lets the Close button hide it.
    ws.answerMessages({platform::ui::vbNo});
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_EQ(ws.messageTexts(), QStringList{"Tagged Items Found.\nAre you sure want to close Request Cancellation?"});
    EXPECT_TRUE(form.isVisible());
    ws.answerMessages({platform::ui::vbYes});
    QTest::mouseClick(form.cmdClose, Qt::LeftButton);
    EXPECT_FALSE(form.isVisible());
}

TEST_P(FrmCancellationTest, APressIsRefusedWithoutWritingAnything)
{
    struct Case {
        const char* setUp;
        const char* reason;
        const char* message;
    };
    // The first three cases put one obstacle each into the database and give a reason, so the
    // account or the package must be what refuses. The last has no setup and an empty reason, so
    // the reason is the sole obstacle.
    const Case cases[] = {
        {"INSERT INTO Cardio..tbHrtDischargeNotice (IdNum, ClearDate) VALUES ('A1', '2026-12-01 08:00:00')", "x",
         "Cannot cancel charges because the patient's account has already been closed. \nYou need to have special rights to cancel billed "
         "accounts.\nOr contact BILLING DEPARTMENT for further instructions."},
        {"INSERT INTO Build_File..tbCoExecutivePackage (IdNum, Package) VALUES ('A1', 'EXECUTIVE A')", "x",
         "Sorry, but you cannot cancel requests under pre-paid package."},
        {"UPDATE Patient_Data..tbPatient SET BillingDate = '2026-12-01 08:00:00'", "x",
         "Patient's Account has been closed. Please coordinate with BILLING!"},
        {nullptr, "", "Please Enter Reason for Cancellation."},
    };
    for (const Case& k : cases) {
        if (k.setUp)
            ws.db().execute(QString::fromLatin1(k.setUp));
        // load() appends to the box, so the number of the previous round has to go first. Loading
        // comes after the setup, and each round thus starts from a freshly read slip.
        form.txtCSNum->clear();
        load();
        click(QStringLiteral("1"));
        form.txtReason->clear();
        QTest::keyClicks(form.txtReason, QString::fromLatin1(k.reason));
        press();
        EXPECT_EQ(ws.messageTexts().value(0), QString::fromUtf8(k.message));
        EXPECT_EQ(count(ws.db(), QStringLiteral("SELECT COUNT(*) FROM Cardio..tbHrtMaster WHERE RequestStatus = 'R'")), 0) << k.message;
        // The obstacle is taken away before the next round; left in place, it could refuse the
        // press first and hide the message that round expects.
        if (k.setUp)
            ws.db().execute(QStringLiteral("DELETE FROM Cardio..tbHrtDischargeNotice"));
        ws.db().execute(QStringLiteral("DELETE FROM Build_File..tbCoExecutivePackage"));
        ws.db().execute(QStringLiteral("UPDATE Patient_Data..tbPatient SET BillingDate = NULL"));
    }
}

TEST_P(FrmCancellationTest, TaggedRequestsAreCancelledAndTheSlipShowsThemCancelled)
{
    load();
    // Taken before the press, since the test compares the change and not a fixed total: requests 1
    // and 4 together must lower the account by exactly 450.
    const Money before = accountNet(ws.db());
    click(QStringLiteral("1"));
    click(QStringLiteral("4"));
    QTest::keyClicks(form.txtReason, QStringLiteral("wrong patient"));
    press();
    EXPECT_EQ(ws.messageTexts(), QStringList{"Request/s successfully revoked."});
    EXPECT_EQ(accountNet(ws.db()), before - Money::fromInt(450));
    // The test does not load the slip again, so the form itself must have refreshed the grid after
    // saving.
    EXPECT_EQ(form.grdRequests->TextMatrix(rowOf("1"), 5), "Cancelled");
    EXPECT_FALSE(form.cmdCancel->isEnabled());
}

TEST_P(FrmCancellationTest, AFailedCancelCallSavesNothingAndSaysSo)
{
    load();
    const Money before = accountNet(ws.db());
    click(QStringLiteral("1"));
    click(QStringLiteral("3"));
    QTest::keyClicks(form.txtReason, QStringLiteral("wrong patient"));
    {
        // The procedure fails while this object lives. The inner block ends that before the
        // checks, and two requests are tagged so that a save of just one of them would show in the
        // net.
        support::FailingProcedure lost(QStringLiteral("Cardio..spHrt_Cancel_Requests"));
        press();
    }
    ASSERT_FALSE(ws.messageTexts().isEmpty());
    EXPECT_TRUE(ws.messageTexts().value(0).startsWith("Data Not Successfully Saved."));
    EXPECT_EQ(accountNet(ws.db()), before);
    EXPECT_EQ(form.grdRequests->TextMatrix(rowOf("1"), 5), "Pending");
    EXPECT_NE(form.grdRequests->TextMatrix(rowOf("1"), 10), "Y") << "the slip is reloaded";
}

TEST_P(FrmCancellationTest, TheCostCentreSlipShowsTheSlipsLinesWithTheirReversalsAndTheNet)
{
    // Request 1 is cancelled by calling the procedure directly, so the slip has a reversal to
    // print without going through the form.
    ws.db().call(QStringLiteral("Cardio..spHrt_Cancel_Requests"),
                 {QStringLiteral("N"), QStringLiteral("1"), QStringLiteral("C100H"), QStringLiteral("1001"), QStringLiteral("HS"), QString()});
    platform::report::setReportsFolder(QStringLiteral(QUELLIX_SOURCE_DIR "/Reports"));
    session::OpenReport(platform::report::reportPath(QStringLiteral("Chargeslip_New.rpt")),
                        {QStringLiteral("A1"), QStringLiteral("C100H"), QStringLiteral("DELA CRUZ, ANA M")});
    // The report is left in the session as HTML. Turned into plain text, each table cell stands on
    // its own line, which is why the label NET and its amount are parted by a line break below.
    QTextDocument doc;
    doc.setHtml(ws.session().gReport->html());
    const QString text = doc.toPlainText();
    // The reports folder is a setting outside the fixture, so it is put back before the checks and
    // does not reach other tests.
    platform::report::setReportsFolder({});
    EXPECT_EQ(text.count(QStringLiteral("CANCELLED")), 2);
    EXPECT_TRUE(text.contains(QStringLiteral("NET\n1,200.00"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Printed by: DELA CRUZ, ANA M")));
}

INSTANTIATE_TEST_SUITE_P(Backends, FrmCancellationTest, ::testing::ValuesIn(support::backends()), support::backendName);

} // namespace
