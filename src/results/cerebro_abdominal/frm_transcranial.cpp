/*
 * Supplies the exam grid of a transcranial form: eleven rows of arteries by four value columns,
 * bound to numbered table columns. Values pass between that binding and the database through the
 * shared clsTranscranial record, which is refilled from the form before each save. It also
 * registers this form and the scan form by name.
 */
#include "results/cerebro_abdominal/frm_transcranial.h"

#include "platform/ui/grid_entry.h"
#include "results/cerebro_abdominal/cls_transcranial.h"
#include "results/cerebro_abdominal/frm_transcranial_scan.h"
#include "results/framework/cell_block.h"
#include "server/exam_tables/exam_transcranial.h"
#include "server/exam_tables/numbered_columns.h"


namespace results {

namespace {

const char* const kHeadings[] = {"CEREBRAL ARTERY", "Right", "Left", "Right", "Left"};
const char* const kArteries[] = {"MCA (Prox.)  - M1", "     (Distal) - M2", "PCA",       "ACA",  "ICA (Terminal)", "OPHTALMIC",
                                 "VERTEBRAL",         "BASILAR",            "COLLATERAL PATHWAYS", "PCoA", "ACoA"};

// The 22 columns are eleven rows for two sides. "BASILAR" is row 8, so its right velocity is
// MeanVel number 8 and its left one number 19; PulsIndex follows the same numbering in grid
// columns 3 and 4.
QStringList numbered(const char* prefix) { return server::exam::numberedColumns(QLatin1String(prefix), 1, 22); }

} // namespace

frmTranscranial::frmTranscranial(QWidget* parent)
    : TranscranialForm(QStringLiteral("frmTranscranial"), QStringLiteral("Mean Velocity(cm/s)"), QStringLiteral("Pulsatility Index"),
                       {QStringLiteral("Transcranial.rpt"), QStringLiteral("Transcranial Ultrasonography")}, parent),
      study_(server::exam::transcranialDopplerWriter())
{
    setWindowTitle(QStringLiteral("Transcranial Ultrasonology"));
    bindCommon(study_);
    // Value n is row n on the right, n + 11 the same row on the left.
    study_.bind(CellBlock::byColumn(CellBlock::span(1, 11), CellBlock::span(1, 4)), gdTrans, numbered("MeanVel") + numbered("PulsIndex"));
}

void frmTranscranial::SetupExamGrid()
{
    // Row 0 holds the headings, leaving rows 1 to 11 for kArteries, hence the index r - 1. Column
    // 0 is locked to protect the artery names.
    gdTrans->setRows(12);
    gdTrans->setCols(5);
    gdTrans->setColWidth(0, 2900);
    for (int c = 1; c < 5; ++c)
        gdTrans->setColWidth(c, 1500);
    gdTrans->setColLocked(0, true);
    for (int c = 0; c < 5; ++c)
        gdTrans->setCellText(0, c, QLatin1String(kHeadings[c]));
    for (int r = 1; r < 12; ++r)
        gdTrans->setCellText(r, 0, QLatin1String(kArteries[r - 1]));
}

void frmTranscranial::ShowExamRecord()
{
    clsTranscranial& record = clsTranscranial::shared();
    // With no stored exam the grid keeps its present contents.
    if (record.SearchTranscranialExam(requestNum_))
        record.showIn(study_);
}

void frmTranscranial::StoreExamRecord() { clsTranscranial::shared().takeFrom(study_); }

void frmTranscranial::saveExam(platform::db::Connection& c)
{
    StoreExamRecord();
    clsTranscranial::shared().SaveTranscranial(c);
}

void installCerebroForms()
{
    ResultForms::add(QStringLiteral("frmTranscranial"), [] { return std::make_unique<frmTranscranial>(); });
    ResultForms::add(QStringLiteral("frmTranscranialScan"), [] { return std::make_unique<frmTranscranialScan>(); });
}

} // namespace results
