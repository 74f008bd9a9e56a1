#pragma once
// What the data classes of the studies no form fills share: every member
// text, loaded from the study's row of a request number and saved in one
// call on the shared connection, a failed save told to the user only.
#include "results/framework/exam_record.h"

namespace results {

#define QUELLIX_EXAM_ENUM(name) k##name,
#define QUELLIX_EXAM_FIELD_SPEC(name) {#name, #name},
#define QUELLIX_EXAM_TEXT_PROPERTY(name)                                                                                            \
    void set##name(const QString& vData) { setValue(k##name, vData); }                                                          \
    QString name() const { return text(k##name); }

class ExamDataClass : public ExamRecord {
protected:
    // Every text member starts as empty text.
    ExamDataClass(const server::exam::Writer& writer, std::span<const FieldSpec> fields, bool missKeepsRequestNum);
    // The row of the trimmed number. A miss empties every member, and the
    // request number too unless the class keeps it; a failed query reaches
    // the caller.
    bool search(const QString& strRequestNumber2find);
    // No transaction of its own; a failure shows "Error : " and its
    // description, and the caller is not told.
    void save() const;

private:
    std::span<const FieldSpec> fields_;
    bool missKeepsRequestNum_;
};

} // namespace results
