// The ambulatory ECG report as an opener opens it, since nothing in the
// program does: a child window of the main window, its findings typed and
// chosen on the four pages, saved, printed through the older report control,
// closed, reopened with every value as saved; the option codes both ways,
// which controls mark a change and move on at Enter, the saves that fail, and
// two workstations printing at once.
#include "platform/core/date_text.h"
#include "platform/report/report.h"
#include "platform/report/report_template.h"
#include "results/ambulatory/frm_24_hour_bp.h"
#include "results/ambulatory/frm_abp.h"
#include "results/framework/result_fixture.h"
#include "results/framework/result_form_interface.h"
#include "results/framework/result_inquiry_access.h"
#include "results/framework/result_parts.h"
#include "session/main_menu_harness.h"
#include "support/call_recorder.h"
#include "support/save_faults.h"

#include <QApplication>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

using namespace results;
using results_test::count;
using results_test::one;

// Turns bound arguments into text so that a whole call can be compared with a list of strings. A
// null argument comes out as an empty string, so the comparisons below can't tell null from empty.
QStringList texts(const QVariantList& call)
{
    QStringList out;
    for (const QVariant& v : call)
        out << v.toString();
    return out;
}

// What the save sends at each position, and what fills it: a box typed into
// (its text as typed) or an option button clicked (input empty).
struct Position {
    // Counted from 1, so the argument sits at index pos - 1: position 12 is read from saved[11].
    // The rows are also entered in table order, which matters where options share a group:
    // optBlock_iii at 25 has to be clicked before optHigh at 29 takes its place.
    int pos;
    // The object name, looked up with findChild when the control is filled and when it is read
    // back.
    const char* control;
    const char* input;
    // Also what the control must show once the report is reopened. For an option an empty text
    // means it must not be chosen. Outer blanks are dropped from boxes such as 3 or 22 but kept in
    // 6, 7, 59 and 60, and the record date at 8 loses its time.
    const char* sent;
};

// One value per control of the report, each distinct; positions 1 and 2 are the mode and the request.
const Position kRecord[] = {
    {3, "txtPhcNo", " PHC-3 ", "PHC-3"},
    {4, "txtHolter", " HN-4", "HN-4"},
    {5, "txtDx", "r/o arrhythmia ", "r/o arrhythmia"},
    {6, "txtIndication", " Patient's palpitations ", " Patient's palpitations "},
    {7, "txtMedications", " metoprolol's dose ", " metoprolol's dose "},
    {8, "txtRecordDate", "12/05/2026 10:15:00 AM", "12/05/2026"},
    {9, "txtStart", " 8:00 AM", "8:00 AM"},
    {10, "txtFinish", "8:00 AM ", "8:00 AM"},
    {11, "txtTotal", " 24 hrs ", "24 hrs"},
    {12, "optSinus", "", "S"},
    {13, "txtAverage", " 72 ", "72"},
    {14, "txtFastest", "140", "140"},
    {15, "txtActivity_0", " walking up stairs ", "walking up stairs"},
    {16, "txtSlowest", "48", "48"},
    {17, "txtActivity_1", "sleeping", "sleeping"},
    {18, "optSa_Abnormal", "", "A"},
    {19, "optSa_Block", "", "2"},
    {20, "optSpon_1", "", "2"},
    {21, "optSa_type_3", "", "1"},
    {22, "txtSa_Long", " 2.4 ", "2.4"},
    {23, "txtSa_No", "3", "3"},
    {24, "optAv_Abnormal", "", "A"},
    {25, "optBlock_iii", "", ""}, // clicked, then taken away by the high grade below
    {26, "txtPr_Interval", "0.22", "0.22"},
    {27, "optType_ii_1", "", "2"},
    {28, "optNarrow_Qrs_3", "", "1"},
    {29, "optHigh", "", "2"},
    {30, "txtAv_ratio", "3:1", "3:1"},
    {31, "txtAv_long", "2.8 sec", "2.8 sec"},
    {32, "optIvcd_2", "", "3"},
    {33, "optMorphology_3", "", "4"},
    {34, "optSupra_1", "", "P"},
    {35, "optQrs_0", "", "W"},
    {36, "optPresent_0", "", "1"},
    {37, "txtNo_Beat", "1200", "1200"},
    {38, "txtRate", "150", "150"},
    {39, "txtLong_dur", "12 beats", "12 beats"},
    {40, "txtNo_Episodes", "5", "5"},
    {41, "txtLown", "Lown's 4a", "Lown's 4a"},
    {42, "txtBasis", "frequent", "frequent"},
    {43, "txtCoupling", "fixed", "fixed"},
    {44, "txtMorphology", "uniform", "uniform"},
    {45, "optVentric_1", "", "2"},
    {46, "txtMor_Long", "6 beats", "6 beats"},
    {47, "txtPol_Long", "none seen", "none seen"},
    {48, "optSt_Seg_0", "", "A"},
    {49, "txtElevation", "1.5", "1.5"},
    {50, "txtEle_Time", "10:40 PM", "10:40 PM"},
    {51, "txtEle_Dur", "4 min", "4 min"},
    {52, "txtEle_Symp", "chest pain", "chest pain"},
    {53, "txtDepression", "2", "2"},
    {54, "txtDep_Time", "6:10 AM", "6:10 AM"},
    {55, "txtDep_Dur", "9 min", "9 min"},
    {56, "txtDep_Symp", "dyspnea", "dyspnea"},
    {57, "txtSymptomatic", "2", "2"},
    {58, "txtAsymptomatic", "7", "7"},
    {59, "txtOther_Symptoms", " dizzy's spells ", " dizzy's spells "},
    {60, "txtConclusion", "Sinus rhythm ", "Sinus rhythm "},
};

// Runs the form inside a real main window on one backend per instance. The tests drive the form by
// mouse and keys, then look at three sides of the result: the arguments of the procedure calls,
// the rows in the database and the messages shown.
class AmbulatoryEcgTest : public ::testing::TestWithParam<support::Backend> {
protected:
    // The request must be seeded and the forms installed before a test calls open(), which makes
    // the form by name and hands it that request.
    AmbulatoryEcgTest() : h(support::onBackend(GetParam())), ws(h.ws)
    {
        results_test::seedRequest(ws.db());
        ws.db().execute("UPDATE Build_File..tbCoHsExam SET HSExam = 'HOLTER MONITORING'");
        platform::report::setReportsFolder(QStringLiteral(QUELLIX_SOURCE_DIR "/Reports"));
        installAmbulatoryForms();
        // Takes the inquiry window's place and notes which action a closing form asks of it, so a
        // test can tell "show" from "close" and from no call at all.
        session::windows().add<void(ResultInquiryAccess::Action)>(ResultInquiryAccess::kWindow, [this](ResultInquiryAccess::Action a) {
            inquiry << (a == ResultInquiryAccess::Action::Show ? "show" : "close");
        });
        // Runs while the preview is open. The report has to be read here, because its staged row
        // is gone from the database once the print has finished.
        ws.onModal("frmReportViewer", [this](QWidget* w) {
            captions << w->windowTitle();
            html = ws.session().gReport->html();
            ws.session().gReport->savePdf(folder.filePath("amb.pdf"));
            return 0;
        });
    }
    // The reports folder is set for the whole process, so it is cleared again for whatever test
    // runs next.
    ~AmbulatoryEcgTest() override { platform::report::setReportsFolder({}); }

    // As an opener opens it: made by name, handed the opening, shown without waiting.
    frmABP* open(bool showRecord)
    {
        // The pointer owns the form just until release(). After that the main window's area holds
        // it, and closing the window frees it, so callers keep the result in a QPointer.
        std::unique_ptr<ResultFormInterface> made = ResultForms::make("frmABP");
        EXPECT_NE(made, nullptr);
        auto* form = static_cast<frmABP*>(made.release());
        // With showRecord false the form starts a new report; with true it loads the one stored
        // for the same request.
        openResultForm(*form, {std::nullopt, showRecord, "H1", "V1", "Q1"});
        h.window->show();
        // A widget has the focus only in the active window, so without this and the event run
        // below the hasFocus() checks would fail.
        QApplication::setActiveWindow(h.window.get());
        QApplication::processEvents();
        return form;
    }
    // Closing frees the form by a deferred delete, which a plain click doesn't carry out. Sending
    // those events by hand turns the caller's QPointer null at once. If the form refuses to close,
    // nothing is pending and the pointer stays set.
    static void closeWith(QPushButton* button)
    {
        QTest::mouseClick(button, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Brings the control's page into view by its tab, as a person does.
    static void reach(frmABP* f, QWidget* control)
    {
        // A control that lies on none of the pages matches no tab and is left as it is, and a page
        // already in front is not clicked again.
        for (int i = 0; i < f->SSTab1->count(); ++i)
            if (f->SSTab1->widget(i)->isAncestorOf(control) && f->SSTab1->currentIndex() != i)
                QTest::mouseClick(f->SSTab1->tabBar(), Qt::LeftButton, {}, f->SSTab1->tabBar()->tabRect(i).center());
    }
    // Clicks the option, or clicks into the box, empties it and types the text.
    static void enter(frmABP* f, const char* name, const QString& text)
    {
        // A failed ASSERT in here leaves just this helper; the test that called it goes on with
        // the failure recorded.
        auto* control = f->findChild<QWidget*>(QLatin1String(name));
        ASSERT_NE(control, nullptr) << name;
        reach(f, control);
        // Key events sent by the test would reach a hidden control too, so visibility is checked
        // first to keep to what a person could do.
        ASSERT_TRUE(control->isVisible()) << name;
        // An option has no use for the text, so callers may pass anything with it.
        if (qobject_cast<QRadioButton*>(control)) {
            // On its round button, where a person aims.
            QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(6, control->height() / 2));
            return;
        }
        // A text edit takes mouse clicks on its viewport but keys on itself, hence the different
        // target for the click alone.
        QTest::mouseClick(qobject_cast<QTextEdit*>(control) ? static_cast<QTextEdit*>(control)->viewport() : control, Qt::LeftButton);
        // Clears what the form put there first, such as the server's date in txtRecordDate, so
        // that the box ends up with the typed text alone.
        QTest::keyClick(control, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(control, Qt::Key_Delete);
        QTest::keyClicks(control, text);
    }
    // The text a box shows, or "chosen" for a chosen option.
    static QString shown(frmABP* f, const char* name)
    {
        QWidget* control = f->findChild<QWidget*>(QLatin1String(name));
        if (auto* button = qobject_cast<QRadioButton*>(control))
            return button->isChecked() ? QStringLiteral("chosen") : QString();
        if (auto* box = qobject_cast<QTextEdit*>(control))
            return box->toPlainText();
        // Whatever is neither an option nor a text edit is taken for a line edit without a check.
        // A control of another kind needs its own branch above.
        return static_cast<QLineEdit*>(control)->text();
    }

    // Must stay declared before ws, which is a reference to a member of it.
    support::MainMenuHarness h;
    support::Workstation& ws;
    // Filled by the handlers the constructor installs: one inquiry entry for each action asked
    // for, one caption for each preview opened.
    QStringList inquiry, captions;
    // The report as rendered at the latest preview.
    QString html;
    QTemporaryDir folder;
};

// Follows one report through its whole life. The arguments of the first save serve as the
// yardstick for the printed values, for the reopened form and for the second save.
TEST_P(AmbulatoryEcgTest, OpenedAsAChildItIsFilledSavedPrintedAndReopenedAsSaved)
{
    // The recorders keep the arguments and still let the procedures do their work, since the rows
    // they write are read back further down.
    support::CallRecorder logBook("Cardio..sp_hrtaddlogbook");
    support::CallRecorder record("Cardio..sp_hrtaddambecg");
    support::CallRecorder report("Cardio..sp_hrtaddambecg_rep");
    QPointer<frmABP> f = open(false);
    ASSERT_TRUE(f);
    // Adopted by the main window's area, at its top-left corner, captioned, on its first page.
    auto* frame = qobject_cast<QMdiSubWindow*>(f->parentWidget());
    ASSERT_NE(frame, nullptr);
    // The list must hold this one frame and nothing else, so the form has been adopted once.
    EXPECT_EQ(h.window->mdiArea()->subWindowList(), QList<QMdiSubWindow*>{frame});
    EXPECT_EQ(frame->pos(), QPoint(0, 0));
    EXPECT_EQ(f->windowTitle(), "Ambulatory ECG Report");
    EXPECT_EQ(f->SSTab1->currentIndex(), 0);
    EXPECT_EQ(f->SSTab1->tabText(3), "Page 4");
    EXPECT_TRUE(f->txtMedications->hasFocus());
    // A new report: the server's moment in both dates, the request's header, nothing changed yet.
    const QString now = f->txtResultDate->text();
    // The days alone are compared, because the form and this line ask for the server's time at
    // different moments.
    EXPECT_EQ(platform::parseMdyTime(now).date(), ws.db().serverNow().date());
    EXPECT_EQ(f->txtRecordDate->text(), now);
    EXPECT_EQ(f->txtExamName->text(), "HOLTER MONITORING");
    EXPECT_EQ(f->doctor->name->text(), "REYES, JOSE MARIA");
    EXPECT_EQ(f->hospital->txtRequestNum->text(), "Q1");
    EXPECT_FALSE(f->DataChanged());

    for (const Position& p : kRecord)
        enter(f, p.control, QString::fromUtf8(p.input));
    EXPECT_FALSE(f->optBlock_iii->isChecked()) << "the high grade shares its group";
    // The cardiologist by Enter in his box, typed in capitals.
    f->reader->name->setFocus();
    // Typed in small letters. Enter looks the code up and puts the name in its place, and the
    // log-book call below carries the code as "R1".
    QTest::keyClicks(f->reader->name, "r1");
    QTest::keyClick(f->reader->name, Qt::Key_Return);
    EXPECT_EQ(f->reader->name->text(), "SANTOS,ANA ");
    EXPECT_TRUE(f->DataChanged());

    // One click saves and then prints. The form stays open but is no longer marked as changed,
    // which is why the later Exit has nothing to ask.
    QTest::mouseClick(f->cmdSavePrint, Qt::LeftButton);
    EXPECT_FALSE(f->DataChanged());
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(ws.messageTexts(), QStringList{"Data Successfully Saved."});
    ASSERT_EQ(logBook.calls.size(), 1);
    const QVariantList& lb = logBook.calls[0];
    // The leading "0" goes with a report saved for the first time; the second save further down
    // sends "1" in its place.
    EXPECT_EQ(texts(lb.mid(0, 6)), (QStringList{"0", "H1", "V1", "Q1", "ECG01", "12/20/2026 09:00:00 AM"}));
    // Compared as a moment rather than as text, since the text of a date value depends on the type
    // it is bound with.
    EXPECT_EQ(lb[6].toDateTime(), platform::parseMdyTime(now));
    EXPECT_EQ(texts(lb.mid(7)), (QStringList{"O", "1001", "D1", "I", "R1"}));
    ASSERT_EQ(record.calls.size(), 1);
    const QStringList saved = texts(record.calls[0]);
    ASSERT_EQ(saved.size(), 60);
    EXPECT_EQ(saved[0], "0");
    EXPECT_EQ(saved[1], "Q1");
    // Checks positions 3 to 60 one by one, so a value that slipped into its neighbour's place is
    // reported with its position and control.
    for (const Position& p : kRecord)
        EXPECT_EQ(saved[p.pos - 1], QString::fromUtf8(p.sent)) << "position " << p.pos << " " << p.control;
    // The first save moves the request from X to W. The test of failed saves shows X standing when
    // nothing was written.
    EXPECT_EQ(one(ws.db(), "SELECT RequestStatus FROM Cardio..tbHrtMaster"), "W");
    EXPECT_EQ(one(ws.db(), "SELECT ResultBy FROM Station..tbNurseLogBook WHERE RecordStatus = 'W'"), "1001");

    // The report's 64 values: the report's own from the PHC number on, then the patient, the doctors and the user.
    ASSERT_EQ(report.calls.size(), 1);
    const QStringList printed = texts(report.calls[0]);
    ASSERT_EQ(printed.size(), 64);
    // The print leaves out the save's first two arguments, so value v is saved[v + 1]: value 1 is
    // position 3, the PHC number, and value 58 is position 60, the conclusion.
    for (int v = 1; v <= 58; ++v)
        EXPECT_EQ(printed[v - 1], saved[v + 1]) << "value " << v;
    EXPECT_EQ(printed[0], "PHC-3");
    // Value 27 is position 29, by the same shift of two.
    EXPECT_EQ(printed[26], "2") << "the high grade";
    EXPECT_EQ(printed[57], "Sinus rhythm ");
    // Six more values follow the 58 of the report and make up the 64.
    EXPECT_EQ(printed.mid(58), (QStringList{"CRUZ, PEDRO LIM", f->patient->txtAge->text(), "M", "REYES, JOSE MARIA", "SANTOS,ANA ",
                                            "DELA CRUZ, ANA M"}));
    ASSERT_EQ(captions.size(), 1);
    // The option codes must come out as words, and apostrophes typed by the user as escaped text
    // in the HTML.
    for (const char* text : {"TEST GENERAL HOSPITAL", "1 Test Street", "AMBULATORY ECG REPORT", "CRUZ, PEDRO LIM", "PHC-3", "12/05/2026",
                             "High Gr. AV Block", "Type II", "LBBB Pattern", "Monomorphic", "Lown&apos;s 4a", " dizzy&apos;s spells ",
                             "SANTOS,ANA", "Printed by DELA CRUZ, ANA M"})
        EXPECT_TRUE(html.contains(QString::fromUtf8(text))) << text << "\n" << html.toStdString();
    // Written by the preview handler. The first bytes are enough to show that a PDF was made.
    QFile pdf(folder.filePath("amb.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5).startsWith("%PDF"));
    EXPECT_EQ(count(ws.db(), "Cardio..tbHrtAmbEcg_Rep"), 0) << "nothing staged is left behind";

    // Nothing changed since: Exit asks nothing, and the window is freed.
    closeWith(f->cmdExit);
    EXPECT_FALSE(f);
    EXPECT_TRUE(h.window->mdiArea()->subWindowList().isEmpty());
    // Leaving a new report asks nothing of the inquiry window, unlike leaving a stored one below.
    EXPECT_TRUE(inquiry.isEmpty());

    // Reopened: every value as saved, the high grade too; the cardiologist is not read back.
    ws.db().execute("UPDATE Cardio..tbHrtMaster SET RequestStatus = 'X'");
    ws.clearMessages();
    f = open(true);
    ASSERT_TRUE(f);
    for (const Position& p : kRecord) {
        const bool option = QByteArray(p.control).startsWith("opt");
        // For an option the expected text is "chosen" when a code was sent and empty when none
        // was, so optBlock_iii must come back unchosen.
        EXPECT_EQ(shown(f, p.control), option ? (*p.sent ? "chosen" : "") : QString::fromUtf8(p.sent)) << p.control;
    }
    // The stored name has a blank after the comma, where the lookup by Enter gave none, so the two
    // texts are not interchangeable.
    EXPECT_EQ(f->reader->name->text(), "SANTOS, ANA ") << "the stored cardiologist";
    EXPECT_TRUE(f->DataChanged()) << "the stored findings mark it";
    // Saving also clears the mark left by loading, so the Exit below can close without asking.
    QTest::mouseClick(f->cmdSave, Qt::LeftButton);
    ASSERT_EQ(record.calls.size(), 2);
    EXPECT_EQ(record.calls[1][0].toString(), "1");
    // The first argument is left out because it differs by design: "0" for the new report, "1" for
    // the stored one.
    EXPECT_EQ(texts(record.calls[1]).mid(1), saved.mid(1)) << "saved again unchanged";
    EXPECT_EQ(logBook.calls[1][0].toString(), "1");
    // The status was set back to X before reopening, so this shows that saving a stored report
    // does not move it to W again.
    EXPECT_EQ(one(ws.db(), "SELECT RequestStatus FROM Cardio..tbHrtMaster"), "X");
    closeWith(f->cmdExit);
    EXPECT_FALSE(f);
    EXPECT_EQ(inquiry, QStringList{"show"}) << "a stored report's Exit shows the inquiry again";
}

// Stores a record with a single code, opens it, and sees which button is chosen and what a save
// then sends back.
TEST_P(AmbulatoryEcgTest, EachOptionCodeRoundTripsAndAnyOtherChoosesNone)
{
    // Gives the request a log-book row first, so that open(true) finds a stored report to show.
    ws.db().call("Cardio..sp_hrtaddlogbook",
                 QVariantList{"0", "H1", "V1", "Q1", "ECG01", "12/20/2026", QDate(2026, 12, 21), "O", "1001", "D1", "I", "R1"});
    support::CallRecorder record("Cardio..sp_hrtaddambecg");
    const struct {
        int pos;
        // The cases without a button cover a code in the wrong letter case ("s" at 12, "p" at 48),
        // one past the end of its group ("4" at 25), and "1" at 29, where "2" is the one code
        // known.
        const char* stored;
        const char* chosen; // nullptr: none of the group
    } cases[] = {
        {12, "S", "optSinus"},         {12, "O", "optOthers"},         {12, "s", nullptr},
        {18, "N", "optSa_Normal"},     {18, "A", "optSa_Abnormal"},    {19, "1", "optSa_Sinus"},
        {19, "2", "optSa_Block"},      {20, "1", "optSpon_0"},         {20, "2", "optSpon_1"},
        {21, "1", "optSa_type_3"},     {21, "2", "optSa_type_2"},      {24, "N", "optAv_Normal"},
        {24, "A", "optAv_Abnormal"},   {25, "1", "optBlock_i"},        {25, "2", "optBlock_ii"},
        {25, "3", "optBlock_iii"},     {25, "4", nullptr},             {27, "1", "optType_i_0"},
        {27, "2", "optType_ii_1"},     {28, "1", "optNarrow_Qrs_3"},   {28, "2", "optWide_qrs_2"},
        {29, "2", "optHigh"},          {29, "1", nullptr},             {32, "1", "optIvcd_0"},
        {32, "2", "optIvcd_1"},        {32, "3", "optIvcd_2"},         {33, "1", "optMorphology_0"},
        {33, "2", "optMorphology_1"},  {33, "3", "optMorphology_2"},   {33, "4", "optMorphology_3"},
        {34, "A", "optSupra_0"},       {34, "P", "optSupra_1"},        {35, "W", "optQrs_0"},
        {35, "N", "optQrs_1"},         {36, "1", "optPresent_0"},      {36, "2", "optPresent_1"},
        {45, "1", "optVentric_0"},     {45, "2", "optVentric_1"},      {45, "3", "optVentric_2"},
        {48, "A", "optSt_Seg_0"},      {48, "P", "optSt_Seg_1"},       {48, "p", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.pos) + " " + c.stored);
        // All other positions are blank, so any button found chosen can come from this one code
        // alone.
        QVariantList args(60, QString());
        args[0] = "0";
        args[1] = "Q1";
        args[c.pos - 1] = c.stored;
        ws.db().call("Cardio..sp_hrtaddambecg", args);
        QPointer<frmABP> f = open(true);
        // Collects the chosen buttons of the whole form and not just of the group under test, so a
        // code that also landed in another group would be caught.
        const QList<QRadioButton*> chosen = [&] {
            QList<QRadioButton*> out;
            for (QRadioButton* b : f->findChildren<QRadioButton*>())
                if (b->isChecked())
                    out << b;
            return out;
        }();
        if (c.chosen) {
            ASSERT_EQ(chosen.size(), 1);
            EXPECT_EQ(chosen[0]->objectName(), c.chosen);
        } else {
            EXPECT_TRUE(chosen.isEmpty());
        }
        // Saved again as it stands: the code goes back where it came from, or empty.
        ws.clearMessages();
        QTest::mouseClick(f->cmdSave, Qt::LeftButton);
        EXPECT_EQ(ws.messageTexts(), QStringList{"Data Successfully Saved."});
        // The recorder also holds the call this test made itself to store the record, so the
        // form's save is the last one.
        const QStringList saved = texts(record.calls.last());
        // A code no button stands for is not kept: "4" at position 25 is stored, chooses nothing,
        // and goes back empty. With "3" there, optBlock_iii is chosen and "3" goes back.
        for (int pos = 3; pos <= 60; ++pos)
            EXPECT_EQ(saved[pos - 1], pos == c.pos && c.chosen ? QString::fromLatin1(c.stored) : QString()) << pos;
        closeWith(f->cmdExit);
        EXPECT_FALSE(f);
    }
}

// Sorts the controls by two habits, marking the form as changed and moving the focus on at Enter,
// and checks that the header boxes do neither.
TEST_P(AmbulatoryEcgTest, OnlyTheFindingsMarkAChangeAndMoveOnAtEnter)
{
    // The header of the recording, and the second button of three groups, mark nothing: closing asks nothing.
    QPointer<frmABP> f = open(false);
    // The "x" goes into the boxes, the date included; the three options are just clicked. Nothing
    // is saved here, so it doesn't matter that "x" is no date.
    for (const char* name : {"txtIndication", "txtDx", "txtPhcNo", "txtHolter", "txtRecordDate", "txtStart", "txtFinish", "txtTotal",
                             "optOthers", "optType_ii_1", "optWide_qrs_2"})
        enter(f, name, "x");
    EXPECT_FALSE(f->DataChanged());
    // Enter in them stays put; the multi-line indication takes its line break.
    f->txtDx->setFocus();
    QTest::keyClick(f->txtDx, Qt::Key_Return);
    // Runs the queued events before looking at the focus, so that a move still waiting in the
    // queue would show up.
    QApplication::processEvents();
    EXPECT_TRUE(f->txtDx->hasFocus());
    reach(f, f->optOthers);
    f->optOthers->setFocus();
    QTest::keyClick(f->optOthers, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_TRUE(f->optOthers->hasFocus());
    f->txtIndication->setFocus();
    QTest::keyClick(f->txtIndication, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_TRUE(f->txtIndication->hasFocus());
    EXPECT_EQ(f->txtIndication->toPlainText(), "x\n");
    closeWith(f->cmdExit);
    EXPECT_FALSE(f);
    EXPECT_TRUE(ws.messageTexts().isEmpty());

    // Every finding marks the change on its own, and closing then asks.
    QStringList findings;
    // A substring search in one string of header names. It works because no finding's name is
    // contained in that string, which must stay so when names are added.
    for (const Position& p : kRecord)
        if (!QByteArray("txtIndication txtDx txtPhcNo txtHolter txtRecordDate txtStart txtFinish txtTotal").contains(p.control))
            findings << QLatin1String(p.control);
    // Names that are not in the list are simply passed over; of these three, optType_ii_1 is the
    // one kRecord put there.
    for (const char* name : {"optOthers", "optType_ii_1", "optWide_qrs_2"})
        findings.removeAll(QLatin1String(name));
    // kRecord clicks one option of a group, so further buttons of those groups are added by hand.
    findings << "optSa_Normal" << "optSpon_0" << "optSa_type_2" << "optAv_Normal" << "optBlock_i" << "optBlock_ii" << "optType_i_0"
             << "optIvcd_0" << "optIvcd_1" << "optMorphology_0" << "optMorphology_1" << "optMorphology_2" << "optSupra_0" << "optQrs_1"
             << "optPresent_1" << "optVentric_0" << "optVentric_2" << "optSt_Seg_1";
    for (const QString& name : findings) {
        SCOPED_TRACE(name.toStdString());
        ws.clearMessages();
        // A fresh form for each name, so that the mark can come from that one control and not from
        // an earlier entry.
        f = open(false);
        enter(f, name.toLatin1().constData(), "q");
        EXPECT_TRUE(f->DataChanged());
        // The answer has to be lined up before the click, because the question appears and is
        // answered while the click is still being handled.
        ws.answerMessages({platform::ui::vbNo});
        closeWith(f->cmdExit);
        EXPECT_FALSE(f);
        EXPECT_EQ(ws.messageTexts(), QStringList{"Save Changes?"});
    }
    // Answering No closes the form without writing, so after all those rounds the table is still
    // empty.
    EXPECT_EQ(count(ws.db(), "Cardio..tbHrtAmbEcg"), 0);

    // Enter moves on along the order, keeping the case typed, and crosses into the next page.
    f = open(false);
    enter(f, "txtAverage", "sinus Tach");
    QTest::keyClick(f->txtAverage, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_TRUE(f->txtFastest->hasFocus());
    EXPECT_EQ(f->txtAverage->text(), "sinus Tach");
    enter(f, "optSinus", "");
    QTest::keyClick(f->optSinus, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_TRUE(f->txtAverage->hasFocus()) << "as Tab does, past the rest of its group";
    enter(f, "txtSa_No", "2");
    QTest::keyClick(f->txtSa_No, Qt::Key_Return);
    QApplication::processEvents();
    // txtSa_No ends the first page, so Enter has to bring the second page forward before its first
    // option can take the focus.
    EXPECT_EQ(f->SSTab1->currentIndex(), 1);
    EXPECT_TRUE(f->optAv_Normal->hasFocus());
    // The conclusion keeps its line break and moves on up the last page.
    enter(f, "txtConclusion", "Normal");
    QTest::keyClick(f->txtConclusion, Qt::Key_Return);
    QApplication::processEvents();
    // Unlike the indication above, which takes the line break and keeps the focus, the conclusion
    // does both.
    EXPECT_EQ(f->txtConclusion->toPlainText(), "Normal\n");
    EXPECT_TRUE(f->txtOther_Symptoms->hasFocus());
    // "Normal" leaves the choices made under "Abnormal".
    enter(f, "optSa_Abnormal", "");
    enter(f, "optSa_Block", "");
    enter(f, "optSa_type_2", "");
    enter(f, "optSa_Normal", "");
    EXPECT_TRUE(f->optSa_Block->isChecked());
    // The button at index 1 is the one clicked above as optSa_type_2.
    EXPECT_TRUE(f->optSa_type[1]->isChecked());
    EXPECT_FALSE(f->optSa_Abnormal->isChecked());
    // The clicks above left the form marked, so Exit asks; No drops them.
    ws.answerMessages({platform::ui::vbNo});
    closeWith(f->cmdExit);
    EXPECT_FALSE(f);
}

// A stored report whose log-book row holds no result date shows none and
// saves its edits as they stand, by Save and by Yes to "Save Changes?" on
// closing: the read-only date box is asked about nowhere.
TEST_P(AmbulatoryEcgTest, AStoredReportWithNoResultDateSavesItsEdits)
{
    // Makes the stored report through the form itself; its date is then taken out of the log book
    // to give the state under test.
    QPointer<frmABP> f = open(false);
    enter(f, "txtDx", "first");
    QTest::mouseClick(f->cmdSave, Qt::LeftButton);
    closeWith(f->cmdExit);
    ws.db().execute("UPDATE Cardio..tbHrtLogBook SET ResultDate = NULL");
    // The second round opens what the first one saved. The date is still null by then, as the last
    // check of each round shows, so both start from the same state.
    for (const bool byClosing : {false, true}) {
        SCOPED_TRACE(byClosing);
        ws.clearMessages();
        f = open(true);
        EXPECT_TRUE(f->txtResultDate->text().isEmpty());
        const QString dx = byClosing ? "closed" : "saved";
        enter(f, "txtDx", dx);
        if (byClosing) {
            // Typing in txtDx marks no change on its own, as the test before shows; the question
            // comes because loading a stored report already leaves it marked.
            ws.answerMessages({platform::ui::vbYes});
            closeWith(f->cmdExit);
            EXPECT_FALSE(f) << "the window closed";
            EXPECT_EQ(ws.messageTexts(), (QStringList{"Save Changes?", "Data Successfully Saved."}));
        } else {
            QTest::mouseClick(f->cmdSave, Qt::LeftButton);
            EXPECT_EQ(ws.messageTexts(), QStringList{"Data Successfully Saved."});
            EXPECT_FALSE(f->DataChanged());
            closeWith(f->cmdExit);
        }
        EXPECT_EQ(one(ws.db(), "SELECT Dx FROM Cardio..tbHrtAmbEcg"), dx);
        // The save must not fill in a date of its own for the one that is missing.
        EXPECT_TRUE(ws.db().query("SELECT ResultDate FROM Cardio..tbHrtLogBook").first().value(u"ResultDate").isNull());
    }
}

// Puts a failing procedure in place of the real one for one attempt at a time, and checks that
// both ways of saving leave the database, the printer and the typed text as they were.
TEST_P(AmbulatoryEcgTest, AFailureAtEitherCallOrAtCommitWritesAndPrintsNothingAndTheFormStaysOpen)
{
    // Installed before the loop so that a fault can strike at commit; saves made with the real
    // procedure still go through.
    support::installCommitFault(ws.db());
    support::CallRecorder report("Cardio..sp_hrtaddambecg_rep");
    for (const char* procedure : {"Cardio..sp_hrtaddlogbook", "Cardio..sp_hrtaddambecg"}) {
        // A copy and not a reference, since registering a fault under the same name replaces the
        // entry, and the real procedure has to be put back afterwards.
        const platform::db::Procedure real = *platform::db::findProcedure(procedure);
        for (const auto& failure : support::saveFaults(real)) {
            SCOPED_TRACE(std::string(procedure) + " " + failure.name);
            ws.clearMessages();
            // In place before the form opens and until both clicks are done, so Save and Print and
            // plain Save meet the same fault and give the same message twice.
            platform::db::registerProcedure(procedure, failure.procedure);
            QPointer<frmABP> f = open(false);
            enter(f, "txtConclusion", "Sinus arrest");
            QTest::mouseClick(f->cmdSavePrint, Qt::LeftButton);
            QTest::mouseClick(f->cmdSave, Qt::LeftButton);
            platform::db::registerProcedure(procedure, real);
            EXPECT_TRUE(f->isVisible());
            EXPECT_TRUE(f->DataChanged());
            EXPECT_EQ(f->txtConclusion->toPlainText(), "Sinus arrest");
            const QString failed = QStringLiteral("Data Not Successfully Saved.\n") + QLatin1String(failure.why);
            EXPECT_EQ(ws.messageTexts(), (QStringList{failed, failed}));
            EXPECT_TRUE(report.calls.isEmpty());
            EXPECT_TRUE(captions.isEmpty());
            // When the second procedure or the commit fails, the log-book call has already run. An
            // empty table shows that its row was undone too, so both calls stand or fall together.
            EXPECT_EQ(count(ws.db(), "Cardio..tbHrtLogBook"), 0);
            EXPECT_EQ(count(ws.db(), "Cardio..tbHrtAmbEcg"), 0);
            EXPECT_EQ(one(ws.db(), "SELECT RequestStatus FROM Cardio..tbHrtMaster"), "X");
            // A later save of the same form goes through and closes without a question.
            QTest::mouseClick(f->cmdSave, Qt::LeftButton);
            // The failed attempts must leave neither an open transaction nor a stale state in the
            // form that would block this save.
            EXPECT_EQ(count(ws.db(), "Cardio..tbHrtAmbEcg"), 1);
            closeWith(f->cmdExit);
            EXPECT_FALSE(f);
            // Back to empty tables and status X, which the checks of the next fault count on.
            ws.db().execute("DELETE FROM Cardio..tbHrtAmbEcg");
            ws.db().execute("DELETE FROM Cardio..tbHrtLogBook");
            ws.db().execute("UPDATE Cardio..tbHrtMaster SET RequestStatus = 'X'");
        }
    }

    // Yes on closing whose save fails keeps the window; a stored report closed by its close box closes the inquiry.
    const platform::db::Procedure real = *platform::db::findProcedure("Cardio..sp_hrtaddambecg");
    // One of the faults is enough here, since the loop above has already gone through them all;
    // this part is about what the window does.
    platform::db::registerProcedure("Cardio..sp_hrtaddambecg", support::saveFaults(real)[1].procedure);
    ws.clearMessages();
    QPointer<frmABP> f = open(false);
    enter(f, "txtAverage", "80");
    ws.answerMessages({platform::ui::vbYes});
    closeWith(f->cmdExit);
    // Pending deletions were run inside closeWith, so a pointer still set means the form was truly
    // kept.
    ASSERT_TRUE(f);
    EXPECT_EQ(f->txtAverage->text(), "80");
    platform::db::registerProcedure("Cardio..sp_hrtaddambecg", real);
    ws.answerMessages({platform::ui::vbYes});
    // Closes the frame as its close box does, not by the form's Exit button. The same question
    // comes up, and Yes now saves because the real procedure is back.
    qobject_cast<QMdiSubWindow*>(f->parentWidget())->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(f);
    EXPECT_EQ(one(ws.db(), "SELECT heart_ave FROM Cardio..tbHrtAmbEcg"), "80");
    f = open(true);
    ws.answerMessages({platform::ui::vbNo});
    qobject_cast<QMdiSubWindow*>(f->parentWidget())->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(f);
    // One entry from two closings by the frame: the new report's added nothing, the stored
    // report's asked for "close", where Exit would have asked for "show".
    EXPECT_EQ(inquiry, QStringList{"close"});
}

// Two workstations on one database, each printing its own report.
class AmbulatoryEcgPrintingTest : public ::testing::TestWithParam<support::Backend> {
protected:
    // Static because it supplies the constructor argument of ws, before the fixture's members
    // exist.
    static support::WorkstationOptions options()
    {
        auto o = support::onBackend(GetParam());
        o.files = true; // SQLite in a file, so that a second workstation shares it
        return o;
    }
    // No main window here. The printing test needs just a workstation whose database a second
    // connection can open as well.
    AmbulatoryEcgPrintingTest() : ws(options()) { platform::report::setReportsFolder(QStringLiteral(QUELLIX_SOURCE_DIR "/Reports")); }
    ~AmbulatoryEcgPrintingTest() override { platform::report::setReportsFolder({}); }
    support::Workstation ws;
};

// Lets the second workstation stage and render its report in the middle of the first one's
// preview, when both rows are in the staging table, so mixing the two up would show in the text.
TEST_P(AmbulatoryEcgPrintingTest, TwoWorkstationsPrintingAtOnceEachGetTheirOwnReport)
{
    results_test::seedRequest(ws.db());
    installAmbulatoryForms();
    auto settings = ws.database().settings();
    // None of the 64 staged values names a workstation, so this key is what sets the two
    // connections apart.
    settings.workstationKey = QStringLiteral("second-workstation");
    auto other = platform::db::Connection::open(settings);
    QString mine, theirs;
    // The other workstation stages its report while this one's preview is open.
    ws.onModal("frmReportViewer", [&](QWidget*) {
        // The same layout as the form's own print: index 0 is the PHC number, index 9 is position
        // 12 of the save, where "O" must print as "Others", index 57 is the conclusion and index
        // 58 the patient.
        QVariantList values(64, QString());
        values[0] = "THEIR-PHC";
        values[9] = "O";
        values[57] = "THEIR CONCLUSION";
        values[58] = "LIM, ROSA ";
        other->call("Cardio..sp_hrtaddambecg_rep", values);
        auto report = platform::report::Report::open(platform::report::reportPath("amb_rep.rpt"));
        // Reads through the other connection, so the report must pick up the row staged there and
        // not this workstation's.
        report->setDataSource(other, QStringLiteral("CARDIO"));
        report->setParameterValue(0, "OTHER HOSPITAL");
        report->setParameterValue(1, "");
        theirs = report->html();
        // Rendered after the other row was staged. Taken any earlier, it would prove nothing about
        // keeping the two apart.
        mine = ws.session().gReport->html();
        return 0;
    });
    std::unique_ptr<ResultFormInterface> made = ResultForms::make("frmABP");
    // The unique pointer keeps the form to the end of the test, as there is no main window to take
    // it over.
    auto* f = static_cast<frmABP*>(made.get());
    openResultForm(*f, {std::nullopt, false, "H1", "V1", "Q1"});
    f->txtPhcNo->setFocus();
    QTest::keyClicks(f->txtPhcNo, "MY-PHC");
    // Returns once the preview handler has run, so both texts are filled in by the next line.
    QTest::mouseClick(f->cmdSavePrint, Qt::LeftButton);
    EXPECT_TRUE(mine.contains("MY-PHC")) << mine.toStdString();
    EXPECT_FALSE(mine.contains("THEIR"));
    EXPECT_TRUE(theirs.contains("THEIR-PHC")) << theirs.toStdString();
    EXPECT_TRUE(theirs.contains("Others"));
    EXPECT_FALSE(theirs.contains("MY-PHC"));
    // This print took only its own row away; the other's is still being printed.
    EXPECT_EQ(one(ws.db(), "SELECT phc_no FROM Cardio..tbHrtAmbEcg_Rep"), "THEIR-PHC");
    // Together with the number above, this shows that the row left over is the other workstation's
    // and that this one's is gone.
    EXPECT_EQ(count(ws.db(), "Cardio..tbHrtAmbEcg_Rep"), 1);
    // The staging call takes the report's 64 values and no other count; the save its 60.
    EXPECT_THROW(ws.db().call("Cardio..sp_hrtaddambecg_rep", QVariantList(63, QString())), platform::db::DbError);
    EXPECT_THROW(ws.db().call("Cardio..sp_hrtaddambecg", QVariantList(59, QString())), platform::db::DbError);
}

// Runs the suite once per backend and names each run after it.
INSTANTIATE_TEST_SUITE_P(Backends, AmbulatoryEcgPrintingTest, ::testing::ValuesIn(support::backends()), support::backendName);

INSTANTIATE_TEST_SUITE_P(Backends, AmbulatoryEcgTest, ::testing::ValuesIn(support::backends()), support::backendName);

} // namespace
