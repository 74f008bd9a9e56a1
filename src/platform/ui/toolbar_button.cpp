/*
 * Keeps a tool button's style in step with what it holds: a new picture or caption runs
 * applyStyle, which chooses icon, text or both. The built-in clicked signal is passed on as Click.
 */
#include "platform/ui/toolbar_button.h"

namespace platform::ui {

ToolbarButton::ToolbarButton(QWidget* parent) : QToolButton(parent)
{
    setAutoRaise(true);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    connect(this, &QToolButton::clicked, this, &ToolbarButton::Click);
}

void ToolbarButton::setPicture(const QPixmap& picture)
{
    picture_ = picture;
    setIcon(QIcon(picture));
    // A null picture keeps the last icon size.
    if (!picture.isNull())
        setIconSize(picture.size());
    applyStyle();
}

void ToolbarButton::setCaption(const QString& caption)
{
    setText(caption);
    applyStyle();
}

void ToolbarButton::setBackColor(const QColor& colour)
{
    back_ = colour;
    // An invalid colour ends the background fill and brings back the application palette's own
    // colours.
    setAutoFillBackground(colour.isValid());
    QPalette p = palette();
    p.setColor(QPalette::Button, colour.isValid() ? colour : QPalette().color(QPalette::Button));
    p.setColor(QPalette::Window, colour.isValid() ? colour : QPalette().color(QPalette::Window));
    setPalette(p);
}

void ToolbarButton::applyStyle()
{
    const bool caption = !text().isEmpty();
    setToolButtonStyle(caption && !picture_.isNull() ? Qt::ToolButtonTextUnderIcon
                       : caption                    ? Qt::ToolButtonTextOnly
                                                    : Qt::ToolButtonIconOnly);
}

} // namespace platform::ui
