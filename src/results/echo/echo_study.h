#pragma once
// The adult echo study: 107 measurement values kept as text under their
// names, and the column of the stored row each one lives in.
#include <QStringList>

namespace results {

// In the order the save sends them: the 35 measurements (Lv_Ed to IVC), the
// valve rows, regurgitation and normal ranges of the first page, then the
// second page's values and normal values.
const QStringList& echoStudyFields();
// The stored column of field i: the measurements live in Result1 to Result35,
// every other field in the column of its own name.
QString echoStudyColumn(int field);

} // namespace results
