/*
 * Builds the renal duplex study's row and its writer from one generated list of 64 cell columns,
 * then registers the writer at program start. Row and call hold the same 77 names but order the
 * last ones differently.
 */
#include "server/exam_tables/exam_renal_artery.h"

namespace server::exam {

const Writer& renalArteryWriter()
{
    // The three statics are initialized from top to bottom, and each later one uses an earlier
    // one: the table and the writer both take their cells from this list.
    static const QStringList cells = [] {
        QStringList c;
        for (int n = 1; n <= 64; ++n)
            c << cellColumn(n);
        return c;
    }();
    // The row is the request number, the 64 cells, the result date and eleven texts, 77 columns in
    // all.
    static const Table table = [] {
        Table t{QStringLiteral("tbHrt_RenalArtery"), QStringLiteral("RequestNum"), {{QStringLiteral("RequestNum")}}};
        for (const QString& c : cells)
            t.columns.append({c});
        t.columns.append({QStringLiteral("ResultDate"), ColumnType::DateTime});
        for (const char* c : {"FileNum", "Indication", "Summary", "PSV", "Comments", "Interpretation", "Technologist", "Abdominal", "Artery",
                              "RenalRight", "RenalLeft"})
            t.columns.append({QLatin1String(c)});
        return t;
    }();
    // The boxes come before the velocity and the texts in the call, not in the row.
    static const Writer writer{QStringLiteral("sp_HrtRenalArtery"), &table,
                               QStringList{QStringLiteral("RequestNum")} + cells
                                   + QStringList{QStringLiteral("ResultDate"), QStringLiteral("FileNum"), QStringLiteral("Indication"),
                                                 QStringLiteral("Summary"), QStringLiteral("Abdominal"), QStringLiteral("Artery"),
                                                 QStringLiteral("RenalRight"), QStringLiteral("RenalLeft"), QStringLiteral("PSV"),
                                                 QStringLiteral("Comments"), QStringLiteral("Interpretation"), QStringLiteral("Technologist")},
                               true};
    return writer;
}

namespace {
// Calling the function here builds the list, the table and the writer before the registration uses
// them.
const WriterRegistration renal(renalArteryWriter());
} // namespace

} // namespace server::exam
