#pragma once
// Building a form's controls: a box with its caption (label, buddy and
// accessible name in one call), a named button and a row of buttons.
#include <QFormLayout>
#include <QGridLayout>
#include <QLineEdit>
#include <QString>
#include <initializer_list>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QWidget;

namespace platform::ui {

// The caption as a screen reader says it: no access key, no blanks around.
QString spokenCaption(const QString& caption);

// The caption label of `box`: its buddy, and the box named by it, also
// after the label's caption changes, while the two share a parent (a combo
// box's through setCaption only).
QLabel* captionLabel(QWidget* parent, const QString& caption, QWidget* box);

// A new caption for a label captionLabel made; its box is named by it at once.
void setCaption(QLabel* label, const QString& caption);

// A box named `name`, on a new row of `form` under its caption.
template <class Box = QLineEdit>
Box* labelledBox(QWidget* parent, QFormLayout* form, const char* name, const QString& caption)
{
    auto* box = new Box(parent);
    box->setObjectName(QLatin1String(name));
    form->addRow(captionLabel(parent, caption, box), box);
    return box;
}

// A box named `name` at (row, column) of `grid`, its caption in the column before.
template <class Box = QLineEdit>
Box* labelledBox(QWidget* parent, QGridLayout* grid, int row, int column, const char* name, const QString& caption)
{
    auto* box = new Box(parent);
    box->setObjectName(QLatin1String(name));
    grid->addWidget(captionLabel(parent, caption, box), row, column - 1);
    grid->addWidget(box, row, column);
    return box;
}

// A push button named `name`, whose accessible name is its caption at any
// time. Unless it is the form's default, Enter in another control never
// presses it.
QPushButton* namedButton(QWidget* parent, const char* name, const QString& caption, bool isDefault = false);

// The buttons side by side at the right of their row.
QHBoxLayout* buttonRow(std::initializer_list<QWidget*> buttons);

} // namespace platform::ui
