/*
 * Two field lists drive the class: each is expanded once into the Field enum and once into setters
 * and getters that reach ExamRecord by that number. A caller either fills the record and calls
 * SaveECG, or calls SearchECG and reads the getters when it returns true.
 */
#pragma once
// The stored result of one resting ECG; one instance serves the whole run.
#include "results/framework/exam_record.h"

#include <QDateTime>

namespace results {

#define QUELLIX_CLS_ECG_TEXT_FIELDS(F)                                                                                    \
    F(Resident) F(DateTime) F(TimeDone) F(ResultTime) F(Result9) F(Result8) F(Result7) F(Result6) F(Result5) F(Result4) \
        F(Result3) F(Result2) F(Result1) F(FileNum) F(PhysicalExam) F(History) F(ReasonForReferral) F(StudyNum)

// Kept apart from the first list because ResultDate stands between them and, as a QDateTime, has
// its own accessors.
#define QUELLIX_CLS_ECG_AFTER_DATE_FIELDS(F) F(Interpretation) F(Remarks) F(RequestNum)

class clsECG : public ExamRecord {
public:
#define QUELLIX_ECG_ENUM(name) k##name,
    // Numbers follow the lists: Resident is 0, StudyNum 17, ResultDate 18 and RequestNum 21.
    enum Field : int { QUELLIX_CLS_ECG_TEXT_FIELDS(QUELLIX_ECG_ENUM) kResultDate, QUELLIX_CLS_ECG_AFTER_DATE_FIELDS(QUELLIX_ECG_ENUM) };
#undef QUELLIX_ECG_ENUM

    clsECG();

#define QUELLIX_ECG_ACCESSORS(name)                                        \
    void set##name(const QString& v) { setValue(k##name, v); }         \
    QString name() const { return text(k##name); }
    QUELLIX_CLS_ECG_TEXT_FIELDS(QUELLIX_ECG_ACCESSORS)
    void setResultDate(const QDateTime& v) { setValue(kResultDate, v); }
    QDateTime ResultDate() const { return value(kResultDate).toDateTime(); }
    QUELLIX_CLS_ECG_AFTER_DATE_FIELDS(QUELLIX_ECG_ACCESSORS)
#undef QUELLIX_ECG_ACCESSORS

    bool SearchECG(const QString& strRequestNumber2find) { return searchRow(strRequestNumber2find); }
    // Inside the caller's transaction; the saving user's initials go last.
    void SaveECG(platform::db::Connection& c);

    static clsECG& shared();
};

} // namespace results
