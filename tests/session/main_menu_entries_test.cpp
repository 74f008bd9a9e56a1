#include "platform/ui/toolbar_button.h"
#include "session/mdi_main_menu.h"
#include "session/main_menu_harness.h"
#include "support/failing_procedure.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using session::MdiMainMenu;
using session::windows;

namespace {

// One row per menu or toolbar entry. An entry reached both by menu and by toolbar has two rows,
// because the two handlers can pass different placement or modality to the same window.
struct EntryCase {
    // Also the key into kOpened and the suffix of the generated test name, so it must be unique
    // and made of letters, digits or underscores.
    const char* name;
    void (MdiMainMenu::*click)();
    // Both strings are tested by their first character, so "no check" is written as "" and must
    // not be a null pointer.
    const char* rightsId; // empty: no rights check
    const char* preCheck; // the procedure whose rows it needs first, if any
    std::function<void(QStringList&)> install; // registers the window it opens
};

// Each registered window records what it was asked.
std::function<void(QStringList&)> plain(const char* window)
{
    // The window name is captured as a bare pointer, which works because the table passes string
    // literals. The log is captured by reference, so it must be alive whenever the entry is
    // clicked.
    return [window](QStringList& log) { windows().add<void()>(window, [&log, window] { log << QString::fromUtf8(window); }); };
}

// Like plain, for windows that take a placement. A position the caller left unset is logged as -1,
// so "frmResultEntry 1180 -1" means a top was given and no left.
std::function<void(QStringList&)> placed(const char* window)
{
    return [window](QStringList& log) {
        // The signature given to add must match the one the main window opens with, since the
        // registry throws on a mismatch.
        windows().add<void(const session::Placement&)>(window, [&log, window](const session::Placement& p) {
            log << QStringLiteral("%1 %2 %3").arg(QString::fromUtf8(window)).arg(p.topTwips.value_or(-1)).arg(p.leftTwips.value_or(-1));
        });
    };
}

// Four entries open this one window and differ only in the arguments, so the log line spells out
// patient kind, modality and top position.
void patientList(QStringList& log)
{
    windows().add<void(const session::PatientListEntry&)>("frmListPatient", [&log](const session::PatientListEntry& e) {
        log << QStringLiteral("frmListPatient %1 %2 %3").arg(e.outPatient ? "out" : "in", e.modal ? "modal" : "modeless").arg(e.topTwips.value_or(-1));
    });
}

// Built afresh on each call, so it can feed the suite registrations at static initialization
// without depending on another global being ready first.
std::vector<EntryCase> entryCases()
{
    using M = MdiMainMenu;
    // The two result entry rows spell their procedure with different letter case, sp_hrt and
    // sp_Hrt. Lookups keyed by this text have to allow for both spellings.
    return {
        {"Assessment", &M::mnuAssessment_Click, "1", "", plain("frmAssesment")},
        {"ChargeEntry", &M::mnuChargeEntry_Click, "2", "", patientList},
        {"ToolbarOutRequest", &M::tlbOutRequestEntry_Click, "2", "", patientList},
        {"InPatientRequest", &M::mnuInPatientRequestEntry_Click, "3", "", patientList},
        {"ToolbarInRequest", &M::tlbRequestEntry_Click, "3", "", patientList},
        {"Pharmacy", &M::mnuPharmacy_Click, "5", "", plain("frmPHEntry")},
        {"Supply", &M::mnuCSR_Click, "", "", plain("frmCSEntry")},
        {"ResultEntry", &M::mnuResultEntry_Click, "6", "Cardio..sp_hrtgetresultsentry", placed("frmResultEntry")},
        {"ToolbarResultEntry", &M::tlbResultEntry_Click, "6", "Cardio..sp_Hrtgetresultsentry", placed("frmResultEntry")},
        {"ResultInquiry", &M::mnuVieweditResults_Click, "7", "", placed("frmResultInquiry")},
        {"ToolbarResultInquiry", &M::tlbResultInquiry_Click, "7", "", placed("frmResultInquiry")},
        {"Cancellation", &M::mnuRequestCancel_Click, "8", "", plain("frmCancellation")},
        {"Reprint", &M::mnuReprintCharge_Click, "9", "", plain("frmRePrinting")},
        {"Ledger", &M::mnupatientLedger_Click, "10", "", placed("frmPatientLedger")},
        {"CodedInterpretation", &M::mnuCode_Click, "", "", plain("frmNormalValues")},
        {"AssessmentStatus", &M::mnuAssessmentStatus_Click, "18", "Cardio..sp_hrtassessmentlisted", placed("frmListAssessment")},
        {"CashLink", &M::tlbCashLinkEntry_Click, "", "Cardio..sp_hrtcashlink", plain("frmListCashComm")},
    };
}

// The exact log line expected from entries whose window takes arguments. An entry without a row
// here is checked only for opening one window, so a new entry with a placement needs a row for its
// numbers to be compared.
const std::map<std::string, QString> kOpened = {
    {"ChargeEntry", QStringLiteral("frmListPatient out modeless -1")},
    {"ToolbarOutRequest", QStringLiteral("frmListPatient out modal 1180")},
    {"InPatientRequest", QStringLiteral("frmListPatient in modal -1")},
    {"ToolbarInRequest", QStringLiteral("frmListPatient in modal 1180")},
    {"ResultEntry", QStringLiteral("frmResultEntry 700 2120")},
    {"ToolbarResultEntry", QStringLiteral("frmResultEntry 1180 -1")},
    {"ResultInquiry", QStringLiteral("frmResultInquiry 700 2120")},
    {"ToolbarResultInquiry", QStringLiteral("frmResultInquiry 700 2120")},
    {"Ledger", QStringLiteral("frmPatientLedger 700 2120")},
    {"AssessmentStatus", QStringLiteral("frmListAssessment 700 2120")},
};

// Narrows the table to the rows a suite applies to. The parameter is a plain function pointer, so
// the lambda passed in cannot capture anything.
std::vector<EntryCase> casesWhere(bool (*keep)(const EntryCase&))
{
    // Copies are returned because entryCases() yields a temporary that is gone after the loop.
    std::vector<EntryCase> out;
    for (const EntryCase& c : entryCases())
        if (keep(c))
            out.push_back(c);
    return out;
}

// The three fixtures are identical but must be separate types: GoogleTest instantiates parameters
// per fixture, and each suite runs over a different part of the table.
class MainMenuEntryTest : public testing::TestWithParam<EntryCase> {};
class GuardedEntryTest : public testing::TestWithParam<EntryCase> {};
class PreCheckedEntryTest : public testing::TestWithParam<EntryCase> {};

TEST_P(GuardedEntryTest, RefusedRightSaysAccessDeniedOnceAndOpensNothing)
{
    // Only rows with a rights ID reach this test; for the others there would be nothing to refuse.
    const EntryCase& c = GetParam();
    support::MainMenuHarness h;
    // Every other right, among them IDs that contain this one's digits.
    QString others;
    // For the entry with right "1" the user is given "|2|3|...|10|11|12|14|18|99". A check that
    // merely searched the text for "1" would find it in "10" and let the entry through, so this
    // demands a match on the whole ID.
    for (const char* id : {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "14", "18", "99"})
        if (QByteArray(id) != c.rightsId)
            others += QStringLiteral("|") + id;
    h.grant(QStringLiteral("1001"), others);
    QStringList log;
    // The window is registered although it must not open. Without it the entry would have nothing
    // to open, and an empty log would prove nothing about the right.
    c.install(log);
    std::unique_ptr<support::FakeProcedure> pre;
    // The fake would return one row, so the pre-check could not be what stops the entry.
    if (*c.preCheck)
        pre = std::make_unique<support::FakeProcedure>(QString::fromUtf8(c.preCheck), 1);
    (h.window.get()->*c.click)();
    // Comparing the whole list also fails on a second message. It is an ASSERT because front()
    // below needs at least one element.
    ASSERT_EQ(h.ws.messageTexts(), QStringList{QStringLiteral("Access denied")});
    EXPECT_EQ(h.ws.messages().front().style, platform::ui::vbCritical);
    EXPECT_EQ(h.ws.messages().front().title, platform::ui::kApplicationTitle);
    EXPECT_TRUE(log.isEmpty());
    if (pre) {
        // Zero calls show that the right is checked before the procedure is run.
        EXPECT_EQ(pre->calls, 0);
    }
}

TEST_P(MainMenuEntryTest, GrantedEntryRunsItsPreCheckAndOpensItsWindow)
{
    const EntryCase& c = GetParam();
    support::MainMenuHarness h;
    // Entries without a rights ID are clicked with nothing granted, which shows that they ask for
    // no right.
    if (*c.rightsId)
        h.grant(QStringLiteral("1001"), QStringLiteral("|") + c.rightsId);
    QStringList log;
    c.install(log);
    std::unique_ptr<support::FakeProcedure> pre;
    if (*c.preCheck)
        pre = std::make_unique<support::FakeProcedure>(QString::fromUtf8(c.preCheck), 2);
    // Set to true beforehand so that the check at the end can tell a handler that clears the flag
    // from one that leaves it alone.
    h.ws.session().gCancelMode = true;
    (h.window.get()->*c.click)();
    // A refusal or an error would show up as a message; its text is printed to explain the
    // failure.
    EXPECT_TRUE(h.ws.messages().empty()) << h.ws.messageTexts().join('|').toStdString();
    const auto expected = kOpened.find(c.name);
    // Must stop the test when nothing was opened, because log.front() on an empty list is
    // undefined.
    ASSERT_EQ(log.size(), 1);
    // With no row in kOpened the line is compared with itself, which leaves the count above as the
    // test for windows without arguments.
    EXPECT_EQ(log.front(), expected == kOpened.end() ? log.front() : expected->second);
    if (pre) {
        EXPECT_EQ(pre->calls, 1);
    }
    // Matches both the menu and the toolbar row, as "ToolbarResultInquiry" contains the same text.
    if (QByteArray(c.name).contains("ResultInquiry")) {
        EXPECT_EQ(h.ws.session().gViewEditMode, QStringLiteral("Y"));
    }
    // The searched part is lower case in both spellings of the procedure, so sp_hrtgetresultsentry
    // and sp_Hrtgetresultsentry both match.
    if (QByteArray(c.preCheck).contains("resultsentry")) {
        EXPECT_FALSE(h.ws.session().gCancelMode);
    }
}

TEST_P(PreCheckedEntryTest, EmptyPreCheckSaysSoAndOpensNothing)
{
    const EntryCase& c = GetParam();
    support::MainMenuHarness h;
    // Needed because the cash link entry has a pre-check but no rights ID.
    if (*c.rightsId)
        h.grant(QStringLiteral("1001"), QStringLiteral("|") + c.rightsId);
    QStringList log;
    c.install(log);
    // Zero rows is the case under test: the procedure succeeds but finds nothing to show.
    support::FakeProcedure pre(QString::fromUtf8(c.preCheck), 0);
    (h.window.get()->*c.click)();
    // Keyed by the exact procedure text, hence two rows for result entry. An entry with a new
    // pre-check needs its message added here, or at() throws.
    const std::map<std::string, QString> empty = {{"Cardio..sp_hrtgetresultsentry", QStringLiteral("No Patient Found.")},
                                                  {"Cardio..sp_Hrtgetresultsentry", QStringLiteral("No Patient Found.")},
                                                  {"Cardio..sp_hrtassessmentlisted", QStringLiteral("No Data Found.")},
                                                  {"Cardio..sp_hrtcashlink", QStringLiteral("No Data to process.")}};
    EXPECT_EQ(h.ws.messageTexts(), QStringList{empty.at(c.preCheck)});
    EXPECT_EQ(h.ws.messages().front().title, QStringLiteral("Message"));
    EXPECT_TRUE(log.isEmpty());
}

// Turns the row's name into the test's suffix, so a failure reads as the entry and not as an
// index.
const auto caseName = [](const testing::TestParamInfo<EntryCase>& info) { return std::string(info.param.name); };
INSTANTIATE_TEST_SUITE_P(Entries, MainMenuEntryTest, testing::ValuesIn(entryCases()), caseName);
// Keeps 14 of the 17 rows; supply, coded interpretation and cash link carry no rights ID.
INSTANTIATE_TEST_SUITE_P(Entries, GuardedEntryTest, testing::ValuesIn(casesWhere([](const EntryCase& c) { return *c.rightsId != 0; })),
                         caseName);
// Keeps four rows: both result entries, assessment status and cash link.
INSTANTIATE_TEST_SUITE_P(Entries, PreCheckedEntryTest,
                         testing::ValuesIn(casesWhere([](const EntryCase& c) { return *c.preCheck != 0; })), caseName);

TEST(MainMenuTest, AnEntryStaysDisabledUntilItsWindowIsRegisteredAndThenOpensIt)
{
    support::MainMenuHarness h;
    // The right is granted up front, so being disabled can only come from the missing window.
    h.grant(QStringLiteral("1001"), QStringLiteral("|2"));
    h.window->show();
    auto* charge = h.window->findChild<QAction*>(QStringLiteral("mnuChargeEntry"));
    auto* side = h.window->findChild<platform::ui::ToolbarButton*>(QStringLiteral("btnOutRequest"));
    auto* tool = h.window->findChild<platform::ui::ToolbarButton*>(QStringLiteral("tlbOutRequestEntry"));
    QStringList opened;
    // The order of clicks here fixes the order of the expected list below: side button, toolbar
    // button, menu action.
    const auto clickAll = [&] {
        QTest::mouseClick(side, Qt::LeftButton);
        QTest::mouseClick(tool, Qt::LeftButton);
        charge->trigger();
    };
    EXPECT_FALSE(charge->isEnabled());
    EXPECT_FALSE(side->isEnabled());
    EXPECT_FALSE(tool->isEnabled());
    // The user rights entry does not wait for a registration, so it is usable from the start.
    EXPECT_TRUE(h.window->findChild<QAction*>(QStringLiteral("mnuUserRights"))->isEnabled());
    // Clicking disabled controls must do nothing at all, not even produce a message.
    clickAll();
    EXPECT_TRUE(h.ws.messages().empty());

    // Registered after the window is up, as a later folder's install does.
    windows().add<void(const session::PatientListEntry&)>("frmListPatient", [&](const session::PatientListEntry& e) {
        opened << QStringLiteral("%1 %2").arg(e.modal ? "modal" : "modeless").arg(e.topTwips.value_or(-1));
    });
    // No refresh is called in between: adding to the registry must itself enable the controls of a
    // window already on screen.
    EXPECT_TRUE(charge->isEnabled());
    EXPECT_TRUE(side->isEnabled());
    EXPECT_TRUE(tool->isEnabled());
    EXPECT_EQ(charge->shortcut(), QKeySequence(Qt::Key_F5));
    clickAll();
    // Side button and menu open the list modeless without a position; the toolbar button opens it
    // modal at 1180. Exactly three lines also means the earlier clicks left nothing behind.
    EXPECT_EQ(opened, (QStringList{"modeless -1", "modal 1180", "modeless -1"}));

    // Removal works the other way too, so the controls follow the registry in both directions.
    windows().remove("frmListPatient");
    EXPECT_FALSE(side->isEnabled());
}

TEST(MainMenuTest, EverySideMenuCaptionShowsWhole)
{
    support::MainMenuHarness h;
    h.window->resize(1024, 768);
    h.window->show();
    // Widgets must be laid out and on screen before their widths and visibility mean anything.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(h.window.get()));
    // The ampersand marks the access key and is not drawn, so it is dropped before measuring; 8
    // pixels are kept for the button's edges.
    for (QPushButton* header : h.window->findChildren<QPushButton*>(QRegularExpression("^cmd(Request|Result|Maintenance|Exit)$")))
        EXPECT_LE(header->fontMetrics().horizontalAdvance(header->text().remove('&')) + 8, header->width()) << header->text().toStdString();
    for (int i = 0; i <= 12; ++i) {
        auto* label = h.window->findChild<QLabel*>(QStringLiteral("lblmenu(%1)").arg(i));
        ASSERT_NE(label, nullptr) << i;
        // Each panel in turn, as a person opens them.
        const int panel = i < 3 ? 0 : i < 5 ? 1 : i < 10 ? 2 : 3;
        // The index counts headers in the order findChildren returns them, so it depends on the
        // order of the child widgets. A header is clicked again for each of its labels, and its
        // panel has to stay open.
        h.window->findChildren<QPushButton*>(QRegularExpression("^cmd(Request|Result|Maintenance|Exit)$"))[panel]->click();
        ASSERT_TRUE(label->isVisible()) << i;
        const QRect room = label->contentsRect();
        // Measures the wrapped text within the label's width. Text that needs more lines than fit
        // gives a rectangle taller than the room, and contains() then fails.
        const QRect needed = label->fontMetrics().boundingRect(room, int(label->alignment()) | Qt::TextWordWrap, label->text());
        EXPECT_TRUE(room.contains(needed)) << label->text().toStdString() << ": needs " << needed.width() << "x" << needed.height()
                                           << ", has " << room.width() << "x" << room.height();
        // Nor does the caption run under the next button.
        EXPECT_LE(label->geometry().bottom(), label->parentWidget()->height()) << label->text().toStdString();
    }
}

TEST(WindowRegistryTest, AWindowAskedForUnderAnotherCallIsAFault)
{
    // A registry of its own keeps this test away from the windows registered in the shared one.
    session::WindowRegistry r;
    r.add<bool(const QString&)>("frmRequest", [](const QString& id) { return id == "A1"; });
    // The callback answers true for "A1", which tells a real call from the false that an
    // unregistered name gives.
    EXPECT_TRUE(r.open<bool(const QString&)>("frmRequest", QStringLiteral("A1")));
    EXPECT_FALSE(r.open<bool(const QString&)>("frmOutRequest", QStringLiteral("A1"))) << "not registered: the empty answer";
    // The name is registered, but as bool(const QString&). Asking for it as void() throws instead
    // of calling through the wrong type.
    EXPECT_THROW(r.open<void()>("frmRequest"), std::logic_error);
}

struct VisibilityCase {
    const char* client;
    bool markup;
    bool buildForms;
    QStringList shown;
    QStringList hidden;
};

TEST(MainMenuTest, AnEntryWhoseCheckOrWindowFailsSaysSoAndTheMainWindowGoesOn)
{
    support::MainMenuHarness h;
    h.grant(QStringLiteral("1001"), QStringLiteral("|6|7"));
    int opened = 0;
    // Switches both windows from failing to opening without registering them again.
    bool loads = false;
    const auto open = [&](const session::Placement&) {
        // Throws before the count goes up, so opened stays 0 for as long as loads is false.
        if (!loads)
            throw platform::db::DbError(QStringLiteral("relation \"tbhrtmaster\" does not exist"));
        ++opened;
    };
    windows().add<void(const session::Placement&)>(QStringLiteral("frmResultInquiry"), open);
    windows().add<void(const session::Placement&)>(QStringLiteral("frmResultEntry"), open);
    // Throws something other than a database error, to show that any standard exception from a
    // window is turned into a message.
    windows().add<void(const QString&)>(QStringLiteral("mnuReports"),
                                        [](const QString&) { throw std::runtime_error("the report prompt could not be built"); });
    const auto trigger = [&](const char* action) {
        // Old messages are dropped first, so the returned list holds just what this trigger
        // produced.
        h.ws.clearMessages();
        h.window->findChild<QAction*>(QString::fromLatin1(action))->trigger();
        return h.ws.messageTexts();
    };
    {
        // Each failing procedure lives in its own block, so it is gone before the next trigger.
        // Here the rights lookup itself fails.
        support::FailingProcedure rights(QStringLiteral("CARDIO..spHeart_GetSavedUserRights"));
        EXPECT_EQ(trigger("mnuVieweditResults"), QStringList{"ERROR : server closed the connection unexpectedly"});
    }
    {
        // The right is now read normally and the failure comes one step later, in the pre-check.
        support::FailingProcedure worklist(QStringLiteral("Cardio..sp_hrtgetresultsentry"));
        EXPECT_EQ(trigger("mnuResultEntry"), QStringList{"ERROR : server closed the connection unexpectedly"});
    }
    // Right and lookup succeed; the window throws while opening, and its own error text reaches
    // the user.
    EXPECT_EQ(trigger("mnuVieweditResults"), QStringList{"ERROR : relation \"tbhrtmaster\" does not exist"});
    EXPECT_EQ(trigger("mnuTransReport"), QStringList{"ERROR : the report prompt could not be built"});
    EXPECT_EQ(opened, 0);

    loads = true;
    // The same entry works once the window loads, so the earlier failures left no lasting state
    // behind.
    EXPECT_EQ(trigger("mnuVieweditResults"), QStringList());
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(h.window->isEnabled());
}

TEST(MainMenuTest, MenusFollowTheClientAndTheSettings)
{
    const QStringList always = {"mnuTransReport", "mnuStatisticalReport", "mnuSummaryTransaction", "mnuAssessmentStatus", "mnuBuildFormType"};
    const QStringList never = {"mnuReceivebleEntry", "mnuInPatientRep", "mnuReportCensus", "mnuMonthlyIncomeByDoctor"};
    const QStringList teskanOnly = {"mnuIncomeAudit", "mnuIncome", "menuECG", "mnuInpatientCensus"};
    const QStringList notTeskan = {"mnuMonthlyRpt", "mnuDailyTrans", "mnuReportCensusBySection"};
    // The client name must match TESKAN exactly: lower case "teskan" gets the same menus as an
    // empty name. The two flags are varied separately, so the markup and settings entries are each
    // seen shown and hidden.
    const VisibilityCase cases[] = {
        {"TESKAN", true, true, always + teskanOnly + QStringList{"mnuMarkup", "mnuSettings"}, never + notTeskan},
        {"teskan", false, true, always + notTeskan + QStringList{"mnuSettings"}, never + teskanOnly + QStringList{"mnuMarkup"}},
        {"", true, false, always + notTeskan + QStringList{"mnuMarkup"}, never + teskanOnly + QStringList{"mnuSettings"}},
    };
    for (const VisibilityCase& c : cases) {
        support::WorkstationOptions o;
        o.clientName = QString::fromUtf8(c.client);
        support::MainMenuHarness h(o);
        // The settings row is read again, as start-up would with these flags.
        h.window.reset();
        // The flags must be set before the new window is built; changing them afterwards would
        // leave this test depending on a refresh it never asks for.
        h.ws.session().gIsMarkup = c.markup;
        h.ws.session().gBuildHrtForm = c.buildForms;
        h.window = std::make_unique<MdiMainMenu>([] { return nullptr; });
        for (const QString& name : c.shown)
            EXPECT_TRUE(h.window->findChild<QAction*>(name)->isVisible()) << c.client << ' ' << name.toStdString();
        for (const QString& name : c.hidden)
            EXPECT_FALSE(h.window->findChild<QAction*>(name)->isVisible()) << c.client << ' ' << name.toStdString();
    }
}

TEST(MainMenuTest, MenuCaptionsAndAccessKeys)
{
    support::MainMenuHarness h;
    QStringList top;
    for (QAction* a : h.window->menuBar()->actions())
        top << a->text();
    // The ampersands are part of the comparison because they decide the access keys: "R&eports"
    // answers to Alt+E, leaving Alt+R to "&Result Inquiry".
    EXPECT_EQ(top, (QStringList{"&Data Entry", "&Result Inquiry", "&File Maintenance", "R&eports", "&Quit"}));
    EXPECT_EQ(h.window->findChild<QAction*>(QStringLiteral("mnuReprintCharge"))->text(), QStringLiteral("R&e - Print Chargeslip"));
    EXPECT_EQ(h.window->findChild<QAction*>(QStringLiteral("mnuResultEntry"))->shortcut(), QKeySequence(Qt::Key_F12));
    EXPECT_EQ(h.window->windowTitle(), QStringLiteral("QUELLIX Cardiology v.1.0.0"));
    EXPECT_EQ(h.statusText(), QStringLiteral("USER: DELA CRUZ, ANA M"));
}

TEST(MainMenuTest, PrepaidImageOnlyForExactlyKELD)
{
    for (const char* client : {"KELD", "keld", "KELD "}) {
        support::WorkstationOptions o;
        o.clientName = QString::fromUtf8(client);
        support::MainMenuHarness h(o);
        // The same request row is present in all three runs, so only the client name can make the
        // difference.
        h.ws.db().execute(QStringLiteral("INSERT INTO Cardio..tbHrtPrepaidRequest (RequestNum, RevenueID, RecordStatus) VALUES ('P1', 'HS', 'W')"));
        h.window->Timer1_Timer();
        // isHidden is used because the window is never shown here; isVisible would be false for
        // every client. Of "KELD", "keld" and "KELD " only the first reveals the image.
        EXPECT_EQ(h.window->findChild<QWidget*>(QStringLiteral("imgIndustrial"))->isHidden(), QByteArray(client) != "KELD") << '"' << client << '"';
    }
}

TEST(MainMenuTest, UserRightsNeedTheUserAdministrator)
{
    support::WorkstationOptions o;
    o.administersUsers = false;
    support::MainMenuHarness h(o);
    int shown = 0;
    // The comma expression counts the call and then returns 0 as the dialog's result.
    h.ws.onModal(QStringLiteral("frmUserRights"), [&](QWidget*) { return ++shown, 0; });
    h.window->mnuUserRights_Click();
    EXPECT_EQ(shown, 0);
    // This refusal has a capital D and the title "Message", unlike the "Access denied" of the
    // rights-checked entries.
    ASSERT_EQ(h.ws.messageTexts(), QStringList{QStringLiteral("Access Denied")});
    EXPECT_EQ(h.ws.messages().front().title, QStringLiteral("Message"));

    support::MainMenuHarness admin;
    admin.ws.onModal(QStringLiteral("frmUserRights"), [&](QWidget*) { return ++shown, 0; });
    admin.window->mnuUserRights_Click();
    // The counter is shared by both harnesses, so 1 means that only the administrator's click got
    // through.
    EXPECT_EQ(shown, 1);
}

// However the platform activates windows as a window goes, the main window
// has its keys back at once when the rights window, or any window it opened,
// closes: F5 answers every time.
TEST(MainMenuTest, AfterTheUserRightsWindowClosesTheMainWindowsShortcutsAnswer)
{
    // No right is granted on purpose: F5 then answers with "Access denied", which serves as proof
    // that the shortcut fired.
    support::MainMenuHarness h;
    int listed = 0;
    session::windows().add<void(const session::PatientListEntry&)>("frmListPatient", [&](const session::PatientListEntry&) { ++listed; });
    h.ws.onModal(QStringLiteral("frmUserRights"), [](QWidget* w) {
        // exec() blocks, so Escape is queued first and delivered once the dialog's event loop
        // runs. Passing w as context drops the call if the dialog is already gone.
        QTimer::singleShot(0, w, [w] { QTest::keyClick(w, Qt::Key_Escape); });
        return static_cast<QDialog*>(w)->exec();
    });
    h.window->show();
    h.window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(h.window.get()));
    for (int run = 0; run < 24; ++run) {
        SCOPED_TRACE(run);
        h.ws.clearMessages();
        // Opens the Quit menu by its access key, as a person at the keyboard would; U then picks
        // the user rights entry.
        QTest::keyClick(h.window.get(), Qt::Key_Q, Qt::AltModifier);
        auto* quit = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(quit, nullptr);
        QTest::keyClick(quit, Qt::Key_U);
        // Makes sure that opening the rights window gave no message, so the one checked next can
        // only come from F5.
        ASSERT_TRUE(h.ws.messages().empty()) << h.ws.messageTexts().join('|').toStdString();
        // Sent with no wait after the dialog closes, to whatever has the focus, or to the main
        // window if nothing has.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : h.window.get(), Qt::Key_F5);
        EXPECT_EQ(h.ws.messageTexts().join('|').toStdString(), "Access denied");
        // Waits 0, 1 or 2 milliseconds in turn, so the runs meet the window activation events at
        // different moments.
        QTest::qWait(run % 3);
    }
    EXPECT_EQ(listed, 0);

    // A modeless window the main window opened, closed by its close box.
    for (int run = 0; run < 8; ++run) {
        SCOPED_TRACE(run);
        h.ws.clearMessages();
        // Qt::Window makes it a top-level window although it has a parent. It deletes itself on
        // closing, so the pointer must not be used after close().
        auto* list = new QWidget(h.window.get(), Qt::Window);
        list->setAttribute(Qt::WA_DeleteOnClose);
        list->show();
        list->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(list));
        list->close();
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : h.window.get(), Qt::Key_F5);
        EXPECT_EQ(h.ws.messageTexts().join('|').toStdString(), "Access denied");
    }
}

TEST(MainMenuTest, SideMenuHeadersStackAsClicked)
{
    using session::HeaderStack;
    using session::SideHeader;
    const auto T = HeaderStack::Top;
    const auto B = HeaderStack::Bottom;
    // A click on one side header, with the positions of the three movable headers before and
    // after. Request has no position of its own in the comparison.
    struct Case {
        SideHeader click;
        session::SideHeaders before;
        session::SideHeaders after;
    };
    // Values read results, maintenance, application. In the second row a click on Results brings
    // it up from the bottom and sends the two below it down: {B, T, T} becomes {T, B, B}.
    const Case cases[] = {
        {SideHeader::Request, {T, T, T}, {B, B, B}},
        {SideHeader::Results, {B, T, T}, {T, B, B}},
        {SideHeader::Maintenance, {T, T, T}, {T, T, B}},     // already at 600: Application goes down
        {SideHeader::Maintenance, {B, B, B}, {T, T, B}},     // Application stays where it is
        {SideHeader::Maintenance, {T, B, T}, {T, T, T}},
        {SideHeader::Application, {B, T, T}, {B, T, T}},     // already at 900: nothing moves
        {SideHeader::Application, {B, B, B}, {T, T, T}},
    };
    for (const Case& c : cases) {
        const auto got = session::moveHeaders(c.click, c.before);
        EXPECT_EQ(std::tie(got.results, got.maintenance, got.application), std::tie(c.after.results, c.after.maintenance, c.after.application))
            << int(c.click);
    }
    // At the bottom, Results lies 2150 short of 9000 and Application 1550 short, so the two are
    // 600 apart.
    EXPECT_EQ(session::headerTop(SideHeader::Results, B, 9000), 6850);
    EXPECT_EQ(session::headerTop(SideHeader::Application, B, 9000), 7450);
    EXPECT_EQ(session::headerTop(SideHeader::Maintenance, T, 9000), 600);

    support::MainMenuHarness h;
    h.window->findChild<QPushButton*>(QStringLiteral("cmdExit"))->click();
    EXPECT_FALSE(h.window->findChild<QWidget*>(QStringLiteral("pctExit"))->isHidden());
    EXPECT_TRUE(h.window->findChild<QWidget*>(QStringLiteral("pctRequest"))->isHidden());
    // The button is placed in pixels, so its position is converted back to twips; 900 is the top
    // position of the Application header.
    EXPECT_EQ(platform::ui::pixelsToTwips(h.window->findChild<QPushButton*>(QStringLiteral("cmdExit"))->y()), 900);
}

TEST(MainMenuTest, ChangeOfUserReplacesTheUserButNotTheSharedConnection)
{
    support::MainMenuHarness h;
    // Both are taken before the change, to compare identity afterwards: the user must be a
    // different one, the connection the same one.
    const auto shared = h.ws.session().gConnection;
    const auto before = h.ws.session().gCurrentUser;
    h.window->changeUser(false);
    EXPECT_NE(h.ws.session().gCurrentUser, before);
    EXPECT_EQ(h.ws.session().gCurrentUser->PasswordDeptcode, QStringLiteral("17"));
    EXPECT_EQ(h.ws.session().gConnection, shared);
    EXPECT_EQ(h.statusText(), QStringLiteral("USER: SANTOS, JOSE R"));
    EXPECT_EQ(h.window->windowTitle(), QStringLiteral("QUELLIX Cardiology v.1.0.0"));

    // Rights follow the new user.
    h.grant(QStringLiteral("2002"), QStringLiteral("|8"));
    // Right 8 was given to user 2002 and nothing to 1001, so the window opens only if the lookup
    // uses the new user.
    int opened = 0;
    windows().add<void()>("frmCancellation", [&] { ++opened; });
    h.window->mnuRequestCancel_Click();
    EXPECT_EQ(opened, 1);

    h.nextName = QStringLiteral("REYES, LIZA");
    // With true the window title becomes the new user's name in brackets; with false, above, it
    // kept the program title.
    h.window->changeUser(true);
    EXPECT_EQ(h.window->windowTitle(), QStringLiteral("(REYES, LIZA)"));
    EXPECT_EQ(h.ended, 0);

    // A sign-on that is not completed ends the program, once and without a message.
    h.nextCompletes = false;
    h.window->changeUser(true);
    EXPECT_EQ(h.ended, 1);
    EXPECT_TRUE(h.ws.messages().empty());
}

TEST(MainMenuTest, SideExitAsksTwiceAndNoKeepsTheProgram)
{
    support::MainMenuHarness h;
    h.window->show();
    // Answers are used in order: Yes to the first question leads to the second, where No stops the
    // exit.
    h.ws.answerMessages({platform::ui::vbYes, platform::ui::vbNo});
    h.window->ToolbarButton5_Click();
    EXPECT_EQ(h.ws.messageTexts(), (QStringList{"Are you sure you want to exit the program?", "Are you sure you want to exit?"}));
    EXPECT_EQ(h.ws.messages()[0].style, platform::ui::vbYesNo);
    // The second button is the default, so pressing Enter at this question answers No.
    EXPECT_EQ(h.ws.messages()[1].style, platform::ui::vbYesNo | platform::ui::vbQuestion | platform::ui::vbDefaultButton2);
    EXPECT_TRUE(h.window->isVisible());
    // The user is still signed on, so nothing was torn down before the last answer.
    EXPECT_TRUE(h.ws.session().gCurrentUser);

    h.ws.clearMessages();
    h.ws.answerMessages({platform::ui::vbNo});
    h.window->ToolbarButton5_Click();
    // No to the first question ends the matter; the second one is not asked.
    EXPECT_EQ(h.ws.messageTexts().size(), 1);
    EXPECT_TRUE(h.window->isVisible());
}

} // namespace
