/*
 * One list of eleven column names describes both the stored carotid row, keyed by RequestNum, and
 * the arguments of the procedure that writes it. Registering the writer during static
 * initialisation builds the writer and, through it, the table.
 */
#include "server/exam_tables/exam_carotid.h"

namespace server::exam {

namespace {

const QStringList kColumns{QStringLiteral("RequestNum"),        QStringLiteral("FileNum"),        QStringLiteral("ResultDate"),
                           QStringLiteral("CarotidNum"),        QStringLiteral("ReasonForExam"),  QStringLiteral("RTBMode"),
                           QStringLiteral("LftBMode"),          QStringLiteral("StenosisAnalysis"), QStringLiteral("StenosisAnalysis2"),
                           QStringLiteral("Impression"),        QStringLiteral("Interpretation")};

} // namespace

const Table& examCarotidTable()
{
    static const Table table = textTable(QStringLiteral("Cardio..tbHrt_ExamCarotidDuplexScan"), QStringLiteral("RequestNum"), kColumns);
    return table;
}

const Writer& examCarotidWriter()
{
    static const Writer writer{QStringLiteral("Cardio..sp_HrtExamCarotidDuplexScan"), &examCarotidTable(), kColumns};
    return writer;
}

namespace {
// Must stay below kColumns: namespace-scope objects in one source file are initialised in order,
// and this one makes the writer read that list.
const WriterRegistration carotid(examCarotidWriter());
} // namespace

} // namespace server::exam
