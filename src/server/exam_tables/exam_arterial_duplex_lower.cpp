/*
 * Builds the writer and the table of the leg duplex study from one list of 104 columns, made on
 * first use and kept, and registers the writer at start-up.
 */
#include "server/exam_tables/exam_arterial_duplex_lower.h"

namespace server::exam {

const Writer& arterialDuplexLowerWriter()
{
    static const QStringList columns = [] {
        QStringList c{QStringLiteral("RequestNum")};
        // Cell n sits at index n, since RequestNum takes 0, and ResultDate follows at 89. With 22
        // segments to a column, the grid's second column begins at cell 23.
        for (int n = 1; n <= 88; ++n)
            c << cellColumn(n);
        for (const char* named : {"ResultDate", "FileNum", "Reason", "Comments", "Technologist", "Pressure1", "Pressure2", "RightAnkle", "LeftAnkle",
                                  "HighArm1", "HighArm2", "ABI1", "ABI2", "Interpretation", "Interpret"})
            c << QLatin1String(named);
        return c;
    }();
    static const Table table = textTable(QStringLiteral("tbHrt_ArterialDuplexLower"), QStringLiteral("RequestNum"), columns);
    static const Writer writer{QStringLiteral("sp_HrtArterialDuplexLower"), &table, columns, true};
    return writer;
}

namespace {
const WriterRegistration arterial(arterialDuplexLowerWriter());
} // namespace

} // namespace server::exam
