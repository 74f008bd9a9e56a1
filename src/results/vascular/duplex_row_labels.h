#pragma once
// The captions a duplex result form shows beside and above its grid cells,
// read from its exam's settings row (server/exam_tables/exam_row_labels.h).
#include "server/exam_tables/exam_row_labels.h"

#include <QStringList>

namespace platform::db {
class Connection;
}

namespace results {

// The settings row's captions, one per column of `labels.columns` and in
// that order, a null read as an empty text; an empty list when the table
// has no row. The row is the first of `labels.selectRows()`, the one the
// settings form shows and changes. `value(i)` of the list gives the i-th
// caption either way. Read failures are thrown (platform::db::DbError).
QStringList duplexRowLabels(platform::db::Connection& c, const server::exam::RowLabels& labels);

} // namespace results
