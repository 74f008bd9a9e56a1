/*
 * Puts a message to the person and returns the number of the chosen button. msgBox tries the
 * handler first, then the unattended report, and opens a real box only when neither answers. One
 * style number carries three choices: the button set in the low four bits, the icon in the next
 * three and the default button above them. buttonsOf and defaultIndex decode it for the real box
 * and for defaultAnswer alike, so both name the same default.
 */
#include "platform/ui/msg_box.h"

#include "platform/db/error.h"
#include "platform/ui/modal.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace platform::ui {
namespace {

MessageHandler& handler()
{
    static MessageHandler h;
    return h;
}

struct ButtonSpec {
    QMessageBox::StandardButton button;
    int result;
};

std::vector<ButtonSpec> buttonsOf(int style)
{
    // vbYesNo + vbQuestion + vbDefaultButton2 is 292; its low four bits give 4, the Yes and No
    // pair, and defaultIndex then picks vbNo.
    switch (style & 0x0F) {
    case vbOKCancel: return {{QMessageBox::Ok, vbOK}, {QMessageBox::Cancel, vbCancel}};
    case vbAbortRetryIgnore:
        return {{QMessageBox::Abort, vbAbort}, {QMessageBox::Retry, vbRetry}, {QMessageBox::Ignore, vbIgnore}};
    case vbYesNoCancel: return {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}, {QMessageBox::Cancel, vbCancel}};
    case vbYesNo: return {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}};
    case vbRetryCancel: return {{QMessageBox::Retry, vbRetry}, {QMessageBox::Cancel, vbCancel}};
    default: return {{QMessageBox::Ok, vbOK}};
    }
}

std::size_t defaultIndex(int style, std::size_t count)
{
    std::size_t index = 0;
    if (style & vbDefaultButton3)
        index = 2;
    else if (style & vbDefaultButton2)
        index = 1;
    // A default beyond the last button falls back to the first: vbDefaultButton3 with Yes and No
    // gives index 2 of 2 buttons, so Yes.
    return index < count ? index : 0;
}

} // namespace

int defaultAnswer(int style)
{
    auto buttons = buttonsOf(style);
    return buttons[defaultIndex(style, buttons.size())].result;
}

void setMessageHandler(MessageHandler h) { handler() = std::move(h); }

int msgBox(const QString& text, int style, const QString& title)
{
    Message message{text, style, title.isEmpty() ? kApplicationTitle : title};
    if (handler())
        return handler()(message);
    if (reportedUnattended(QStringLiteral("the message \"%1\"").arg(text)))
        return defaultAnswer(style);

    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(message.title);
    box.setText(text);
    // The icon bits are compared as one number, since vbExclamation (48) contains the bits of both
    // vbCritical (16) and vbQuestion (32).
    switch (style & 0x70) {
    case vbCritical: box.setIcon(QMessageBox::Critical); break;
    case vbQuestion: box.setIcon(QMessageBox::Question); break;
    case vbExclamation: box.setIcon(QMessageBox::Warning); break;
    case vbInformation: box.setIcon(QMessageBox::Information); break;
    default: break;
    }
    auto buttons = buttonsOf(style);
    for (const auto& b : buttons)
        box.addButton(b.button);
    box.setDefaultButton(buttons[defaultIndex(style, buttons.size())].button);
    box.exec();
    const auto clicked = box.standardButton(box.clickedButton());
    for (const auto& b : buttons)
        if (b.button == clicked)
            return b.result;
    // Closed by Esc or the title bar: the cancelling button when there is one.
    for (const auto& b : buttons)
        if (b.result == vbCancel || b.result == vbNo)
            return b.result;
    // Only the OK set and Abort, Retry, Ignore have neither Cancel nor No; they answer vbOK and
    // vbAbort here.
    return buttons.front().result;
}

QString withReason(const QString& text, const platform::db::DbError& error)
{
    const QString why = error.reason();
    return why.isEmpty() || text.contains(why) ? text : text + QLatin1Char('\n') + why;
}

void showDbError(const platform::db::DbError& error)
{
    msgBox(withReason(QStringLiteral("ERROR : ") + error.description(), error), vbCritical, QStringLiteral("Message"));
}

} // namespace platform::ui
