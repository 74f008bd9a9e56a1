/*
 * Declares and registers five writers whose findings go into numbered cell columns, with a handful
 * of named fields around them. All five take a mode first, so RequestNum is argument 2 and Cell001
 * argument 3. Two writers use one list for both table and arguments; the other three come from
 * studyWriter, where the two orders differ. That is harmless because writeRow finds columns by
 * name, but the argument order itself must match the callers.
 */
#include "server/exam_tables/exam_venous.h"

#include <deque>

namespace server::exam {

namespace {

QStringList cells(int count)
{
    QStringList out;
    for (int n = 1; n <= count; ++n)
        out << cellColumn(n);
    return out;
}

// Must stay above the registrations at the end, which read it during start-up through studyWriter.
const QStringList kStudyFields = {QStringLiteral("ResultDate"), QStringLiteral("StudyNum"), QStringLiteral("Remarks"),
                                  QStringLiteral("Conclusion")};

// The duplex studies keep their four named values ahead of the findings, and
// take them after the findings.
Writer studyWriter(const QString& procedure, const QString& tableName, int findings)
{
    static std::deque<Table> tables; // they stay where they are as others are added
    tables.push_back(textTable(tableName, QStringLiteral("RequestNum"),
                               QStringList{QStringLiteral("RequestNum")} + kStudyFields + cells(findings)));
    return Writer{procedure, &tables.back(), QStringList{QStringLiteral("RequestNum")} + cells(findings) + kStudyFields, true};
}

} // namespace

// Takes 188 arguments: the mode, the request number, 168 cells, 8 named fields and Inter3 to
// Inter12. ResultDate is argument 171 and is converted to a date and time by its name.
const Writer& venousLowerWriter()
{
    static const QStringList columns = QStringList{QStringLiteral("RequestNum")} + cells(168)
                                       + QStringList{QStringLiteral("ResultDate"), QStringLiteral("FileNum"), QStringLiteral("Reason"),
                                                     QStringLiteral("Result"), QStringLiteral("Comments"),
                                                     QStringLiteral("Technologist"), QStringLiteral("INTER1"), QStringLiteral("INTER2")}
                                       + [] {
                                             QStringList inter;
                                             // Starts at 3 because the first two are listed above,
                                             // in capitals; column look-up ignores case, so
                                             // starting at 1 would name those columns twice.
                                             for (int i = 3; i <= 12; ++i)
                                                 inter << QStringLiteral("Inter%1").arg(i);
                                             return inter;
                                         }();
    static const Table t = textTable(QStringLiteral("tbHrt_VenousLower"), QStringLiteral("RequestNum"), columns);
    static const Writer writer{QStringLiteral("sp_HrtVenousLower"), &t, columns, true};
    return writer;
}

// The file number comes before the result date here.
const Writer& venousCompressionWriter()
{
    static const QStringList columns = QStringList{QStringLiteral("RequestNum")} + cells(16)
                                       + QStringList{QStringLiteral("FileNum"), QStringLiteral("ResultDate"), QStringLiteral("Reason"),
                                                     QStringLiteral("Findings"), QStringLiteral("Interpretation"),
                                                     QStringLiteral("Technologist")};
    static const Table t = textTable(QStringLiteral("tbHrt_VenousCompression"), QStringLiteral("RequestNum"), columns);
    static const Writer writer{QStringLiteral("sp_HrtVenousCompression"), &t, columns, true};
    return writer;
}

// Takes 146 arguments, ResultDate being 143. The procedure name differs from
// "sp_HrtExamVenousLower" by one underscore, and the two write different tables.
const Writer& venousDuplexLowerWriter()
{
    static const Writer writer = studyWriter(QStringLiteral("spHrtExamVenousLower"), QStringLiteral("tbHrt_VenousDuplexLower"), 140);
    return writer;
}

// Takes 104 arguments: the mode, the request number, 98 cells and the four named fields.
const Writer& venousDuplexUpperWriter()
{
    static const Writer writer = studyWriter(QStringLiteral("spHrtExamVenousUpper"), QStringLiteral("tbHrt_VenousDuplexUpper"), 98);
    return writer;
}

// Takes 50 arguments, with 44 cells in the same layout as the duplex studies.
const Writer& cardiographyWriter()
{
    static const Writer writer = studyWriter(QStringLiteral("spHrtExamCardiography"), QStringLiteral("tbHrt_Cardiography"), 44);
    return writer;
}

namespace {
const WriterRegistration registrations[] = {WriterRegistration(venousLowerWriter()), WriterRegistration(venousCompressionWriter()),
                                            WriterRegistration(venousDuplexLowerWriter()), WriterRegistration(venousDuplexUpperWriter()),
                                            WriterRegistration(cardiographyWriter())};
}

} // namespace server::exam
