#include "server/exam_tables/exam_carotid.h"

namespace server::exam {

namespace {

const QStringList kColumns{QStringLiteral("RequestNum"),        QStringLiteral("FileNum"),        QStringLiteral("ResultDate"),
                           QStringLiteral("CarotidNum"),        QStringLiteral("ReasonForExam"),  QStringLiteral("RTBMode"),
                           QStringLiteral("LftBMode"),          QStringLiteral("StenosisAnalysis"), QStringLiteral("StenosisAnalysis2"),
                           QStringLiteral("Impression"),        QStringLiteral("Interpretation")};

} // namespace

const Table& examCarotidTable()
{
    static const Table table = [] {
        Table t{QStringLiteral("Cardio..tbHrt_ExamCarotidDuplexScan"), QStringLiteral("RequestNum"), {}};
        for (const QString& name : kColumns)
            t.columns.append({name, name == QLatin1String("ResultDate") ? ColumnType::DateTime : ColumnType::Text});
        return t;
    }();
    return table;
}

const Writer& examCarotidWriter()
{
    static const Writer writer{QStringLiteral("Cardio..sp_HrtExamCarotidDuplexScan"), &examCarotidTable(), kColumns};
    return writer;
}

namespace {
const WriterRegistration carotid(examCarotidWriter());
} // namespace

} // namespace server::exam
