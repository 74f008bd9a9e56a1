#pragma once
// The frame both request forms' saves share: the requesting-doctor check, the
// checks made before a number is drawn, one transaction on the shared
// connection, and the messages of the outcome.
#include "requests/charge_save.h"

namespace requests {

class RequestFormBase;

// Saves the form's grid. `admission` is the number the form was opened for;
// `patientType` the in-patient form's load road. True when committed; the
// form's ChargeSlip then holds the save's charge-slip number.
bool saveRequestForm(RequestFormBase& form, const QString& admission, const QString& patientType);

} // namespace requests
