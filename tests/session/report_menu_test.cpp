/*
 * Starts report launchers as a user would and checks what reaches the viewer: template, parameter
 * values, caption and group tree. The fixture fills a temporary folder with stub templates and
 * answers each modal window by script; the prompts get March 2026, and the viewer's handler copies
 * what it shows into shown_ and closes. Tests steer the prompts through cancel_ and tickSorted_,
 * then read shown_, prompts_ and the recorded messages. These records grow with each run, so a
 * test that looks at launchers singly has to clear them in between. The reports folder is a global
 * setting, made in SetUp and undone in TearDown.
 */
#include "hospital/upper_case_keys.h"
#include "platform/core/date_text.h"
#include "platform/report/report.h"
#include "platform/report/report_template.h"
#include "session/frm_date_entry.h"
#include "session/frm_report.h"
#include "session/frm_report_viewer.h"
#include "session/report_menu.h"
#include "session/session_openers.h"
#include "session/window_openers.h"
#include "platform/ui/handler_guard.h"
#include "support/failing_procedure.h"
#include "main_menu_harness.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <gmock/gmock.h>

#include "platform/report/report_view.h"

using session::frmDateEntry;
using session::frmReport;

namespace {

// Stands in for the code search behind the exam prompt and knows a single exam.
class ExamSearch : public hospital::clsTalvo {
public:
    void Initialize_Classes() override {}
    bool SearchListing(const QString& key, int mode) override
    {
        // The comparison is case-sensitive. The prompt's handler types "ecg", so the exam is found
        // only if the session's key handler has turned the letters into capitals.
        if (mode != HSExam || key != QLatin1String("ECG"))
            return false;
        // The result is handed over in the record, not returned. E01 is the value that turns up
        // last in the reports that ask for an exam.
        HSExamRecord.ResultCode = QStringLiteral("E01");
        HSExamRecord.HSExam = QStringLiteral("ELECTROCARDIOGRAM");
        return true;
    }
};

// What the viewer was asked to show.
struct Shown {
    // The name of the report, which tells the plain template from the sorted one.
    QString file;
    // The values as text, in the order of the template's fields, including those the launcher left
    // alone.
    QStringList values;
    QString caption;
    bool tree = false;
};

// Must be no smaller than the longest list of values a launcher passes, which is six in the table
// below. The spare fields show when a launcher sets more than it should.
constexpr int kStubFields = 8;

// The launchers on a main window, over templates that show their values; the
// prompts answered as a person answers them, with March 2026.
class ReportMenu : public testing::Test {
protected:
    void SetUp() override
    {
        // Has to come before any launcher runs, since templates are looked up in this folder by
        // file name.
        platform::report::setReportsFolder(dir_.path());
        // A launcher may have a second template for the sorted form, and both are needed.
        // Launchers that share a file, as the Print_MonthlyCensus ones do, just write the same
        // stub again.
        for (const auto& l : session::reportLaunchers())
            for (const QString& f : {l.file, l.sortedFile})
                if (!f.isEmpty())
                    stub(f);
        // The harness empties the window registry while it is built, so the openers can only be
        // installed afterwards.
        session::installSessionOpeners();
        // The exam prompt needs both: the key handler to turn typed letters into capitals and the
        // search to find the exam.
        h_.ws.session().gCodeSearch = std::make_shared<ExamSearch>();
        h_.ws.session().gKeyPress = std::make_shared<hospital::UpperCaseKeys>();
        h_.ws.onModal(QStringLiteral("frmDateEntry"), [this](QWidget* w) {
            auto* d = static_cast<frmDateEntry*>(w);
            // The window must be shown first, because isVisible, on which the sorted choice
            // depends, is false for the children of a hidden window.
            d->show();
            ++prompts_;
            promptShowedSorted_ = d->chkSorted->isVisible();
            // The dates are filled in even when the prompt is about to be cancelled, so that a
            // cancelled prompt differs from a confirmed one only in the button.
            d->dtStart->setDate(QDate(2026, 3, 1));
            d->dtEnd->setDate(QDate(2026, 3, 31));
            if (tickSorted_ && d->chkSorted->isVisible())
                d->chkSorted->click();
            // The first button confirms and the second cancels; d->result() then passes the
            // outcome on as the modal call's return value.
            QTest::mouseClick(cancel_ ? d->cmdDate[1] : d->cmdDate[0], Qt::LeftButton);
            return d->result();
        });
        h_.ws.onModal(QStringLiteral("frmReport"), [this](QWidget* w) {
            auto* d = static_cast<frmReport*>(w);
            d->show();
            ++prompts_;
            // The keys go through the text box's own events, and Return sets off the search, so
            // the exam is chosen before the dates and OK.
            QTest::keyClicks(d->txtSearch, QStringLiteral("ecg"));
            QTest::keyClick(d->txtSearch, Qt::Key_Return);
            d->dtStart->setDate(QDate(2026, 3, 1));
            d->dtEnd->setDate(QDate(2026, 3, 31));
            QTest::mouseClick(cancel_ ? d->cmdCancel : d->cmdOK, Qt::LeftButton);
            return d->result();
        });
        // Records first and closes afterwards, because the report and the window are only certain
        // to be there while the viewer is open.
        h_.ws.onModal(QStringLiteral("frmReportViewer"), [this](QWidget* w) {
            auto* v = static_cast<session::frmReportViewer*>(w);
            v->show();
            // The report is read from the session, where the launcher has placed it for the
            // viewer.
            auto& r = *h_.ws.session().gReport;
            // The group tree's visibility means something only after show() above.
            Shown s{r.name(), {}, v->windowTitle(), v->crViewer1->groupTree()->isVisible()};
            for (int i = 0; i < r.parameterFieldCount(); ++i)
                s.values << r.parameterValue(i).toString();
            shown_.push_back(s);
            v->reject();
            return int(QDialog::Rejected);
        });
    }
    // The temporary folder goes away with the fixture, so the global setting must not keep
    // pointing at it.
    void TearDown() override { platform::report::setReportsFolder({}); }

    // Writes a template with the fields F0 to F7, each holding "-" until a launcher sets it, and a
    // body that prints F0.
    void stub(const QString& file)
    {
        QString text = QStringLiteral("title: stub\n");
        for (int i = 0; i < kStubFields; ++i)
            text += QStringLiteral("field F%1: text = -\n").arg(i);
        QFile f(dir_.filePath(file));
        // A failed ASSERT leaves only this function, not SetUp; the test is marked as failed but
        // goes on.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write((text + QStringLiteral("---\n<p>{{F0}}</p>\n")).toUtf8());
    }

    // Starts the launcher as its user does: its menu item, or its name for those nothing starts.
    void run(const QString& name)
    {
        // Going through the menu item also tests that it is wired to its launcher. Names without
        // an item are run directly.
        if (auto* item = h_.window->findChild<QAction*>(name))
            item->trigger();
        else
            session::runReportLauncher(name);
    }

    // Declared before the harness and so destroyed after it: the templates are there as long as
    // the main window is.
    QTemporaryDir dir_;
    support::MainMenuHarness h_;
    std::vector<Shown> shown_;
    int prompts_ = 0;
    // Set by the date prompt only. After an exam prompt it still holds the answer of an earlier
    // run.
    bool promptShowedSorted_ = false;
    // Has an effect only where the date prompt offers the sorted choice.
    bool tickSorted_ = false;
    // Applies to the date prompt and the exam prompt alike.
    bool cancel_ = false;
};

struct LauncherCase {
    const char* name;
    const char* prompt; // "", "date", "sorted", "exam"
    const char* file;
    // Only the values known beforehand. The key of a census run and the "-" of unset fields are
    // added in the loop.
    QStringList values;
    const char* caption;
    bool tree;
};

// N, A: the hospital's name and address; S, E: March 2026; T: today; U: the user.
const QString N = QStringLiteral("TEST GENERAL HOSPITAL"), A = QStringLiteral("1 Test Street"), S = QStringLiteral("03/01/2026"),
              E = QStringLiteral("03/31/2026"), U = QStringLiteral("DELA CRUZ, ANA M");

TEST_F(ReportMenu, EveryLauncherPromptsOpensItsTemplateWithItsValuesAndCaption)
{
    // Some launchers are guarded by a right; these three together let the whole table through.
    h_.grant(QStringLiteral("1001"), QStringLiteral("|11|12|14"));
    // Today is the server's day, not the workstation's.
    const QString T = platform::toMdy(h_.ws.db().serverNow().date());
    const LauncherCase cases[] = {
        {"mnuTransReport", "date", "AuditReport.RPT", {N, A, S, E}, "Audit Report", false},
        {"mnuMonthlyIncomeByExam", "date", "Report_MonthlyIncomeReport.RPT", {N, A, S, E, "HS"}, "Monthly Income Report", false},
        {"mnuMonthlyIncomeByDoctor", "date", "Report_MonthlyIncomeReport_ByDoctor.RPT", {N, A, S, E, "HS"}, "Monthly Income Report By Doctor", true},
        {"mnuInPatientRep", "date", "Transaction.RPT", {S, E, N, A}, "In Patient Report", false},
        {"mnuStatisticalReport", "exam", "Report_DailyCensusCardio.RPT", {N, A, S, E, "HS", "E01"}, "Statistical Report", false},
        {"mnuDailyTrans", "date", "Report_DailyTransaction.RPT", {N, A, S, E, "HS"}, "Daily Transaction Report", false},
        {"mnuSummaryTransaction", "date", "Report_TransactionSummary.RPT", {N, A, S, E, "HS"}, "Daily Transaction Report", false},
        {"mnuIncomeAudit", "date", "IncomeAuditReport.RPT", {N, A, S, E, "HS"}, "Income Audit Report", false},
        {"mnuInPatientIncome", "date", "IncomeReport_Newer.RPT", {S, E, "HS", N, A}, "In Patient Income Report", false},
        {"mnuOutPatientIncome", "date", "IncomeReport_OPDNewer.RPT", {S, E, "HS", N, A}, "Out Patient Income Report", false},
        {"mnuReportCensus", "date", "Report_MonthlyCensus.RPT", {S, E, N, A, U}, "Monthly Census Report", false},
        {"mnuReportCensusBySection", "date", "Report_MonthlyCensusByDivision.RPT", {N, A, U, S, E}, "Monthly Census Report", false},
        {"mnuAdultVarsenne", "date", "ECG_ADULT_VARSENNE.RPT", {S, E}, "ECG Adult Varsenne Report", false},
        {"mnuPediaVarsenne", "date", "ECG_PEDIA_VARSENNE.RPT", {S, E}, "ECG Pedia Varsenne Report", false},
        {"mnuPedia", "date", "ECG_PEDIA.RPT", {S, E}, "ECG Pedia Report", false},
        {"mnuCensusStation", "", "CensusByStation_GLV.RPT", {T}, "Census by Station", false},
        {"mnuAllCensus", "", "GrandCensus_GLV.RPT", {T}, "All Patient Census", false},
        {"Print_GrandCensus", "", "GrandCensus.RPT", {T}, "All Patient Census", false},
        {"Print_CensusByStation", "", "CensusByStation.RPT", {T}, "Census by Station", false},
        {"Print_BlankECG", "", "ResultECG_Blank.rpt", {""}, "ECG Examination", false},
        {"Print_2DEchoMonthlyIncome", "sorted", "Report2DECHOMonthlyIncome.RPT", {N, A, S, E, "2", "2"}, "2D-ECHO Monthly Report", false},
        {"Print_ArterialMonthlyIncome", "sorted", "ReportArterialMonthlyIncome.RPT", {N, A, S, E, "10", "10"}, "Arterial Monthly Report", false},
        {"Print_CarotidMonthlyIncome", "sorted", "ReportCarotidMonthlyIncome.RPT", {N, A, S, E, "5", "5"}, "Carotid Monthly Report", false},
        {"Print_ECGMonthlyIncome", "sorted", "ReportECGMonthlyIncome.RPT", {N, A, S, E, "1", "1"}, "Electrocardiogram Monthly Report", false},
        {"Print_HolterMonthlyIncome", "sorted", "ReportHolterMonthlyIncome.RPT", {N, A, S, E, "6", "6"}, "Holter Monthly Report", false},
        {"Print_TreadmillMonthlyIncome", "sorted", "ReportTreadmillMonthlyIncome.RPT", {N, A, S, E, "2", "2"},
         "Treadmill Exercise Test Monthly Report", false},
        {"Print_VenousMonthlyIncome", "sorted", "ReportVenousMonthlyIncome.RPT", {N, A, S, E, "11", "11"}, "Venous Monthly Report", false},
        {"Print_ExecutivePackageIncome", "exam", "ReportMonthlyIncomeExecutive.RPT", {N, A, S, E, "E01"}, "Monthly Report Executive Package", false},
        {"Print_DoctorsCommission", "date", "DoctorsCommisionReport.RPT", {S, E, "HS", N, A, U}, "Doctors Commision Report", false},
        {"Print_DoctorsCommissionPaid", "date", "DoctorsCommisionPaid.RPT", {S, E, "HS", N, A, U}, "Doctors Commision Report", false},
        {"Print_ReferringDoctor", "date", "ReferringDoctorReport.RPT", {S, E, N, A, U}, "Referring Doctor Report", false},
        {"Print_MonthlyByResult", "date", "Report_MonthlyByResult.RPT", {N, A, S, E, "HS"}, "Monthly Report By Result", true},
        {"Print_MonthlyByResultPrepaid", "date", "Report_MonthlyByResult_Prepaid.RPT", {N, A, S, E, "HS"}, "Monthly Report By Result PREPAID", true},
        {"Print_AuditReportPrepaid", "date", "AuditReportPrepaid.RPT", {N, A, S, E}, "Audit Report Prepaid", false},
        {"Print_MonthlyCensusE", "date", "Report_MonthlyCensusComplete.RPT", {S, E, "E", N, A, U}, "Monthly Census Report", false},
        {"Print_MonthlyCensusF", "date", "Report_MonthlyCensusComplete.RPT", {S, E, "F", N, A, U}, "Monthly Census Report", false},
        {"Print_MonthlyCensusA", "date", "Report_MonthlyCensusComplete.RPT", {S, E, "A", N, A, U}, "Monthly Census Report", false},
        {"Print_MonthlyCensusO", "date", "Report_MonthlyCensusComplete.RPT", {S, E, "O", N, A, U}, "Monthly Census Report", false},
        {"Print_MonthlyCensusT", "date", "Report_MonthlyCensusComplete.RPT", {S, E, "T", N, A, U}, "Monthly Census Report", false},
        {"Print_MonthlyCensusL", "date", "Report_MonthlyCensusComplete.RPT", {S, E, "L", N, A, U}, "Monthly Census Report", false},
    };
    // Ties the table to the registered launchers: a launcher added without a row here makes the
    // test fail.
    EXPECT_EQ(session::reportLaunchers().size(), std::size(cases));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromLatin1(c.name);
        const QString prompt = QString::fromLatin1(c.prompt);
        // An assertion, since the loop later dereferences the launcher found by this name.
        ASSERT_NE(session::findReportLauncher(name), nullptr);
        // Starts each launcher from empty records, so that the counts below are its own.
        shown_.clear();
        prompts_ = 0;
        h_.ws.clearMessages();
        run(name);
        EXPECT_EQ(h_.ws.messageTexts(), QStringList());
        EXPECT_EQ(prompts_, prompt.isEmpty() ? 0 : 1);
        if (prompt == QLatin1String("date") || prompt == QLatin1String("sorted")) {
            // Checked for the date prompt alone; the exam prompt does not set this flag.
            EXPECT_EQ(promptShowedSorted_, prompt == QLatin1String("sorted"));
        }
        ASSERT_EQ(shown_.size(), 1u);
        EXPECT_EQ(shown_[0].file, QString::fromLatin1(c.file));
        QStringList expected = c.values;
        // A launcher with a census procedure passes a key as its second value. It cannot be known
        // beforehand, so its length is checked and the key itself is taken over into the expected
        // list.
        if (session::findReportLauncher(name)->censusProcedure.size()) {
            // The run's key, which its census staged its rows under.
            ASSERT_GT(shown_[0].values.size(), 1);
            EXPECT_EQ(shown_[0].values[1].size(), 36);
            expected << shown_[0].values[1];
        }
        // Fills up to eight values: a launcher with S and E alone is expected to leave six fields
        // at "-". Comparing the full list also finds values set one field too far.
        while (expected.size() < kStubFields)
            expected << QStringLiteral("-");
        EXPECT_EQ(shown_[0].values, expected);
        EXPECT_EQ(shown_[0].caption, QString::fromLatin1(c.caption));
        EXPECT_EQ(shown_[0].tree, c.tree);
        // Runs the launcher a second time with the sorted box ticked, which must pick the other
        // template. The flag is put back at once so that the next launcher starts unsorted.
        if (prompt == QLatin1String("sorted")) {
            tickSorted_ = true;
            shown_.clear();
            run(name);
            tickSorted_ = false;
            ASSERT_EQ(shown_.size(), 1u);
            EXPECT_THAT(shown_[0].file.toStdString(), testing::EndsWith("MonthlyIncome_Amount.RPT"));
        }
    }
}

TEST_F(ReportMenu, ADeniedRightOpensNothing)
{
    // This right opens none of the three launchers below.
    h_.grant(QStringLiteral("1001"), QStringLiteral("|1"));
    for (const char* name : {"mnuTransReport", "Print_GrandCensus", "Print_CensusByStation"}) {
        h_.ws.clearMessages();
        run(QString::fromLatin1(name));
        EXPECT_EQ(h_.ws.messageTexts(), QStringList{"Access denied"}) << name;
    }
    // The right is checked before the prompt, so the user is not asked for dates in vain.
    EXPECT_EQ(prompts_, 0);
    EXPECT_TRUE(shown_.empty());
    // The two census launchers must not have staged any rows either: the refusal comes before
    // their procedure runs.
    EXPECT_EQ(h_.ws.db().query(QStringLiteral("SELECT COUNT(*) FROM Patient_Data..tbCensusStaging")).value(0, 0).toInt(), 0);
}

TEST_F(ReportMenu, ACancelledPromptRunsNothingEvenWithDatesLeftFromAnEarlierReport)
{
    // Leaves its dates in the session. A launcher that took filled dates as a sign of a confirmed
    // prompt would go on after a cancelled one.
    run(QStringLiteral("mnuSummaryTransaction"));
    ASSERT_EQ(shown_.size(), 1u);
    cancel_ = true;
    // One launcher for each kind of prompt: date, exam and date with the sorted choice.
    for (const char* name : {"mnuSummaryTransaction", "mnuStatisticalReport", "Print_ECGMonthlyIncome"})
        run(QString::fromLatin1(name));
    // Still the one report of the first run.
    EXPECT_EQ(shown_.size(), 1u);
    EXPECT_EQ(h_.ws.messageTexts(), QStringList());
}

TEST_F(ReportMenu, TheAuditReportsKeepTheirDatesAsMonthDayYearAndTheOthersAsThePromptGaveThem)
{
    h_.grant(QStringLiteral("1001"), QStringLiteral("|14"));
    // A prompt that answers in the workstation's short form, without leading zeros.
    h_.ws.onModal(QStringLiteral("frmDateEntry"), [this](QWidget* w) {
        auto& s = h_.ws.session();
        s.gReportStartDate = QStringLiteral("3/1/2026");
        s.gReportEndDate = QStringLiteral("3/31/2026");
        static_cast<QDialog*>(w)->accept();
        return int(QDialog::Accepted);
    });
    // Goes first because its dates are read from the session straight afterwards, before a
    // launcher that rewrites them has run.
    run(QStringLiteral("mnuReportCensus"));
    EXPECT_EQ(h_.ws.session().gReportStartDate, QStringLiteral("3/1/2026"));
    run(QStringLiteral("mnuMonthlyIncomeByExam"));
    run(QStringLiteral("mnuTransReport"));
    // The prompt wrote 3/1/2026 again just before this launcher, so the padded form in the session
    // is the audit launcher's own doing.
    EXPECT_EQ(h_.ws.session().gReportStartDate, S);
    EXPECT_EQ(h_.ws.session().gReportEndDate, E);
    ASSERT_EQ(shown_.size(), 3u);
    // The census takes its dates as the first two values; the other two launchers pass the
    // hospital's name and address first, so theirs start at index 2.
    EXPECT_EQ(shown_[0].values.mid(0, 2), (QStringList{"3/1/2026", "3/31/2026"}));
    EXPECT_EQ(shown_[1].values.mid(2, 2), (QStringList{S, E}));
    EXPECT_EQ(shown_[2].values.mid(2, 2), (QStringList{S, E}));
}

TEST_F(ReportMenu, AReportThatCannotBeOpenedSaysWhyAndShowsNoViewer)
{
    // SetUp has written a stub for this template, so it has to be taken away again to make the
    // opening fail.
    QFile::remove(dir_.filePath(QStringLiteral("Report_TransactionSummary.RPT")));
    run(QStringLiteral("mnuSummaryTransaction"));
    EXPECT_TRUE(shown_.empty());
    ASSERT_EQ(h_.ws.messageTexts().size(), 1);
    // The message must name the file, which tells the user which template is missing.
    EXPECT_THAT(h_.ws.messageTexts()[0].toStdString(), testing::HasSubstr("Report_TransactionSummary.RPT"));
    // The main window must be usable again after the failure, not left disabled.
    EXPECT_TRUE(h_.window->isEnabled());
}

TEST_F(ReportMenu, ACensusThatFailsSaysSoAndOpensNoReport)
{
    // Needed to get past the check of rights, or the test would see "Access denied" and not reach
    // the procedure.
    h_.grant(QStringLiteral("1001"), QStringLiteral("|12"));
    support::FailingProcedure census(QStringLiteral("Patient_Data..sp_adm_censusallpatient"));
    // Nothing on the menu starts this launcher, so the test supplies the guard that turns an
    // exception into a message. Without it the procedure's error would end the test.
    platform::ui::guarded([] { session::runReportLauncher(QStringLiteral("Print_GrandCensus")); });
    // The census runs before the report is opened, so a failure there leaves no viewer with
    // incomplete figures.
    EXPECT_TRUE(shown_.empty());
    EXPECT_EQ(h_.ws.messageTexts(), QStringList{"ERROR : server closed the connection unexpectedly"});
}

} // namespace
