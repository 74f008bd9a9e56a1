// The dobutamine stress echo result: the 73 values its record sends and the
// 13 of its log book, the record's search, the normal values of its opening,
// what it does otherwise than the 2-D echo form, its Enter walk, a save that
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
#include "results/echo/frm_dobu_stress_echo.h"
#include "results/framework/result_dispatch.h"
#include "results/framework/result_fixture.h"
#include "results/framework/result_parts.h"
#include "server/exam_tables/exam_dobu_echo.h"
#include "support/call_recorder.h"
#include "support/save_faults.h"
#include "support/test_database.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using namespace results;
using results_test::count;
using results_test::one;

// The stored order, the writer's arguments 1 to 73.
QStringList storedOrder()
{
    // The order matters more than the names: the save test compares argument i with entry i, and
    // the search test builds a whole call from this list. The first block holds 38 names, so
    // RequestNum is argument 1, ResultDate 36 and Weight 38.
    QStringList n{"RequestNum", "ClinicalInfo", "LVIDed",     "LVIDes",      "LVvolEd",   "LVvolEs",    "Fs",        "Ef",
                  "Cardiac",    "OutPut",       "AortaEd",    "LaEs",        "RVIDed",    "IVSTed",     "IVSTes",    "PLWTed",
                  "PLWTes",     "Epss",         "AoVMean",    "AoVOrifice",  "MVMean",    "MVOrifice",  "Planimetry", "PHT",
                  "RVSystolic", "PADiastolic",  "HeartRate",  "Studies",     "ColorDoppler", "Stress",  "ModeEcho",  "Contrast",
                  "Trans",      "FileNum",      "TapeNum",    "ResultDate",  "Height",    "Weight"};
    // Doppler n lands at position 38 + n, so Doppler1 is argument 39 and Doppler20 is argument 58.
    for (int i = 1; i <= 20; ++i)
        n << QStringLiteral("Doppler%1").arg(i);
    // These last 15 names fill positions 59 (Ra) to 73 (Conclusion). Ra stands here and not beside
    // RVIDed, although Enter reaches its box right after the right ventricle's.
    n << "Ra" << "BSA" << "BMI" << "HR" << "BP" << "Previous" << "StudyQuality" << "ECG" << "Indication" << "Summary"
      << "ProcedurePerformed" << "ReasonforTermination" << "Medications" << "Interpretation" << "Conclusion";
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
    {"txtBSA", "BSA"},               {"txtBMI", "BMI"},               {"txtHR", "HR"},                 {"txtBP", "BP"},
    {"txtStudyQuality", "StudyQuality"}, {"txtECG", "ECG"},           {"txtFileNum", "FileNum"},       {"txtTapeNum", "TapeNum"},
    {"txtHeight", "Height"},         {"txtWeight", "Weight"},         {"txtPrevious", "Previous"},
};
// The entries whose names start with "rtf" must stay last: fillEverything turns to the third page
// at the first of them and does not turn back.
const std::pair<const char*, const char*> kMultiLine[] = {
    {"txtIndication", "Indication"}, {"txtSummary", "Summary"}, {"txtProcedurePerformed", "ProcedurePerformed"},
    {"txtTermination", "ReasonforTermination"}, {"txtMedications", "Medications"},
    {"rtfInterpretation", "Interpretation"}, {"rtfConclusion", "Conclusion"},
};

// Runs parallel to kNormalColumns: entry i here is the box that shows column i there. normals()
// and adult() each walk one of the two lists and the tests compare the results position by
// position, so an entry added or moved in one list needs the same change in the other.
const char* const kNormalBoxes[] = {"txtLVIDed_N", "txtLVIDes_N", "txtVoled_N",  "txtVoles_N",  "txtFS_N",     "txtEF_N",
                                    "txtCardiac_N", "txtOutput_N", "txtAorta_N",  "txtLA_N",     "txtRVID_N",   "txtIVSTed_N",
                                    "txtIVSTes_N",  "txtPLWTed_N", "txtPLWTes_N", "txtEPSS_N"};
// These are the protocol table's spellings, to which seedNormals adds "_A" and "_P". Some differ
// in case from the record's members, such as "FS" against "Fs" and "Output" against "OutPut", so
// the two sets of names can't be swapped for each other.
const char* const kNormalColumns[] = {"LVIDed", "LVIDes", "LVvolEd", "LVvolEs", "FS",     "EF",     "Cardiac", "Output",
                                      "AortaEd", "LaEs",  "RVIDed",  "IVSTed",  "IVSTes", "PLWTed", "PLWTes",  "EPSS"};

// A protocol row of the letter holding "<prefix>a<column>" and "<prefix>p<column>".
void seedNormals(platform::db::Connection& db, const QString& formCode, const QString& prefix)
{
    // Columns and values grow together, one pair per normal column, which gives 1 + 2 × 16 = 33 of
    // each and as many question marks. With the prefix "n", LVIDed_A holds "naLVIDed" and LVIDed_P
    // holds "npLVIDed", so a text read from the form tells both the row and the column it came
    // from.
    QStringList columns{"FormCode"};
    QVariantList values{formCode};
    for (const char* c : kNormalColumns) {
        columns << QStringLiteral("%1_A").arg(c) << QStringLiteral("%1_P").arg(c);
        values << prefix + QStringLiteral("a%1").arg(c) << prefix + QStringLiteral("p%1").arg(c);
    }
    db.execute(QStringLiteral("INSERT INTO Build_File..tbCoHsProtocol (%1) VALUES (%2)")
                   .arg(columns.join(", "), QStringList(columns.size(), QStringLiteral("?")).join(", ")),
               values);
}

// Q1 of results_test::seedRequest as a dobutamine stress echo, with the
// catalogue's "A" row and one of its own letter.
void seedDobuEcho(platform::db::Connection& db)
{
    // This has to come first, because the updates below change rows that must already exist. They
    // have no WHERE clause and so turn every seeded request, ward entry and nurse log row into the
    // stress echo DSE1.
    results_test::seedRequest(db);
    db.execute("INSERT INTO Build_File..tbCoHsExam (HsExamID, HSExam, FormType) VALUES ('DSE1', 'DOBUTAMINE STRESS ECHO', 'N')");
    db.execute("UPDATE Cardio..tbHrtMaster SET ItemID = 'DSE1', FormType = 'N', RevenueID = 'HS'");
    db.execute("UPDATE Station..tbNurseCommunicationFile SET ItemID = 'DSE1'");
    db.execute("UPDATE Station..tbNurseLogBook SET ItemID = 'DSE1'");
    // The "A" row has no prefix and the "N" row has "n", so the opening test can tell which one
    // the form read: "aLVIDed" or "naLVIDed".
    seedNormals(db, "A", "");
    seedNormals(db, "N", "n");
}

// The parameter is the database backend, so each test below runs once for each backend the support
// library lists. The fixture plays the person at the form: open() shows it and runs a callback on
// it, and the other helpers type, click and work out the expected texts.
class DobuEchoTest : public ::testing::TestWithParam<support::Backend> {
protected:
    // The workstation is built first because the seeding needs its database. The forms are
    // installed here because open() asks ResultForms for one by name.
    DobuEchoTest() : ws(support::onBackend(GetParam()))
    {
        seedDobuEcho(ws.db());
        installDobuStressEchoForms();
        platform::report::setReportsFolder(QStringLiteral(QUELLIX_SOURCE_DIR "/Reports"));
    }
    // The reports folder is set through a free function and not on the workstation, so it is
    // cleared here rather than left set for whatever test runs next.
    ~DobuEchoTest() override { platform::report::setReportsFolder({}); }

    // Opens Q1 as the worklist (new) or the inquiry (stored) does, with
    // `person` at the form; true when the form stayed open.
    bool open(bool showRecord, const std::function<void(frmDobuStressEcho&)>& person)
    {
        // Read before the harness closes the form itself, so it tells whether the person's own
        // actions closed it. A save that succeeds gives false; a save that fails leaves the form
        // visible and gives true.
        bool stillOpen = false;
        ws.onModal("frmDobuStressEcho", [&](QWidget* w) {
            auto& form = static_cast<frmDobuStressEcho&>(*w);
            form.show();
            // Qt reports a focus widget only for the active window. Without this line
            // QApplication::focusWidget(), which several tests type into or inspect, could be
            // null.
            QApplication::setActiveWindow(&form);
            person(form);
            stillOpen = form.isVisible();
            form.close();
            return 0;
        });
        // The name must match the one given to onModal above. The handler writes to locals of this
        // function by reference, so it has to run inside openResultForm, before stillOpen is
        // returned.
        auto form = ResultForms::make("frmDobuStressEcho");
        openResultForm(*form, {std::nullopt, showRecord, "H1", "V1", "Q1"});
        return stillOpen;
    }

    // Keys go in at the cursor and add to what the box holds rather than replacing it. The tests
    // rely on this: "'s" typed after "Height" makes "Height's", and "0" typed into a reopened
    // "Weight" makes "Weight0".
    static void type(QWidget* box, const QString& text)
    {
        box->setFocus();
        QTest::keyClicks(box, text);
    }

    // Turns to the Doppler page first, since the grid must be visible to take a real click. The
    // event goes to the viewport, the child widget that receives the mouse in a Qt scroll area.
    static void clickCell(frmDobuStressEcho& form, int row, int col)
    {
        form.SSTab1->setCurrentIndex(1);
        QTest::mouseClick(form.flxDoppler->viewport(), Qt::LeftButton, {}, form.flxDoppler->cellRect(row, col).center());
    }

    // Types a value into every box and cell: the member's name, with a few
    // that must travel unchanged or as the record says.
    void fillEverything(frmDobuStressEcho& form)
    {
        // The boxes named here are typed into with the second page current, all others with the
        // first. A widget on a page that isn't showing can't take the focus, so a box moved to
        // another page of the form needs a change here too.
        const QStringList onDopplerPage{"txtBSA", "txtBMI", "txtHR", "txtBP", "txtStudyQuality", "txtECG"};
        for (const auto& [box, member] : kTyped) {
            form.SSTab1->setCurrentIndex(onDopplerPage.contains(QLatin1String(box)) ? 1 : 0);
            type(form.findChild<QLineEdit*>(box), QLatin1String(member));
        }
        // An apostrophe is added to two boxes that treat it differently: Height is expected to be
        // saved with a backquote in its place, Studies with the apostrophe unchanged. typedValue()
        // holds both outcomes.
        type(form.txtHeight, "'s");
        type(form.box("txtStudies"), "'s");
        form.SSTab1->setCurrentIndex(1);
        for (const auto& [box, member] : kMultiLine) {
            if (QString(box).startsWith("rtf"))
                form.SSTab1->setCurrentIndex(2);
            type(form.findChild<QWidget*>(box), QLatin1String(member));
        }
        type(form.rtfClinical, QStringLiteral("patient's history"));
        // The code is confirmed with Return before the save. The log book is then expected to
        // carry R1 as its argument 12.
        type(form.reader->code, QStringLiteral("R1"));
        QTest::keyClick(form.reader->code, Qt::Key_Return);
        // Only the first cell is clicked. From there the form itself must move the entry box after
        // each Return, down the five rows of a column and then to the top of the next, so that
        // value 6 lands in row 1, column 2.
        clickCell(form, 1, 1);
        for (int n = 1; n <= 20; ++n) {
            QTest::keyClicks(form.txtEntry, QStringLiteral("Doppler%1").arg(n));
            QTest::keyClick(form.txtEntry, Qt::Key_Return);
        }
    }

    // Gives the text expected in the record after fillEverything, which is the member's own name
    // except in the cases below. ResultDate isn't covered: it would come back as its name, so
    // callers compare the date separately.
    static QString typedValue(const QString& member)
    {
        if (member == "Height")
            return "Height`s";
        if (member == "Studies")
            return "Studies's";
        if (member == "ClinicalInfo")
            return "patient`s history";
        if (member == "RequestNum")
            return "Q1";
        return member;
    }

    // Reads the 16 normal boxes in the order of kNormalBoxes, for comparison with a list from
    // adult().
    static QStringList normals(frmDobuStressEcho& form)
    {
        QStringList shown;
        for (const char* box : kNormalBoxes)
            shown << form.box(box)->text();
        return shown;
    }
    // Builds the texts that seedNormals wrote to the "_A" columns, so adult("n") starts with
    // "naLVIDed". A form that read the "_P" columns would show "npLVIDed" and fail the comparison.
    static QStringList adult(const QString& prefix)
    {
        QStringList values;
        for (const char* c : kNormalColumns)
            values << prefix + QStringLiteral("a") + QLatin1String(c);
        return values;
    }

    support::Workstation ws;
};

TEST_P(DobuEchoTest, SaveSendsThe73ValuesAndTheLogBookInTheirPositions)
{
    // Both recorders must exist before the form saves, since the arguments are checked from what
    // they caught.
    support::CallRecorder logBook("Cardio..sp_hrtaddlogbook"), study("Cardio..sp_HrtExamEcho");
    QDateTime resultDate;
    EXPECT_FALSE(open(false, [&](frmDobuStressEcho& form) {
        fillEverything(form);
        // Taken from the form before the click, because a successful save closes it. The same
        // value is then expected in both procedure calls.
        resultDate = form.txtResultDate->Value().toDateTime();
        QTest::mouseClick(form.cmdSave, Qt::LeftButton);
    }));
    EXPECT_EQ(ws.messageTexts(), QStringList{"Data Successfully Saved."});
    ASSERT_EQ(study.calls.size(), 1);
    const QVariantList& a = study.calls[0];
    ASSERT_EQ(a.size(), 73);
    const QStringList order = storedOrder();
    // The index counts from 0 while the message gives the position from 1, so a failure at i = 27
    // is reported as position 28, Studies.
    for (int i = 0; i < 73; ++i) {
        if (order[i] == "ResultDate")
            continue;
        EXPECT_EQ(a[i].toString(), typedValue(order[i])) << "position " << i + 1;
    }
    EXPECT_EQ(a[35].toDateTime(), resultDate) << "the result date at 36, with its time of day";
    // These literal checks pin the borders between the three blocks of names, and the last
    // argument, without relying on storedOrder(). A list and a form that were both shifted the
    // same way would pass the loop above but fail here.
    EXPECT_EQ(a[37].toString(), "Weight");
    EXPECT_EQ(a[38].toString(), "Doppler1");
    EXPECT_EQ(a[57].toString(), "Doppler20");
    EXPECT_EQ(a[58].toString(), "Ra");
    EXPECT_EQ(a[72].toString(), "Conclusion");

    // The 13 arguments are checked in three stretches: 1 to 6 from core, 7 as a date, and 8 to 13
    // from rest. The leading "0" is the mode of a first save; the reopening test expects "1"
    // there.
    ASSERT_EQ(logBook.calls.size(), 1);
    const QVariantList& l = logBook.calls[0];
    ASSERT_EQ(l.size(), 13);
    const QStringList core{"0", "H1", "V1", "Q1", "DSE1", "12/20/2026 09:00:00 AM"};
    for (int i = 0; i < core.size(); ++i)
        EXPECT_EQ(l[i].toString(), core[i]) << "log-book position " << i + 1;
    EXPECT_EQ(l[6].toDateTime(), resultDate);
    const QStringList rest{"O", "1001", "D1", "N", "R1", "N"};
    for (int i = 0; i < rest.size(); ++i)
        EXPECT_EQ(l[7 + i].toString(), rest[i]) << "log-book position " << i + 8;

    // With 72 values the procedure must refuse the call with a DbError rather than store a row
    // with its last column unset.
    QVariantList tooFew = a;
    tooFew.removeLast();
    EXPECT_THROW(ws.db().call("Cardio..sp_HrtExamEcho", tooFew), platform::db::DbError);
    // Compares the columns the database really has with the declared table, in lower case because
    // only the spelling of the names may differ. List equality also checks their order and number.
    QStringList declared;
    for (const auto& column : server::exam::dobuEchoTable().columns)
        declared << column.name.toLower();
    const auto row = ws.db().query("SELECT * FROM Cardio..tbHrt_examecho");
    QStringList stored;
    for (const QString& column : row.columns())
        stored << column.toLower();
    EXPECT_EQ(stored, declared);
}

// Saved, reopened from the inquiry: every box and cell as saved; a second
// save replaces the row with mode '1' and leaves the status alone.
TEST_P(DobuEchoTest, AStoredResultReopensAsSavedAndSavesAgain)
{
    auto& db = ws.db();
    QDateTime saved;
    EXPECT_FALSE(open(false, [&](frmDobuStressEcho& form) {
        fillEverything(form);
        // A fixed date with a time of day, so that the reopened form shows whether the time was
        // kept and not just the day.
        form.txtResultDate->setValue(QDateTime(QDate(2026, 12, 21), QTime(10, 30)));
        saved = form.txtResultDate->Value().toDateTime();
        QTest::mouseClick(form.cmdSave, Qt::LeftButton);
    }));
    EXPECT_EQ(one(db, "SELECT RequestStatus FROM Cardio..tbHrtMaster"), "W");
    EXPECT_EQ(one(db, "SELECT RecordStatus FROM Station..tbNurseCommunicationFile"), "W");
    EXPECT_EQ(one(db, "SELECT COUNT(*) FROM Station..tbNurseLogBook WHERE RecordStatus = 'W' AND ResultBy = '1001'"), "1");
    EXPECT_EQ(one(db, "SELECT TailLetter FROM Cardio..tbHrtLogBook"), "N");

    // A first save sets this status to "W". Changing it to another value here means that a second
    // save which wrote the status again would show up in the last check.
    db.execute("UPDATE Cardio..tbHrtMaster SET RequestStatus = 'X'");
    ws.clearMessages();
    // Created after the first save, so the single call it is expected to hold is the second one,
    // whose mode must be "1".
    support::CallRecorder logBook("Cardio..sp_hrtaddlogbook");
    EXPECT_FALSE(open(true, [&](frmDobuStressEcho& form) {
        for (const auto& [box, member] : kTyped)
            EXPECT_EQ(form.findChild<QLineEdit*>(box)->text(), typedValue(QLatin1String(member))) << box;
        EXPECT_EQ(form.txtIndication->toPlainText(), "Indication");
        EXPECT_EQ(form.txtMedications->toPlainText(), "Medications");
        EXPECT_EQ(form.rtfInterpretation->toPlainText(), "Interpretation");
        EXPECT_EQ(form.rtfConclusion->toPlainText(), "Conclusion");
        EXPECT_EQ(form.rtfClinical->toPlainText(), "patient`s history");
        EXPECT_EQ(form.txtResultDate->Value().toDateTime(), saved) << "with its time of day";
        // Undoes the order in which the cells were filled, five rows to a column: n = 6 gives row
        // 1, column 2, and n = 20 gives row 5, column 4.
        for (int n = 1; n <= 20; ++n)
            EXPECT_EQ(form.flxDoppler->TextMatrix((n - 1) % 5 + 1, (n - 1) / 5 + 1), QStringLiteral("Doppler%1").arg(n));
        EXPECT_EQ(form.reader->code->text(), "R1");
        EXPECT_EQ(form.cmbType->currentText(), "ADULT");
        // Changes one value so that the second save can be told from the first. The row must then
        // read "Weight0" and still be the only one in the table.
        type(form.txtWeight, "0");
        QTest::mouseClick(form.cmdSave, Qt::LeftButton);
    }));
    ASSERT_EQ(logBook.calls.size(), 1);
    EXPECT_EQ(logBook.calls[0][0].toString(), "1");
    EXPECT_EQ(one(db, "SELECT Weight FROM Cardio..tbHrt_examecho"), "Weight0");
    EXPECT_EQ(count(db, "Cardio..tbHrt_examecho"), 1);
    EXPECT_EQ(one(db, "SELECT RequestStatus FROM Cardio..tbHrtMaster"), "X") << "a stored result leaves the status alone";
}

// The record alone: a padded number finds its row, nulls read empty, a miss
// empties every member and unsets the date whatever it held before.
TEST_P(DobuEchoTest, TheRecordsSearchLoadsOrEmptiesEveryMember)
{
    // Calls the procedure directly with each member's name as its value, so no form has touched
    // the texts. After the search each getter should return its own name, and a column loaded into
    // the wrong member would show.
    QVariantList values;
    for (const QString& member : storedOrder())
        values << (member == "ResultDate" ? QVariant(QDateTime(QDate(2026, 12, 21), QTime(14, 5))) : QVariant(member));
    values[0] = "Q1";
    ws.db().call("Cardio..sp_HrtExamEcho", values);
    ws.db().execute("UPDATE Cardio..tbHrt_examecho SET Summary = NULL");
    // The record is one shared object, so values of an earlier search stay in it until the next
    // one replaces them. That is why the miss on Q2 comes after the hit on Q1: the empty members
    // then prove that the search cleared them.
    clsDobuStressEcho& r = clsDobuStressEcho::shared();
    ASSERT_TRUE(r.Search2dEcho("  Q1 "));
    EXPECT_EQ(r.RequestNum(), "Q1");
    EXPECT_EQ(r.Conclusion(), "Conclusion");
    EXPECT_EQ(r.Doppler20(), "Doppler20");
    EXPECT_EQ(r.Summary(), "");
    EXPECT_EQ(r.ResultDate(), QDateTime(QDate(2026, 12, 21), QTime(14, 5)));
    EXPECT_FALSE(r.Search2dEcho("Q2"));
    EXPECT_EQ(r.RequestNum(), "");
    EXPECT_EQ(r.Conclusion(), "");
    EXPECT_EQ(r.Height(), "");
    EXPECT_FALSE(r.ResultDate().isValid());
}

// The normal values of the opening: the "A" row for a request without a
// stored 2-D echo; a stored result shows its own letter's row only when the
// "A" row is missing; the right atrium's box stays empty.
TEST_P(DobuEchoTest, TheOpeningShowsTheAdultNormalValues)
{
    auto& db = ws.db();
    // Opens the form as a new or a stored result, reads the normal boxes and leaves without
    // saving. The cases below therefore differ only in the rows changed between them.
    const auto shown = [&](bool stored) {
        QStringList values;
        open(stored, [&](frmDobuStressEcho& form) {
            values = normals(form);
            EXPECT_TRUE(form.box("Text12")->text().isEmpty());
        });
        return values;
    };
    EXPECT_EQ(shown(false), adult(""));
    // Writes only the log-book entry, with the letter N and no dobutamine row. This is enough for
    // the form to open as a stored result and gives it a letter to fall back on.
    db.call("Cardio..sp_hrtaddlogbook", {"0", "H1", "V1", "Q1", "DSE1", "12/20/2026", QDateTime(QDate(2026, 12, 21), QTime(10, 30)),
                                         "O", "1001", "D1", "N", "R1", "N"});
    EXPECT_EQ(shown(true), adult("")) << "no dobutamine row: the boxes and grid stay empty, the normals come";
    // With the "A" row gone, the stored result must turn to its own letter and show "naLVIDed" and
    // so on. A new request has no such fallback, so its 16 boxes stay empty although the "N" row
    // is still there.
    db.execute("DELETE FROM Build_File..tbCoHsProtocol WHERE FormCode = 'A'");
    EXPECT_EQ(shown(true), adult("n"));
    EXPECT_EQ(shown(false), QStringList(16, QString()));
    db.execute("DELETE FROM Build_File..tbCoHsProtocol");
    EXPECT_EQ(shown(true), QStringList(16, QString()));
    // A stored 2-D echo under the number asks for the row without a letter.
    seedNormals(db, "A", "");
    seedNormals(db, "", "e");
    db.execute("INSERT INTO Cardio..tbhrt2dEcho (RequestNum) VALUES ('Q1')");
    // The "A" row is back as well, so texts starting with "ea" can only come from the row without
    // a letter. The stored 2-D echo decides the choice even though this form is opened as new.
    EXPECT_EQ(shown(false), adult("e"));
}

// What the stress echo does otherwise than the 2-D echo form, one row each.
TEST_P(DobuEchoTest, ItDiffersFromThe2dEchoFormWhereItsPartSays)
{
    bool viewer = false;
    QString caption;
    // Catches the report viewer that Print opens. The caption is copied here because the window is
    // only at hand inside the handler.
    ws.onModal("frmReportViewer", [&](QWidget* w) {
        viewer = true;
        caption = w->windowTitle();
        return 0;
    });
    ws.session().gHospitalName = "ST. LUKE";
    ws.session().gHospitalAddress = "HILL ROAD";
    open(false, [&](frmDobuStressEcho& form) {
        QStringList pages;
        for (int i = 0; i < form.SSTab1->count(); ++i)
            pages << form.SSTab1->tabText(i);
        QString typedStudy;
        // The first page must be current while the table below is filled: isVisible() is false for
        // a widget on a hidden page, and the studies and right atrium rows depend on it.
        form.SSTab1->setCurrentIndex(0);
        type(form.box("txtStudies"), "pt's");
        QTest::keyClick(form.box("txtStudies"), Qt::Key_Return);
        // Read right after the Return key, before anything else can move the focus.
        const QString afterStudies = QApplication::focusWidget()->objectName();
        // Every condition is worked out as the table is built, before Print is clicked and the
        // form closes. The loop then reports each row that fails by its own text instead of
        // stopping at the first.
        const struct {
            const char* what;
            bool holds;
        } differences[] = {
            {"the caption", form.windowTitle() == "Dobutamine Stress Echo" && form.txtExamName->text() == "Dobutamine Stress Echo"},
            {"a previous study box in the patient type's place", form.txtPrevious->isVisible() && !form.cmbType->isVisible()},
            {"the hidden type holds ADULT", form.cmbType->currentText() == "ADULT"},
            {"the pages", pages == QStringList{"Dimensions", "Doppler", "Interpretation"}},
            {"no findings box", form.rtfFindings == nullptr && !form.findChild<QWidget*>("rtfFindings")},
            {"the studies on Dimensions", form.box("txtStudies")->isVisible()},
            {"the grid on the Doppler page", form.flxDoppler->objectName() == "flxDobu" && form.flxDoppler->parentWidget() == form.SSTab1->widget(1)},
            {"no timer", form.Timer1 == nullptr && !form.findChild<QTimer*>("Timer1")},
            {"the right atrium always shown", form.box("txtRA")->isVisible()},
            {"an apostrophe in the studies stays", form.box("txtStudies")->text() == "pt's"},
            {"Enter in the studies moves on", afterStudies == "txtMode"},
        };
        for (const auto& d : differences)
            EXPECT_TRUE(d.holds) << d.what;
        // Print saves first and opens the viewer afterwards, so the message, the report's
        // parameters and the log-book letter checked below all result from this one click.
        QTest::mouseClick(form.cmdPrint, Qt::LeftButton);
    });
    EXPECT_EQ(ws.messageTexts(), QStringList{"Data Successfully Saved."}) << "no patient type is asked for";
    EXPECT_TRUE(viewer);
    EXPECT_EQ(caption, "Echocardiography Report");
    EXPECT_EQ(ws.session().gReport->parameterValue(0).toString(), "ST. LUKE");
    EXPECT_EQ(ws.session().gReport->parameterValue(1).toString(), "HILL ROAD");
    EXPECT_EQ(ws.session().gReport->parameterValue(2).toString(), "Q1");
    EXPECT_EQ(one(ws.db(), "SELECT TailLetter FROM Cardio..tbHrtLogBook"), "N");
}

// Enter walks the 32 boxes in their order: the right atrium after the right
// ventricle, the Doppler column after EPSS, the studies after the heart rate.
TEST_P(DobuEchoTest, EnterWalksTheMeasurementsAndStudies)
{
    open(false, [&](frmDobuStressEcho& form) {
        EXPECT_EQ(QApplication::focusWidget(), form.box("txtLVIDed")) << "the form opens in LVID (ed)";
        const char* const walk[] = {"txtLVIDed", "txtLVIDes", "txtLVed", "txtLVes", "txtFS", "txtEF", "txtCardiac", "txtOutput",
                                    "txtAorta", "txtLA", "txtRVID", "txtRA", "txtIVSTed", "txtIVSTes", "txtPLWTed", "txtPLWTes",
                                    "txtEPSS", "txtAoVMean", "txtAoVOrifice", "txtMvMean", "txtMvOrifice", "txtPlanimetry",
                                    "txtPHT", "txtRvSystolic", "txtPaDiastolic", "txtHeartRate", "txtStudies", "txtMode",
                                    "txtColor", "txtContrast", "txtStress", "txtTrans"};
        // Stops one short of the end, since each step looks at the next box: 32 boxes take 31
        // presses of Return.
        for (size_t i = 0; i + 1 < std::size(walk); ++i) {
            // The key goes to whatever really has the focus, not to the box the list names. The
            // first wrong step ends the walk, because every later one would start from the wrong
            // box.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            ASSERT_EQ(QApplication::focusWidget()->objectName(), walk[i + 1]) << "Enter in " << walk[i];
        }
    });
}

// A save that fails anywhere, its COMMIT or a busy or lost server included,
// leaves nothing, keeps the form open with what was typed and prints nothing.
TEST_P(DobuEchoTest, AFailedSaveKeepsTheFormOpenAndPrintsNothing)
{
    support::installCommitFault(ws.db());
    // Noted before any failure is tried, to be compared after each one.
    const QString wardStatus = one(ws.db(), "SELECT RecordStatus FROM Station..tbNurseCommunicationFile");
    bool viewer = false;
    ws.onModal("frmReportViewer", [&](QWidget*) {
        viewer = true;
        return 0;
    });
    // Each of the two procedures is made to fail in turn. Whichever the form calls first, one of
    // the two rounds breaks the save after the other procedure has run, and both tables must still
    // be empty.
    for (const char* procedure : {"Cardio..sp_HrtExamEcho", "Cardio..sp_hrtaddlogbook"}) {
        // A copy, not a reference to the registered entry: the entry is replaced below and must be
        // restored from this copy.
        const platform::db::Procedure real = *platform::db::findProcedure(procedure);
        for (const auto& failure : support::saveFaults(real)) {
            SCOPED_TRACE(std::string(procedure) + " " + failure.name);
            ws.clearMessages();
            QString typed;
            EXPECT_TRUE(open(false, [&](frmDobuStressEcho& form) {
                type(form.box("txtLVIDed"), "4.8");
                // The failing procedure is in place only for the click. The form opens with the
                // real one, and the real one is back before the next failure is tried.
                platform::db::registerProcedure(procedure, failure.procedure);
                QTest::mouseClick(form.cmdPrint, Qt::LeftButton);
                platform::db::registerProcedure(procedure, real);
                typed = form.box("txtLVIDed")->text();
            }));
            EXPECT_EQ(typed, "4.8");
            // The form's own line comes first and the reason of the failure after it, so the
            // person sees why the save was refused.
            EXPECT_EQ(ws.messageTexts(), QStringList{QStringLiteral("Data Not Successfully Saved.\n") + QLatin1String(failure.why)});
            EXPECT_FALSE(viewer);
            EXPECT_EQ(count(ws.db(), "Cardio..tbHrtLogBook"), 0);
            EXPECT_EQ(count(ws.db(), "Cardio..tbHrt_examecho"), 0);
            // A save that succeeds sets this status to "W", so the "X" shows that the request was
            // left as it was.
            EXPECT_EQ(one(ws.db(), "SELECT RequestStatus FROM Cardio..tbHrtMaster"), "X");
            EXPECT_EQ(one(ws.db(), "SELECT RecordStatus FROM Station..tbNurseCommunicationFile"), wardStatus);
        }
    }
}

// A clerk picks the waiting stress echo in the worklist, enters the study
// and prints it: the form closes and the report shows the study.
TEST_P(DobuEchoTest, FromTheWorklistToThePrintedReport)
{
    ws.session().gHospitalName = "ST. LUKE OF THE HILLS HOSPITAL";
    ws.onModal("frmDobuStressEcho", [&](QWidget* w) {
        auto& form = static_cast<frmDobuStressEcho&>(*w);
        form.show();
        QApplication::setActiveWindow(&form);
        EXPECT_EQ(form.patient->txtLname->text(), "CRUZ");
        // Typed into whatever has the focus, as a person would do. This works only because the
        // form opens in the LVID (ed) box and Return moves on to LVID (es), which the stored
        // "4.8/3.1" confirms.
        QTest::keyClicks(QApplication::focusWidget(), "4.8");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTest::keyClicks(QApplication::focusWidget(), "3.1");
        form.SSTab1->setCurrentIndex(1);
        type(form.box("txtBSA"), "1.72");
        type(form.txtTermination, "Target heart rate reached");
        form.SSTab1->setCurrentIndex(2);
        type(form.rtfConclusion, "Negative for inducible ischemia.");
        type(form.reader->code, "R1");
        QTest::keyClick(form.reader->code, Qt::Key_Return);
        clickCell(form, 1, 1);
        QTest::keyClicks(form.txtEntry, "0.9 m/s");
        // The entry is ended with Escape and not Return, and the value must still reach the cell:
        // "0.9 m/s" is expected in the stored row and in the report.
        QTest::keyClick(form.txtEntry, Qt::Key_Escape);
        QTest::mouseClick(form.cmdPrint, Qt::LeftButton);
        EXPECT_FALSE(form.isVisible());
        return 0;
    });
    QString html;
    QTemporaryDir folder;
    // The report is read and written to PDF while the viewer is open. The text and the folder are
    // declared outside the handler so that they are still there for the checks at the end.
    ws.onModal("frmReportViewer", [&](QWidget*) {
        html = ws.session().gReport->html();
        ws.session().gReport->savePdf(folder.filePath("dobu.pdf"));
        return 0;
    });
    results::desk::frmResultEntry& worklist = results::desk::frmResultEntry::instance();
    worklist.Form_Load();
    worklist.show();
    // Puts the selection on row 1, the waiting request, and Return opens it. The result form and
    // the viewer both run inside that key press, so the worklist can be hidden straight
    // afterwards.
    worklist.mfgrdPatient->setCurrentCell(1, 0);
    QTest::keyClick(worklist.mfgrdPatient, Qt::Key_Return);
    worklist.hide();

    EXPECT_EQ(ws.messageTexts(), QStringList{"Data Successfully Saved."});
    EXPECT_EQ(one(ws.db(), "SELECT LVIDed || '/' || LVIDes || '/' || Doppler1 || '/' || BSA FROM Cardio..tbHrt_examecho"),
              "4.8/3.1/0.9 m/s/1.72");
    // Besides what was typed, the report must carry the patient's name, the adult normal value
    // "aLVIDed" from the protocol row, and the name that belongs to reader code R1, with its two
    // spaces.
    for (const char* printed : {"DOBUTAMINE STRESS ECHOCARDIOGRAM", "ST. LUKE OF THE HILLS HOSPITAL", "CRUZ, PEDRO LIM", "4.8", "3.1",
                                "0.9 m/s", "1.72", "aLVIDed", "Target heart rate reached", "Negative for inducible ischemia.",
                                "ANA  SANTOS, M.D."})
        EXPECT_TRUE(html.contains(QLatin1String(printed))) << printed;
    QFile pdf(folder.filePath("dobu.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // A PDF file starts with these bytes, so this tells a real document from an empty or failed
    // write.
    EXPECT_TRUE(pdf.read(5).startsWith("%PDF"));
}

// GoogleTest runs a parameterized test only where it is instantiated; this line gives the tests
// above their backends.
INSTANTIATE_TEST_SUITE_P(Backends, DobuEchoTest, ::testing::ValuesIn(support::backends()), support::backendName);

// The demo catalogue reaches the form: its waiting dobutamine stress echo
// opens the stress echo form at any client with the demo's adult values.
class DobuEchoDemoTest : public ::testing::TestWithParam<support::Backend> {};

// Uses a fixture without the rows of seedDobuEcho, so the expected texts have to come from the
// demo data. The form is reached through openNewResult, which picks it from the request, and not
// by its name as in open().
TEST_P(DobuEchoDemoTest, TheDemosWaitingStressEchoOpensItsForm)
{
    support::Workstation ws(support::onBackend(GetParam(), true));
    installDobuStressEchoForms();
    QStringList seen;
    ws.onModal("frmDobuStressEcho", [&](QWidget* w) {
        auto& form = static_cast<frmDobuStressEcho&>(*w);
        form.show();
        seen << form.patient->txtLname->text() << form.txtExamName->text() << form.box("txtLVIDed_N")->text();
        form.close();
        return 0;
    });
    EXPECT_EQ(openNewResult("P000015", "O0000015", "SE000001", {}), Dispatched::Form);
    // The list stays empty if the form never opens, so this also confirms that the handler ran.
    EXPECT_EQ(seen, (QStringList{"MORALES", "Dobutamine Stress Echo", "3.5 - 5.6"}));
}

INSTANTIATE_TEST_SUITE_P(Backends, DobuEchoDemoTest, ::testing::ValuesIn(support::backends()), support::backendName);

} // namespace
