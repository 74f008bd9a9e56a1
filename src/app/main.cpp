#include "requests/requests_openers.h"
#include "session/session_openers.h"
#include "session/startup.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    session::installSessionOpeners();
    requests::installRequestOpeners();
    return session::runProgram(app);
}
