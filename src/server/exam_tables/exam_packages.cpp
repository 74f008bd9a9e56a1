/*
 * Describes the hemodynamic study's five-column row in Cardio..tbHrt_ExamHemodynamic and the
 * procedure call that writes it, and registers the writer at program start.
 */
#include "server/exam_tables/exam_packages.h"

namespace server::exam {

// Kept in a function of its own so that the row can be used without the writer; the writer points
// at this same object.
const Table& hemodynamicTable()
{
    static const Table table{QStringLiteral("Cardio..tbHrt_ExamHemodynamic"),
                             QStringLiteral("RequestNum"),
                             {{QStringLiteral("RequestNum")},
                              {QStringLiteral("HospNum")},
                              {QStringLiteral("IdNum")},
                              {QStringLiteral("ResultDate"), ColumnType::DateTime},
                              {QStringLiteral("Interpretation")}}};
    return table;
}

const Writer& hemodynamicWriter()
{
    // The names repeat the table's columns in the same order, after the mode that the closing true
    // announces. A column added to the table reaches the call only when it is added here too.
    static const Writer writer{QStringLiteral("Cardio..sp_HrtExamHemodynamic"),
                               &hemodynamicTable(),
                               {QStringLiteral("RequestNum"), QStringLiteral("HospNum"), QStringLiteral("IdNum"), QStringLiteral("ResultDate"),
                                QStringLiteral("Interpretation")},
                               true};
    return writer;
}

namespace {
const WriterRegistration hemodynamic(hemodynamicWriter());
} // namespace

} // namespace server::exam
