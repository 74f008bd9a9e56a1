/*
 * Defines a four-column row keyed by RequestNum and a save whose arguments have the same names in
 * the same order, then registers that save.
 */
#include "server/exam_tables/exam_echo_format.h"

namespace server::exam {

const Table& echoFormatTable()
{
    static const Table table{QStringLiteral("Cardio..tbhrtEchoFormat"),
                             QStringLiteral("RequestNum"),
                             {{QStringLiteral("RequestNum")}, {QStringLiteral("EchoFormat")}, {QStringLiteral("HospNum")}, {QStringLiteral("IdNum")}}};
    return table;
}

const Writer& echoFormatWriter()
{
    // Repeats the table's names by hand, so a column added above is not sent until it is listed
    // here too.
    static const Writer writer{QStringLiteral("Cardio..spEchoFormat"), &echoFormatTable(),
                               {QStringLiteral("RequestNum"), QStringLiteral("EchoFormat"), QStringLiteral("HospNum"), QStringLiteral("IdNum")}};
    return writer;
}

namespace {
const WriterRegistration registration(echoFormatWriter());
} // namespace

} // namespace server::exam
