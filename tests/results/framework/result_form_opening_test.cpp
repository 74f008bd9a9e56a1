// The opening protocol: the members in their fixed order, then the show, and
// the registry's answer for a form not built.
#include "results/framework/result_form_interface.h"
#include "session/main_menu_harness.h"
#include "support/workstation.h"

#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <gtest/gtest.h>

namespace {

using namespace results;

// Records what openResultForm does to a form: each setter appends to calls, and the modal handler
// appends to the same list, so one comparison covers the members and the show. MDIChild decides
// the path, either a modal dialog or a modeless window, which goes inside the main window's MDI
// area when there is one.
class RecordingForm : public ResultFormInterface {
public:
    RecordingForm(bool child) : child_(child) { dialog.setObjectName("frmRecording"); }
    void setShowRecord(bool value) override { calls << QStringLiteral("ShowRecord=%1").arg(value); }
    bool ShowRecord() const override { return false; }
    void setPatHospNum(const QString& v) override { calls << "PatHospNum=" + v; }
    void setPatIdNum(const QString& v) override { calls << "PatIdNum=" + v; }
    void setPatRequestNum(const QString& v) override { calls << "PatRequestNum=" + v; }
    void setPatExamID(const QString& v) override { calls << "PatExamID=" + v; }
    bool MDIChild() const override { return child_; }
    QWidget& window() override { return dialog; }
    QStringList calls;
    QDialog dialog;

private:
    bool child_;
};

TEST(ResultFormOpening, SetsTheMembersInOrderThenShows)
{
    support::Workstation ws;
    RecordingForm modal(false);
    ws.onModal("frmRecording", [&](QWidget*) {
        modal.calls << "shown modal";
        return 0;
    });
    // The exam ID goes first and only because it is given; the padded numbers are passed on
    // unchanged.
    openResultForm(modal, {QStringLiteral("PKG1"), true, " H1", "V1 ", "Q1"});
    EXPECT_EQ(modal.calls, (QStringList{"PatExamID=PKG1", "ShowRecord=1", "PatHospNum= H1", "PatIdNum=V1 ", "PatRequestNum=Q1",
                                        "shown modal"}));

    RecordingForm child(true);
    openResultForm(child, {std::nullopt, false, "H1", "V1", "Q1"});
    // Without an exam ID its setter is skipped, so ShowRecord becomes the first call.
    EXPECT_EQ(child.calls.first(), "ShowRecord=0");
    EXPECT_TRUE(child.dialog.isVisible()); // modeless: the opener goes on
}

TEST(ResultFormOpening, ModalOwnedByTheMainWindowOrAChildInsideIt)
{
    support::MainMenuHarness h;
    RecordingForm modal(false);
    QWidget* owner = nullptr;
    h.ws.onModal("frmRecording", [&](QWidget* w) {
        // Read during the show, when the opener has already given the dialog its owner.
        owner = w->parentWidget();
        return 0;
    });
    openResultForm(modal, {std::nullopt, false, "H1", "V1", "Q1"});
    EXPECT_EQ(owner, h.window.get());
    EXPECT_TRUE(modal.dialog.isWindow());
    // Detaches the dialog, which is a member of modal, from the main window before the second
    // half.
    modal.dialog.setParent(nullptr);

    auto child = std::make_unique<RecordingForm>(true);
    openResultForm(*child, {std::nullopt, false, "H1", "V1", "Q1"});
    // Inside the MDI area the dialog's parent is the subwindow frame, not the main window itself.
    auto* frame = qobject_cast<QMdiSubWindow*>(child->dialog.parentWidget());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(h.window->mdiArea()->subWindowList(), QList<QMdiSubWindow*>{frame});
    EXPECT_FALSE(child->dialog.isHidden()); // shown, within a main window not shown here
    // The test leaves the dialog open: it is a member of child, and closing it would have Qt
    // delete it.
    EXPECT_TRUE(child->dialog.testAttribute(Qt::WA_DeleteOnClose)); // a child window goes when it is closed
}

TEST(ResultFormOpening, AFormNotBuiltIsNoForm)
{
    // An unknown name gives null, so callers have to test the result before opening it.
    EXPECT_EQ(ResultForms::make("frmNotBuiltYet"), nullptr);
}

} // namespace
