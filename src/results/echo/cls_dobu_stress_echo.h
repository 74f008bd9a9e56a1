#pragma once
// The stored dobutamine stress echo of one request; one instance serves the
// whole run, and the result form fills every member before each save.
#include "results/framework/exam_record.h"

#include <QDateTime>

namespace results {

#define QUELLIX_DOBU_ECHO_DOPPLER_FIELDS(F)                                                                             \
    F(Doppler1) F(Doppler2) F(Doppler3) F(Doppler4) F(Doppler5) F(Doppler6) F(Doppler7) F(Doppler8) F(Doppler9)         \
        F(Doppler10) F(Doppler11) F(Doppler12) F(Doppler13) F(Doppler14) F(Doppler15) F(Doppler16) F(Doppler17)         \
            F(Doppler18) F(Doppler19) F(Doppler20)

#define QUELLIX_DOBU_ECHO_TEXT_FIELDS(F)                                                                                \
    QUELLIX_DOBU_ECHO_DOPPLER_FIELDS(F)                                                                                 \
    F(Ra) F(BSA) F(BMI) F(HR) F(BP) F(Previous) F(StudyQuality) F(ECG) F(Indication) F(Summary) F(ProcedurePerformed)   \
        F(ReasonforTermination) F(Medications) F(Interpretation) F(Conclusion) F(RequestNum) F(ClinicalInfo) F(LVIDed) \
            F(LVIDes) F(LVvolEd) F(LVvolEs) F(Fs) F(Ef) F(Cardiac) F(OutPut) F(AortaEd) F(LaEs) F(RVIDed) F(IVSTed)     \
                F(IVSTes) F(PLWTed) F(PLWTes) F(Epss) F(AoVMean) F(AoVOrifice) F(MVMean) F(MVOrifice) F(Planimetry)     \
                    F(PHT) F(RVSystolic) F(PADiastolic) F(HeartRate) F(Studies) F(ColorDoppler) F(Stress) F(ModeEcho)   \
                        F(Contrast) F(Trans) F(FileNum) F(TapeNum)

#define QUELLIX_DOBU_ECHO_AFTER_DATE_FIELDS(F) F(Height) F(Weight)

class clsDobuStressEcho : public ExamRecord {
public:
#define QUELLIX_DOBU_ECHO_ENUM(name) k##name,
    enum Field : int {
        QUELLIX_DOBU_ECHO_TEXT_FIELDS(QUELLIX_DOBU_ECHO_ENUM) kResultDate,
        QUELLIX_DOBU_ECHO_AFTER_DATE_FIELDS(QUELLIX_DOBU_ECHO_ENUM) kFieldCount
    };
#undef QUELLIX_DOBU_ECHO_ENUM

    clsDobuStressEcho();

#define QUELLIX_DOBU_ECHO_ACCESSORS(name)                              \
    void set##name(const QString& v) { setValue(k##name, v); }     \
    QString name() const { return text(k##name); }
    QUELLIX_DOBU_ECHO_TEXT_FIELDS(QUELLIX_DOBU_ECHO_ACCESSORS)
    void setResultDate(const QDateTime& v) { setValue(kResultDate, v); }
    QDateTime ResultDate() const { return value(kResultDate).toDateTime(); }
    QUELLIX_DOBU_ECHO_AFTER_DATE_FIELDS(QUELLIX_DOBU_ECHO_ACCESSORS)
#undef QUELLIX_DOBU_ECHO_ACCESSORS

    // A text member by its field.
    QString member(Field field) const { return text(field); }
    void setMember(Field field, const QString& v) { setValue(field, v); }

    // Loads the row of the trimmed number, the result date with its time of
    // day; false, every member emptied and the date unset, when there is none.
    bool Search2dEcho(const QString& strRequestNumber2find);
    // One call of the writer, inside the caller's transaction.
    void Save2DEcho(platform::db::Connection& c) const { saveRow(c, {}); }

    static clsDobuStressEcho& shared();
};

} // namespace results
