/*
 * Runs a print plan: stages its lines if it names a procedure, prints, then clears the staged
 * lines whether or not printing worked. Database errors end in a message and a false result, while
 * other exceptions pass on to the caller after the clearing.
 */
#include "results/framework/print_plan.h"

#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/report/report_template.h"
#include "platform/ui/msg_box.h"
#include "session/report_service.h"
#include "session/session.h"

namespace results {

using platform::db::DbError;

namespace {

// Stops at the first template that does not open; reports before it have already been shown. An
// empty list counts as printed.
bool printReports(const QVector<ReportCall>& reports)
{
    auto& s = session::state();
    for (const ReportCall& r : reports) {
        const QString path = platform::report::reportPath(r.file);
        if (r.database.isEmpty())
            session::OpenReport(path, r.values);
        else
            session::OpenReportInDatabase(path, r.database, r.values);
        // OpenReport has told why the template did not open.
        if (!s.gReport)
            return false;
        session::ShowReport(false, r.caption, false);
    }
    return true;
}

// Catches its own DbError, so a failed clearing neither changes the print result nor replaces an
// exception being passed on.
void clearStaged(const QString& procedure)
{
    try {
        session::state().gConnection->call(QStringLiteral("Cardio..sp_hrtClearStaging"), {procedure});
    } catch (const DbError& e) {
        // The next staging of this workstation removes them before it stages.
        platform::ui::msgBox(QStringLiteral("The report's staged lines were not removed: %1").arg(e.description()), platform::ui::vbExclamation);
    }
}

} // namespace

bool runPrintPlan(const PrintPlan& plan)
{
    auto& s = session::state();
    const bool staged = !plan.stagingProcedure.isEmpty();
    bool printed = false;
    try {
        if (staged) {
            // All of the report's lines or none: a half-staged report reads as complete.
            platform::db::Transaction tx(*s.gConnection);
            s.gConnection->call(plan.stagingProcedure, plan.stagingValues);
            // Committed before anything prints, so a control that reads over its own connection
            // finds the lines.
            tx.commit();
            if (plan.afterStaging)
                plan.afterStaging();
        }
        // When a control is set, plan.reports is ignored.
        printed = plan.control ? plan.control() : printReports(plan.reports);
    } catch (const DbError& e) {
        platform::ui::msgBox(QStringLiteral("The report was not printed: %1").arg(e.description()), platform::ui::vbExclamation);
    } catch (...) {
        if (staged)
            clearStaged(plan.stagingProcedure);
        throw;
    }
    // Also reached after a DbError, which was handled above.
    if (staged)
        clearStaged(plan.stagingProcedure);
    return printed;
}

} // namespace results
