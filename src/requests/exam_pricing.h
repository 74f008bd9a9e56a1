#pragma once
// Entry of an exam ("HS") row: the code search, the already-charged warning
// and the price of the exam for this patient.
#include "hospital/outside_objects.h"
#include "platform/core/money.h"
#include "requests/entry_context.h"

#include <QString>
#include <functional>
#include <optional>

namespace platform::ui {
class ChargeGrid;
}

namespace requests {

using platform::Money;

// The in-patient surcharge of the hidden Stat/Bedside and Holiday boxes:
// one box adds half the rate, both add one and a half times the rate.
Money entrySurcharge(Money rate, bool bedSide, bool holiday);

// The in-patient rate of an exam. The HMO check and the room class are asked
// only where the rate table needs them. No value: the room class has no rate.
std::optional<Money> inPatientExamRate(const hospital::HSExamEntry& exam, const QString& patientType, bool hmoHospital,
                                       const std::function<bool()>& isHmoPatient, const std::function<QString()>& roomClass,
                                       bool bedSide, bool holiday);

// The out-patient rate of an exam; the HMO check is asked only for the
// clients whose rate depends on it.
Money outPatientExamRate(const hospital::HSExamEntry& exam, bool portable, const QString& clientName,
                         const std::function<bool()>& isHmoPatient);

// The late-charge rate of an exam: Portable the A rate and 500, an HMO
// account the B rate, any other the A rate.
Money receivableExamRate(const hospital::HSExamEntry& exam, bool portable, const std::function<bool()>& isHmoPatient);

// Looks the typed code up among the exams and fills and prices the grid's
// current row. On the out-patient form "MD" (or "md") makes the row a
// reader's-fee row instead.
void Search_Exam(platform::ui::ChargeGrid& grid, EntryContext& context, const QString& code);

} // namespace requests
