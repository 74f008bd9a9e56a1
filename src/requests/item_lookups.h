#pragma once
// The look-ups of the charge grid's other rows (other revenue and packages,
// reader's fees, drugs and supplies, the reader of an exam) and of the
// requesting doctor in the form's header. Each works on the grid's current
// row, in the form the context names.
#include "requests/entry_context.h"

#include <QString>

namespace platform::ui {
class ChargeGrid;
}

namespace requests {

// An item of the section named in the row's Dept.ID (packages "HK" included),
// priced at its RateA.
void Search_OtherRevenue(platform::ui::ChargeGrid& grid, EntryContext& context, const QString& code);

// A reader's (doctor's) professional-fee row: the doctor list always opens,
// whatever was typed; the fee is then typed into the row, whose price
// columns open for it unless openPriceColumns is False (the out-patient exam
// search's "MD").
void FillDoctorFeeRow(platform::ui::ChargeGrid& grid, EntryContext& context, bool openPriceColumns = true);

// A drug or supply of the stock location: a numeric text is the item code,
// other text opens the location's pick list with it as the criteria.
void Search_Drug(platform::ui::ChargeGrid& grid, EntryContext& context, const QString& criteria, const QString& location);

// The reader of an out-patient exam row, typed into its ReaderCode column:
// the reader's code, name and fee for the room's class. Nothing changes when
// no doctor is found.
void Search_Reader(platform::ui::ChargeGrid& grid, EntryContext& context, const QString& code);

// The "..." button: the doctor whose code is typed (or picked from the list)
// becomes the requesting doctor. Nothing changes when none is found.
void cmdDoctor_Click(EntryContext& context);

// A key typed into the doctor-code box; answers the key to let through.
// Enter looks the doctor up, or with the code "0" turns the name box into
// free text for a doctor from outside the hospital. The in-patient form
// upper-cases every key.
int txtDoctorId_KeyPress(EntryContext& context, int keyAscii);

} // namespace requests
