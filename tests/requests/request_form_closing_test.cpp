// Exit and closing of both forms, the return to the patient list, the save
// buttons' close, a second opening while a form is open, and the ward road's openers.
#include "requests/request_form_fixture.h"
#include "session/main_menu_harness.h"
#include "requests/requests_openers.h"
#include "session/window_openers.h"

#include <QMdiArea>
#include <QMdiSubWindow>

using platform::ui::vbNo;
using platform::ui::vbYes;
using requests::frmListPatient;
using requests::frmOutRequest;
using requests::frmRequest;

namespace support {
namespace {

using ClosingTest = RequestFormTest;

// Yes has opposite effects in the two questions. Here, on the in-patient form, Yes closes and No
// stays.
const QString kIgnore = QStringLiteral("Changes will be ignored! Do you wish to exit?");
// On the out-patient form Yes keeps the form open, so that the clerk can save, and No closes it.
const QString kSaveChanges = QStringLiteral("Save changes?");

// Records each modal show of the patient list with the state of its type box.
struct ListShows {
    // The handler captures this object, so it must exist before the form closes and outlive any
    // modal show of the list.
    explicit ListShows(Workstation& ws)
    {
        ws.onModal(QStringLiteral("frmListPatient"), [this](QWidget*) {
            auto& list = frmListPatient::instance();
            shows << QStringLiteral("modal %1 %2 %3")
                         .arg(list.cboPatientType->currentText())
                         .arg(list.cboPatientType->isEnabled() ? "enabled" : "disabled")
                         .arg(list.cmdAddCashPatient->isHidden() ? "no-add" : "add");
            return 0;
        });
    }
    QStringList shows;
};

// Describes the list as it stands on screen without a modal show; those are recorded by ListShows.
// The button is read through isHidden, which reports whether it was itself hidden.
QString listState()
{
    auto& list = frmListPatient::instance();
    if (!list.isVisible())
        return QStringLiteral("hidden");
    return QStringLiteral("shown %1 %2 %3")
        .arg(list.cboPatientType->currentText())
        .arg(list.cboPatientType->isEnabled() ? "enabled" : "disabled")
        .arg(list.cmdAddCashPatient->isHidden() ? "no-add" : "add");
}

TEST_P(ClosingTest, InPatientFromTheListClosesWithoutAQuestionAndTheListComesBackModal)
{
    ListShows list(*ws);
    auto& f = openIn(inPatient("A001"));
    f.cmdClose->click();
    EXPECT_FALSE(f.isOpen());
    EXPECT_TRUE(ws->messages().empty());
    EXPECT_EQ(list.shows, QStringList{"modal In-Patient disabled no-add"});
}

// The closing question depends on the ward flag passed as the second argument, since the same form
// opened from the list closes without one.
TEST_P(ClosingTest, InPatientFromTheWardAsksUntilSavedAndNeverBringsTheListBack)
{
    ListShows list(*ws);
    wardRequest("N1", "A001", "I", "E1", "1", "0");
    auto& f = openIn(inPatient("A001", true));
    // The answer has to be queued before the click, because the question is asked and answered
    // within it.
    ws->answerMessages({vbNo});
    f.cmdClose->click();
    EXPECT_TRUE(f.isOpen());
    ws->answerMessages({vbYes});
    f.cmdClose->click();
    EXPECT_FALSE(f.isOpen());
    ASSERT_EQ(ws->messages().size(), 2u);
    EXPECT_EQ(ws->messages()[0].text, kIgnore);
    EXPECT_EQ(ws->messages()[0].title, "Warning");
    // The lowest three bits hold the button set, so the mask drops any icon: 4 for Yes/No plus an
    // icon of 32 gives 36, and 36 & 7 is 4 again.
    EXPECT_EQ(ws->messages()[0].style & 7, platform::ui::vbYesNo);
    EXPECT_TRUE(list.shows.isEmpty());
    EXPECT_EQ(listState(), "hidden");
}

// Sets the flag directly, so this covers the closing rule alone and not the save.
TEST_P(ClosingTest, InPatientWardFormOnceSavedClosesWithoutTheQuestion)
{
    auto& f = openIn(inPatient("A001", true));
    f.UnsavedChanges = false; // as a successful save leaves it
    f.cmdClose->click();
    EXPECT_FALSE(f.isOpen());
    EXPECT_TRUE(ws->messages().empty());
    EXPECT_EQ(listState(), "hidden");
}

TEST_P(ClosingTest, OutPatientExitAlwaysAsksSaveChanges)
{
    auto& f = openOut(outPatient("V001"));
    ws->answerMessages({vbYes});
    f.cmdClose->click();
    EXPECT_TRUE(f.isOpen()) << "Yes keeps the form open for the clerk to save";
    EXPECT_EQ(ws->messageTexts(), QStringList{kSaveChanges});
    EXPECT_EQ(ws->messages()[0].title, "Message");
    EXPECT_EQ(listState(), "hidden");
    ws->answerMessages({vbNo});
    f.cmdClose->click();
    EXPECT_FALSE(f.isOpen());
    EXPECT_EQ(listState(), "shown Out-Patient disabled no-add");
}

// unload stands for the window's close box. It asks nothing after a plain opening, while the exit
// button on the same form does.
TEST_P(ClosingTest, OutPatientCloseBoxAfterAPlainOpeningAsksNothing)
{
    auto& f = openOut(outPatient("V001"));
    EXPECT_TRUE(f.unload());
    EXPECT_FALSE(f.isOpen());
    EXPECT_TRUE(ws->messages().empty());
    EXPECT_EQ(listState(), "shown Out-Patient disabled no-add");
}

TEST_P(ClosingTest, WalkInFormReturnsTheListInWalkInMode)
{
    auto& list = frmListPatient::instance();
    // The list is a single shared instance, so the button is shown first to make its return in the
    // "add" state visible.
    list.cmdAddCashPatient->show();
    auto& f = openOut(walkIn("W001", "OR1"));
    EXPECT_TRUE(f.unload());
    EXPECT_EQ(listState(), "shown Walk-In disabled add");
}

TEST_P(ClosingTest, OutPatientWardFormAsksOnItsCloseBoxAndStaysAwayFromTheList)
{
    wardRequest("N1", "V001", "O", "E1", "1", "150");
    auto& f = openOut(outPatient("V001", true));
    // No means leave without saving, so the unload goes through and returns true.
    ws->answerMessages({vbNo});
    EXPECT_TRUE(f.unload());
    EXPECT_EQ(ws->messageTexts(), QStringList{kSaveChanges});
    EXPECT_EQ(listState(), "hidden");
}

// The ward flag would bring up the question here, so the empty message list shows that
// ClosingAfterSave overrides it.
TEST_P(ClosingTest, AfterASuccessfulSaveTheOutPatientFormClosesWithoutAQuestion)
{
    auto& f = openOut(outPatient("V001", true));
    f.ClosingAfterSave = true; // what Save and Save and Print set once the save succeeded
    EXPECT_TRUE(f.unload());
    EXPECT_TRUE(ws->messages().empty());
    EXPECT_EQ(listState(), "hidden");
}

// ---- A second opening ----

TEST_P(ClosingTest, ASecondOpeningForAnotherPatientLeavesTheOpenFormAsItIs)
{
    wardRequest("N1", "A001", "I", "E1", "1", "0");
    auto& f = openIn(inPatient("A001", true));
    f.grdInput->setTextMatrix(2, requests::col::Code, "E2"); // the clerk's typing
    auto other = inPatient("A777");
    // The refusal must come before any state of the open form is touched, which is why the checks
    // below cover the patient, the ward flag, the typed code and the ward's request numbers.
    EXPECT_FALSE(requests::showInPatientRequest(other, {true, 1180}));
    EXPECT_EQ(f.PatIdNum(), "A001");
    EXPECT_TRUE(f.NurseCommnunication());
    EXPECT_EQ(f.txtIdNum->text(), "A001");
    EXPECT_EQ(f.grdInput->TextMatrix(2, requests::col::Code), "E2");
    EXPECT_EQ(f.NurseRequestNums, (QStringList{"", "N1"}));
    EXPECT_TRUE(f.isOpen());
    ASSERT_EQ(ws->messages().size(), 1u);
    EXPECT_EQ(ws->messages()[0].text, "Request Entry is still open for a patient. Please save or close it first.");

    // The in-patient form is still open at this point: each form guards only itself, so the other
    // can open beside it.
    auto& out = openOut(outPatient("V001"));
    EXPECT_FALSE(requests::showOutPatientRequest(walkIn("W001", "OR1"), {}));
    EXPECT_EQ(out.Idnumber(), "V001");
    EXPECT_FALSE(out.CashBasis());
    EXPECT_TRUE(out.CashOrNum().isEmpty());
    // The first refusal is still in the message list, so the newest one is read from the back.
    EXPECT_EQ(ws->messages().back().text, "OutPatient Request Entry is still open for a patient. Please save or close it first.");
}

// The ward opening leaves request rows and a locked code column behind, and the next patient must
// get neither: two rows are the header and one entry row.
TEST_P(ClosingTest, AClosedFormOpensAfreshForTheNextPatient)
{
    wardRequest("N1", "A001", "I", "E1", "1", "0");
    auto& f = openIn(inPatient("A001", true));
    f.UnsavedChanges = false;
    f.cmdClose->click();
    auto& again = openIn(inPatient("A001"));
    EXPECT_EQ(again.grdInput->Rows(), 2);
    EXPECT_FALSE(again.UnsavedChanges);
    EXPECT_FALSE(again.grdInput->isColumnLocked(requests::col::Code));
}

// ---- The ward road's openers ----

TEST_P(ClosingTest, NurseOpenersOpenModelessWithTheWardsRowsAndSaveEnabled)
{
    wardRequest("N1", "A001", "I", "E1", "1", "0");
    wardRequest("N2", "V001", "O", "E1", "1", "150");
    session::windows().clear();
    requests::installRequestOpeners();
    // These two locals hide the fixture's helpers of the same name, so the calls below go to the
    // registered openers.
    const auto inPatient = session::windows().find<bool(const QString&)>(QStringLiteral("frmRequest"));
    const auto outPatient = session::windows().find<bool(const QString&)>(QStringLiteral("frmOutRequest"));
    ASSERT_TRUE(inPatient && outPatient);
    EXPECT_TRUE(inPatient("A001"));
    auto& in = frmRequest::instance();
    EXPECT_TRUE(in.isOpen());
    EXPECT_TRUE(in.NurseCommnunication());
    EXPECT_EQ(in.PatientType(), "I");
    EXPECT_TRUE(in.cmdSave->isEnabled());
    EXPECT_TRUE(in.cmdSavePrint->isEnabled());
    EXPECT_EQ(in.y(), platform::ui::twipsToPixels(1180));
    // The opener's result tells the ward whether the form opened for this patient; a refusal gives
    // false.
    EXPECT_FALSE(inPatient("A001")) << "still open";
    EXPECT_TRUE(outPatient("V001"));
    EXPECT_EQ(frmOutRequest::instance().NurseRequestNums, (QStringList{"", "N2"}));
    session::windows().clear();
}

TEST_P(ClosingTest, InsideTheMainWindowTheFormIsAChildWindowThatComesBackToTheFront)
{
    // The fixture's own workstation has to go before the harness creates its one.
    ws.reset(); // the harness brings its own workstation
    MainMenuHarness harness(onBackend(GetParam()));
    auto& f = frmRequest::instance();
    EXPECT_TRUE(requests::showInPatientRequest(inPatient("NONE"), {false, 1180}));
    // A QPointer turns null when the window is deleted, and the last check of this test relies on
    // that.
    QPointer<QMdiSubWindow> window = qobject_cast<QMdiSubWindow*>(f.parentWidget());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->mdiArea(), harness.window->mdiArea());
    EXPECT_EQ(window->pos(), QPoint(0, platform::ui::twipsToPixels(1180)));
    window->showMinimized();
    // The opening is still refused while the form is open, but the minimized window is brought
    // back for the user.
    EXPECT_FALSE(requests::showInPatientRequest(inPatient("NONE2"), {false, 1180}));
    EXPECT_FALSE(window->isMinimized());
    EXPECT_TRUE(f.unload());
    // Closing hides the child window without deleting it, and the next opening shows the same one
    // again.
    EXPECT_TRUE(window->isHidden());
    EXPECT_TRUE(requests::showInPatientRequest(inPatient("NONE"), {false, 1180}));
    EXPECT_FALSE(window->isHidden());
    // The form must be closed first, or the modal opening below would be refused.
    f.unload();

    // The patient list's modal opening takes the form out of the main window's area.
    QWidget* shownModal = nullptr;
    harness.ws.onModal(QStringLiteral("frmRequest"), [&](QWidget* w) {
        shownModal = w;
        return 0;
    });
    EXPECT_TRUE(requests::showInPatientRequest(inPatient("NONE"), {true, 1180}));
    EXPECT_EQ(shownModal, &f);
    // The form is now a top-level window with the main window as its parent, and the child window
    // that held it has been deleted.
    EXPECT_TRUE(f.isWindow());
    EXPECT_EQ(f.parentWidget(), harness.window.get());
    EXPECT_TRUE(window.isNull());
}

INSTANTIATE_TEST_SUITE_P(Backends, ClosingTest, testing::ValuesIn(backends()), backendName);

} // namespace
} // namespace support
