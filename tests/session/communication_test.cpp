/*
 * Runs the communication file window on stored ward requests: what it lists and paints, and what
 * choosing, printing and revoking a request does. The fixture stores seven requests, five of which
 * are listed, R1 on row 1 to R5 on row 5; tests pick a request by its row and read its stored
 * columns back with column(). Printing and revoking write to the table and then read the list
 * again, so row numbers can shift after a revoke. The opener tests start from the main window
 * instead and check that an open window is reused until it closes.
 */
#include "platform/report/report.h"
#include "platform/report/report_template.h"
#include "platform/ui/flex_grid.h"
#include "session/frm_communication.h"
#include "session/main_menu_harness.h"
#include "session/session_openers.h"
#include "session/window_openers.h"
#include "support/workstation.h"

#include <QMdiSubWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <gtest/gtest.h>

using session::frmCommunication;

namespace {

// The fill of a printed row, compared exactly, so a change of shade in the window has to be made
// here too.
const QColor kGreen(128, 255, 128);

class CommunicationTest : public testing::TestWithParam<support::Backend> {
protected:
    CommunicationTest() : ws(support::onBackend(GetParam()))
    {
        // The window registry and the reports folder are shared by the whole process, so both are
        // set here and reset in the destructor.
        session::windows().clear();
        platform::report::setReportsFolder(QStringLiteral(QUELLIX_SOURCE_DIR "/Reports"));
        auto& c = ws.db();
        // H1 has a middle name and H2 has none: the list shows DELA CRUZ, JUAN P but REYES, ANA,
        // without a trailing blank.
        c.execute(QStringLiteral("INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName, MiddleName) VALUES ('H1', 'DELA CRUZ', 'JUAN', 'P')"));
        c.execute(QStringLiteral("INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName) VALUES ('H2', 'REYES', 'ANA')"));
        c.execute(QStringLiteral("INSERT INTO Patient_Data..tbPatient (IdNum, HospNum, AdmDate, RoomID) VALUES ('A100', 'H1', ?, '301')"),
                  {QDateTime(QDate(2026, 1, 19), QTime(9, 0))});
        c.execute(QStringLiteral("INSERT INTO Patient_Data..tbOutPatient (IdNum, HospNum, AdmDate) VALUES ('V200', 'H2', ?)"),
                  {QDateTime(QDate(2026, 1, 20), QTime(7, 0))});
        c.execute(QStringLiteral("INSERT INTO Build_File..tbCoHsExam (HsExamID, HSExam) VALUES ('E01', 'ECG 12 LEADS')"));
        c.execute(QStringLiteral("INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName, Title) VALUES ('D1', 'SANTOS', 'MARIA', 'M.D.')"));
        // Rows 1 to 5 of the list, in the order they were requested.
        request("R1", "A100", "I", 45, {}, "D1", "CHEST PAIN");
        request("R2", "V200", "O", 50, "P");
        request("R3", "A999", "I", 55);
        request("R4", "V999", "O", 56);
        request("R5", "A100", "X", 57);
        // Not for the department, or no longer waiting.
        request("R6", "A100", "I", 58, {}, {}, {}, "LB");
        request("R7", "A100", "I", 59, {}, {}, {}, "HS", "R");
    }
    ~CommunicationTest() override
    {
        session::windows().clear();
        platform::report::setReportsFolder({});
    }

    // Stores a request for exam E01 at 7 o'clock plus the given minute, so 45 becomes 07:45. The
    // minute decides the place in the list: a request meant to come last needs a greater one than
    // those listed. Empty printed, doctor and remarks texts are stored as NULL.
    void request(const char* num, const char* idNum, const char* type, int minute, const QString& printed = {}, const QString& doctor = {},
                 const QString& remarks = {}, const char* revenue = "HS", const char* status = "W")
    {
        ws.db().execute(QStringLiteral("INSERT INTO Station..tbNurseCommunicationFile (RequestNum, IdNum, RevenueID, ItemID, RequestDate, "
                                       "RecordStatus, Printed, PatientType, Quantity, DoctorID, RequestedBy, Remarks) "
                                       "VALUES (?, ?, ?, 'E01', ?, ?, ?, ?, 1, ?, 'BALMES, CRISTINA', ?)"),
                        {QString::fromLatin1(num), QString::fromLatin1(idNum), QString::fromLatin1(revenue),
                         QDateTime(QDate(2026, 1, 20), QTime(7, minute)), QString::fromLatin1(status), printed.isEmpty() ? QVariant() : printed,
                         QString::fromLatin1(type), doctor.isEmpty() ? QVariant() : doctor, remarks.isEmpty() ? QVariant() : remarks});
    }
    // A column name cannot be bound as a parameter, so it is put into the SQL text, while the
    // request number is bound. A NULL reads back as an empty text, which is how an unprinted
    // request is recognised.
    QString column(const char* requestNum, const char* name)
    {
        return ws.db()
            .query(QStringLiteral("SELECT %1 FROM Station..tbNurseCommunicationFile WHERE RequestNum = ?").arg(QLatin1String(name)),
                   {QString::fromLatin1(requestNum)})
            .first()
            .text(0);
    }
    // Row 0 holds the headings, so reading starts at 1; column 10 is the hidden request number.
    static QStringList requestNums(const frmCommunication& w)
    {
        QStringList out;
        for (int r = 1; r < w.mfgrdPatient->Rows(); ++r)
            out << w.mfgrdPatient->TextMatrix(r, 10);
        return out;
    }
    // CellBackColor answers for the current cell, so asking for a colour moves the current row. A
    // test that acts on a row afterwards has to set it again.
    static QColor backColour(frmCommunication& w, int row, int col)
    {
        w.mfgrdPatient->setCurrentCell(row, col);
        return w.mfgrdPatient->CellBackColor();
    }

    support::Workstation ws;
};

TEST_P(CommunicationTest, ListsTheWaitingRequestsByPositionAndPaintsThePrintedOnes)
{
    frmCommunication w;
    // Moved away first, so that finding the window at (0, 0) shows that Form_Load placed it.
    w.move(300, 200);
    ASSERT_TRUE(w.Form_Load());
    EXPECT_EQ(w.pos(), QPoint(0, 0));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Communication File"));
    auto& g = *w.mfgrdPatient;
    EXPECT_EQ(requestNums(w), (QStringList{"R1", "R2", "R3", "R4", "R5"}));
    ASSERT_EQ(g.Cols(), 12);
    EXPECT_EQ(g.TextMatrix(0, 0), QStringLiteral("IdNum"));
    // Names are looked up, not taken from the request: A100 leads to H1 and so to DELA CRUZ, E01
    // to the exam's name and D1 to the doctor. The last column is the printed flag, empty for R1.
    const QStringList first{"A100", "DELA CRUZ, JUAN P", "ECG 12 LEADS", "SANTOS, MARIA", "CHEST PAIN", "01/20/2026 07:45:00 AM",
                            "BALMES, CRISTINA", "301", "I", "E01", "R1", ""};
    for (int c = 0; c < 12; ++c)
        EXPECT_EQ(g.TextMatrix(1, c), first[c]) << "column " << c;
    EXPECT_EQ(g.TextMatrix(2, 1), QStringLiteral("REYES, ANA"));
    EXPECT_EQ(g.TextMatrix(2, 11), QStringLiteral("P"));
    // The widths are the least a column gets; the hidden ones stay hidden.
    const int widths[] = {1000, 2500, 2500, 2500, 3000, 2000, 3000, 1500, 0, 0, 0};
    // The second check works both ways: columns 8 to 10 must be hidden and the others must not be.
    // Column 11, the printed flag, has no entry in widths and is left out.
    for (int c = 0; c < 11; ++c) {
        EXPECT_GE(g.ColWidth(c), widths[c]) << "column " << c;
        EXPECT_EQ(g.ColWidth(c) == 0, widths[c] == 0) << "column " << c;
    }

    // The first row is current, selected across, and only the printed row is green.
    EXPECT_EQ(g.Row(), 1);
    EXPECT_EQ(g.Col(), 0);
    EXPECT_EQ(g.ColSel(), 11);
    // Rows 1 and 3 lie on either side of the printed one, so paint that slips by a row is noticed.
    for (int c = 0; c < 12; ++c) {
        EXPECT_EQ(backColour(w, 2, c), kGreen) << "column " << c;
        EXPECT_NE(backColour(w, 1, c), kGreen) << "column " << c;
        EXPECT_NE(backColour(w, 3, c), kGreen) << "column " << c;
    }
    // Entering any cell selects its whole row.
    g.setCurrentCell(4, 6);
    EXPECT_EQ(g.Row(), 4);
    EXPECT_EQ(g.Col(), 0);
    EXPECT_EQ(g.ColSel(), 11);
}

TEST_P(CommunicationTest, EveryShownTextOfTheListShowsWhole)
{
    // Visit numbers of the hospital's own length, wider than the column's 1000 twips.
    ws.db().execute(QStringLiteral("INSERT INTO Patient_Data..tbOutPatient (IdNum, HospNum, AdmDate) VALUES ('O0000123456', 'H2', ?)"),
                    {QDateTime(QDate(2026, 1, 20), QTime(7, 0))});
    // Minute 58 comes after the 57 of R5, which puts this request on the last row.
    request("R8", "O0000123456", "O", 58);
    frmCommunication w;
    ASSERT_TRUE(w.Form_Load());
    w.show();
    auto& g = *w.mfgrdPatient;
    ASSERT_EQ(g.TextMatrix(g.Rows() - 1, 0), QStringLiteral("O0000123456"));
    const QFontMetrics cells(g.font());
    // columnWidth() is in pixels like horizontalAdvance(), whereas ColWidth() is in twips. The
    // text needs 6 pixels to spare, and the loop ends before the hidden columns that start at 8.
    for (int c = 0; c < 8; ++c)
        for (int r = 1; r < g.Rows(); ++r)
            EXPECT_LE(cells.horizontalAdvance(g.TextMatrix(r, c)) + 6, g.columnWidth(c)) << "row " << r << " column " << c;
}

TEST_P(CommunicationTest, ClosesAtLoadWhenNothingWaits)
{
    ws.db().execute(QStringLiteral("UPDATE Station..tbNurseCommunicationFile SET RecordStatus = 'X'"));
    frmCommunication w;
    // Shown before the load, so that being invisible afterwards proves that Form_Load closed it.
    w.show();
    EXPECT_FALSE(w.Form_Load());
    EXPECT_TRUE(w.isClosed());
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(ws.messages().empty());
}

TEST_P(CommunicationTest, ChooseOpensTheRequestFormOfThePatientsKindOnlyForAKnownPatient)
{
    struct Case {
        int row;
        bool formTakes;
        const char* opened; // "I:<id>", "O:<id>" or ""
        bool closes;
    } cases[] = {
        {1, true, "I:A100", true},  // known admission
        {1, false, "I:A100", false}, // the form refused the patient: the list stays
        {2, true, "O:V200", true},  // known visit
        {3, true, "", false},       // no such admission
        {4, true, "", false},       // no such visit
        {5, true, "", false},       // neither kind
    };
    for (const Case& c : cases) {
        QStringList opened;
        auto& r = session::windows();
        // The openers hold this pass's opened and c by reference, so they are registered anew on
        // each pass.
        r.add<bool(const QString&)>(QStringLiteral("frmRequest"), [&](const QString& id) { opened << "I:" + id; return c.formTakes; });
        r.add<bool(const QString&)>(QStringLiteral("frmOutRequest"), [&](const QString& id) { opened << "O:" + id; return c.formTakes; });
        frmCommunication w;
        ASSERT_TRUE(w.Form_Load());
        w.mfgrdPatient->setRow(c.row);
        w.cmdChoose->click();
        EXPECT_EQ(opened.join(','), QString::fromLatin1(c.opened)) << "row " << c.row;
        EXPECT_EQ(w.isClosed(), c.closes) << "row " << c.row;
    }
    EXPECT_TRUE(ws.messages().empty());
}

TEST_P(CommunicationTest, EnterAndDoubleClickChooseAndOtherKeysDoNot)
{
    QStringList opened;
    // The form refuses the patient, which keeps the list open, so that the double-click can follow
    // the Enter.
    session::windows().add<bool(const QString&)>(QStringLiteral("frmOutRequest"), [&](const QString& id) { opened << id; return false; });
    frmCommunication w;
    ASSERT_TRUE(w.Form_Load());
    w.mfgrdPatient->setRow(2);
    QTest::keyClick(w.mfgrdPatient, Qt::Key_A);
    QTest::keyClick(w.mfgrdPatient, Qt::Key_Space);
    EXPECT_TRUE(opened.isEmpty());
    QTest::keyClick(w.mfgrdPatient, Qt::Key_Return);
    emit w.mfgrdPatient->DblClick();
    EXPECT_EQ(opened, (QStringList{"V200", "V200"}));
}

TEST_P(CommunicationTest, PrintFlagsTheRequestOnlyOnceItsFormOpened)
{
    frmCommunication w;
    ASSERT_TRUE(w.Form_Load());
    w.mfgrdPatient->setRow(1);
    QVariantList values;
    QString text, caption;
    int shown = 0;
    // The report is read inside the handler, while the viewer is up. The stored flag is read here
    // as well, since after the click its order against the preview could no longer be told.
    ws.onModal(QStringLiteral("frmReportViewer"), [&](QWidget* viewer) {
        ++shown;
        auto& report = *ws.session().gReport;
        for (int i = 0; i < report.parameterFieldCount(); ++i)
            values << report.parameterValue(i);
        QTextDocument doc;
        doc.setHtml(report.html());
        text = doc.toPlainText();
        caption = viewer->windowTitle();
        EXPECT_EQ(column("R1", "Printed"), QStringLiteral("P")) << "flagged before the preview";
        return 0;
    });
    w.move(400, 300);
    w.cmdPrint->click();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(caption, QStringLiteral("Print Request Form"));
    // The values stand by position: hospital name, address, the signed-on user and the request
    // number. DELA CRUZ, ANA M is the user; the patient on the form is JUAN P.
    EXPECT_EQ(values, (QVariantList{"TEST GENERAL HOSPITAL", "1 Test Street", "DELA CRUZ, ANA M", "R1"}));
    for (const char* expected : {"WARD REQUEST FORM", "DELA CRUZ, JUAN P", "A100", "ECG 12 LEADS", "CHEST PAIN", "MARIA SANTOS, M.D.",
                                 "BALMES, CRISTINA", "Received by:", "DELA CRUZ, ANA M"})
        EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected << "\n" << text.toStdString();
    // Read again: back in the corner, the printed row green.
    EXPECT_EQ(w.pos(), QPoint(0, 0));
    // Row 1 was not green after the first load, so the colour comes from the flag that this print
    // stored.
    EXPECT_EQ(backColour(w, 1, 3), kGreen);

    // A printed row prints again and stays printed.
    w.mfgrdPatient->setRow(2);
    w.cmdPrint->click();
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(column("R2", "Printed"), QStringLiteral("P"));
    EXPECT_TRUE(ws.messages().empty());
}

TEST_P(CommunicationTest, APrintThatCannotOpenItsFormLeavesTheRequestUnflagged)
{
    QTemporaryDir empty;
    // The folder holds no template, so the report cannot open; the fixture's destructor resets it.
    platform::report::setReportsFolder(empty.path());
    int shown = 0;
    ws.onModal(QStringLiteral("frmReportViewer"), [&](QWidget*) { return ++shown, 0; });
    frmCommunication w;
    ASSERT_TRUE(w.Form_Load());
    // No row is set here: the load has made row 1 current, so R1 is the request that must stay
    // unflagged.
    w.cmdPrint->click();
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(column("R1", "Printed"), QString());
    ASSERT_EQ(ws.messages().size(), 1u);
    EXPECT_TRUE(ws.messages()[0].text.contains(QLatin1String("CardioNurseRequestForm.RPT"))) << ws.messages()[0].text.toStdString();
    EXPECT_FALSE(w.isClosed());
}

TEST_P(CommunicationTest, APrintWhoseFormCannotBeReadSaysSoAndTheFileGoesOn)
{
    frmCommunication w;
    ASSERT_TRUE(w.Form_Load());
    w.show();
    // The connection goes after the list is read, so the print is the first to meet the loss.
    ws.loseUserConnection();
    ws.onModal(QStringLiteral("frmReportViewer"), support::showAndReject);
    QTest::mouseClick(w.cmdPrint, Qt::LeftButton);
    ASSERT_EQ(ws.messages().size(), 1u);
    EXPECT_TRUE(ws.messages()[0].text.startsWith(QLatin1String("Report \"CardioNurseRequestForm.RPT\" could not read its data: ")))
        << ws.messages()[0].text.toStdString();
    EXPECT_FALSE(w.isClosed());
    // The failed print must not empty the list or move the current row, or the revoke below would
    // act on another request.
    EXPECT_EQ(requestNums(w), (QStringList{"R1", "R2", "R3", "R4", "R5"}));
    EXPECT_EQ(w.mfgrdPatient->Row(), 1);

    // The clerk goes on with the next request.
    ws.answerMessages({platform::ui::vbYes});
    QTest::mouseClick(w.cmdRevoke, Qt::LeftButton);
    EXPECT_EQ(column("R1", "RecordStatus"), QStringLiteral("R"));
}

TEST_P(CommunicationTest, RevokeAsksFirstAndTheWindowClosesWithTheLastRequest)
{
    frmCommunication w;
    ASSERT_TRUE(w.Form_Load());
    w.mfgrdPatient->setRow(3);
    // The answer has to be queued before the click, because the question is asked and answered
    // inside it.
    ws.answerMessages({platform::ui::vbNo});
    w.cmdRevoke->click();
    ASSERT_EQ(ws.messages().size(), 1u);
    EXPECT_EQ(ws.messages()[0].text, QStringLiteral("Do you want to revoked request?"));
    EXPECT_EQ(ws.messages()[0].title, QStringLiteral("Question"));
    EXPECT_EQ(ws.messages()[0].style, platform::ui::vbYesNo | platform::ui::vbQuestion);
    EXPECT_EQ(column("R3", "RecordStatus"), QStringLiteral("W"));

    // The refused question changed nothing, so row 3 is still current and still R3.
    ws.answerMessages({platform::ui::vbYes});
    w.cmdRevoke->click();
    EXPECT_EQ(column("R3", "RecordStatus"), QStringLiteral("R"));
    // A revoke also records who did it and when, here the signed-on user 1001.
    EXPECT_EQ(column("R3", "ProcessBy"), QStringLiteral("1001"));
    EXPECT_FALSE(column("R3", "ProcessDate").isEmpty());
    EXPECT_EQ(requestNums(w), (QStringList{"R1", "R2", "R4", "R5"}));

    // Four requests are left and each yes takes one away, whichever row is current after the
    // reload. The window has to be open before each click and closed after the fourth.
    for (int left = 4; left > 0; --left) {
        ASSERT_FALSE(w.isClosed()) << left;
        ws.answerMessages({platform::ui::vbYes});
        w.cmdRevoke->click();
    }
    EXPECT_TRUE(w.isClosed());
}

INSTANTIATE_TEST_SUITE_P(Backends, CommunicationTest, testing::ValuesIn(support::backends()), support::backendName);

// Has no workstation of its own, since MainMenuHarness brings one as h.ws.
class CommunicationOpenerTest : public testing::TestWithParam<support::Backend> {};

TEST_P(CommunicationOpenerTest, TheMainWindowsButtonOpensOneFileAndOnlyMovesItWhenOpen)
{
    support::MainMenuHarness h(support::onBackend(GetParam()));
    // Patient A1 is in no patient table here, yet the request is listed: two rows, the heading and
    // Q1.
    h.ws.db().execute(QStringLiteral("INSERT INTO Station..tbNurseCommunicationFile (RequestNum, IdNum, RevenueID, ItemID, RecordStatus, "
                                     "PatientType) VALUES ('Q1', 'A1', 'HS', 'E01', 'W', 'I')"));
    session::installSessionOpeners();
    h.window->refreshEntries();
    h.window->cmdCommunication_Click();
    // Finds the open window rather than opening one: further down it answers null once the window
    // has closed.
    frmCommunication* w = session::openCommunicationFile();
    ASSERT_NE(w, nullptr);
    ASSERT_NE(qobject_cast<QMdiSubWindow*>(w->parentWidget()), nullptr) << "a child of the main window";
    const QPoint placed(platform::ui::twipsToPixels(2120), platform::ui::twipsToPixels(700));
    EXPECT_EQ(w->frame()->pos(), placed);
    EXPECT_EQ(w->mfgrdPatient->Rows(), 2);

    // This request tells a reread from a mere move: a reread would show three rows, the heading,
    // Q1 and Q2.
    h.ws.db().execute(QStringLiteral("INSERT INTO Station..tbNurseCommunicationFile (RequestNum, IdNum, RevenueID, ItemID, RecordStatus, "
                                     "PatientType) VALUES ('Q2', 'A1', 'HS', 'E01', 'W', 'I')"));
    w->frame()->move(10, 10);
    h.window->cmdCommunication_Click();
    EXPECT_EQ(session::openCommunicationFile(), w);
    EXPECT_EQ(w->frame()->pos(), placed);
    EXPECT_EQ(w->mfgrdPatient->Rows(), 2) << "not read again";

    w->cmdCancel->click();
    EXPECT_EQ(session::openCommunicationFile(), nullptr);
    h.window->cmdCommunication_Click();
    ASSERT_NE(session::openCommunicationFile(), nullptr);
    EXPECT_EQ(session::openCommunicationFile()->mfgrdPatient->Rows(), 3) << "a new opening reads the list";
    session::openCommunicationFile()->cmdCancel->click();
}

INSTANTIATE_TEST_SUITE_P(Backends, CommunicationOpenerTest, testing::ValuesIn(support::backends()), support::backendName);

} // namespace
