#pragma once
// A named exam data class that a form fills from its boxes and grid cells:
// the form's study binding names, for each box or cell, the member it holds,
// so the copy both ways follows the one declaration of the exam's writer.
#include "results/framework/exam_record.h"
#include "results/framework/study_binding.h"

namespace results {

class ClassRecord : public ExamRecord {
public:
    QString member(const QString& name) const;
    void setMember(const QString& name, const QString& value);
    // Every member the exam's writer takes, from the box or cell bound to it
    // (or from `unbound` by name, for a member no box shows); members the
    // writer does not take keep their values, and dates stay dates.
    void storeFrom(const StudyBinding& study, const QVariantMap& unbound = {});
    // Every bound box and cell from the member of its name.
    void showIn(const StudyBinding& study) const;

protected:
    ClassRecord(const server::exam::Writer& writer, std::span<const FieldSpec> fields);
    // The request's row; on a hit the request number stays as it was given,
    // blanks and all. A miss empties every member but the request number.
    bool searchAsGiven(const QString& requestNumber);
    // One call of the writer, inside the caller's transaction.
    void save(platform::db::Connection& c) const { saveRow(c, {}); }
    // The same, a failure first told ("Error : " and its description) and then passed on.
    void saveTellingFailure(platform::db::Connection& c) const;

private:
    int indexOf(const QString& name) const;
    const server::exam::Writer& writer_;
    std::span<const FieldSpec> fields_;
};

} // namespace results
