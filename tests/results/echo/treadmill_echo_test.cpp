// The treadmill stress echo result: the 68 values its record sends and the
// 13 of its log book ending in "V", the record's search, the normal values of
// its opening, the Doppler grid's editor on Enter and Escape, a save that
// fails, and the form driven from the worklist to the printed report.
#include "platform/db/error.h"
#include "platform/db/procedures.h"
#include "platform/report/report.h"
#include "platform/report/report_template.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/grid_cell_editor.h"
#include "platform/ui/rich_text_box.h"
#include "platform/ui/tab_control.h"
#include "results/desk/frm_result_entry.h"
#include "results/echo/frm_treadmill_stress_echo.h"
#include "results/framework/result_dispatch.h"
#include "results/framework/result_fixture.h"
#include "results/framework/result_parts.h"
#include "server/exam_tables/exam_stress_echo.h"
#include "support/call_recorder.h"
#include "support/save_faults.h"
#include "support/test_database.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace results;
using results_test::count;
using results_test::one;

// The procedure's arguments 1 to 68, in the order its callers pass them.
QStringList argumentOrder()
{
    // Callers look values up by index, so the order here is the contract. The 33 names before the
    // loop fill positions 1 to 33, which puts ResultDate at 31 (index 30) and Height at 32.
    QStringList n{"RequestNum", "ClinicalInfo", "LVIDed",   "LVIDes",     "LVvolEd",    "LVvolEs",  "Fs",         "Ef",
                  "Cardiac",    "OutPut",       "AortaEd",  "LaEs",       "RVIDed",     "IVSTed",   "IVSTes",     "PLWTed",
                  "PLWTes",     "Epss",         "AoVMean",  "AoVOrifice", "MVMean",     "MVOrifice", "Planimetry", "PHT",
                  "RVSystolic", "PADiastolic",  "HeartRate", "Ra",        "FileNum",    "TapeNum",  "ResultDate", "Height",
                  "Weight"};
    // These fill positions 34 to 53, so Doppler n sits at index 32 + n: Doppler1 at 33 and
    // Doppler20 at 52.
    for (int i = 1; i <= 20; ++i)
        n << QStringLiteral("Doppler%1").arg(i);
    // The last 15 names take positions 54 to 68. Study is at index 61 and Trans closes the list at
    // 67.
    n << "BaselineECG" << "BaselineEcho" << "StressTest" << "StressEcho" << "Conclusion1" << "Conclusion2" << "Conclusion3"
      << "Conclusion4" << "Study" << "Studies" << "ColorDoppler" << "Stress" << "ModeEcho" << "Contrast" << "Trans";
    return n;
}

// The one-line boxes a person types into and the member each one carries.
const std::pair<const char*, const char*> kTyped[] = {
    {"txtLVIDed", "LVIDed"},         {"txtLVIDes", "LVIDes"},         {"txtLVed", "LVvolEd"},          {"txtLVes", "LVvolEs"},
    {"txtFS", "Fs"},                 {"txtEF", "Ef"},                 {"txtCardiac", "Cardiac"},       {"txtOutput", "OutPut"},
    {"txtAorta", "AortaEd"},         {"txtLA", "LaEs"},               {"txtRVID", "RVIDed"},           {"txtRA", "Ra"},
    {"txtIVSTed", "IVSTed"},         {"txtIVSTes", "IVSTes"},         {"txtPLWTed", "PLWTed"},         {"txtPLWTes", "PLWTes"},
    {"txtEPSS", "Epss"},             {"txtAoVMean", "AoVMean"},       {"txtAoVOrifice", "AoVOrifice"}, {"txtMvMean", "MVMean"},
    {"txtMvOrifice", "MVOrifice"},   {"txtPlanimetry", "Planimetry"}, {"txtPHT", "PHT"},              {"txtRvSystolic", "RVSystolic"},
    {"txtPaDiastolic", "PADiastolic"}, {"txtHeartRate", "HeartRate"}, {"txtStudies", "Studies"},      {"txtMode", "ModeEcho"},
    {"txtColor", "ColorDoppler"},    {"txtContrast", "Contrast"},     {"txtStress", "Stress"},         {"txtTrans", "Trans"},
    {"txtFileNum", "FileNum"},       {"txtTapeNum", "TapeNum"},       {"txtHeight", "Height"},         {"txtWeight", "Weight"},
    {"txtStudy", "Study"},
};
// On the "Conclusion" page.
const std::pair<const char*, const char*> kConclusionPage[] = {
    {"txtBaselineECG", "BaselineECG"}, {"txtBaselineEcho", "BaselineEcho"}, {"rtfStressTest", "StressTest"},
    {"rtfStressEcho", "StressEcho"},   {"txtConclusion0", "Conclusion1"},   {"txtConclusion1", "Conclusion2"},
    {"txtConclusion2", "Conclusion3"}, {"txtConclusion3", "Conclusion4"},
};

// Parallel to kNormalColumns below: the box at an index shows the column at the same index. Both
// hold 16 entries, and adding or moving one means doing the same in the other, or normals() and
// adult() stop lining up.
const char* const kNormalBoxes[] = {"txtLVIDed_N", "txtLVIDes_N", "txtVoled_N",  "txtVoles_N",  "txtFS_N",     "txtEF_N",
                                    "txtCardiac_N", "txtOutput_N", "txtAorta_N",  "txtLA_N",     "txtRVID_N",   "txtIVSTed_N",
                                    "txtIVSTes_N",  "txtPLWTed_N", "txtPLWTes_N", "txtEPSS_N"};
// Base names without their suffix. seedNormals adds _A and _P to each, and adult() uses them to
// build the text it expects.
const char* const kNormalColumns[] = {"LVIDed", "LVIDes", "LVvolEd", "LVvolEs", "FS",     "EF",     "Cardiac", "Output",
                                      "AortaEd", "LaEs",  "RVIDed",  "IVSTed",  "IVSTes", "PLWTed", "PLWTes",  "EPSS"};

// A protocol row of the letter holding "<prefix>a<column>" and "<prefix>p<column>".
void seedNormals(platform::db::Connection& db, const QString& formCode, const QString& prefix)
{
    // Columns and values grow in step, one for FormCode and two for each of the 16 names, 33 in
    // total. With prefix "s" the column LVIDed_A holds "saLVIDed" and LVIDed_P holds "spLVIDed",
    // so a value read from the wrong row or the wrong column shows up in its text.
    QStringList columns{"FormCode"};
    QVariantList values{formCode};
    for (const char* c : kNormalColumns) {
        columns << QStringLiteral("%1_A").arg(c) << QStringLiteral("%1_P").arg(c);
        values << prefix + QStringLiteral("a%1").arg(c) << prefix + QStringLiteral("p%1").arg(c);
    }
    // The column names are joined into the statement while the values are bound. The placeholder
    // list is built from the size of columns, so it follows kNormalColumns when that changes.
    db.execute(QStringLiteral("INSERT INTO Build_File..tbCoHsProtocol (%1) VALUES (%2)")
                   .arg(columns.join(", "), QStringList(columns.size(), QStringLiteral("?")).join(", ")),
               values);
}

// Builds what normals() should return when the boxes show the _A values of the row seeded with
// this prefix: "aLVIDed" first for an empty prefix, "saLVIDed" for "s".
QStringList adult(const QString& prefix)
{
    QStringList values;
    for (const char* c : kNormalColumns)
        values << prefix + QStringLiteral("a") + QLatin1String(c);
    return values;
}

// Q1 of results_test::seedRequest as a treadmill stress echo, with the
// catalogue's "A" row and one of its own letter.
void seedTreadmillEcho(platform::db::Connection& db)
{
    // Has to run first: the three updates below change rows that already exist, and having no
    // WHERE they touch each row of their table.
    results_test::seedRequest(db);
    // The exam's ID must match the ItemID written by the updates below, and its FormType 'S' the
    // one set on the master row.
    db.execute("INSERT INTO Build_File..tbCoHsExam (HsExamID, HSExam, FormType) VALUES ('TSE1', 'TREADMILL STRESS ECHO', 'S')");
    db.execute("UPDATE Cardio..tbHrtMaster SET ItemID = 'TSE1', FormType = 'S', RevenueID = 'HS'");
    db.execute("UPDATE Station..tbNurseCommunicationFile SET ItemID = 'TSE1'");
    db.execute("UPDATE Station..tbNurseLogBook SET ItemID = 'TSE1'");
    // The two rows differ just by prefix, which lets the test of the normal values tell from the
    // text alone which row the form read.
    seedNormals(db, "A", "");
    seedNormals(db, "S", "s");
}

// Holds a freshly seeded workstation for one test and the steps a person performs at the form.
// GoogleTest builds a new fixture for each test and backend, so rows saved by one test don't reach
// the next through ws.
class TreadmillEchoTest : public ::testing::TestWithParam<support::Backend> {
protected:
    // The backend comes from the test parameter. The request is seeded and the forms are installed
    // here, before a test body can ask ResultForms for the form by name.
    TreadmillEchoTest() : ws(support::onBackend(GetParam()))
    {
        seedTreadmillEcho(ws.db());
        installTreadmillStressEchoForms();
        platform::report::setReportsFolder(QStringLiteral(QUELLIX_SOURCE_DIR "/Reports"));
    }
    // The reports folder is set through a free function and not through ws, so it would outlast
    // the fixture if it weren't emptied here.
    ~TreadmillEchoTest() override { platform::report::setReportsFolder({}); }

    // Opens Q1 as the worklist (new) or the inquiry (stored) does, with
    // `person` at the form; true when the form stayed open.
    bool open(bool showRecord, const std::function<void(frmTreadmillStressEcho&)>& person)
    {
        // Starts as false and is set only inside the handler, so the result is also false when the
        // form never comes up. Tests that expect a closed form therefore check the recorded calls
        // or stored rows too.
        bool stillOpen = false;
        // The handler stands in for the person at the modal form. It captures stillOpen and person
        // by reference, so it has to run while open() is still on the stack, that is, within
        // openResultForm.
        ws.onModal("frmTreadmillStressEcho", [&](QWidget* w) {
            auto& form = static_cast<frmTreadmillStressEcho&>(*w);
            form.show();
            // Key events and QApplication::focusWidget() depend on an active window, so the form
            // is activated before person starts typing.
            QApplication::setActiveWindow(&form);
            person(form);
            // Visibility has to be read before close(), which hides the form in either case. A
            // save that succeeded has already closed it by now.
            stillOpen = form.isVisible();
            form.close();
            return 0;
        });
        // The handler must be registered before this point, under the name the form is made with.
        auto form = ResultForms::make("frmTreadmillStressEcho");
        openResultForm(*form, {std::nullopt, showRecord, "H1", "V1", "Q1"});
        return stillOpen;
    }

    // Adds to what the box holds and doesn't clear it first: typing "Height" and then "'s" gives
    // "Height's". Setting the focus first also lets the box's focus handling run as it would for a
    // person.
    static void type(QWidget* box, const QString& text)
    {
        box->setFocus();
        QTest::keyClicks(box, text);
    }

    // Data cells count from 1 in both directions. The click goes to the viewport because that is
    // the widget which receives mouse events in a Qt scroll area.
    static void clickCell(frmTreadmillStressEcho& form, int row, int col)
    {
        // The Doppler page must be in front before the cell's rectangle is taken and clicked.
        // Callers are left on this page and have to switch back themselves if they need another
        // one.
        form.SSTab1->setCurrentIndex(1);
        QTest::mouseClick(form.flxDoppler->viewport(), Qt::LeftButton, {}, form.flxDoppler->cellRect(row, col).center());
    }

    // Types a value into every box and cell: the member's name, with a few
    // that must travel unchanged or as the record says.
    static void fillEverything(frmTreadmillStressEcho& form)
    {
        // The pages are filled in turn: 0 for the measurements, 2 for the conclusion, and 1
        // through clickCell for the grid. Each box is brought to the front before it is typed
        // into.
        form.SSTab1->setCurrentIndex(0);
        for (const auto& [box, member] : kTyped)
            type(form.findChild<QLineEdit*>(box), QLatin1String(member));
        // Four values get an apostrophe: Height and Studies here, StressTest and the clinical
        // history further down. typedValue() knows how each of them should come out.
        type(form.txtHeight, "'s");
        type(form.box("txtStudies"), "'s");
        form.SSTab1->setCurrentIndex(2);
        // Looked up as plain QWidget because this page mixes one-line boxes with rich text boxes.
        // A QLineEdit lookup would return null for rtfStressTest and rtfStressEcho.
        for (const auto& [box, member] : kConclusionPage)
            type(form.findChild<QWidget*>(box), QLatin1String(member));
        type(form.rtfStressTest, "'s");
        type(form.rtfClinical, QStringLiteral("patient's history"));
        type(form.reader->code, QStringLiteral("R1"));
        // Enter makes the form take the typed code. The saved log book is later expected to carry
        // R1.
        QTest::keyClick(form.reader->code, Qt::Key_Return);
        // One click opens the editor on the first cell, and from there Enter alone moves it. Value
        // n lands in row (n - 1) % 5 + 1 and column (n - 1) / 5 + 1, so Doppler7 goes to row 2,
        // column 2.
        clickCell(form, 1, 1);
        for (int n = 1; n <= 20; ++n) {
            QTest::keyClicks(form.txtEntry, QStringLiteral("Doppler%1").arg(n));
            QTest::keyClick(form.txtEntry, Qt::Key_Return);
        }
    }

    // Gives the text expected in the saved call and in the reopened form after fillEverything().
    // Height and ClinicalInfo come out with a backtick, while Studies and StressTest keep their
    // apostrophe. ResultDate isn't covered, as it is a date and callers compare it separately.
    static QString typedValue(const QString& member)
    {
        if (member == "Height")
            return "Height`s";
        if (member == "Studies")
            return "Studies's";
        if (member == "StressTest")
            return "StressTest's";
        if (member == "ClinicalInfo")
            return "patient`s history";
        // Not typed by the person: the number comes from the request the form was opened with.
        if (member == "RequestNum")
            return "Q1";
        return member;
    }

    // Reads the boxes in the order of kNormalBoxes, so the list can be compared directly with
    // adult().
    static QStringList normals(frmTreadmillStressEcho& form)
    {
        QStringList shown;
        for (const char* box : kNormalBoxes)
            shown << form.box(box)->text();
        return shown;
    }

    // Owns the database, the session and the collected messages that the tests read. The tests
    // reach the database through ws.db() and don't open one of their own.
    support::Workstation ws;
};

TEST_P(TreadmillEchoTest, SaveSendsThe68ValuesAndTheLogBookEndingInV)
{
    // The recorders have to exist before the form is opened, since they are there to catch the
    // calls made by the click on Save.
    support::CallRecorder logBook("Cardio..sp_hrtaddlogbook"), study("Cardio..sp_HrtExamStressEcho");
    QDateTime resultDate;
    EXPECT_FALSE(open(false, [&](frmTreadmillStressEcho& form) {
        fillEverything(form);
        form.txtResultDate->setValue(QDateTime(QDate(2026, 12, 21), QTime(10, 30)));
        // Read back from the picker, so the comparisons below use the value the form itself holds
        // and not the literal given to it.
        resultDate = form.txtResultDate->Value().toDateTime();
        QTest::mouseClick(form.cmdSave, Qt::LeftButton);
    }));
    EXPECT_EQ(ws.messageTexts(), QStringList{"Data Successfully Saved."});
    // Fatal checks guard the indexing that follows: without a recorded call, or with fewer than 68
    // values, the lines below would read past the end.
    ASSERT_EQ(study.calls.size(), 1);
    const QVariantList& a = study.calls[0];
    ASSERT_EQ(a.size(), 68);
    const QStringList order = argumentOrder();
    // The message adds 1 because positions are counted from 1. ResultDate is left out here and
    // compared as a date below, so its text format doesn't matter.
    for (int i = 0; i < 68; ++i) {
        if (order[i] != "ResultDate") {
            EXPECT_EQ(a[i].toString(), typedValue(order[i])) << "position " << i + 1;
        }
    }
    // Fixed positions are checked once more by number, so a mistake shared by argumentOrder() and
    // the loop over it would still show.
    EXPECT_EQ(a[30].toDateTime(), resultDate) << "the result date at 31, with its time of day";
    EXPECT_EQ(a[31].toString(), "Height`s") << "the height's apostrophe alone becomes a backtick";
    EXPECT_EQ(a[33].toString(), "Doppler1");
    EXPECT_EQ(a[52].toString(), "Doppler20");
    EXPECT_EQ(a[61].toString(), "Study");
    EXPECT_EQ(a[62].toString(), "Studies's");
    EXPECT_EQ(a[67].toString(), "Trans");

    ASSERT_EQ(logBook.calls.size(), 1);
    const QVariantList& l = logBook.calls[0];
    ASSERT_EQ(l.size(), 13);
    // The 13 values are checked in three parts: indexes 0 to 5 here, the date at 6, and 7 to 12
    // below. The leading "0" marks a new result; a stored one sends "1".
    const QStringList core{"0", "H1", "V1", "Q1", "TSE1", "12/20/2026 09:00:00 AM"};
    for (int i = 0; i < core.size(); ++i)
        EXPECT_EQ(l[i].toString(), core[i]) << "log-book position " << i + 1;
    EXPECT_EQ(l[6].toDateTime(), resultDate);
    const QStringList rest{"O", "1001", "D1", "S", "R1", "V"};
    // Index i of rest is index 7 + i of the call and position i + 8, so the closing "V" is at
    // index 12, position 13.
    for (int i = 0; i < rest.size(); ++i)
        EXPECT_EQ(l[7 + i].toString(), rest[i]) << "log-book position " << i + 8;

    // Compares the table as the database reports it with the declared one, including the order of
    // columns. Both sides are lowered so that a difference in letter case between backends doesn't
    // count.
    QStringList declared;
    for (const auto& column : server::exam::stressEchoTable().columns)
        declared << column.name.toLower();
    const auto row = ws.db().query("SELECT * FROM Cardio..tbHrt_StressEcho");
    QStringList stored;
    for (const QString& column : row.columns())
        stored << column.toLower();
    EXPECT_EQ(stored, declared);
}

// Saved, reopened from the inquiry: every box and cell as saved; a second
// save replaces the row with mode '1' and leaves the status alone.
TEST_P(TreadmillEchoTest, AStoredResultReopensAsSavedAndSavesAgain)
{
    auto& db = ws.db();
    QDateTime saved;
    EXPECT_FALSE(open(false, [&](frmTreadmillStressEcho& form) {
        fillEverything(form);
        form.txtResultDate->setValue(QDateTime(QDate(2026, 12, 21), QTime(10, 30)));
        saved = form.txtResultDate->Value().toDateTime();
        QTest::mouseClick(form.cmdSave, Qt::LeftButton);
    }));
    // A first save moves the request and the ward's record to 'W' and signs the nurse's log book
    // with the user's number.
    EXPECT_EQ(one(db, "SELECT RequestStatus FROM Cardio..tbHrtMaster"), "W");
    EXPECT_EQ(one(db, "SELECT RecordStatus FROM Station..tbNurseCommunicationFile"), "W");
    EXPECT_EQ(one(db, "SELECT COUNT(*) FROM Station..tbNurseLogBook WHERE RecordStatus = 'W' AND ResultBy = '1001'"), "1");
    EXPECT_EQ(one(db, "SELECT TailLetter FROM Cardio..tbHrtLogBook"), "V");

    // Puts the status at a value the first save didn't leave. If it stayed 'W', a second save that
    // wrongly set 'W' again would go unnoticed.
    db.execute("UPDATE Cardio..tbHrtMaster SET RequestStatus = 'X'");
    ws.clearMessages();
    // Created after the first save, so the single call expected below can only be the second one.
    support::CallRecorder logBook("Cardio..sp_hrtaddlogbook");
    EXPECT_FALSE(open(true, [&](frmTreadmillStressEcho& form) {
        for (const auto& [box, member] : kTyped)
            EXPECT_EQ(form.findChild<QLineEdit*>(box)->text(), typedValue(QLatin1String(member))) << box;
        for (const auto& [box, member] : kConclusionPage) {
            QWidget* w = form.findChild<QWidget*>(box);
            // The cast gives null for the two rich text boxes, and that picks which way the text
            // is read.
            const auto* line = qobject_cast<QLineEdit*>(w);
            EXPECT_EQ(line ? line->text() : static_cast<platform::ui::RichTextBox*>(w)->toPlainText(), typedValue(QLatin1String(member)))
                << box;
        }
        EXPECT_EQ(form.rtfClinical->toPlainText(), "patient`s history");
        EXPECT_EQ(form.txtResultDate->Value().toDateTime(), saved) << "with its time of day";
        // Uses the same placing as the Enter walk that filled the grid: Doppler20 is read from row
        // 5, column 4.
        for (int n = 1; n <= 20; ++n)
            EXPECT_EQ(form.flxDoppler->TextMatrix((n - 1) % 5 + 1, (n - 1) / 5 + 1), QStringLiteral("Doppler%1").arg(n));
        EXPECT_EQ(form.reader->code->text(), "R1");
        // One small change that tells the second save from the first: the added "0" turns "Weight"
        // into "Weight0" in the stored row.
        type(form.txtWeight, "0");
        QTest::mouseClick(form.cmdSave, Qt::LeftButton);
    }));
    ASSERT_EQ(logBook.calls.size(), 1);
    EXPECT_EQ(logBook.calls[0][0].toString(), "1");
    EXPECT_EQ(logBook.calls[0][12].toString(), "V");
    EXPECT_EQ(one(db, "SELECT Weight FROM Cardio..tbHrt_StressEcho"), "Weight0");
    // Together with the new weight this shows that the row was replaced: an added row would make
    // the count 2.
    EXPECT_EQ(count(db, "Cardio..tbHrt_StressEcho"), 1);
    EXPECT_EQ(one(db, "SELECT RequestStatus FROM Cardio..tbHrtMaster"), "X") << "a stored result leaves the status alone";
}

// The record alone: a padded number finds its row, nulls read empty, a miss
// empties every text member and puts the date at now.
TEST_P(TreadmillEchoTest, TheRecordsSearchLoadsOrEmptiesEveryMember)
{
    // Goes to the procedure without the form. Each member gets its own name as value, so two
    // swapped columns would show in the getters.
    QVariantList values;
    for (const QString& member : argumentOrder())
        values << (member == "ResultDate" ? QVariant(QDateTime(QDate(2026, 12, 21), QTime(14, 5))) : QVariant(member));
    // The loop stored the text "RequestNum" at index 0; the search needs a real number there.
    values[0] = "Q1";
    ws.db().call("Cardio..sp_HrtExamStressEcho", values);
    ws.db().execute("UPDATE Cardio..tbHrt_StressEcho SET StressEcho = NULL");
    // The record is shared, so values from one search are still in it when the next begins. That
    // is why the failed search for Q2 has to empty them.
    clsStressEcho& r = clsStressEcho::shared();
    ASSERT_TRUE(r.Search2dEcho("  Q1 "));
    EXPECT_EQ(r.RequestNum(), "Q1");
    EXPECT_EQ(r.Conclusion4(), "Conclusion4");
    EXPECT_EQ(r.Doppler20(), "Doppler20");
    EXPECT_EQ(r.Trans(), "Trans");
    EXPECT_EQ(r.StressEcho(), "");
    EXPECT_EQ(r.ResultDate(), QDateTime(QDate(2026, 12, 21), QTime(14, 5)));
    // Taken one second early, so a date cut to whole seconds still passes the comparison below.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    EXPECT_FALSE(r.Search2dEcho("Q2"));
    EXPECT_EQ(r.RequestNum(), "");
    EXPECT_EQ(r.Study(), "");
    EXPECT_EQ(r.Height(), "");
    EXPECT_GE(r.ResultDate(), before);
}

// The normal values of the opening: the "A" row's adult values for a request
// without a stored 2-D echo; a stored result keeps its own letter's only when
// the "A" row is missing.
TEST_P(TreadmillEchoTest, TheOpeningShowsTheAdultNormalValues)
{
    auto& db = ws.db();
    // Opens the form, copies the normal values and lets open() close it without saving, so the
    // calls to shown() leave the request as it was.
    const auto shown = [&](bool stored) {
        QStringList values;
        open(stored, [&](frmTreadmillStressEcho& form) { values = normals(form); });
        return values;
    };
    EXPECT_EQ(shown(false), adult(""));
    // Enters the request in the log book directly, with "S" as its letter, so that it can be
    // opened as a stored result without filling in the form.
    db.call("Cardio..sp_hrtaddlogbook", {"0", "H1", "V1", "Q1", "TSE1", "12/20/2026", QDateTime(QDate(2026, 12, 21), QTime(10, 30)),
                                         "O", "1001", "D1", "S", "R1", "V"});
    EXPECT_EQ(shown(true), adult(""));
    // With the "A" row gone just the "S" row is left. The stored opening then shows "saLVIDed" and
    // the others like it, while a new one has nothing to show and leaves the 16 boxes empty.
    db.execute("DELETE FROM Build_File..tbCoHsProtocol WHERE FormCode = 'A'");
    EXPECT_EQ(shown(true), adult("s"));
    EXPECT_EQ(shown(false), QStringList(16, QString()));
}

// The Doppler grid's editor: Enter walks down each valve and on to the next
// one's top, the last wrapping to the first; Escape reopens the box over the
// same cell with what was typed; the page and pages are the treadmill's own.
TEST_P(TreadmillEchoTest, TheDopplerEditorWalksOnEnterAndReopensOnEscape)
{
    open(false, [&](frmTreadmillStressEcho& form) {
        // The order of the pages matters beyond this check: fillEverything() and clickCell()
        // select them by index 0, 1 and 2.
        QStringList pages;
        for (int i = 0; i < form.SSTab1->count(); ++i)
            pages << form.SSTab1->tabText(i);
        EXPECT_EQ(pages, (QStringList{"Dimensions", "Doppler", "Conclusion"}));
        EXPECT_EQ(form.windowTitle(), "Treadmill Stress Echo");
        EXPECT_EQ(form.txtExamName->text(), "Treadmill Stress Echo");
        EXPECT_EQ(form.flxDoppler->objectName(), "flxDobu");
        EXPECT_EQ(form.txtPrevious, nullptr);
        // The box is hidden but still holds a value, so both its visibility and its text are
        // checked.
        EXPECT_FALSE(form.cmbType->isVisible());
        EXPECT_EQ(form.cmbType->currentText(), "ADULT");

        // Row 5 is the last one of a column, so the Enter that follows Escape has to move to
        // another column: from (5, 2) to (1, 3).
        clickCell(form, 5, 2);
        QTest::keyClicks(form.txtEntry, "it's");
        QTest::keyClick(form.txtEntry, Qt::Key_Escape);
        // Lets pending events run before the box is looked at, so that a reopening posted to the
        // event loop has taken place.
        QApplication::processEvents();
        EXPECT_TRUE(form.txtEntry->isVisible()) << "Escape reopens the box";
        EXPECT_EQ(QApplication::focusWidget(), form.txtEntry);
        EXPECT_EQ(form.flxDoppler->Row(), 5);
        EXPECT_EQ(form.flxDoppler->Col(), 2);
        EXPECT_EQ(form.txtEntry->geometry(), form.flxDoppler->cellRect(5, 2));
        EXPECT_EQ(form.flxDoppler->TextMatrix(5, 2), "it's") << "the cell keeps what was typed, apostrophe and all";
        QTest::keyClick(form.txtEntry, Qt::Key_Return);
        EXPECT_EQ(std::pair(form.flxDoppler->Row(), form.flxDoppler->Col()), std::pair(1, 3)) << "the next valve's top";
        // Column 4 is the last, so Enter in its bottom cell has no next column and goes to (1, 1).
        clickCell(form, 5, 4);
        QTest::keyClick(form.txtEntry, Qt::Key_Return);
        EXPECT_EQ(std::pair(form.flxDoppler->Row(), form.flxDoppler->Col()), std::pair(1, 1)) << "back to the first valve";
    });
}

// Enter walks the 32 boxes in their order, and Enter in the doctor's code
// box looks the code up and stays.
TEST_P(TreadmillEchoTest, EnterWalksTheMeasurementsAndStudies)
{
    open(false, [&](frmTreadmillStressEcho& form) {
        EXPECT_EQ(QApplication::focusWidget(), form.box("txtLVIDed")) << "the form opens in LVID (ed)";
        // The order is the expected result. Each name is both the box in which Enter is pressed
        // and the one the step before must reach.
        const char* const walk[] = {"txtLVIDed", "txtLVIDes", "txtLVed", "txtLVes", "txtFS", "txtEF", "txtCardiac", "txtOutput",
                                    "txtAorta", "txtLA", "txtRVID", "txtRA", "txtIVSTed", "txtIVSTes", "txtPLWTed", "txtPLWTes",
                                    "txtEPSS", "txtAoVMean", "txtAoVOrifice", "txtMvMean", "txtMvOrifice", "txtPlanimetry",
                                    "txtPHT", "txtRvSystolic", "txtPaDiastolic", "txtHeartRate", "txtStudies", "txtMode",
                                    "txtColor", "txtContrast", "txtStress", "txtTrans"};
        // Stops one short of the end: 32 boxes give 31 steps, and Enter in txtTrans isn't pressed.
        for (size_t i = 0; i + 1 < std::size(walk); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            // Fatal, because the next Enter goes to whatever has the focus and one miss would make
            // each later step fail as well. It leaves only the lambda, so open() still closes the
            // form.
            ASSERT_EQ(QApplication::focusWidget()->objectName(), walk[i + 1]) << "Enter in " << walk[i];
        }
    });
}

// A save that fails anywhere, its COMMIT or a busy or lost server included,
// leaves nothing, keeps the form open with what was typed and prints nothing.
TEST_P(TreadmillEchoTest, AFailedSaveKeepsTheFormOpenAndPrintsNothing)
{
    // Installed once, before the loop, for the failures that strike at COMMIT and not inside a
    // procedure.
    support::installCommitFault(ws.db());
    // Remembered before the first attempt, as the ward's record must read the same after each
    // failure.
    const QString wardStatus = one(ws.db(), "SELECT RecordStatus FROM Station..tbNurseCommunicationFile");
    bool viewer = false;
    ws.onModal("frmReportViewer", [&](QWidget*) {
        viewer = true;
        return 0;
    });
    for (const char* procedure : {"Cardio..sp_HrtExamStressEcho", "Cardio..sp_hrtaddlogbook"}) {
        // A copy, not a reference into the registry: it has to outlast the registration of the
        // failing procedure so the real one can be put back.
        const platform::db::Procedure real = *platform::db::findProcedure(procedure);
        for (const auto& failure : support::saveFaults(real)) {
            SCOPED_TRACE(std::string(procedure) + " " + failure.name);
            ws.clearMessages();
            QString typed;
            EXPECT_TRUE(open(false, [&](frmTreadmillStressEcho& form) {
                type(form.box("txtLVIDed"), "4.8");
                // Swapped in after the form has opened and the value is typed, so the failure can
                // strike only the save. The real procedure returns right after the click, before
                // the form closes and the next round begins.
                platform::db::registerProcedure(procedure, failure.procedure);
                // Print saves first, so this one click covers both the failed save and the report
                // that must not appear.
                QTest::mouseClick(form.cmdPrint, Qt::LeftButton);
                platform::db::registerProcedure(procedure, real);
                typed = form.box("txtLVIDed")->text();
            }));
            EXPECT_EQ(typed, "4.8");
            EXPECT_EQ(ws.messageTexts(), QStringList{QStringLiteral("Data Not Successfully Saved.\n") + QLatin1String(failure.why)});
            EXPECT_FALSE(viewer);
            // Both tables are checked whichever procedure failed: the work of the one that
            // succeeded has to be undone too.
            EXPECT_EQ(count(ws.db(), "Cardio..tbHrtLogBook"), 0);
            EXPECT_EQ(count(ws.db(), "Cardio..tbHrt_StressEcho"), 0);
            EXPECT_EQ(one(ws.db(), "SELECT RequestStatus FROM Cardio..tbHrtMaster"), "X");
            EXPECT_EQ(one(ws.db(), "SELECT RecordStatus FROM Station..tbNurseCommunicationFile"), wardStatus);
        }
    }
}

// A technician picks the waiting stress echo in the worklist, enters the
// study and prints it: the form closes and the report shows the study.
TEST_P(TreadmillEchoTest, FromTheWorklistToThePrintedReport)
{
    ws.session().gHospitalName = "ST. LUKE OF THE HILLS HOSPITAL";
    ws.session().gHospitalAddress = "HILL ROAD";
    QVariantList parameters;
    ws.onModal("frmTreadmillStressEcho", [&](QWidget* w) {
        auto& form = static_cast<frmTreadmillStressEcho&>(*w);
        form.show();
        QApplication::setActiveWindow(&form);
        EXPECT_EQ(form.patient->txtLname->text(), "CRUZ");
        // Relies on the form opening in txtLVIDed and on Enter moving to txtLVIDes, which is how
        // 4.8 and 3.1 reach their columns without either box being named.
        QTest::keyClicks(QApplication::focusWidget(), "4.8");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTest::keyClicks(QApplication::focusWidget(), "3.1");
        type(form.txtStudy, "ST-0042");
        form.SSTab1->setCurrentIndex(2);
        type(form.txtBaselineECG, "Normal sinus rhythm");
        type(form.rtfStressEcho, "No new wall motion abnormality.");
        // The report builds sentences around these entries: "Negative" is printed as "Negative
        // treadmill exercise echocardiography." and the pair 10.1 and 92 as "10.1 mets 92 %MPHR".
        // The second box, index 1, stays empty.
        type(form.txtConclusion[0], "Negative");
        type(form.txtConclusion[2], "10.1");
        type(form.txtConclusion[3], "92");
        type(form.reader->code, "R1");
        QTest::keyClick(form.reader->code, Qt::Key_Return);
        clickCell(form, 1, 1);
        QTest::keyClicks(form.txtEntry, "0.9 m/s");
        QTest::mouseClick(form.cmdPrint, Qt::LeftButton);
        EXPECT_FALSE(form.isVisible());
        return 0;
    });
    QString html;
    QTemporaryDir folder;
    // Registered before the worklist is used, because the viewer comes up as a consequence of the
    // key pressed there. The parameters, the HTML and the PDF are taken while it is showing.
    ws.onModal("frmReportViewer", [&](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), "Echocardiography Report");
        for (int i = 0; i < 3; ++i)
            parameters << ws.session().gReport->parameterValue(i);
        html = ws.session().gReport->html();
        ws.session().gReport->savePdf(folder.filePath("treadmill.pdf"));
        return 0;
    });
    results::desk::frmResultEntry& worklist = results::desk::frmResultEntry::instance();
    worklist.Form_Load();
    worklist.show();
    worklist.mfgrdPatient->setCurrentCell(1, 0);
    // Enter on row 1 starts the whole chain, and the two handlers above do the person's work
    // within it. The results are checked only afterwards.
    QTest::keyClick(worklist.mfgrdPatient, Qt::Key_Return);
    worklist.hide();

    EXPECT_EQ(ws.messageTexts(), QStringList{"Data Successfully Saved."});
    EXPECT_EQ(parameters, (QVariantList{"ST. LUKE OF THE HILLS HOSPITAL", "HILL ROAD", "Q1"}));
    // Joins four columns so that one comparison covers both typed measurements, the first grid
    // cell and the study number.
    EXPECT_EQ(one(ws.db(), "SELECT LVIDed || '/' || LVIDes || '/' || Doppler1 || '/' || Study FROM Cardio..tbHrt_StressEcho"),
              "4.8/3.1/0.9 m/s/ST-0042");
    // Besides the typed entries the list has "aLVIDed", the seeded adult normal value, so the
    // report must print the normals as well.
    for (const char* printed : {"TREADMILL STRESS ECHOCARDIOGRAM", "ST. LUKE OF THE HILLS HOSPITAL", "CRUZ, PEDRO LIM", "4.8", "3.1",
                                "0.9 m/s", "ST-0042", "aLVIDed", "Normal sinus rhythm", "No new wall motion abnormality.",
                                "Negative treadmill exercise echocardiography.", "10.1 mets 92 %MPHR", "ANA  SANTOS, M.D."})
        EXPECT_TRUE(html.contains(QLatin1String(printed))) << printed;
    // Reads the file back from disk: a PDF starts with "%PDF", so an empty or missing file fails
    // here.
    QFile pdf(folder.filePath("treadmill.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5).startsWith("%PDF"));
}

// TEST_P bodies run only once they are instantiated. Each one runs for each backend in
// support::backends(), and backendName puts the backend into the test's name.
INSTANTIATE_TEST_SUITE_P(Backends, TreadmillEchoTest, ::testing::ValuesIn(support::backends()), support::backendName);

// The demo catalogue reaches the form: its waiting treadmill stress echo
// opens the form with the demo's adult values and the patient's street whole.
class TreadmillEchoDemoTest : public ::testing::TestWithParam<support::Backend> {};

TEST_P(TreadmillEchoDemoTest, TheDemosWaitingTreadmillEchoOpensItsForm)
{
    // Builds its own workstation with the second argument true and doesn't use the fixture above,
    // whose seeded request Q1 would get in the way of the demo's data.
    support::Workstation ws(support::onBackend(GetParam(), true));
    installTreadmillStressEchoForms();
    QStringList seen;
    ws.onModal("frmTreadmillStressEcho", [&](QWidget* w) {
        auto& form = static_cast<frmTreadmillStressEcho&>(*w);
        form.show();
        seen << form.patient->txtLname->text() << form.txtExamName->text() << form.box("txtLVIDed_N")->text();
        // Lets pending layout work finish before the widths are measured.
        QApplication::processEvents();
        // The text may take up at most the box's width less 8 pixels: a box 200 wide has room for
        // 192.
        EXPECT_LE(form.txtHouseStreet->fontMetrics().horizontalAdvance(form.txtHouseStreet->text()), form.txtHouseStreet->width() - 8)
            << "the street shows whole";
        form.close();
        return 0;
    });
    EXPECT_EQ(openNewResult("P000015", "O0000015", "TE000001", {}), Dispatched::Form);
    // Also shows that the form came up exactly once, since a second opening would add three more
    // entries.
    EXPECT_EQ(seen, (QStringList{"MORALES", "Treadmill Stress Echo", "3.5 - 5.6"}));
}

// The demo test has a fixture class of its own and so needs its own instantiation over the
// backends.
INSTANTIATE_TEST_SUITE_P(Backends, TreadmillEchoDemoTest, ::testing::ValuesIn(support::backends()), support::backendName);

} // namespace
