/*
 * Describes the Holter result's row in Cardio..tbHrtHolter and the call of Cardio..sp_hrtHolter
 * that writes it, and registers that writer at program start.
 */
#include "server/exam_tables/exam_holter.h"

namespace server::exam {

const Writer& holterWriter()
{
    // HookDate is the one column typed as a date; Duration has no type given and so takes the
    // column default.
    static const Table table{QStringLiteral("Cardio..tbHrtHolter"),
                             QStringLiteral("RequestNum"),
                             {{QStringLiteral("RequestNum")},
                              {QStringLiteral("indications")},
                              {QStringLiteral("Medications")},
                              {QStringLiteral("Interpretation")},
                              {QStringLiteral("Duration")},
                              {QStringLiteral("TapeNum")},
                              {QStringLiteral("HookDate"), ColumnType::DateTime}}};
    // The seven names follow the table's order. The closing true marks a procedure that takes a
    // mode before these values, so a call carries eight.
    static const Writer writer{QStringLiteral("Cardio..sp_hrtHolter"), &table,
                               QStringList{QStringLiteral("RequestNum"), QStringLiteral("indications"), QStringLiteral("Medications"),
                                           QStringLiteral("Interpretation"), QStringLiteral("Duration"), QStringLiteral("TapeNum"),
                                           QStringLiteral("HookDate")},
                               true};
    return writer;
}

namespace {
const WriterRegistration holter(holterWriter());
} // namespace

} // namespace server::exam
