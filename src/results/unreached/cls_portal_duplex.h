/*
 * Expands one field list into the enum, the setters and getters and, in the .cpp, the field table,
 * so a name has the same index in all three. Search and save then hand over to ExamDataClass.
 */
#pragma once
// The portal duplex study's stored result: the hepatic, renal, portal,
// mesenteric and splenic veins, ascites, liver and spleen; the result date is
// text as given.
#include "results/unreached/exam_data_class.h"

namespace results {

// List order sets the indexes, counting from 0. Hepatomegaly (17) and Splenomegaly (18) stand
// between Ascities1 (16) and Ascities2 (19), so kAscities1 + 1 is not kAscities2.
#define QUELLIX_CLS_PORTALDUPLEX_FIELDS(F) \
    F(RequestNum) F(FileNum) F(TapeNum) F(ResultDate) F(ReferringPhysician) F(ReasonForExam) F(PIN) \
    F(HepaticVein) F(HepVein1) F(HepVein2) F(HepVein3) F(HepVein4) F(HepVein5) F(HepVein6) F(HepVein7) \
    F(Ascities) F(Ascities1) F(Hepatomegaly) F(Splenomegaly) F(Ascities2) F(Ascities3) F(Ascities4) F(Ascities5) \
    F(Ascities6) F(Ascities7) F(RightRenalVein) F(RightRenal1) F(RightRenal2) F(RightRenal3) F(MainPortalVein) \
    F(MainPortal1) F(MainPortal2) F(MainPortal3) F(RightPortalVein) F(RightPortal1) F(RightPortal2) \
    F(RightPortal3) F(LeftPortalVein) F(LeftPortal1) F(LeftPortal2) F(LeftPortal3) F(SMV) F(SMV1) F(SMV2) F(SMV3) \
    F(SplenicVein) F(Splenic1) F(Splenic2) F(Splenic3) F(LeftRenalVein) F(LeftRenal1) F(LeftRenal2) F(LeftRenal3) \
    F(TechPor) F(TechHep) F(TapePor) F(TapeHep) F(Comments) F(Conclusion)

class clsPortalDuplex : public ExamDataClass {
public:
    enum Field : int { QUELLIX_CLS_PORTALDUPLEX_FIELDS(QUELLIX_EXAM_ENUM) };

    clsPortalDuplex();

    QUELLIX_CLS_PORTALDUPLEX_FIELDS(QUELLIX_EXAM_TEXT_PROPERTY)

    bool SearchPortalDuplex(const QString& strRequestNumber2find) { return search(strRequestNumber2find); }
    void SavePortalDuplex() const { save(); }
};

} // namespace results
