/*
 * Keeps a study's values in a vector parallel to its list of names, so a name's place in the list
 * finds its value; access by name and the bindings both reach the same strings.
 */
#include "results/framework/study_values.h"

#include "results/framework/study_binding.h"

#include <stdexcept>

namespace results {

StudyValues::StudyValues(const QStringList& names) : names_(names), values_(names.size()) {}

QString& StudyValues::at(const QString& name)
{
    const int i = names_.indexOf(name);
    if (i < 0)
        throw std::logic_error(("the study has no value " + name).toStdString());
    return values_[i];
}

QString StudyValues::studyField(const QString& name) const { return const_cast<StudyValues*>(this)->at(name); }

void StudyValues::setStudyField(const QString& name, const QString& value) { at(name) = value; }

void StudyValues::bind(StudyBinding& binding)
{
    for (const QString& name : names_) {
        // The pointer stays good because values_ gets its size in the constructor and is not
        // resized afterwards.
        QString* value = &at(name);
        binding.bind(name, [value] { return QVariant(*value); }, [value](const QVariant& v) { *value = v.toString(); });
    }
}

} // namespace results
