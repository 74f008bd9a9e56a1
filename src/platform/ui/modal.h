#pragma once
// Every modal window is shown through showModal, so that tests can answer a
// window by script (set its fields, press its button) instead of blocking.
#include <QString>
#include <QWidget>
#include <functional>

namespace platform::ui {

// Shows the window modal over the active window and returns when it closes.
// A QDialog answers its result code; any other window answers 0.
int showModal(QWidget* window);

// Modal windows whose objectName has a script are handed to it instead of
// being shown; the script's return value is showModal's answer.
using ModalScript = std::function<int(QWidget*)>;
void setModalScript(const QString& objectName, ModalScript script);
void clearModalScripts();

// With nobody at the screen (a test run), a modal window that has no script
// and a message box that no handler answers are reported here and answered
// as if closed at once (the dialog rejected, the message's default button),
// instead of being shown to wait for a person.
using UnattendedReport = std::function<void(const QString& what)>;
void setUnattendedReport(UnattendedReport report);
// True when the window was reported instead of shown.
bool reportedUnattended(const QString& what);

// Converts a position or size in twips to device-independent pixels.
int twipsToPixels(int twips);
int pixelsToTwips(int pixels);

} // namespace platform::ui
