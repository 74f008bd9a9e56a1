/*
 * Keeps two editions of the echo cardiosonogram in one table, each with its own writer. The row is
 * a four-column head, 78 measurement columns and 90 two-dimensional and Doppler columns; each
 * writer sends the head and its own group. Both writers point at the same table, and both are
 * registered.
 */
#include "server/exam_tables/exam_echo_cardiosonogram.h"

namespace server::exam {

namespace {

QStringList run(const char* group, int count)
{
    QStringList names;
    for (int i = 1; i <= count; ++i)
        names << QLatin1String(group) + QString::number(i);
    return names;
}

// The eight runs add up to 78 names. After the four of kHead, Measure1 is column 5 of the row and
// Aortic1 column 48.
const QStringList& measurementColumns()
{
    static const QStringList columns = run("Measure", 28) + run("Normal", 3) + run("Simpson", 12) + run("Aortic", 7) + run("Mitral", 7) +
                                       run("Tricuspid", 7) + run("Pulmonic", 7) + run("Pressure", 7);
    return columns;
}

// In the row these come after the head and the 78 measurements: Mode starts at column 83, Motion
// at 113 and Doopler at 131, ending at 172.
const QStringList& twoDimensionalColumns()
{
    static const QStringList columns = run("Mode", 30) + run("Motion", 18) + run("Doopler", 42);
    return columns;
}

// Both editions send these four, so the result date, clinical text and interpretation are common
// to them, not kept per edition.
const QStringList kHead{QStringLiteral("requestnum"), QStringLiteral("ResultDate"), QStringLiteral("Clinical"),
                        QStringLiteral("Interpretation")};

} // namespace

const QStringList& cardiosonogramMeasurementColumns() { return measurementColumns(); }

const QStringList& cardiosonogramStudyColumns()
{
    static const QStringList columns = measurementColumns() + twoDimensionalColumns();
    return columns;
}

const Table& cardiosonogramTable()
{
    static const Table table = textTable(QStringLiteral("Cardio..tbhrt_ExamEchoCardiosonogram"), QStringLiteral("requestnum"),
                                         kHead + cardiosonogramStudyColumns());
    return table;
}

const Writer& cardiosonogramWriter()
{
    static const Writer writer{QStringLiteral("Cardio..sp_HrtExamEchoCardiosonogram"), &cardiosonogramTable(), kHead + measurementColumns()};
    return writer;
}

const Writer& cardiosonogramZunWriter()
{
    // Sends 94 values, so Mode1 is argument 5 here although it is column 83 of the table.
    static const Writer writer{QStringLiteral("Cardio..sp_HrtExamEchoCardio_ZUN"), &cardiosonogramTable(), kHead + twoDimensionalColumns()};
    return writer;
}

namespace {
// Each edition's writer replaces only its own values: a row read by readers
// of both editions keeps both.
const WriterRegistration measurement(cardiosonogramWriter());
const WriterRegistration twoDimensional(cardiosonogramZunWriter());
} // namespace

} // namespace server::exam
