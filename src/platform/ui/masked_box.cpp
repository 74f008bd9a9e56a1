/*
 * Translates a "#" mask into Qt's input mask and reads the typed characters back out of the
 * displayed text. Both setters store their value and rebuild the whole Qt mask through apply, so
 * they can be called in either order.
 */
#include "platform/ui/masked_box.h"

namespace platform::ui {

MaskedBox::MaskedBox(QWidget* parent) : QLineEdit(parent) {}

void MaskedBox::setEditMask(const QString& mask)
{
    mask_ = mask;
    apply();
}

void MaskedBox::setPromptChar(QChar prompt)
{
    prompt_ = prompt;
    apply();
}

void MaskedBox::apply()
{
    if (mask_.isEmpty()) {
        setInputMask(QString());
        return;
    }
    // "#" is a digit that may be left out; everything else is a literal.
    static const QString special = QStringLiteral("AaNnXx90Dd#HhBb><!;[]{}\\");
    // "##/##/####" with prompt "_" becomes "00/00/0000;_".
    QString qt;
    for (QChar ch : mask_) {
        if (ch == QLatin1Char('#'))
            qt += QLatin1Char('0');
        else if (special.contains(ch))
            qt += QLatin1Char('\\') + ch;
        else
            qt += ch;
    }
    setInputMask(qt + QLatin1Char(';') + prompt_);
}

QString MaskedBox::Text() const { return mask_.isEmpty() ? text() : displayText(); }

QString MaskedBox::ClipText() const
{
    if (mask_.isEmpty())
        return text();
    QString typed;
    const QString shown = displayText();
    // Each mask character fills one place on screen, so one index serves both strings:
    // "12/__/____" gives "12".
    for (int i = 0; i < shown.size() && i < mask_.size(); ++i)
        if (mask_[i] == QLatin1Char('#') && shown[i] != prompt_)
            typed += shown[i];
    return typed;
}

} // namespace platform::ui
