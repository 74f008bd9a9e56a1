// Previous results searched and reprinted by their old letters, and the
// interpretation picker in each of its selector modes.
#include "platform/db/procedures.h"
#include "platform/report/report.h"
#include "platform/report/report_template.h"
#include "results/ecg/frm_add_ecg.h"
#include "results/desk/frm_interpretation.h"
#include "results/desk/frm_search_previous.h"
#include "results/framework/result_fixture.h"
#include "results/framework/result_form_interface.h"
#include "results/desk/result_inquiry_openers.h"
#include "session/window_openers.h"
#include "support/call_recorder.h"
#include "support/workstation.h"

#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace results;
using namespace results::desk;

// Runs each test once per backend, on a workstation whose database holds two old results and whose
// report viewer is replaced by a hook. A test drives the real search window with keys and clicks,
// then compares the grid, the messages and the lines collected in previews.
class PreviousResultsTest : public ::testing::TestWithParam<support::Backend> {
protected:
    PreviousResultsTest() : ws(support::onBackend(GetParam()))
    {
        // CRUZ begins CRUZADO, so one typed name can find both patients, while hospital and ID
        // numbers tell them apart. The letters differ on purpose: D has a report to reprint and X
        // has none.
        ws.db().execute("INSERT INTO Cardio..tbHrtOldResults (RequestNum, HospNum, IdNum, LastName, FirstName, ExamName, ResultDate, FormType) "
                        "VALUES ('O1', 'H1', 'A1', 'CRUZ', 'PEDRO', 'ECHO', ?, 'D'), ('O2', 'H2', 'A2', 'CRUZADO', 'LIA', 'ECG', ?, 'X')",
                        {QDateTime(QDate(2019, 5, 1), QTime(0, 0)), QDateTime(QDate(2019, 6, 1), QTime(0, 0))});
        installResultInquiry();
        // The reports folder is set for the whole process, not for this fixture, so the destructor
        // has to put it back to empty.
        platform::report::setReportsFolder(QStringLiteral(QUELLIX_SOURCE_DIR "/Reports"));
        // Stands in for the viewer's modal loop: it notes what would have been previewed and
        // returns at once, so the click on Print comes back to the test. The note joins window
        // title, report name and first parameter, as in "Result Echo", "Old_2DechoResult.rpt" and
        // "O1".
        ws.onModal("frmReportViewer", [this](QWidget* w) {
            previews << w->windowTitle() + " " + ws.session().gReport->name() + " " + ws.session().gReport->parameterValue(0).toString();
            return 0;
        });
    }
    ~PreviousResultsTest() override
    {
        platform::report::setReportsFolder({});
        // The window a test closed goes, as the event loop would let it, before the next test opens one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The opener returns nothing, so the window is looked up among the application's top-level
    // widgets by its type. The first match wins, which is why the destructor flushes deferred
    // deletes: a closed window still waiting for deletion could be found in place of the new one.
    // Throwing keeps the returned reference valid.
    frmSearchPrevious& window()
    {
        session::windows().open<void()>("frmSearchPrevious");
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* found = qobject_cast<frmSearchPrevious*>(w))
                return *found;
        throw std::runtime_error("frmSearchPrevious did not open");
    }

    support::Workstation ws;
    // One line per preview, in the order printed. A print that ends in a message adds nothing
    // here.
    QStringList previews;
};

TEST_P(PreviousResultsTest, SearchesByTheChosenModeAndPrintsByTheOldLetter)
{
    frmSearchPrevious& w = window();
    EXPECT_EQ(w.grdPatient->TextMatrix(0, 3), "Request #  ");
    // Mode 0 searches by name, 1 by ID number and 2 by hospital number. "CRUZ" in mode 0 finds O1
    // and O2, since the name need only begin that way. The unknown H9 expects one empty string,
    // because the grid keeps a single blank row under its headings.
    struct Case {
        int mode;
        const char* typed;
        QStringList requests;
    } cases[] = {{0, "CRUZ", {"O1", "O2"}}, {1, "A2", {"O2"}}, {2, "H1", {"O1"}}, {2, "H9", {""}}};
    // All cases share one window, so each also checks that the rows of the search before it are
    // gone. Row 0 holds the headings, hence the reading from row 1.
    for (const Case& c : cases) {
        w.cboSearchBy->setCurrentIndex(c.mode);
        w.txtTextSearch->clear();
        QTest::keyClicks(w.txtTextSearch, c.typed);
        QTest::keyClick(w.txtTextSearch, Qt::Key_Return);
        QStringList shown;
        for (int r = 1; r < w.grdPatient->Rows(); ++r)
            shown << w.grdPatient->TextMatrix(r, 3);
        EXPECT_EQ(shown, c.requests) << c.typed;
        EXPECT_EQ(w.grdPatient->TextMatrix(0, 7), "Form Type");
    }
    // Found nothing: printing the empty row says so.
    QTest::mouseClick(w.cmdPrint, Qt::LeftButton);
    // The same name search as the first case, this time started by the button instead of the
    // Return key.
    w.cboSearchBy->setCurrentIndex(0);
    w.txtTextSearch->clear();
    QTest::keyClicks(w.txtTextSearch, "CRUZ");
    QTest::mouseClick(w.cmdSearch, Qt::LeftButton);
    // Row 1 is O1 with letter D, which prints the old echo report. Row 2 is O2 with letter X,
    // which has no report and gives the same message as the blank row. That makes one preview and
    // two messages in all.
    w.grdPatient->setCurrentCell(1, 4);
    QTest::mouseClick(w.cmdPrint, Qt::LeftButton);
    w.grdPatient->setCurrentCell(2, 4);
    QTest::mouseClick(w.cmdPrint, Qt::LeftButton);
    EXPECT_EQ(previews, QStringList{"Result Echo Old_2DechoResult.rpt O1"});
    EXPECT_EQ(ws.messageTexts(), (QStringList{"No previous result found.", "No previous result found."}));
    w.close();
}

TEST_P(PreviousResultsTest, EveryMatchIsListedAsTheListScrollsToItsEnd)
{
    // More results of one patient than an earlier cut-off of 500 rows let through, oldest first.
    QStringList values, expected;
    QVariantList params;
    // The requests run from S000 to S519, each dated a day after the one before. Names are equal
    // throughout, so date order and request order agree and expected can be built in the same
    // loop.
    for (int i = 0; i < 520; ++i) {
        const QString request = QStringLiteral("S%1").arg(i, 3, 10, QLatin1Char('0'));
        values << "(?, 'H7', 'A7', 'SANTOS', 'ANA', 'ECG', ?, 'E')";
        params << request << QDateTime(QDate(2018, 1, 1).addDays(i), QTime(0, 0));
        expected << request;
    }
    ws.db().execute("INSERT INTO Cardio..tbHrtOldResults (RequestNum, HospNum, IdNum, LastName, FirstName, ExamName, ResultDate, FormType) "
                    "VALUES " + values.join(", "), params);
    // Has to exist before the search, so that the first read is counted with the later ones.
    support::CallRecorder reads("AAA_SearchOldPatients");
    frmSearchPrevious& w = window();
    QTest::keyClicks(w.txtTextSearch, "SANTOS");
    QTest::keyClick(w.txtTextSearch, Qt::Key_Return);
    const auto listed = [&w] {
        QStringList out;
        for (int r = 1; r < w.grdPatient->Rows(); ++r)
            out << w.grdPatient->TextMatrix(r, 3);
        return out;
    };
    // The size of the first read is taken from the window instead of being written down, so the
    // checks below hold for another page size as long as it stays under 520.
    const int firstRead = int(listed().size());
    EXPECT_LT(firstRead, 520) << "the list is read as it scrolls, not at once";
    EXPECT_EQ(listed(), expected.mid(0, firstRead));
    EXPECT_EQ(w.grdPatient->Cols(), 8) << "the next page's key is not shown";
    // Another workstation deletes the last row read: the list goes on after it.
    const QString gone = expected[firstRead - 1];
    // The deleted row is the one the next page is counted from. Its key must serve as a place in
    // the order, not as a row to be found again. Continuing by row count would skip one: after 100
    // rows read and S099 deleted, the 101st remaining row is S101, not S100.
    ws.db().execute("DELETE FROM Cardio..tbHrtOldResults WHERE RequestNum = ?", {gone});
    // A window made taller than the rows read shows the rows that follow.
    const QSize size = w.size();
    // No scrolling takes place here: the extra height alone has to bring further rows. Events are
    // processed so that the resize reaches the grid before the rows are counted.
    w.resize(size.width(), 4000);
    QApplication::processEvents();
    EXPECT_GT(listed().size(), firstRead);
    w.resize(size);
    // Paging down the list brings the rest, in order, each once.
    w.grdPatient->setFocus();
    // Row 520 is the last result, as row 0 holds the headings. The limit of 600 presses ends the
    // loop if the list stops growing, so the comparison below fails instead of the test hanging.
    for (int press = 0; press < 600 && w.grdPatient->Row() < 520; ++press) {
        QTest::keyClick(w.grdPatient, Qt::Key_PageDown);
        QApplication::processEvents();
    }
    // The deleted request is still expected, because it was read into the grid before it was
    // deleted and later pages add to the rows already there.
    EXPECT_EQ(listed(), expected);
    // The last date is 1 January 2018 plus 519 days: 365 lead to 1 January 2019, and the other 154
    // to 4 June.
    EXPECT_EQ(w.grdPatient->TextMatrix(520, 6), "06/04/2019");
    // With the current row already the last one, another Page Down must not call the procedure
    // again, not even for an empty page.
    const qsizetype calls = reads.calls.size();
    QTest::keyClick(w.grdPatient, Qt::Key_PageDown);
    QApplication::processEvents();
    EXPECT_EQ(reads.calls.size(), calls) << "nothing is left to read";
    // A row that arrived by scrolling prints like any other.
    QTest::mouseClick(w.cmdPrint, Qt::LeftButton);
    EXPECT_EQ(previews, QStringList{"Result ECG Old_EcgResult.rpt S519"});
    // A new search starts the list afresh.
    w.txtTextSearch->clear();
    QTest::keyClicks(w.txtTextSearch, "SANTOS");
    QTest::keyClick(w.txtTextSearch, Qt::Key_Return);
    // A fresh search no longer finds the deleted request, so the first page reaches one request
    // further. With pages of 100 it would be S000 to S098 and then S100.
    expected.removeOne(gone);
    EXPECT_EQ(listed(), expected.mid(0, firstRead));
    w.close();
}

// Works on the procedure directly, without the window. The rows are inserted out of order, so
// insertion order cannot pass for sorting. T0 has no last name and is reached by hospital number
// alone, while T5 (TANG) and T6 (TA) check names that begin alike.
TEST_P(PreviousResultsTest, PagesFollowEachOtherByTheListsOrderThroughTiesAndBlanks)
{
    // Same names, same dates and blank first names and dates, so only the
    // whole order, the request number last, tells where a page ends.
    ws.db().execute("INSERT INTO Cardio..tbHrtOldResults (RequestNum, HospNum, IdNum, LastName, FirstName, ExamName, ResultDate, FormType) VALUES "
                    "('T4', 'H5', 'A5', 'TAN', 'ANA', 'ECG', ?, 'E'), ('T2', 'H5', 'A5', 'TAN', 'ANA', 'ECG', ?, 'E'), "
                    "('T9', 'H5', 'A5', 'TAN', 'ANA', 'ECG', NULL, 'E'), ('T1', 'H5', 'A5', 'TAN', NULL, 'ECG', ?, 'E'), "
                    "('T7', 'H5', 'A5', 'TAN', NULL, 'ECG', NULL, 'E'), ('T3', 'H5', 'A5', 'TAN', 'BEN', 'ECG', ?, 'E'), "
                    "('T8', 'H5', 'A5', 'TAN', 'ANA', 'ECG', ?, 'E'), ('T5', 'H5', 'A5', 'TANG', 'ANA', 'ECG', NULL, 'E'), "
                    "('T6', 'H6', 'A6', 'TA', 'ZOE', 'ECG', ?, 'E'), ('T0', 'H5', 'A5', NULL, 'ANA', 'ECG', ?, 'E')",
                    {QDateTime(QDate(2019, 1, 1), QTime(0, 0)), QDateTime(QDate(2019, 1, 1), QTime(0, 0)), QDateTime(QDate(2018, 1, 1), QTime(0, 0)),
                     QDateTime(QDate(2017, 1, 1), QTime(0, 0)), QDateTime(QDate(2020, 1, 1), QTime(0, 0)), QDateTime(QDate(2016, 1, 1), QTime(0, 0)),
                     QDateTime(QDate(2015, 1, 1), QTime(0, 0))});
    const auto requests = [](const platform::db::Rows& rows) {
        QStringList out;
        for (int r = 0; r < rows.size(); ++r)
            out << rows[r].text(u"Request #");
        return out;
    };
    // "TAN" finds eight rows, TANG among them. "TA" finds nine, every row with a last name, and
    // hospital H5 finds nine, every row but T6.
    for (const auto& [mode, text] : {std::pair{"0", "TAN"}, std::pair{"0", "TA"}, std::pair{"2", "H5"}}) {
        // Called without a page size, the procedure gives the whole list at once, which is the
        // yardstick for the paged reads. The size check keeps two empty lists from passing as
        // equal.
        const QStringList all = requests(ws.db().call("AAA_SearchOldPatients", {mode, text}));
        ASSERT_GE(all.size(), 8) << text;
        // Size 1 puts a page boundary after every row, so each tie and each blank has to be
        // crossed by key. Size 100 holds the whole list in one page.
        for (const int size : {1, 2, 3, 100}) {
            QStringList paged;
            // The key starts as a null string, which asks for the first page.
            for (QString last;;) {
                const auto page = ws.db().call("AAA_SearchOldPatients", {mode, text, QString::number(size), last});
                paged += requests(page);
                // A page shorter than asked for is the last. Eight rows by two give four full
                // pages and then an empty fifth that ends the loop. The second condition stops a
                // key that does not advance: the list grows past its full length and the
                // comparison fails.
                if (page.size() < size || paged.size() > all.size())
                    break;
                last = page[page.size() - 1].text(u"Next Page");
            }
            EXPECT_EQ(paged, all) << mode << " " << text << " by " << size;
        }
    }
    // T2 and T4 share name and date and were inserted as T4, T2, so the request number alone puts
    // T2 first. T8 has the same name but a date a year later, so it follows them.
    const QStringList tan = requests(ws.db().call("AAA_SearchOldPatients", {"0", "TAN"}));
    EXPECT_EQ(tan.mid(tan.indexOf("T2"), 3), (QStringList{"T2", "T4", "T8"})) << "ties go by request number";
    // A page is a count of rows.
    EXPECT_THROW(ws.db().call("AAA_SearchOldPatients", {"0", "TAN", "-1", ""}), platform::db::DbError);
}

// A thousand rows leave plenty unread after three pages, so a scroll that read more than its share
// would show in both the call count and the row count.
TEST_P(PreviousResultsTest, OneScrollToTheEndReadsOnePage)
{
    QStringList values;
    QVariantList params;
    for (int i = 0; i < 1000; ++i) {
        values << "(?, 'H8', 'A8', 'LIM', 'ROSA', 'ECG', ?, 'E')";
        params << QStringLiteral("L%1").arg(i, 4, 10, QLatin1Char('0')) << QDateTime(QDate(2015, 1, 1).addDays(i), QTime(0, 0));
    }
    ws.db().execute("INSERT INTO Cardio..tbHrtOldResults (RequestNum, HospNum, IdNum, LastName, FirstName, ExamName, ResultDate, FormType) "
                    "VALUES " + values.join(", "), params);
    support::CallRecorder reads("AAA_SearchOldPatients");
    frmSearchPrevious& w = window();
    QTest::keyClicks(w.txtTextSearch, "LIM");
    QTest::keyClick(w.txtTextSearch, Qt::Key_Return);
    QApplication::processEvents();
    // Taken after the events of the search have run, so reads that belong to opening and filling
    // the list are not charged to the first scroll.
    const qsizetype searched = reads.calls.size();
    const int firstRows = w.grdPatient->Rows();
    QScrollBar& bar = *w.grdPatient->verticalScrollBar();
    for (int scroll = 1; scroll <= 3; ++scroll) {
        // The thumb dragged to the end of the bar.
        bar.triggerAction(QAbstractSlider::SliderToMaximum);
        // Two rounds of events give work queued during the first a chance to run, so a second read
        // set off by the first would be counted too.
        QApplication::processEvents();
        QApplication::processEvents();
        EXPECT_EQ(reads.calls.size(), searched + scroll) << "scroll " << scroll;
        EXPECT_EQ(w.grdPatient->Rows(), firstRows + 100 * scroll);
        // The thumb must not stay at the end once rows are added below it. Otherwise the next drag
        // to the end would be no movement, or the list could go on reading by itself.
        EXPECT_LT(bar.value(), bar.maximum()) << "the rows read are below the end shown";
    }
    // The request index is two less than Rows(): one for the heading row and one because requests
    // count from 0. With 401 grid rows, the last is row 400 and holds L0399.
    EXPECT_EQ(w.grdPatient->TextMatrix(w.grdPatient->Rows() - 1, 3), QStringLiteral("L%1").arg(w.grdPatient->Rows() - 2, 4, 10, QLatin1Char('0')));
    w.close();
}

INSTANTIATE_TEST_SUITE_P(Backends, PreviousResultsTest, ::testing::ValuesIn(support::backends()), support::backendName);

// Leaves exactly two interpretations in the table, so that a full list has three grid rows with
// its headings. Each test opens the picker through pick() and acts on it while it shows.
class InterpretationPickerTest : public ::testing::TestWithParam<support::Backend> {
protected:
    InterpretationPickerTest() : ws(support::onBackend(GetParam()))
    {
        ws.db().execute("DELETE FROM Build_File..tbcoHSNormalValues");
        ws.db().execute("INSERT INTO Build_File..tbcoHSNormalValues (Code, Description, Interpretation) VALUES "
                        "('N1', 'NORMAL ECHO', 'Normal study.'), ('L1', 'LVH', 'Left ventricular hypertrophy.')");
        installResultInquiry();
    }

    // Opens the picker through the registry with the selector, runs `use` on it, and answers its Interpretation.
    QString pick(const QString& ecgExam, std::function<void(frmInterpretation&)> use)
    {
        // The hook takes the place of the modal loop: it shows the picker so that keys and clicks
        // reach it, lets the test act, and hands the dialog's result to the opener. The cast is
        // unchecked and relies on the name frmInterpretation belonging to that class.
        ws.onModal("frmInterpretation", [use](QWidget* w) {
            auto& picker = static_cast<frmInterpretation&>(*w);
            picker.show();
            use(picker);
            const int result = picker.result();
            picker.hide();
            return result;
        });
        return session::windows().open<QString(const QString&)>("frmInterpretation", ecgExam);
    }

    support::Workstation ws;
};

TEST_P(InterpretationPickerTest, EachSelectorShowsItsListAndHandsBackOnlyWhereItSays)
{
    int searches = 0;
    // The procedure is copied out before its name is registered again, so the counting wrapper can
    // still call it. The wrapper refers to locals of this test, which is why the original is
    // registered again at the end.
    const platform::db::Procedure real = *platform::db::findProcedure("Cardio..sp_hrtsearchinterpretation");
    platform::db::registerProcedure("Cardio..sp_hrtsearchinterpretation", [&](platform::db::Connection& c, const QVariantList& a) {
        ++searches;
        return real(c, a);
    });
    // A known starting value for the shared interpretation. The first OK has to replace it, and
    // the later picks show whether it was left alone.
    sharedInterpretation().setInterpretation("earlier");
    // Mode "3": a search hides the fourth column; the pick is column 2 of the row.
    EXPECT_EQ(pick("3",
                   [](frmInterpretation& p) {
                       // The interpretation column has width 0: it is out of sight, yet its text
                       // can still be picked.
                       EXPECT_EQ(p.mfgrdPatient->ColWidth(2), 0);
                       QTest::keyClicks(p.txtSearch, "lv");
                       EXPECT_EQ(p.txtSearch->text(), "LV");
                       QTest::keyClick(p.txtSearch, Qt::Key_Return);
                       // The headings and the one row whose description begins with LV.
                       EXPECT_EQ(p.mfgrdPatient->Rows(), 2);
                       EXPECT_EQ(p.mfgrdPatient->ColWidth(3), 0);
                       p.mfgrdPatient->setCurrentCell(1, 0);
                       QTest::mouseClick(p.cmdOK, Qt::LeftButton);
                   }),
              "Left ventricular hypertrophy.");
    // Cancel, and a mode that hands nothing back, keep the last pick.
    EXPECT_EQ(pick("3", [](frmInterpretation& p) { QTest::mouseClick(p.cmdCancel, Qt::LeftButton); }), "Left ventricular hypertrophy.");
    // OK closes the dialog as accepted here too, so an unchanged interpretation comes from the
    // mode and not from a cancelled dialog.
    EXPECT_EQ(pick("2",
                   [](frmInterpretation& p) {
                       EXPECT_EQ(p.mfgrdPatient->Cols(), 2);
                       p.mfgrdPatient->setCurrentCell(2, 0);
                       QTest::mouseClick(p.cmdOK, Qt::LeftButton);
                       EXPECT_EQ(p.result(), QDialog::Accepted);
                   }),
              "Left ventricular hypertrophy.");
    // The caller's "True": the full list with its third column hidden, and no search.
    const int before = searches;
    EXPECT_EQ(pick("True",
                   [](frmInterpretation& p) {
                       EXPECT_EQ(p.mfgrdPatient->Cols(), 3);
                       EXPECT_EQ(p.mfgrdPatient->ColWidth(2), 0);
                       // The search button is pressed in earnest: the counter compared below shows
                       // that the procedure was not reached. Escape then closes the dialog as
                       // rejected.
                       QTest::mouseClick(p.tlbSearch, Qt::LeftButton);
                       QTest::keyClick(p.txtSearch, Qt::Key_Escape);
                       EXPECT_EQ(p.result(), QDialog::Rejected);
                   }),
              "Left ventricular hypertrophy.");
    EXPECT_EQ(searches, before);
    // A search without rows leaves the list as it was.
    pick("2", [](frmInterpretation& p) {
        QTest::keyClicks(p.txtSearch, "zz");
        QTest::keyClick(p.txtSearch, Qt::Key_Return);
        EXPECT_EQ(p.mfgrdPatient->Rows(), 3);
        QTest::mouseClick(p.cmdCancel, Qt::LeftButton);
    });
    platform::db::registerProcedure("Cardio..sp_hrtsearchinterpretation", real);
}

// The ECG list hands its pick to the ECG result form on screen, in place of
// what its interpretation held.
TEST_P(InterpretationPickerTest, TheEcgListReplacesTheOpenEcgFormsInterpretation)
{
    results_test::seedRequest(ws.db());
    installEcgForms();
    QString interpretation;
    // The picker is opened inside the ECG form's own hook, so the form is still on screen when the
    // pick is handed over. The editor is read before the form closes.
    ws.onModal("frmAddECG", [&](QWidget* w) {
        auto* form = static_cast<frmAddECG*>(w);
        form->show();
        // The editor's tab has to be in front before the editor can take the focus and the typed
        // text.
        form->tabDetails->setCurrentIndex(1);
        form->rtfInterpretation->setFocus();
        // Text already present makes the difference visible: an appended or inserted pick would
        // leave "typed before" in the result.
        QTest::keyClicks(form->rtfInterpretation, "typed before");
        pick("1", [](frmInterpretation& p) {
            QTest::keyClicks(p.txtSearch, "lv");
            QTest::keyClick(p.txtSearch, Qt::Key_Return);
            p.mfgrdPatient->setCurrentCell(1, 0);
            QTest::mouseClick(p.cmdOK, Qt::LeftButton);
        });
        interpretation = form->rtfInterpretation->toPlainText();
        form->close();
        return 0;
    });
    auto form = ResultForms::make("frmAddECG");
    openResultForm(*form, {std::nullopt, false, "H1", "V1", "Q1"});
    EXPECT_EQ(interpretation, "Left ventricular hypertrophy.");
}

INSTANTIATE_TEST_SUITE_P(Backends, InterpretationPickerTest, ::testing::ValuesIn(support::backends()), support::backendName);

} // namespace
