#pragma once
// The arterial duplex scan of the legs as stored: the request and file
// numbers, the tape number, the result date, the referring physician, the
// reason, the flow velocity and wave form of six arteries of each leg, the
// duplex result and the impression. Its form holds one instance of its own.
#include "results/framework/exam_record.h"

#include <QDateTime>

namespace results {

#define QUELLIX_ARTERIAL_DUPLEX_ARTERY(F, a) F(Right##a##Flow) F(Left##a##Flow) F(Right##a##Wave) F(Left##a##Wave)
// The artery values, row by row of the grid: each artery's right and left
// flow, then its right and left wave.
#define QUELLIX_ARTERIAL_DUPLEX_ARTERIES(F)                                                                                \
    QUELLIX_ARTERIAL_DUPLEX_ARTERY(F, Com) QUELLIX_ARTERIAL_DUPLEX_ARTERY(F, Sup) QUELLIX_ARTERIAL_DUPLEX_ARTERY(F, Dis)   \
        QUELLIX_ARTERIAL_DUPLEX_ARTERY(F, Pop) QUELLIX_ARTERIAL_DUPLEX_ARTERY(F, Pos) QUELLIX_ARTERIAL_DUPLEX_ARTERY(F, Dor)

class clsArterialDuplex : public ExamRecord {
public:
#define QUELLIX_ARTERIAL_DUPLEX_ENUM(name) k##name,
    enum Field : int {
        kRequestNum,
        kFileNum,
        kTapeNum,
        kResultDate,
        kReferringPhysician,
        kReasonForExam,
        QUELLIX_ARTERIAL_DUPLEX_ARTERIES(QUELLIX_ARTERIAL_DUPLEX_ENUM) kDuplexResult,
        kImpression,
        kFieldCount
    };
#undef QUELLIX_ARTERIAL_DUPLEX_ENUM

    clsArterialDuplex();

    void setResultDate(const QDateTime& v) { setValue(kResultDate, v); }
    QDateTime ResultDate() const { return value(kResultDate).toDateTime(); }
#define QUELLIX_ARTERIAL_DUPLEX_TEXT(name)                         \
    void set##name(const QString& v) { setValue(k##name, v); } \
    QString name() const { return text(k##name); }
    QUELLIX_ARTERIAL_DUPLEX_TEXT(RequestNum)
    QUELLIX_ARTERIAL_DUPLEX_TEXT(FileNum)
    QUELLIX_ARTERIAL_DUPLEX_TEXT(TapeNum)
    QUELLIX_ARTERIAL_DUPLEX_TEXT(ReferringPhysician)
    QUELLIX_ARTERIAL_DUPLEX_TEXT(ReasonForExam)
    QUELLIX_ARTERIAL_DUPLEX_ARTERIES(QUELLIX_ARTERIAL_DUPLEX_TEXT)
    QUELLIX_ARTERIAL_DUPLEX_TEXT(DuplexResult)
    QUELLIX_ARTERIAL_DUPLEX_TEXT(Impression)
#undef QUELLIX_ARTERIAL_DUPLEX_TEXT

    // A field by its Field value.
    QString field(int index) const { return text(index); }
    void setField(int index, const QString& v) { setValue(index, v); }

    // One call inside the caller's transaction.
    void SaveArterialDuplex(platform::db::Connection& c) const { saveRow(c, {}); }
    // A miss empties every text value, the request number included.
    bool SearchArterialDuplex(const QString& strRequestNumber2find);
};

} // namespace results
