/*
 * Builds the caption label and a nested row layout, and adds both to the caller's grid.
 */
#include "results/framework/look_up_line.h"

#include "platform/ui/form_layout.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

namespace results {

QLabel* addLookUpLine(QGridLayout& grid, int row, const QString& caption, QWidget* code, QWidget* button, QWidget* name, int columns,
                      int nameStretch)
{
    QLabel* label = platform::ui::captionLabel(grid.parentWidget(), caption, code);
    name->setAccessibleName(platform::ui::spokenCaption(caption));
    grid.addWidget(label, row, 0);
    auto* line = new QHBoxLayout;
    // The button has no stretch; with the default nameStretch of 4, code and name share the
    // remaining width 1 to 4.
    line->addWidget(code, 1);
    line->addWidget(button);
    line->addWidget(name, nameStretch);
    grid.addLayout(line, row, 1, 1, columns);
    return label;
}

} // namespace results
