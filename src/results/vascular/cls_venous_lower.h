/*
 * Generates a venous leg record from one field list: the enum gives each name an index, the
 * accessors use it to reach the value, and the .cpp turns the same list into the table for
 * ClassRecord. Code that goes through shared() sees one set of values, so a search or setter in
 * one place changes what the others read and save.
 */
#pragma once
// The stored result of one venous duplex scan of the legs; one instance
// serves the whole run.
#include "results/framework/class_record.h"

namespace results {

// The numbers do not always rise in step: Posterior8 (38) comes before Posterior7 (39), and
// Greater8 and Greater9 come before Greater7. Reach a field by its name; kPosterior6 + 1 is
// kPosterior8.
#define QUELLIX_CLS_VENOUS_LOWER_FIELDS(F)                                                                                              \
    F(RequestNum) F(History) F(ComFemoral1) F(ComFemoral2) F(ComFemoral3) F(ComFemoral4) F(ComFemoral5) F(ComFemoral6)                  \
    F(ComFemoral7) F(ComFemoral8) F(ComFemoral9) F(ComFemoral10) F(SuperFemoral1) F(SuperFemoral2) F(SuperFemoral3) F(SuperFemoral4)    \
    F(SuperFemoral5) F(SuperFemoral6) F(SuperFemoral7) F(SuperFemoral8) F(SuperFemoral9) F(SuperFemoral10) F(Pop1) F(Pop2)              \
    F(Pop3) F(Pop4) F(Pop5) F(Pop6) F(Pop7) F(Pop8) F(Pop9) F(Pop10)                                                                    \
    F(Posterior1) F(Posterior2) F(Posterior3) F(Posterior4) F(Posterior5) F(Posterior6) F(Posterior8) F(Posterior7)                     \
    F(Posterior9) F(Posterior10) F(Greater1) F(Greater2) F(Greater3) F(Greater4) F(Greater5) F(Greater6)                                \
    F(Greater8) F(Greater9) F(Greater7) F(Greater10) F(Lesser1) F(Lesser2) F(Lesser3) F(Lesser4)                                        \
    F(Lesser5) F(Lesser6) F(Lesser7) F(Lesser8) F(Lesser9) F(Lesser10) F(Interpretation) F(Remarks)                                     \
    F(FileNum)

class clsVenousLower : public ClassRecord {
public:
#define QUELLIX_VENOUS_FIELD(name) k##name,
    enum Field : int { QUELLIX_CLS_VENOUS_LOWER_FIELDS(QUELLIX_VENOUS_FIELD) };
#undef QUELLIX_VENOUS_FIELD

    clsVenousLower();

// The macro name is reused with a new body, which the #undef before it permits.
#define QUELLIX_VENOUS_FIELD(name)                                \
    void set##name(const QString& v) { setValue(k##name, v); } \
    QString name() const { return text(k##name); }
    QUELLIX_CLS_VENOUS_LOWER_FIELDS(QUELLIX_VENOUS_FIELD)
#undef QUELLIX_VENOUS_FIELD

    bool SearchVenousLower(const QString& strRequestNumber2find) { return searchAsGiven(strRequestNumber2find); }
    // Inside the caller's transaction.
    void SaveVenousLower(platform::db::Connection& c) const { save(c); }

    static clsVenousLower& shared();
};

} // namespace results
