/*
 * Holds the resting ECG's row and the call that saves it. The row has eighteen columns and the
 * call seventeen arguments, in the same order as far as UserInitial; Remarks is the column left
 * over. Both lists are written out by hand, so a new saved value has to be added to each.
 */
#include "server/exam_tables/exam_ecg.h"

namespace server::exam {

const Table& ecgTable()
{
    // The columns are spelt out one by one so that ResultDate can be given the DateTime type. A
    // column with no type named, ResultTime among them, takes the default of Column.
    static const Table table{QStringLiteral("Cardio..tbHrt_ExamECG"),
                             QStringLiteral("RequestNum"),
                             {{QStringLiteral("RequestNum")},
                              {QStringLiteral("FileNum")},
                              {QStringLiteral("ResultDate"), ColumnType::DateTime},
                              {QStringLiteral("Interpretation")},
                              {QStringLiteral("StudyNum")},
                              {QStringLiteral("Result1")},
                              {QStringLiteral("Result2")},
                              {QStringLiteral("Result3")},
                              {QStringLiteral("Result4")},
                              {QStringLiteral("Result5")},
                              {QStringLiteral("Result6")},
                              {QStringLiteral("Result7")},
                              {QStringLiteral("Result8")},
                              {QStringLiteral("Result9")},
                              {QStringLiteral("ResultTime")},
                              {QStringLiteral("Resident")},
                              {QStringLiteral("UserInitial")},
                              {QStringLiteral("Remarks")}}};
    return table;
}

// The saving user's initials travel last and are kept beside the result.
const Writer& ecgWriter()
{
    // Result1 is the sixth argument and Result9 the fourteenth, with ResultTime, Resident and
    // UserInitial after them. Remarks has no argument, so this save carries no value for it.
    static const Writer writer{QStringLiteral("Cardio..sp_HrtExamECG"), &ecgTable(),
                               QStringList{QStringLiteral("RequestNum"), QStringLiteral("FileNum"), QStringLiteral("ResultDate"),
                                           QStringLiteral("Interpretation"), QStringLiteral("StudyNum"), QStringLiteral("Result1"),
                                           QStringLiteral("Result2"), QStringLiteral("Result3"), QStringLiteral("Result4"),
                                           QStringLiteral("Result5"), QStringLiteral("Result6"), QStringLiteral("Result7"),
                                           QStringLiteral("Result8"), QStringLiteral("Result9"), QStringLiteral("ResultTime"),
                                           QStringLiteral("Resident"), QStringLiteral("UserInitial")}};
    return writer;
}

namespace {
// Goes through ecgWriter, which builds the writer and its table on first use, so the result does
// not depend on the order in which source files are initialised.
const WriterRegistration registration(ecgWriter());
}

} // namespace server::exam
