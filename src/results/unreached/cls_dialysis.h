/*
 * Declares a study record whose fields come from one macro list, expanded here into an enum and
 * text properties and in the source file into the field table. Searching and saving are passed on
 * to the base class.
 */
#pragma once
// The dialysis access graft study's stored result; its dates are text as typed.
#include "results/unreached/exam_data_class.h"

namespace results {

// The enum and the field table both follow this order, so a name added or moved here changes them
// together. Every line but the last needs its closing backslash.
#define QUELLIX_CLS_DIALYSIS_FIELDS(F) \
    F(RequestNum) F(FileNum) F(ReferredBy) F(DateCreated) F(DateFirstDialysis) F(DateLastDialysis) F(Graft1) \
    F(Graft2) F(Graft3) F(Graft4) F(Location1) F(Location2) F(Location3) F(Location4) F(Location5) F(Highest) \
    F(Lowest) F(Mean) F(InFlowArtery) F(OutFlowArtery) F(Systolic1) F(Systolic2) F(Systolic3) F(Systolic4) \
    F(Systolic5) F(Systolic6) F(Systolic7) F(Systolic8) F(Systolic9) F(Systolic10) F(Diastolic1) F(Diastolic2) \
    F(Diastolic3) F(Diastolic4) F(Diastolic5) F(Diastolic6) F(Diastolic7) F(Diastolic8) F(Diastolic9) \
    F(Diastolic10) F(Mean1) F(Mean2) F(Mean3) F(Mean4) F(Mean5) F(Mean6) F(Mean7) F(Mean8) F(Mean9) F(Mean10) \
    F(Volume1) F(Volume2) F(Volume3) F(Tech1) F(Tech2) F(Tech3) F(Tape1) F(Tape2) F(Tape3) F(Comments)

class clsDialysis : public ExamDataClass {
public:
    enum Field : int { QUELLIX_CLS_DIALYSIS_FIELDS(QUELLIX_EXAM_ENUM) };

    clsDialysis();

    QUELLIX_CLS_DIALYSIS_FIELDS(QUELLIX_EXAM_TEXT_PROPERTY)

    bool SearchDialysisAccess(const QString& strRequestNumber2find) { return search(strRequestNumber2find); }
    void SaveDialysisAccess() const { save(); }
};

} // namespace results
