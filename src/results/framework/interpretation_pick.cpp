/*
 * Runs a modal pick and returns its text, or nullopt without one.
 */
#include "results/framework/interpretation_pick.h"

#include "session/session.h"
#include "session/window_openers.h"

namespace results {

std::optional<QString> pickSectionList()
{
    hospital::clsOrbicle& search = *session::state().gSectionSearch;
    if (!search.SearchListing(QString(), hospital::clsOrbicle::kCodedInterpretations, true))
        return std::nullopt;
    // The marks are removed from a copy, so the search's own record keeps them; a 236 without a
    // line feed stays.
    return QString(search.Interpretation.Interpretation).remove(QString(QChar(236)) + QLatin1Char('\n'));
}

std::optional<QString> pickCodedList()
{
    return session::windows().open<std::optional<QString>()>(QStringLiteral("frmCodedValues"));
}

} // namespace results
