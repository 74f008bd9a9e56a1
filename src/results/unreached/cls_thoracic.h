/*
 * One field list yields the enum, the text accessors and the .cpp's field table; the two public
 * methods pass straight to the base class's search and save.
 */
#pragma once
// The thoracic outlet study's stored result; the result date is text as given.
#include "results/unreached/exam_data_class.h"

namespace results {

// The two sides run in opposite order: RightSymp1 is 7 and RightDoppler1 is 18, but LeftDoppler1
// is 29 and LeftSymp1 is 40, so an offset that works on the right fails on the left.
#define QUELLIX_CLS_THORACIC_FIELDS(F) \
    F(RequestNum) F(FileNum) F(TapeNum) F(Referring) F(ReasonForExam) F(ResultDate) F(PIN) F(RightSymp1) \
    F(RightSymp2) F(RightSymp3) F(RightSymp4) F(RightSymp5) F(RightSymp6) F(RightSymp7) F(RightSymp8) \
    F(RightSymp9) F(RightSymp10) F(RightSymp11) F(RightDoppler1) F(RightDoppler2) F(RightDoppler3) \
    F(RightDoppler4) F(RightDoppler5) F(RightDoppler6) F(RightDoppler7) F(RightDoppler8) F(RightDoppler9) \
    F(RightDoppler10) F(RightDoppler11) F(LeftDoppler1) F(LeftDoppler2) F(LeftDoppler3) F(LeftDoppler4) \
    F(LeftDoppler5) F(LeftDoppler6) F(LeftDoppler7) F(LeftDoppler8) F(LeftDoppler9) F(LeftDoppler10) \
    F(LeftDoppler11) F(LeftSymp1) F(LeftSymp2) F(LeftSymp3) F(LeftSymp4) F(LeftSymp5) F(LeftSymp6) F(LeftSymp7) \
    F(LeftSymp8) F(LeftSymp9) F(LeftSymp10) F(LeftSymp11) F(Comments)

class clsThoracic : public ExamDataClass {
public:
    enum Field : int { QUELLIX_CLS_THORACIC_FIELDS(QUELLIX_EXAM_ENUM) };

    clsThoracic();

    QUELLIX_CLS_THORACIC_FIELDS(QUELLIX_EXAM_TEXT_PROPERTY)

    bool SearchThoracic(const QString& strRequestNumber2find) { return search(strRequestNumber2find); }
    void SaveThoracic() const { save(); }
};

} // namespace results
