/*
 * Joins a doctor entry's name parts in the order and punctuation the chosen style asks for.
 */
#include "results/framework/name_style.h"

namespace results {

QString doctorName(const hospital::DoctorEntry& d, NameStyle style)
{
    const QString dr = QStringLiteral("DR. ");
    // A middle name "Lee" gives "L. "; an empty one still gives ". ".
    const QString initial = d.MiddleName.left(1) + QStringLiteral(". ");
    switch (style) {
    case NameStyle::DrFirstLast:
        return dr + d.FirstName + ' ' + d.LastName;
    case NameStyle::DrLastCommaFirstMiddle:
        return dr + d.LastName + ',' + d.FirstName + ' ' + d.MiddleName;
    case NameStyle::LastCommaFirstMiddle:
        return d.LastName + ',' + d.FirstName + ' ' + d.MiddleName;
    case NameStyle::LastCommaBlankFirstMiddle:
        return d.LastName + QStringLiteral(", ") + d.FirstName + ' ' + d.MiddleName;
    case NameStyle::DrFirstMiddleLast:
        return dr + d.FirstName + ' ' + d.MiddleName + ' ' + d.LastName;
    case NameStyle::FirstLast:
        return d.FirstName + ' ' + d.LastName;
    case NameStyle::FirstMiddleLast:
        // Parts are joined as stored, so an empty middle name leaves two spaces between first and
        // last.
        return d.FirstName + ' ' + d.MiddleName + ' ' + d.LastName;
    case NameStyle::FirstInitialLast:
        return d.FirstName + ' ' + initial + d.LastName;
    case NameStyle::DrFirstInitialLast:
        return dr + d.FirstName + ' ' + initial + d.LastName;
    // Unlike the other styles, this one trims each part, so stored padding does not reach the
    // text.
    case NameStyle::Technician:
        return d.LastName.trimmed() + QStringLiteral(", ") + d.FirstName.trimmed() + ' ' + d.MiddleName.trimmed();
    }
    // Reached only by a value outside the enumerators.
    return {};
}

} // namespace results
