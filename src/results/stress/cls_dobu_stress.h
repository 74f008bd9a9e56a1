#pragma once
// The dobutamine stress test's stored result; one instance serves the whole
// run, so its values stay from one opening of the form to the next.
#include "results/framework/exam_record.h"

#include <QDateTime>

namespace results {

// The text properties around the result date, in the class's own order.
#define QUELLIX_DOBU_STRESS_BEFORE_DATE(F) \
    F(Medication) F(Diagnosis)

#define QUELLIX_DOBU_STRESS_AFTER_DATE(F) \
    F(Conclusion2) F(Dobutamine) F(Conclusion) F(DopplerStudy) F(Baseline) F(Comments) F(HeartText) \
    F(BPText) F(BPHeart2) F(BPHeart1) F(DuringAfter) F(Resting) F(Score2) F(Score1) F(FileNum) \
    F(RequestNum) F(Values6) F(Values5) F(Values4) F(Values3) F(Values2) F(Values1) F(Criteria6) \
    F(Criteria5) F(Criteria4) F(Criteria3) F(Criteria2) F(Criteria1) F(Reasons17) F(Reasons16) \
    F(Reasons15) F(Reasons14) F(Reasons13) F(Reasons12) F(Reasons11) F(Reasons10) F(Reasons9) \
    F(Reasons8) F(Reasons7) F(Reasons6) F(Reasons5) F(Reasons4) F(Reasons3) F(Reasons2) F(Reasons1) \
    F(Recovery18) F(Recovery17) F(Recovery16) F(Recovery15) F(Recovery14) F(Recovery13) F(Recovery12) \
    F(Recovery11) F(Recovery10) F(Recovery9) F(Recovery8) F(Recovery7) F(Recovery6) F(Recovery5) \
    F(Recovery4) F(Recovery3) F(Recovery2) F(Recovery1) F(HR11) F(HR10) F(HR9) F(HR8) F(HR7) F(HR6) \
    F(HR5) F(HR4) F(HR3) F(HR2) F(HR1) F(BP11) F(BP10) F(BP9) F(BP8) F(BP7) F(BP6) F(BP5) F(BP4) F(BP3) \
    F(BP2) F(BP1) F(Dose11) F(Dose10) F(Dose9) F(Dose8) F(Dose7) F(Dose6) F(Dose5) F(Dose4) F(Dose3) \
    F(Dose2) F(Dose1) F(Fraction11) F(Fraction10) F(Fraction9) F(Fraction8) F(Fraction7) F(Fraction6) \
    F(Fraction5) F(Fraction4) F(Fraction3) F(Fraction2) F(Fraction1)

class clsDobuStress : public ExamRecord {
public:
#define QUELLIX_DOBU_STRESS_ENUM(name) k##name,
    enum Field : int {
        QUELLIX_DOBU_STRESS_BEFORE_DATE(QUELLIX_DOBU_STRESS_ENUM) kResultDate,
        QUELLIX_DOBU_STRESS_AFTER_DATE(QUELLIX_DOBU_STRESS_ENUM) kFieldCount
    };
#undef QUELLIX_DOBU_STRESS_ENUM

    clsDobuStress();

#define QUELLIX_DOBU_STRESS_TEXT(name)                           \
    void set##name(const QString& v) { setValue(k##name, v); } \
    QString name() const { return text(k##name); }
    QUELLIX_DOBU_STRESS_BEFORE_DATE(QUELLIX_DOBU_STRESS_TEXT)
    void setResultDate(const QDateTime& v) { setValue(kResultDate, v); }
    QDateTime ResultDate() const { return value(kResultDate).toDateTime(); }
    QUELLIX_DOBU_STRESS_AFTER_DATE(QUELLIX_DOBU_STRESS_TEXT)
#undef QUELLIX_DOBU_STRESS_TEXT

    bool SearchDobuStressTest(const QString& strRequestNumber2find) { return searchRow(strRequestNumber2find); }
    // One call inside the caller's transaction. A failure is shown as
    // "Error : " with its description; false then, the caller's to roll back.
    bool SaveDobuStressTest(platform::db::Connection& c) const;

    // Every property from the values of a save's arguments, in their order;
    // and the properties as one row of the table, for a form to read back.
    void setArguments(const QVariantList& values);
    platform::db::Rows asRow() const;

    static clsDobuStress& shared();
};

} // namespace results
