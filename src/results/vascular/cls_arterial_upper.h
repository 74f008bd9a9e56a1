#pragma once
// The arterial study of both arms as stored; one instance serves the whole
// run, so the result form, its grid and its evaluation diagram read and
// write the same values until a search replaces them.
#include "results/framework/exam_record.h"

#include <QDateTime>

namespace results {

// The stored text fields after the file number; the grid's twenty values
// stand together, right velocities, right waveforms, left velocities, left
// waveforms, arteries 1 to 5 each.
#define QUELLIX_ARTERIAL_UPPER_TEXT_FIELDS(F)                                                                              \
    F(FileNum) F(RVelocity1) F(RVelocity2) F(RVelocity3) F(RVelocity4) F(RVelocity5) F(RWaveform1) F(RWaveform2)           \
        F(RWaveform3) F(RWaveform4) F(RWaveform5) F(LVelocity1) F(LVelocity2) F(LVelocity3) F(LVelocity4) F(LVelocity5)    \
            F(LWaveform1) F(LWaveform2) F(LWaveform3) F(LWaveform4) F(LWaveform5) F(DoplerR1) F(DoplerR2) F(DoplerR3)      \
                F(DoplerR4) F(DoplerR5) F(DoplerR6) F(DoplerL1) F(DoplerL2) F(DoplerL3) F(DoplerL4) F(DoplerL5)            \
                    F(DoplerL6) F(Remarks) F(Interpretation) F(Interpretation2) F(RFinger) F(LFinger)

// Stored, taking any value and keeping its text.
#define QUELLIX_ARTERIAL_UPPER_GENERIC_FIELDS(F) F(DoplerR7) F(DoplerR8) F(DoplerL7) F(DoplerL8)

// Kept in memory only: never saved, loaded or cleared.
#define QUELLIX_ARTERIAL_UPPER_MEMORY_FIELDS(F)                                                                            \
    F(PhysicalExam) F(History) F(ReasonForReferral) F(Wave1) F(Wave2) F(Wave3) F(Wave4) F(Wave5) F(Wave6) F(Wave7)         \
        F(Wave8) F(Wave9) F(Wave10) F(Wave11) F(Wave12) F(Wave13) F(Wave14) F(RVelocity6) F(RVelocity7) F(RVelocity8)      \
            F(RVelocity9) F(RVelocity10) F(RVelocity11) F(RVelocity12) F(RVelocity13) F(RVelocity14) F(RWaveform6)         \
                F(RWaveform7) F(RWaveform8) F(RWaveform9) F(RWaveform10) F(RWaveform11) F(RWaveform12) F(RWaveform13)      \
                    F(RWaveform14) F(LVelocity6) F(LVelocity7) F(LVelocity8) F(LVelocity9) F(LVelocity10) F(LVelocity11)   \
                        F(LVelocity12) F(LVelocity13) F(LVelocity14) F(LWaveform6) F(LWaveform7) F(LWaveform8)             \
                            F(LWaveform9) F(LWaveform10) F(LWaveform11) F(LWaveform12) F(LWaveform13) F(LWaveform14)

class clsArterialUpper : public ExamRecord {
public:
#define QUELLIX_ARTERIAL_UPPER_ENUM(name) k##name,
    enum Field : int {
        kRequestNum,
        kResultDate,
        QUELLIX_ARTERIAL_UPPER_TEXT_FIELDS(QUELLIX_ARTERIAL_UPPER_ENUM) QUELLIX_ARTERIAL_UPPER_GENERIC_FIELDS(QUELLIX_ARTERIAL_UPPER_ENUM) kFieldCount
    };
#undef QUELLIX_ARTERIAL_UPPER_ENUM

    clsArterialUpper();

    void setRequestNum(const QString& v) { setValue(kRequestNum, v); }
    QString RequestNum() const { return text(kRequestNum); }
    void setResultDate(const QDateTime& v) { setValue(kResultDate, v); }
    QDateTime ResultDate() const { return value(kResultDate).toDateTime(); }
#define QUELLIX_ARTERIAL_UPPER_TEXT(name)                          \
    void set##name(const QString& v) { setValue(k##name, v); } \
    QString name() const { return text(k##name); }
    QUELLIX_ARTERIAL_UPPER_TEXT_FIELDS(QUELLIX_ARTERIAL_UPPER_TEXT)
#undef QUELLIX_ARTERIAL_UPPER_TEXT
#define QUELLIX_ARTERIAL_UPPER_GENERIC(name)                                  \
    void set##name(const QVariant& v) { setValue(k##name, v.toString()); } \
    QVariant name() const { return text(k##name); }
    QUELLIX_ARTERIAL_UPPER_GENERIC_FIELDS(QUELLIX_ARTERIAL_UPPER_GENERIC)
#undef QUELLIX_ARTERIAL_UPPER_GENERIC
#define QUELLIX_ARTERIAL_UPPER_MEMORY(name)               \
    void set##name(const QString& v) { m##name##_ = v; } \
    QString name() const { return m##name##_; }
    QUELLIX_ARTERIAL_UPPER_MEMORY_FIELDS(QUELLIX_ARTERIAL_UPPER_MEMORY)
#undef QUELLIX_ARTERIAL_UPPER_MEMORY

    // A stored field by its Field value.
    QString field(int index) const { return text(index); }
    void setField(int index, const QString& v) { setValue(index, v); }

    bool SearchArterialUpper(const QString& strRequestNumber2find) { return searchRow(strRequestNumber2find); }
    // One call inside the caller's transaction.
    void SaveArterialUpper(platform::db::Connection& c) const { saveRow(c, {}); }

    static clsArterialUpper& shared();

private:
#define QUELLIX_ARTERIAL_UPPER_MEMBER(name) QString m##name##_;
    QUELLIX_ARTERIAL_UPPER_MEMORY_FIELDS(QUELLIX_ARTERIAL_UPPER_MEMBER)
#undef QUELLIX_ARTERIAL_UPPER_MEMBER
};

} // namespace results
