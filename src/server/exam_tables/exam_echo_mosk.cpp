/*
 * Puts a six-name head before 97 numbered study columns and uses the result, 103 names in one
 * order, for both the row and its save. Registration builds the writer and then the table, which
 * both read kHead, so that list has to be defined above it.
 */
#include "server/exam_tables/exam_echo_mosk.h"

#include "server/exam_tables/numbered_columns.h"

namespace server::exam {

namespace {

const QStringList kHead{QStringLiteral("requestnum"), QStringLiteral("ResultDate"), QStringLiteral("TapeNum"), QStringLiteral("Previous"),
                        QStringLiteral("Clinical"),   QStringLiteral("Interpretation")};

} // namespace

const QStringList& echoMoskStudyColumns()
{
    // In the row Measure starts at column 7, Value at 31 and Doppler at 55, ending at 103.
    static const QStringList columns = numberedColumns("Measure", 24) + numberedColumns("Value", 24) + numberedColumns("Doppler", 49);
    return columns;
}

const Table& echoMoskTable()
{
    static const Table table = textTable(QStringLiteral("CARDIO..tbHrt_ExamEchoCardio_MOSK"), QStringLiteral("requestnum"),
                                         kHead + echoMoskStudyColumns());
    return table;
}

const Writer& echoMoskWriter()
{
    static const Writer writer{QStringLiteral("Cardio..sp_HrtExamEchoCardio_MOSK"), &echoMoskTable(), kHead + echoMoskStudyColumns()};
    return writer;
}

namespace {
const WriterRegistration registration(echoMoskWriter());
} // namespace

} // namespace server::exam
