#include "results/echo/cardiosonogram_study.h"

#include "results/framework/study_binding.h"
#include "server/exam_tables/exam_echo_cardiosonogram.h"

#include <stdexcept>

namespace results {

CardiosonogramStudy::CardiosonogramStudy() : values_(server::exam::cardiosonogramStudyColumns().size()) {}

QString& CardiosonogramStudy::at(const QString& name)
{
    const int i = server::exam::cardiosonogramStudyColumns().indexOf(name);
    if (i < 0)
        throw std::logic_error(("the echo cardiosonogram has no study value " + name).toStdString());
    return values_[i];
}

QString CardiosonogramStudy::studyField(const QString& name) const { return const_cast<CardiosonogramStudy*>(this)->at(name); }

void CardiosonogramStudy::setStudyField(const QString& name, const QString& value) { at(name) = value; }

void CardiosonogramStudy::bind(StudyBinding& binding)
{
    for (const QString& name : server::exam::cardiosonogramStudyColumns()) {
        QString* value = &at(name);
        binding.bind(name, [value] { return QVariant(*value); }, [value](const QVariant& v) { *value = v.toString(); });
    }
}

} // namespace results
