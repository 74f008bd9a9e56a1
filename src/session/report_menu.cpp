/*
 * Turns a launcher name, such as a menu entry's, into an open report window, driven by one table
 * of rows. runReportLauncher finds the row, checks the user's right, shows the prompt, builds the
 * parameter list and opens the template. The prompts hand their answers over through the session
 * state, where gReportStartDate also carries the cancel signal, so the values can be collected
 * only after the prompt has closed. A new report normally needs just a new row; a new kind of
 * value also needs a branch in launcherValues.
 */
#include "session/report_menu.h"

#include "platform/core/date_text.h"
#include "platform/db/connection.h"
#include "platform/report/report_template.h"
#include "platform/ui/modal.h"
#include "session/cls_check_access.h"
#include "session/frm_date_entry.h"
#include "session/frm_report.h"
#include "session/report_service.h"
#include "session/session.h"

#include <QCheckBox>
#include <QDate>
#include <QUuid>
#include <stdexcept>

namespace session {
namespace {

using P = ReportPrompt;

// Splits at each single space, so a quoted constant cannot contain one, and a doubled space would
// produce an empty word that launcherValues rejects with an exception.
QStringList tokens(const char* list) { return QString::fromLatin1(list).split(QLatin1Char(' ')); }

// The values lists that many launchers share.
const QStringList kNameAddressRange = tokens("Name Address Start* End*");
const QStringList kNameAddressRangeHs = tokens("Name Address Start* End* \"HS\"");
// The order of the words is the order of the template's parameters, so this list and the one above
// are not interchangeable although they hold the same words.
const QStringList kRangeHsNameAddress = tokens("Start* End* \"HS\" Name Address");
const QStringList kRange = tokens("Start* End*");
const QStringList kToday = tokens("Today*");

// The sorted monthly income reports of one exam family, which hand its selection code twice.
ReportLauncher monthlyIncome(const char* launcher, const char* file, const char* amountFile, const char* code, const char* caption)
{
    // The added quotes mark the code as a constant for launcherValues; a bare 10 would be taken
    // for the name of a value and throw.
    const QString c = QStringLiteral("\"%1\"").arg(QLatin1String(code));
    // For "ECG" with code "1" this gives the name Print_ECGMonthlyIncome, the files
    // ReportECGMonthlyIncome.RPT and ReportECGMonthlyIncome_Amount.RPT, and six values ending in
    // 1, 1. The two file stems are separate arguments because their spelling can differ, as in
    // 2DECHO and 2dEcho.
    return {QStringLiteral("Print_%1MonthlyIncome").arg(QLatin1String(launcher)), {}, P::DateSorted, false, {},
            QStringLiteral("Report%1MonthlyIncome.RPT").arg(QLatin1String(file)),
            QStringLiteral("Report%1MonthlyIncome_Amount.RPT").arg(QLatin1String(amountFile)),
            tokens("Name Address Start End") + QStringList{c, c}, QString::fromLatin1(caption), false};
}

ReportLauncher monthlyCensus(const char* letter)
{
    // The letter serves twice: it ends the launcher's name and is passed as the third value. "E"
    // gives Print_MonthlyCensusE and the values start, end, E, name, address, user. These
    // launchers share one template, so that third value is what tells their reports apart.
    const QString l = QString::fromLatin1(letter);
    return {QStringLiteral("Print_MonthlyCensus") + l, {}, P::Date, false, {}, QStringLiteral("Report_MonthlyCensusComplete.RPT"), {},
            tokens("Start End") + QStringList{QStringLiteral("\"%1\"").arg(l)} + tokens("Name Address User"),
            QStringLiteral("Monthly Census Report"), false};
}

// Rows are filled by position, so a swapped pair of strings or flags still compiles. Names must
// differ by more than case, because the search ignores case and takes the first match. A row with
// P::None should not use Start or End: no prompt runs for it, and it would pass whatever dates an
// earlier report left in the session.
QList<ReportLauncher> buildTable()
{
    const auto S = [](const char* s) { return QString::fromLatin1(s); };
    return {
        // The menu's entries.
        {S("mnuTransReport"), S("14"), P::Date, true, {}, S("AuditReport.RPT"), {}, kNameAddressRange, S("Audit Report"), false},
        {S("mnuMonthlyIncomeByExam"), {}, P::Date, false, {}, S("Report_MonthlyIncomeReport.RPT"), {}, kNameAddressRangeHs,
         S("Monthly Income Report"), false},
        {S("mnuMonthlyIncomeByDoctor"), {}, P::Date, false, {}, S("Report_MonthlyIncomeReport_ByDoctor.RPT"), {}, kNameAddressRangeHs,
         S("Monthly Income Report By Doctor"), true},
        {S("mnuInPatientRep"), {}, P::Date, false, {}, S("Transaction.RPT"), {}, tokens("Start End Name Address"), S("In Patient Report"), false},
        {S("mnuStatisticalReport"), {}, P::DateAndExam, false, {}, S("Report_DailyCensusCardio.RPT"), {},
         tokens("Name Address Start End \"HS\" Exam"), S("Statistical Report"), false},
        {S("mnuDailyTrans"), {}, P::Date, false, {}, S("Report_DailyTransaction.RPT"), {}, kNameAddressRangeHs, S("Daily Transaction Report"), false},
        {S("mnuSummaryTransaction"), {}, P::Date, false, {}, S("Report_TransactionSummary.RPT"), {}, kNameAddressRangeHs,
         S("Daily Transaction Report"), false},
        {S("mnuIncomeAudit"), {}, P::Date, false, {}, S("IncomeAuditReport.RPT"), {}, kNameAddressRangeHs, S("Income Audit Report"), false},
        {S("mnuInPatientIncome"), {}, P::Date, false, {}, S("IncomeReport_Newer.RPT"), {}, kRangeHsNameAddress, S("In Patient Income Report"), false},
        {S("mnuOutPatientIncome"), {}, P::Date, false, {}, S("IncomeReport_OPDNewer.RPT"), {}, kRangeHsNameAddress,
         S("Out Patient Income Report"), false},
        {S("mnuReportCensus"), {}, P::Date, false, {}, S("Report_MonthlyCensus.RPT"), {}, tokens("Start End Name Address User"),
         S("Monthly Census Report"), false},
        {S("mnuReportCensusBySection"), {}, P::Date, false, {}, S("Report_MonthlyCensusByDivision.RPT"), {}, tokens("Name Address User Start End"),
         S("Monthly Census Report"), false},
        {S("mnuAdultVarsenne"), {}, P::Date, false, {}, S("ECG_ADULT_VARSENNE.RPT"), {}, kRange, S("ECG Adult Varsenne Report"), false},
        {S("mnuPediaVarsenne"), {}, P::Date, false, {}, S("ECG_PEDIA_VARSENNE.RPT"), {}, kRange, S("ECG Pedia Varsenne Report"), false},
        {S("mnuPedia"), {}, P::Date, false, {}, S("ECG_PEDIA.RPT"), {}, kRange, S("ECG Pedia Report"), false},
        {S("mnuCensusStation"), {}, P::None, false, {}, S("CensusByStation_GLV.RPT"), {}, kToday, S("Census by Station"), false},
        {S("mnuAllCensus"), {}, P::None, false, {}, S("GrandCensus_GLV.RPT"), {}, kToday, S("All Patient Census"), false},
        // The launchers that nothing starts.
        {S("Print_GrandCensus"), S("12"), P::None, false, S("Patient_Data..sp_adm_censusallpatient"), S("GrandCensus.RPT"), {}, kToday,
         S("All Patient Census"), false},
        {S("Print_CensusByStation"), S("11"), P::None, false, S("Patient_Data..sp_adm_censusbystation"), S("CensusByStation.RPT"), {}, kToday,
         S("Census by Station"), false},
        {S("Print_BlankECG"), {}, P::None, false, {}, S("ResultECG_Blank.rpt"), {}, {S("\"\"")}, S("ECG Examination"), false},
        monthlyIncome("2DEcho", "2DECHO", "2dEcho", "2", "2D-ECHO Monthly Report"),
        monthlyIncome("Arterial", "Arterial", "Arterial", "10", "Arterial Monthly Report"),
        monthlyIncome("Carotid", "Carotid", "Carotid", "5", "Carotid Monthly Report"),
        monthlyIncome("ECG", "ECG", "ECG", "1", "Electrocardiogram Monthly Report"),
        monthlyIncome("Holter", "Holter", "Holter", "6", "Holter Monthly Report"),
        monthlyIncome("Treadmill", "Treadmill", "Treadmill", "2", "Treadmill Exercise Test Monthly Report"),
        monthlyIncome("Venous", "Venous", "Venous", "11", "Venous Monthly Report"),
        {S("Print_ExecutivePackageIncome"), {}, P::DateAndExam, false, {}, S("ReportMonthlyIncomeExecutive.RPT"), {},
         tokens("Name Address Start End Exam"), S("Monthly Report Executive Package"), false},
        {S("Print_DoctorsCommission"), {}, P::Date, false, {}, S("DoctorsCommisionReport.RPT"), {}, tokens("Start End \"HS\" Name Address User"),
         S("Doctors Commision Report"), false},
        {S("Print_DoctorsCommissionPaid"), {}, P::Date, false, {}, S("DoctorsCommisionPaid.RPT"), {}, tokens("Start End \"HS\" Name Address User"),
         S("Doctors Commision Report"), false},
        {S("Print_ReferringDoctor"), {}, P::Date, false, {}, S("ReferringDoctorReport.RPT"), {}, tokens("Start End Name Address User"),
         S("Referring Doctor Report"), false},
        {S("Print_MonthlyByResult"), {}, P::Date, false, {}, S("Report_MonthlyByResult.RPT"), {}, kNameAddressRangeHs,
         S("Monthly Report By Result"), true},
        {S("Print_MonthlyByResultPrepaid"), {}, P::Date, false, {}, S("Report_MonthlyByResult_Prepaid.RPT"), {}, kNameAddressRangeHs,
         S("Monthly Report By Result PREPAID"), true},
        {S("Print_AuditReportPrepaid"), {}, P::Date, true, {}, S("AuditReportPrepaid.RPT"), {}, kNameAddressRange, S("Audit Report Prepaid"), false},
        monthlyCensus("E"),
        monthlyCensus("F"),
        monthlyCensus("A"),
        monthlyCensus("O"),
        monthlyCensus("T"),
        monthlyCensus("L"),
    };
}

// A prompt's date text as "mm/dd/yyyy"; a text that is no date stays as it is.
QString mdy(const QString& text)
{
    // A text read as 7 March 2024 comes back as "03/07/2024". Passing through here a second time
    // changes nothing, so a row may both rewrite the session's dates and use the starred words.
    const QDate d = platform::parseMdy(text);
    return d.isValid() ? platform::toMdy(d) : text;
}

// Asks the launcher's prompt; false when the user did not confirm.
bool prompted(const ReportLauncher& l, bool& sorted)
{
    auto& s = state();
    // Set before the prompt opens, so the text survives unless the prompt stores a date over it.
    // Without this, the dates of the previous report would still be there and a cancelled prompt
    // would look confirmed.
    s.gReportStartDate = QStringLiteral("CANCEL");
    if (l.prompt == P::DateAndExam) {
        platform::ui::showModal(&frmReport::instance());
    } else {
        auto& prompt = frmDateEntry::instance();
        // The prompt is a shared instance, so the box is switched both on and off for each run;
        // otherwise it would stay visible after a sorted report.
        prompt.chkSorted->setVisible(l.prompt == P::DateSorted);
        platform::ui::showModal(&prompt);
    }
    if (s.gReportStartDate == QLatin1String("CANCEL"))
        return false;
    // The box is read only for rows that offer it. A tick left from an earlier report would
    // otherwise select the sorted file of a row that has none.
    sorted = l.prompt == P::DateSorted && frmDateEntry::Sorted();
    return true;
}

// The launcher's values from the session's state, with today's date for Today*.
QVariantList launcherValues(const ReportLauncher& launcher, const QDate& today)
{
    const auto& s = state();
    QVariantList out;
    // Each word yields exactly one value, so positions stay in step with the template; User
    // without a current user therefore passes an empty string instead of being left out. An
    // unknown word throws when its report is run, not when the table is built.
    for (const QString& t : launcher.values) {
        // Constants are recognised first and lose their quotes: "HS" with quotes is four
        // characters long, and the two from position 1 are kept. For the words below, a star sends
        // the date through mdy, while plain Start and End pass the prompt's text as it was stored.
        if (t.startsWith(QLatin1Char('"')))
            out << t.mid(1, t.size() - 2);
        else if (t == QLatin1String("Name"))
            out << s.gHospitalName;
        else if (t == QLatin1String("Address"))
            out << s.gHospitalAddress;
        else if (t == QLatin1String("Start"))
            out << s.gReportStartDate;
        else if (t == QLatin1String("End"))
            out << s.gReportEndDate;
        else if (t == QLatin1String("Start*"))
            out << mdy(s.gReportStartDate);
        else if (t == QLatin1String("End*"))
            out << mdy(s.gReportEndDate);
        else if (t == QLatin1String("Today*"))
            out << platform::toMdy(today);
        else if (t == QLatin1String("User"))
            out << (s.gCurrentUser ? s.gCurrentUser->employeename() : QString());
        else if (t == QLatin1String("Exam"))
            out << s.gReportExamCode;
        else
            throw std::logic_error("report launcher " + launcher.name.toStdString() + " names no value " + t.toStdString());
    }
    return out;
}

} // namespace

const QList<ReportLauncher>& reportLaunchers()
{
    // Built on the first call, when the shared lists above must already be filled; do not call
    // this from another file's static initialiser, which might run before them. The table is never
    // changed afterwards, so pointers into it stay valid.
    static const QList<ReportLauncher> table = buildTable();
    return table;
}

const ReportLauncher* findReportLauncher(const QString& name)
{
    for (const ReportLauncher& l : reportLaunchers())
        if (l.name.compare(name, Qt::CaseInsensitive) == 0)
            return &l;
    return nullptr;
}

void runReportLauncher(const QString& name)
{
    const ReportLauncher* l = findReportLauncher(name);
    // An unknown name ends here without a message, so a misspelt name looks like an entry that
    // does nothing.
    if (!l)
        return;
    // The right is checked before the prompt, so a refused user is not asked for dates first. An
    // empty rightsId skips the check.
    if (!l->rightsId.isEmpty() && !grantedToCurrentUser(l->rightsId))
        return;
    bool sorted = false;
    if (l->prompt != P::None && !prompted(*l, sorted))
        return;
    auto& s = state();
    // This changes the session's own dates, so code that later reads them from the state sees the
    // rewritten form too; a starred word changes just the value passed to the template. It must
    // follow the prompt, which stores the dates.
    if (l->rewriteDates) {
        s.gReportStartDate = mdy(s.gReportStartDate);
        s.gReportEndDate = mdy(s.gReportEndDate);
    }
    // The server's date is read once and used for both Today* and the census procedure, so the two
    // agree even if midnight passes in between or the workstation's clock is wrong.
    const QDate today = userConnection().serverNow().date();
    QVariantList values = launcherValues(*l, today);
    if (!l->censusProcedure.isEmpty()) {
        // The staging is shared by every workstation: this run's rows carry its own key, and its report reads only those.
        const QString run = QUuid::createUuid().toString(QUuid::WithoutBraces);
        // The procedure must finish before the template is opened, because the report reads the
        // rows it stages. It gets the date in a different format from the one Today* gives the
        // template.
        s.gConnection->call(l->censusProcedure, {platform::toYmdSlashed(today), run});
        // The key goes after the row's own values, so the template receives it as its last
        // parameter: for Print_GrandCensus that is the date, then the key.
        values << run;
    }
    // sorted can be true only for P::DateSorted rows, the ones that monthlyIncome gives a
    // sortedFile, so other rows do not reach the empty name.
    OpenReport(platform::report::reportPath(sorted ? l->sortedFile : l->file), values);
    // OpenReport has said why a template could not be opened; there is nothing to show.
    if (!s.gReport)
        return;
    ShowReport(l->groupTree, l->caption, false);
}

} // namespace session
