// The one-page treadmill form: the 47 values of its save and the 15 of its
// log book, its row loaded back by position, the one-protocol rule, the
// civil status, and its print.
#include "platform/report/report.h"
#include "platform/report/report_template.h"
#include "platform/ui/msg_box.h"
#include "platform/ui/rich_text_box.h"
#include "platform/ui/tab_control.h"
#include "results/framework/result_parts.h"
#include "results/stress/frm_treadmill_exam.h"
#include "results/stress/stress_forms.h"
#include "support/failing_procedure.h"
#include "stress_fixture.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace results;
using results_test::count;
using results_test::one;
using support::CallRecorder;

// Works the treadmill form with simulated keys and clicks, then checks what reached the stored
// procedures, the tables and the message list. The fixture seeds one charged request under letter
// "E". Each test hands open() a script that runs while the form is up, and open() closes the form
// afterwards, so anything about the live form must be read or copied out inside the script.
// Handlers for further windows and the call recorders have to be in place before open() is called.
class TreadmillExamTest : public stress_test::FormTest<frmTreadmillExam> {
protected:
    TreadmillExamTest() : FormTest("E", "frmTreadmillExam") {}
};

// Goes through key presses, so the box's own input handling, such as its length limit, applies.
// Text already in the box is not cleared first.
void typeInto(QWidget* box, const QString& text)
{
    box->setFocus();
    QTest::keyClicks(box, text);
}

// A click toggles: a second call on a ticked box unticks it.
void tick(QCheckBox* box) { QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center()); }

// Fills every box with its own word and an apostrophe, as a person types.
void fillEveryBox(frmTreadmillExam& form)
{
    // Distinct words expose two swapped positions in the save, and the apostrophe shows which
    // values are rewritten: "reason'" is sent as "reason`", while "file'" is sent unchanged.
    typeInto(form.txtFileNum, "file'");
    typeInto(form.txtTapeNum, "tape'");
    typeInto(form.txtReason, "reason'");
    typeInto(form.txtMedication, "medication'");
    typeInto(form.txtHeight, "5'7");
    typeInto(form.txtWeight, "weight'");
    typeInto(form.txtProtocolOthers, "others'");
    for (int i = 0; i < 4; ++i)
        typeInto(form.txtResting[i], QStringLiteral("resting%1'").arg(i + 1));
    typeInto(form.txtRestingECG, "resting5'");
    for (int i = 0; i < 13; ++i)
        typeInto(form.txtExercisePhase[i], QStringLiteral("exercise%1'").arg(i + 1));
    typeInto(form.txtScore, "score'");
    // Boxes on a hidden tab page cannot take the focus, so the second page is brought forward
    // before typing there.
    form.sstbResults->setCurrentIndex(1);
    typeInto(form.txtImbalance, "imbalance'");
    typeInto(form.txtMaximal, "maximal'");
    typeInto(form.txtSBP, "sbp'");
    typeInto(form.txtSHR, "shr'");
    typeInto(form.txtBPRemarks, "bp'");
    typeInto(form.txtHRRemarks, "hr'");
    typeInto(form.rtfRemarks, "patient's fine");
    // One box per group, at differing indexes, so each group's flags show their order: chkECap[2]
    // alone is sent as 0, 0, 1, 0.
    for (QCheckBox* box : {form.chkInter[1], form.chkECap[2], form.chkEBP[0], form.chkEHR[1]})
        tick(box);
    tick(form.chkProtocol[1]);
}

// A round trip in two openings: a new result is typed and saved, then the stored row is opened,
// changed and saved again.
TEST_P(TreadmillExamTest, SavesItsFortySevenValuesAndOpensThemAgainWhereTheyWereTyped)
{
    auto& db = ws.db();
    {
        // The inner block ends these recorders before the second pair starts, so first() further
        // down means the second save. Recorded calls still reach the database, as the status
        // checks and the reopening depend on the stored row.
        CallRecorder exam("Cardio..sp_hrtTreadmill");
        CallRecorder logBook("Cardio..sp_hrtaddlogbook");
        open(false, [&](frmTreadmillExam& form) {
            EXPECT_EQ(form.doctor->name->text(), "DR. JOSE REYES");
            EXPECT_EQ(form.reader->name->text(), "");
            fillEveryBox(form);
            QTest::mouseClick(form.cmdSave, Qt::LeftButton);
            // A successful save closes the form by itself; this is read before open() would close
            // it anyway.
            EXPECT_FALSE(form.isVisible());
        });
        EXPECT_EQ(ws.messageTexts(), QStringList{"Data Successfully Saved."});
        ASSERT_EQ(exam.calls.size(), 1);
        const QVariantList& a = exam.calls.first();
        ASSERT_EQ(a.size(), 47);
        // By index: 6 to 10 are the resting boxes, 11 to 23 the exercise boxes, 28 and 29
        // chkInter, 34 to 37 chkECap, 38 and 39 chkEBP, 40 and 41 chkEHR, 45 the protocol's name.
        const QStringList expected = {
            "0", "Q1", "file'", "tape'", "reason`", "<date>", "resting1'", "resting2'", "resting3'", "resting4'", "resting5'",
            "exercise1'", "exercise2'", "exercise3'", "exercise4'", "exercise5'", "exercise6'", "exercise7'", "exercise8'",
            "exercise9'", "exercise10'", "exercise11'", "exercise12'", "exercise13'", "<rtf>", "medication`", "5`7", "weight'",
            "0", "1", "imbalance'", "maximal'", "sbp'", "shr'", "0", "0", "1", "0", "1", "0", "0", "1", "score'", "bp`", "hr`",
            "MODIFIED BRUCE", "others'"};
        // Indexes 5 and 24 hold placeholders for the date and the rich text, which are checked
        // separately below. The failure message counts positions from 1.
        for (int i = 0; i < 47; ++i)
            if (i != 5 && i != 24) {
                EXPECT_EQ(a[i].toString(), expected[i]) << "position " << i + 1;
            }
        // Compared by day only, since the clock has moved on since the save.
        EXPECT_EQ(a[5].toDateTime().date(), db.serverNow().date());
        // The markup around the remarks is not fixed text, so only its opening and the typed words
        // are checked.
        EXPECT_TRUE(a[24].toString().startsWith("{\\rtf"));
        EXPECT_TRUE(a[24].toString().contains("patient`s fine"));
        ASSERT_EQ(logBook.calls.size(), 1);
        const QVariantList& l = logBook.calls.first();
        ASSERT_EQ(l.size(), 15);
        // "0" marks a new result in both procedures; the second save below sends "1".
        EXPECT_EQ(l[0].toString(), "0");
        EXPECT_EQ(l[3].toString(), "Q1");
        EXPECT_EQ(l[4].toString(), "TM01");
        EXPECT_EQ(l[10].toString(), "E");
        EXPECT_EQ(l[12].toString(), "L");
        EXPECT_EQ(l[13].toString(), "");
        EXPECT_EQ(l[14].toString(), "");
    }
    EXPECT_EQ(one(db, "SELECT RequestStatus FROM Cardio..tbHrtMaster"), "W");
    EXPECT_EQ(one(db, "SELECT RecordStatus FROM Station..tbNurseCommunicationFile"), "W");

    // A value the first save does not write. If saving an existing result touched the status, the
    // closing check for "X" would fail.
    db.execute("UPDATE Cardio..tbHrtMaster SET RequestStatus = 'X'");
    CallRecorder exam("Cardio..sp_hrtTreadmill");
    CallRecorder logBook("Cardio..sp_hrtaddlogbook");
    open(true, [&](frmTreadmillExam& form) {
        EXPECT_EQ(form.reader->name->text(), "");
        // The backtick is not turned back into an apostrophe on loading, so the box shows what was
        // stored.
        EXPECT_EQ(form.txtReason->text(), "reason`");
        EXPECT_EQ(form.txtFileNum->text(), "file'");
        EXPECT_EQ(form.txtHeight->text(), "5`7");
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(form.txtResting[i]->text(), QStringLiteral("resting%1'").arg(i + 1));
        EXPECT_EQ(form.txtRestingECG->toPlainText(), "resting5'");
        for (int i = 0; i < 13; ++i)
            EXPECT_EQ(form.txtExercisePhase[i]->text(), QStringLiteral("exercise%1'").arg(i + 1));
        EXPECT_EQ(form.rtfRemarks->Text(), "patient`s fine");
        EXPECT_TRUE(form.chkInter[1]->isChecked());
        EXPECT_FALSE(form.chkInter[0]->isChecked());
        EXPECT_TRUE(form.chkECap[2]->isChecked());
        EXPECT_TRUE(form.chkEHR[1]->isChecked());
        EXPECT_FALSE(form.chkProtocol[0]->isChecked());
        EXPECT_TRUE(form.chkProtocol[1]->isChecked());
        // Unticks the protocol that was loaded, so the second save must send an empty name at
        // index 45.
        tick(form.chkProtocol[1]);
        QTest::mouseClick(form.cmdSave, Qt::LeftButton);
    });
    ASSERT_EQ(exam.calls.size(), 1);
    EXPECT_EQ(exam.calls.first()[0].toString(), "1");
    EXPECT_EQ(exam.calls.first()[45].toString(), "") << "no protocol ticked";
    EXPECT_EQ(logBook.calls.first()[0].toString(), "1");
    EXPECT_EQ(logBook.calls.first()[10].toString(), "E");
    EXPECT_EQ(one(db, "SELECT RequestStatus FROM Cardio..tbHrtMaster"), "X");
    // Still one row: the second save replaced the first instead of adding to it.
    EXPECT_EQ(count(db, "Cardio..tbHrtTreadmill"), 1);
}

// A stored result whose row could not be read is not saved over it.
TEST_P(TreadmillExamTest, AStoredResultThatFailedToLoadClosesWithoutSavingOverIt)
{
    auto& db = ws.db();
    open(false, [](frmTreadmillExam& form) {
        typeInto(form.txtFileNum, "F-7");
        QTest::mouseClick(form.cmdSave, Qt::LeftButton);
    });
    // Drops the message of the first save, so that first() below is the load error.
    ws.clearMessages();
    // With the table renamed, reading the stored row fails when the form opens.
    db.executeDirect("ALTER TABLE Cardio..tbHrtTreadmill RENAME TO tbHrtTreadmillAway");
    // Starts true so that the test also fails if the script never runs.
    bool stayedOpen = true;
    open(true, [&](frmTreadmillExam& form) {
        // The table is back before any save is tried, so a form that wrongly stayed open would
        // overwrite "F-7" and be caught by the last check.
        db.executeDirect("ALTER TABLE Cardio..tbHrtTreadmillAway RENAME TO tbHrtTreadmill");
        // Lets a queued close take effect before visibility is read.
        QApplication::processEvents();
        stayedOpen = form.isVisible();
        if (stayedOpen)
            QTest::mouseClick(form.cmdSave, Qt::LeftButton);
    });
    EXPECT_FALSE(stayedOpen);
    ASSERT_FALSE(ws.messageTexts().isEmpty());
    EXPECT_TRUE(ws.messageTexts().first().startsWith("ERROR : "));
    EXPECT_EQ(one(db, "SELECT FileNum FROM Cardio..tbHrtTreadmill"), "F-7");
}

TEST_P(TreadmillExamTest, EnterMovesOnAndAManyLineBoxKeepsTheLineBreak)
{
    open(false, [&](frmTreadmillExam& form) {
        typeInto(form.txtResting[3], "128");
        QTest::keyClick(form.txtResting[3], Qt::Key_Return);
        EXPECT_TRUE(form.txtRestingECG->hasFocus());
        // Typed without setting the focus, because Enter in the last resting box has already moved
        // it here.
        QTest::keyClicks(form.txtRestingECG, "sinus");
        QTest::keyClick(form.txtRestingECG, Qt::Key_Return);
        // In this box Enter does both: it adds the line break and then moves the focus on.
        EXPECT_EQ(form.txtRestingECG->toPlainText(), "sinus\n");
        EXPECT_FALSE(form.txtRestingECG->hasFocus());
        EXPECT_TRUE(form.isVisible()) << "Enter saves nothing";
    });
    EXPECT_EQ(count(ws.db(), "Cardio..tbHrtLogBook"), 0);
}

TEST_P(TreadmillExamTest, EnterInACodeBoxMovesOnFoundOrNotAndTheWindowKeepsItsSize)
{
    bool fixed = false, picture = false;
    QStringList stayed;
    // Answers the search list with its own result and picks nothing, so a code that brings it up
    // does not hold up the test.
    ws.onModal("frmSearchList", [](QWidget* w) { return static_cast<QDialog*>(w)->result(); });
    open(false, [&](frmTreadmillExam& form) {
        // Equal minimum and maximum sizes mean the window cannot be resized.
        fixed = form.minimumSize() == form.maximumSize();
        auto* img = form.findChild<QLabel*>("imgTechnician");
        picture = img && !img->pixmap().isNull();
        // Four cases: an unknown and a known code in each row. A box that keeps the focus is noted
        // as name and code, so a failure tells which one.
        for (StaffRow* row : {form.doctor, form.reader})
            for (const char* typed : {"zz", "d1"}) {
                // The code from the previous round would otherwise stay in front of the new one.
                row->code->clear();
                row->code->setFocus();
                QTest::keyClicks(row->code, typed);
                QTest::keyClick(row->code, Qt::Key_Return);
                if (row->code->hasFocus())
                    stayed << row->code->objectName() + ':' + typed;
            }
        EXPECT_EQ(form.reader->code->text(), "D1");
    });
    EXPECT_TRUE(fixed);
    EXPECT_TRUE(picture);
    EXPECT_EQ(stayed, QStringList{});
}

TEST_P(TreadmillExamTest, ABoxTakesAsManyCharactersAsItsColumnKeeps)
{
    QString kept;
    open(false, [&](frmTreadmillExam& form) {
        form.sstbResults->setCurrentIndex(1);
        // 201 characters go into a box that holds 200: the 199 b's and the "p" stay, the "r" is
        // dropped. Different last letters show which one was lost.
        typeInto(form.txtBPRemarks, QString(199, 'b') + "pr");
        kept = form.txtBPRemarks->text();
    });
    EXPECT_EQ(kept, QString(199, 'b') + "p");
}

// The rule is not symmetric. With chkProtocol[1] ticked, ticking chkProtocol[0] is refused; with
// chkProtocol[0] ticked, ticking chkProtocol[1] clears the other. Both show the message, hence two
// in all.
TEST_P(TreadmillExamTest, OnlyOneProtocolIsTicked)
{
    open(false, [&](frmTreadmillExam& form) {
        tick(form.chkProtocol[1]);
        tick(form.chkProtocol[0]);
        EXPECT_FALSE(form.chkProtocol[0]->isChecked());
        EXPECT_TRUE(form.chkProtocol[1]->isChecked());
        EXPECT_EQ(ws.messageTexts(), QStringList{"Check only one protocol."});
        // Clears the box first, so that the next tick of chkProtocol[0] is accepted without a
        // message.
        tick(form.chkProtocol[1]);
        tick(form.chkProtocol[0]);
        tick(form.chkProtocol[1]);
        EXPECT_FALSE(form.chkProtocol[0]->isChecked()) << "the tick moves to Modified Bruce";
        EXPECT_TRUE(form.chkProtocol[1]->isChecked());
        tick(form.chkProtocol[1]);
        EXPECT_FALSE(form.chkProtocol[1]->isChecked()) << "unticking is always allowed";
    });
    EXPECT_EQ(ws.messageTexts(), (QStringList{"Check only one protocol.", "Check only one protocol."}));
}

TEST_P(TreadmillExamTest, ShowsTheCivilStatusAndTheCashPatientsAge)
{
    struct Case {
        QVariant code;
        const char* word;
    };
    // Null and empty differ: no code reads "Single", an empty one "Child". A letter also reads
    // "Child", while the number 9 leaves the box blank.
    const Case cases[] = {{QVariant(), "Single"}, {QString(""), "Child"}, {QString("2"), "Married"}, {QString("5"), "Divorced"},
                          {QString("x"), "Child"},  {QString("9"), ""}};
    for (const Case& c : cases) {
        ws.db().execute("UPDATE Patient_Data..tbMaster SET CivilStatus = ?", {c.code});
        open(false, [&](frmTreadmillExam& form) { EXPECT_EQ(form.txtCS->text(), c.word) << c.code.toString().toStdString(); });
    }
    // Without the master row, the patient's details can only come from the cash patient's record.
    ws.db().execute("DELETE FROM Patient_Data..tbMaster");
    // The birth date 1 January 1900 is shown as blank, and the age comes from the stored "47"
    // instead of being worked out from that date.
    ws.db().execute("INSERT INTO Patient_Data..tbCashPatient (HospNum, LastName, FirstName, MiddleName, BirthDate, Age, Sex, CivilStatus) "
                    "VALUES ('H1', 'LIM', 'ROSA', '', ?, '47', 'F', '3')",
                    {QDateTime(QDate(1900, 1, 1), QTime(0, 0))});
    open(false, [&](frmTreadmillExam& form) {
        EXPECT_EQ(form.patient->txtBdate->text(), "");
        EXPECT_EQ(form.patient->txtAge->text(), "47");
        EXPECT_EQ(form.hospital->txtRoom->text(), "OPD");
        EXPECT_EQ(form.txtCS->text(), "Widow");
    });
}

TEST_P(TreadmillExamTest, PrintSaveSavesPrintsAndClosesAndAFailedSaveDoesNeither)
{
    // This local hides the fixture's open(), which is why the call below needs this->.
    bool open = true;
    int viewers = 0;
    QString caption, html;
    QTemporaryDir folder;
    ws.session().gHospitalName = "ST. LUKE GENERAL HOSPITAL";
    // Takes the caption, the page and a PDF while the viewer is up, for the checks after the form
    // has closed.
    ws.onModal("frmReportViewer", [&](QWidget* w) {
        ++viewers;
        caption = w->windowTitle();
        html = ws.session().gReport->html();
        ws.session().gReport->savePdf(folder.filePath("exam.pdf"));
        return 0;
    });
    this->open(false, [&](frmTreadmillExam& form) {
        typeInto(form.txtExercisePhase[6], "typical chest pain");
        {
            // Lives for the first click only; the second click reaches the working procedure.
            support::FailingProcedure failing("Cardio..sp_hrtTreadmill");
            QTest::mouseClick(form.cmdPrint, Qt::LeftButton);
        }
        // After the failed save the form stays open with its text, nothing is printed and no log
        // book row is written.
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(form.txtExercisePhase[6]->text(), "typical chest pain");
        EXPECT_EQ(viewers, 0);
        EXPECT_EQ(count(ws.db(), "Cardio..tbHrtLogBook"), 0);
        form.sstbResults->setCurrentIndex(1);
        typeInto(form.rtfRemarks, "Good effort.");
        tick(form.chkECap[3]);
        QTest::mouseClick(form.cmdPrint, Qt::LeftButton);
        // Read inside the script, because open() closes the form afterwards in any case.
        open = form.isVisible();
    });
    EXPECT_FALSE(open);
    EXPECT_EQ(ws.messageTexts(), (QStringList{"Data Not Successfully Saved.\nserver closed the connection unexpectedly", "Data Successfully Saved."}));
    EXPECT_EQ(viewers, 1);
    EXPECT_EQ(caption, "Treadmill Exercise Test");
    EXPECT_TRUE(html.contains("ST. LUKE GENERAL HOSPITAL"));
    EXPECT_TRUE(html.contains("REASON FOR TERMINATION"));
    // Typed before the failed save and not retyped, so it also proves that the second try kept the
    // entry.
    EXPECT_TRUE(html.contains("typical chest pain")) << html.toStdString();
    EXPECT_TRUE(html.contains("Good effort."));
    // The printed word for chkECap[3].
    EXPECT_TRUE(html.contains("Very Good"));
    // The remarks must print as plain words, without their rich text markup.
    EXPECT_FALSE(html.contains("rtf1"));
    QFile pdf(folder.filePath("exam.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5).startsWith("%PDF"));
}

// Runs each test once per entry of support::backends(); the fixture's constructor picks its
// workstation from that parameter.
INSTANTIATE_TEST_SUITE_P(Backends, TreadmillExamTest, ::testing::ValuesIn(support::backends()), support::backendName);

} // namespace
