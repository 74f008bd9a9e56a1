/*
 * Describes how a call to Cardio..spCardio_SaveResult maps onto one row of Cardio..tbCardioResult.
 * The table lists 17 columns with their types, and the writer lists the call's 23 values by
 * position, each with the column it goes to or an empty name. The writer is handed to a
 * WriterDeclaration while the program's static objects are set up.
 */
#include "server/exam_tables/exam_free_text.h"

namespace server::exam {

// Position alone ties a value to its column: RequestNum is the first column of the table but the
// third value of the call. A name added or removed in the middle of the writer's list shifts all
// values after it.
const Writer& freeTextResultWriter()
{
    // Static, because the writer keeps this table's address and callers get a reference to the
    // writer.
    static const Table table{QStringLiteral("Cardio..tbCardioResult"),
                             QStringLiteral("RequestNum"),
                             {{QStringLiteral("RequestNum")},
                              {QStringLiteral("HospNum")},
                              {QStringLiteral("IdNum")},
                              {QStringLiteral("ItemID")},
                              {QStringLiteral("TransDate"), ColumnType::DateTime},
                              {QStringLiteral("ResultDate"), ColumnType::DateTime},
                              {QStringLiteral("DoctorID")},
                              {QStringLiteral("RadiologistID")},
                              {QStringLiteral("Interpretation")},
                              {QStringLiteral("RoomID")},
                              {QStringLiteral("UserID")},
                              {QStringLiteral("FileNum")},
                              {QStringLiteral("ControlNum")},
                              {QStringLiteral("Examination")},
                              {QStringLiteral("CoRadiologistID")},
                              {QStringLiteral("Remarks")},
                              {QStringLiteral("RadioTitle")}}};
    // Five values after the user and the requesting doctor's code again are not kept.
    static const Writer writer{QStringLiteral("Cardio..spCardio_SaveResult"), &table,
                               QStringList{QStringLiteral("HospNum"), QStringLiteral("IdNum"), QStringLiteral("RequestNum"),
                                           QStringLiteral("ItemID"), QStringLiteral("TransDate"), QStringLiteral("ResultDate"),
                                           QStringLiteral("DoctorID"), QStringLiteral("RadiologistID"), QStringLiteral("Interpretation"),
                                           QStringLiteral("RoomID"), QStringLiteral("UserID"), QString(), QString(), QString(), QString(),
                                           QString(), QStringLiteral("FileNum"), QStringLiteral("ControlNum"), QString(),
                                           QStringLiteral("Examination"), QStringLiteral("CoRadiologistID"), QStringLiteral("Remarks"),
                                           QStringLiteral("RadioTitle")}};
    return writer;
}

namespace {
// A WriterDeclaration and not a WriterRegistration, since the procedure is served by its own code
// around this row.
const WriterDeclaration freeText(freeTextResultWriter());
} // namespace

} // namespace server::exam
