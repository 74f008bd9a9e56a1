/*
 * Describes the carotid record's fields, stored ones first and memory-only ones after, and wraps
 * its search so that the memory-only values survive it.
 */
#include "results/cerebro_abdominal/cls_carotid.h"

#include "server/exam_tables/exam_carotid.h"

namespace results {

namespace {

#define QUELLIX_CAROTID_STORED(name) {#name, #name},
// A null column marks a field that has no place in the stored row.
#define QUELLIX_CAROTID_MEMORY(name) {#name, nullptr},
const FieldSpec kFields[] = {QUELLIX_CLS_CAROTID_STORED(QUELLIX_CAROTID_STORED){"ResultDate", "ResultDate"},
                             QUELLIX_CLS_CAROTID_MEMORY(QUELLIX_CAROTID_MEMORY)};
#undef QUELLIX_CAROTID_STORED
#undef QUELLIX_CAROTID_MEMORY
static_assert(std::size(kFields) == clsCarotid::kFieldCount);

} // namespace

clsCarotid::clsCarotid() : ClassRecord(server::exam::examCarotidWriter(), kFields) {}

bool clsCarotid::SearchCarotidExam(const QString& strRequestNumber2find)
{
    // Copies fields 11 to 27, from kImpression2 to the end, and puts them back whether or not a
    // row was found. A memory-only field placed before kImpression2 in the enum would miss this.
    QVector<QVariant> memory;
    for (int i = kImpression2; i < kFieldCount; ++i)
        memory << value(i);
    const bool found = searchAsGiven(strRequestNumber2find);
    for (int i = kImpression2; i < kFieldCount; ++i)
        setValue(i, memory[i - kImpression2]);
    return found;
}

clsCarotid& clsCarotid::shared()
{
    static clsCarotid instance;
    return instance;
}

} // namespace results
