/*
 * Supplies the stress echo's table and its save from one function that lists 73 column names.
 * Since both take that list in the same order, a name added, moved or dropped there changes the
 * row and the call together. The registration at the foot asks for the writer during static
 * initialisation, and the writer asks for the table.
 */
#include "server/exam_tables/exam_dobu_echo.h"

namespace server::exam {

namespace {

// The stored order: the writer's arguments are these columns, one each.
QStringList dobuEchoColumns()
{
    // Cardiac and OutPut are two separate columns, and HeartRate here is separate from the HR
    // appended further down. These 38 names leave place 39 for Doppler1.
    QStringList columns{QStringLiteral("RequestNum"), QStringLiteral("ClinicalInfo"), QStringLiteral("LVIDed"),
                        QStringLiteral("LVIDes"), QStringLiteral("LVvolEd"), QStringLiteral("LVvolEs"),
                        QStringLiteral("Fs"), QStringLiteral("Ef"), QStringLiteral("Cardiac"),
                        QStringLiteral("OutPut"), QStringLiteral("AortaEd"), QStringLiteral("LaEs"),
                        QStringLiteral("RVIDed"), QStringLiteral("IVSTed"), QStringLiteral("IVSTes"),
                        QStringLiteral("PLWTed"), QStringLiteral("PLWTes"), QStringLiteral("Epss"),
                        QStringLiteral("AoVMean"), QStringLiteral("AoVOrifice"), QStringLiteral("MVMean"),
                        QStringLiteral("MVOrifice"), QStringLiteral("Planimetry"), QStringLiteral("PHT"),
                        QStringLiteral("RVSystolic"), QStringLiteral("PADiastolic"), QStringLiteral("HeartRate"),
                        QStringLiteral("Studies"), QStringLiteral("ColorDoppler"), QStringLiteral("Stress"),
                        QStringLiteral("ModeEcho"), QStringLiteral("Contrast"), QStringLiteral("Trans"),
                        QStringLiteral("FileNum"), QStringLiteral("TapeNum"), QStringLiteral("ResultDate"),
                        QStringLiteral("Height"), QStringLiteral("Weight")};
    // The numbers are not padded: Doppler1 to Doppler20 take places 39 to 58, Ra follows at 59 and
    // Conclusion closes the list at 73.
    for (int n = 1; n <= 20; ++n)
        columns << QStringLiteral("Doppler%1").arg(n);
    columns << QStringLiteral("Ra") << QStringLiteral("BSA") << QStringLiteral("BMI") << QStringLiteral("HR") << QStringLiteral("BP")
            << QStringLiteral("Previous") << QStringLiteral("StudyQuality") << QStringLiteral("ECG") << QStringLiteral("Indication")
            << QStringLiteral("Summary") << QStringLiteral("ProcedurePerformed") << QStringLiteral("ReasonforTermination")
            << QStringLiteral("Medications") << QStringLiteral("Interpretation") << QStringLiteral("Conclusion");
    return columns;
}

} // namespace

const Table& dobuEchoTable()
{
    // Built on the first call and shared from then on. The writer points at this same object, so
    // it has to last as long as the writer does.
    static const Table table = textTable(QStringLiteral("Cardio..tbHrt_examecho"), QStringLiteral("RequestNum"), dobuEchoColumns());
    return table;
}

const Writer& dobuEchoWriter()
{
    // The list is built a second time here rather than read from the table, so dobuEchoColumns
    // must give the same names on every call.
    static const Writer writer{QStringLiteral("Cardio..sp_HrtExamEcho"), &dobuEchoTable(), dobuEchoColumns()};
    return writer;
}

namespace {
const WriterRegistration registration(dobuEchoWriter());
}

} // namespace server::exam
