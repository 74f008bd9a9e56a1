/*
 * Prepares a print plan in two halves: a staging procedure with its values, and a control callback
 * that prints from the template. Nothing is printed here; whoever runs the plan calls the callback
 * after staging.
 */
#include "results/framework/older_report_print.h"

#include "platform/report/report_template.h"
#include "session/crystal_report.h"
#include "session/session.h"

#include <QSettings>

namespace results {

OlderReportSettings OlderReportSettings::load()
{
    const auto& s = session::state();
    QSettings store(QStringLiteral("QUELLIX"), QStringLiteral("QUELLIX Reports"));
    // The hospital values stand in only when a key is absent, so a name stored as empty stays
    // empty. The login has no such fallback.
    return {store.value(QStringLiteral("ReportLogin")).toString(),
            store.value(QStringLiteral("ReportHospitalName"), s.gHospitalName).toString(),
            store.value(QStringLiteral("ReportHospitalAddress"), s.gHospitalAddress).toString()};
}

QString olderReportConnect(const OlderReportSettings& settings)
{
    const auto& user = *session::state().gCurrentUser;
    return QStringLiteral("DSN=") + user.ServerName() + QStringLiteral(";UID=") + settings.login + QStringLiteral(";DSQ=") + user.Database();
}

PrintPlan olderReportPlan(const QString& procedure, const QVariantList& values, const QString& file)
{
    PrintPlan plan;
    plan.stagingProcedure = procedure;
    plan.stagingValues = values;
    // The file name is captured by value because the callback outlives this call. Settings and
    // current user are read when it runs, not when the plan is built.
    plan.control = [file] {
        const OlderReportSettings settings = OlderReportSettings::load();
        session::CrystalReport rptReport;
        rptReport.setConnect(olderReportConnect(settings));
        rptReport.setParameterFields(0, QStringLiteral("CompanyName;") + settings.hospitalName + QStringLiteral(";true"));
        rptReport.setParameterFields(1, QStringLiteral("CompanyAddr;") + settings.hospitalAddress + QStringLiteral(";true"));
        rptReport.setReportFileName(platform::report::reportPath(file));
        return rptReport.setAction(1);
    };
    return plan;
}

} // namespace results
