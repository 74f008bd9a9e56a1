/*
 * Describes the abdominal aorta table and registers its writer, which takes fewer columns than the
 * table holds: 7 named and 24 Duplex ones make 31 arguments, against 33 columns.
 */
#include "server/exam_tables/exam_abdominal_aorta.h"

#include "server/exam_tables/numbered_columns.h"

namespace server::exam {

namespace {

// Has to stand above the registration: a file's globals are initialised from top to bottom, and
// the registration builds the writer from this list.
const QStringList kWritten{QStringLiteral("RequestNum"), QStringLiteral("FileNum"),  QStringLiteral("Remarks"),
                           QStringLiteral("Interpretation"), QStringLiteral("ResultDate"), QStringLiteral("StudyNum"),
                           QStringLiteral("ReasonForReferral")};
const QStringList kKeptOnly{QStringLiteral("History"), QStringLiteral("PhysicalExam")};

} // namespace

const Table& examAbdominalAortaTable()
{
    static const Table table = textTable(QStringLiteral("Cardio..tbHrt_ExamAbdominalAorta"), QStringLiteral("RequestNum"),
                                         kWritten + kKeptOnly + numberedColumns(QStringLiteral("Duplex"), 1, 24));
    return table;
}

const Writer& examAbdominalAortaWriter()
{
    static const Writer writer{QStringLiteral("Cardio..sp_HrtExamAbdominalAorta"), &examAbdominalAortaTable(),
                               kWritten + numberedColumns(QStringLiteral("Duplex"), 1, 24)};
    return writer;
}

namespace {
const WriterRegistration abdominalAorta(examAbdominalAortaWriter());
} // namespace

} // namespace server::exam
