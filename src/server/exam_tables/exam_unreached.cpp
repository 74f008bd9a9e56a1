/*
 * Builds six writers, each with a table of its own, from lists of column names, and registers them
 * at start-up. Every accessor composes its list from single names and numbered runs and passes it
 * to declare, which makes the table and the writer from that one list. The order of the list is
 * therefore the order of the call's arguments, and moving a name changes which value lands in
 * which column. The accessors keep the result in a static reference, so each pair is made once.
 */
#include "server/exam_tables/exam_unreached.h"

#include <deque>

namespace server::exam {

namespace {

// "Site1" .. "Site15".
QStringList numbered(const QString& prefix, int first, int last)
{
    QStringList out;
    for (int n = first; n <= last; ++n)
        out << prefix + QString::number(n);
    return out;
}

QStringList names(std::initializer_list<const char*> list)
{
    QStringList out;
    for (const char* name : list)
        out << QLatin1String(name);
    return out;
}

// The table keeps the columns in the order its writer takes them.
const Writer& declare(const QString& procedure, const QString& table, const QStringList& columns, const QStringList& dates = {})
{
    static std::deque<Table> tables; // they stay where they are as others are added
    static std::deque<Writer> writers;
    Table t{table, QStringLiteral("RequestNum"), {}};
    for (const QString& c : columns)
        t.columns.append({c, dates.contains(c) ? ColumnType::DateTime : ColumnType::Text});
    tables.push_back(std::move(t));
    // The writer points at the table just added, so the table has to be pushed first. A vector
    // could move its elements as it grows and leave earlier pointers dangling.
    writers.push_back(Writer{procedure, &tables.back(), columns});
    return writers.back();
}

} // namespace

// Takes 66 arguments. The single "SiteMonitored" is argument 11 and the run Site1 to Site15
// follows it as arguments 12 to 26. No column is a date.
const Writer& mesentericWriter()
{
    static const Writer& w = declare(QStringLiteral("Cardio..sp_HrtExamMesenteric"), QStringLiteral("Cardio..tbHrt_ExamMesenteric"),
                                     names({"RequestNum", "FileNum"}) + numbered(QStringLiteral("Systolic"), 1, 8)
                                         + names({"SiteMonitored"}) + numbered(QStringLiteral("Site"), 1, 15)
                                         + numbered(QStringLiteral("Fasting"), 1, 27) + numbered(QStringLiteral("CeliacAxis"), 1, 3)
                                         + names({"Tech", "TapeNumber", "Celiac", "SMA", "IMA", "ReferedBy", "Comments", "Abdominal",
                                                  "WithDeepINSP", "After"}));
    return w;
}

// Takes 59 arguments, the four runs of twelve filling 2 to 49. ResultDate is argument 52 and is
// the one date column declared in these six tables, so text there must parse as a date.
// "Creatininde" is the column's name in the statement and has to match the database.
const Writer& renalDopplerWriter()
{
    static const Writer& w = declare(QStringLiteral("sp_HrtExamRenalDoppler"), QStringLiteral("tbHrt_ExamRenalDoppler"),
                                     names({"RequestNum"}) + numbered(QStringLiteral("ParenchymaR"), 1, 12)
                                         + numbered(QStringLiteral("ParenchymaL"), 1, 12) + numbered(QStringLiteral("RenalR"), 1, 12)
                                         + numbered(QStringLiteral("RenalL"), 1, 12)
                                         + names({"Impression", "Interpretation", "ResultDate", "FileNum", "ReasonForExam", "Creatininde",
                                                  "Systole", "Diastole", "RightKidney", "LeftKidney"}),
                                     {QStringLiteral("ResultDate")});
    return w;
}

// Takes 60 arguments. The single "Mean" is a different column from Mean1 to Mean10, and comes
// before the systolic run. The three fields named as dates are stored as the text they arrive in,
// with no check that they are dates.
const Writer& dialysisAccessGraftWriter()
{
    static const Writer& w = declare(
        QStringLiteral("Cardio..sp_HrtExamDialysisAccessGraft"), QStringLiteral("Cardio..tbHrt_ExamDialysisAccessGraft"),
        names({"RequestNum", "FileNum", "ReferredBy", "DateCreated", "DateFirstDialysis", "DateLastDialysis"})
            + numbered(QStringLiteral("Graft"), 1, 4) + numbered(QStringLiteral("Location"), 1, 5)
            + names({"Highest", "Lowest", "Mean", "InFlowArtery", "OutFlowArtery"}) + numbered(QStringLiteral("Systolic"), 1, 10)
            + numbered(QStringLiteral("Diastolic"), 1, 10) + numbered(QStringLiteral("Mean"), 1, 10) + numbered(QStringLiteral("Volume"), 1, 3)
            + numbered(QStringLiteral("Tech"), 1, 3) + numbered(QStringLiteral("Tape"), 1, 3) + names({"Comments"}));
    return w;
}

// Takes 52 arguments. The left side mirrors the right: RightSymp starts at argument 8,
// RightDoppler at 19, LeftDoppler at 30 and LeftSymp at 41, so the two sides cannot be filled by
// one loop with a fixed offset.
const Writer& thoracicOutletWriter()
{
    static const Writer& w = declare(QStringLiteral("Cardio..sp_HrtExamThoracicOutlet"), QStringLiteral("Cardio..tbHrt_ExamThoraCicOutlet"),
                                     names({"RequestNum", "FileNum", "TapeNum", "Referring", "ReasonForExam", "ResultDate", "PIN"})
                                         + numbered(QStringLiteral("RightSymp"), 1, 11) + numbered(QStringLiteral("RightDoppler"), 1, 11)
                                         + numbered(QStringLiteral("LeftDoppler"), 1, 11) + numbered(QStringLiteral("LeftSymp"), 1, 11)
                                         + names({"Comments"}));
    return w;
}

// Takes 38 arguments, grouped by measurement and not by line of the study. The first artery line
// is thus spread over arguments 12 (ArtDiameter1), 15 (PSV1) and 18 (RemarksArterial1), and the
// first vein line over 21 and 28.
const Writer& preOperativeWriter()
{
    static const Writer& w = declare(
        QStringLiteral("Cardio..sp_HrtExamPreOperative"), QStringLiteral("Cardio..tbHrt_ExamPreOperative"),
        names({"RequestNum", "FileNum", "TapeNum", "ResultDate", "ReferringPhysician", "ReasonForExam", "PIN", "ArterialRight",
               "ArterialLeft", "BrachialRight", "BrachialLeft"})
            + numbered(QStringLiteral("ArtDiameter"), 1, 3) + numbered(QStringLiteral("PSV"), 1, 3)
            + numbered(QStringLiteral("RemarksArterial"), 1, 3) + numbered(QStringLiteral("VenDiameter"), 1, 7)
            + numbered(QStringLiteral("VenRemarks"), 1, 7) + names({"VenousRight", "VenousLeft", "Comments", "Conclusion"}));
    return w;
}

// Takes 59 arguments. "Ascities" and "Ascities1" are arguments 16 and 17, two other findings
// follow, and the run resumes with Ascities2 at 20. It starts at 2 because a second Ascities1
// would name the same column twice in the insert, which the database refuses. From
// "RightRenalVein" at 26 on, each vein's own value is followed by its three numbered ones.
const Writer& portalDuplexWriter()
{
    static const Writer& w = declare(
        QStringLiteral("Cardio..sp_HrtExamPortalDuplex"), QStringLiteral("Cardio..tbHrt_ExamPortalDuplex"),
        names({"RequestNum", "FileNum", "TapeNum", "ResultDate", "ReferringPhysician", "ReasonForExam", "PIN", "HepaticVein"})
            + numbered(QStringLiteral("HepVein"), 1, 7) + names({"Ascities", "Ascities1", "Hepatomegaly", "Splenomegaly"})
            + numbered(QStringLiteral("Ascities"), 2, 7) + names({"RightRenalVein"}) + numbered(QStringLiteral("RightRenal"), 1, 3)
            + names({"MainPortalVein"}) + numbered(QStringLiteral("MainPortal"), 1, 3) + names({"RightPortalVein"})
            + numbered(QStringLiteral("RightPortal"), 1, 3) + names({"LeftPortalVein"}) + numbered(QStringLiteral("LeftPortal"), 1, 3)
            + names({"SMV"}) + numbered(QStringLiteral("SMV"), 1, 3) + names({"SplenicVein"}) + numbered(QStringLiteral("Splenic"), 1, 3)
            + names({"LeftRenalVein"}) + numbered(QStringLiteral("LeftRenal"), 1, 3)
            + names({"TechPor", "TechHep", "TapePor", "TapeHep", "Comments", "Conclusion"}));
    return w;
}

namespace {
// These objects exist for their constructors, which register the procedures before main runs.
// Their order does not matter, as each accessor builds what it needs.
const WriterRegistration mesenteric(mesentericWriter());
const WriterRegistration renal(renalDopplerWriter());
const WriterRegistration dialysis(dialysisAccessGraftWriter());
const WriterRegistration thoracic(thoracicOutletWriter());
const WriterRegistration preOperative(preOperativeWriter());
const WriterRegistration portal(portalDuplexWriter());
} // namespace

} // namespace server::exam
