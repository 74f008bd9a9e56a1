#include "results/framework/interpretation_pick.h"

#include "session/session.h"

namespace results {

std::optional<QString> pickSectionList()
{
    hospital::clsOrbicle& search = *session::state().gSectionSearch;
    if (!search.SearchListing(QString(), hospital::clsOrbicle::kCodedInterpretations, true))
        return std::nullopt;
    return QString(search.Interpretation.Interpretation).remove(QString(QChar(236)) + QLatin1Char('\n'));
}

} // namespace results
