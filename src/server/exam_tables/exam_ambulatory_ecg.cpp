/*
 * Serves the Holter report in two ways from one column list: as the writer that stores the result,
 * and as a staging procedure that lays out a row for printing. The writer and its table take the
 * whole list; the staged row drops the request number and adds six names of its own. The staged
 * values are matched to names by position, so the order of the list matters there as much as in
 * the writer.
 */
#include "server/exam_tables/exam_ambulatory_ecg.h"

#include "platform/db/procedures.h"
#include "server/staging.h"

namespace server::exam {

namespace {

// The report's columns in the writer's order, the request number first.
const QStringList& reportColumns()
{
    // 59 names, of which the printed report uses 58. A column added or removed here also changes
    // the count of 64 that the staging procedure asks for.
    static const QStringList columns{
        QStringLiteral("RequestNum"), QStringLiteral("phc_no"), QStringLiteral("holter_no"), QStringLiteral("Dx"),
        QStringLiteral("Indication"), QStringLiteral("Medication"), QStringLiteral("recorddate"), QStringLiteral("time_start"),
        QStringLiteral("time_finis"), QStringLiteral("tottime"), QStringLiteral("basic"), QStringLiteral("heart_ave"),
        QStringLiteral("far_fast"), QStringLiteral("far_active"), QStringLiteral("var_slow"), QStringLiteral("var_active"),
        QStringLiteral("sa_active"), QStringLiteral("sa_sinus"), QStringLiteral("sinus_sponwith"), QStringLiteral("sinus_block"),
        QStringLiteral("longest"), QStringLiteral("no_episode"), QStringLiteral("av_norab"), QStringLiteral("av_block"),
        QStringLiteral("pr_inter"), QStringLiteral("av_type"), QStringLiteral("av_qrs"), QStringLiteral("av_high"),
        QStringLiteral("av_conduct"), QStringLiteral("long_rr"), QStringLiteral("ivcd"), QStringLiteral("morpho"), QStringLiteral("supra"),
        QStringLiteral("qrs_config"), QStringLiteral("supra_pre"), QStringLiteral("no_beats"), QStringLiteral("Rate"),
        QStringLiteral("long_dur"), QStringLiteral("sup_no"), QStringLiteral("ven_lown"), QStringLiteral("ven_basic"),
        QStringLiteral("ven_coup"), QStringLiteral("ven_morpho"), QStringLiteral("ven_rep"), QStringLiteral("mon_long"),
        QStringLiteral("poly_long"), QStringLiteral("st_seg"), QStringLiteral("st_elev"), QStringLiteral("st_time"),
        QStringLiteral("st_dur"), QStringLiteral("st_symptom"), QStringLiteral("st_dep"), QStringLiteral("stdep_time"),
        QStringLiteral("stdep_dur"), QStringLiteral("stdep_symp"), QStringLiteral("symp_total"), QStringLiteral("asym_total"),
        QStringLiteral("oth_symp"), QStringLiteral("Conclusion")};
    return columns;
}

} // namespace

const Writer& ambulatoryEcgWriter()
{
    // Declared before the writer, which keeps its address; being static, it is still there after
    // the call returns.
    static const Table table = [] {
        Table t{QStringLiteral("Cardio..tbHrtAmbEcg"), QStringLiteral("RequestNum"), {}};
        for (const QString& column : reportColumns())
            t.columns.append({column});
        return t;
    }();
    static const Writer writer{QStringLiteral("Cardio..sp_hrtaddambecg"), &table, reportColumns(), true};
    return writer;
}

namespace {

const WriterRegistration ambulatoryEcg(ambulatoryEcgWriter());

// The 64 values of amb_rep.rpt: the report without its request number, then
// the patient, the doctors and the user who prints, one row for this workstation.
platform::db::Rows stageAmbulatoryEcgReport(platform::db::Connection& c, const QVariantList& args)
{
    // mid(1) drops RequestNum, so value 0 is phc_no, 57 is Conclusion, 58 is PatientName and 63 is
    // PrintedBy: 58 + 6 = 64.
    static const QStringList columns = reportColumns().mid(1) + QStringList{QStringLiteral("PatientName"), QStringLiteral("Age"),
                                                                             QStringLiteral("Sex"),         QStringLiteral("Doctor"),
                                                                             QStringLiteral("Reader"),      QStringLiteral("PrintedBy")};
    // Checked before the loop because names and values are paired by index alone: one value left
    // out in the middle would shift those after it into the wrong columns.
    platform::db::requireArgumentCount(QStringLiteral("sp_hrtaddambecg_rep"), args, {64});
    QVariantMap row;
    for (int i = 0; i < columns.size(); ++i)
        row.insert(columns[i], platform::db::argText(args, i));
    stageRow(c, QStringLiteral("Cardio..tbHrtAmbEcg_Rep"), row);
    // The result is the staged row itself; the caller gets an empty row set back.
    return {};
}

} // namespace

} // namespace server::exam

// Stands outside the namespaces, so the function is named in full; its unnamed namespace is still
// reachable from within this file.
QUELLIX_STAGING_PROCEDURE("Cardio..sp_hrtaddambecg_rep", "Cardio..tbHrtAmbEcg_Rep", server::exam::stageAmbulatoryEcgReport);
