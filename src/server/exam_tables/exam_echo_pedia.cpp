/*
 * Builds the pediatric echo's row and its save from a five-name head and 125 study columns, 130
 * names in one order for both. The study list is made once, on first use, and the registration at
 * the foot sets this off.
 */
#include "server/exam_tables/exam_echo_pedia.h"

namespace server::exam {

namespace {

// For groups whose numbers have gaps: it takes the numbers themselves, where run counts up from 1.
QStringList numbered(const char* group, std::initializer_list<int> numbers)
{
    QStringList names;
    for (int n : numbers)
        names << QLatin1String(group) + QString::number(n);
    return names;
}

QStringList run(const char* group, int count)
{
    QStringList names;
    for (int i = 1; i <= count; ++i)
        names << QLatin1String(group) + QString::number(i);
    return names;
}

const QStringList kHead{QStringLiteral("requestnum"), QStringLiteral("ResultDate"), QStringLiteral("Weight"), QStringLiteral("Clinical"),
                        QStringLiteral("Interpretation")};

} // namespace

const QStringList& echoPediaStudyColumns()
{
    // Mitral has no 2 or 3, so Mitral4 directly follows Mitral1, at columns 127 and 126 of the
    // row. Using run for this group would add two names and move the last four.
    static const QStringList columns = run("Measure", 40) + run("NV", 40) + run("Max", 7) + run("VTI", 7) + run("Grad", 6) + run("PT", 6) +
                                       run("Area", 7) + run("Regurg", 7) + numbered("Mitral", {1, 4, 5, 6, 7});
    return columns;
}

const Table& echoPediaTable()
{
    static const Table table = textTable(QStringLiteral("Cardio..tbhrt_ExamEchoPedia"), QStringLiteral("requestnum"),
                                         kHead + echoPediaStudyColumns());
    return table;
}

const Writer& echoPediaWriter()
{
    static const Writer writer{QStringLiteral("Cardio..sp_HrtExamEchoPedia"), &echoPediaTable(), kHead + echoPediaStudyColumns()};
    return writer;
}

namespace {
const WriterRegistration registration(echoPediaWriter());
} // namespace

} // namespace server::exam
