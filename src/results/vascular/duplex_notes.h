#pragma once
// The lower tabbed panel of the renal and arterial duplex forms: the
// comments and the interpretation, each the whole text of an editor on its
// own page.
class QWidget;

namespace platform::ui {
class TabControl;
class TextEditor;
} // namespace platform::ui

namespace results {

struct DuplexNotes {
    platform::ui::TabControl* SSTab2;
    platform::ui::TextEditor *txtComments, *txtInterpretation;
};

DuplexNotes makeDuplexNotes(QWidget* parent);

} // namespace results
