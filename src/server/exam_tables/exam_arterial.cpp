/*
 * Describes three tables of limb artery results and gives each a writer that takes all of its
 * columns. The table is the single source: everyColumn derives the argument list from it, so the
 * two cannot drift apart. A change to a table's column order is therefore also a change to its
 * procedure's arguments. Tables and writers are function-local statics, built on first use, and
 * the registrations at the end ask for the three writers at start-up.
 */
#include "server/exam_tables/exam_arterial.h"

namespace server::exam {

namespace {

// A writer whose arguments are its table's columns in their order.
Writer everyColumn(const QString& procedure, const Table& table)
{
    // Only the table's address is kept, so the table must outlive the writer; the callers in this
    // file pass statics, and a temporary would leave the pointer dangling.
    Writer w{procedure, &table, {}, false};
    for (const Column& c : table.columns)
        w.args << c.name;
    return w;
}

// Numbering starts at 1 and includes `last`: "SegmentR" with 3 appends SegmentR1, SegmentR2 and
// SegmentR3. A `last` of 0 appends nothing.
void addNumbered(QVector<Column>& columns, const char* name, int last)
{
    for (int n = 1; n <= last; ++n)
        columns.push_back({QStringLiteral("%1%2").arg(QLatin1String(name)).arg(n)});
}

} // namespace

// 44 columns, with the velocities and waveforms at indexes 2 to 21 and the Doppler signals at 22
// to 37. The signals are named DoplerR and DoplerL here but DopplerR and DopplerL in the table of
// the legs, so a name cannot be carried from one to the other.
const Table& arterialUpperTable()
{
    // The columns in the order of the writer's arguments.
    static const Table table{QStringLiteral("tbHrt_ExamArterialUpper"),
                             QStringLiteral("RequestNum"),
                             {
                              {QStringLiteral("RequestNum")},
                              {QStringLiteral("FileNum")},
                              {QStringLiteral("RVelocity1")},
                              {QStringLiteral("RVelocity2")},
                              {QStringLiteral("RVelocity3")},
                              {QStringLiteral("RVelocity4")},
                              {QStringLiteral("RVelocity5")},
                              {QStringLiteral("RWaveform1")},
                              {QStringLiteral("RWaveform2")},
                              {QStringLiteral("RWaveform3")},
                              {QStringLiteral("RWaveform4")},
                              {QStringLiteral("RWaveform5")},
                              {QStringLiteral("LVelocity1")},
                              {QStringLiteral("LVelocity2")},
                              {QStringLiteral("LVelocity3")},
                              {QStringLiteral("LVelocity4")},
                              {QStringLiteral("LVelocity5")},
                              {QStringLiteral("LWaveform1")},
                              {QStringLiteral("LWaveform2")},
                              {QStringLiteral("LWaveform3")},
                              {QStringLiteral("LWaveform4")},
                              {QStringLiteral("LWaveform5")},
                              {QStringLiteral("DoplerR1")},
                              {QStringLiteral("DoplerR2")},
                              {QStringLiteral("DoplerR3")},
                              {QStringLiteral("DoplerR4")},
                              {QStringLiteral("DoplerR5")},
                              {QStringLiteral("DoplerR6")},
                              {QStringLiteral("DoplerR7")},
                              {QStringLiteral("DoplerR8")},
                              {QStringLiteral("DoplerL1")},
                              {QStringLiteral("DoplerL2")},
                              {QStringLiteral("DoplerL3")},
                              {QStringLiteral("DoplerL4")},
                              {QStringLiteral("DoplerL5")},
                              {QStringLiteral("DoplerL6")},
                              {QStringLiteral("DoplerL7")},
                              {QStringLiteral("DoplerL8")},
                              {QStringLiteral("Remarks")},
                              {QStringLiteral("Interpretation")},
                              {QStringLiteral("ResultDate"), ColumnType::DateTime},
                              {QStringLiteral("Interpretation2")},
                              {QStringLiteral("RFinger")},
                              {QStringLiteral("LFinger")}}};
    return table;
}

const Writer& arterialUpperWriter()
{
    // Asking for the table here builds it first if nothing has used it yet, so the argument list
    // is never taken from an unfinished table.
    static const Writer writer = everyColumn(QStringLiteral("sp_HrtExamArterialUpper"), arterialUpperTable());
    return writer;
}


const Table& arterialLowerTable()
{
    // Filled inside a lambda so that the finished table can be const although loops build it.
    static const Table table = [] {
        QVector<Column> c{{QStringLiteral("RequestNum")}, {QStringLiteral("FileNum")}};
        // Four runs of nine, one after the other: RVelocity1 is at index 2, RWaveform1 at 11,
        // LVelocity1 at 20 and LWaveform1 at 29, which puts ResultDate at 38.
        for (const char* run : {"RVelocity", "RWaveform", "LVelocity", "LWaveform"})
            addNumbered(c, run, 9);
        c.push_back({QStringLiteral("ResultDate"), ColumnType::DateTime});
        c.push_back({QStringLiteral("Interpretation")});
        c.push_back({QStringLiteral("Remarks")});
        // 41 columns are in place by now; the signals add 18, the segments 6 and the two closing
        // texts 2, which makes 67.
        addNumbered(c, "DopplerR", 9);
        addNumbered(c, "DopplerL", 9);
        addNumbered(c, "SegmentR", 3);
        addNumbered(c, "SegmentL", 3);
        c.push_back({QStringLiteral("Interpretation2")});
        c.push_back({QStringLiteral("Reason")});
        return Table{QStringLiteral("tbHrt_ExamArterialLower"), QStringLiteral("RequestNum"), c};
    }();
    return table;
}

const Writer& arterialLowerWriter()
{
    static const Writer writer = everyColumn(QStringLiteral("sp_HrtExamArterialLower"), arterialLowerTable());
    return writer;
}

const Table& arterialDuplexTable()
{
    static const Table table = [] {
        // These six lead, then the loops add 6 x 2 x 2 = 24 columns with the side changing
        // fastest: RightComFlow, LeftComFlow, RightComWave, LeftComWave, RightSupFlow and so on.
        // LeftPopWave falls at index 6 + 3 x 4 + 3 = 21.
        QVector<Column> c{{QStringLiteral("RequestNum")},
                          {QStringLiteral("FileNum")},
                          {QStringLiteral("TapeNum")},
                          {QStringLiteral("ResultDate"), ColumnType::DateTime},
                          {QStringLiteral("ReferringPhysician")},
                          {QStringLiteral("ReasonForExam")}};
        // Each artery's right and left flow, then its right and left wave.
        for (const char* artery : {"Com", "Sup", "Dis", "Pop", "Pos", "Dor"})
            for (const char* measure : {"Flow", "Wave"})
                for (const char* side : {"Right", "Left"})
                    c.push_back({QLatin1String(side) + QLatin1String(artery) + QLatin1String(measure)});
        // Takes index 30, right after the 24 flow and wave columns; the impression at 31 closes
        // the 32.
        c.push_back({QStringLiteral("DuplexResults")});
        c.push_back({QStringLiteral("Impression")});
        return Table{QStringLiteral("Cardio..tbHrt_ExamArterialDuplex"), QStringLiteral("RequestNum"), c};
    }();
    return table;
}

const Writer& arterialDuplexWriter()
{
    static const Writer writer = everyColumn(QStringLiteral("Cardio..sp_HrtExamArterialDuplex"), arterialDuplexTable());
    return writer;
}

namespace {
// Each of these calls its writer function during start-up, and that function builds its own table
// in turn, so the order of the three lines does not matter to the tables.
const WriterRegistration arterialUpper(arterialUpperWriter());
const WriterRegistration arterialLower(arterialLowerWriter());
const WriterRegistration arterialDuplex(arterialDuplexWriter());
} // namespace

} // namespace server::exam
