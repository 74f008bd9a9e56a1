/*
 * Turns edited text into capitals as the user types, through the session's key filter when one is
 * set and through Qt's own upper-casing otherwise.
 */
#include "cashier/typing.h"

#include "hospital/outside_objects.h"
#include "session/session.h"

#include <QLineEdit>

namespace cashier {

void upperCaseTyping(QLineEdit* box)
{
    QObject::connect(box, &QLineEdit::textEdited, box, [box](const QString& text) {
        const auto& keys = session::state().gKeyPress;
        QString upper;
        for (const QChar ch : text)
            upper += keys ? QChar(keys->AllUppers(ch.unicode())) : ch.toUpper();
        // setText does not emit textEdited, so this does not call itself; it moves the cursor to
        // the end, hence the restore.
        if (upper != text) {
            const int at = box->cursorPosition();
            box->setText(upper);
            box->setCursorPosition(at);
        }
    });
}

} // namespace cashier
