#pragma once
// The checks that decide a charge's price: HMO admission, the markup
// percentages, foundation patient and markup-exempt exam. Both request forms
// use them; only the foundation flag is read from a different file per form.
#include "requests/entry_context.h"

#include <QString>

namespace requests {

// True when the hospital's HMO procedure marks the admission or visit as an
// HMO patient (class "P"); False when it knows no such patient.
bool Check_IfHMO(const QString& idNum);

// Loads gMarkupStat, gMarkupHoliday and gMarkupStatHoliday from the markup
// settings; a setting that is missing or empty means no markup (0).
void Get_Markup();

// True when the admission (in-patient form) or visit (out-patient form)
// belongs to the client foundation; False when it is not on file.
bool isVarsennePatient(EntryForm form, const QString& admNum);

// True when the exam is marked exempt from markup in the catalogue.
bool isSpecialPatient(const QString& itemId);

} // namespace requests
