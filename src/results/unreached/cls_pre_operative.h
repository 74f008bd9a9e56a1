/*
 * Builds the enum, the accessors and, through the .cpp, the field table from a single list,
 * leaving search and save to ExamDataClass.
 */
#pragma once
// The pre-operative vessel study's stored result; the result date is text as given.
#include "results/unreached/exam_data_class.h"

namespace results {

#define QUELLIX_CLS_PREOPERATIVE_FIELDS(F) \
    F(RequestNum) F(FileNum) F(TapeNum) F(ResultDate) F(ReferringPhysician) F(ReasonForExam) F(PIN) \
    F(ArterialRight) F(ArterialLeft) F(BrachialRight) F(BrachialLeft) F(ArtDiameter1) F(ArtDiameter2) \
    F(ArtDiameter3) F(PSV1) F(PSV2) F(PSV3) F(RemarksArterial1) F(RemarksArterial2) F(RemarksArterial3) \
    F(VenDiameter1) F(VenDiameter2) F(VenDiameter3) F(VenDiameter4) F(VenDiameter5) F(VenDiameter6) \
    F(VenDiameter7) F(VenRemarks1) F(VenRemarks2) F(VenRemarks3) F(VenRemarks4) F(VenRemarks5) F(VenRemarks6) \
    F(VenRemarks7) F(VenousRight) F(VenousLeft) F(Comments) F(Conclusion)

class clsPreOperative : public ExamDataClass {
public:
    // Each value is the field's position in kFields, from kRequestNum at 0 to kConclusion at 37; a
    // name inserted in the list shifts the later ones in enum and table alike.
    enum Field : int { QUELLIX_CLS_PREOPERATIVE_FIELDS(QUELLIX_EXAM_ENUM) };

    clsPreOperative();

    QUELLIX_CLS_PREOPERATIVE_FIELDS(QUELLIX_EXAM_TEXT_PROPERTY)

    bool SearchPreOperative(const QString& strRequestNumber2find) { return search(strRequestNumber2find); }
    void SavePreOperative() const { save(); }
};

} // namespace results
