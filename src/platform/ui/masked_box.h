#pragma once
// A box with an input mask ("##/##/####": "#" a digit, other characters
// shown as they stand) and a prompt character for the places not yet typed.
// Text reads as the box shows it, prompts included, so an unfilled date box
// reads "__/__/____".
#include <QLineEdit>

namespace platform::ui {

class MaskedBox : public QLineEdit {
    Q_OBJECT
public:
    explicit MaskedBox(QWidget* parent = nullptr);

    QString EditMask() const { return mask_; }
    void setEditMask(const QString& mask);
    QChar PromptChar() const { return prompt_; }
    void setPromptChar(QChar prompt);

    QString Text() const;
    void setText(const QString& text) { QLineEdit::setText(text); }
    // The typed characters alone, without prompts or the mask's literals.
    QString ClipText() const;

private:
    void apply();

    QString mask_;
    QChar prompt_ = QLatin1Char('_');
};

} // namespace platform::ui
