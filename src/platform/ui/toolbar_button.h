#pragma once
// A picture button of the toolbars and side menus: a picture, an optional
// caption under it, a tool tip and a back colour that the window may switch
// (the blinking pending-requests button).
#include <QColor>
#include <QPixmap>
#include <QToolButton>

namespace platform::ui {

class ToolbarButton : public QToolButton {
    Q_OBJECT
public:
    explicit ToolbarButton(QWidget* parent = nullptr);

    QPixmap Picture() const { return picture_; }
    void setPicture(const QPixmap& picture);
    QString Caption() const { return text(); }
    void setCaption(const QString& caption);
    QString ToolTipText() const { return toolTip(); }
    void setToolTipText(const QString& tip) { setToolTip(tip); }
    QColor BackColor() const { return back_; }
    void setBackColor(const QColor& colour);

signals:
    void Click();

private:
    void applyStyle();

    QPixmap picture_;
    QColor back_;
};

} // namespace platform::ui
