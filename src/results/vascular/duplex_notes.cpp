/*
 * Builds a tab control with two text editors, each on a page of its own, and hands back pointers
 * to all three.
 */
#include "results/vascular/duplex_notes.h"

#include "platform/ui/tab_control.h"
#include "platform/ui/text_editor.h"

namespace results {

DuplexNotes makeDuplexNotes(QWidget* parent)
{
    auto* tabs = new platform::ui::TabControl(parent);
    tabs->setObjectName(QStringLiteral("SSTab2"));
    const auto editor = [tabs](const char* name, const QString& page) {
        auto* box = new platform::ui::TextEditor(tabs);
        box->setObjectName(QLatin1String(name));
        box->setAccessibleName(page);
        // Tab moves the focus on instead of typing a tab character into the text.
        box->setTabChangesFocus(true);
        tabs->addTab(box, page);
        return box;
    };
    auto* comments = editor("txtComments", QStringLiteral("Comments"));
    return {tabs, comments, editor("txtInterpretation", QStringLiteral("Interpretation"))};
}

} // namespace results
