/*
 * Keeps a control's properties as a list of name and value pairs, found by a linear search on the
 * lower-cased name; a write replaces, appends or removes an entry, so a name occurs at most once.
 */
#include "controls/property_bag.h"

namespace controls {

qsizetype PropertyBag::indexOf(const QString& name) const
{
    const QString key = name.toLower();
    for (qsizetype i = 0; i < entries_.size(); ++i)
        if (entries_[i].first == key)
            return i;
    return -1;
}

QVariant PropertyBag::readProperty(const QString& name, const QVariant& defaultValue) const
{
    const qsizetype i = indexOf(name);
    return i < 0 ? defaultValue : entries_[i].second;
}

void PropertyBag::writeProperty(const QString& name, const QVariant& value, const QVariant& defaultValue)
{
    const qsizetype i = indexOf(name);
    // Writing a default removes an earlier entry, so that a later read falls back to the default
    // instead of finding the old value.
    const bool keep = defaultValue.isValid() ? value != defaultValue : value.isValid();
    if (!keep) {
        if (i >= 0)
            entries_.removeAt(i);
    } else if (i >= 0) {
        entries_[i].second = value;
    } else {
        entries_.append({name.toLower(), value});
    }
}

QStringList PropertyBag::keys() const
{
    QStringList result;
    for (const auto& entry : entries_)
        result.append(entry.first);
    return result;
}

} // namespace controls
