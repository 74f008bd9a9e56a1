#include "requests/markup.h"

#include "platform/core/money.h"
#include "platform/ui/charge_grid.h"
#include "requests/in_patient_lookups.h"
#include "session/session.h"

#include <optional>

namespace requests {

namespace {

using platform::Money;
using platform::ui::ChargeGrid;

// The number a cell's text begins with; text that begins with none is 0.
Money leadingNumber(const QString& text)
{
    const QString t = text.trimmed();
    qsizetype i = 0;
    if (i < t.size() && (t[i] == '-' || t[i] == '+'))
        ++i;
    while (i < t.size() && t[i].isDigit())
        ++i;
    if (i < t.size() && t[i] == '.')
        for (++i; i < t.size() && t[i].isDigit();)
            ++i;
    return Money::fromText(t.left(i));
}

Money percentage(double p) { return Money::parse(QString::number(p, 'f', 4)).value_or(Money()); }

// Every row below the header, the entry row included: amount = quantity x
// cost, the cost raised by the percentage unless the exam is exempt. The cost
// column itself keeps the price of entry.
void reprice(ChargeGrid& grid, EntryContext& context, std::optional<Money> pct, std::optional<bool> stat)
{
    Money total;
    for (int r = 1; r < grid.Rows(); ++r) {
        const QString code = grid.TextMatrix(r, col::Code).trimmed();
        const QString costText = grid.TextMatrix(r, col::AmtItem);
        if (!code.isEmpty() && costText.trimmed().isEmpty()) {
            // A line without a rate stays unpriced: the save refuses it.
            total += Money::fromText(grid.TextMatrix(r, col::Amount));
        } else {
            const Money quantity = leadingNumber(grid.TextMatrix(r, col::Quantity));
            Money cost = leadingNumber(costText);
            // The exemption belongs to the code as written; "00123" and letter
            // codes are codes of their own.
            if (pct && (code.isEmpty() || !isSpecialPatient(code)))
                cost += cost.percent(*pct);
            const Money amount = cost.times(quantity);
            grid.setTextMatrix(r, col::Amount, amount.format0_00());
            total += amount;
        }
        if (stat)
            grid.setTextMatrix(r, col::Type, *stat ? QStringLiteral("STAT") : QStringLiteral("ROUTINE"));
    }
    context.grossText = total.format0_00();
}

} // namespace

void markupClick(ChargeGrid& grid, EntryContext& context, MarkupBox box)
{
    auto& s = session::state();
    if (!s.gIsMarkup)
        return;
    Get_Markup();
    const bool stat = box == MarkupBox::Stat;
    const bool checked = stat ? context.chkStat : context.chkHolidaySundayAfter5pm;
    std::optional<Money> pct;
    if (checked)
        pct = percentage(stat ? s.gMarkupStat : s.gMarkupHoliday);
    reprice(grid, context, pct, stat ? std::optional<bool>(checked) : std::nullopt);
}

void markupTick(ChargeGrid& grid, EntryContext& context)
{
    auto& s = session::state();
    if (!s.gIsMarkup)
        return;
    Get_Markup();
    double p;
    if (context.chkStat && context.chkHolidaySundayAfter5pm)
        p = s.gMarkupStatHoliday;
    else if (context.chkStat)
        p = s.gMarkupStat;
    else if (context.chkHolidaySundayAfter5pm)
        p = s.gMarkupHoliday;
    else
        return;
    reprice(grid, context, percentage(p), std::nullopt);
}

} // namespace requests
