#pragma once
// Printing through the older report control: the form's report procedure
// stages what the form shows for this workstation, then the control opens
// the template with the connection text and the hospital's name and street
// address as the named parameters CompanyName and CompanyAddr.
#include "results/framework/print_plan.h"

namespace results {

// The site's settings of that printing, in the per-user settings store
// ("QUELLIX Reports": ReportLogin, ReportHospitalName, ReportHospitalAddress);
// the name and address are the hospital settings row's where none is set.
struct OlderReportSettings {
    QString login, hospitalName, hospitalAddress;
    static OlderReportSettings load();
};

// "DSN=<server>;UID=<login>;DSQ=<database>" of the current user, without a password.
QString olderReportConnect(const OlderReportSettings& settings);

// The plan: `procedure` with `values`, then the control over Reports/`file`.
PrintPlan olderReportPlan(const QString& procedure, const QVariantList& values, const QString& file);

} // namespace results
