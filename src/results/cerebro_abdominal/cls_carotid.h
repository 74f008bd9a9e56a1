#pragma once
// The carotid report's stored result, one instance for the whole run. The
// vessel values and the second impression are kept in memory only: no
// search loads or clears them and no save sends them.
#include "results/framework/class_record.h"

#include <QDateTime>

namespace results {

#define QUELLIX_CLS_CAROTID_STORED(F)                                                                                \
    F(RequestNum) F(FileNum) F(CarotidNum) F(ReasonForExam) F(RTBMode) F(LftBMode) F(StenosisAnalysis)               \
    F(StenosisAnalysis2) F(Impression) F(Interpretation)

#define QUELLIX_CLS_CAROTID_MEMORY(F)                                                                                \
    F(Impression2) F(RTCommon1) F(RTCommon2) F(RTInternal1) F(RTInternal2) F(RTExternal1) F(RTExternal2) F(RTVert1)  \
    F(RTVert2) F(LftCommon1) F(LftCommon2) F(LftInternal1) F(LftInternal2) F(LftExternal1) F(LftExternal2)           \
    F(LftVert1) F(LftVert2)

class clsCarotid : public ClassRecord {
public:
#define QUELLIX_CAROTID_FIELD(name) k##name,
    enum Field : int {
        QUELLIX_CLS_CAROTID_STORED(QUELLIX_CAROTID_FIELD) kResultDate,
        QUELLIX_CLS_CAROTID_MEMORY(QUELLIX_CAROTID_FIELD) kFieldCount
    };
#undef QUELLIX_CAROTID_FIELD

    clsCarotid();

#define QUELLIX_CAROTID_FIELD(name)                            \
    void set##name(const QString& v) { setValue(k##name, v); } \
    QString name() const { return text(k##name); }
    QUELLIX_CLS_CAROTID_STORED(QUELLIX_CAROTID_FIELD)
    QUELLIX_CLS_CAROTID_MEMORY(QUELLIX_CAROTID_FIELD)
#undef QUELLIX_CAROTID_FIELD
    void setResultDate(const QDateTime& v) { setValue(kResultDate, v); }
    QDateTime ResultDate() const { return value(kResultDate).toDateTime(); }

    // The trimmed request's row; a hit keeps the request number as given.
    bool SearchCarotidExam(const QString& strRequestNumber2find);
    // Inside the caller's transaction; a failure is told, then passed on.
    void SaveCarorid(platform::db::Connection& c) const { saveTellingFailure(c); }
    // The form's boxes into the stored members; the kept number stays as it is.
    void takeFrom(const StudyBinding& study) { storeFrom(study, {{QStringLiteral("CarotidNum"), CarotidNum()}}); }

    static clsCarotid& shared();
};

} // namespace results
