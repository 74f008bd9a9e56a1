#pragma once
// The abdominal aorta examination's stored result, one instance for the
// whole run. The history and the physical examination are loaded with the
// row and never saved.
#include "results/framework/class_record.h"

#include <QDateTime>

namespace results {

// The velocities of the eight sites, then their resistive indices, then their waveforms.
#define QUELLIX_CLS_ABDOMINAL_AORTA_DUPLEX(F)                                                                          \
    F(Duplex1) F(Duplex2) F(Duplex3) F(Duplex4) F(Duplex5) F(Duplex6) F(Duplex7) F(Duplex8) F(Duplex9) F(Duplex10)     \
    F(Duplex11) F(Duplex12) F(Duplex13) F(Duplex14) F(Duplex15) F(Duplex16) F(Duplex17) F(Duplex18) F(Duplex19)        \
    F(Duplex20) F(Duplex21) F(Duplex22) F(Duplex23) F(Duplex24)

#define QUELLIX_CLS_ABDOMINAL_AORTA_TEXTS(F)                                                                           \
    F(RequestNum) F(FileNum) F(Remarks) F(Interpretation) F(StudyNum) F(ReasonForReferral) F(History) F(PhysicalExam)  \
    QUELLIX_CLS_ABDOMINAL_AORTA_DUPLEX(F)

class clsAbdominalAorta : public ClassRecord {
public:
#define QUELLIX_AORTA_FIELD(name) k##name,
    enum Field : int { QUELLIX_CLS_ABDOMINAL_AORTA_TEXTS(QUELLIX_AORTA_FIELD) kResultDate, kFieldCount };
#undef QUELLIX_AORTA_FIELD

    clsAbdominalAorta();

#define QUELLIX_AORTA_FIELD(name)                              \
    void set##name(const QString& v) { setValue(k##name, v); } \
    QString name() const { return text(k##name); }
    QUELLIX_CLS_ABDOMINAL_AORTA_TEXTS(QUELLIX_AORTA_FIELD)
#undef QUELLIX_AORTA_FIELD
    void setResultDate(const QDateTime& v) { setValue(kResultDate, v); }
    QDateTime ResultDate() const { return value(kResultDate).toDateTime(); }

    // The trimmed request's row, its number as stored; a miss keeps the
    // request number and empties the rest.
    bool SearchAbdominalAorta(const QString& strRequestNumber2find) { return searchRow(strRequestNumber2find); }
    // Inside the caller's transaction; a failure is told, then passed on.
    void SaveAbdominalAorta(platform::db::Connection& c) const { saveTellingFailure(c); }

    static clsAbdominalAorta& shared();
};

} // namespace results
