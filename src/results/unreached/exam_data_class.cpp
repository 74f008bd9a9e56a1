/*
 * Blanks, searches and saves a study's fields through ExamRecord, by the field table the subclass
 * passes in. The table is held as a span, not copied, so it must outlive the object.
 */
#include "results/unreached/exam_data_class.h"

#include "platform/ui/msg_box.h"
#include "session/session.h"

#include <cstring>

namespace results {

ExamDataClass::ExamDataClass(const server::exam::Writer& writer, std::span<const FieldSpec> fields, bool missKeepsRequestNum)
    : ExamRecord(writer, fields), fields_(fields), missKeepsRequestNum_(missKeepsRequestNum)
{
    for (int i = 0; i < int(fields.size()); ++i)
        setValue(i, QStringLiteral(""));
}

bool ExamDataClass::search(const QString& strRequestNumber2find)
{
    if (searchRow(strRequestNumber2find))
        return true;
    // The field is found by its column name, so no fixed position is assumed; strcmp compares the
    // characters, where == would compare pointers.
    if (!missKeepsRequestNum_)
        for (int i = 0; i < int(fields_.size()); ++i)
            if (std::strcmp(fields_[i].column, "RequestNum") == 0)
                setValue(i, QStringLiteral(""));
    return false;
}

void ExamDataClass::save() const
{
    // An exception not derived from std::exception still reaches the caller.
    try {
        saveRow(*session::state().gConnection, {});
    } catch (const std::exception& e) {
        platform::ui::msgBox(QStringLiteral("Error : ") + QString::fromUtf8(e.what()), platform::ui::vbOKOnly);
    }
}

} // namespace results
