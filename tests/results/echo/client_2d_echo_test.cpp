// The client 2-D echo result: the 86 values its save sends in their places,
// the stored row read back by place, the valve and wall-motion grid's walk,
// the hidden patient type, a save that fails, and the form driven from the
// worklist at a PERAN workstation to its printed report.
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
#include "results/echo/frm_client_2d_echo.h"
#include "results/framework/result_dispatch.h"
#include "results/framework/result_fixture.h"
#include "results/framework/result_parts.h"
#include "server/exam_tables/exam_client_2d_echo.h"
#include "support/call_recorder.h"
#include "support/save_faults.h"
#include "support/test_database.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace results;
using results_test::count;
using results_test::one;

// Q1 of results_test::seedRequest as a 2-D echo.
void seedClient2dEcho(platform::db::Connection& db)
{
    results_test::seedRequest(db);
    db.execute("INSERT INTO Build_File..tbCoHsExam (HsExamID, HSExam, FormType) VALUES ('E2D1', '2D ECHO WITH DOPPLER', 'A')");
    db.execute("UPDATE Cardio..tbHrtMaster SET ItemID = 'E2D1', FormType = 'A', RevenueID = 'HS'");
    db.execute("UPDATE Station..tbNurseCommunicationFile SET ItemID = 'E2D1'");
    db.execute("UPDATE Station..tbNurseLogBook SET ItemID = 'E2D1'");
}

// The wall-motion cells a person types, in the grid's Enter walk: the six
// value columns from row 2 down.
const int kWallColumns[] = {6, 7, 8, 10, 11, 12};

class Client2dEchoTest : public ::testing::TestWithParam<support::Backend> {
protected:
    Client2dEchoTest() : ws(options())
    {
        seedClient2dEcho(ws.db());
        installClient2dEchoForms();
        platform::report::setReportsFolder(QStringLiteral(QUELLIX_SOURCE_DIR "/Reports"));
    }
    ~Client2dEchoTest() override { platform::report::setReportsFolder({}); }

    static support::WorkstationOptions options()
    {
        support::WorkstationOptions o = support::onBackend(GetParam());
        o.clientName = QStringLiteral("PERAN");
        return o;
    }

    // Opens Q1 as the worklist (new) or the inquiry (stored) does, with
    // `person` at the form; true when the form stayed open.
    bool open(bool showRecord, const std::function<void(frm_2dEcho&)>& person)
    {
        bool stillOpen = false;
        ws.onModal("frm_2dEcho", [&](QWidget* w) {
            auto& form = static_cast<frm_2dEcho&>(*w);
            form.show();
            QApplication::setActiveWindow(&form);
            person(form);
            stillOpen = form.isVisible();
            form.close();
            return 0;
        });
        auto form = ResultForms::make("frm_2dEcho");
        openResultForm(*form, {std::nullopt, showRecord, "H1", "V1", "Q1"});
        return stillOpen;
    }

    static void type(QWidget* box, const QString& text)
    {
        box->setFocus();
        QTest::keyClicks(box, text);
    }

    static void clickCell(frm_2dEcho& form, int row, int col)
    {
        form.SSTab1->setCurrentIndex(1);
        QTest::mouseClick(form.flxDoppler->viewport(), Qt::LeftButton, {}, form.flxDoppler->cellRect(row, col).center());
    }

    // Types a distinct value into every box and cell, as a person does: the
    // grid by Enter from its first cell, and one "P" heading overwritten.
    static void fillEverything(frm_2dEcho& form)
    {
        type(form.txtTapeNum, "T1");
        type(form.txtTapeBegin, "0:10");
        type(form.txtTapeEnd, "0:40");
        type(form.txtHeight, "5'7");
        type(form.txtWeight, "6'0 kg");
        type(form.txtBP, "120/80");
        type(form.txtHR, "72");
        type(form.txtRHY, "sinus");
        for (int n = 0; n < 27; ++n)
            type(form.txtResult[n], QStringLiteral("r%1").arg(n));
        type(form.txtResult[3], "'s");
        for (QCheckBox* box : {form.chkQuality, form.chkGood, form.chkPoor})
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
        type(form.rtfReason, "patient's chest pain");
        type(form.rtfTestStartEnd, "9:00 - 9:30 o'clock");
        form.SSTab1->setCurrentIndex(2);
        type(form.rtfInterpretation, "Normal LV's function.");
        clickCell(form, 1, 1);
        for (int c = 1; c <= 4; ++c)
            for (int r = 1; r <= 4; ++r) {
                QTest::keyClicks(form.txtEntry, QStringLiteral("v%1%2").arg(c).arg(r));
                QTest::keyClick(form.txtEntry, Qt::Key_Return);
            }
        for (int c : kWallColumns)
            for (int r = 2; r <= 4; ++r) {
                QTest::keyClicks(form.txtEntry, QStringLiteral("w%1%2").arg(c).arg(r));
                QTest::keyClick(form.txtEntry, Qt::Key_Return);
            }
        clickCell(form, 1, 6);
        QTest::keyClicks(form.txtEntry, "x");
        QTest::keyClick(form.txtEntry, Qt::Key_Escape);
    }

    // The arguments of the save after fillEverything, typed from the form's
    // own table: the mode, the header, the 27 measurements, the valve cells
    // column by column, the wall-motion cells with their segment captions,
    // the two texts, the five quality boxes and the findings.
    static QStringList expectedArguments(const QString& mode)
    {
        QStringList a{mode, "Q1", "<date>", "T1", "0:10", "0:40", "5`7", "6'0 kg", "120/80", "72", "sinus"};
        for (int n = 0; n < 27; ++n)
            a << (n == 3 ? QStringLiteral("r3's") : QStringLiteral("r%1").arg(n));
        for (int c = 1; c <= 4; ++c)
            for (int r = 1; r <= 4; ++r)
                a << QStringLiteral("v%1%2").arg(c).arg(r);
        const char* const segments[2][3] = {{"LVF", "LVFW", "IVS"}, {"LVPW", "RVFW", "RVIW"}};
        for (int c = 5; c <= 12; ++c)
            for (int r = 2; r <= 4; ++r)
                a << (c == 5 || c == 9 ? QLatin1String(segments[c == 9][r - 2]) : QStringLiteral("w%1%2").arg(c).arg(r));
        a << "patient`s chest pain" << "9:00 - 9:30 o`clock" << "X" << "" << "X" << "" << "X" << "Normal LV's function.";
        return a;
    }

    support::Workstation ws;
};

TEST_P(Client2dEchoTest, SaveSendsThe86ValuesAndTheLogBookInTheirPlaces)
{
    support::CallRecorder logBook("Cardio..sp_hrtaddlogbook"), study("spHrtExam2DEcho");
    QDateTime resultDate;
    EXPECT_FALSE(open(false, [&](frm_2dEcho& form) {
        fillEverything(form);
        resultDate = form.txtResultDate->Value().toDateTime();
        QTest::mouseClick(form.cmdSave, Qt::LeftButton);
    }));
    EXPECT_EQ(ws.messageTexts(), QStringList{"Data Successfully Saved."}) << "no patient type is asked for";
    ASSERT_EQ(study.calls.size(), 1);
    const QVariantList& a = study.calls[0];
    ASSERT_EQ(a.size(), 86);
    const QStringList expected = expectedArguments("0");
    for (int i = 0; i < 86; ++i) {
        if (i == 2)
            continue;
        EXPECT_EQ(a[i].toString(), expected[i]) << "argument " << i + 1;
    }
    EXPECT_EQ(a[2].toDateTime(), resultDate) << "the result date at 3, with its time of day";
    EXPECT_EQ(a[54].toString(), "LVF");
    EXPECT_EQ(a[68].toString(), "RVIW");

    ASSERT_EQ(logBook.calls.size(), 1);
    const QVariantList& l = logBook.calls[0];
    ASSERT_EQ(l.size(), 13);
    EXPECT_EQ(l[0].toString(), "0");
    EXPECT_EQ(l[3].toString(), "Q1");
    EXPECT_EQ(l[4].toString(), "E2D1");
    EXPECT_EQ(l[10].toString(), "A") << "the request's form letter";
    EXPECT_EQ(l[12].toString(), "A") << "the log-book letter";

    // The table keeps the declared columns in their order, so that the
    // places the form reads back are those the save wrote.
    QStringList declared;
    for (const auto& column : server::exam::client2dEchoTable().columns)
        declared << column.name.toLower();
    QStringList stored;
    for (const QString& column : ws.db().query("SELECT * FROM tbhrt_2dEcho").columns())
        stored << column.toLower();
    EXPECT_EQ(stored, declared);
    EXPECT_EQ(stored.indexOf("result01"), 18) << "the measurements from the 19th column on";
    QVariantList tooFew = a;
    tooFew.removeLast();
    EXPECT_THROW(ws.db().call("spHrtExam2DEcho", tooFew), platform::db::DbError);
}

// Saved, reopened from the inquiry: every box, check box and cell as saved,
// the headings of the grid as it lays them out, no type and no normal
// values; a second save of untouched boxes sends mode '1' and every value again.
TEST_P(Client2dEchoTest, AStoredResultReopensAsSavedAndSavesAgain)
{
    auto& db = ws.db();
    QDateTime resultDate;
    EXPECT_FALSE(open(false, [&](frm_2dEcho& form) {
        fillEverything(form);
        form.txtResultDate->setFocus();
        form.txtResultDate->setCurrentSection(QDateTimeEdit::YearSection);
        QTest::keyClick(form.txtResultDate, Qt::Key_Up); // a later result date is kept
        resultDate = form.txtResultDate->Value().toDateTime();
        QTest::mouseClick(form.cmdSave, Qt::LeftButton);
    }));
    EXPECT_GT(resultDate.date(), QDate::currentDate());
    EXPECT_EQ(ws.messageTexts(), QStringList{"Data Successfully Saved."});
    EXPECT_EQ(one(db, "SELECT RequestStatus FROM Cardio..tbHrtMaster"), "W");
    EXPECT_EQ(one(db, "SELECT RecordStatus FROM Station..tbNurseCommunicationFile"), "W");

    db.execute("UPDATE Cardio..tbHrtMaster SET RequestStatus = 'X'");
    ws.clearMessages();
    support::CallRecorder study("spHrtExam2DEcho");
    EXPECT_FALSE(open(true, [&](frm_2dEcho& form) {
        EXPECT_EQ(form.txtTapeNum->text(), "T1");
        EXPECT_EQ(form.txtTapeEnd->text(), "0:40");
        EXPECT_EQ(form.txtHeight->text(), "5`7") << "shown as stored";
        EXPECT_EQ(form.txtRHY->text(), "sinus");
        EXPECT_EQ(form.rtfReason->toPlainText(), "patient`s chest pain");
        EXPECT_EQ(form.rtfInterpretation->toPlainText(), "Normal LV's function.");
        EXPECT_EQ(form.txtResultDate->Value().toDateTime(), resultDate);
        EXPECT_EQ(form.txtResult[3]->text(), "r3's");
        EXPECT_EQ(form.txtResult[26]->text(), "r26");
        EXPECT_EQ((QList<bool>{form.chkQuality->isChecked(), form.chkExcellent->isChecked(), form.chkGood->isChecked(),
                               form.chkFair->isChecked(), form.chkPoor->isChecked()}),
                  (QList<bool>{true, false, true, false, true}));
        EXPECT_EQ(form.flxDoppler->TextMatrix(4, 4), "v44");
        EXPECT_EQ(form.flxDoppler->TextMatrix(3, 11), "w113");
        EXPECT_EQ(form.flxDoppler->TextMatrix(1, 6), "P") << "the heading comes back";
        EXPECT_EQ(form.flxDoppler->TextMatrix(2, 9), "LVPW");
        for (QLineEdit* box : form.txtNormal)
            EXPECT_TRUE(box->text().isEmpty());
        EXPECT_FALSE(form.cmbType->isVisible());
        EXPECT_TRUE(form.cmbType->currentText().isEmpty());
        EXPECT_EQ(form.reader->code->text(), "");
        EXPECT_EQ(form.doctor->name->text(), "DR. JOSE REYES");
        QTest::mouseClick(form.cmdSave, Qt::LeftButton);
    }));
    ASSERT_EQ(study.calls.size(), 1);
    const QStringList expected = expectedArguments("1");
    for (int i = 0; i < 86; ++i) {
        if (i == 2)
            continue;
        EXPECT_EQ(study.calls[0][i].toString(), expected[i]) << "argument " << i + 1;
    }
    EXPECT_EQ(count(db, "tbhrt_2dEcho"), 1);
    EXPECT_EQ(one(db, "SELECT RequestStatus FROM Cardio..tbHrtMaster"), "X") << "a stored result leaves the status alone";
}

// The stored row is read back by place from the 19th column on: in a table
// whose columns there carry one another's names, each box still shows what
// its place holds; the header is read by name, a quality other than "X"
// leaves its box clear and a null shows empty.
TEST_P(Client2dEchoTest, TheMeasurementsAndCellsAreReadBackByTheirPlaces)
{
    auto& db = ws.db();
    const QStringList places = server::exam::client2dEchoByPlace();
    QStringList columns{"RequestNum", "TapeNum", "Quality", "Excellent", "Good", "Interpretation"};
    QVariantList values{"Q1", "T9", "x", "X", QVariant(), "Seen."};
    for (int i = 0; i < places.size(); ++i) {
        columns << places[i];
        values << QStringLiteral("p%1").arg(19 + i);
    }
    db.execute(QStringLiteral("INSERT INTO tbhrt_2dEcho (%1) VALUES (%2)")
                   .arg(columns.join(", "), QStringList(columns.size(), QStringLiteral("?")).join(", ")),
               values);
    // Each column from the 19th on takes its neighbour's name.
    for (int i = 0; i < places.size(); ++i)
        db.executeDirect(QStringLiteral("ALTER TABLE Cardio..tbhrt_2dEcho RENAME COLUMN %1 TO moved%2").arg(places[i]).arg(i));
    for (int i = 0; i < places.size(); ++i)
        db.executeDirect(QStringLiteral("ALTER TABLE Cardio..tbhrt_2dEcho RENAME COLUMN moved%1 TO %2").arg(i).arg(places[(i + 1) % places.size()]));
    db.call("Cardio..sp_hrtaddlogbook", {"0", "H1", "V1", "Q1", "E2D1", "12/20/2026", QDateTime(QDate(2026, 12, 21), QTime(10, 30)), "O",
                                         "1001", "D1", "A", "R1", "A"});
    open(true, [&](frm_2dEcho& form) {
        for (int n = 0; n < 27; ++n)
            EXPECT_EQ(form.txtResult[n]->text(), QStringLiteral("p%1").arg(19 + n)) << "box " << n;
        EXPECT_EQ(form.flxDoppler->TextMatrix(1, 1), "p46");
        EXPECT_EQ(form.flxDoppler->TextMatrix(4, 4), "p61");
        EXPECT_EQ(form.flxDoppler->TextMatrix(2, 5), "p62") << "a caption cell shows what its column holds";
        EXPECT_EQ(form.flxDoppler->TextMatrix(4, 12), "p85");
        EXPECT_EQ(form.flxDoppler->TextMatrix(1, 12), "D");
        EXPECT_EQ(form.txtTapeNum->text(), "T9");
        EXPECT_EQ(form.txtBP->text(), "");
        EXPECT_EQ(form.rtfInterpretation->toPlainText(), "Seen.");
        EXPECT_FALSE(form.chkQuality->isChecked()) << "\"x\" is not a tick";
        EXPECT_TRUE(form.chkExcellent->isChecked());
        EXPECT_FALSE(form.chkGood->isChecked());
        EXPECT_EQ(form.txtResultDate->Value().toDateTime(), QDateTime(QDate(2026, 12, 21), QTime(10, 30)))
            << "a null date leaves the log book's";
        EXPECT_EQ(form.reader->code->text(), "R1");
    });
}

// Enter walks the valve block down each column, then the wall-motion value
// columns from row 2, never into a caption column, and from the last cell
// back to the first; Up and Down stop at rows 1 and 4; the caption columns
// take no typing; Escape keeps what was typed. Enter in the measurements
// passes over the second "Output", which comes last.
TEST_P(Client2dEchoTest, TheGridAndTheMeasurementsWalkAsLaidOut)
{
    open(false, [&](frm_2dEcho& form) {
        const struct {
            int row, col;
            Qt::Key key;
            int toRow, toCol;
        } walks[] = {
            {1, 1, Qt::Key_Return, 2, 1},  {4, 1, Qt::Key_Return, 1, 2},  {4, 4, Qt::Key_Return, 2, 6}, {1, 6, Qt::Key_Return, 2, 6},
            {4, 7, Qt::Key_Return, 2, 8},  {4, 8, Qt::Key_Return, 2, 10}, {4, 12, Qt::Key_Return, 1, 1}, {1, 3, Qt::Key_Up, 1, 3},
            {4, 10, Qt::Key_Down, 4, 10},  {3, 2, Qt::Key_Up, 2, 2},
        };
        for (const auto& w : walks) {
            SCOPED_TRACE(testing::Message() << w.row << "," << w.col << " key " << w.key);
            clickCell(form, w.row, w.col);
            ASSERT_TRUE(form.txtEntry->isVisible());
            QTest::keyClick(form.txtEntry, w.key);
            EXPECT_EQ(form.flxDoppler->Row(), w.toRow);
            EXPECT_EQ(form.flxDoppler->Col(), w.toCol);
            EXPECT_TRUE(form.txtEntry->isVisible());
        }
        for (int col : {5, 9}) {
            clickCell(form, 3, col);
            EXPECT_FALSE(form.txtEntry->isVisible()) << col;
            QTest::keyClicks(form.flxDoppler, "zz");
        }
        EXPECT_EQ(form.flxDoppler->TextMatrix(3, 5), "LVFW");
        EXPECT_EQ(form.flxDoppler->TextMatrix(3, 9), "RVFW");
        clickCell(form, 2, 2);
        QTest::keyClicks(form.txtEntry, "mild");
        QTest::keyClick(form.txtEntry, Qt::Key_Escape);
        EXPECT_FALSE(form.txtEntry->isVisible());
        EXPECT_TRUE(form.isVisible()) << "Escape does not close the form";
        EXPECT_EQ(form.flxDoppler->TextMatrix(2, 2), "mild");
        EXPECT_EQ(form.flxDoppler->TextMatrix(0, 5), "Wall Motion Abnormalities");
        EXPECT_EQ(form.flxDoppler->TextMatrix(4, 0), "Pulmonary");
        EXPECT_EQ(form.flxDoppler->ColWidth(1), 1200);
        EXPECT_EQ(form.flxDoppler->ColWidth(10), 450);
        EXPECT_GT(form.flxDoppler->ColWidth(9), 1200) << "widened to its heading";

        form.SSTab1->setCurrentIndex(0);
        const std::pair<int, const char*> enters[] = {{0, "txtResult_1"}, {7, "txtResult_9"}, {17, "txtResult_18"}, {26, "txtResult_8"}};
        for (const auto& [from, to] : enters) {
            form.txtResult[from]->setFocus();
            QTest::keyClick(form.txtResult[from], Qt::Key_Return);
            EXPECT_EQ(QApplication::focusWidget()->objectName(), to) << from;
        }
        EXPECT_FALSE(form.cmbType->isVisible());
        for (QLineEdit* box : form.txtNormal)
            EXPECT_TRUE(box->text().isEmpty() && box->isReadOnly());
    });
}

// A save that fails anywhere, its COMMIT or a busy or lost server included,
// leaves nothing, keeps the form open with what was typed and prints nothing.
TEST_P(Client2dEchoTest, AFailedSaveKeepsTheFormOpenAndPrintsNothing)
{
    support::installCommitFault(ws.db());
    bool viewer = false;
    ws.onModal("frmReportViewer", [&](QWidget*) {
        viewer = true;
        return 0;
    });
    for (const char* procedure : {"spHrtExam2DEcho", "Cardio..sp_hrtaddlogbook"}) {
        const platform::db::Procedure real = *platform::db::findProcedure(procedure);
        for (const auto& failure : support::saveFaults(real)) {
            SCOPED_TRACE(std::string(procedure) + " " + failure.name);
            ws.clearMessages();
            QString typed;
            EXPECT_TRUE(open(false, [&](frm_2dEcho& form) {
                type(form.txtResult[0], "4.8");
                platform::db::registerProcedure(procedure, failure.procedure);
                QTest::mouseClick(form.cmdPrint, Qt::LeftButton);
                platform::db::registerProcedure(procedure, real);
                typed = form.txtResult[0]->text();
            }));
            EXPECT_EQ(typed, "4.8");
            EXPECT_EQ(ws.messageTexts(), QStringList{QStringLiteral("Data Not Successfully Saved.\n") + QLatin1String(failure.why)});
            EXPECT_FALSE(viewer);
            EXPECT_EQ(count(ws.db(), "Cardio..tbHrtLogBook"), 0);
            EXPECT_EQ(count(ws.db(), "tbhrt_2dEcho"), 0);
            EXPECT_EQ(one(ws.db(), "SELECT RequestStatus FROM Cardio..tbHrtMaster"), "X");
        }
    }
}

// A clerk at a PERAN workstation picks the waiting 2-D echo in the worklist,
// enters the study and prints it: the form closes and the department's
// report shows the client study, with the request number and the empty type.
TEST_P(Client2dEchoTest, FromTheWorklistToThePrintedReport)
{
    ws.session().gHospitalName = "ST. LUKE OF THE HILLS HOSPITAL";
    support::CallRecorder study("spHrtExam2DEcho");
    ws.onModal("frm_2dEcho", [&](QWidget* w) {
        auto& form = static_cast<frm_2dEcho&>(*w);
        form.show();
        QApplication::setActiveWindow(&form);
        EXPECT_EQ(form.patient->txtLname->text(), "CRUZ");
        EXPECT_EQ(form.txtCS->text(), "Single");
        type(form.txtResult[0], "4.8");
        QTest::keyClick(form.txtResult[0], Qt::Key_Return);
        QTest::keyClicks(QApplication::focusWidget(), "3.1");
        type(form.txtResult[8], "5.2");
        type(form.txtHeight, "5'4");
        QTest::mouseClick(form.chkExcellent, Qt::LeftButton, {}, QPoint(6, form.chkExcellent->height() / 2));
        type(form.reader->code, "R1");
        QTest::keyClick(form.reader->code, Qt::Key_Return);
        clickCell(form, 3, 2);
        QTest::keyClicks(form.txtEntry, "moderate");
        clickCell(form, 2, 6);
        QTest::keyClicks(form.txtEntry, "hypo");
        QTest::keyClick(form.txtEntry, Qt::Key_Escape);
        form.SSTab1->setCurrentIndex(2);
        type(form.rtfInterpretation, "Concentric LVH.");
        QTest::mouseClick(form.cmdPrint, Qt::LeftButton);
        EXPECT_FALSE(form.isVisible());
        return 0;
    });
    QStringList captions;
    QString html;
    QTemporaryDir folder;
    ws.onModal("frmReportViewer", [&](QWidget* w) {
        captions << w->windowTitle();
        html = ws.session().gReport->html();
        ws.session().gReport->savePdf(folder.filePath("echo.pdf"));
        return 0;
    });
    results::desk::frmResultEntry& worklist = results::desk::frmResultEntry::instance();
    worklist.Form_Load();
    worklist.show();
    worklist.mfgrdPatient->setCurrentCell(1, 0);
    QTest::keyClick(worklist.mfgrdPatient, Qt::Key_Return);
    worklist.hide();

    EXPECT_EQ(ws.messageTexts(), QStringList{"Data Successfully Saved."});
    ASSERT_EQ(study.calls.size(), 1);
    EXPECT_EQ(one(ws.db(), "SELECT Result01 || '/' || Result02 || '/' || Result09 || '/' || Valve07 || '/' || Wall04 FROM tbhrt_2dEcho"),
              "4.8/3.1/5.2/moderate/hypo");
    EXPECT_EQ(one(ws.db(), "SELECT RequestStatus FROM Cardio..tbHrtMaster"), "W");
    ASSERT_EQ(captions, QStringList{"2-D Echocardiogram Report"});
    EXPECT_EQ(ws.session().gReport->parameterValue(0).toString(), "Q1");
    EXPECT_EQ(ws.session().gReport->parameterValue(1).toString(), "");
    for (const char* printed : {"2-D ECHOCARDIOGRAM REPORT", "ST. LUKE OF THE HILLS HOSPITAL", "CRUZ, PEDRO LIM", "4.8", "3.1", "5.2",
                                "5`4", "Excellent: X", "moderate", "hypo", "LVFW", "RVIW", "Concentric LVH.", "ANA  SANTOS, M.D."})
        EXPECT_TRUE(html.contains(QLatin1String(printed))) << printed;
    QFile pdf(folder.filePath("echo.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5).startsWith("%PDF"));
}

INSTANTIATE_TEST_SUITE_P(Backends, Client2dEchoTest, ::testing::ValuesIn(support::backends()), support::backendName);

// The demo catalogue reaches the form: at a PERAN workstation its waiting
// client 2-D echo opens the client edition.
class Client2dEchoDemoTest : public ::testing::TestWithParam<support::Backend> {};

TEST_P(Client2dEchoDemoTest, TheDemosWaiting2dEchoOpensTheClientFormAtPeran)
{
    support::Workstation ws(support::onBackend(GetParam(), true));
    ws.session().gClientName = QStringLiteral("PERAN");
    installClient2dEchoForms();
    QStringList seen;
    ws.onModal("frm_2dEcho", [&](QWidget* w) {
        auto& form = static_cast<frm_2dEcho&>(*w);
        form.show();
        seen << form.patient->txtLname->text() << form.doctor->code->text() << form.hospital->txtRequestNum->text();
        static_cast<QDialog*>(w)->reject();
        return 0;
    });
    EXPECT_EQ(openNewResult("P000016", "O0000016", "PE000001", {}), Dispatched::Form);
    EXPECT_EQ(seen, (QStringList{"ONEIL", "0002", "PE000001"}));
}

INSTANTIATE_TEST_SUITE_P(Backends, Client2dEchoDemoTest, ::testing::ValuesIn(support::backends()), support::backendName);

} // namespace
