/*
 * Builds the echo forms' picture button and spells out the hint label from a timer owned by the
 * form, each timeout calling tick, which moves letters_ on.
 */
#include "results/framework/frames/next_form_hint.h"

#include "platform/ui/toolbar_button.h"

#include <QLabel>
#include <QTimer>

namespace results {

namespace {
const QString kNextForm = QStringLiteral("Next Form...");
}

platform::ui::ToolbarButton* echoPictureButton(QWidget* parent, const char* name, QStyle::StandardPixmap picture, const QString& caption,
                                               const QString& tip)
{
    auto* button = new platform::ui::ToolbarButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setPicture(parent->style()->standardPixmap(picture));
    button->setCaption(caption);
    button->setToolTipText(tip);
    button->setAccessibleName(caption.isEmpty() ? tip : caption);
    return button;
}

NextFormHint::NextFormHint(QWidget* form, bool bold)
{
    label = new QLabel(kNextForm, form);
    label->setObjectName(QStringLiteral("labelnext"));
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    // Measured from the full text and after the font is set, so the growing text, bold or not,
    // does not widen the label.
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(kNextForm) + 8);
    timer = new QTimer(form);
    timer->setObjectName(QStringLiteral("tmrLight"));
    timer->setInterval(50);
    QObject::connect(timer, &QTimer::timeout, form, [this] { tick(); });
    timer->start();
}

void NextFormHint::tick()
{
    // The text has 12 characters, so 13 means it already shows in full. This tick leaves it
    // standing and goes back to 1, not 0: later rounds take 13 ticks (650 ms) and have no blank.
    if (letters_ > kNextForm.size()) {
        letters_ = 1;
        return;
    }
    label->setText(kNextForm.left(letters_));
    ++letters_;
}

} // namespace results
