#include "server/exam_tables/exam_dobu_stress.h"

namespace server::exam {

namespace {

QStringList numbered(const char* stem, int count)
{
    QStringList out;
    for (int i = 1; i <= count; ++i)
        out << QLatin1String(stem) + QString::number(i);
    return out;
}

} // namespace

const Table& dobuStressTestTable()
{
    static const Table table{QStringLiteral("tbHrt_ExamDobuStressTest"),
                             QStringLiteral("RequestNum"),
                             {{QStringLiteral("RequestNum")},
                              {QStringLiteral("ResultDate"), ColumnType::DateTime},
                              {QStringLiteral("FileNum")},
                              {QStringLiteral("Fraction1")},
                              {QStringLiteral("Fraction2")},
                              {QStringLiteral("Fraction3")},
                              {QStringLiteral("Fraction4")},
                              {QStringLiteral("Fraction5")},
                              {QStringLiteral("Fraction6")},
                              {QStringLiteral("Fraction7")},
                              {QStringLiteral("Fraction8")},
                              {QStringLiteral("Fraction9")},
                              {QStringLiteral("Fraction10")},
                              {QStringLiteral("Fraction11")},
                              {QStringLiteral("Dose1")},
                              {QStringLiteral("Dose2")},
                              {QStringLiteral("Dose3")},
                              {QStringLiteral("Dose4")},
                              {QStringLiteral("Dose5")},
                              {QStringLiteral("Dose6")},
                              {QStringLiteral("Dose7")},
                              {QStringLiteral("Dose8")},
                              {QStringLiteral("Dose9")},
                              {QStringLiteral("Dose10")},
                              {QStringLiteral("Dose11")},
                              {QStringLiteral("BP1")},
                              {QStringLiteral("BP2")},
                              {QStringLiteral("BP3")},
                              {QStringLiteral("BP4")},
                              {QStringLiteral("BP5")},
                              {QStringLiteral("BP6")},
                              {QStringLiteral("BP7")},
                              {QStringLiteral("BP8")},
                              {QStringLiteral("BP9")},
                              {QStringLiteral("BP10")},
                              {QStringLiteral("BP11")},
                              {QStringLiteral("HR1")},
                              {QStringLiteral("HR2")},
                              {QStringLiteral("HR3")},
                              {QStringLiteral("HR4")},
                              {QStringLiteral("HR5")},
                              {QStringLiteral("HR6")},
                              {QStringLiteral("HR7")},
                              {QStringLiteral("HR8")},
                              {QStringLiteral("HR9")},
                              {QStringLiteral("HR10")},
                              {QStringLiteral("HR11")},
                              {QStringLiteral("Recovery1")},
                              {QStringLiteral("Recovery2")},
                              {QStringLiteral("Recovery3")},
                              {QStringLiteral("Recovery4")},
                              {QStringLiteral("Recovery5")},
                              {QStringLiteral("Recovery6")},
                              {QStringLiteral("Recovery7")},
                              {QStringLiteral("Recovery8")},
                              {QStringLiteral("Recovery9")},
                              {QStringLiteral("Recovery10")},
                              {QStringLiteral("Recovery11")},
                              {QStringLiteral("Recovery12")},
                              {QStringLiteral("Recovery13")},
                              {QStringLiteral("Recovery14")},
                              {QStringLiteral("Recovery15")},
                              {QStringLiteral("Recovery16")},
                              {QStringLiteral("Recovery17")},
                              {QStringLiteral("Recovery18")},
                              {QStringLiteral("Reasons1")},
                              {QStringLiteral("Reasons2")},
                              {QStringLiteral("Reasons3")},
                              {QStringLiteral("Reasons4")},
                              {QStringLiteral("Reasons5")},
                              {QStringLiteral("Reasons6")},
                              {QStringLiteral("Reasons7")},
                              {QStringLiteral("Reasons8")},
                              {QStringLiteral("Reasons9")},
                              {QStringLiteral("Reasons10")},
                              {QStringLiteral("Reasons11")},
                              {QStringLiteral("Reasons12")},
                              {QStringLiteral("Reasons13")},
                              {QStringLiteral("Reasons14")},
                              {QStringLiteral("Reasons15")},
                              {QStringLiteral("Reasons16")},
                              {QStringLiteral("Reasons17")},
                              {QStringLiteral("Score1")},
                              {QStringLiteral("Score2")},
                              {QStringLiteral("Resting")},
                              {QStringLiteral("DuringAfter")},
                              {QStringLiteral("BPHeart1")},
                              {QStringLiteral("BPHeart2")},
                              {QStringLiteral("BPText")},
                              {QStringLiteral("HeartText")},
                              {QStringLiteral("Criteria1")},
                              {QStringLiteral("Criteria2")},
                              {QStringLiteral("Criteria3")},
                              {QStringLiteral("Criteria4")},
                              {QStringLiteral("Criteria5")},
                              {QStringLiteral("Criteria6")},
                              {QStringLiteral("Values1")},
                              {QStringLiteral("Values2")},
                              {QStringLiteral("Values3")},
                              {QStringLiteral("Values4")},
                              {QStringLiteral("Values5")},
                              {QStringLiteral("Values6")},
                              {QStringLiteral("Comments")},
                              {QStringLiteral("Baseline")},
                              {QStringLiteral("DopplerStudy")},
                              {QStringLiteral("Conclusion")},
                              {QStringLiteral("Dobutamine")},
                              {QStringLiteral("Conclusion2")},
                              {QStringLiteral("Diagnosis")},
                              {QStringLiteral("Medication")}}};
    return table;
}

const Writer& dobuStressTestWriter()
{
    static const Writer writer = [] {
        Writer w{QStringLiteral("sp_HrtExamDobuStressTest"), &dobuStressTestTable(), {}};
        w.args << QStringLiteral("RequestNum") << QStringLiteral("FileNum") << QStringLiteral("ResultDate");
        w.args << numbered("Fraction", 11) << numbered("Dose", 11) << numbered("BP", 11) << numbered("HR", 11)
               << numbered("Recovery", 18) << numbered("Reasons", 17);
        w.args << QStringLiteral("Score1") << QStringLiteral("Score2") << QStringLiteral("Resting") << QStringLiteral("DuringAfter")
               << QStringLiteral("BPHeart1") << QStringLiteral("BPHeart2") << QStringLiteral("BPText") << QStringLiteral("HeartText");
        w.args << numbered("Criteria", 6) << numbered("Values", 6);
        w.args << QStringLiteral("Comments") << QStringLiteral("Baseline") << QStringLiteral("DopplerStudy") << QStringLiteral("Conclusion")
               << QStringLiteral("Dobutamine") << QStringLiteral("Conclusion2") << QStringLiteral("Diagnosis") << QStringLiteral("Medication");
        return w;
    }();
    return writer;
}

namespace {
const WriterRegistration registration(dobuStressTestWriter());
}

} // namespace server::exam
