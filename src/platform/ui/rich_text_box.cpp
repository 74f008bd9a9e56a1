/*
 * Stores and loads the box's document through toRtf and readRtf; pasted formatting is refused, and
 * Tab leaves the box.
 */
#include "platform/ui/rich_text_box.h"

#include "platform/ui/rtf.h"

namespace platform::ui {

RichTextBox::RichTextBox(QWidget* parent) : QTextEdit(parent)
{
    setAcceptRichText(false);
    setTabChangesFocus(true);
}

QString RichTextBox::TextRTF() const { return toRtf(*document()); }

void RichTextBox::setTextRTF(const QString& rtf) { readRtf(rtf, *document()); }

} // namespace platform::ui
