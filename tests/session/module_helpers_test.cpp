/*
 * Checks the session helpers one by one, from key codes and ages through the picker window, grid
 * colours and text selection to the database look-ups and the questions put to the user. The first
 * tests call a helper directly, while those of ModuleHelpersDbTest run on a support::Workstation,
 * once for each backend. Such a test seeds rows through ws.db(), sets session values or queues
 * message answers, calls the helper, then compares its result and the recorded messages. The
 * helpers take no connection or session as an argument, so anything they depend on, such as
 * gCurrentUser, gSectionID or the server clock, has to be in place before the call.
 */
#include "platform/core/date_text.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/masked_box.h"
#include "session/module_helpers.h"
#include "session/window_openers.h"
#include "support/workstation.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

using namespace session;
using platform::ui::FlexGrid;

TEST(ReplaceApostrophe, OnlyTheApostropheBecomesABacktick)
{
    // The pairs are character codes: 39 is the apostrophe and becomes 96, the backtick. The
    // backtick itself, the double quote (34), letters and Return (13) come back as they went in.
    for (const auto& [key, expected] : std::vector<std::pair<int, int>>{{39, 96}, {96, 96}, {34, 34}, {'a', 'a'}, {'Z', 'Z'}, {13, 13}})
        EXPECT_EQ(ReplaceApostrophe(key), expected) << key;
}

// Completed years: the birthday has to be reached.
TEST(AgeInYears, CountsCompletedYearsAndZeroForNoDate)
{
    // The day to count up to is part of each case, so the results do not depend on the day the
    // test runs.
    struct Case {
        const char* born;
        QDate today;
        int age;
    };
    // A year counts once its month and day are reached: 05/10/1980 gives 45 on 9 May 2026 and 46
    // on the 10th. Someone born on 29 February turns a year older on 1 March in a common year (24,
    // then 25 in 2025), but on the 29th itself in a leap year (27, then 28 in 2028). Empty text,
    // text that is no date and the impossible 02/30/2000 all give 0.
    const Case cases[] = {
        {"12/31/1990", QDate(1991, 1, 1), 0},
        {"01/01/1990", QDate(1990, 12, 31), 0},
        {"01/01/1990", QDate(1991, 1, 1), 1},
        {"05/10/1980", QDate(2026, 5, 9), 45},
        {"05/10/1980", QDate(2026, 5, 10), 46},
        {"02/29/2000", QDate(2025, 2, 28), 24},
        {"02/29/2000", QDate(2025, 3, 1), 25},
        {"02/29/2000", QDate(2028, 2, 28), 27},
        {"02/29/2000", QDate(2028, 2, 29), 28},
        {"1990-06-15 00:00:00", QDate(2026, 6, 15), 36}, // as a database column reads
        {"06/15/1990 10:30:00 AM", QDate(2026, 6, 14), 35},
        {"", QDate(2026, 1, 1), 0},
        {"not a date", QDate(2026, 1, 1), 0},
        {"02/30/2000", QDate(2026, 1, 1), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AgeInYears(QString::fromLatin1(c.born), c.today), c.age) << c.born << " on " << c.today.toString().toStdString();
    // Without a second argument the age is counted up to the current date. This holds on a leap
    // day too, because addYears then gives 28 February, which has already been reached.
    EXPECT_EQ(AgeInYears(platform::toMdy(QDate::currentDate().addYears(-30))), 30);
}

// The out-patient picker as its window offers itself to the helper.
class OutPatientPicker : public QWidget {
public:
    OutPatientPicker()
    {
        auto* layout = new QVBoxLayout(this);
        // The object names are what the labels are found by, here in label() as well, so they must
        // stay as spelled.
        for (const char* name : {"lblTitle", "lblSTitle", "lblHelpTip"}) {
            auto* label = new QLabel(this);
            label->setObjectName(QString::fromLatin1(name));
            layout->addWidget(label);
        }
        grid = new FlexGrid(this);
        grid->setObjectName(QStringLiteral("grdDispWindow"));
        layout->addWidget(grid);
        // The opener hands out this existing widget instead of making one, so ownership stays with
        // the test that declared the picker.
        session::windows().add<QWidget*()>(QStringLiteral("frmDisplayOutPatient"), [this]() -> QWidget* { return this; });
    }
    // The registered opener holds this pointer and must not outlive the widget. The whole registry
    // is emptied, not just this entry.
    ~OutPatientPicker() override { session::windows().clear(); }
    QString label(const char* name) const { return findChild<QLabel*>(QString::fromLatin1(name))->text(); }
    // Keeps all arguments but the two size lists constant, so a difference between calls can come
    // only from the widths and heights.
    void prepare(const QString& widths, const QString& heights)
    {
        ShowOutPatientList(1, 0, 4, 2, 0, 1, QStringLiteral("  FullName       |  BillingDate  |  AdmDate |  Admission#  "),
                           QStringLiteral("Up,Down,PgUp & PgDown Keys to Scroll"), widths, heights, QStringLiteral("Registered OPD List"));
    }
    FlexGrid* grid;
};

TEST(ShowOutPatientList, SetsTitlesShapeAndTheListedSizesOnly)
{
    OutPatientPicker picker;
    // With both lists empty no size is prescribed, which makes this call the source of the
    // reference sizes read below.
    picker.prepare(QString(), QString());
    EXPECT_EQ(picker.windowTitle(), "Registered OPD List");
    // Both title labels get three trailing blanks that the window title does not have.
    EXPECT_EQ(picker.label("lblTitle"), "Registered OPD List   ");
    EXPECT_EQ(picker.label("lblSTitle"), "Registered OPD List   ");
    EXPECT_EQ(picker.label("lblHelpTip"), "Up,Down,PgUp & PgDown Keys to Scroll");
    EXPECT_EQ(picker.grid->Cols(), 4);
    EXPECT_EQ(picker.grid->Rows(), 2);
    EXPECT_EQ(picker.grid->FixedCols(), 0);
    EXPECT_EQ(picker.grid->FixedRows(), 1);
    // The header text is cut at the bars only; the blanks around each caption stay.
    EXPECT_EQ(picker.grid->TextMatrix(0, 3), "  Admission#  ");
    // Taken before any width is prescribed, to compare with once column 1 has been set to 1000 and
    // is then left out of a list.
    const int captionWidth1 = picker.grid->ColWidth(1);
    const int defaultHeight1 = picker.grid->RowHeight(1);

    // An empty place in a list means that this row keeps its size: row 0 becomes 600 and row 1
    // stays as it was. The list may have more places than the grid has rows.
    picker.prepare(QStringLiteral("3500,1000,1000,1000"), QStringLiteral("600,,,"));
    EXPECT_EQ(picker.grid->ColWidth(0), 3500);
    EXPECT_EQ(picker.grid->ColWidth(3), 1000);
    EXPECT_EQ(picker.grid->RowHeight(0), 600);
    EXPECT_EQ(picker.grid->RowHeight(1), defaultHeight1);

    // Column 1 returns to the width of the first call, not to the 1000 of the second, so nothing
    // carries over from an earlier list. Fractions are rounded, 200.6 to 201.
    picker.prepare(QStringLiteral("100,,200.6,abc"), QString());
    EXPECT_EQ(picker.grid->ColWidth(0), 100);
    EXPECT_EQ(picker.grid->ColWidth(1), captionWidth1);
    EXPECT_EQ(picker.grid->ColWidth(2), 201);
    EXPECT_EQ(picker.grid->ColWidth(3), 0) << "text that is no number counts as 0";
}

TEST(ColorGridCells, SetsSystemColoursOfTheCurrentCell)
{
    FlexGrid grid;
    grid.setRows(3);
    grid.setCols(3);
    // The helper takes no row or column and works on the current cell, which therefore has to be
    // chosen first.
    grid.setCurrentCell(1, 1);
    // Expected colours come from the application's palette, so the test holds under any desktop
    // theme.
    const QPalette system = QApplication::palette();
    ColorGridCells(grid, true);
    EXPECT_EQ(grid.CellBackColor(), system.color(QPalette::ToolTipBase));
    EXPECT_EQ(grid.CellForeColor(), system.color(QPalette::Text));
    ColorGridCells(grid, false);
    EXPECT_EQ(grid.CellBackColor(), system.color(QPalette::Base));

    // Without rows there is no current cell left to address.
    grid.setRows(0);
    ColorGridCells(grid, true); // nothing to colour, and no failure
    EXPECT_EQ(grid.Rows(), 0);
}

TEST(SelectAllText, SelectsOnlyInAFocusedTextBox)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* text = new QLineEdit(QStringLiteral("C0001H"), &window);
    auto* masked = new platform::ui::MaskedBox(&window);
    auto* combo = new QComboBox(&window);
    combo->setEditable(true);
    combo->setEditText(QStringLiteral("HOLTER"));
    auto* button = new QPushButton(QStringLiteral("OK"), &window);
    for (QWidget* w : std::initializer_list<QWidget*>{text, masked, combo, button})
        layout->addWidget(w);
    window.show();
    window.activateWindow();
    // Keyboard focus takes effect only in the active window; without this wait setFocus could
    // leave no widget focused and the helper would find nothing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    text->setFocus();
    // Placing the cursor drops any selection, so the full selection checked next must come from
    // the helper.
    text->setCursorPosition(2);
    SelectAllText();
    EXPECT_EQ(text->selectedText(), "C0001H");

    // The masked box needs content, or it could have no selection whatever the helper did.
    masked->setText(QStringLiteral("1234"));
    // The masked box is itself a QLineEdit, so being one is not enough for the helper to select
    // its text. The editable combo box and the button are left alone as well.
    for (QWidget* other : std::initializer_list<QWidget*>{masked, combo, button}) {
        text->deselect();
        other->setFocus();
        SelectAllText();
        // All three boxes are looked at in each round, which also catches a selection made in a
        // box other than the focused one.
        for (QLineEdit* box : {text, static_cast<QLineEdit*>(masked), combo->lineEdit()})
            EXPECT_FALSE(box->hasSelectedText()) << other->metaObject()->className() << " focused, " << box->metaObject()->className();
    }
}

class ModuleHelpersDbTest : public testing::TestWithParam<support::Backend> {
protected:
    ModuleHelpersDbTest() : ws(support::onBackend(GetParam())) {}

    // Adds a request of admission I0001. An invalid processed time is stored as NULL, which stands
    // for a request not yet processed.
    void addLogLine(const QString& item, const QString& section, const QDateTime& requested, const QDateTime& processed,
                    const QString& status = QStringLiteral("W"))
    {
        // Static, so request numbers go on as NL1, NL2 and so forth across tests and backends and
        // do not repeat within a run.
        static int n = 0;
        ws.db().execute(QStringLiteral("INSERT INTO Station..tbNurseLogBook (IdNum, ItemID, RevenueID, RequestNum, RequestDate, ProcessDate, "
                                       "RecordStatus) VALUES ('I0001', ?, ?, ?, ?, ?, ?)"),
                        {item, section, QStringLiteral("NL%1").arg(++n), requested, processed.isValid() ? QVariant(processed) : QVariant(),
                         status});
    }

    support::Workstation ws;
};

TEST_P(ModuleHelpersDbTest, DoctorTitleFallsBackToMD)
{
    // An empty title, a NULL one and a doctor who is not listed all lead to the same fallback.
    ws.db().execute("INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, Title) VALUES ('D1', 'LIM', 'FPCC'), ('D2', 'ONG', ''), "
                    "('D3', 'UY', NULL)");
    EXPECT_EQ(GetDoctorTitle("D1"), "FPCC");
    EXPECT_EQ(GetDoctorTitle("D2"), "M.D.");
    EXPECT_EQ(GetDoctorTitle("D3"), "M.D.");
    EXPECT_EQ(GetDoctorTitle("NOBODY"), "M.D.");
    // The user's connection to the server goes away.
    auto lost = ws.database().openAnother();
    lost->raw().close();
    lost->raw().setDatabaseName(QStringLiteral("no_such_database")); // so that it cannot be opened again
    ws.session().gCurrentUser = std::make_shared<support::TestUser>(lost, "1001", "DELA CRUZ, ANA M", true);
    // D1 has a title, as shown above, so the fallback here can only come from the failed look-up,
    // which must not throw either.
    EXPECT_EQ(GetDoctorTitle("D1"), "M.D.");
}

TEST_P(ModuleHelpersDbTest, CatalogueAndPatientLookUps)
{
    ws.db().execute("INSERT INTO Build_File..tbCoCompany (AccountNum, Company) VALUES ('C001', 'ACME CORP')");
    EXPECT_EQ(GetCompanyName("C001"), "ACME CORP");
    EXPECT_EQ(GetCompanyName("C999"), "");

    // Only a capital Y makes a rate fixed; a small y, NULL, N and an unknown exam do not.
    ws.db().execute("INSERT INTO Build_File..tbCoHsExam (HsExamID, HSExam, FixRate) VALUES ('E1', 'ECG', 'Y'), ('E2', 'ECHO', 'y'), "
                    "('E3', 'HOLTER', NULL), ('E4', 'TREADMILL', 'N')");
    for (const auto& [code, fixed] : std::vector<std::pair<const char*, bool>>{{"E1", true}, {"E2", false}, {"E3", false}, {"E4", false}, {"E9", false}})
        EXPECT_EQ(IsFixRateExam(code), fixed) << code;

    // Both 1 and -1 mean yes, but 2 does not, so a test for any value other than zero would be too
    // wide.
    for (const auto& [value, senior] : std::vector<std::pair<int, bool>>{{1, true}, {-1, true}, {0, false}, {2, false}}) {
        // Adding 10 keeps the numbers distinct and free of a minus sign: -1 gives P9, 1 gives P11.
        const QString hospNum = QStringLiteral("P%1").arg(value + 10);
        ws.db().execute("INSERT INTO Patient_Data..tbMaster (HospNum, LastName, SeniorCitizen) VALUES (?, 'CRUZ', ?)", {hospNum, value});
        EXPECT_EQ(IsSeniorCitizen(hospNum), senior) << value;
    }
    EXPECT_FALSE(IsSeniorCitizen("UNKNOWN"));

    ws.db().execute("INSERT INTO Build_File..tbCoExecutivePackage (IdNum, Package) VALUES ('I0001', 'EXECUTIVE A')");
    EXPECT_EQ(GetExecutivePackage("I0001"), "EXECUTIVE A");
    EXPECT_EQ(GetExecutivePackage("I0002"), "");
}

TEST_P(ModuleHelpersDbTest, ClearanceFollowsTheDischargeNotice)
{
    ws.db().execute("INSERT INTO Cardio..tbHrtDischargeNotice (IdNum, PatientName, NoticeDate, ClearDate) VALUES "
                    "('I0001', 'CRUZ, JUAN', ?, NULL), ('I0002', 'LIM, ANA', ?, ?)",
                    {QDateTime(QDate(2026, 3, 1), QTime(8, 0)), QDateTime(QDate(2026, 3, 1), QTime(8, 0)), QDateTime(QDate(2026, 3, 1), QTime(9, 0))});
    ws.session().gSectionID = "HS";
    // Clearance needs a notice with a clear date: I0001 has a notice without one, and I0003 has no
    // notice at all.
    for (const auto& [idNum, cleared] : std::vector<std::pair<const char*, bool>>{{"I0001", false}, {"I0002", true}, {"I0003", false}}) {
        EXPECT_EQ(CheckClearance(idNum), cleared) << idNum;
        EXPECT_EQ(HasClearance(idNum), cleared) << idNum;
    }
    // HasClearance also depends on the session's section, so the notice that cleared I0002 under
    // HS no longer counts.
    ws.session().gSectionID = "LB";
    EXPECT_FALSE(HasClearance("I0002")) << "another section's clearance";
}

TEST_P(ModuleHelpersDbTest, CheckExamStatusIsTrueOnlyWhenTheUserDeclines)
{
    const QDateTime requested(QDate(2026, 3, 4), QTime(8, 15));
    addLogLine("100001", "PH", requested, QDateTime());
    addLogLine("100002", "PH", requested, requested.addSecs(3600)); // processed already
    addLogLine("100003", "PH", requested, QDateTime(), "R");          // revoked

    // A processed, a revoked and an unknown request need no question, and neither does an open one
    // of another section. The empty message list below proves that nobody was asked.
    for (const char* item : {"100002", "100003", "999999"})
        EXPECT_FALSE(CheckExamStatus("I0001", item, "PH")) << item;
    EXPECT_FALSE(CheckExamStatus("I0001", "100001", "CS")) << "another section";
    EXPECT_TRUE(ws.messages().empty());

    // Answers are used up in order: OK lets the request go ahead and gives false, Cancel gives
    // true.
    ws.answerMessages({platform::ui::vbOK, platform::ui::vbCancel});
    // Blanks around all three arguments do not keep the request from being found.
    EXPECT_FALSE(CheckExamStatus(" I0001 ", " 100001 ", " PH "));
    EXPECT_TRUE(CheckExamStatus("I0001", "100001", "PH"));
    ASSERT_EQ(ws.messages().size(), 2u);
    EXPECT_EQ(ws.messages()[0].text, " The Item is already requested at 03/04/2026 08:15:00 AM. Do you want to proceed? ");
    EXPECT_EQ(ws.messages()[0].style, platform::ui::vbOKCancel);
    EXPECT_EQ(ws.messages()[0].title, "Message ");
}

TEST_P(ModuleHelpersDbTest, CheckExamPostedIsTrueOnlyWhenTheUserWillNotRepeat)
{
    const QDateTime now(QDate(2026, 3, 4), QTime(15, 0));
    // Fixes what counts as today; the helper compares the processing date with the server's day.
    ws.db().pinServerClock(now);
    // Requested at 13:00 and processed at 13:05:09. The two differ so that the message text shows
    // which one is used, the processing time.
    addLogLine("100001", "CS", now.addSecs(-7200), QDateTime(now.date(), QTime(13, 5, 9)));
    addLogLine("100002", "CS", now.addDays(-1), now.addDays(-1)); // processed yesterday

    EXPECT_FALSE(CheckExamPosted("I0001", "100002", "CS"));
    EXPECT_FALSE(CheckExamPosted("I0001", "999999", "CS"));
    EXPECT_TRUE(ws.messages().empty());

    // Yes, repeat it, gives false; No gives true.
    ws.answerMessages({platform::ui::vbYes, platform::ui::vbNo});
    EXPECT_FALSE(CheckExamPosted("I0001 ", "100001", "CS"));
    EXPECT_TRUE(CheckExamPosted("I0001", "100001", "CS"));
    ASSERT_EQ(ws.messages().size(), 2u);
    EXPECT_EQ(ws.messages()[0].text, "This Request has been PROCCESSED TODAY AT 03/04/2026 01:05:09 PM! Do you wish to REPEAT it ?");
    EXPECT_EQ(ws.messages()[0].style, platform::ui::vbYesNo | platform::ui::vbCritical);
    EXPECT_EQ(ws.messages()[0].title, "Message ");
}

TEST_P(ModuleHelpersDbTest, ServerDateComesFromTheServer)
{
    // A day long past cannot be mistaken for the workstation's own clock.
    const QDateTime serverTime(QDate(2001, 2, 3), QTime(4, 5, 6));
    ws.db().pinServerClock(serverTime);
    GetServerDate();
    EXPECT_EQ(ws.session().gServerDate, serverTime);
}

TEST_P(ModuleHelpersDbTest, OldAccountsTellTheUnpaidBalanceOfOtherAccounts)
{
    ws.db().execute("INSERT INTO Patient_Data..tbMaster (HospNum, LastName) VALUES ('P1', 'CRUZ'), ('P2', 'LIM')");
    ws.db().execute("INSERT INTO Patient_Data..tbPatient (IdNum, HospNum, AdmDate) VALUES ('I0005', 'P1', ?), ('I0006', 'P2', ?)",
                    {QDateTime(QDate(2026, 3, 1), QTime(8, 0)), QDateTime(QDate(2026, 3, 1), QTime(8, 0))});
    // For I0005 the patient is P1, whose other accounts add up to 1000.25 + 750.25 + 0 = 1750.50.
    // The 99 of I0005 itself is left out. P2 has only a zero balance, so no message appears.
    ws.db().execute("INSERT INTO Patient_Data..tbOldAccounts (IdNum, HospNum, Balance) VALUES ('I0001', 'P1', 1000.25), ('I0002', 'P1', 750.25), "
                    "('I0003', 'P1', 0), ('I0005', 'P1', 99), ('I0004', 'P2', 0)");

    CheckOldAccounts("I0005");
    CheckOldAccounts("I0006"); // settled
    CheckOldAccounts("I9999"); // unknown
    ASSERT_EQ(ws.messages().size(), 1u);
    EXPECT_EQ(ws.messages()[0].text, "The patient has unpaid bill of 1750.50");
    EXPECT_EQ(ws.messages()[0].style, platform::ui::vbOKOnly | platform::ui::vbInformation);
    EXPECT_EQ(ws.messages()[0].title, "Message");
}

// Runs each test of the fixture once per available backend, with the backend's name in the test's
// name.
INSTANTIATE_TEST_SUITE_P(Backends, ModuleHelpersDbTest, testing::ValuesIn(support::backends()), support::backendName);

} // namespace
