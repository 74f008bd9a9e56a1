/*
 * Supplies VenousScanForm with the captions, group names, tail values and report of the arm scan,
 * and routes searching and saving to the shared clsVenousUpper. The search uses the request number
 * held by the form, while the save runs on the connection its caller passes in.
 */
#include "results/vascular/frm_add_venous_upper.h"

#include "results/vascular/cls_venous_upper.h"
#include "server/exam_tables/exam_venous_exam.h"

namespace results {

namespace {

// The data class's groups stand one vein to the left of the captions: the
// first group is kept under "SUBCLAVIAN", the fifth under "ULNAR".
VenousScanDesign venousUpperDesign()
{
    // Captions and groups pair up by position: the fourth caption, "RADIAL", belongs to the fourth
    // group, "Brachial". Reordering one list to make the names agree would show stored findings
    // under another vein.
    return {{"frmAddVenousUpper",
             QStringLiteral("Venous Doppler Scan of Upper Extreities"),
             {{TailValue::Empty}, {TailValue::Empty}, {TailValue::Empty}, {TailValue::Verifier}},
             false,
             QStringLiteral("INTERPRETATION"),
             {QStringLiteral("VenousUpper.rpt"), QStringLiteral("Venous Upper Examination")}},
            &server::exam::examVenousUpperWriter(),
            QString(),
            {QStringLiteral("Spontaneous"), QStringLiteral("Phasic"), QStringLiteral("Augmented"), QStringLiteral("Competent"),
             QStringLiteral("Pulsatile")},
            {QStringLiteral("SUBCLAVIAN"), QStringLiteral("AXILLARY"), QStringLiteral("BRACHIAL"), QStringLiteral("RADIAL"),
             QStringLiteral("ULNAR")},
            {QStringLiteral("Interior"), QStringLiteral("Subclavian"), QStringLiteral("Axillary"), QStringLiteral("Brachial"),
             QStringLiteral("Cephalic")}};
}

} // namespace

frmAddVenousUpper::frmAddVenousUpper(QWidget* parent) : VenousScanForm(venousUpperDesign(), clsVenousUpper::shared(), parent) {}

bool frmAddVenousUpper::SearchRecord() { return clsVenousUpper::shared().SearchVenousUpper(requestNum_); }

void frmAddVenousUpper::SaveRecord(platform::db::Connection& c) { clsVenousUpper::shared().SaveVenousUpper(c); }

} // namespace results
