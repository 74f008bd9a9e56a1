/*
 * Declares one table and the three writers that fill different parts of its rows. The column
 * groups are built once as lists and joined in two ways: all together for the table, and in
 * argument order for each writer. An upsert touches just the columns its writer names, so the
 * scan's two calls add to the same row in either order, and neither clears the Doppler values.
 */
#include "server/exam_tables/exam_transcranial.h"

#include "server/exam_tables/numbered_columns.h"

namespace server::exam {

namespace {

// These lists must stay above the registrations at the end, which use them while globals are still
// being initialised in order of definition.
const QStringList kBefore{QStringLiteral("RequestNum"),    QStringLiteral("ResultDate"),           QStringLiteral("FileNum"),
                          QStringLiteral("ReasonForExam"), QStringLiteral("ExtracranialFindings"), QStringLiteral("TranscranialFindings")};
const QStringList kAfter{QStringLiteral("Comments"), QStringLiteral("Impression")};

// Grouped by measurement, not by line: in the scan call Depth1 is argument 7, PSV1 argument 27 and
// PI1 argument 47.
QStringList scanLines()
{
    return numberedColumns(QStringLiteral("Depth"), 1, 20) + numberedColumns(QStringLiteral("PSV"), 1, 20) + numberedColumns(QStringLiteral("PI"), 1, 20);
}

QStringList dopplerValues() { return numberedColumns(QStringLiteral("MeanVel"), 1, 22) + numberedColumns(QStringLiteral("PulsIndex"), 1, 22); }

QStringList extraLines() { return numberedColumns(QStringLiteral("ICA"), 1, 6) + numberedColumns(QStringLiteral("PCA"), 1, 6); }

} // namespace

const Table& transcranialTable()
{
    static const Table table = textTable(QStringLiteral("Cardio..tbHrt_ExamTranscranialDoppler"), QStringLiteral("RequestNum"),
                                         kBefore + dopplerValues() + kAfter + scanLines() + extraLines());
    return table;
}

// Takes 52 arguments: 6 leading fields, MeanVel1 to MeanVel22 from argument 7, PulsIndex1 to
// PulsIndex22 from argument 29, then the two closing texts.
const Writer& transcranialDopplerWriter()
{
    static const Writer writer{QStringLiteral("Cardio..sp_HrtExamTranscranialDoppler"), &transcranialTable(),
                               kBefore + dopplerValues() + kAfter};
    return writer;
}

const Writer& transcranialScanWriter()
{
    static const Writer writer{QStringLiteral("Cardio..sp_HrtExamTranscranialScan"), &transcranialTable(), kBefore + scanLines() + kAfter};
    return writer;
}

// Carries the request number and 12 values, so as the first call for a request it inserts a row
// whose other columns are not set by it.
const Writer& transcranialScanAddInfoWriter()
{
    static const Writer writer{QStringLiteral("Cardio..sp_HrtExamTranscranialScan_AddInfo"), &transcranialTable(),
                               QStringList{QStringLiteral("RequestNum")} + extraLines()};
    return writer;
}

namespace {
const WriterRegistration doppler(transcranialDopplerWriter());
const WriterRegistration scan(transcranialScanWriter());
const WriterRegistration addInfo(transcranialScanAddInfoWriter());
} // namespace

} // namespace server::exam
