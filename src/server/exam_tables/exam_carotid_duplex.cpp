/*
 * Builds the 47 column names of the carotid duplex row once, uses them in the same order for the
 * table and for the procedure's arguments, and registers the writer.
 */
#include "server/exam_tables/exam_carotid_duplex.h"

namespace server::exam {

const Writer& carotidDuplexWriter()
{
    static const QStringList columns = [] {
        // RequestNum comes first, so cell n sits at place n + 1: cell 1 is second, cell 40 is
        // forty-first and Interpretation follows at 42.
        QStringList out{QStringLiteral("RequestNum")};
        for (int n = 1; n <= 40; ++n)
            out << cellColumn(n);
        return out + QStringList{QStringLiteral("Interpretation"), QStringLiteral("ResultDate"), QStringLiteral("FileNum"),
                                 QStringLiteral("Reason"), QStringLiteral("Comments"), QStringLiteral("Technologist")};
    }();
    static const Table table = textTable(QStringLiteral("tbHrt_CarotidDuplexExam"), QStringLiteral("RequestNum"), columns);
    // The writer keeps the table's address, so the table has to be static as well.
    static const Writer writer{QStringLiteral("sp_HrtCarotidDuplex"), &table, columns, true};
    return writer;
}

namespace {
const WriterRegistration carotidDuplex(carotidDuplexWriter());
} // namespace

} // namespace server::exam
