// The header boxes as a clerk types into them: the outside doctor's name,
// the doctor's code edited like any box, and the form's timer ticking while
// a box has the caret and a selection.
#include "request_form_fixture.h"

#include <QDialog>
#include <QTest>
#include <QTimer>

namespace support {
namespace {

using requests::RequestFormBase;

// Works through real key events where the boxes' own handling matters: capitals, caret, selection
// and Return.
class TypingTest : public RequestFormTest {
protected:
    RequestFormBase& open(bool inPatientForm)
    {
        return inPatientForm ? static_cast<RequestFormBase&>(openIn(inPatient(QStringLiteral("A001"))))
                             : static_cast<RequestFormBase&>(openOut(outPatient(QStringLiteral("V001"))));
    }
    // Ctrl+A selects the old code so that the first key typed replaces it, and Return enters the
    // new one.
    static void retypeDoctorCode(RequestFormBase& form, const char* code)
    {
        form.txtDoctorID->setFocus();
        QTest::keyClick(form.txtDoctorID, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(form.txtDoctorID, QString::fromLatin1(code));
        QTest::keyClick(form.txtDoctorID, Qt::Key_Return);
    }
};

// The name typed for an outside doctor has to reach both the request and its bill.
TEST_P(TypingTest, AnOutsideDoctorIsTypedAndSavedAsWrittenInCapitals)
{
    for (const bool inPatientForm : {true, false}) {
        RequestFormBase& form = open(inPatientForm);
        // Code 0 stands for an outside doctor: it empties the name box and opens it for typing.
        retypeDoctorCode(form, "0");
        ASSERT_FALSE(form.txtDoctor->isReadOnly());
        ASSERT_TRUE(form.txtDoctor->text().isEmpty());
        QTest::keyClicks(form.txtDoctor, QStringLiteral("lopez, ana"));
        EXPECT_EQ(form.txtDoctor->text(), "LOPEZ, ANA");
        // A save without a line is refused, so one exam is entered.
        typeCode(form, 1, QStringLiteral("E1"));
        form.cmdSave_Click();
        ASSERT_EQ(ws->messageTexts(), QStringList{"Data Successfully Saved!"});
        // Cleared for the second form, whose message list is compared as a whole.
        ws->clearMessages();

        // The slip number is the key shared by both tables, so each query finds the row of this
        // very save.
        const QString slip = form.ChargeSlip();
        const auto master = ws->db().query(QStringLiteral("SELECT OutsideDoctor FROM Cardio..tbHrtMaster WHERE RefNum = ?"), {slip});
        const auto bill = ws->db().query(QStringLiteral("SELECT OutsideDoctor FROM Billing..tbBillCharges WHERE RefNum = ?"), {slip});
        ASSERT_EQ(master.size(), 1);
        ASSERT_EQ(bill.size(), 1);
        EXPECT_EQ(master.first().text(u"OutsideDoctor"), "LOPEZ, ANA") << inPatientForm;
        EXPECT_EQ(bill.first().text(u"OutsideDoctor"), "LOPEZ, ANA") << inPatientForm;
        form.hide();
    }
}

TEST_P(TypingTest, TheDoctorCodeIsEditedLikeAnyBox)
{
    // Closes the search list without a choice should a half-typed code bring it up, so the test
    // does not wait on it.
    ws->onModal(QStringLiteral("frmSearchList"), [](QWidget*) { return int(QDialog::Rejected); });
    for (const bool inPatientForm : {true, false}) {
        RequestFormBase& form = open(inPatientForm);
        QLineEdit& code = *form.txtDoctorID;
        code.setFocus();
        QTest::keyClick(&code, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(&code, QStringLiteral("9"));
        EXPECT_EQ(code.text(), "9") << "the selection is replaced";
        // Home puts the caret before the 9, and "d0" typed there gives "d09" with the caret at 2.
        // The in-patient box turns it into capitals, the out-patient box leaves it as typed.
        QTest::keyClick(&code, Qt::Key_Home);
        QTest::keyClicks(&code, QStringLiteral("d0"));
        EXPECT_EQ(code.text(), inPatientForm ? "D09" : "d09") << "typed where the caret is";
        EXPECT_EQ(code.cursorPosition(), 2);
        form.hide();
    }
}

// A tick that set a box's text again would drop the selection and move the caret. The test runs
// with markup off and on, since the tick has more to do when it is on.
TEST_P(TypingTest, TheTimerLeavesTheCaretAndSelectionOfTheDoctorBoxes)
{
    ws->db().execute(QStringLiteral("INSERT INTO Cardio..tbhrtMarkup (MarkupID, Markup) VALUES ('1', 20)"));
    for (const bool markup : {false, true}) {
        ws->session().gIsMarkup = markup;
        RequestFormBase& form = open(false);
        // The form has become the active window before the clerk selects.
        QTest::qWait(20);
        ASSERT_EQ(form.txtDoctorID->text(), "D02");
        // The markup needs a priced line and a ticked box before it has anything to work on.
        if (markup) {
            typeCode(form, 1, QStringLiteral("E2"));
            form.chkStat->setChecked(true);
        }
        for (QLineEdit* box : {form.txtDoctorID, form.txtDoctor}) {
            box->setFocus();
            // End and then Shift+Left select the last character backwards: in "D02" the "2" is
            // selected and the caret stands at 2, one short of the length.
            QTest::keyClick(box, Qt::Key_End);
            QTest::keyClick(box, Qt::Key_Left, Qt::ShiftModifier);
            const QString selected = box->selectedText();
            ASSERT_FALSE(selected.isEmpty());
            // At 1 millisecond the timer has time for several ticks within the wait, where the
            // normal interval would give none.
            form.Timer1->start(1);
            QTest::qWait(30);
            EXPECT_EQ(box->selectedText(), selected) << box->objectName().toStdString() << " markup " << markup;
            EXPECT_EQ(box->cursorPosition(), box->text().size() - 1) << box->objectName().toStdString();
        }
        if (markup) {
            // Guards against passing because the tick did nothing: the amount has to show the
            // markup.
            EXPECT_EQ(form.grdInput->TextMatrix(1, requests::col::Amount), "1200.00") << "the tick still marks up";
        }
        form.Timer1->setInterval(1000);
        form.hide();
    }
    // Moving between the doctor boxes and ticking must not have raised a message in either pass.
    EXPECT_TRUE(ws->messages().empty()) << ws->messageTexts().join(" / ").toStdString();
}

// Leaving the code cell with a click starts the look-up while the view is already moving to the
// clicked cell.
TEST_P(TypingTest, ALookUpEndedByAClickLeavesTheGridAndItsViewOnOneCell)
{
    auto& form = openIn(inPatient(QStringLiteral("A001")));
    auto& g = *form.grdInput;
    typeKeys(form, 1, requests::col::Code, QStringLiteral("E1"));
    // Worked out before the click, while the code is still being typed in row 1.
    const QRect quantity = g.visualRect(g.model()->index(1, requests::col::Quantity));
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, quantity.center());
    ASSERT_EQ(g.TextMatrix(1, requests::col::Description), "ECG 12 LEADS") << "the look-up ran";
    // The grid's own Row and Col and the view's current index are two records of the same place.
    // If they parted, keys would act on a cell other than the one shown as current.
    EXPECT_EQ(g.Row(), g.currentIndex().row());
    EXPECT_EQ(g.Col(), g.currentIndex().column());
}

// Repeats these tests for every backend in the list.
INSTANTIATE_TEST_SUITE_P(Backends, TypingTest, testing::ValuesIn(backends()), backendName);

} // namespace
} // namespace support
