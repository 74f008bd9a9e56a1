#pragma once
// A study a form keeps as text values named as their stored columns, as
// typed: the pages edit them by name, the form's binding saves and loads them.
#include "results/framework/measurement_page.h"

#include <QStringList>
#include <QVector>

namespace results {

class StudyBinding;

class StudyValues : public StudyFields {
public:
    // Every value empty; the names must outlive the study.
    explicit StudyValues(const QStringList& names);
    // The bindings point into the study.
    StudyValues(const StudyValues&) = delete;
    StudyValues& operator=(const StudyValues&) = delete;
    // An unknown name is a fault.
    QString studyField(const QString& name) const override;
    void setStudyField(const QString& name, const QString& value) override;
    // Binds every value to the writer argument of its name.
    void bind(StudyBinding& binding);

private:
    QString& at(const QString& name);
    const QStringList& names_;
    QVector<QString> values_;
};

} // namespace results
