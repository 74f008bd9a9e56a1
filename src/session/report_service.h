#pragma once
// The one road to the report engine: open a template into gReport with the
// hospital's headings and the caller's values, then show it in a viewer.
#include <QString>
#include <QVariantList>
#include <QVariantMap>

namespace session {

// Opens the template at the path into gReport (the report held before is released),
// sets both headings, reads through the current user's connection in CARDIO, and
// gives values[i] to parameter field i while both last. A template that fails shows
// its message and leaves gReport empty.
void OpenReport(const QString& reportPath, const QVariantList& values);
// As OpenReport, in the caller's database, setting the hospital's name only.
void OpenReportInDatabase(const QString& reportPath, const QString& databaseName, const QVariantList& values);
// As OpenReport, in the caller's database, giving each value to the parameter
// field of its name (in any letter case); a name the template lacks fails the open.
void OpenReportByName(const QString& reportPath, const QString& databaseName, const QVariantMap& values);
// Shows gReport in a new modal viewer and returns when the user has closed it.
// It never throws: a report that cannot be read or printed says so in the viewer.
void ShowReport(bool ShowGroupTree, const QString& Caption, bool DirectPrint);

} // namespace session
