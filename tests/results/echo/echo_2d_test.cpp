// The 2-D echo result: the 61 values its save sends and the 13 of its log
// book, the normal values the patient type brings, the right atrium and the
// Doppler page by reader with the timer ticking, the Doppler grid's walk, a
// save that fails, and the form driven from the worklist to the printed report.
#include "platform/db/error.h"
#include "platform/db/procedures.h"
#include "platform/report/report.h"
#include "platform/report/report_template.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/grid_cell_editor.h"
#include "platform/ui/rich_text_box.h"
#include "platform/ui/tab_control.h"
#include "results/desk/cls_heart_viewer.h"
#include "results/desk/frm_result_entry.h"
#include "results/echo/frm_2d_echo.h"
#include "results/framework/result_dispatch.h"
#include "results/framework/result_fixture.h"
#include "results/framework/result_parts.h"
#include "server/exam_tables/column_widths.h"
#include "server/exam_tables/exam_2d_echo.h"
#include "support/call_recorder.h"
#include "support/save_faults.h"
#include "support/test_database.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using namespace results;
using results_test::count;
using results_test::one;

// The members in the stored order, the writer's arguments 1 to 61.
QStringList storedOrder()
{
    // Index i of this list is argument i + 1 of the writer, so the order must not change. The
    // literal part holds 41 names: ResultDate sits at index 36, PatientType at 39 and Ra at 40.
    QStringList n{"RequestNum", "ClinicalInfo", "LVIDed",  "LVIDes",     "LVvolEd",     "LVvolEs",   "Fs",         "Ef",
                  "Cardiac",    "OutPut",       "AortaEd", "LaEs",       "RVIDed",      "IVSTed",    "IVSTes",     "PLWTed",
                  "PLWTes",     "Epss",         "AoVMean", "AoVOrifice", "MVMean",      "MVOrifice", "Planimetry", "PHT",
                  "RVSystolic", "PADiastolic",  "HeartRate", "Studies",  "ColorDoppler", "Stress",   "ModeEcho",   "Contrast",
                  "Trans",      "Findings",     "FileNum", "TapeNum",    "ResultDate",  "Height",    "Weight",     "PatientType",
                  "Ra"};
    // Doppler n lands at index 40 + n, so Doppler1 is at 41 and Doppler20 at 60, which brings the
    // list to 61 names.
    for (int i = 1; i <= 20; ++i)
        n << QStringLiteral("Doppler%1").arg(i);
    return n;
}

// The boxes a person types into and the member each one carries.
const std::pair<const char*, const char*> kTyped[] = {
    {"txtLVIDed", "LVIDed"},         {"txtLVIDes", "LVIDes"},         {"txtLVed", "LVvolEd"},        {"txtLVes", "LVvolEs"},
    {"txtFS", "Fs"},                 {"txtEF", "Ef"},                 {"txtCardiac", "Cardiac"},     {"txtOutput", "OutPut"},
    {"txtAorta", "AortaEd"},         {"txtLA", "LaEs"},               {"txtRVID", "RVIDed"},         {"txtIVSTed", "IVSTed"},
    {"txtIVSTes", "IVSTes"},         {"txtPLWTed", "PLWTed"},         {"txtPLWTes", "PLWTes"},       {"txtEPSS", "Epss"},
    {"txtRA", "Ra"},                 {"txtAoVMean", "AoVMean"},       {"txtAoVOrifice", "AoVOrifice"}, {"txtMvMean", "MVMean"},
    {"txtMvOrifice", "MVOrifice"},   {"txtPlanimetry", "Planimetry"}, {"txtPHT", "PHT"},            {"txtRvSystolic", "RVSystolic"},
    {"txtPaDiastolic", "PADiastolic"}, {"txtHeartRate", "HeartRate"}, {"txtStudies", "Studies"},    {"txtColor", "ColorDoppler"},
    {"txtStress", "Stress"},         {"txtMode", "ModeEcho"},         {"txtContrast", "Contrast"},   {"txtTrans", "Trans"},
    {"txtFileNum", "FileNum"},       {"txtTapeNum", "TapeNum"},       {"txtHeight", "Height"},       {"txtWeight", "Weight"},
};

// Normal boxes in the order of the sixteen protocol columns.
const char* const kNormalBoxes[] = {"txtLVIDed_N", "txtLVIDes_N", "txtVoled_N",  "txtVoles_N",  "txtFS_N",     "txtEF_N",
                                    "txtCardiac_N", "txtOutput_N", "txtAorta_N",  "txtLA_N",     "txtRVID_N",   "txtIVSTed_N",
                                    "txtIVSTes_N",  "txtPLWTed_N", "txtPLWTes_N", "txtEPSS_N"};
// Runs in step with kNormalBoxes, index by index. The spelling is that of the protocol columns and
// differs in case from the study's members (FS, EF, Output and EPSS here, Fs, Ef, OutPut and Epss
// there), so the two lists can't be swapped. EF is at index 5, which the null-column check below
// counts on.
const char* const kNormalColumns[] = {"LVIDed", "LVIDes", "LVvolEd", "LVvolEs", "FS",     "EF",     "Cardiac", "Output",
                                      "AortaEd", "LaEs",  "RVIDed",  "IVSTed",  "IVSTes", "PLWTed", "PLWTes",  "EPSS"};

// Q1 of results_test::seedRequest as a 2-D echo at NORBA, its protocol row
// "A" holding "a<column>" and "p<column>", and R1 as the Doppler reader.
void seed2dEcho(platform::db::Connection& db)
{
    // Has to run first: the updates below change rows that already exist and would touch nothing
    // in empty tables.
    results_test::seedRequest(db);
    db.execute("INSERT INTO Build_File..tbCoHsExam (HsExamID, HSExam, FormType) VALUES ('E2D1', '2D ECHO WITH DOPPLER', 'A')");
    db.execute("UPDATE Cardio..tbHrtMaster SET ItemID = 'E2D1', FormType = 'A', RevenueID = 'HS'");
    db.execute("UPDATE Station..tbNurseCommunicationFile SET ItemID = 'E2D1'");
    db.execute("UPDATE Station..tbNurseLogBook SET ItemID = 'E2D1'");
    // Names and values are appended in step, so a column and its value share an index. Three fixed
    // columns and two for each of the sixteen measurements give 35 of each.
    QStringList columns{"FormCode", "FindingsAdult", "FindingsPedia"};
    QVariantList values{"A", "Adult template.", "Pediatric template."};
    for (const char* c : kNormalColumns) {
        // LVIDed, for example, becomes the columns LVIDed_A and LVIDed_P with the values "aLVIDed"
        // and "pLVIDed". A box then shows by its first letter which patient type filled it and by
        // the rest which column it came from.
        columns << QStringLiteral("%1_A").arg(c) << QStringLiteral("%1_P").arg(c);
        values << QStringLiteral("a%1").arg(c) << QStringLiteral("p%1").arg(c);
    }
    // The number of placeholders is taken from the column list, so adding a measurement to
    // kNormalColumns needs no change here.
    db.execute(QStringLiteral("INSERT INTO Build_File..tbCoHsProtocol (%1) VALUES (%2)")
                   .arg(columns.join(", "), QStringList(columns.size(), QStringLiteral("?")).join(", ")),
               values);
    // This is the code the form's timer compares with the reader box. With R1 typed there, the
    // right atrium's row and the Doppler page are shown.
    db.execute("UPDATE Cardio..tbHospitalInfo SET DopplerReaderCode = 'R1'");
}

// Runs its tests once per database backend, each with a newly built workstation that holds the
// seeded request Q1. The helpers drive the form through keys and clicks, so what a test sees has
// passed through the same handlers a person would trigger.
class Echo2dTest : public ::testing::TestWithParam<support::Backend> {
protected:
    // options() is static because it is called here while the fixture is still being built, before
    // ws exists.
    Echo2dTest() : ws(options())
    {
        seed2dEcho(ws.db());
        install2dEchoForms();
        // The reports folder is set outside the fixture's own members, so the destructor has to
        // empty it again or it would carry over into tests that run later in the process.
        platform::report::setReportsFolder(QStringLiteral(QUELLIX_SOURCE_DIR "/Reports"));
    }
    ~Echo2dTest() override { platform::report::setReportsFolder({}); }

    static support::WorkstationOptions options()
    {
        support::WorkstationOptions o = support::onBackend(GetParam());
        o.clientName = QStringLiteral("NORBA");
        return o;
    }

    // Opens Q1 as the worklist (new) or the inquiry (stored) does, with
    // `person` at the form; true when the form stayed open.
    bool open(bool showRecord, const std::function<void(frm2dEcho&)>& person)
    {
        // Stays false if the modal handler never runs, so a false result alone does not prove that
        // the form opened and closed itself. Tests that expect a closed form also check the
        // messages or the stored rows.
        bool stillOpen = false;
        ws.onModal("frm2dEcho", [&](QWidget* w) {
            auto& form = static_cast<frm2dEcho&>(*w);
            form.show();
            // Keyboard focus in Qt belongs to the active window. Without this, setFocus() would
            // not take effect at once and QApplication::focusWidget() would not name a box of this
            // form.
            QApplication::setActiveWindow(&form);
            person(form);
            // Has to be read before close(), which hides the form in any case. The close() that
            // follows lets the modal call end and raises no question, even with unsaved text in
            // the boxes.
            stillOpen = form.isVisible();
            form.close();
            return 0;
        });
        auto form = ResultForms::make("frm2dEcho");
        // The handler above captures locals of this method by reference, which works because it
        // runs inside this call, before they go out of scope.
        openResultForm(*form, {std::nullopt, showRecord, "H1", "V1", "Q1"});
        return stillOpen;
    }

    static void type(QWidget* box, const QString& text)
    {
        // Adds to what the box already holds and does not clear it. Typing "0" into a box with
        // "Weight" gives "Weight0", so a caller that wants a fresh value must clear the box first.
        box->setFocus();
        QTest::keyClicks(box, text);
    }

    // Picks the type from the list with the arrow keys, as a person does.
public:
    // Public and static so that Echo2dDemoTest, which is not derived from this fixture, can use it
    // as well.
    static void pickType(frm2dEcho& form, const QString& type)
    {
        form.cmbType->setFocus();
        // With nothing picked the current index is -1, so the first key is Down. The limit of
        // three presses keeps the loop from running on when the keys don't reach the entry, and
        // the check below then reports it.
        const int target = form.cmbType->findText(type);
        for (int keys = 0; keys < 3 && form.cmbType->currentIndex() != target; ++keys)
            QTest::keyClick(form.cmbType, form.cmbType->currentIndex() < target ? Qt::Key_Down : Qt::Key_Up);
        // ASSERT leaves just this helper, not the test that called it. The failure is recorded,
        // but the caller goes on with whatever type is showing.
        ASSERT_EQ(form.cmbType->currentText(), type);
    }

protected:

    // Clicks the grid's cell, which opens its editor there.
    static void clickCell(frm2dEcho& form, int row, int col)
    {
        // The grid is on page 2, which must be the current page before the click, since a widget
        // on a page that is not shown has no place on screen to be clicked.
        form.SSTab1->setCurrentIndex(2);
        QTest::mouseClick(form.flxDoppler->viewport(), Qt::LeftButton, {}, form.flxDoppler->cellRect(row, col).center());
    }

    // Types a value into every box and cell: the member's name, with a few
    // that must travel unchanged or as the Part says.
    void fillEverything(frm2dEcho& form)
    {
        // kTyped supplies 36 of the first 41 stored members. The other five are the request
        // number, the result date, the patient type and the two rich text boxes, and the grid adds
        // the last twenty.
        for (const auto& [box, member] : kTyped)
            type(form.findChild<QLineEdit*>(box), QLatin1String(member));
        // Appended to the member names already in the boxes. The apostrophe is saved as typed in
        // LVIDed but turns into a backtick in Studies, so typedValue() expects "LVIDed's" and
        // "Studies`s".
        type(form.box("txtLVIDed"), QStringLiteral("'s"));
        type(form.box("txtStudies"), QStringLiteral("'s"));
        type(form.rtfClinical, QStringLiteral("patient's history"));
        // Picking a patient type has already put its template here, so it is cleared before
        // typing. The type must be picked before this helper runs, because a later pick on a new
        // result would replace the typed findings.
        form.rtfFindings->clear();
        type(form.rtfFindings, QStringLiteral("  Findings"));
        // R1 is the Doppler reader of the seed, so a timer tick that falls during the typing below
        // leaves the Doppler page shown.
        type(form.reader->code, QStringLiteral("R1"));
        QTest::keyClick(form.reader->code, Qt::Key_Return);
        clickCell(form, 1, 1);
        // Enter moves the editor down the column and then to the top of the next one. Starting at
        // row 1, column 1, Doppler5 goes to row 5, Doppler6 to row 1 of column 2, and Doppler20 to
        // row 5 of column 4.
        for (int n = 1; n <= 20; ++n) {
            QTest::keyClicks(form.txtEntry, QStringLiteral("Doppler%1").arg(n));
            QTest::keyClick(form.txtEntry, Qt::Key_Return);
        }
    }

    // What fillEverything typed, member by member.
    static QString typedValue(const QString& member)
    {
        // The exceptions mirror fillEverything() and a pick of PEDIA; any other member was typed
        // as its own name. Both have to be changed together. ResultDate is not covered, and the
        // caller skips it.
        if (member == "LVIDed")
            return "LVIDed's";
        if (member == "Studies")
            return "Studies`s";
        if (member == "ClinicalInfo")
            return "patient`s history";
        if (member == "Findings")
            return "  Findings";
        if (member == "RequestNum")
            return "Q1";
        if (member == "PatientType")
            return "PEDIA";
        return member;
    }

    support::Workstation ws;
};

TEST_P(Echo2dTest, SaveSendsThe61ValuesAndTheLogBookInTheirPositions)
{
    // Recording starts when these objects are built, so they must exist before the form is saved.
    support::CallRecorder logBook("Cardio..sp_hrtaddlogbook"), study("Cardio..sp_Hrt2DEcho");
    // Copied out while the form is open, because the form is no longer at hand when the recorded
    // calls are compared.
    QDateTime resultDate;
    EXPECT_FALSE(open(false, [&](frm2dEcho& form) {
        pickType(form, "PEDIA");
        fillEverything(form);
        resultDate = form.txtResultDate->Value().toDateTime();
        QTest::mouseClick(form.cmdSave, Qt::LeftButton);
    }));
    EXPECT_EQ(ws.messageTexts(), QStringList{"Data Successfully Saved."});
    // The counts are asserted, not just expected, so that a missing call or a short list ends the
    // test before the indexing below runs past the end.
    ASSERT_EQ(study.calls.size(), 1);
    const QVariantList& a = study.calls[0];
    ASSERT_EQ(a.size(), 61);
    const QStringList order = storedOrder();
    for (int i = 0; i < 61; ++i) {
        // Compared as a date and time further down, since its text form would depend on how the
        // value is converted.
        if (order[i] == "ResultDate")
            continue;
        EXPECT_EQ(a[i].toString(), typedValue(order[i])) << "position " << i + 1;
    }
    // These positions are written as plain numbers, so a mistake in storedOrder() that matched one
    // in the form would still show up here.
    EXPECT_EQ(a[36].toDateTime(), resultDate) << "the result date at 37, with its time of day";
    EXPECT_EQ(a[39].toString(), "PEDIA");
    EXPECT_EQ(a[40].toString(), "Ra");
    EXPECT_EQ(a[41].toString(), "Doppler1");
    EXPECT_EQ(a[60].toString(), "Doppler20");

    ASSERT_EQ(logBook.calls.size(), 1);
    const QVariantList& l = logBook.calls[0];
    ASSERT_EQ(l.size(), 13);
    // The thirteen values are checked in three parts: indexes 0 to 5 from this list, the result
    // date at 6, and indexes 7 to 12 from the list after it. The leading "0" marks a new result;
    // saving a stored one sends "1".
    const QStringList core{"0", "H1", "V1", "Q1", "E2D1", "12/20/2026 09:00:00 AM"};
    for (int i = 0; i < core.size(); ++i)
        EXPECT_EQ(l[i].toString(), core[i]) << "log-book position " << i + 1;
    EXPECT_EQ(l[6].toDateTime(), resultDate);
    const QStringList rest{"O", "1001", "D1", "A", "R1", "A"};
    for (int i = 0; i < rest.size(); ++i)
        EXPECT_EQ(l[7 + i].toString(), rest[i]) << "log-book position " << i + 8;

    // One value short, 60 instead of 61, must be refused with an error and not written with its
    // last column left out.
    QVariantList tooFew = a;
    tooFew.removeLast();
    EXPECT_THROW(ws.db().call("Cardio..sp_Hrt2DEcho", tooFew), platform::db::DbError);
    // The table holds exactly the declared columns.
    QStringList declared;
    // Both sides are put in lower case, so a difference in case alone does not count. The lists
    // are compared in order, so a column that is missing, added or moved fails the test.
    for (const auto& column : server::exam::echo2dTable().columns)
        declared << column.name.toLower();
    const auto row = ws.db().query("SELECT * FROM Cardio..tbhrt2dEcho");
    QStringList stored;
    for (const QString& column : row.columns())
        stored << column.toLower();
    EXPECT_EQ(stored, declared);
}

// Saved, reopened from the inquiry: every box and cell as saved, the
// findings kept, the normal values of the stored type; a second save
// replaces the row with mode '1' and leaves the status alone.
TEST_P(Echo2dTest, AStoredResultReopensAsSavedAndSavesAgain)
{
    auto& db = ws.db();
    EXPECT_FALSE(open(false, [&](frm2dEcho& form) {
        pickType(form, "PEDIA");
        fillEverything(form);
        QTest::mouseClick(form.cmdSave, Qt::LeftButton);
    }));
    // The first save has to set the status in three places: the request itself, the nurse's
    // communication file and the nurse's log book, which also gets the employee who entered the
    // result.
    EXPECT_EQ(one(db, "SELECT RequestStatus FROM Cardio..tbHrtMaster"), "W");
    EXPECT_EQ(one(db, "SELECT RecordStatus FROM Station..tbNurseCommunicationFile"), "W");
    EXPECT_EQ(one(db, "SELECT COUNT(*) FROM Station..tbNurseLogBook WHERE RecordStatus = 'W' AND ResultBy = '1001'"), "1");
    EXPECT_EQ(one(db, "SELECT TailLetter FROM Cardio..tbHrtLogBook"), "A");

    // A mark that differs from the "W" a new result sets. Without it, a second save that wrongly
    // set the status again would leave the same value and go unnoticed.
    db.execute("UPDATE Cardio..tbHrtMaster SET RequestStatus = 'X'");
    ws.clearMessages();
    // Built after the first save, so calls[0] is the call made by the second one.
    support::CallRecorder logBook("Cardio..sp_hrtaddlogbook");
    EXPECT_FALSE(open(true, [&](frm2dEcho& form) {
        for (const auto& [box, member] : kTyped)
            EXPECT_EQ(form.findChild<QLineEdit*>(box)->text(), typedValue(QLatin1String(member))) << box;
        EXPECT_EQ(form.rtfClinical->toPlainText(), "patient`s history");
        EXPECT_EQ(form.rtfFindings->toPlainText(), "  Findings") << "the stored findings, not the template";
        EXPECT_EQ(form.cmbType->currentText(), "PEDIA");
        EXPECT_EQ(form.box("txtLVIDed_N")->text(), "pLVIDed");
        EXPECT_EQ(form.box("txtEPSS_N")->text(), "pEPSS");
        // Turns the running number back into a cell: n = 7 gives row 6 % 5 + 1 = 2 and column 6 /
        // 5 + 1 = 2. Five rows by four columns hold the twenty values.
        for (int n = 1; n <= 20; ++n)
            EXPECT_EQ(form.flxDoppler->TextMatrix((n - 1) % 5 + 1, (n - 1) / 5 + 1), QStringLiteral("Doppler%1").arg(n));
        EXPECT_EQ(form.reader->code->text(), "R1");
        // A reopened result gives the first name first, unlike a look-up with Enter in the reader
        // box, which shows "DR. SANTOS,ANA ".
        EXPECT_EQ(form.reader->name->text(), "DR. ANA SANTOS");
        EXPECT_EQ(form.doctor->name->text(), "DR. JOSE REYES");
        EXPECT_EQ(form.txtExamName->text(), "2-D Echocardiogram Report");
        EXPECT_EQ(form.txtTechnician->text(), "DELA CRUZ, ANA M");
        // One changed box shows that the second save writes new values, while Doppler20, checked
        // below, shows that untouched ones are sent again and not lost.
        type(form.txtWeight, "0");
        QTest::mouseClick(form.cmdSave, Qt::LeftButton);
    }));
    ASSERT_EQ(logBook.calls.size(), 1);
    EXPECT_EQ(logBook.calls[0][0].toString(), "1");
    EXPECT_EQ(one(db, "SELECT Weight FROM Cardio..tbhrt2dEcho"), "Weight0");
    EXPECT_EQ(one(db, "SELECT Doppler20 FROM Cardio..tbhrt2dEcho"), "Doppler20");
    // Still one row, so the second save took the place of the first and did not add to it.
    EXPECT_EQ(count(db, "Cardio..tbhrt2dEcho"), 1);
    EXPECT_EQ(one(db, "SELECT RequestStatus FROM Cardio..tbHrtMaster"), "X") << "a stored result leaves the status alone";
}

// Typed past what its column keeps, a box and a Doppler cell stop there, and
// the save of what they took goes through.
TEST_P(Echo2dTest, WhatTheBoxesTookIsSavedWhole)
{
    const QString table = server::exam::echo2dTable().name;
    // The widths are read from the database under test, so this test follows a change of column
    // size by itself.
    const int measurement = server::exam::columnWidth(ws.db(), table, "LVIDed"), cell = server::exam::columnWidth(ws.db(), table, "Doppler7");
    // A width of zero would make the expected texts empty, and the comparisons below would then
    // prove nothing.
    ASSERT_GT(measurement, 0);
    ASSERT_GT(cell, 0);
    EXPECT_FALSE(open(false, [&](frm2dEcho& form) {
        pickType(form, "ADULT");
        type(form.box("txtLVIDed"), QString(measurement + 12, u'4'));
        // Row 2, column 2 is Doppler7, as (2 - 1) * 5 + 2 = 7, the column whose width was read
        // above.
        clickCell(form, 2, 2);
        QTest::keyClicks(form.txtEntry, QString(cell + 12, u'9'));
        // Save is clicked with the cell editor still open and no Enter pressed, so the text being
        // edited has to reach the stored row as well.
        QTest::mouseClick(form.cmdSave, Qt::LeftButton);
    }));
    EXPECT_EQ(ws.messageTexts(), QStringList{"Data Successfully Saved."});
    EXPECT_EQ(one(ws.db(), "SELECT LVIDed FROM Cardio..tbhrt2dEcho"), QString(measurement, u'4'));
    EXPECT_EQ(one(ws.db(), "SELECT Doppler7 FROM Cardio..tbhrt2dEcho"), QString(cell, u'9'));
}

// Patient type -> normal values and findings, on a new and a stored result.
TEST_P(Echo2dTest, ThePatientTypeBringsItsNormalValues)
{
    // Reads the sixteen boxes in the order of kNormalBoxes, which lines up with the values
    // expected() builds from kNormalColumns.
    const auto normals = [](frm2dEcho& form) {
        QStringList shown;
        for (const char* box : kNormalBoxes)
            shown << form.box(box)->text();
        return shown;
    };
    const auto expected = [](const char* prefix) {
        QStringList values;
        for (const char* c : kNormalColumns)
            values << QLatin1String(prefix) + QLatin1String(c);
        return values;
    };
    open(false, [&](frm2dEcho& form) {
        EXPECT_EQ(normals(form), QStringList(16, QString())) << "empty until a type is picked";
        EXPECT_TRUE(form.rtfFindings->toPlainText().isEmpty());
        pickType(form, "PEDIA");
        EXPECT_EQ(normals(form), expected("p"));
        EXPECT_EQ(form.rtfFindings->toPlainText(), "Pediatric template.");
        type(form.rtfFindings, " Typed.");
        pickType(form, "ADULT");
        EXPECT_EQ(normals(form), expected("a"));
        EXPECT_EQ(form.rtfFindings->toPlainText(), "Adult template.") << "typed text is replaced too";
        // Text1 is shown beside the right atrium but has no column among the sixteen, so neither
        // type puts a value in it.
        EXPECT_TRUE(form.box("Text1")->text().isEmpty());
    });

    // Stored with the pediatric type: the stored findings stay through every pick.
    QVariantList stored;
    // Builds the writer's 61 arguments from storedOrder(), with each member's name as its value
    // except for the request number, the type and the date.
    for (const QString& member : storedOrder())
        stored << (member == "PatientType" ? QVariant("PEDIA") : member == "ResultDate" ? QVariant(QDateTime(QDate(2026, 12, 21), QTime(10, 30))) : QVariant(member == "RequestNum" ? QString("Q1") : member));
    // Called directly, so this study has no log-book row. The form must still reopen from the
    // study alone.
    ws.db().call("Cardio..sp_Hrt2DEcho", stored);
    // Done after the new result above was checked, since that part expects all sixteen pediatric
    // values.
    ws.db().execute("UPDATE Build_File..tbCoHsProtocol SET EF_P = NULL");
    open(true, [&](frm2dEcho& form) {
        QStringList pedia = expected("p");
        // Index 5 is EF, the column just set to null. The adult list further down stays whole
        // because EF_A was not touched.
        pedia[5].clear();
        EXPECT_EQ(normals(form), pedia) << "a null column leaves its box empty";
        EXPECT_EQ(form.rtfFindings->toPlainText(), "Findings");
        EXPECT_EQ(form.txtResultDate->Value().toDateTime(), QDateTime(QDate(2026, 12, 21), QTime(10, 30)));
        pickType(form, "ADULT");
        EXPECT_EQ(normals(form), expected("a"));
        EXPECT_EQ(form.rtfFindings->toPlainText(), "Findings");
    });

    // A log-book row without its study: no type, the adult values of the
    // request's form letter, and a pick brings the template as for a new result.
    ws.db().execute("DELETE FROM Cardio..tbhrt2dEcho");
    // This time the log-book row stands alone. The reopened form then has no stored findings to
    // keep, which is why the pick below may bring in the template.
    ws.db().call("Cardio..sp_hrtaddlogbook", {"0", "H1", "V1", "Q1", "E2D1", "12/20/2026", QDateTime(QDate(2026, 12, 21), QTime(10, 30)),
                                              "O", "1001", "D1", "A", "R1", "A"});
    open(true, [&](frm2dEcho& form) {
        QStringList adult = expected("a");
        EXPECT_TRUE(form.cmbType->currentText().isEmpty());
        EXPECT_EQ(normals(form), adult);
        // The normal values are not compared again after this pick, as EF_P is still null from the
        // step above.
        pickType(form, "PEDIA");
        EXPECT_EQ(form.rtfFindings->toPlainText(), "Pediatric template.");
    });

    // Without a row "A" a pick changes nothing.
    ws.db().execute("DELETE FROM Cardio..tbhrt2dEcho");
    ws.db().execute("DELETE FROM Build_File..tbCoHsProtocol");
    open(false, [&](frm2dEcho& form) {
        pickType(form, "PEDIA");
        EXPECT_EQ(normals(form), QStringList(16, QString()));
        EXPECT_TRUE(form.rtfFindings->toPlainText().isEmpty());
    });
}

// The right atrium's row and the Doppler page follow the reader box within a
// tick of the form's timer, the code compared exactly; Enter in EPSS goes to
// the right atrium only while it is shown.
TEST_P(Echo2dTest, TheTimerShowsTheRightAtriumAndDopplerPageForTheDopplerReader)
{
    open(false, [&](frm2dEcho& form) {
        ASSERT_TRUE(form.Timer1->isActive());
        EXPECT_EQ(form.Timer1->interval(), 1000);
        EXPECT_TRUE(form.SSTab1->TabVisible(2)) << "shown until the first tick";
        QSignalSpy ticks(form.Timer1, &QTimer::timeout);
        // The wait is twice the timer's interval of 1000 ms, so the first tick falls well inside
        // it. wait() comes back once the signal has been handled, when the form's own slot has
        // run.
        ASSERT_TRUE(ticks.wait(2000));
        EXPECT_FALSE(form.SSTab1->TabVisible(2)) << "no reader yet";
        // Shortens the remaining waits to about 20 ms each, once the real interval has been
        // checked.
        form.Timer1->setInterval(20);
        // R1 comes a second time after codes that do not match, so the page must also come back
        // and not just disappear. The other codes differ in case, in a blank before or after, or
        // are another doctor's, and none may match.
        const struct {
            const char* code;
            bool shown;
        } cases[] = {{"R1", true}, {"r1", false}, {"R1 ", false}, {" R1", false}, {"D1", false}, {"R1", true}, {"", false}};
        for (const auto& c : cases) {
            form.reader->code->clear();
            type(form.reader->code, QLatin1String(c.code));
            // Waits for a tick that comes after the typing. A tick counted earlier says nothing
            // about the code now in the box.
            ASSERT_TRUE(ticks.wait(1000));
            EXPECT_EQ(form.SSTab1->TabVisible(2), c.shown) << '"' << c.code << '"';
            EXPECT_EQ(form.box("txtRA")->isVisible(), c.shown) << c.code;
            EXPECT_EQ(form.box("Text1")->isVisible(), c.shown) << c.code;
            EXPECT_EQ(form.lblRA->isVisible(), c.shown) << c.code;
            // Brings the page with the EPSS box to the front, as focus can't go to a box on a page
            // that is not shown.
            form.SSTab1->setCurrentIndex(0);
            form.box("txtEPSS")->setFocus();
            QTest::keyClick(form.box("txtEPSS"), Qt::Key_Return);
            EXPECT_EQ(QApplication::focusWidget()->objectName(), c.shown ? "txtRA" : "txtAoVMean") << c.code;
        }
    });
}

// With no Doppler reader configured, NULL or empty, the row and the page stay
// hidden for every reader, none included.
TEST_P(Echo2dTest, NoDopplerReaderConfiguredKeepsTheRightAtriumAndDopplerPageHidden)
{
    // Put into the statement as text, so the first case is a real SQL NULL and the second an empty
    // string. A bound "NULL" would be stored as a four-letter code.
    for (const char* setting : {"NULL", "''"}) {
        ws.db().execute(QStringLiteral("UPDATE Cardio..tbHospitalInfo SET DopplerReaderCode = %1").arg(QLatin1String(setting)));
        open(false, [&](frm2dEcho& form) {
            form.Timer1->setInterval(20);
            QSignalSpy ticks(form.Timer1, &QTimer::timeout);
            // The empty reader is the telling case: a plain comparison would find it equal to an
            // empty setting and show the page. It comes first, on a new form, and again after
            // other codes were typed.
            for (const char* code : {"", "R1", "D1", ""}) {
                form.reader->code->clear();
                type(form.reader->code, QLatin1String(code));
                ASSERT_TRUE(ticks.wait(1000));
                EXPECT_FALSE(form.SSTab1->TabVisible(2)) << setting << " reader \"" << code << '"';
                // isHidden() tells the box's own state. isVisible() is also false when the page
                // around the box is not in front, so it could not prove that the row itself was
                // hidden.
                EXPECT_TRUE(form.box("txtRA")->isHidden()) << setting << " reader \"" << code << '"';
                EXPECT_TRUE(form.lblRA->isHidden()) << setting << " reader \"" << code << '"';
            }
        });
    }
}

// Enter walks the cells down each valve's column and from the last back to
// the first; Up and Down stay in the column and stop at its ends; Escape
// hides the editor and keeps what was typed.
TEST_P(Echo2dTest, TheDopplerGridsEditorWalksTheCells)
{
    open(false, [&](frm2dEcho& form) {
        // Cells run from row 1 to 5 and column 1 to 4, because row 0 holds the valve names and
        // column 0 the row labels. The cases cover a plain step, the foot of a column, the last
        // cell, and Up and Down at and away from the ends.
        const struct {
            int row, col;
            Qt::Key key;
            int toRow, toCol;
        } walks[] = {
            {1, 1, Qt::Key_Return, 2, 1}, {5, 1, Qt::Key_Return, 1, 2}, {5, 3, Qt::Key_Return, 1, 4}, {5, 4, Qt::Key_Return, 1, 1},
            {1, 2, Qt::Key_Up, 1, 2},     {3, 2, Qt::Key_Up, 2, 2},     {5, 4, Qt::Key_Down, 5, 4}, {2, 4, Qt::Key_Down, 3, 4},
        };
        for (const auto& w : walks) {
            SCOPED_TRACE(testing::Message() << w.row << "," << w.col << " key " << w.key);
            // Starts each walk with its own click, so a wrong move in one case does not shift the
            // start of the next.
            clickCell(form, w.row, w.col);
            ASSERT_TRUE(form.txtEntry->isVisible());
            QTest::keyClick(form.txtEntry, w.key);
            EXPECT_EQ(form.flxDoppler->Row(), w.toRow);
            EXPECT_EQ(form.flxDoppler->Col(), w.toCol);
            EXPECT_TRUE(form.txtEntry->isVisible());
            // The editor must lie exactly over the new cell. If it stayed behind, the next value
            // would appear to be typed in the wrong place.
            EXPECT_EQ(form.txtEntry->geometry(), form.flxDoppler->cellRect(w.toRow, w.toCol));
        }
        clickCell(form, 3, 3);
        QTest::keyClicks(form.txtEntry, "1'2 m/s");
        QTest::keyClick(form.txtEntry, Qt::Key_Escape);
        EXPECT_FALSE(form.txtEntry->isVisible());
        EXPECT_TRUE(form.isVisible()) << "Escape does not close the form";
        // The text is in the grid after Escape, with its apostrophe unchanged.
        EXPECT_EQ(form.flxDoppler->TextMatrix(3, 3), "1'2 m/s");
        EXPECT_EQ(form.flxDoppler->TextMatrix(0, 4), "Pulmonic");
        EXPECT_EQ(form.flxDoppler->TextMatrix(5, 0), "IVRT");
        EXPECT_GE(form.flxDoppler->ColWidth(0), 1800);
        EXPECT_EQ(form.flxDoppler->ColWidth(4), 2200);
    });
}

// No type: refused by both buttons. A save that fails anywhere, its COMMIT
// or a busy or lost server included, leaves nothing, keeps the form open
// with what was typed and prints nothing.
TEST_P(Echo2dTest, ARefusedOrFailedSaveKeepsTheFormOpenAndPrintsNothing)
{
    support::installCommitFault(ws.db());
    // Never set back to false, so a report shown by any of the failing cases is still noticed in
    // the checks that follow.
    bool viewer = false;
    ws.onModal("frmReportViewer", [&](QWidget*) {
        viewer = true;
        return 0;
    });
    EXPECT_TRUE(open(false, [&](frm2dEcho& form) {
        type(form.box("txtLVIDed"), "4.8");
        QTest::mouseClick(form.cmdSave, Qt::LeftButton);
        QTest::mouseClick(form.cmdPrint, Qt::LeftButton);
    }));
    // Save and Print each give the message once, in that order. The list also shows that closing
    // the form with 4.8 typed in it raised no question.
    EXPECT_EQ(ws.messageTexts(), (QStringList{"Please enter patient type.", "Please enter patient type."}));
    EXPECT_EQ(ws.messages().front().title, "Brantule");
    EXPECT_EQ(count(ws.db(), "Cardio..tbHrtLogBook"), 0);

    // Either of the two calls may be the one that fails. Both tables must then be empty, so what
    // the other call wrote has to be undone with it.
    for (const char* procedure : {"Cardio..sp_Hrt2DEcho", "Cardio..sp_hrtaddlogbook"}) {
        // Taken as a copy before a failing procedure is registered under the same name, so that
        // the working one can be put back.
        const platform::db::Procedure real = *platform::db::findProcedure(procedure);
        for (const auto& failure : support::saveFaults(real)) {
            SCOPED_TRACE(std::string(procedure) + " " + failure.name);
            ws.clearMessages();
            QString typed;
            EXPECT_TRUE(open(false, [&](frm2dEcho& form) {
                pickType(form, "ADULT");
                type(form.box("txtLVIDed"), "4.8");
                // The failing procedure stands in just for the click. The form opens with the real
                // one, and it is put back at once so that the next case starts from a working
                // save.
                platform::db::registerProcedure(procedure, failure.procedure);
                QTest::mouseClick(form.cmdPrint, Qt::LeftButton);
                platform::db::registerProcedure(procedure, real);
                typed = form.box("txtLVIDed")->text();
            }));
            EXPECT_EQ(typed, "4.8");
            EXPECT_EQ(ws.messageTexts(), QStringList{QStringLiteral("Data Not Successfully Saved.\n") + QLatin1String(failure.why)});
            EXPECT_FALSE(viewer);
            EXPECT_EQ(count(ws.db(), "Cardio..tbHrtLogBook"), 0);
            EXPECT_EQ(count(ws.db(), "Cardio..tbhrt2dEcho"), 0);
            // A save that goes through sets "W", so the "X" still here shows that the request was
            // left as it was.
            EXPECT_EQ(one(ws.db(), "SELECT RequestStatus FROM Cardio..tbHrtMaster"), "X");
        }
    }
    // Cancel asks; No keeps everything, Yes closes without saving.
    ws.clearMessages();
    // The answers are used in order: No for the first click on Cancel, Yes for the second.
    ws.answerMessages({platform::ui::vbNo, platform::ui::vbYes});
    EXPECT_FALSE(open(false, [&](frm2dEcho& form) {
        type(form.box("txtLVIDed"), "4.8");
        QTest::mouseClick(form.cmdCancel, Qt::LeftButton);
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(form.box("txtLVIDed")->text(), "4.8");
        QTest::mouseClick(form.cmdCancel, Qt::LeftButton);
    }));
    EXPECT_EQ(ws.messageTexts(), (QStringList(2, "Changes will be ignored! Do you wish to exit?")));
    EXPECT_EQ(ws.messages().front().title, "Warning");
    EXPECT_EQ(count(ws.db(), "Cardio..tbHrtLogBook"), 0);
}

// The civil status the patient's record gives, as the hidden list words it.
TEST_P(Echo2dTest, TheCivilStatusIsWordedByItsNumber)
{
    const struct {
        QVariant code;
        const char* shown;
    } cases[] = {{QVariant(), "Single"}, {"0", "Child"}, {"2", "Married"}, {"5", "Divorced"}, {"9", ""}};
    for (const auto& c : cases) {
        // The code is bound as a parameter, so the empty QVariant is stored as NULL. The form
        // words that as "Single" but leaves the box empty for the unlisted number 9.
        ws.db().execute("UPDATE Patient_Data..tbMaster SET CivilStatus = ?", {c.code});
        QString shown;
        open(false, [&](frm2dEcho& form) { shown = form.txtCS->text(); });
        EXPECT_EQ(shown, c.shown) << c.code.toString().toStdString();
    }
}

// A clerk picks the waiting 2-D echo in the worklist, enters the study and
// prints it: the form closes, the department's report shows the study, and
// the result inquiry's viewer prints the same findings.
TEST_P(Echo2dTest, FromTheWorklistToThePrintedReport)
{
    ws.session().gHospitalName = "ST. LUKE OF THE HILLS HOSPITAL";
    // Has its own handler in place of open(), because here the worklist opens the form. The
    // handler does not close the form itself: Print has to do that, and the check at its end
    // proves it.
    ws.onModal("frm2dEcho", [&](QWidget* w) {
        auto& form = static_cast<frm2dEcho&>(*w);
        form.show();
        QApplication::setActiveWindow(&form);
        EXPECT_EQ(form.patient->txtLname->text(), "CRUZ");
        EXPECT_EQ(form.hospital->txtRoom->text(), "OPD");
        EXPECT_EQ(form.txtCS->text(), "Single");
        pickType(form, "ADULT");
        type(form.box("txtLVIDed"), "4.8");
        QTest::keyClick(form.box("txtLVIDed"), Qt::Key_Return);
        // Typed into whichever box Enter moved to. The stored LVIDes of 3.1, checked below, shows
        // that it was the right one.
        QTest::keyClicks(QApplication::focusWidget(), "3.1");
        type(form.reader->code, "R1");
        QTest::keyClick(form.reader->code, Qt::Key_Return);
        EXPECT_EQ(form.reader->name->text(), "DR. SANTOS,ANA ") << "a look-up names the doctor last name first";
        EXPECT_TRUE(form.reader->code->hasFocus()) << "Enter looks up and stays";
        clickCell(form, 1, 1);
        QTest::keyClicks(form.txtEntry, "0.9 m/s");
        QTest::keyClick(form.txtEntry, Qt::Key_Escape);
        QTest::mouseClick(form.cmdPrint, Qt::LeftButton);
        EXPECT_FALSE(form.isVisible());
        return 0;
    });
    QStringList captions, htmls;
    QTemporaryDir folder;
    // Runs twice, once for Print in the form and once for the inquiry's viewer. The list grows
    // before the file is named, so the two files are echo1.pdf and echo2.pdf.
    ws.onModal("frmReportViewer", [&](QWidget* w) {
        captions << w->windowTitle();
        htmls << ws.session().gReport->html();
        ws.session().gReport->savePdf(folder.filePath(QStringLiteral("echo%1.pdf").arg(htmls.size())));
        return 0;
    });
    // The worklist is one shared instance, so it is loaded again here to show this test's request,
    // and hidden afterwards.
    results::desk::frmResultEntry& worklist = results::desk::frmResultEntry::instance();
    worklist.Form_Load();
    worklist.show();
    worklist.mfgrdPatient->setCurrentCell(1, 0);
    QTest::keyClick(worklist.mfgrdPatient, Qt::Key_Return);
    worklist.hide();

    EXPECT_EQ(ws.messageTexts(), QStringList{"Data Successfully Saved."});
    EXPECT_EQ(one(ws.db(), "SELECT LVIDed || '/' || LVIDes || '/' || Doppler1 || '/' || PatientType FROM Cardio..tbhrt2dEcho"),
              "4.8/3.1/0.9 m/s/ADULT");
    EXPECT_EQ(one(ws.db(), "SELECT RequestStatus FROM Cardio..tbHrtMaster"), "W");
    // Checked before the inquiry opens its own viewer, so a single caption means that Print showed
    // the report once.
    ASSERT_EQ(captions, QStringList{"2-D Echocardiogram Report"});
    ASSERT_EQ(ws.session().gReport->parameterValue(1).toString(), "ADULT");

    results::desk::sharedHeartViewer().ViewHeartResult("Q1");
    ASSERT_EQ(htmls.size(), 2);
    for (const QString& html : htmls) {
        // Looked for in both reports: typed values, a normal value, the findings template, the
        // patient's name and the reader's printed name. This holds the inquiry to the same content
        // as the first print.
        for (const char* printed : {"2-D ECHOCARDIOGRAM REPORT", "ST. LUKE OF THE HILLS HOSPITAL", "CRUZ, PEDRO LIM", "4.8", "3.1",
                                    "0.9 m/s", "aLVIDed", "Adult template.", "Patient Type: ADULT", "ANA  SANTOS, M.D."})
            EXPECT_TRUE(html.contains(QLatin1String(printed))) << printed;
    }
    for (int i = 1; i <= 2; ++i) {
        QFile pdf(folder.filePath(QStringLiteral("echo%1.pdf").arg(i)));
        ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
        // A PDF file starts with "%PDF", so this tells a real document from an empty or failed
        // export.
        EXPECT_TRUE(pdf.read(5).startsWith("%PDF"));
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, Echo2dTest, ::testing::ValuesIn(support::backends()), support::backendName);

// The demo catalogue reaches the form: at a NORBA workstation its waiting
// 2-D echo opens the 2-D echo form, whose types bring the demo's normal values.
class Echo2dDemoTest : public ::testing::TestWithParam<support::Backend> {};

TEST_P(Echo2dDemoTest, TheDemosWaiting2dEchoOpensTheFormAtNorba)
{
    support::Workstation ws(support::onBackend(GetParam(), true));
    ws.session().gClientName = QStringLiteral("NORBA");
    install2dEchoForms();
    QStringList seen;
    ws.onModal("frm2dEcho", [&](QWidget* w) {
        auto& form = static_cast<frm2dEcho&>(*w);
        form.show();
        QApplication::setActiveWindow(&form);
        seen << form.patient->txtLname->text() << form.doctor->code->text();
        for (const char* type : {"ADULT", "PEDIA"}) {
            Echo2dTest::pickType(form, QLatin1String(type));
            // The first six letters are enough to show that a findings template arrived, without
            // tying the test to the demo's full wording.
            seen << form.box("txtLVIDed_N")->text() << form.rtfFindings->toPlainText().left(6);
        }
        form.close();
        return 0;
    });
    EXPECT_EQ(openNewResult("P000015", "O0000015", "DE000001", {}), Dispatched::Form);
    // Six values: the patient and the requesting doctor, then a normal range and the start of the
    // findings for each of the two types. The differing ranges show that the second pick replaced
    // the first.
    EXPECT_EQ(seen, (QStringList{"MORALES", "0001", "3.5 - 5.6", "Normal", "2.4 - 3.8", "Normal"}));
    EXPECT_EQ(one(ws.db(), "SELECT DopplerReaderCode FROM Cardio..tbHospitalInfo"), "0002");
}

INSTANTIATE_TEST_SUITE_P(Backends, Echo2dDemoTest, ::testing::ValuesIn(support::backends()), support::backendName);

} // namespace
