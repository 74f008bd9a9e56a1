/*
 * Holds the renal study's field table and a search that partly undoes a load when the row lacks a
 * valid date.
 */
#include "results/unreached/cls_renal.h"

#include "server/exam_tables/exam_unreached.h"

#include <stdexcept>

namespace results {

namespace {

const FieldSpec kFields[] = {QUELLIX_CLS_RENAL_BEFORE_DATE(QUELLIX_EXAM_FIELD_SPEC){"ResultDate", "ResultDate"},
                             QUELLIX_CLS_RENAL_AFTER_DATE(QUELLIX_EXAM_FIELD_SPEC)};

} // namespace

clsRenal::clsRenal() : ExamDataClass(server::exam::renalDopplerWriter(), kFields, true)
{
    // The base constructor has already put empty text in every field, this one included, so the
    // date must be set afterwards.
    setResultDate(QDateTime(QDate(1899, 12, 30), QTime(0, 0)));
}

bool clsRenal::SearchRenalArteryExam(const QString& strRequestNumber2find)
{
    // Eight values are kept: the date, index 51, becomes before[0] and FileNum, index 52, becomes
    // before[1].
    QVector<QVariant> before;
    for (int i = kResultDate; i < int(std::size(kFields)); ++i)
        before << value(i);
    const bool found = search(strRequestNumber2find);
    // A miss skips this check. When it fails, the fields before the date keep what the search put
    // there.
    if (found && !ResultDate().isValid()) {
        for (int i = kResultDate; i < int(std::size(kFields)); ++i)
            setValue(i, before[i - kResultDate]);
        throw std::runtime_error("Type mismatch: the stored result has no result date.");
    }
    return found;
}

} // namespace results
