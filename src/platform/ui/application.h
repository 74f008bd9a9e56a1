#pragma once
// The program's application object: a failure that no handler caught is
// reported as the handlers report theirs, and the session goes on.
#include <QApplication>

namespace platform::ui {

class Application : public QApplication {
public:
    Application(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace platform::ui
