#pragma once
// A formatted text box whose value is stored as RTF (TextRTF), or read and
// written as plain text (Text).
#include <QTextEdit>

namespace platform::ui {

class RichTextBox : public QTextEdit {
    Q_OBJECT
public:
    explicit RichTextBox(QWidget* parent = nullptr);

    QString Text() const { return toPlainText(); }
    void setText(const QString& text) { setPlainText(text); }
    QString TextRTF() const;
    void setTextRTF(const QString& rtf);
};

} // namespace platform::ui
