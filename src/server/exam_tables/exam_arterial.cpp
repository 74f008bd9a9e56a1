#include "server/exam_tables/exam_arterial.h"

namespace server::exam {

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
    static const Writer writer = [] {
        Writer w{QStringLiteral("sp_HrtExamArterialUpper"), &arterialUpperTable(), {}, false};
        for (const Column& c : arterialUpperTable().columns)
            w.args << c.name;
        return w;
    }();
    return writer;
}

namespace {
const WriterRegistration arterialUpper(arterialUpperWriter());
} // namespace

} // namespace server::exam
