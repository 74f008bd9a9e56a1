#pragma once
// The "Echo Reader Formats" setting: which page and report a reading
// cardiologist's adult echo takes.
#include <QString>

namespace results {

// 1 or 2 for a listed reader code, compared exactly (case and blanks count);
// 0 for any other code, the empty one included.
int echoReaderFormat(const QString& readerCode);
// The same for the readers listed under another echo form.
int echoReaderFormat(const QString& formName, const QString& readerCode);

} // namespace results
