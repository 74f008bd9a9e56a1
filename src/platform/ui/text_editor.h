#pragma once
// The interpretation editor: a multi-line box with two text members. Text is
// the whole text, which a load sets and a save reads. InsertionText is the
// text that a coded pick extends: a form reads it and writes it back with
// the pick behind it, and the pick lands at the end as one undoable edit,
// leaving what was already typed as it was.
#include <QPlainTextEdit>

namespace platform::ui {

class TextEditor : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TextEditor(QWidget* parent = nullptr);

    QString Text() const { return toPlainText(); }
    void setText(const QString& text);
    QString InsertionText() const { return toPlainText(); }
    void setInsertionText(const QString& text);
};

} // namespace platform::ui
