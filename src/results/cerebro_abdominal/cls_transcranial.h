#pragma once
// The transcranial study's stored result, one instance for the whole run,
// shared by the Doppler and the scan layouts: each layout's search loads
// the common values and its own and leaves the other layout's as they were.
#include "results/framework/exam_record.h"

#include <QDateTime>

namespace results {

class StudyBinding;

// F(member, column): the scan layout's ten lines, right then left.
#define QUELLIX_TRANSCRANIAL_SCAN_LINES(F) \
    F(RDepth1, Depth1) F(RDepth2, Depth2) F(RDepth3, Depth3) F(RDepth4, Depth4) F(RDepth5, Depth5) F(RDepth6, Depth6) \
    F(RDepth7, Depth7) F(RDepth8, Depth8) F(RDepth9, Depth9) F(RDepth10, Depth10) F(LDepth1, Depth11) F(LDepth2, Depth12) \
    F(LDepth3, Depth13) F(LDepth4, Depth14) F(LDepth5, Depth15) F(LDepth6, Depth16) F(LDepth7, Depth17) F(LDepth8, Depth18) \
    F(LDepth9, Depth19) F(LDepth10, Depth20) F(RPSV1, PSV1) F(RPSV2, PSV2) F(RPSV3, PSV3) F(RPSV4, PSV4) \
    F(RPSV5, PSV5) F(RPSV6, PSV6) F(RPSV7, PSV7) F(RPSV8, PSV8) F(RPSV9, PSV9) F(RPSV10, PSV10) \
    F(LPSV1, PSV11) F(LPSV2, PSV12) F(LPSV3, PSV13) F(LPSV4, PSV14) F(LPSV5, PSV15) F(LPSV6, PSV16) \
    F(LPSV7, PSV17) F(LPSV8, PSV18) F(LPSV9, PSV19) F(LPSV10, PSV20) F(RPI1, PI1) F(RPI2, PI2) \
    F(RPI3, PI3) F(RPI4, PI4) F(RPI5, PI5) F(RPI6, PI6) F(RPI7, PI7) F(RPI8, PI8) \
    F(RPI9, PI9) F(RPI10, PI10) F(LPI1, PI11) F(LPI2, PI12) F(LPI3, PI13) F(LPI4, PI14) \
    F(LPI5, PI15) F(LPI6, PI16) F(LPI7, PI17) F(LPI8, PI18) F(LPI9, PI19) F(LPI10, PI20)

#define QUELLIX_TRANSCRANIAL_DOPPLER(F) \
    F(MeanVel1, MeanVel1) F(MeanVel2, MeanVel2) F(MeanVel3, MeanVel3) F(MeanVel4, MeanVel4) F(MeanVel5, MeanVel5) F(MeanVel6, MeanVel6) \
    F(MeanVel7, MeanVel7) F(MeanVel8, MeanVel8) F(MeanVel9, MeanVel9) F(MeanVel10, MeanVel10) F(MeanVel11, MeanVel11) F(MeanVel12, MeanVel12) \
    F(MeanVel13, MeanVel13) F(MeanVel14, MeanVel14) F(MeanVel15, MeanVel15) F(MeanVel16, MeanVel16) F(MeanVel17, MeanVel17) F(MeanVel18, MeanVel18) \
    F(MeanVel19, MeanVel19) F(MeanVel20, MeanVel20) F(MeanVel21, MeanVel21) F(MeanVel22, MeanVel22) F(PulsIndex1, PulsIndex1) F(PulsIndex2, PulsIndex2) \
    F(PulsIndex3, PulsIndex3) F(PulsIndex4, PulsIndex4) F(PulsIndex5, PulsIndex5) F(PulsIndex6, PulsIndex6) F(PulsIndex7, PulsIndex7) F(PulsIndex8, PulsIndex8) \
    F(PulsIndex9, PulsIndex9) F(PulsIndex10, PulsIndex10) F(PulsIndex11, PulsIndex11) F(PulsIndex12, PulsIndex12) F(PulsIndex13, PulsIndex13) F(PulsIndex14, PulsIndex14) \
    F(PulsIndex15, PulsIndex15) F(PulsIndex16, PulsIndex16) F(PulsIndex17, PulsIndex17) F(PulsIndex18, PulsIndex18) F(PulsIndex19, PulsIndex19) F(PulsIndex20, PulsIndex20) \
    F(PulsIndex21, PulsIndex21) F(PulsIndex22, PulsIndex22)

// The texts both layouts keep, besides the request number and the result date.
#define QUELLIX_TRANSCRANIAL_COMMON(F) \
    F(FileNum, FileNum) F(ReasonForExam, ReasonForExam) F(ExtracranialFindings, ExtracranialFindings) \
    F(TranscranialFindings, TranscranialFindings) F(Comments, Comments) F(Impression, Impression)

// The scan layout's ICA and PCA2 lines, saved by its second call.
#define QUELLIX_TRANSCRANIAL_SCAN_EXTRA(F) \
    F(ICA1, ICA1) F(ICA2, ICA2) F(ICA3, ICA3) F(ICA4, ICA4) F(ICA5, ICA5) F(ICA6, ICA6) \
    F(PCA1, PCA1) F(PCA2, PCA2) F(PCA3, PCA3) F(PCA4, PCA4) F(PCA5, PCA5) F(PCA6, PCA6)

class clsTranscranial : public ExamRecord {
public:
#define QUELLIX_TRANSCRANIAL_ENUM(name, column) k##name,
    enum Field : int {
        QUELLIX_TRANSCRANIAL_SCAN_LINES(QUELLIX_TRANSCRANIAL_ENUM) QUELLIX_TRANSCRANIAL_DOPPLER(QUELLIX_TRANSCRANIAL_ENUM) kRequestNum,
        kResultDate, QUELLIX_TRANSCRANIAL_COMMON(QUELLIX_TRANSCRANIAL_ENUM) QUELLIX_TRANSCRANIAL_SCAN_EXTRA(QUELLIX_TRANSCRANIAL_ENUM) kFieldCount
    };
#undef QUELLIX_TRANSCRANIAL_ENUM

    clsTranscranial();

#define QUELLIX_TRANSCRANIAL_TEXT(name, column)                 \
    void set##name(const QString& v) { setValue(k##name, v); } \
    QString name() const { return text(k##name); }
    QUELLIX_TRANSCRANIAL_SCAN_LINES(QUELLIX_TRANSCRANIAL_TEXT)
    QUELLIX_TRANSCRANIAL_DOPPLER(QUELLIX_TRANSCRANIAL_TEXT)
    QUELLIX_TRANSCRANIAL_COMMON(QUELLIX_TRANSCRANIAL_TEXT)
    QUELLIX_TRANSCRANIAL_SCAN_EXTRA(QUELLIX_TRANSCRANIAL_TEXT)
#undef QUELLIX_TRANSCRANIAL_TEXT
    void setRequestNum(const QString& v) { setValue(kRequestNum, v); }
    QString RequestNum() const { return text(kRequestNum); }
    void setResultDate(const QDateTime& v) { setValue(kResultDate, v); }
    QDateTime ResultDate() const { return value(kResultDate).toDateTime(); }

    // The common and Doppler values of the trimmed request's row.
    bool SearchTranscranialExam(const QString& strRequestNumber2find);
    // One call, inside the caller's transaction.
    void SaveTranscranial(platform::db::Connection& c) const;
    // The common and scan values of the trimmed request's row.
    bool SearchTranscranialScanExam(const QString& strRequestNumber2find);
    // Both calls built first, then made in turn inside the caller's
    // transaction; a failed first call makes no second.
    void SaveTranscranialScan(platform::db::Connection& c) const;

    // A form's boxes and cells from the values, each by the column it is bound to.
    void showIn(const StudyBinding& study) const;
    // The values from what a form's boxes and cells hold, by the same columns.
    void takeFrom(const StudyBinding& study);

    static clsTranscranial& shared();

private:
    // A search that loads every field with a column, then puts back the other layout's.
    bool search(const QString& requestNumber, std::initializer_list<std::pair<int, int>> kept);
};

} // namespace results
