#pragma once
// What the echo result forms show beside their page button: a picture button
// and the hint "Next Form..." spelled out letter by letter every 50 ms, held
// for a tick, and started again.
#include <QStyle>

class QLabel;
class QTimer;
class QWidget;

namespace platform::ui {
class ToolbarButton;
}

namespace results {

// A picture button of the echo forms, named as the form names it.
platform::ui::ToolbarButton* echoPictureButton(QWidget* parent, const char* name, QStyle::StandardPixmap picture, const QString& caption,
                                               const QString& tip);

class NextFormHint {
public:
    // The label "labelnext", bold or in the form's own font, and the timer
    // "tmrLight" of the form, the timer running.
    NextFormHint(QWidget* form, bool bold);
    // One tick: the first blanks the label, the next twelve show "N" to
    // "Next Form...", the whole text stays for one more, and so on.
    void tick();
    // The next tick blanks the label, as the first one did.
    void restart() { letters_ = 0; }
    QLabel* label;
    QTimer* timer;

private:
    int letters_ = 0;
};

} // namespace results
