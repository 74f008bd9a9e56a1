#pragma once
// How a result form prints: fill the template's staging table, open and show
// the template(s), and remove what was staged, whatever failed on the way.
#include <QString>
#include <QVariantList>
#include <QVector>
#include <functional>

namespace results {

// One preview: the template's file name under Reports, the viewer's caption,
// the values of its parameter fields by position, and the database it reads
// (empty: CARDIO with both headings).
struct ReportCall {
    QString file;
    QString caption;
    QVariantList values;
    QString database;
};

struct PrintPlan {
    // The staging procedure (server/staging.h) that fills the template's
    // table, run on the shared connection; empty when nothing is staged.
    QString stagingProcedure;
    QVariantList stagingValues;
    // Opened and shown in turn; two previews in a row are two calls.
    QVector<ReportCall> reports;
    // Instead of `reports`: the form drives its older report control and
    // answers whether the report opened.
    std::function<bool()> control;
    // Run once the staging committed and before the reports open, for what
    // the form adds to its staged lines itself.
    std::function<void()> afterStaging = {};
};

// Runs the plan on the session. A failure of any step is told once, stops the
// print and leaves no staged row behind; true when every report was opened.
bool runPrintPlan(const PrintPlan& plan);

} // namespace results
