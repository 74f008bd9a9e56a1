/*
 * Turns the first row of the settings query into a list of caption texts, and ignores further
 * rows.
 */
#include "results/vascular/duplex_row_labels.h"

#include "platform/db/connection.h"

namespace results {

QStringList duplexRowLabels(platform::db::Connection& c, const server::exam::RowLabels& labels)
{
    const auto rows = c.query(labels.selectRows());
    QStringList captions;
    if (rows.empty())
        return captions;
    const auto row = rows.first();
    for (const QString& column : labels.columns)
        captions << row.text(column);
    return captions;
}

} // namespace results
