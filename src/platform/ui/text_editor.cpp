/*
 * A plain text box that leaves the cursor at the end after either way of setting its text.
 */
#include "platform/ui/text_editor.h"

#include <QTextCursor>

namespace platform::ui {

TextEditor::TextEditor(QWidget* parent) : QPlainTextEdit(parent) { setTabChangesFocus(true); }

void TextEditor::setText(const QString& text)
{
    setPlainText(text);
    moveCursor(QTextCursor::End);
}

void TextEditor::setInsertionText(const QString& text)
{
    const QString current = toPlainText();
    QTextCursor cursor(document());
    cursor.beginEditBlock();
    // When the new text only extends the old, just the tail is inserted: "ab" to "abc" adds "c".
    // Either way the edit block makes it one undo step.
    if (text.startsWith(current)) {
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(text.mid(current.size()));
    } else {
        cursor.select(QTextCursor::Document);
        cursor.insertText(text);
    }
    cursor.endEditBlock();
    setTextCursor(cursor);
}

} // namespace platform::ui
