#pragma once
// The renal Doppler study's stored result, apart from the renal duplex form's
// own. Its members are listed, loaded and saved from the request number to
// the left kidney; the result date is a date and time.
#include "results/unreached/exam_data_class.h"

#include <QDateTime>

namespace results {

#define QUELLIX_CLS_RENAL_BEFORE_DATE(F) \
    F(RequestNum) F(ParenchymaR1) F(ParenchymaR2) F(ParenchymaR3) F(ParenchymaR4) F(ParenchymaR5) F(ParenchymaR6) \
    F(ParenchymaR7) F(ParenchymaR8) F(ParenchymaR9) F(ParenchymaR10) F(ParenchymaR11) F(ParenchymaR12) \
    F(ParenchymaL1) F(ParenchymaL2) F(ParenchymaL3) F(ParenchymaL4) F(ParenchymaL5) F(ParenchymaL6) \
    F(ParenchymaL7) F(ParenchymaL8) F(ParenchymaL9) F(ParenchymaL10) F(ParenchymaL11) F(ParenchymaL12) F(RenalR1) \
    F(RenalR2) F(RenalR3) F(RenalR4) F(RenalR5) F(RenalR6) F(RenalR7) F(RenalR8) F(RenalR9) F(RenalR10) \
    F(RenalR11) F(RenalR12) F(RenalL1) F(RenalL2) F(RenalL3) F(RenalL4) F(RenalL5) F(RenalL6) F(RenalL7) \
    F(RenalL8) F(RenalL9) F(RenalL10) F(RenalL11) F(RenalL12) F(Impression) F(Interpretation)

#define QUELLIX_CLS_RENAL_AFTER_DATE(F) \
    F(FileNum) F(ReasonForExam) F(Creatininde) F(Systole) F(Diastole) F(RightKidney) F(LeftKidney)

class clsRenal : public ExamDataClass {
public:
    enum Field : int { QUELLIX_CLS_RENAL_BEFORE_DATE(QUELLIX_EXAM_ENUM) kResultDate, QUELLIX_CLS_RENAL_AFTER_DATE(QUELLIX_EXAM_ENUM) };

    // The result date starts as the zero date, midnight of 30 December 1899.
    clsRenal();

    QUELLIX_CLS_RENAL_BEFORE_DATE(QUELLIX_EXAM_TEXT_PROPERTY)
    void setResultDate(const QDateTime& vData) { setValue(kResultDate, vData); }
    QDateTime ResultDate() const { return value(kResultDate).toDateTime(); }
    QUELLIX_CLS_RENAL_AFTER_DATE(QUELLIX_EXAM_TEXT_PROPERTY)

    // A miss keeps the request number and dates the result now, by the
    // workstation's clock; a row without a result date is refused as a type
    // mismatch, the members from the result date on left as they were.
    bool SearchRenalArteryExam(const QString& strRequestNumber2find);
    void SaveRenalArtery() const { save(); }
};

} // namespace results
