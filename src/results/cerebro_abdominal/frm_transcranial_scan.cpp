/*
 * Fills the shared transcranial frame with the scan's own grid and its two sets of columns. The
 * constructor ties cells to columns once, ten lines through scan_ and the ICA and PCA2 rows
 * through addInfo_; loading and saving then run through those same bindings. Both bindings
 * exchange values with the one shared clsTranscranial record, so it has to be filled from the
 * screen before each save.
 */
#include "results/cerebro_abdominal/frm_transcranial_scan.h"

#include "platform/ui/grid_entry.h"
#include "results/cerebro_abdominal/cls_transcranial.h"
#include "results/framework/cell_block.h"
#include "results/framework/result_parts.h"
#include "server/exam_tables/exam_transcranial.h"
#include "server/exam_tables/numbered_columns.h"


namespace results {

namespace {

// Headings start at grid column 1, hence the c - 1 at their use, while kWidths also counts the
// caption column 0.
const char* const kHeadings[] = {"DEPTH (cm)", "PSV/PDV = TAPV (cm/sec)", "PI", "DEPTH (cm)", "PSV/PDV = TAPV (cm/sec)", "PI"};
const int kWidths[] = {2900, 1000, 2200, 500, 1000, 2200, 500};
const char* const kCaptions[] = {"TRASNTEMPORAL",  "     MCA",     "     ACA",     "     PCA 1", "     ICA",  "TRANSFORAMINAL",
                                 "     VERT",      "     BASILAR", "TRANSORBITAL", "     OPTH",  "    ICA",   "    PCA2"};
// The ten lines of the numbered values; rows 5 and 12 are the ICA and the PCA2.
const QList<int> kLines{1, 2, 3, 4, 6, 7, 8, 9, 10, 11};

// Turns a start and a count into the first and last number: 11 and 10 ask for 11 to 20.
QStringList numbered(const char* prefix, int first, int count)
{
    return server::exam::numberedColumns(QLatin1String(prefix), first, first + count - 1);
}

} // namespace

frmTranscranialScan::frmTranscranialScan(QWidget* parent)
    : TranscranialForm(QStringLiteral("frmTranscranialScan"), QStringLiteral("RIGHT"), QStringLiteral("LEFT"),
                       {QStringLiteral("TranscranialScan.rpt"), QStringLiteral("Transcranial Ultrasonography")}, parent),
      scan_(server::exam::transcranialScanWriter()), addInfo_(server::exam::transcranialScanAddInfoWriter())
{
    setWindowTitle(QStringLiteral("Transcranial Scan"));
    // The order of the names must follow the order of the cells. Grid row 6 is the fifth entry of
    // kLines, so its right side takes Depth, PSV and PI number 5 and its left side number 15.
    bindCommon(scan_);
    // Down each column: right depth, velocity, index, then the left's.
    scan_.bind(CellBlock::byColumn(kLines, CellBlock::span(1, 6)), gdTrans,
               numbered("Depth", 1, 10) + numbered("PSV", 1, 10) + numbered("PI", 1, 10) + numbered("Depth", 11, 10)
                   + numbered("PSV", 11, 10) + numbered("PI", 11, 10));
    addInfo_.bind(QStringLiteral("RequestNum"), hospital->txtRequestNum);
    // A single row read across: numbers 1 to 3 are the right side's depth, velocity and index, 4
    // to 6 the left's.
    addInfo_.bind(CellBlock::byRow({5}, CellBlock::span(1, 6)), gdTrans, numbered("ICA", 1, 6));
    addInfo_.bind(CellBlock::byRow({12}, CellBlock::span(1, 6)), gdTrans, numbered("PCA", 1, 6));
    limitToColumns(addInfo_);
}

void frmTranscranialScan::SetupExamGrid()
{
    gdTrans->setRows(13);
    gdTrans->setCols(7);
    for (int c = 0; c < 7; ++c)
        gdTrans->setColWidth(c, kWidths[c]);
    gdTrans->setColLocked(0, true);
    for (int c = 1; c < 7; ++c)
        gdTrans->setCellText(0, c, QLatin1String(kHeadings[c - 1]));
    for (int r = 1; r < 13; ++r)
        gdTrans->setCellText(r, 0, QLatin1String(kCaptions[r - 1]));
}

void frmTranscranialScan::ShowExamRecord()
{
    clsTranscranial& record = clsTranscranial::shared();
    // Without a stored scan the shared record is not shown, so what it holds from elsewhere does
    // not reach this grid.
    if (!record.SearchTranscranialScanExam(requestNum_))
        return;
    record.showIn(scan_);
    record.showIn(addInfo_);
}

void frmTranscranialScan::StoreExamRecord()
{
    clsTranscranial& record = clsTranscranial::shared();
    record.takeFrom(scan_);
    record.takeFrom(addInfo_);
}

void frmTranscranialScan::saveExam(platform::db::Connection& c)
{
    // The save receives only the connection, so the shared record must already hold what both
    // bindings take from the screen.
    StoreExamRecord();
    clsTranscranial::shared().SaveTranscranialScan(c);
}

} // namespace results
