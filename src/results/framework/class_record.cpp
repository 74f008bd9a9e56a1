/*
 * Gives the indexed fields of an exam record names, and moves them to and from a form through its
 * study binding. The writer and the field list are referred to, not copied, so both must outlive
 * the record.
 */
#include "results/framework/class_record.h"

#include "platform/db/error.h"
#include "platform/ui/msg_box.h"

#include <stdexcept>

namespace results {

ClassRecord::ClassRecord(const server::exam::Writer& writer, std::span<const FieldSpec> fields)
    : ExamRecord(writer, fields), writer_(writer), fields_(fields)
{
}

int ClassRecord::indexOf(const QString& name) const
{
    // Case does not count; an unknown name throws instead of being passed over.
    for (int i = 0; i < int(fields_.size()); ++i)
        if (name.compare(QLatin1String(fields_[i].name), Qt::CaseInsensitive) == 0)
            return i;
    throw std::logic_error((writer_.procedure + QStringLiteral(": no member ") + name).toStdString());
}

QString ClassRecord::member(const QString& name) const { return text(indexOf(name)); }

void ClassRecord::setMember(const QString& name, const QString& value) { setValue(indexOf(name), value); }

void ClassRecord::storeFrom(const StudyBinding& study, const QVariantMap& unbound)
{
    const QVariantList values = study.arguments(QString(), unbound);
    // A writer with modeFirst has one value ahead of its arguments, so args[0] is found at
    // values[1]. Unnamed arguments are skipped but still take their place.
    const int first = writer_.modeFirst ? 1 : 0;
    for (int i = 0; i < writer_.args.size(); ++i) {
        const QString& name = writer_.args[i];
        if (name.isEmpty())
            continue;
        const server::exam::Column* column = writer_.table->column(name);
        const QVariant& v = values[i + first];
        setValue(indexOf(name), column && column->type == server::exam::ColumnType::DateTime ? v : QVariant(v.toString()));
    }
}

void ClassRecord::showIn(const StudyBinding& study) const
{
    QStringList names;
    QVector<QVariant> values;
    for (int i = 0; i < int(fields_.size()); ++i) {
        names << QLatin1String(fields_[i].name);
        values << text(i);
    }
    // The members pose as a one-row result, so the form is filled by the same load that reads
    // database rows.
    const platform::db::Rows row(names, {values});
    study.load(row.first());
}

void ClassRecord::saveTellingFailure(platform::db::Connection& c) const
{
    try {
        save(c);
    } catch (const platform::db::DbError& e) {
        platform::ui::msgBox(QStringLiteral("Error : ") + e.description(), platform::ui::vbOKOnly);
        // Rethrows the same exception, so the caller's transaction still learns of the failure.
        throw;
    }
}

bool ClassRecord::searchAsGiven(const QString& requestNumber)
{
    if (!searchRow(requestNumber))
        return false;
    setMember(writer_.table->key, requestNumber);
    return true;
}

} // namespace results
