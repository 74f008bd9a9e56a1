// The result inquiry as a clerk uses it: the patient search and its cash
// flag, the list of one patient's results, View, the echo-format menu, the
// viewer's reports, and every report of the inquiry rendered from demo data.
#include "platform/core/age.h"
#include "platform/db/procedures.h"
#include "platform/report/report.h"
#include "platform/report/report_template.h"
#include "results/desk/cls_heart_viewer.h"
#include "results/desk/frm_entry.h"
#include "results/desk/frm_result_inq.h"
#include "results/desk/frm_result_inquiry.h"
#include "results/framework/recorded_forms.h"
#include "results/framework/result_inquiry_access.h"
#include "results/framework/result_fixture.h"
#include "results/desk/result_inquiry_openers.h"
#include "session/window_openers.h"
#include "support/call_recorder.h"
#include "support/failing_procedure.h"

#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace results;
using namespace results::desk;
using results_test::one;
using namespace platform::ui;

// Flattens bound arguments to strings so a whole call can be compared at once. A null value comes
// out as an empty string, so null and "" count as equal here.
QStringList texts(const QVariantList& values)
{
    QStringList out;
    for (const QVariant& v : values)
        out << v.toString();
    return out;
}

// Runs each test once per database backend. googletest builds a new fixture for each test, so a
// test may delete or rewrite the seeded rows without disturbing the next one.
class ResultInquiryTest : public ::testing::TestWithParam<support::Backend> {
protected:
    // Two patients matter to the tests. H1 owns Q1 to Q3, which the list shows in grid rows 1 to
    // 3; W1 is added to the cash patient table and owns Q4. Q3's letter is stored as "B " with a
    // trailing blank, which the letter tests rely on.
    ResultInquiryTest() : ws(support::onBackend(GetParam()))
    {
        auto& db = ws.db();
        results_test::seedRequest(db);
        db.execute("INSERT INTO Patient_Data..tbCashPatient (HospNum, LastName, FirstName, Age, Sex) VALUES ('W1', 'CRUZ', 'LINA', '30', 'F')");
        logBook("Q1", "H1", "I", "2026-12-20 09:00:00");
        logBook("Q2", "H1", "R", "2026-12-21 09:00:00");
        logBook("Q3", "H1", "B ", "2026-12-22 09:00:00");
        logBook("Q4", "W1", "D", "2026-12-22 10:00:00");
        installResultInquiry();
        platform::report::setReportsFolder(QStringLiteral(QUELLIX_SOURCE_DIR "/Reports"));
    }
    // The reports folder is set through a free function and so outlives the fixture; it is put
    // back to empty here to keep it from carrying over into other tests.
    ~ResultInquiryTest() override { platform::report::setReportsFolder({}); }

    // Visit, exam and user are the same for each row, so rows differ only in request, patient,
    // letter and date. `transDate` must match the format string exactly, or QDateTime::fromString
    // gives an invalid date. The letter is bound as passed, trailing blank included.
    void logBook(const char* request, const char* hospNum, const char* letter, const char* transDate)
    {
        ws.db().execute("INSERT INTO Cardio..tbHrtLogBook (RequestNum, HospNum, IdNum, ItemID, TransDate, FormType, UserID) "
                        "VALUES (?, ?, 'V1', 'ECG01', ?, ?, '1001')",
                        {request, hospNum, QDateTime::fromString(transDate, "yyyy-MM-dd HH:mm:ss"), letter});
    }

    // Opens the patient search from the main window's entry and runs `use` on it.
    void inquiry(std::function<void(frmResultInquiry&)> use)
    {
        // The handler has to be in place before the window is opened below, because the modal
        // window is driven from inside it. The cast relies on the window name belonging to
        // frmResultInquiry.
        ws.onModal("frmResultInquiry", [use](QWidget* w) {
            auto& window = static_cast<frmResultInquiry&>(*w);
            window.show();
            // Qt gives keyboard focus only to widgets of the active window, and a test calls
            // setFocus on the grid before pressing Return.
            QApplication::setActiveWindow(&window);
            use(window);
            return 0;
        });
        session::windows().open<void(const session::Placement&)>("frmResultInquiry", session::Placement{700, 2120});
    }

    support::Workstation ws;
};

// Checks what the stored procedure receives, not only what the grid shows. The four arguments are
// the mode letter, last name, first name and hospital number.
TEST_P(ResultInquiryTest, SearchSendsTheModeAndTheTypedTextAsThePartsOfAName)
{
    // In mode 0 the upper-cased text is split at the comma and nothing is trimmed: "cruz, pedro"
    // gives "CRUZ" and " PEDRO" with its blank. Without a comma the first name is empty. Mode 1
    // leaves both names empty and sends the whole text as the fourth argument.
    struct Case {
        int mode;
        const char* typed;
        QStringList args;
    } cases[] = {
        {0, "cruz,pedro", {"L", "CRUZ", "PEDRO", ""}},
        {0, "cruz, pedro", {"L", "CRUZ", " PEDRO", ""}},
        {0, "cruz", {"L", "CRUZ", "", ""}},
        {1, "h1", {"H", "", "", "H1"}},
    };
    // Must exist before the first search, since it collects the arguments of the calls made while
    // it is alive.
    support::CallRecorder search("Cardio..sp_Hrtgetpatient_WithResult");
    inquiry([&](frmResultInquiry& w) {
        EXPECT_FALSE(w.cmdProcess->isEnabled());
        for (const Case& c : cases) {
            w.cboSearchBy->setCurrentIndex(c.mode);
            // Typing appends to what the box holds, so the previous case's text is removed first.
            // This also shows that Process is disabled again whenever the box is empty.
            w.txtTextSearch->clear();
            EXPECT_FALSE(w.cmdProcess->isEnabled());
            QTest::keyClicks(w.txtTextSearch, c.typed);
            EXPECT_TRUE(w.cmdProcess->isEnabled());
            QTest::keyClick(w.txtTextSearch, Qt::Key_Return);
            // Guards the back() below, which may not be called on an empty container.
            ASSERT_FALSE(search.calls.empty());
            EXPECT_EQ(texts(search.calls.back()), c.args) << c.typed;
            EXPECT_EQ(w.mfgrdPatient->TextMatrix(1, 0), "H1") << c.typed;
        }
        EXPECT_EQ(w.mfgrdPatient->TextMatrix(1, 1), "CRUZ, PEDRO LIM");
        // One heading row plus one patient. After four searches that each found H1, this shows
        // that a search replaces the grid's rows and does not add to them.
        EXPECT_EQ(w.mfgrdPatient->Rows(), 2);
    });
    EXPECT_TRUE(ws.messageTexts().isEmpty());
}

// Follows the flag through three openings of the list: after a cash search, after a search that
// found nothing, and after a search of the patient file. The flag shows indirectly, through
// whether age and sex are filled in.
TEST_P(ResultInquiryTest, TheCashFlagBelongsToTheLastSearchThatFoundRows)
{
    // `first` is the last name, a slash, then age and sex run together, such as "CRUZ/46M", or
    // "CRUZ/" when both are blank. `second` is the grid's row count with the heading included, so
    // "2" means one result.
    std::vector<std::pair<QString, QString>> opened; // cash flag, age shown
    ws.onModal("frmResultInq", [&](QWidget* w) {
        auto& list = static_cast<frmResultInq&>(*w);
        opened.emplace_back(list.txtLname->text() + "/" + list.txtAge->text() + list.txtSex->text(),
                            QString::number(list.ssdbgrdExams->Rows()));
        return 0;
    });
    inquiry([&](frmResultInquiry& w) {
        QTest::keyClicks(w.txtTextSearch, "cruz");
        QTest::mouseClick(w.cmdCashPatient, Qt::LeftButton);
        EXPECT_EQ(w.mfgrdPatient->TextMatrix(1, 0), "W1");
        QTest::mouseClick(w.cmdProcess, Qt::LeftButton);
        // A search that finds nothing keeps the cash patient's flag and grid.
        QTest::keyClicks(w.txtTextSearch, "zzz");
        // The failed search reports "No patient data.", empties the box and so disables Process.
        // The list is therefore opened from the grid with Return instead.
        QTest::keyClick(w.txtTextSearch, Qt::Key_Return);
        EXPECT_EQ(w.txtTextSearch->text(), "");
        EXPECT_FALSE(w.cmdProcess->isEnabled());
        w.mfgrdPatient->setFocus();
        QTest::keyClick(w.mfgrdPatient, Qt::Key_Return);
        // The patient file's search: age and sex come from the patient master.
        QTest::keyClicks(w.txtTextSearch, "cruz");
        QTest::keyClick(w.txtTextSearch, Qt::Key_Return);
        QTest::mouseClick(w.cmdProcess, Qt::LeftButton);
        // With H1's results gone, Process reports "No results found." and opens no list, which is
        // why `opened` stays at three entries.
        ws.db().execute("DELETE FROM Cardio..tbHrtLogBook WHERE HospNum = 'H1'");
        QTest::mouseClick(w.cmdProcess, Qt::LeftButton);
    });
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_EQ(opened[0].first, "CRUZ/");
    EXPECT_EQ(opened[0].second, "2");
    EXPECT_EQ(opened[1].first, "CRUZ/");
    // The age is worked out from today's date so that the expectation does not go stale: born 2
    // May 1980, the patient is 45 on 1 May 2026 and 46 a day later.
    EXPECT_EQ(opened[2].first, QString("CRUZ/%1M").arg(platform::completedYears(QDate(1980, 5, 2), QDate::currentDate())));
    EXPECT_EQ(opened[2].second, "4");
    EXPECT_EQ(ws.messageTexts(), (QStringList{"No patient data.", "No results found."}));
}

// Opens the list of H1's results and runs `use` on it.
void listOf(support::Workstation& ws, const QString& hospNum, const QString& cash, std::function<void(frmResultInq&)> use)
{
    // The patient is whichever `hospNum` names; callers pass "Y" as the cash flag for W1 and "N"
    // for H1. Both values are set before Load, which fills the grid. The list lives on the stack,
    // so `use` must not keep a reference to it.
    frmResultInq list;
    list.setPatHospNum(hospNum);
    list.setCashPatient(cash);
    // A fatal assertion in a helper returns from the helper only: `use` is skipped, but the
    // calling test carries on with its own checks.
    ASSERT_TRUE(list.Load());
    list.show();
    use(list);
    (void)ws;
}

// Selects grid row `row` as a click does, then presses View.
void viewRow(frmResultInq& list, int row)
{
    // Row 0 is the heading, so results start at row 1. Moving the current cell from code is no
    // mouse click, hence the Click signal emitted by hand before View is pressed.
    list.ssdbgrdExams->setCurrentCell(row, 1);
    emit list.ssdbgrdExams->Click();
    QTest::mouseClick(list.tlbView, Qt::LeftButton);
}

// Q2, stored with letter R, opens frmEntry. The handler notes the request number and whether the
// form was asked to show a stored record, giving "Q2 new" here.
TEST_P(ResultInquiryTest, ListShowsOneRowPerResultAndViewOpensTheFreeTextFormByItsLetter)
{
    QString opened;
    ws.onModal("frmEntry", [&](QWidget* w) {
        auto& form = static_cast<frmEntry&>(*w);
        opened = form.RequestNumber() + (form.ShowRecord() ? " stored" : " new");
        return 0;
    });
    listOf(ws, "H1", "N", [&](frmResultInq& list) {
        EXPECT_EQ(openResultList(), &list);
        const auto& g = *list.ssdbgrdExams;
        EXPECT_EQ(g.Rows(), 4);
        EXPECT_EQ(g.TextMatrix(0, 1), "Trans. No.");
        EXPECT_EQ(g.TextMatrix(1, 1), "Q1");
        EXPECT_EQ(g.TextMatrix(2, 2), "12/21/2026 09:00:00 AM");
        EXPECT_EQ(g.TextMatrix(3, 3), "RESTING ECG");
        EXPECT_EQ(g.TextMatrix(3, 4), "1001");
        viewRow(list, 2);
        EXPECT_EQ(opened, "Q2 new");
        // The grid still shows Q1 after its row is deleted. View answers "No data found.", so it
        // looks the result up again and does not trust the grid.
        ws.db().execute("DELETE FROM Cardio..tbHrtLogBook WHERE RequestNum = 'Q1'");
        viewRow(list, 1);
    });
    EXPECT_EQ(ws.messageTexts(), QStringList{"No data found."});
}

TEST_P(ResultInquiryTest, ViewOpensTheStoredResultByItsLetterAsStored)
{
    auto& db = ws.db();
    // Stands in for the named forms and logs how each is created, filled and shown. The order of
    // the log entries is part of what the cases compare.
    results_test::RecordedForms forms{{"frm2dEcho", "frmVenousLower", "frmExamPackages", "frmEchoPedia"}};
    db.execute("INSERT INTO Build_File..tbCoHsExam (HsExamID, HSExam, FormType, isPackage) VALUES ('PK1', 'HEART PACKAGE', '', 1)");
    db.execute("INSERT INTO Cardio..tbHrtMaster (RequestNum, HospNum, IdNum, ItemID, PatientType, RequestStatus, TransDate) "
               "VALUES ('Q3', 'H1', 'V1', 'ECG01', 'O', 'W', ?)",
               {QDateTime(QDate(2026, 12, 22), QTime(9, 0))});
    // The first two cases differ only in the client name, yet one opens a form and the other just
    // the notice. The last two differ only in the exam: "B " matches no form for ECG01, but PK1 is
    // marked as a package, and a package opens frmExamPackages whatever its letter.
    struct Case {
        const char* client;
        const char* letter;
        const char* exam;
        QStringList log;
        QStringList messages;
    } cases[] = {
        {"NORBA", "A", "ECG01", {"new frm2dEcho", "ShowRecord=1", "PatHospNum=H1", "PatIdNum=V1", "PatRequestNum=Q3", "shown"}, {}},
        {"ZUNA", "A", "ECG01", {"notice"}, {}},
        {"ZUNA", "B", "ECG01", {"new frmVenousLower", "ShowRecord=1", "PatHospNum=H1", "PatIdNum=V1", "PatRequestNum=Q3", "shown"}, {}},
        // Stored with a trailing blank, the letter is no letter of the table.
        {"ZUNA", "B ", "ECG01", {}, {"No form available for this result."}},
        {"ZUNA", "B ", "PK1", {"new frmExamPackages", "PatExamID=PK1", "ShowRecord=1", "PatHospNum=H1", "PatIdNum=V1", "PatRequestNum=Q3", "shown"}, {}},
    };
    listOf(ws, "H1", "N", [&](frmResultInq& list) {
        for (const Case& c : cases) {
            // The list is loaded once, before the loop. Client, letter and exam change afterwards
            // and still take effect, so View reads them at each press. The exam is changed in both
            // tables that store it for the request.
            ws.session().gClientName = c.client;
            db.execute("UPDATE Cardio..tbHrtLogBook SET FormType = ? WHERE RequestNum = 'Q3'", {c.letter});
            db.execute("UPDATE Cardio..tbHrtMaster SET ItemID = ? WHERE RequestNum = 'Q3'", {c.exam});
            db.execute("UPDATE Cardio..tbHrtLogBook SET ItemID = ? WHERE RequestNum = 'Q3'", {c.exam});
            // Log and messages are emptied before each View so that the comparisons below see this
            // case alone.
            forms.log.clear();
            ws.clearMessages();
            viewRow(list, 3);
            EXPECT_EQ(forms.log, c.log) << c.client << " " << c.letter << " " << c.exam;
            EXPECT_EQ(ws.messageTexts(), c.messages) << c.letter;
        }
    });
}

TEST_P(ResultInquiryTest, AnEchoAtZunaPopsUpTheMenuWithTheStoredFormatDisabled)
{
    results_test::RecordedForms forms{{"frmEchoPedia", "frmEchoCardiosonogram"}};
    ws.session().gClientName = "ZUNA";
    ws.db().execute("INSERT INTO Cardio..tbhrtEchoFormat (RequestNum, EchoFormat) VALUES ('Q4', '1')");
    listOf(ws, "W1", "Y", [&](frmResultInq& list) {
        // Starts as true so that the check after View fails if the timer never gets to read the
        // real state.
        bool adultEnabled = true;
        // Queued before View is pressed, because View does not return while the pop-up is open.
        // The timer fires inside the menu's own event loop, reads the item's state and picks an
        // entry, which lets View finish.
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_EQ(menu, list.mnuEchoFormat);
            adultEnabled = list.mnuEchoAdult->isEnabled();
            menu->setActiveAction(list.mnuEchoPedia);
            QTest::keyClick(menu, Qt::Key_Return);
        });
        viewRow(list, 1);
        EXPECT_FALSE(adultEnabled);
        // Only the first three entries are compared: the form chosen in the menu, the request to
        // show a stored record, and the patient.
        EXPECT_EQ(forms.log.mid(0, 3), (QStringList{"new frmEchoPedia", "ShowRecord=1", "PatHospNum=W1"}));
        EXPECT_FALSE(list.mnuEchoAdult->isEnabled());
        // Dismissed, the pop-up opens the notice.
        forms.log.clear();
        // The earlier timer fired once and is spent, so this View needs its own; without it the
        // pop-up would stay open and block the test.
        QTimer::singleShot(0, [] { QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape); });
        viewRow(list, 1);
        EXPECT_EQ(forms.log, QStringList{"notice"});
    });
}

// Stored format "1" disables the adult item and "0" the pediatric one; a request without a stored
// format disables neither. A disabled item stays so after a choice is made, but a newly opened
// list starts with both enabled.
TEST_P(ResultInquiryTest, EchoFormatItemsAreDisabledByTheStoredFormatForTheRestOfTheList)
{
    auto& db = ws.db();
    db.execute("INSERT INTO Cardio..tbhrtEchoFormat (RequestNum, EchoFormat) VALUES ('Q4', '1'), ('Q1', '0')");
    // Unlike exec(), popup() returns at once, so the item states can be read straight afterwards
    // without a timer.
    const auto openMenu = [](frmResultInq& list) {
        list.mnuEchoFormat->popup(list.mapToGlobal(QPoint(10, 10)));
        list.mnuEchoFormat->hide();
    };
    listOf(ws, "W1", "Y", [&](frmResultInq& list) {
        list.ssdbgrdExams->setCurrentCell(1, 1);
        openMenu(list);
        EXPECT_FALSE(list.mnuEchoAdult->isEnabled());
        EXPECT_TRUE(list.mnuEchoPedia->isEnabled());
        list.mnuEchoPedia->trigger();
        openMenu(list);
        EXPECT_FALSE(list.mnuEchoAdult->isEnabled());
    });
    listOf(ws, "H1", "N", [&](frmResultInq& list) {
        EXPECT_TRUE(list.mnuEchoAdult->isEnabled());
        // Q2 is tried before Q1 so that both items are still untouched by any stored format when
        // it is checked.
        list.ssdbgrdExams->setCurrentCell(2, 1); // Q2 has no stored format
        openMenu(list);
        EXPECT_TRUE(list.mnuEchoAdult->isEnabled());
        EXPECT_TRUE(list.mnuEchoPedia->isEnabled());
        list.ssdbgrdExams->setCurrentCell(1, 1);
        openMenu(list);
        EXPECT_FALSE(list.mnuEchoPedia->isEnabled());
        list.mnuEchoAdult->trigger();
        EXPECT_FALSE(list.mnuEchoPedia->isEnabled());
    });
}

// Drives the viewer directly, letter by letter, and then once through the list's own button.
TEST_P(ResultInquiryTest, TheViewerPrintsTheReportsOfItsLettersAndNothingElse)
{
    std::vector<QString> shown;
    // Each preview is noted as window title, report name and first parameter, which is the request
    // number. If no report is set in the session, the last two parts stay empty and the comparison
    // fails.
    ws.onModal("frmReportViewer", [&](QWidget* w) {
        shown.push_back(w->windowTitle() + " | " + (ws.session().gReport ? ws.session().gReport->name() : QString()) + " | " +
                        (ws.session().gReport ? ws.session().gReport->parameterValue(0).toString() : QString()));
        return 0;
    });
    // Letter E previews two reports, the initial one before the final one. Letters are matched
    // exactly: "a" and "A " preview nothing although "A" does.
    struct Case {
        const char* letter;
        std::vector<QString> previews;
    } cases[] = {
        {"A", {"2-D Echocardiogram Report | Result2DEcho_BRV.rpt | Q1"}},
        {"B", {"Venous Duplex Study of the Lower Extremities | ResultVenousLower_BRV.rpt | Q1"}},
        {"D", {"ECG Report | ResultECG_BRV.rpt | Q1"}},
        {"E", {"Treadmill Exercise Test | ResultTreadmill_InitialBRV.rpt | Q1", "Treadmill Exercise Test | ResultTreadmill_FinalBRV.rpt | Q1"}},
        {"G", {"Holter Report | ResultHolter_BRV.rpt | Q1"}},
        {"J", {"Arterial Duplex Study (Lower Extremity) | ResultArterialLower_BRV.rpt | Q1"}},
        {"K", {"Cerebrovascular Investigation | ResultCarotid_BRV.rpt | Q1"}},
        {"C", {}},
        {"a", {}},
        {"A ", {}},
    };
    for (const Case& c : cases) {
        shown.clear();
        ws.db().execute("UPDATE Cardio..tbHrtLogBook SET FormType = ? WHERE RequestNum = 'Q1'", {c.letter});
        sharedHeartViewer().ViewHeartResult("Q1");
        EXPECT_EQ(shown, c.previews) << c.letter;
    }
    shown.clear();
    // Q9 is not in the log book, and an unknown request opens no viewer.
    sharedHeartViewer().ViewHeartResult("Q9");
    EXPECT_TRUE(shown.empty());
    // From the list, the request number as the list shows it.
    ws.db().execute("UPDATE Cardio..tbHrtLogBook SET FormType = 'A' WHERE RequestNum = 'Q1'");
    listOf(ws, "H1", "N", [&](frmResultInq& list) {
        // The current cell is in column 3, the exam name, yet the report must be for Q1: the
        // button takes the request number from the row, not from the selected cell.
        list.ssdbgrdExams->setCurrentCell(1, 3);
        QTest::mouseClick(list.tlbViewResult, Qt::LeftButton);
    });
    EXPECT_EQ(shown, std::vector<QString>{"2-D Echocardiogram Report | Result2DEcho_BRV.rpt | Q1"});
    // Messages are not cleared during this test, so this also covers the letters without a report
    // and the unknown request: they are passed over silently.
    EXPECT_TRUE(ws.messageTexts().isEmpty()) << ws.messageTexts().join("\n").toStdString();
}

// ResultInquiryAccess takes no list as argument. It has to find the open one itself or, when there
// is none, build a new one for the last patient.
TEST_P(ResultInquiryTest, AResultFormClosingShowsTheListAgainOrClosesIt)
{
    {
        // The inner block destroys this list before the second half begins, so the later show()
        // cannot simply bring it back.
        frmResultInq list;
        list.setPatHospNum("H1");
        list.setCashPatient("N");
        ASSERT_TRUE(list.Load());
        list.show();
        list.hide();
        ResultInquiryAccess::show();
        EXPECT_TRUE(list.isVisible());
        ResultInquiryAccess::close();
        EXPECT_FALSE(list.isVisible());
    }
    // Once closed, the list opens anew for the patient it last listed, without waiting.
    ResultInquiryAccess::show();
    // A QPointer becomes null when its window is destroyed, which is what the last check of this
    // test relies on.
    QPointer<frmResultInq> again = openResultList();
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->isVisible());
    // A modal window would have held up show() until it was closed; this one returns with the list
    // still open.
    EXPECT_FALSE(again->isModal());
    EXPECT_EQ(again->txtHospNum->text(), "H1");
    EXPECT_EQ(again->ssdbgrdExams->Rows(), 4);
    ResultInquiryAccess::close();
    // Deferred deletion waits for an event loop, and none is running here, so the pending delete
    // is delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(again);
}

INSTANTIATE_TEST_SUITE_P(Backends, ResultInquiryTest, ::testing::ValuesIn(support::backends()), support::backendName);

// Every report of the inquiry, the free-text result and the old results,
// rendered to PDF from a stored result of each kind.
class InquiryReportsTest : public ::testing::TestWithParam<support::Backend> {};

// Unlike the other suite, this one has an empty fixture, so the test builds its own workstation,
// stores one result per kind of report and renders all templates from them.
TEST_P(InquiryReportsTest, EveryTemplateRendersItsStoredResult)
{
    support::Workstation ws(support::onBackend(GetParam()));
    auto& db = ws.db();
    results_test::seedRequest(db);
    db.call("Cardio..sp_hrtaddlogbook", QVariantList{"0", "H1", "V1", "Q1", "ECG01", "12/20/2026", QDate(2026, 12, 21), "O", "1001",
                                                     "D1", "A", "R1", "", "", "", "1001"});
    // Supplies the name expected as "DELA CRUZ, ANA" in the patient lines of the reports.
    db.execute("UPDATE Password..tbPasswordMain SET LastName = 'DELA CRUZ', FirstName = 'ANA' WHERE EmployeeID = '1001'");
    // This single row serves all three Old_ templates, which are given its request number O1 as
    // their only parameter.
    db.execute("INSERT INTO Cardio..tbHrtOldResults (RequestNum, HospNum, IdNum, LastName, FirstName, MiddleName, ExamName, ResultDate, "
               "FormType, Doctor, Reader, Findings, Interpretation) VALUES "
               "('O1', 'H1', 'A1', 'REYES', 'ANA', 'DE LEON', 'ECG 12 LEADS', ?, 'E', 'DR. MARIA SANTOS', 'DR. JOSE REYES', "
               "'Rate 72, regular rhythm.', 'Normal sinus rhythm.')",
               {QDateTime(QDate(2019, 5, 15), QTime(0, 0))});
    // Stores the findings and the follow-up note that the CardioResult.rpt case expects to read
    // back.
    db.call("RADIOLOGY..spRadio_ResultPrint",
            QVariantList{"CRUZ, PEDRO LIM", "H1", "JOSE REYES", "CARDIAC CONSULTATION", "SINGLE", "46", "MALE", "V1", "Q1", "OPD",
                         QDate(2026, 12, 21), "No structural heart disease.", "ANA SANTOS, M.D.", "10 RIZAL STREET", "", "F1",
                         "0000000001", "1001", "", "For follow-up in one month."});
    db.execute("INSERT INTO Cardio..tbHrt_VenousLower (RequestNum, FileNum, Result, Comments) VALUES ('Q1', 'V-7', 'Patent deep veins.', 'Compressible throughout.')");
    // The interpretation is stored as HTML, while the case expects "Normal ECG." in one piece: the
    // tags must be gone from the rendered text.
    db.execute("INSERT INTO Cardio..tbHrt_ExamECG (RequestNum, Result1, Result4, Result9, StudyNum, Interpretation) "
               "VALUES ('Q1', '72 bpm', 'REGULAR SINUS', 'No ST changes.', 'S-12', '<p>Normal <b>ECG</b>.</p>')");
    db.execute("INSERT INTO Cardio..tbHrtTreadmill (RequestNum, Reason, Protocol, Resting1, Exercise1, score, Remarks) "
               "VALUES ('Q1', 'Chest pain on exertion', 'BRUCE', 'HR 72 at rest', 'Stage 3 reached', '+5', 'Negative for ischemia.')");
    platform::report::setReportsFolder(QStringLiteral(QUELLIX_SOURCE_DIR "/Reports"));
    // Expected in each report rendered for Q1. The two blanks in the doctor's name count, since
    // the text is searched for literally.
    const QStringList patient{"CRUZ, PEDRO LIM", "RESTING ECG", "12/21/2026", "ANA  SANTOS, M.D.", "DELA CRUZ, ANA"};
    // `values` are the report's parameters in order: one request number for most templates, ten
    // values for CardioResult.rpt. The cases without a study row inserted above, such as Holter,
    // expect just their title and the patient lines.
    struct Case {
        const char* file;
        QVariantList values;
        QStringList expected;
    } cases[] = {
        {"Result2DEcho_BRV.rpt", {"Q1"}, QStringList{"2-D ECHOCARDIOGRAM REPORT"} + patient},
        {"ResultVenousLower_BRV.rpt", {"Q1"}, QStringList{"VENOUS DUPLEX STUDY OF THE LOWER EXTREMITIES", "V-7", "Patent deep veins.", "Compressible throughout."} + patient},
        {"ResultECG_BRV.rpt", {"Q1"}, QStringList{"ECG REPORT", "ATRIAL RATE", "72 bpm", "REGULAR SINUS", "No ST changes.", "S-12", "Normal ECG."} + patient},
        {"ResultTreadmill_InitialBRV.rpt", {"Q1"}, QStringList{"TREADMILL EXERCISE TEST - INITIAL REPORT", "Chest pain on exertion", "BRUCE", "HR 72 at rest"} + patient},
        {"ResultTreadmill_FinalBRV.rpt", {"Q1"}, QStringList{"TREADMILL EXERCISE TEST - FINAL REPORT", "Stage 3 reached", "+5", "Negative for ischemia."} + patient},
        {"ResultHolter_BRV.rpt", {"Q1"}, QStringList{"HOLTER MONITORING REPORT"} + patient},
        {"ResultArterialLower_BRV.rpt", {"Q1"}, QStringList{"ARTERIAL DUPLEX STUDY (LOWER EXTREMITY)"} + patient},
        {"ResultCarotid_BRV.rpt", {"Q1"}, QStringList{"CEREBROVASCULAR INVESTIGATION"} + patient},
        {"Old_EcgResult.rpt", {"O1"}, {"ELECTROCARDIOGRAM REPORT", "REYES, ANA DE LEON", "Normal sinus rhythm.", "DR. JOSE REYES", "05/15/2019"}},
        {"Old_2DechoResult.rpt", {"O1"}, {"2-D ECHOCARDIOGRAM REPORT", "Rate 72, regular rhythm."}},
        {"Old_CarotidResult.rpt", {"O1"}, {"CAROTID DUPLEX REPORT", "ECG 12 LEADS"}},
        {"CardioResult.rpt",
         {"CARDIOVASCULAR SECTION", "GENERAL HOSPITAL", "NAGA CITY", "1001", "FILE #", "D", "", "ULTRASONOLOGIST", "MEDICAL CENTER",
          "INTERPRETATION"},
         {"CARDIOVASCULAR SECTION", "GENERAL HOSPITAL", "CRUZ, PEDRO LIM", "No structural heart disease.", "For follow-up in one month.",
          "ANA SANTOS, M.D.", "ULTRASONOLOGIST", "12/21/2026"}},
    };
    // Removed together with the PDFs when the test ends.
    QTemporaryDir folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // The path is resolved against the reports folder, so that must be set before this point.
        auto report = platform::report::Report::open(platform::report::reportPath(QLatin1String(c.file)));
        report->setDataSource(ws.connection(), QStringLiteral("Cardio"));
        // Parameters are set by position, so a differing count stops the test here, before values
        // could land in the wrong place or be left out.
        ASSERT_EQ(report->parameterFieldCount(), c.values.size());
        for (int i = 0; i < c.values.size(); ++i)
            report->setParameterValue(i, c.values[i]);
        // Content is checked in the HTML form, with the expected text escaped the same way as
        // markup. The PDF is checked only for existing and for starting with its "%PDF" signature.
        const QString html = report->html();
        for (const QString& text : c.expected)
            EXPECT_TRUE(html.contains(text.toHtmlEscaped())) << text.toStdString() << "\n" << html.toStdString();
        const QString pdf = folder.filePath(QLatin1String(c.file) + ".pdf");
        report->savePdf(pdf);
        QFile file(pdf);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_TRUE(file.read(5).startsWith("%PDF"));
    }
    // Does by hand what the other fixture does in its destructor.
    platform::report::setReportsFolder({});
}

INSTANTIATE_TEST_SUITE_P(Backends, InquiryReportsTest, ::testing::ValuesIn(support::backends()), support::backendName);

} // namespace
