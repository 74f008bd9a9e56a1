#include "platform/ui/form_layout.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace platform::ui {

QString spokenCaption(const QString& caption)
{
    QString spoken;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // "&&" is a shown ampersand; a single one marks the access key.
        if (caption[i] == QLatin1Char('&') && ++i == caption.size())
            break;
        spoken += caption[i];
    }
    return spoken.trimmed();
}

// A box is named from the caption of the label whose buddy it is, as it
// stands when asked, so a caption changed later, even on a hidden page, is the
// name found on the bus.
QLabel* captionLabel(QWidget* parent, const QString& caption, QWidget* box)
{
    auto* label = new QLabel(caption, parent);
    label->setBuddy(box);
    return label;
}

void setCaption(QLabel* label, const QString& caption) { label->setText(caption); }

QPushButton* namedButton(QWidget* parent, const char* name, const QString& caption, bool isDefault)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(isDefault);
    button->setDefault(isDefault);
    return button;
}

QHBoxLayout* buttonRow(std::initializer_list<QWidget*> buttons)
{
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (QWidget* b : buttons)
        row->addWidget(b);
    return row;
}

} // namespace platform::ui
