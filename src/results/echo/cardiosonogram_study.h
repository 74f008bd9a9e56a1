#pragma once
// The echo cardiosonogram's study: 168 values kept as typed, named as their
// stored columns (Measure1 ... Doopler42). The pages edit them; each edition's
// writer saves its own share, and the load fills all of them.
#include "results/framework/measurement_page.h"

#include <QVector>

namespace results {

class StudyBinding;

class CardiosonogramStudy : public StudyFields {
public:
    // Every value empty.
    CardiosonogramStudy();
    // The bindings point into the study.
    CardiosonogramStudy(const CardiosonogramStudy&) = delete;
    CardiosonogramStudy& operator=(const CardiosonogramStudy&) = delete;
    // An unknown name is a fault.
    QString studyField(const QString& name) const override;
    void setStudyField(const QString& name, const QString& value) override;
    // Binds every value to the binding of either edition's writer: its save
    // passes the values its writer takes, its load fills all 168.
    void bind(StudyBinding& binding);

private:
    QString& at(const QString& name);
    QVector<QString> values_; // in the record order
};

} // namespace results
