// The dobutamine stress test: the 110 values its record sends in the
// procedure's own order, what its search loads and keeps, its failure
// message, and the form driven from the package exam picker as a technician
// drives it: the grids' cells and the boxes in their members, the answers
// and ticks, the print question, the saves that fail, and both prints.
#include "platform/db/error.h"
#include "platform/report/report.h"
#include "platform/report/report_template.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/grid_entry.h"
#include "platform/ui/msg_box.h"
#include "results/desk/frm_exam_packages.h"
#include "results/desk/frm_result_entry.h"
#include "results/desk/install.h"
#include "results/framework/result_fixture.h"
#include "results/framework/result_form_interface.h"
#include "results/framework/result_parts.h"
#include "results/stress/cls_dobu_stress.h"
#include "results/stress/frm_dobu_stress.h"
#include "results/stress/stress_forms.h"
#include "server/exam_tables/exam_dobu_stress.h"
#include "support/call_recorder.h"
#include "support/failing_procedure.h"
#include "support/grid_entry_typing.h"
#include "support/save_faults.h"

#include <QApplication>
#include <QFile>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

using namespace results;
using results_test::count;
using results_test::one;
using support::CallRecorder;

const char* const kWriter = "sp_HrtExamDobuStressTest";

// The procedure's arguments as its list gives them: each range's property
// number rising with the argument number.
QStringList procedureOrder()
{
    // The list counts from 0 and the procedure from 1, so argument n is at index n - 1: Fraction1
    // is argument 4 and sits at index 3.
    QStringList out{"RequestNum", "FileNum", "ResultDate"};
    // Appends the stem with 1 up to count, so run("Values", 6) gives Values1 to Values6.
    const auto run = [&out](const char* stem, int count) {
        for (int i = 1; i <= count; ++i)
            out << QLatin1String(stem) + QString::number(i);
    };
    run("Fraction", 11); // 4 to 14
    run("Dose", 11);     // 15 to 25
    run("BP", 11);       // 26 to 36
    run("HR", 11);       // 37 to 47
    run("Recovery", 18); // 48 to 65
    run("Reasons", 17);  // 66 to 82
    out << "Score1" << "Score2" << "Resting" << "DuringAfter" << "BPHeart1" << "BPHeart2" << "BPText" << "HeartText"; // 83 to 90
    run("Criteria", 6); // 91 to 96
    run("Values", 6);   // 97 to 102
    // The last eight, arguments 103 to 110: Comments is at index 102 and Medication at index 109,
    // which the record test relies on.
    out << "Comments" << "Baseline" << "DopplerStudy" << "Conclusion" << "Dobutamine" << "Conclusion2" << "Diagnosis" << "Medication";
    return out;
}

QStringList texts(const QVariantList& values)
{
    // Dates get one fixed layout, as QVariant's own text for them is the ISO form with a T between
    // day and time. Everything else is compared as its plain text.
    QStringList out;
    for (const QVariant& v : values)
        out << (v.metaType().id() == QMetaType::QDateTime ? v.toDateTime().toString("yyyy-MM-dd hh:mm:ss") : v.toString());
    return out;
}

void clickTab(QTabWidget& tabs, int index)
{
    // The tab's rectangle is in the bar's coordinates, so the click goes to the bar and not to the
    // tab widget. Bringing the page to the front makes its boxes visible before they are typed
    // into.
    QTabBar* bar = tabs.tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
}

// The stage grid's members by row and column, and the recovery grid's, as
// the form's tables give them.
QString stageMember(int row, int col)
{
    // Column 0 holds the row captions, so column 1 takes the first stem. Row 1, column 1 is
    // Fraction1 and row 11, column 4 is HR11.
    const char* const stems[] = {"Fraction", "Dose", "BP", "HR"};
    return QLatin1String(stems[col - 1]) + QString::number(row);
}
// The numbers run down each column before moving right: row r, column c holds Recovery number 3 *
// (c - 1) + r. Row 2, column 2 is 3 + 2, so Recovery5.
const char* const kRecovery[3][6] = {
    {"Recovery1", "Recovery4", "Recovery7", "Recovery10", "Recovery13", "Recovery16"},
    {"Recovery2", "Recovery5", "Recovery8", "Recovery11", "Recovery14", "Recovery17"},
    {"Recovery3", "Recovery6", "Recovery9", "Recovery12", "Recovery15", "Recovery18"},
};

// Clicks a check box or option button on its mark, as a person does.
void tick(QAbstractButton* button)
{
    // Half the height in from the left edge falls on the mark. The middle of a wide button could
    // lie beyond its text, where a click changes nothing.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(button->height() / 2, button->height() / 2));
}

// Names the cell it was typed in, so r2c3 turning up under another member shows at once which two
// cells were crossed. Both grids use the same texts, so only the column read tells them apart.
QString typed(int row, int col) { return QStringLiteral("r%1c%2").arg(row).arg(col); }

// Runs each test on each backend, with request Q1 turned into a package that holds this test. It
// also stands in for the report viewer and notes what would have been shown.
class DobuStressTest : public ::testing::TestWithParam<support::Backend> {
protected:
    DobuStressTest() : ws(support::onBackend(GetParam()))
    {
        auto& db = ws.db();
        // Has to come first: the updates below change the rows it puts in, and do so without a
        // WHERE, for the whole of each table.
        results_test::seedRequest(db);
        // Q1 is a package holding the dobutamine stress test.
        db.execute("INSERT INTO Build_File..tbCoHsExam (HsExamID, HSExam, FormType, isPackage) VALUES ('PKD', 'DOBUTAMINE PACKAGE', NULL, 1), "
                   "('DS01', 'DOBUTAMINE STRESS TEST', 'N', 0)");
        db.execute("INSERT INTO Cardio..tbHrtPackageItems (PackageID, RevenueID, ItemID, ItemDesc) VALUES ('PKD', 'HS', 'DS01', 'DOBUTAMINE STRESS TEST')");
        db.execute("UPDATE Cardio..tbHrtMaster SET ItemID = 'PKD', FormType = NULL");
        db.execute("UPDATE Station..tbNurseCommunicationFile SET ItemID = 'PKD'");
        db.execute("UPDATE Station..tbNurseLogBook SET ItemID = 'PKD'");
        // The reports are read from the source tree. The folder is a setting of the whole process,
        // so the destructor puts it back.
        platform::report::setReportsFolder(QStringLiteral(QUELLIX_SOURCE_DIR "/Reports"));
        installStressForms();
        // Runs in place of the viewer window. Each report adds one entry to each of the four
        // lists, so the same index in all of them means the same report, in the order printed.
        ws.onModal("frmReportViewer", [this](QWidget* w) {
            printed << ws.session().gReport->name();
            captions << w->windowTitle();
            values << ws.session().gReport->parameterValue(0).toString();
            html << ws.session().gReport->html();
            return 0;
        });
    }
    // Without this the folder would stay set for whatever test runs next in the process.
    ~DobuStressTest() override { platform::report::setReportsFolder({}); }

    // Opens the form as the package picker does; true when it was still open after the script.
    bool open(bool showRecord, const std::function<void(frmDobuStress&)>& act)
    {
        // Stays false when the form is never shown, as it does when the script closes it. A test
        // that expects false therefore needs another check, such as the saved message, to know
        // that the script ran.
        bool stillOpen = false;
        // Takes the place of the form's modal run: it shows the form, hands it to the script and
        // returns. A plain cast does, as the handler is registered under the form's own name.
        ws.onModal("frmDobuStress", [&](QWidget* w) {
            auto* f = static_cast<frmDobuStress*>(w);
            f->show();
            // Keyboard focus belongs to the active window, and some scripts ask which box has it.
            QApplication::setActiveWindow(f);
            act(*f);
            // Read before the close below, which would otherwise make every opening look finished.
            stillOpen = f->isVisible();
            f->close();
            return 0;
        });
        // The form is made by name from the registry that installStressForms filled in the
        // constructor.
        auto form = ResultForms::make("frmDobuStress");
        EXPECT_NE(form, nullptr);
        // EXPECT_NE reports a missing form but carries on, so the pointer is checked again before
        // it is used.
        if (form)
            openResultForm(*form, {std::nullopt, showRecord, "H1", "V1", "Q1"});
        return stillOpen;
    }
    // A little of everything the technician enters.
    static void enter(frmDobuStress& f, const QString& comment = "kept")
    {
        // Each page is brought forward before its boxes are typed into. The form is left on the
        // third page, with one stage cell and the comment filled.
        clickTab(*f.sstbScreen, 0);
        support::typeIntoCell(*f.gdEject, 1, 1, "55");
        clickTab(*f.sstbScreen, 2);
        QTest::keyClicks(f.txtComment, comment);
    }
    // The stored test row, by column.
    QString stored(const QString& column)
    {
        // The column is put into the text of the query, since a bound value cannot stand for a
        // column name. There is no WHERE, so this counts on the table holding one row.
        return one(ws.db(), QStringLiteral("SELECT %1 FROM Cardio..tbHrt_ExamDobuStressTest").arg(column));
    }

    support::Workstation ws;
    QStringList printed, captions, values, html;
};

// ---- The record ----

TEST_P(DobuStressTest, RecordSendsItsHundredAndTenValuesInTheProceduresOwnOrder)
{
    // The tests share this record, so values from an earlier one may still be in it; here every
    // property is set anew.
    clsDobuStress& r = clsDobuStress::shared();
// Gives each text property its own name as value: OWN_NAME(Dose7) becomes r.setDose7("Dose7"). A
// property sent in another's place then shows up by name. The date is no text, so the lists stop
// before it and go on after it.
#define OWN_NAME(name) r.set##name(QStringLiteral(#name));
    QUELLIX_DOBU_STRESS_BEFORE_DATE(OWN_NAME)
    QUELLIX_DOBU_STRESS_AFTER_DATE(OWN_NAME)
#undef OWN_NAME
    r.setRequestNum("Q1");
    // Outer spaces, an apostrophe and backquotes all have to arrive unchanged, as the check at
    // index 102 shows.
    r.setComments(" it's a `quote` ");
    const QDateTime when(QDate(2026, 12, 21), QTime(14, 5, 9));
    r.setResultDate(when);
    // Made after the record is filled, so it holds only the calls of the saves below.
    CallRecorder sent(kWriter);
    ASSERT_TRUE(r.SaveDobuStressTest(ws.db()));
    ASSERT_EQ(sent.calls.size(), 1);
    // Starts from the property names, then replaces the three places where the value set is not
    // the name: the request number at 0, the date at 2 and the comments at 102.
    QStringList expected = procedureOrder();
    expected[0] = "Q1";
    expected[2] = "2026-12-21 14:05:09";
    expected[102] = " it's a `quote` ";
    EXPECT_EQ(texts(sent.calls[0]), expected);
    // The places the property table singles out.
    EXPECT_EQ(sent.calls[0][96].toString(), "Values1");
    EXPECT_EQ(sent.calls[0][101].toString(), "Values6");
    EXPECT_EQ(sent.calls[0][109].toString(), "Medication");
    // One argument short, 109 in place of 110, must be refused. This calls the procedure directly
    // and not through the record, so the error is thrown and no message appears.
    QVariantList shortCall = sent.calls[0];
    shortCall.removeLast();
    EXPECT_THROW(ws.db().call(kWriter, shortCall), platform::db::DbError);
    EXPECT_TRUE(ws.messages().empty());
    // The same call stores a changed result over the first.
    r.setMedication("none");
    // A second save for the same request number updates its row, which is why the count stays at
    // 1.
    ASSERT_TRUE(r.SaveDobuStressTest(ws.db()));
    EXPECT_EQ(count(ws.db(), "Cardio..tbHrt_ExamDobuStressTest"), 1);
    EXPECT_EQ(stored("Medication"), "none");
}

TEST_P(DobuStressTest, SearchKeepsTheTimeOfDayReadsNullsEmptyAndAMissKeepsTheRequestNumber)
{
    clsDobuStress& r = clsDobuStress::shared();
    // A search that finds nothing empties the record's texts, so leftovers of an earlier test are
    // gone before the few values below are set.
    r.SearchDobuStressTest("none");
    r.setRequestNum("Q1");
    r.setRecovery5("120/80");
    r.setComments("c");
    r.setBaseline(" as typed ");
    r.setResultDate(QDateTime(QDate(2026, 12, 21), QTime(14, 5, 9)));
    ASSERT_TRUE(r.SaveDobuStressTest(ws.db()));
    // The save writes texts, so the nulls have to be put into the table by hand to show that they
    // are read back as empty.
    ws.db().execute("UPDATE Cardio..tbHrt_ExamDobuStressTest SET Comments = NULL, Recovery5 = NULL");

    // Spoils the request number and one reading, so the checks below can tell a loaded value from
    // one that was merely still there.
    r.setRequestNum("other");
    r.setHR11("left over");
    // The spaces around the number are dropped for the search, and the record then holds Q1
    // without them. The spaces within Baseline are kept.
    ASSERT_TRUE(r.SearchDobuStressTest("  Q1 "));
    EXPECT_EQ(r.RequestNum(), "Q1");
    EXPECT_EQ(r.Comments(), "");
    EXPECT_EQ(r.Recovery5(), "");
    EXPECT_EQ(r.HR11(), "");
    EXPECT_EQ(r.Baseline(), " as typed ");
    EXPECT_EQ(r.ResultDate(), QDateTime(QDate(2026, 12, 21), QTime(14, 5, 9)));
    // Saving what was just loaded must send the same date down to the second, 14:05:09 and not
    // midnight.
    CallRecorder sent(kWriter);
    ASSERT_TRUE(r.SaveDobuStressTest(ws.db()));
    EXPECT_EQ(sent.calls[0][2].toDateTime(), QDateTime(QDate(2026, 12, 21), QTime(14, 5, 9)));

    // A miss: the request number as it was, the workstation's now, 108 empty texts.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    // A miss returns false but still changes the record. It keeps Q1, takes the present time as
    // result date and empties the rest.
    EXPECT_FALSE(r.SearchDobuStressTest("Q9"));
    EXPECT_EQ(r.RequestNum(), "Q1");
    // The lower bound was taken a second early, so a date cut to whole seconds still falls inside
    // it.
    EXPECT_GE(r.ResultDate(), before);
    EXPECT_LE(r.ResultDate(), QDateTime::currentDateTime());
    ASSERT_TRUE(r.SaveDobuStressTest(ws.db()));
    // The recorder was made before this save as well, so the miss is its last call.
    const QVariantList& a = sent.calls.last();
    // Checked before the loop, which reads up to index 109. The request number and the date
    // account for two of the 110, leaving 108 empty texts.
    ASSERT_EQ(a.size(), 110);
    EXPECT_EQ(a[0].toString(), "Q1");
    EXPECT_EQ(a[2].toDateTime(), r.ResultDate());
    // Starts after the first three arguments; the file number at index 1 is checked separately
    // below.
    for (int i = 3; i < 110; ++i)
        EXPECT_EQ(a[i].toString(), "") << "argument " << i + 1;
    EXPECT_EQ(a[1].toString(), "");
    // A property set reads back as set; a new record holds no date.
    r.setDose7("");
    EXPECT_EQ(r.Dose7(), "");
    // A record just made differs from one emptied by a miss: its date is invalid rather than the
    // present time.
    EXPECT_FALSE(clsDobuStress().ResultDate().isValid());
}

TEST_P(DobuStressTest, AFailedSaveSaysErrorWithTheReasonOnceAndAnotherTriesAgain)
{
    clsDobuStress& r = clsDobuStress::shared();
    r.setRequestNum("Q1");
    r.setDiagnosis("CAD");
    {
        // The procedure fails only while this object lives. When the block ends the real one
        // answers again, so the second save below can go through.
        support::FailingProcedure failing(kWriter);
        EXPECT_FALSE(r.SaveDobuStressTest(ws.db()));
    }
    // Exactly one message: the record reports the failure itself and returns false, and nothing
    // else speaks up.
    ASSERT_EQ(ws.messages().size(), 1u);
    EXPECT_EQ(ws.messages()[0].text, "Error : server closed the connection unexpectedly");
    EXPECT_EQ(ws.messages()[0].style, platform::ui::vbOKOnly);
    // The failed save must leave the values alone, as the next attempt sends them again without
    // anything being set in between.
    EXPECT_EQ(r.Diagnosis(), "CAD");
    EXPECT_EQ(r.RequestNum(), "Q1");
    EXPECT_TRUE(r.SaveDobuStressTest(ws.db()));
    EXPECT_EQ(stored("Diagnosis"), "CAD");
}

// ---- The form's grids and boxes ----

TEST_P(DobuStressTest, EveryCellAndBoxIsSavedInItsMemberAndShownBackWhereItWasTyped)
{
    // One recorder for the log book and one for the test itself, as a single press of Save calls
    // both.
    CallRecorder logBook("Cardio..sp_hrtaddlogbook"), study(kWriter);
    const bool stillOpen = open(false, [&](frmDobuStress& f) {
        // The captions first.
        EXPECT_EQ(f.gdEject->Rows(), 12);
        EXPECT_EQ(f.gdEject->Cols(), 5);
        const QStringList stageCaptions{"Ejection Fraction(%)", "Dobu Dose msg/kg/min", "BP", "HR"};
        for (int c = 1; c <= 4; ++c)
            EXPECT_EQ(f.gdEject->CellText(0, c), stageCaptions[c - 1]);
        EXPECT_EQ(f.gdEject->CellText(1, 0), "BaseLine");
        EXPECT_EQ(f.gdEject->CellText(2, 0), "Stages    1");
        EXPECT_EQ(f.gdEject->CellText(3, 0), "              2");
        EXPECT_EQ(f.gdEject->CellText(11, 0), "              10");
        // The caption column is locked, so typing cannot overwrite the names of the rows.
        EXPECT_TRUE(f.gdEject->ColLocked(0));
        EXPECT_EQ(f.gdRec->Rows(), 4);
        EXPECT_EQ(f.gdRec->Cols(), 7);
        EXPECT_EQ(f.gdRec->CellText(0, 1), "Immediately After");
        EXPECT_EQ(f.gdRec->CellText(0, 6), "10 Minutes");
        EXPECT_EQ(f.gdRec->CellText(3, 0), "EF (%)");
        EXPECT_TRUE(f.gdRec->ColLocked(0));
        // Both print forms start out ticked; the print test relies on this when it clicks one to
        // turn it off.
        EXPECT_TRUE(f.chkForm1->isChecked());
        EXPECT_TRUE(f.chkForm2->isChecked());

        // Fills all 44 cells through the cell editor, as a user would, and not by setting the
        // grid's text.
        for (int r = 1; r <= 11; ++r)
            for (int c = 1; c <= 4; ++c)
                support::typeIntoCell(*f.gdEject, r, c, typed(r, c));
        // The outer spaces are typed on purpose and have to come back from the table and on the
        // form.
        QTest::keyClicks(f.txtDiagnosis, " CAD ");
        QTest::keyClicks(f.txtMedication, "Metoprolol");
        clickTab(*f.sstbScreen, 1);
        for (int r = 1; r <= 3; ++r)
            for (int c = 1; c <= 6; ++c)
                support::typeIntoCell(*f.gdRec, r, c, typed(r, c));
        // Minutes are saved as Score1 and seconds as Score2.
        QTest::keyClicks(f.txtMinutes, "9");
        QTest::keyClicks(f.txtSeconds, "30");
        QTest::keyClicks(f.txtResting, "rest");
        QTest::keyClicks(f.txtDuringandAfter, "during");
        // The boxes count from 0 and the members from 1, so these two are Reasons1 and Reasons17,
        // the ends of the range.
        tick(f.chkReason[0]);
        tick(f.chkReason[16]);
        clickTab(*f.sstbScreen, 2);
        // The second option of this pair is saved as A in BPHeart1, and the first of the next pair
        // as N in BPHeart2.
        tick(f.optBP[1]);
        tick(f.optHr[0]);
        QTest::keyClicks(f.txtBPHeart, "hypertensive");
        QTest::keyClicks(f.txtHR, "appropriate");
        QTest::keyClicks(f.txtComment, "patient's first");
        tick(f.chkCriteria[5]);
        // In the order of the members: M1 goes to Values1 and M6 to Values6.
        const std::pair<QLineEdit*, const char*> mets[] = {{f.txtNormStress, "M1"}, {f.txtEquivStress, "M2"}, {f.txtFunc, "M3"},
                                                           {f.txtAbnormalTest, "M4"}, {f.txtInadequate, "M5"}, {f.txtHighRisk, "M6"}};
        for (const auto& [box, text] : mets)
            QTest::keyClicks(box, text);
        clickTab(*f.sstbScreen, 3);
        // In the order of the inner tabs, as the loop below uses one index for both the tab and
        // the box.
        const std::pair<QPlainTextEdit*, const char*> echo[] = {{f.txtBaseLine, "base"}, {f.txtDoppler, "doppler"}, {f.txtConclusion1, "concl"},
                                                                {f.txtStressEcho, "echo"}, {f.txtConclusion2, "concl2"}};
        for (int i = 0; i < 5; ++i) {
            clickTab(*f.tabResults, i);
            QTest::keyClicks(echo[i].first, echo[i].second);
        }
        QTest::keyClicks(f.txtFileNum, "F-7");
        f.txtResultDate->setValue(QDateTime(QDate(2026, 12, 22), QTime(10, 30)));
        QTest::mouseClick(f.cmdSave, Qt::LeftButton);
    });
    // A save that succeeds closes the form, unlike the save made from the print button.
    EXPECT_FALSE(stillOpen);
    EXPECT_EQ(ws.messageTexts(), QStringList{"Data Successfully Saved."});
    ASSERT_EQ(logBook.calls.size(), 1);
    // Thirteen values: the fellow's code, empty here, is the tail.
    EXPECT_EQ(texts(logBook.calls[0]), (QStringList{"0", "H1", "V1", "Q1", "PKD", "12/20/2026", "2026-12-22 10:30:00", "O", "1001", "D1", "", "", ""}));
    ASSERT_EQ(study.calls.size(), 1);
    ASSERT_EQ(study.calls[0].size(), 110);

    // Reads each cell's member from the table on its own, so a cell saved in the wrong column
    // fails with its row and column.
    for (int r = 1; r <= 11; ++r)
        for (int c = 1; c <= 4; ++c)
            EXPECT_EQ(stored(stageMember(r, c)), typed(r, c)) << r << "," << c;
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 6; ++c)
            EXPECT_EQ(stored(kRecovery[r - 1][c - 1]), typed(r, c)) << r << "," << c;
    // The members outside the grids. Reasons2 and Criteria1 were left alone and show that an
    // unticked box is saved as empty text and not as N.
    const std::pair<const char*, const char*> members[] = {
        {"RequestNum", "Q1"},     {"FileNum", "F-7"},        {"Score1", "9"},          {"Score2", "30"},
        {"Resting", "rest"},      {"DuringAfter", "during"}, {"BPHeart1", "A"},        {"BPHeart2", "N"},
        {"BPText", "hypertensive"}, {"HeartText", "appropriate"}, {"Comments", "patient's first"}, {"Baseline", "base"},
        {"DopplerStudy", "doppler"}, {"Conclusion", "concl"}, {"Dobutamine", "echo"},  {"Conclusion2", "concl2"},
        {"Diagnosis", " CAD "},   {"Medication", "Metoprolol"}, {"Values1", "M1"},      {"Values6", "M6"},
        {"Reasons1", "Y"},        {"Reasons2", ""},          {"Reasons17", "Y"},       {"Criteria6", "Y"},
        {"Criteria1", ""}};
    for (const auto& [column, value] : members)
        EXPECT_EQ(stored(QLatin1String(column)), QLatin1String(value)) << column;
    // Read as a date, so the comparison does not hang on how a backend writes dates as text.
    EXPECT_EQ(ws.db().query("SELECT ResultDate FROM Cardio..tbHrt_ExamDobuStressTest").first().dateTime(u"ResultDate"),
              QDateTime(QDate(2026, 12, 22), QTime(10, 30)));
    // A new result moves the request from X to W; saving over a stored one leaves it, as a later
    // test shows.
    EXPECT_EQ(one(ws.db(), "SELECT RequestStatus FROM Cardio..tbHrtMaster"), "W");
    // The helper takes whatever follows FROM, so the condition travels with the table name. One of
    // the request's two rows has changed.
    EXPECT_EQ(count(ws.db(), "Station..tbNurseLogBook WHERE RecordStatus = 'W'"), 1);

    // Opened again with its record, the form must put each value back where it was typed, which
    // would expose a load that crosses members even if the save is right.
    open(true, [&](frmDobuStress& f) {
        for (int r = 1; r <= 11; ++r)
            for (int c = 1; c <= 4; ++c)
                EXPECT_EQ(f.gdEject->CellText(r, c), typed(r, c));
        for (int r = 1; r <= 3; ++r)
            for (int c = 1; c <= 6; ++c)
                EXPECT_EQ(f.gdRec->CellText(r, c), typed(r, c));
        EXPECT_EQ(f.gdEject->CellText(1, 0), "BaseLine");
        EXPECT_TRUE(f.optBP[1]->isChecked());
        EXPECT_TRUE(f.optHr[0]->isChecked());
        EXPECT_TRUE(f.chkReason[0]->isChecked());
        EXPECT_FALSE(f.chkReason[1]->isChecked());
        EXPECT_TRUE(f.chkReason[16]->isChecked());
        EXPECT_TRUE(f.chkCriteria[5]->isChecked());
        EXPECT_EQ(f.txtDiagnosis->toPlainText(), " CAD ");
        EXPECT_EQ(f.txtComment->toPlainText(), "patient's first");
        EXPECT_EQ(f.txtConclusion2->toPlainText(), "concl2");
        EXPECT_EQ(f.txtHighRisk->text(), "M6");
        EXPECT_EQ(f.txtFileNum->text(), "F-7");
        EXPECT_EQ(f.txtResultDate->Value().toDateTime(), QDateTime(QDate(2026, 12, 22), QTime(10, 30)));
        EXPECT_EQ(f.txtTechnician->text(), "DELA CRUZ, ANA M ");
    });
}

TEST_P(DobuStressTest, AnswersAndTicksOpenOnlyFromTheirOwnLettersAndSaveBackAsShown)
{
    // Saves one result first, so there is a row for the updates below to change and a log-book row
    // to open from.
    open(false, [&](frmDobuStress& f) {
        enter(f);
        QTest::mouseClick(f.cmdSave, Qt::LeftButton);
    });
    // The first four are the letters stored, then what the form should show for them, then what
    // saving it untouched should store.
    struct Case {
        const char *bp, *hr, *reason, *criterion;
        int bpShown, hrShown; // the option selected, -1 for neither
        bool ticked;
        const char *bpSaved, *hrSaved, *tickSaved;
    };
    // A and N select the second and the first option. Anything else selects neither: another
    // letter, lower case, or an A with a space after it. Only a capital Y ticks a box.
    const Case cases[] = {
        {"A", "N", "Y", "Y", 1, 0, true, "A", "N", "Y"},
        {"X", "", "y", "X", -1, -1, false, "", "", ""},
        {"n", "a ", "N", "", -1, -1, false, "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bp);
        // Writes the letters straight to the table, as the form itself could not produce most of
        // them.
        ws.db().execute("UPDATE Cardio..tbHrt_ExamDobuStressTest SET BPHeart1 = ?, BPHeart2 = ?, Reasons3 = ?, Criteria2 = ?",
                        {QString::fromLatin1(c.bp), QString::fromLatin1(c.hr), QString::fromLatin1(c.reason), QString::fromLatin1(c.criterion)});
        // Nothing is changed between opening and saving, so the table afterwards shows what the
        // form made of the letters.
        open(true, [&](frmDobuStress& f) {
            EXPECT_EQ(f.optBP[0]->isChecked(), c.bpShown == 0);
            EXPECT_EQ(f.optBP[1]->isChecked(), c.bpShown == 1);
            EXPECT_EQ(f.optHr[0]->isChecked(), c.hrShown == 0);
            EXPECT_EQ(f.optHr[1]->isChecked(), c.hrShown == 1);
            EXPECT_EQ(f.chkReason[2]->isChecked(), c.ticked);
            EXPECT_EQ(f.chkCriteria[1]->isChecked(), c.ticked);
            QTest::mouseClick(f.cmdSave, Qt::LeftButton);
        });
        // A letter the form does not know is not kept: X is shown as no answer, so the save
        // replaces it with empty text.
        EXPECT_EQ(stored("BPHeart1"), c.bpSaved);
        EXPECT_EQ(stored("BPHeart2"), c.hrSaved);
        EXPECT_EQ(stored("Reasons3"), c.tickSaved);
        EXPECT_EQ(stored("Criteria2"), c.tickSaved);
    }
    // A log-book row without a stored test opens empty.
    ws.db().execute("DELETE FROM Cardio..tbHrt_ExamDobuStressTest");
    // The log-book row is still there, so the form opens as for a stored result, and finding no
    // test row must give blanks and no message of a value left from the last case.
    open(true, [&](frmDobuStress& f) {
        for (int r = 1; r <= 11; ++r)
            for (int col = 1; col <= 4; ++col)
                EXPECT_EQ(f.gdEject->CellText(r, col), "");
        EXPECT_FALSE(f.optBP[0]->isChecked() || f.optBP[1]->isChecked());
        EXPECT_FALSE(f.chkReason[0]->isChecked());
        EXPECT_EQ(f.txtComment->toPlainText(), "");
    });
}

// ---- The print question ----

TEST_P(DobuStressTest, PrintSaveAsksWhetherToViewWithoutSavingAndPrintsTheTickedForms)
{
    const QString question = "Do You want to View Result without saving?";
    // Yes prints both forms, the first before the second, and saves nothing.
    bool stillOpen = open(false, [&](frmDobuStress& f) {
        enter(f);
        // The answer is queued before the click, since the question is asked and answered while
        // the click is still running.
        ws.answerMessages({platform::ui::vbYes});
        QTest::mouseClick(f.cmdPrint, Qt::LeftButton);
    });
    // Viewing leaves the form open, so the entries can still be saved afterwards.
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(printed, (QStringList{"DobuStressTest.rpt", "DobuStressTest2.rpt"}));
    EXPECT_EQ(captions, (QStringList{"Dobu-Stress Test Examination", "Dobu-Stress Test Examination"}));
    EXPECT_EQ(values, (QStringList{"Q1", "Q1"}));
    ASSERT_EQ(ws.messages().size(), 1u) << ws.messageTexts().join(" | ").toStdString();
    EXPECT_EQ(ws.messages()[0].text, question);
    EXPECT_EQ(ws.messages()[0].style, platform::ui::vbYesNo | platform::ui::vbQuestion);
    EXPECT_EQ(ws.messages()[0].title, "Message");
    // Neither table has a row, so the reports were made from what stood on the form.
    EXPECT_EQ(count(ws.db(), "Cardio..tbHrtLogBook"), 0);
    EXPECT_EQ(count(ws.db(), "Cardio..tbHrt_ExamDobuStressTest"), 0);

    // No saves with its message, prints the one form ticked and stays open;
    // with neither ticked, Yes does nothing and No only saves.
    printed.clear();
    // The lists belong to the whole test, so they are emptied here for the second opening to be
    // counted by itself.
    ws.clearMessages();
    CallRecorder logBook("Cardio..sp_hrtaddlogbook");
    stillOpen = open(false, [&](frmDobuStress& f) {
        enter(f, "printed");
        // The box starts ticked, so this click turns it off and only the second form is left to
        // print.
        tick(f.chkForm1);
        ws.answerMessages({platform::ui::vbNo});
        QTest::mouseClick(f.cmdPrint, Qt::LeftButton);
        // Turns off the second one too, so the next two presses have nothing to print.
        tick(f.chkForm2);
        // One answer for each of the two presses, used in order: Yes for the first and No for the
        // second.
        ws.answerMessages({platform::ui::vbYes, platform::ui::vbNo});
        QTest::mouseClick(f.cmdPrint, Qt::LeftButton);
        QTest::mouseClick(f.cmdPrint, Qt::LeftButton);
    });
    // The save made through No keeps the form open, which is what lets the buttons be pressed
    // again.
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(printed, QStringList{"DobuStressTest2.rpt"});
    EXPECT_TRUE(html.last().contains("DOBUTAMINE STRESS ECHOCARDIOGRAPHIC RESULTS"));
    // Three presses make five messages: question and saved for the first No, the question alone
    // for Yes with nothing ticked, question and saved for the last No.
    EXPECT_EQ(ws.messageTexts(), (QStringList{question, "Data Successfully Saved.", question, question, "Data Successfully Saved."}));
    EXPECT_EQ(stored("Comments"), "printed");
    // The second save of the opening replaces the row the first one filed.
    ASSERT_EQ(logBook.calls.size(), 2);
    // The first argument tells a new row from a replacement: 0 for the first save and 1 for the
    // second, which must not file the result twice.
    EXPECT_EQ(logBook.calls[0][0].toString(), "0");
    EXPECT_EQ(logBook.calls[1][0].toString(), "1");
}

// ---- A stored result ----

TEST_P(DobuStressTest, AStoredResultKeepsItsFellowAndReaderAndLeavesTheStatusAlone)
{
    auto& db = ws.db();
    // Filed directly in the log book, with R1 as both reader and fellow and no test row, so the
    // form opens on a result that it did not save itself.
    db.execute("INSERT INTO Cardio..tbHrtLogBook (RequestNum, HospNum, IdNum, ItemID, DoctorID, CardioID, CardioFellowID, UserID, FormType, "
               "PatientType, TransDate, ResultDate) VALUES ('Q1', 'H1', 'V1', 'PKD', 'D1', 'R1', 'R1', '1001', 'N', 'O', "
               "'2026-12-20 09:00:00', '2026-12-21 08:00:00')");
    CallRecorder logBook("Cardio..sp_hrtaddlogbook");
    open(true, [&](frmDobuStress& f) {
        EXPECT_EQ(f.fellow->code->text(), "R1");
        EXPECT_EQ(f.fellow->name->text(), "DR. ANA SANTOS");
        EXPECT_EQ(f.reader->code->text(), "R1");
        EXPECT_EQ(f.doctor->name->text(), "JOSE REYES");
        // Only the day is compared; the time of the stored row is left out of this check.
        EXPECT_EQ(f.txtResultDate->Value().toDateTime().date(), QDate(2026, 12, 21));
        QTest::mouseClick(f.cmdSave, Qt::LeftButton);
    });
    ASSERT_EQ(logBook.calls.size(), 1);
    // 1, as the result is already on file.
    EXPECT_EQ(logBook.calls[0][0].toString(), "1");
    // Index 11 is the reader and index 12 the fellow. Nobody typed them in this opening, so they
    // must have been carried over from the stored row.
    EXPECT_EQ(logBook.calls[0][11].toString(), "R1");
    EXPECT_EQ(logBook.calls[0][12].toString(), "R1");
    // The status stays at X, and below both nurse log-book rows do too, where a new result would
    // have moved them on to W.
    EXPECT_EQ(one(db, "SELECT RequestStatus FROM Cardio..tbHrtMaster"), "X");
    EXPECT_EQ(count(db, "Station..tbNurseLogBook WHERE RecordStatus = 'X'"), 2);
    // A new result after it starts with no reader and no fellow.
    db.execute("DELETE FROM Cardio..tbHrtLogBook");
    // The reader and fellow of the opening before must not show up here. The doctor does, since he
    // belongs to the request and not to the result.
    open(false, [&](frmDobuStress& f) {
        EXPECT_EQ(f.reader->code->text(), "");
        EXPECT_EQ(f.fellow->name->text(), "");
        EXPECT_EQ(f.doctor->name->text(), "JOSE REYES");
    });
}

// ---- Keys and checks ----

TEST_P(DobuStressTest, EnterLooksDoctorsUpOnlyInTheCodeBoxesAndAFutureDateIsRefused)
{
    const bool stillOpen = open(false, [&](frmDobuStress& f) {
        // Enter in an ordinary box does nothing, so the focus stays where it was.
        f.txtFileNum->setFocus();
        QTest::keyClick(f.txtFileNum, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), f.txtFileNum);
        // In the fellow's box Enter fills in the name and the focus stays; in the reader's box
        // below it fills in the name and moves on.
        f.fellow->code->setFocus();
        QTest::keyClicks(f.fellow->code, "D1");
        QTest::keyClick(f.fellow->code, Qt::Key_Return);
        EXPECT_EQ(f.fellow->name->text(), "DR. JOSE MARIA REYES");
        EXPECT_EQ(QApplication::focusWidget(), f.fellow->code);
        f.reader->code->setText("R1");
        f.reader->code->setFocus();
        QTest::keyClick(f.reader->code, Qt::Key_Return);
        EXPECT_EQ(f.reader->name->text(), "DR. ANA SANTOS");
        EXPECT_NE(QApplication::focusWidget(), f.reader->code);

        // Tomorrow is counted from the day the test runs, so the date is too late whenever that
        // is.
        f.txtResultDate->setValue(QDateTime(QDate::currentDate().addDays(1), QTime(9, 0)));
        QTest::mouseClick(f.cmdSave, Qt::LeftButton);
        // ASSERT leaves only this script and not the test. It stands before back(), which must not
        // be called on an empty list.
        ASSERT_FALSE(ws.messages().empty());
        EXPECT_EQ(ws.messages().back().text, "Date should not be later than the current date ...");
        EXPECT_EQ(ws.messages().back().title, "Invalid date");
        // The date is checked before anything is written, and the focus goes to the date box for
        // it to be put right.
        EXPECT_EQ(count(ws.db(), "Cardio..tbHrtLogBook"), 0);
        EXPECT_EQ(QApplication::focusWidget(), f.txtResultDate);
        f.txtResultDate->setValue(QDateTime(QDate::currentDate(), QTime(9, 0)));
        // No to the exit question keeps the form open, which the check after the script relies on.
        ws.answerMessages({platform::ui::vbNo});
        QTest::mouseClick(f.cmdCancel, Qt::LeftButton);
    });
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(ws.messages().back().text, "Changes will be ignored! Do you wish to exit?");
    EXPECT_EQ(ws.messages().back().title, "Warning");
}

// ---- Saves that fail ----

TEST_P(DobuStressTest, AFailureAtAnyCallOrAtCommitKeepsTheFormOpenWithNothingWrittenOrPrinted)
{
    auto& db = ws.db();
    // Prepares the database for the one fault below that lets the calls pass and fails at the
    // commit.
    support::installCommitFault(db);
    // A copy and not a pointer into the registry, since the cases register other procedures under
    // this name and the real one has to be put back each time.
    const platform::db::Procedure real = *platform::db::findProcedure(kWriter);
    // Each case has either the name of a procedure that is to fail or a writer to register in the
    // real one's place, not both.
    struct Case {
        std::string name;
        const char* failing;
        std::optional<platform::db::Procedure> writer;
        QString first; // the message before "Data Not Successfully Saved."
        QString why;
    };
    std::vector<Case> cases;
    for (const char* procedure : {"Cardio..sp_hrtaddlogbook", "Cardio..sp_checknursecommunicationfile", "Cardio..sp_checknurselogbook"})
        cases.push_back({procedure, procedure, std::nullopt, {}, {}});
    // When the test's own procedure fails, the record shows its error first and the form then says
    // that nothing was saved, so two messages come from one press.
    cases.push_back({kWriter, kWriter, std::nullopt, "Error : server closed the connection unexpectedly", {}});
    for (const auto& fault : support::saveFaults(real)) {
        // A fault at commit comes after the record's call has succeeded, so there is no message
        // from the record. The reason must then be in the form's own message instead.
        const bool atCommit = std::string(fault.name) == "commit";
        cases.push_back({fault.name, nullptr, fault.procedure, atCommit ? QString() : "Error : ", atCommit ? QString::fromLatin1(fault.why) : QString()});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Optional, so that the failure can be ended by hand before the tables are read, and left
        // empty for the cases that register a writer.
        std::optional<support::FailingProcedure> failing;
        if (c.failing)
            failing.emplace(QString::fromLatin1(c.failing));
        else
            platform::db::registerProcedure(kWriter, *c.writer);
        ws.clearMessages();
        printed.clear();
        // Goes through the same entry with either button and checks that the form is still there
        // with its comment.
        const auto press = [&](const char* button) {
            QString kept;
            const bool stillOpen = open(false, [&](frmDobuStress& f) {
                enter(f);
                // Print asks its question first, and No is the answer that leads to a save.
                if (std::string(button) == "cmdPrint")
                    ws.answerMessages({platform::ui::vbNo});
                QTest::mouseClick(f.findChild<QPushButton*>(button), Qt::LeftButton);
                // Read after the failed save and before open closes the form, to show that the
                // entry was not cleared.
                kept = f.txtComment->toPlainText();
            });
            EXPECT_TRUE(stillOpen) << button;
            EXPECT_EQ(kept, "kept");
        };
        press("cmdSave");
        press("cmdPrint");
        // Both ways of failing are undone here, whichever the case used, so the next one starts
        // from the real procedure.
        failing.reset();
        platform::db::registerProcedure(kWriter, real);
        EXPECT_TRUE(printed.isEmpty());
        QStringList notSaved;
        // Sorts the messages: those of the form are collected, the print question is passed over,
        // and whatever is left must be the record's error with the expected beginning.
        for (const auto& m : ws.messages()) {
            if (m.text.startsWith("Data Not Successfully Saved.")) {
                notSaved << m.text;
            } else if (m.text != "Do You want to View Result without saving?") {
                EXPECT_TRUE(m.text.startsWith("Error : ") && m.text.startsWith(c.first)) << m.text.toStdString();
            }
        }
        // One for each button. The assertion stops the test here and prints all the messages.
        ASSERT_EQ(notSaved.size(), 2) << ws.messageTexts().join(" | ").toStdString();
        // For cases without a reason the text looked for is empty, which any message contains, so
        // only the commit fault is held to its wording.
        for (const QString& text : notSaved)
            EXPECT_TRUE(text.contains(c.why)) << text.toStdString();
        // Two errors when the test's procedure fails, one for each button, and none when the
        // failure lies elsewhere.
        EXPECT_EQ(ws.messageTexts().filter("Error : ").size(), c.first.isEmpty() ? 0 : 2);
        // Calls that went through before the failure must have been undone with it: no new rows in
        // either table and the statuses still at X.
        EXPECT_EQ(count(db, "Cardio..tbHrtLogBook"), 0);
        EXPECT_EQ(count(db, "Cardio..tbHrt_ExamDobuStressTest"), 0);
        EXPECT_EQ(one(db, "SELECT RequestStatus FROM Cardio..tbHrtMaster"), "X");
        EXPECT_EQ(count(db, "Station..tbNurseLogBook WHERE RecordStatus = 'X'"), 2);
    }
}

// ---- From the package exam picker ----

TEST_P(DobuStressTest, FromThePackagePickerSavedReopenedAsSavedAndPrintedInBothForms)
{
    desk::installDeskWindows();
    // Removes itself and the PDFs in it when the test ends.
    QTemporaryDir folder;
    QStringList pdfText;
    // Takes over from the fixture's handler of the same name, so it has to fill printed and
    // captions itself. It also lays each report out as a PDF file.
    ws.onModal("frmReportViewer", [&](QWidget* w) {
        auto& report = *ws.session().gReport;
        printed << report.name();
        captions << w->windowTitle();
        const QString path = folder.filePath(report.name() + ".pdf");
        // At least one page must have been written; the first bytes then show that the file is a
        // PDF.
        EXPECT_GT(report.savePdf(path).count, 0);
        QFile pdf(path);
        EXPECT_TRUE(pdf.open(QIODevice::ReadOnly) && pdf.read(5).startsWith("%PDF"));
        // Turns the report's HTML into plain text, so the words below are looked for as a reader
        // sees them and not between tags.
        QTextDocument laidOut;
        laidOut.setHtml(report.html());
        pdfText << laidOut.toPlainText();
        return 0;
    });
    desk::frmExamPackages picker;
    picker.setPatExamID("PKD");
    picker.setShowRecord(false);
    picker.setPatHospNum("H1");
    picker.setPatIdNum("V1");
    picker.setPatRequestNum("Q1");
    picker.show();
    const auto select = [&] {
        auto* grid = picker.gridPackage;
        // Makes sure that row 1 is the dobutamine test, whose form type is N, before it is
        // clicked.
        ASSERT_EQ(grid->TextMatrix(1, 4), "N");
        // The rectangle is in the coordinates of the grid's viewport, so the click goes there.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->cellRect(1, 2).center());
        QTest::mouseClick(picker.cmdSelect, Qt::LeftButton);
    };
    QStringList seen;
    // The same handler serves both openings and tells them apart by how much has been noted.
    ws.onModal("frmDobuStress", [&](QWidget* w) {
        auto* f = static_cast<frmDobuStress*>(w);
        f->show();
        QApplication::setActiveWindow(f);
        seen << f->windowTitle() << f->gdEject->CellText(11, 4) << f->gdRec->CellText(2, 2);
        // Each opening adds three texts, so three means the first, which enters and saves, and six
        // the second, which prints.
        if (seen.size() == 3) {
            clickTab(*f->sstbScreen, 0);
            support::typeIntoCell(*f->gdEject, 11, 4, "142");
            QTest::keyClicks(f->txtDiagnosis, "Chest pain");
            clickTab(*f->sstbScreen, 1);
            support::typeIntoCell(*f->gdRec, 2, 2, "98");
            tick(f->chkReason[10]);
            clickTab(*f->sstbScreen, 3);
            QTest::keyClicks(f->txtBaseLine, "Normal wall motion at rest");
            QTest::mouseClick(f->cmdSave, Qt::LeftButton);
        } else {
            // Yes prints without saving and leaves the form open, hence the close that follows.
            ws.answerMessages({platform::ui::vbYes});
            QTest::mouseClick(f->cmdPrint, Qt::LeftButton);
            f->close();
        }
        return 0;
    });
    select();
    select();
    // The first three are the blank form, the next three the same cells after reopening, now
    // filled from the table.
    EXPECT_EQ(seen, (QStringList{"Dobu Stress Test", "", "", "Dobu Stress Test", "142", "98"}));
    // Row 11, column 4 of the stage grid is HR11, and row 2, column 2 of the recovery grid is
    // Recovery5.
    EXPECT_EQ(stored("HR11"), "142");
    EXPECT_EQ(stored("Recovery5"), "98");
    EXPECT_EQ(printed, (QStringList{"DobuStressTest.rpt", "DobuStressTest2.rpt"}));
    // Stops here if a report is missing, as both entries are read by index below.
    ASSERT_EQ(pdfText.size(), 2);
    // The ticked reason is printed with Y between its brackets and one left alone with nothing
    // between them.
    for (const char* text : {"DOBUTAMINE STRESS TEST", "CRUZ, PEDRO LIM", "Stage 10", "142", "98", "[Y] Completion of Protocol",
                             "[] Angina", "Dobu Dose msg/kg/min", "DR. JOSE REYES"})
        EXPECT_TRUE(pdfText[0].contains(QLatin1String(text))) << text << "\n" << pdfText[0].toStdString();
    for (const char* text : {"DOBUTAMINE STRESS ECHOCARDIOGRAPHIC RESULTS", "CRUZ, PEDRO LIM", "Chest pain", "Normal wall motion at rest"})
        EXPECT_TRUE(pdfText[1].contains(QLatin1String(text))) << text << "\n" << pdfText[1].toStdString();
    EXPECT_EQ(one(ws.db(), "SELECT RequestStatus FROM Cardio..tbHrtMaster"), "W");
}

TEST_P(DobuStressTest, TheTableHasExactlyItsDeclaredColumns)
{
    const auto& table = server::exam::dobuStressTestTable();
    // The condition is never true, so the query brings the names of the columns and no rows.
    const auto rows = ws.db().query(QStringLiteral("SELECT * FROM %1 WHERE 1 = 0").arg(table.name));
    // Both lists are put in lower case, since backends may differ in how they write a column's
    // name.
    QStringList declared, actual;
    for (const auto& column : table.columns)
        declared << column.name.toLower();
    for (const QString& column : rows.columns())
        actual << column.toLower();
    // Compared as lists, so the order of the columns counts as well as their names.
    EXPECT_EQ(actual, declared);
    EXPECT_EQ(actual.size(), 110);
}

INSTANTIATE_TEST_SUITE_P(Backends, DobuStressTest, ::testing::ValuesIn(support::backends()), support::backendName);

// The demo's waiting dobutamine package, processed on the result worklist,
// opens its picker, whose test opens this form on the package's request.
class DobuStressDemoTest : public ::testing::TestWithParam<support::Backend> {
protected:
    // Works on the demo's data, so nothing is seeded here and the request is found by its number.
    DobuStressDemoTest() : ws(support::onBackend(GetParam(), true))
    {
        desk::installDeskWindows();
        installStressForms();
    }
    // The worklist is one instance that outlives the test, so it is hidden here and does not stay
    // on screen for the next one.
    ~DobuStressDemoTest() override { desk::frmResultEntry::instance().hide(); }
    support::Workstation ws;
};

TEST_P(DobuStressDemoTest, TheWorklistsDobutaminePackageReachesTheForm)
{
    // Collects what each window shows as it opens, so the final comparison checks the order of the
    // windows along with their contents.
    QStringList road;
    ws.onModal("frmExamPackages", [&](QWidget* w) {
        auto* picker = static_cast<desk::frmExamPackages*>(w);
        picker->show();
        auto* grid = picker->gridPackage;
        // Row 0 holds the captions. The test is found by its form type N, wherever the package
        // lists it.
        for (int r = 1; r < grid->Rows(); ++r)
            if (grid->TextMatrix(r, 4) == "N") {
                road << grid->TextMatrix(r, 3);
                QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->cellRect(r, 2).center());
            }
        // The exam form opens while this click is running, so its handler below is done before
        // this one returns.
        QTest::mouseClick(picker->cmdSelect, Qt::LeftButton);
        return 0;
    });
    ws.onModal("frmDobuStress", [&](QWidget* w) {
        auto* f = static_cast<frmDobuStress*>(w);
        f->show();
        road << f->windowTitle() << f->hospital->txtRequestNum->text() << f->patient->txtLname->text() << f->doctor->name->text();
        return 0;
    });
    desk::frmResultEntry& worklist = desk::frmResultEntry::instance();
    worklist.Form_Load();
    worklist.show();
    // Makes the row of request DS000001 the current one, as Enter acts on the current row.
    for (int r = 1; r < worklist.mfgrdPatient->Rows(); ++r)
        if (worklist.mfgrdPatient->TextMatrix(r, 5) == "DS000001")
            worklist.mfgrdPatient->setCurrentCell(r, 0);
    // Starts the whole chain: worklist, picker and form have all run by the time this returns.
    QTest::keyClick(worklist.mfgrdPatient, Qt::Key_Return);
    // The first text comes from the picker's row and the other four from the form: its title,
    // request number, last name and doctor.
    EXPECT_EQ(road, (QStringList{"DOBUTAMINE STRESS TEST", "Dobu Stress Test", "DS000001", "VILLANUEVA", "LOURDES GARCIA"}));
}

INSTANTIATE_TEST_SUITE_P(Backends, DobuStressDemoTest, ::testing::ValuesIn(support::backends()), support::backendName);

} // namespace
