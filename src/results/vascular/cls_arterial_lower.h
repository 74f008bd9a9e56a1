#pragma once
// The arterial study of both legs as stored; one instance serves the whole
// run, so the result form's copies and its save read and write the same
// values until a search replaces them.
#include "results/framework/exam_record.h"

#include <QDateTime>

namespace results {

#define QUELLIX_ARTERIAL_LOWER_NINE(F, run) F(run##1) F(run##2) F(run##3) F(run##4) F(run##5) F(run##6) F(run##7) F(run##8) F(run##9)
// The stored text fields after the request number: the grid's 36 values down
// its columns (right velocities, right waveforms, left velocities, left
// waveforms, rows 1 to 9 each), the panel's Doppler codes right then left,
// its segmental values right then left, then the boxes.
#define QUELLIX_ARTERIAL_LOWER_TEXT_FIELDS(F)                                                                              \
    QUELLIX_ARTERIAL_LOWER_NINE(F, RVelocity) QUELLIX_ARTERIAL_LOWER_NINE(F, RWaveform) QUELLIX_ARTERIAL_LOWER_NINE(F, LVelocity) QUELLIX_ARTERIAL_LOWER_NINE(F, LWaveform)            \
        QUELLIX_ARTERIAL_LOWER_NINE(F, DopplerR) QUELLIX_ARTERIAL_LOWER_NINE(F, DopplerL) F(SegmentR1) F(SegmentR2) F(SegmentR3) F(SegmentL1)            \
            F(SegmentL2) F(SegmentL3) F(FileNum) F(Interpretation) F(Remarks) F(Interpretation2) F(Reason)

// Kept in memory only; a search without a row empties all but the technologist.
#define QUELLIX_ARTERIAL_LOWER_MEMORY_FIELDS(F) F(Technologist) F(PhysicalExam) F(Hsitory) F(ReasonForReferral)

class clsArterialLower : public ExamRecord {
public:
#define QUELLIX_ARTERIAL_LOWER_ENUM(name) k##name,
    enum Field : int { kRequestNum, kResultDate, QUELLIX_ARTERIAL_LOWER_TEXT_FIELDS(QUELLIX_ARTERIAL_LOWER_ENUM) kFieldCount };
#undef QUELLIX_ARTERIAL_LOWER_ENUM

    clsArterialLower();

    void setRequestNum(const QString& v) { setValue(kRequestNum, v); }
    QString RequestNum() const { return text(kRequestNum); }
    void setResultDate(const QDateTime& v) { setValue(kResultDate, v); }
    QDateTime ResultDate() const { return value(kResultDate).toDateTime(); }
#define QUELLIX_ARTERIAL_LOWER_TEXT(name)                          \
    void set##name(const QString& v) { setValue(k##name, v); } \
    QString name() const { return text(k##name); }
    QUELLIX_ARTERIAL_LOWER_TEXT_FIELDS(QUELLIX_ARTERIAL_LOWER_TEXT)
#undef QUELLIX_ARTERIAL_LOWER_TEXT
#define QUELLIX_ARTERIAL_LOWER_MEMORY(name)               \
    void set##name(const QString& v) { m##name##_ = v; } \
    QString name() const { return m##name##_; }
    QUELLIX_ARTERIAL_LOWER_MEMORY_FIELDS(QUELLIX_ARTERIAL_LOWER_MEMORY)
#undef QUELLIX_ARTERIAL_LOWER_MEMORY

    // A stored field by its Field value.
    QString field(int index) const { return text(index); }
    void setField(int index, const QString& v) { setValue(index, v); }

    bool SearchArterialLower(const QString& strRequestNumber2find);
    // One call inside the caller's transaction.
    void SaveArterialLower(platform::db::Connection& c) const { saveRow(c, {}); }

    static clsArterialLower& shared();

private:
#define QUELLIX_ARTERIAL_LOWER_MEMBER(name) QString m##name##_;
    QUELLIX_ARTERIAL_LOWER_MEMORY_FIELDS(QUELLIX_ARTERIAL_LOWER_MEMBER)
#undef QUELLIX_ARTERIAL_LOWER_MEMBER
};


} // namespace results
