#pragma once
// The windows that stand between the dispatch and a result form (the package
// exam picker, the combined-exam chooser): they take the opening's members as
// a result form does and pass them on; Enter moves to the next control except
// on a button, which it presses.
#include "results/framework/opened_dialog.h"

namespace results::desk {

class ResultChooser : public OpenedDialog {
    Q_OBJECT
protected:
    ResultChooser(const QString& objectName, const QString& caption);
    // Fills the window from the members; runs when it is shown.
    virtual void Form_Load() = 0;
    void showEvent(QShowEvent* event) override;
    // The window sees Enter before the control that has the focus.
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace results::desk
