#pragma once
// How the patient lists, the Cash Link lists and the nurse communication file
// open the two request (charge) entry forms. Each form is one instance for the
// run of the program; an opening sets its inputs, then shows it.
#include <QString>
#include <optional>

namespace requests {

// The forms' input properties, as the opener sets them.
struct RequestInputs {
    QString PatIdNum;    // frmRequest: the in-patient's admission number
    QString Idnumber;    // frmOutRequest: visit number; on cash basis the walk-in's hospital number
    QString PatientType; // frmRequest: "I", "O" or "W"
    bool CashBasis = false;
    QString CashOrNum;
    double CashPrice = 0;
    bool NurseCommnunication = false;
};

struct FormShow {
    bool modal = false;
    std::optional<int> topTwips; // unset keeps the form's top
};

// A form already open for a patient comes to the front unchanged and the
// clerk is told to finish or close it first; the answer is False then.
bool showInPatientRequest(const RequestInputs& inputs, const FormShow& show);
bool showOutPatientRequest(const RequestInputs& inputs, const FormShow& show);

} // namespace requests
