/*
 * Joins 107 study columns to a three-name head, once for the table and once for the save, giving
 * 110 names each. The heads differ: the table has the result date before the file number, the
 * procedure has the file number first. The study part is shared, so a change to it reaches both.
 */
#include "server/exam_tables/exam_dobu_stress.h"

#include "server/exam_tables/numbered_columns.h"

namespace server::exam {

namespace {

// What follows the request number, the file number and the result date, in
// the procedure's order; the table keeps them in the same order.
QStringList dobuStressValues()
{
    // The order is the procedure's, so a new name in the middle moves every later argument. Four
    // runs of 11 make 44, Recovery and Reasons bring the count to 79, the eight named entries to
    // 87, Criteria and Values to 99 and the last eight to 107.
    return numberedColumns(QStringLiteral("Fraction"), 11) + numberedColumns(QStringLiteral("Dose"), 11)
           + numberedColumns(QStringLiteral("BP"), 11) + numberedColumns(QStringLiteral("HR"), 11)
           + numberedColumns(QStringLiteral("Recovery"), 18) + numberedColumns(QStringLiteral("Reasons"), 17)
           + QStringList{QStringLiteral("Score1"),   QStringLiteral("Score2"),   QStringLiteral("Resting"), QStringLiteral("DuringAfter"),
                         QStringLiteral("BPHeart1"), QStringLiteral("BPHeart2"), QStringLiteral("BPText"),  QStringLiteral("HeartText")}
           + numberedColumns(QStringLiteral("Criteria"), 6) + numberedColumns(QStringLiteral("Values"), 6)
           + QStringList{QStringLiteral("Comments"),   QStringLiteral("Baseline"),    QStringLiteral("DopplerStudy"),
                         QStringLiteral("Conclusion"), QStringLiteral("Dobutamine"),  QStringLiteral("Conclusion2"),
                         QStringLiteral("Diagnosis"),  QStringLiteral("Medication")};
}

} // namespace

const Table& dobuStressTestTable()
{
    static const Table table = textTable(
        QStringLiteral("tbHrt_ExamDobuStressTest"), QStringLiteral("RequestNum"),
        QStringList{QStringLiteral("RequestNum"), QStringLiteral("ResultDate"), QStringLiteral("FileNum")} + dobuStressValues());
    return table;
}

const Writer& dobuStressTestWriter()
{
    // The head is written out again because FileNum is second and ResultDate third here; reusing
    // the table's head would put the two values in each other's columns.
    static const Writer writer{
        QStringLiteral("sp_HrtExamDobuStressTest"), &dobuStressTestTable(),
        QStringList{QStringLiteral("RequestNum"), QStringLiteral("FileNum"), QStringLiteral("ResultDate")} + dobuStressValues()};
    return writer;
}

namespace {
const WriterRegistration registration(dobuStressTestWriter());
}

} // namespace server::exam
