/*
 * Declares and registers two tables and their writers, with ten numbered text columns to a vein.
 * The shared head and tail lists surround the vein columns in the argument order, and the tables
 * may order them differently because values are matched by column name. Neither writer takes a
 * mode.
 */
#include "server/exam_tables/exam_venous_exam.h"

namespace server::exam {

namespace {

// Finishes one vein before the next: in the leg call ComFemoral1 is argument 4 and SuperFemoral1
// argument 14.
QStringList veins(std::initializer_list<const char*> names)
{
    QStringList out;
    for (const char* vein : names)
        for (int k = 1; k <= 10; ++k)
            out << QLatin1String(vein) + QString::number(k);
    return out;
}

// Shares its name with the three-argument textTable but makes every column text, whatever it is
// called.
Table textTable(const QString& name, const QStringList& columns)
{
    Table t{name, QStringLiteral("RequestNum"), {}};
    for (const QString& c : columns)
        t.columns.append({c});
    return t;
}

// The registrations below read both lists at start-up, so these definitions must come first.
const QStringList kHead = {QStringLiteral("RequestNum"), QStringLiteral("FileNum"), QStringLiteral("History")};
const QStringList kTail = {QStringLiteral("Interpretation"), QStringLiteral("Remarks")};

const QStringList& lowerVeins()
{
    static const QStringList v = veins({"ComFemoral", "SuperFemoral", "Pop", "Posterior", "Greater", "Lesser"});
    return v;
}

// The sixth group is kept, but the writer is not given it.
const QStringList& upperVeins()
{
    static const QStringList v = veins({"Interior", "Subclavian", "Axillary", "Brachial", "Cephalic"});
    return v;
}

} // namespace

const Table& examVenousLowerTable()
{
    static const Table t = textTable(QStringLiteral("tbHrt_ExamVenousLower"), kHead + kTail + lowerVeins());
    return t;
}

// Takes 65 arguments, with Interpretation and Remarks last although the table lists them before
// the veins.
const Writer& examVenousLowerWriter()
{
    static const Writer w{QStringLiteral("sp_HrtExamVenousLower"), &examVenousLowerTable(), kHead + lowerVeins() + kTail};
    return w;
}

const Table& examVenousUpperTable()
{
    static const Table t = textTable(QStringLiteral("tbHrt_ExamVenousUpper"), kHead + upperVeins() + veins({"Basilic"}) + kTail);
    return t;
}

// Takes 55 arguments for a table of 65 columns. The Basilic columns are absent from the upsert, so
// saving again leaves their contents as they were.
const Writer& examVenousUpperWriter()
{
    static const Writer w{QStringLiteral("sp_HrtExamVenousUpper"), &examVenousUpperTable(), kHead + upperVeins() + kTail};
    return w;
}

namespace {
const WriterRegistration lower(examVenousLowerWriter());
const WriterRegistration upper(examVenousUpperWriter());
} // namespace

} // namespace server::exam
