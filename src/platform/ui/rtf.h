#pragma once
// Rich text as the result forms store it: RTF limited to paragraphs, line
// breaks, bold, italic, underline and font size. Reading keeps the text of
// anything else (colours, fonts, tables) and drops what is not text
// (pictures, objects, document information); it never runs anything.
#include <QString>

class QTextDocument;

namespace platform::ui {

QString toRtf(const QTextDocument& document);
// Text that does not begin with "{\rtf" is read as plain text.
void readRtf(const QString& rtf, QTextDocument& document);

} // namespace platform::ui
