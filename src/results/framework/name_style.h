#pragma once
// How the result forms write a doctor's or an employee's name.
#include "hospital/outside_objects.h"

namespace results {

enum class NameStyle {
    DrFirstLast,               // "DR. " First " " Last
    DrLastCommaFirstMiddle,    // "DR. " Last "," First " " Middle
    LastCommaFirstMiddle,      // Last "," First " " Middle
    LastCommaBlankFirstMiddle, // Last ", " First " " Middle
    DrFirstMiddleLast,         // "DR. " First " " Middle " " Last
    FirstLast,                 // First " " Last
    FirstMiddleLast,           // First " " Middle " " Last
    FirstInitialLast,          // First " " M ". " Last
    DrFirstInitialLast,        // "DR. " First " " M ". " Last
    Technician,                // trim(Last) ", " trim(First) " " trim(Middle)
};

QString doctorName(const hospital::DoctorEntry& doctor, NameStyle style);

} // namespace results
