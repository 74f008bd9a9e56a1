/*
 * Looks up the form letter of a request in the log book and previews the report files listed for
 * that letter. The table drives it all, so a further letter needs only a row there.
 */
#include "results/desk/cls_heart_viewer.h"

#include "platform/report/report_template.h"
#include "session/report_service.h"
#include "session/session.h"

#include <QStringList>

namespace results::desk {

namespace {

// One letter with its files in the order they are previewed; the caption serves all of them.
struct ViewerReport {
    const char* letter;
    QStringList files;
    const char* caption;
};

// The viewer's own letters: "D" prints the ECG and "G" the Holter report.
const ViewerReport kReports[] = {
    {"A", {"Result2DEcho_BRV.rpt"}, "2-D Echocardiogram Report"},
    {"B", {"ResultVenousLower_BRV.rpt"}, "Venous Duplex Study of the Lower Extremities"},
    {"D", {"ResultECG_BRV.rpt"}, "ECG Report"},
    {"E", {"ResultTreadmill_InitialBRV.rpt", "ResultTreadmill_FinalBRV.rpt"}, "Treadmill Exercise Test"},
    {"G", {"ResultHolter_BRV.rpt"}, "Holter Report"},
    {"J", {"ResultArterialLower_BRV.rpt"}, "Arterial Duplex Study (Lower Extremity)"},
    {"K", {"ResultCarotid_BRV.rpt"}, "Cerebrovascular Investigation"},
};

} // namespace

void clsHeartViewer::ViewHeartResult(const QString& strRequestNum)
{
    const auto rows = session::state().gConnection->query(QStringLiteral("SELECT FormType FROM Cardio..tbHrtLogBook WHERE RequestNum = ?"),
                                                          {strRequestNum});
    if (rows.empty())
        return;
    // The stored letter as it is: "A " is no letter of the viewer.
    const QString letter = rows.first().text(u"FormType");
    // The first matching row ends the search, so a letter should stand in the table once. For "E"
    // the inner loop shows the initial treadmill report and then the final one, both under the
    // same caption.
    for (const ViewerReport& report : kReports) {
        if (letter != QLatin1String(report.letter))
            continue;
        // Each file is opened and shown before the next is opened.
        for (const QString& file : report.files) {
            session::OpenReport(platform::report::reportPath(file), {strRequestNum});
            session::ShowReport(false, QString::fromUtf8(report.caption), false);
        }
        return;
    }
}

clsHeartViewer& sharedHeartViewer()
{
    // Created at the first call and kept until the program ends.
    static clsHeartViewer instance;
    return instance;
}

} // namespace results::desk
