#pragma once
// Message boxes shaped like the original's MsgBox, so every exact text and
// button choice of a window reads as it was written; tests answer them by script.
#include <QString>
#include <functional>

namespace platform::db {
class DbError;
}

namespace platform::ui {

enum MsgStyle : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton1 = 0,
    vbDefaultButton2 = 256,
    vbDefaultButton3 = 512,
};

enum MsgResult : int { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

// The application's title, shown when a message names none.
inline const QString kApplicationTitle = QStringLiteral("Brantule");

struct Message {
    QString text;
    int style = vbOKOnly;
    QString title;
};

int msgBox(const QString& text, int style = vbOKOnly, const QString& title = QString());

// A failed database call as the program reports it: "ERROR : " and the
// server's description, critical, titled "Message".
void showDbError(const platform::db::DbError& error);
// A failure's message and, on a second line, why: in a clerk's words where the
// kind is known, else the server's own line, unless the message already says it.
QString withReason(const QString& text, const platform::db::DbError& error);

// The button a message box answers with when the person just presses Enter.
int defaultAnswer(int style);

// While set, every message box is answered by the handler instead of a window.
using MessageHandler = std::function<int(const Message&)>;
void setMessageHandler(MessageHandler handler);

} // namespace platform::ui
