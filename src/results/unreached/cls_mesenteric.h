#pragma once
// The mesenteric duplex study's stored result: the systolic values, the site
// monitored and its sites, the fasting entries and the celiac axis, SMA and IMA.
#include "results/unreached/exam_data_class.h"

namespace results {

#define QUELLIX_CLS_MESENTERIC_FIELDS(F) \
    F(RequestNum) F(FileNum) F(Systolic1) F(Systolic2) F(Systolic3) F(Systolic4) F(Systolic5) F(Systolic6) \
    F(Systolic7) F(Systolic8) F(SiteMonitored) F(Site1) F(Site2) F(Site3) F(Site4) F(Site5) F(Site6) F(Site7) \
    F(Site8) F(Site9) F(Site10) F(Site11) F(Site12) F(Site13) F(Site14) F(Site15) F(Fasting1) F(Fasting2) \
    F(Fasting3) F(Fasting4) F(Fasting5) F(Fasting6) F(Fasting7) F(Fasting8) F(Fasting9) F(Fasting10) F(Fasting11) \
    F(Fasting12) F(Fasting13) F(Fasting14) F(Fasting15) F(Fasting16) F(Fasting17) F(Fasting18) F(Fasting19) \
    F(Fasting20) F(Fasting21) F(Fasting22) F(Fasting23) F(Fasting24) F(Fasting25) F(Fasting26) F(Fasting27) \
    F(CeliacAxis1) F(CeliacAxis2) F(CeliacAxis3) F(Tech) F(TapeNumber) F(Celiac) F(SMA) F(IMA) F(ReferedBy) \
    F(Comments) F(Abdominal) F(WithDeepINSP) F(After)

class clsMesenteric : public ExamDataClass {
public:
    enum Field : int { QUELLIX_CLS_MESENTERIC_FIELDS(QUELLIX_EXAM_ENUM) };

    clsMesenteric();

    QUELLIX_CLS_MESENTERIC_FIELDS(QUELLIX_EXAM_TEXT_PROPERTY)

    bool SearchMesenteric(const QString& strRequestNumber2find) { return search(strRequestNumber2find); }
    void SaveMesenteric() const { save(); }
};

} // namespace results
