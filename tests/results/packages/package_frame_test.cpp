// The package frame's Coded and Verify/Save, on a member that has them as the
// package echo form has: the coded pick replaces the member's interpretation,
// Verify sends the current user as the verifier in the log book's tail, Save
// an empty one, and a verifier another form left is never stamped.
#include "platform/ui/rich_text_box.h"
#include "results/framework/frames/package_form.h"
#include "results/framework/result_fixture.h"
#include "session/window_openers.h"
#include "support/call_recorder.h"

#include <QApplication>
#include <QPushButton>
#include <QVBoxLayout>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace results;

// A member with only what the frame asks of it: the record, the row and the print do nothing, so
// what the tests see comes from the frame, the tail and the interpretation box.
class VerifiedMember : public PackageForm {
public:
    // The four tail values fix the order of the log book's last arguments. With tailSource below
    // they come out as F9, empty, TECH and the verifier.
    VerifiedMember()
        : PackageForm({"frmVerifiedMember",
                       QStringLiteral("Member"),
                       QStringLiteral("Physician"),
                       QStringLiteral("Echocardiographer"),
                       {{TailValue::Fellow}, {TailValue::Empty}, {TailValue::Technologist}, {TailValue::Verifier}},
                       true},
                      nullptr)
    {
        // Made here rather than in the base, so the box joins a body that the base has already
        // built.
        interpretation = new platform::ui::RichTextBox(this);
        body->addWidget(interpretation);
    }
    platform::ui::RichTextBox* interpretation;

protected:
    void ShowExamRecord() override {}
    void writeExamRow(platform::db::Connection&) override {}
    void print() override {}
    // Fellow and technologist are constants, so only the verifier can differ between two saves.
    TailSource tailSource() const override { return {"F9", "TECH", verifier()}; }
    QTextEdit* interpretationBox() override { return interpretation; }
};

class PackageFrameTest : public ::testing::TestWithParam<support::Backend> {
protected:
    PackageFrameTest() : ws(support::onBackend(GetParam())) { results_test::seedRequest(ws.db()); }
    // A new opening of the member on the waiting request, shown; the button pressed.
    void press(const char* button, std::function<void(VerifiedMember&)> before = {}, std::function<void(VerifiedMember&)> after = {})
    {
        // Each press gets a form of its own, so anything carried from one press to the next has to
        // come through the workstation's session or database.
        VerifiedMember f;
        f.setShowRecord(false);
        f.setPatHospNum("H1");
        f.setPatIdNum("V1");
        f.setPatRequestNum("Q1");
        f.show();
        QApplication::setActiveWindow(&f);
        if (before)
            before(f);
        // The button is found by its object name, so the string must match the name the form gives
        // it.
        QTest::mouseClick(f.findChild<QPushButton*>(button), Qt::LeftButton);
        // Noted before the second callback runs. The form is a local and outlives its closing, so
        // that callback can still read its boxes.
        closed << !f.isVisible();
        if (after)
            after(f);
    }
    support::Workstation ws;
    QList<bool> closed;
};

TEST_P(PackageFrameTest, VerifySendsTheCurrentUserAsVerifierAndSaveSendsNone)
{
    support::CallRecorder logBook("Cardio..sp_hrtaddlogbook");
    // A verifier left in the session beforehand. The first save must send an empty one all the
    // same, and the third must not repeat the 1001 that Verify sent.
    ws.session().gVerifiedBy = "OTHER";
    press("cmdSave");
    press("cmdVerify");
    press("cmdSave");
    ASSERT_EQ(logBook.calls.size(), 3);
    // Skips the twelve arguments before the tail; twelve and four make the sixteen checked below.
    const auto tail = [&](int call) {
        QStringList out;
        for (const QVariant& v : logBook.calls[call].mid(12))
            out << v.toString();
        return out;
    };
    EXPECT_EQ(logBook.calls[0].size(), 16);
    EXPECT_EQ(tail(0), (QStringList{"F9", "", "TECH", ""}));
    EXPECT_EQ(tail(1), (QStringList{"F9", "", "TECH", "1001"}));
    EXPECT_EQ(tail(2), (QStringList{"F9", "", "TECH", ""}));
    EXPECT_EQ(closed, (QList<bool>{true, true, true}));
    EXPECT_EQ(ws.messageTexts(), (QStringList(3, "Data Successfully Saved.")));
    EXPECT_EQ(results_test::one(ws.db(), "SELECT Doctor2 FROM Cardio..tbHrtLogBook"), "TECH");
}

TEST_P(PackageFrameTest, CodedReplacesTheInterpretationOnlyWithAPick)
{
    // The opener holds this by reference, so changing it changes what the next opening of the list
    // returns; nullopt stands for closing without a pick.
    std::optional<QString> pick;
    session::windows().add<std::optional<QString>()>("frmCodedValues", [&pick] { return pick; });
    QStringList shown;
    // Coded is pressed twice: inside the first callback with a pick, then by press itself after
    // the pick is reset.
    press("cmdCoded", [&](VerifiedMember& f) {
        QTest::keyClicks(f.interpretation, "typed");
        pick = QStringLiteral("Normal study.");
        QTest::mouseClick(f.cmdCoded, Qt::LeftButton);
        shown << f.interpretation->Text();
        // Moves the caret to the end, so that the added words follow the coded text.
        QTest::keyClick(f.interpretation, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(f.interpretation, " Kept");
        pick.reset();
    }, [&](VerifiedMember& f) { shown << f.interpretation->Text(); });
    // The opener refers to a local of this test, so it has to go before the test returns.
    session::windows().remove("frmCodedValues");
    // The list closed without a pick leaves the box as it was.
    EXPECT_EQ(shown, (QStringList{"Normal study.", "Normal study. Kept"}));
    EXPECT_EQ(closed, QList<bool>{false});
    EXPECT_TRUE(ws.messages().empty());
}

INSTANTIATE_TEST_SUITE_P(Backends, PackageFrameTest, ::testing::ValuesIn(support::backends()), support::backendName);

} // namespace
