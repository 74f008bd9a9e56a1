/*
 * Describes the 2-D echo's table and the procedure that writes it, both built from one column
 * list. Table and writer are each made once, on first use, and last until the program ends, so the
 * writer can keep a pointer to the table. The registration at the end asks for the writer while
 * the program starts up.
 */
#include "server/exam_tables/exam_2d_echo.h"

namespace server::exam {

namespace {

// The stored order: the writer's arguments are these columns, one each.
QStringList echo2dColumns()
{
    // Position decides which argument fills which column: the 41 names here and Doppler1 to
    // Doppler20 below make 61, with RequestNum at index 0 and Doppler1 at 41. A name inserted or
    // moved shifts the arguments after it.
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
                        QStringLiteral("Findings"), QStringLiteral("FileNum"), QStringLiteral("TapeNum"),
                        QStringLiteral("ResultDate"), QStringLiteral("Height"), QStringLiteral("Weight"),
                        QStringLiteral("PatientType"), QStringLiteral("Ra")};
    for (int n = 1; n <= 20; ++n)
        columns << QStringLiteral("Doppler%1").arg(n);
    return columns;
}

} // namespace

const Table& echo2dTable()
{
    static const Table table = textTable(QStringLiteral("Cardio..tbhrt2dEcho"), QStringLiteral("RequestNum"), echo2dColumns());
    return table;
}

const Writer& echo2dWriter()
{
    static const Writer writer{QStringLiteral("Cardio..sp_Hrt2DEcho"), &echo2dTable(), echo2dColumns()};
    return writer;
}

namespace {
// The writer comes from a function rather than a global, so it is built by the time it is used
// here, whatever order the source files are initialised in.
const WriterRegistration registration(echo2dWriter());
}

} // namespace server::exam
