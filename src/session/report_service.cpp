/*
 * Loads a report template into the session's gReport and shows it in a modal viewer. The open
 * functions differ in database, headings and the way values find their fields; each passes a
 * value-giving function to openInto, which does the shared work. ShowReport takes no report as an
 * argument, so an open must come first.
 */
#include "session/report_service.h"

#include "platform/report/report.h"
#include "platform/report/report_error.h"
#include "platform/ui/handler_guard.h"
#include "platform/ui/modal.h"
#include "platform/ui/msg_box.h"
#include "session/frm_report_viewer.h"
#include "session/session.h"

#include <functional>

namespace session {
namespace {

using GiveValues = std::function<void(platform::report::Report&)>;

// The give function runs last, on an open template with its data source set. A ReportError it
// throws fails the whole open; other exception types go on to the caller.
void openInto(const QString& reportPath, const QString& database, bool withAddress, const GiveValues& give)
{
    auto& s = state();
    try {
        // The earlier report goes first: a failed open must not leave it to be shown in this one's place.
        s.gReport.reset();
        s.gReport = platform::report::Report::open(reportPath);
        auto& report = *s.gReport;
        report.setHeading(1, s.gHospitalName);
        if (withAddress)
            report.setHeading(2, s.gHospitalAddress);
        // The engine holds no credentials: it reads through the current user's own connection.
        report.setDataSource(s.gCurrentUser ? s.gCurrentUser->SQLCONNECTION() : nullptr, database);
        give(report);
    } catch (const platform::report::ReportError& e) {
        // The error may come after the template was opened, so a half-filled report is dropped
        // here.
        s.gReport.reset();
        platform::ui::msgBox(e.message(), platform::ui::vbCritical);
    }
}

// The returned function refers to the caller's list without copying it, so it must run while that
// list lives.
GiveValues byPosition(const QVariantList& values)
{
    return [&values](platform::report::Report& report) {
        // The shorter side ends the loop: of three values for two fields the third is left out,
        // and one value for three fields leaves fields 1 and 2 unset.
        for (int i = 0; i < report.parameterFieldCount() && i < values.size(); ++i)
            report.setParameterValue(i, values[i]);
    };
}

} // namespace

void OpenReport(const QString& reportPath, const QVariantList& values)
{
    openInto(reportPath, QStringLiteral("CARDIO"), true, byPosition(values));
}

void OpenReportInDatabase(const QString& reportPath, const QString& databaseName, const QVariantList& values)
{
    openInto(reportPath, databaseName, false, byPosition(values));
}

void OpenReportByName(const QString& reportPath, const QString& databaseName, const QVariantMap& values)
{
    openInto(reportPath, databaseName, true, [&values](platform::report::Report& report) {
        for (auto it = values.begin(); it != values.end(); ++it) {
            int field = 0;
            while (field < report.parameterFieldCount() && report.parameterField(field).name.compare(it.key(), Qt::CaseInsensitive) != 0)
                ++field;
            // The search ran past the last field. The throw ends in openInto's catch, so values
            // given to earlier fields go with the report.
            if (field == report.parameterFieldCount())
                throw platform::report::ReportError(QStringLiteral("The report %1 has no parameter field %2.").arg(report.name(), it.key()));
            report.setParameterValue(field, it.value());
        }
    });
}

void ShowReport(bool ShowGroupTree, const QString& Caption, bool DirectPrint)
{
    // Every printing window calls this from a handler: what fails is told here, and the caller goes on.
    platform::ui::guarded([&] {
        frmReportViewer viewer;
        viewer.setShowGroupTree(ShowGroupTree);
        viewer.setDirectPrint(DirectPrint);
        viewer.setWindowTitle(Caption);
        platform::ui::showModal(&viewer);
    });
}

} // namespace session
