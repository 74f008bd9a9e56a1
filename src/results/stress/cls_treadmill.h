#pragma once
// The treadmill stress test's stored result; one instance serves the whole
// run, so its values stay from one opening of the form to the next.
#include "results/framework/exam_record.h"

#include <QDateTime>

namespace results {

// The stored fields after the result date, in the order of the save's values.
#define QUELLIX_TREADMILL_STORED_FIELDS(F) \
    F(Height) F(Weight) F(Conclusion) F(SittingBP) F(StandingBP) F(BP1) F(BP2) F(BP3) F(BP4) F(BP5) \
    F(BP6) F(BP7) F(BP8) F(BP9) F(BP10) F(BP11) F(SittingHR) F(StandingHR) F(HR1) F(HR2) F(HR3) F(HR4) \
    F(HR5) F(HR6) F(HR7) F(HR8) F(HR9) F(HR10) F(HR11) F(Sittingremarks) F(Standingremarks) F(Remarks1) \
    F(Remarks2) F(Remarks3) F(Remarks4) F(Remarks5) F(Remarks6) F(Remarks7) F(Remarks8) F(Remarks9) \
    F(Remarks10) F(Remarks11) F(Recovery1) F(Recovery2) F(Recovery3) F(Recovery4) F(Recovery5) \
    F(Recovery6) F(Recovery7) F(Recovery8) F(Recovery9) F(Recovery10) F(Recovery11) F(Recovery12) \
    F(Recovery13) F(Recovery14) F(Recovery15) F(Recovery16) F(Recovery17) F(Recovery18) F(Study) F(THR) \
    F(Protocol)

// Kept in memory only: never saved, loaded or cleared.
#define QUELLIX_TREADMILL_MEMORY_FIELDS(F) \
    F(Reason) F(Diagnosis) F(BP) F(HR) F(CRF) F(Exer) F(Medication) F(Previous) F(Comments) F(EKG1) \
    F(EKG2) F(EKG3) F(EKG4) F(EXERCISE1) F(EXERCISE2) F(EXERCISE3) F(EXERCISE4) F(RESPONSE1) \
    F(RESPONSE2) F(RESPONSE3) F(RESPONSE4) F(RESPONSE5) F(RESPONSE6) F(RESPONSE7) F(RESPONSE8) \
    F(RESPONSE9) F(RESPONSE10) F(RESPONSE11) F(RESPONSE12) F(RESPONSE13) F(RESPONSE14) F(RESPONSE15) \
    F(RESPONSE16) F(RESPONSE17) F(RESPONSE18) F(REASON1) F(REASON2) F(REASON3) F(REASON4) F(REASON5) \
    F(REASON6) F(REASON7) F(REASON8) F(REASON9) F(REASON10) F(REASON11) F(REASON12) F(REASON13) \
    F(REASON14) F(REASON15) F(REASON16) F(REASON17) F(REASON18) F(INTER1) F(INTER2) F(HRC1) F(HRC2) \
    F(HRC3) F(HRC4) F(HRC5) F(EQ1) F(EQ2) F(EQ3) F(EQ4) F(EQ5) F(EQ6) F(EQ7) F(EQ8) F(EQ9)

class clsTreadmill : public ExamRecord {
public:
#define QUELLIX_TREADMILL_ENUM(name) k##name,
    enum Field : int { kRequestNum, kResultDate, QUELLIX_TREADMILL_STORED_FIELDS(QUELLIX_TREADMILL_ENUM) kFieldCount };
#undef QUELLIX_TREADMILL_ENUM

    clsTreadmill();

    void setRequestNum(const QString& v) { setValue(kRequestNum, v); }
    QString RequestNum() const { return text(kRequestNum); }
    void setResultDate(const QDateTime& v) { setValue(kResultDate, v); }
    QDateTime ResultDate() const { return value(kResultDate).toDateTime(); }
#define QUELLIX_TREADMILL_STORED(name)                             \
    void set##name(const QString& v) { setValue(k##name, v); } \
    QString name() const { return text(k##name); }
    QUELLIX_TREADMILL_STORED_FIELDS(QUELLIX_TREADMILL_STORED)
#undef QUELLIX_TREADMILL_STORED
#define QUELLIX_TREADMILL_MEMORY(name)                    \
    void set##name(const QString& v) { m##name##_ = v; } \
    QString name() const { return m##name##_; }
    QUELLIX_TREADMILL_MEMORY_FIELDS(QUELLIX_TREADMILL_MEMORY)
#undef QUELLIX_TREADMILL_MEMORY

    // A stored field by its place in the save's values, 0 to 64.
    QString field(int index) const { return text(index); }
    void setField(int index, const QString& v) { setValue(index, v); }

    bool SearchTreadmillExam(const QString& strRequestNumber2find) { return searchRow(strRequestNumber2find); }
    // One call inside the caller's transaction.
    void SaveTreadmill(platform::db::Connection& c) const { saveRow(c, {}); }

    static clsTreadmill& shared();

private:
#define QUELLIX_TREADMILL_MEMBER(name) QString m##name##_;
    QUELLIX_TREADMILL_MEMORY_FIELDS(QUELLIX_TREADMILL_MEMBER)
#undef QUELLIX_TREADMILL_MEMBER
};

} // namespace results
