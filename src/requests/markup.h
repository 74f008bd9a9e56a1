#pragma once
// The stat and holiday markup of the request forms: a percentage of the
// markup settings on every row's amount, applied when a markup box is
// clicked and kept up to date by the form's one-second timer. The total for
// txtGross comes back in the context's grossText.
#include "requests/entry_context.h"

namespace platform::ui {
class ChargeGrid;
}

namespace requests {

enum class MarkupBox {
    Stat,                  // chkStat "&Stat"
    HolidaySundayAfter5pm, // chkHolidaySundayAfter5pm
};

// The click of a markup box, its new state already in the context.
void markupClick(platform::ui::ChargeGrid& grid, EntryContext& context, MarkupBox box);

// One tick of the form's timer.
void markupTick(platform::ui::ChargeGrid& grid, EntryContext& context);

} // namespace requests
