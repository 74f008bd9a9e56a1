#pragma once
// The report launchers of the main window: one table and one runner. Each
// launcher checks a right, asks a prompt, runs a census procedure, builds its
// values and opens its template, the optional steps as its row says.
#include <QList>
#include <QString>
#include <QStringList>

namespace session {

enum class ReportPrompt { None, Date, DateSorted, DateAndExam };

struct ReportLauncher {
    QString name;            // the menu item, or the launcher's own name
    QString rightsId;        // empty: no rights check
    ReportPrompt prompt = ReportPrompt::None;
    bool rewriteDates = false; // the prompt's dates are kept as "mm/dd/yyyy" in the session
    QString censusProcedure; // run first with today's date and a key of the run, handed on as the last value
    QString file;
    QString sortedFile;      // opened instead of file when "Sorted By Amount" was ticked
    // In order: Name, Address, Start, End, Start*, End*, Today*, User, Exam,
    // or a fixed text in double quotes ("HS").
    QStringList values;
    QString caption;
    bool groupTree = false;
};

// Every launcher: the menu's entries first, then those that nothing starts.
const QList<ReportLauncher>& reportLaunchers();
// The launcher of that name (letter case ignored), or nullptr.
const ReportLauncher* findReportLauncher(const QString& name);

// Runs the named launcher to its end; an unknown name runs nothing. Failures
// of the census procedure throw for the caller's guard, and open no report.
void runReportLauncher(const QString& name);

} // namespace session
