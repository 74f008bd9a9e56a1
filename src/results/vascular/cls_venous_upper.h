/*
 * Generates a venous arm record from one field list, used for the enum, the accessors and the
 * .cpp's table, so index and table entry agree without a separate count check. ClassRecord does
 * the loading and saving. Values set through shared() stay in place for the next user of that
 * instance until something overwrites them.
 */
#pragma once
// The stored result of one venous Doppler scan of the arms; one instance
// serves the whole run. The Basilic members are loaded but never saved.
#include "results/framework/class_record.h"

namespace results {

// Here RequestNum is last, at 64, and Remarks is 0, so code must not take index 0 for the request
// number. Numbered runs count down, with exceptions: Basilic7 precedes Basilic8, and the Brachial
// run goes 10, 7, 9, 6, 8, 5.
#define QUELLIX_CLS_VENOUS_UPPER_FIELDS(F)                                                                                \
    F(Remarks) F(FileNum) F(Interpretation) F(Basilic10) F(Basilic9) F(Basilic7) F(Basilic8) F(Basilic6)                  \
    F(Basilic5) F(Basilic4) F(Basilic3) F(Basilic2) F(Basilic1) F(Cephalic10) F(Cephalic9) F(Cephalic8)                   \
    F(Cephalic7) F(Cephalic6) F(Cephalic5) F(Cephalic4) F(Cephalic3) F(Cephalic2) F(Cephalic1) F(Brachial10)              \
    F(Brachial7) F(Brachial9) F(Brachial6) F(Brachial8) F(Brachial5) F(Brachial4) F(Brachial3) F(Brachial2)               \
    F(Brachial1) F(Axillary10) F(Axillary9) F(Axillary8) F(Axillary7) F(Axillary6) F(Axillary5) F(Axillary4)              \
    F(Axillary3) F(Axillary2) F(Axillary1) F(Subclavian10) F(Subclavian9) F(Subclavian8) F(Subclavian7) F(Subclavian6)    \
    F(Subclavian5) F(Subclavian4) F(Subclavian3) F(Subclavian2) F(Subclavian1) F(Interior10) F(Interior9) F(Interior8)    \
    F(Interior7) F(Interior6) F(Interior5) F(Interior4) F(Interior3) F(Interior2) F(Interior1) F(History)                 \
    F(RequestNum)

class clsVenousUpper : public ClassRecord {
public:
#define QUELLIX_VENOUS_FIELD(name) k##name,
    enum Field : int { QUELLIX_CLS_VENOUS_UPPER_FIELDS(QUELLIX_VENOUS_FIELD) };
#undef QUELLIX_VENOUS_FIELD

    clsVenousUpper();

// Setter and getter share one index, so a value set is read back from the same field.
#define QUELLIX_VENOUS_FIELD(name)                                \
    void set##name(const QString& v) { setValue(k##name, v); } \
    QString name() const { return text(k##name); }
    QUELLIX_CLS_VENOUS_UPPER_FIELDS(QUELLIX_VENOUS_FIELD)
#undef QUELLIX_VENOUS_FIELD

    bool SearchVenousUpper(const QString& strRequestNumber2find) { return searchAsGiven(strRequestNumber2find); }
    // Inside the caller's transaction.
    void SaveVenousUpper(platform::db::Connection& c) const { save(c); }

    static clsVenousUpper& shared();
};

} // namespace results
