#pragma once
// The stored treadmill stress echo of one request; one instance serves the
// whole run, and the result form fills every member before each save.
#include "results/framework/exam_record.h"

#include <QDateTime>

namespace results {

#define QUELLIX_STRESS_ECHO_DOPPLER_FIELDS(F)                                                                           \
    F(Doppler1) F(Doppler2) F(Doppler3) F(Doppler4) F(Doppler5) F(Doppler6) F(Doppler7) F(Doppler8) F(Doppler9)         \
        F(Doppler10) F(Doppler11) F(Doppler12) F(Doppler13) F(Doppler14) F(Doppler15) F(Doppler16) F(Doppler17)         \
            F(Doppler18) F(Doppler19) F(Doppler20)

// The text members before the result date, in the class's own order.
#define QUELLIX_STRESS_ECHO_TEXT_FIELDS(F)                                                                              \
    F(Study) F(Conclusion4) F(Conclusion3) F(Conclusion2) F(Conclusion1) F(StressEcho) F(StressTest) F(BaselineEcho)    \
        F(BaselineECG) QUELLIX_STRESS_ECHO_DOPPLER_FIELDS(F) F(Ra) F(RequestNum) F(ClinicalInfo) F(LVIDed) F(LVIDes)   \
            F(LVvolEd) F(LVvolEs) F(Fs) F(Ef) F(Cardiac) F(OutPut) F(AortaEd) F(LaEs) F(RVIDed) F(IVSTed) F(IVSTes)     \
                F(PLWTed) F(PLWTes) F(Epss) F(AoVMean) F(AoVOrifice) F(MVMean) F(MVOrifice) F(Planimetry) F(PHT)        \
                    F(RVSystolic) F(PADiastolic) F(HeartRate) F(Studies) F(ColorDoppler) F(Stress) F(ModeEcho)          \
                        F(Contrast) F(Trans) F(FileNum) F(TapeNum)

#define QUELLIX_STRESS_ECHO_AFTER_DATE_FIELDS(F) F(Height) F(Weight)

class clsStressEcho : public ExamRecord {
public:
#define QUELLIX_STRESS_ECHO_ENUM(name) k##name,
    enum Field : int {
        QUELLIX_STRESS_ECHO_TEXT_FIELDS(QUELLIX_STRESS_ECHO_ENUM) kResultDate,
        QUELLIX_STRESS_ECHO_AFTER_DATE_FIELDS(QUELLIX_STRESS_ECHO_ENUM) kFieldCount
    };
#undef QUELLIX_STRESS_ECHO_ENUM

    clsStressEcho();

#define QUELLIX_STRESS_ECHO_ACCESSORS(name)                        \
    void set##name(const QString& v) { setValue(k##name, v); } \
    QString name() const { return text(k##name); }
    QUELLIX_STRESS_ECHO_TEXT_FIELDS(QUELLIX_STRESS_ECHO_ACCESSORS)
    void setResultDate(const QDateTime& v) { setValue(kResultDate, v); }
    QDateTime ResultDate() const { return value(kResultDate).toDateTime(); }
    QUELLIX_STRESS_ECHO_AFTER_DATE_FIELDS(QUELLIX_STRESS_ECHO_ACCESSORS)
#undef QUELLIX_STRESS_ECHO_ACCESSORS

    // A text member by its field.
    QString member(Field field) const { return text(field); }
    void setMember(Field field, const QString& v) { setValue(field, v); }

    // One call of the writer, inside the caller's transaction.
    void Save2DEcho(platform::db::Connection& c) const { saveRow(c, {}); }
    // Loads the row of the trimmed number, the result date with its time of
    // day; false, every text member emptied and the date now, when there is none.
    bool Search2dEcho(const QString& strRequestNumber2find);

    static clsStressEcho& shared();
};

} // namespace results
