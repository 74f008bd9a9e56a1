/*
 * Generates the 119 argument names of the adult echo's save and builds the row from them, with
 * StudyDate as its 120th column. The writer is only defined here, not registered, since a
 * procedure of its own serves it.
 */
#include "server/exam_tables/exam_echo.h"

namespace server::exam {

namespace {

// The columns in the order the save sends them; the study date comes last
// and no argument carries it.
QStringList echoArgs()
{
    QStringList args{QStringLiteral("RequestNum"), QStringLiteral("studno"), QStringLiteral("cfileno"), QStringLiteral("Height"),
                     QStringLiteral("Weight"), QStringLiteral("DateDone")};
    // Both ends are included, so the run of Value from 10 to 27 adds eighteen names.
    const auto run = [&](const char* prefix, int from, int to) {
        for (int i = from; i <= to; ++i)
            args << QLatin1String(prefix) + QString::number(i);
    };
    run("Result", 1, 35);
    for (const char* group : {"Max", "Peak", "Mean", "VTI"})
        run(group, 1, 5);
    run("Regurg", 1, 15);
    run("Norm", 1, 8);
    run("Value", 1, 7);
    // There is no Value8 or Value9: Value10 comes straight after Value7. The NV names below jump
    // from NV3 to NV6 in the same way. Filling either gap would move every later argument.
    run("Value", 10, 27);
    for (int i : {1, 2, 3, 6})
        args << QStringLiteral("NV%1").arg(i);
    args << QStringLiteral("PatientName") << QStringLiteral("Doctor") << QStringLiteral("DoctorID") << QStringLiteral("Reader")
         << QStringLiteral("ReaderID") << QStringLiteral("Interpretation");
    return args;
}

} // namespace

const Table& echoTable()
{
    static const Table table = [] {
        Table t{QStringLiteral("Cardio..tbHrtAddEcho"), QStringLiteral("RequestNum"), {}};
        for (const QString& column : echoArgs())
            t.columns.push_back({column});
        // Given a DateTime type, unlike DateDone, which comes from echoArgs with the default type.
        t.columns.push_back({QStringLiteral("StudyDate"), ColumnType::DateTime});
        return t;
    }();
    return table;
}

const Writer& echoWriter()
{
    static const Writer writer{QStringLiteral("Cardio..sp_hrtaddecho"), &echoTable(), echoArgs()};
    return writer;
}

} // namespace server::exam
