/*
 * Describes the client 2-D echo row and the call that saves it, both built from the same three
 * runs of numbered columns. The table puts all eighteen header columns before the runs, while the
 * writer puts ten before them and eight after, so the two orders must be kept apart. The
 * registration at the foot builds the writer, which builds the table and the runs on first use.
 */
#include "server/exam_tables/exam_client_2d_echo.h"

namespace server::exam {

namespace {

// Numbers are padded to two digits, so a stem of "Result" with 27 gives Result01 to Result27; a
// count of zero gives an empty list. The stem must hold no place marker such as %1, because the
// second arg call also scans the text the first one put in.
QStringList numbered(const char* stem, int count)
{
    QStringList out;
    for (int n = 1; n <= count; ++n)
        out << QStringLiteral("%1%2").arg(QLatin1String(stem)).arg(n, 2, 10, QLatin1Char('0'));
    return out;
}

// The study header, the table's first columns.
const QStringList kHeader{QStringLiteral("RequestNum"), QStringLiteral("ResultDate"),   QStringLiteral("TapeNum"),
                          QStringLiteral("TapeBegin"),  QStringLiteral("TapeEnd"),      QStringLiteral("Height"),
                          QStringLiteral("Weight"),     QStringLiteral("BP"),           QStringLiteral("HR"),
                          QStringLiteral("RHY"),        QStringLiteral("Reason"),       QStringLiteral("TestStartEnd"),
                          QStringLiteral("Quality"),    QStringLiteral("Excellent"),    QStringLiteral("Good"),
                          QStringLiteral("Fair"),       QStringLiteral("Poor"),         QStringLiteral("Interpretation")};

} // namespace

const QStringList& client2dEchoMeasurements()
{
    static const QStringList columns = numbered("Result", 27);
    return columns;
}

const QStringList& client2dEchoValves()
{
    static const QStringList columns = numbered("Valve", 16);
    return columns;
}

const QStringList& client2dEchoWallMotion()
{
    static const QStringList columns = numbered("Wall", 24);
    return columns;
}

// In this joined list the measurements have indexes 0 to 26, the valve cells 27 to 42 and the
// wall-motion cells 43 to 66. In the table the header moves each up by 18, so Valve01 has index 45
// there.
QStringList client2dEchoByPlace() { return client2dEchoMeasurements() + client2dEchoValves() + client2dEchoWallMotion(); }

const Table& client2dEchoTable()
{
    // Named without a database: the session's default one holds it.
    static const Table table =
        textTable(QStringLiteral("tbhrt_2dEcho"), QStringLiteral("RequestNum"), kHeader + client2dEchoByPlace());
    return table;
}

const Writer& client2dEchoWriter()
{
    static const Writer writer = [] {
        // The call has its own order: ten header values, the 67 numbered cells, then the other
        // eight, 85 in all. Reason is thus the 78th value here but the eleventh column of the
        // table.
        QStringList args{QStringLiteral("RequestNum"), QStringLiteral("ResultDate"), QStringLiteral("TapeNum"),
                         QStringLiteral("TapeBegin"),  QStringLiteral("TapeEnd"),    QStringLiteral("Height"),
                         QStringLiteral("Weight"),     QStringLiteral("BP"),         QStringLiteral("HR"),
                         QStringLiteral("RHY")};
        args << client2dEchoByPlace();
        args << QStringLiteral("Reason") << QStringLiteral("TestStartEnd") << QStringLiteral("Quality") << QStringLiteral("Excellent")
             << QStringLiteral("Good") << QStringLiteral("Fair") << QStringLiteral("Poor") << QStringLiteral("Interpretation");
        // The true stands for the leading '0' or '1', which is not itself listed in args.
        return Writer{QStringLiteral("spHrtExam2DEcho"), &client2dEchoTable(), args, true};
    }();
    return writer;
}

namespace {
const WriterRegistration registration(client2dEchoWriter());
}

} // namespace server::exam
