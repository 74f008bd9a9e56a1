/*
 * Describes the leg scan to VenousScanForm as data and forwards the form's search and save to the
 * shared clsVenousLower. The base constructor receives that same shared object, so the two
 * overrides work on the instance the form was built with.
 */
#include "results/vascular/frm_add_venous_lower.h"

#include "results/vascular/cls_venous_lower.h"
#include "server/exam_tables/exam_venous_exam.h"

namespace results {

namespace {

// The six vein captions and the six group names at the end pair up by position, so both lists need
// the same length and order: "Popliteal" stands third, and so does its group "Pop".
VenousScanDesign venousLowerDesign()
{
    return {{"frmAddVenousLower",
             QStringLiteral("Venous Duplex Scan (Lower Extremity)"),
             {{TailValue::Empty}, {TailValue::Empty}, {TailValue::Technologist}, {TailValue::Verifier}},
             true,
             QStringLiteral("Interpretation"),
             {QStringLiteral("VenousLower.rpt"), QStringLiteral("VenousLower")}},
            &server::exam::examVenousLowerWriter(),
            QStringLiteral("Dopler Signal"),
            {QStringLiteral("Spontaneous"), QStringLiteral("Phasic"), QStringLiteral("Augmented"), QStringLiteral("Competent"),
             QStringLiteral("Compressible")},
            {QStringLiteral("Common Femoral"), QStringLiteral("Superficial Femoral"), QStringLiteral("Popliteal"),
             QStringLiteral("Posterior Tibial"), QStringLiteral("Greater Saphenous"), QStringLiteral("Lesser Saphenous")},
            {QStringLiteral("ComFemoral"), QStringLiteral("SuperFemoral"), QStringLiteral("Pop"), QStringLiteral("Posterior"),
             QStringLiteral("Greater"), QStringLiteral("Lesser")}};
}

} // namespace

frmAddVenousLower::frmAddVenousLower(QWidget* parent) : VenousScanForm(venousLowerDesign(), clsVenousLower::shared(), parent) {}

bool frmAddVenousLower::SearchRecord() { return clsVenousLower::shared().SearchVenousLower(requestNum_); }

void frmAddVenousLower::SaveRecord(platform::db::Connection& c) { clsVenousLower::shared().SaveVenousLower(c); }

} // namespace results
