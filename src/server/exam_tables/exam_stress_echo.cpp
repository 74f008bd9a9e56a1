/*
 * Describes the stress echo's row and the call that writes it, both put together from the same
 * named groups of columns, and registers the writer at program start. Row and call hold the same
 * 68 names in different orders, so the writer has its own list and does not copy the table's.
 */
#include "server/exam_tables/exam_stress_echo.h"

namespace server::exam {

namespace {

// The numbers are not padded: "Doppler1" to "Doppler20".
QStringList dopplerCells()
{
    QStringList cells;
    for (int n = 1; n <= 20; ++n)
        cells << QStringLiteral("Doppler%1").arg(n);
    return cells;
}

// These lists must stay above the registration at the end, which already uses them during
// start-up. Objects in one source file are initialized in the order they are defined, so a list
// moved below it would still be empty when the columns are built.
const QStringList kMeasurements{
    QStringLiteral("LVIDed"),     QStringLiteral("LVIDes"),   QStringLiteral("LVvolEd"),     QStringLiteral("LVvolEs"),
    QStringLiteral("Fs"),         QStringLiteral("Ef"),       QStringLiteral("Cardiac"),     QStringLiteral("OutPut"),
    QStringLiteral("AortaEd"),    QStringLiteral("LaEs"),     QStringLiteral("RVIDed"),      QStringLiteral("IVSTed"),
    QStringLiteral("IVSTes"),     QStringLiteral("PLWTed"),   QStringLiteral("PLWTes"),      QStringLiteral("Epss"),
    QStringLiteral("AoVMean"),    QStringLiteral("AoVOrifice"), QStringLiteral("MVMean"),    QStringLiteral("MVOrifice"),
    QStringLiteral("Planimetry"), QStringLiteral("PHT"),      QStringLiteral("RVSystolic"),  QStringLiteral("PADiastolic"),
    QStringLiteral("HeartRate")};
// The one group whose place differs: columns 29 to 34 of the row, but values 63 to 68 of the call.
// FileNum is therefore column 35 of the row and value 29 of the call.
const QStringList kStudies{QStringLiteral("Studies"),  QStringLiteral("ColorDoppler"), QStringLiteral("Stress"),
                           QStringLiteral("ModeEcho"), QStringLiteral("Contrast"),     QStringLiteral("Trans")};
const QStringList kFindings{QStringLiteral("BaselineECG"), QStringLiteral("BaselineEcho"), QStringLiteral("StressTest"),
                            QStringLiteral("StressEcho"),  QStringLiteral("Conclusion1"),  QStringLiteral("Conclusion2"),
                            QStringLiteral("Conclusion3"), QStringLiteral("Conclusion4"),  QStringLiteral("Study")};

// The stored order of the row.
QStringList stressEchoColumns()
{
    return QStringList{QStringLiteral("RequestNum"), QStringLiteral("ClinicalInfo")} + kMeasurements + QStringList{QStringLiteral("Ra")}
        + kStudies
        + QStringList{QStringLiteral("FileNum"), QStringLiteral("TapeNum"), QStringLiteral("ResultDate"), QStringLiteral("Height"),
                      QStringLiteral("Weight")}
        + dopplerCells() + kFindings;
}

// The writer's order: the studies come last, after the findings.
QStringList stressEchoArgs()
{
    return QStringList{QStringLiteral("RequestNum"), QStringLiteral("ClinicalInfo")} + kMeasurements
        + QStringList{QStringLiteral("Ra"), QStringLiteral("FileNum"), QStringLiteral("TapeNum"), QStringLiteral("ResultDate"),
                      QStringLiteral("Height"), QStringLiteral("Weight")}
        + dopplerCells() + kFindings + kStudies;
}

} // namespace

const Table& stressEchoTable()
{
    static const Table table = textTable(QStringLiteral("Cardio..tbHrt_StressEcho"), QStringLiteral("RequestNum"), stressEchoColumns());
    return table;
}

const Writer& stressEchoWriter()
{
    // A name added to only one of the two column functions would leave row and call out of step;
    // the shared groups avoid that for most columns. No mode is asked for here.
    static const Writer writer{QStringLiteral("Cardio..sp_HrtExamStressEcho"), &stressEchoTable(), stressEchoArgs()};
    return writer;
}

namespace {
const WriterRegistration registration(stressEchoWriter());
}

} // namespace server::exam
