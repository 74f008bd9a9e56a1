// Prints bodies of report HTML to PDF one after another, for the test that
// bounds how long a layout may take: a body that hangs or crashes the engine
// takes this process with it, not the test.
//   layout_worker <cases.json> <first> <folder>
// reads a JSON array of HTML bodies and prints each from index <first> on,
// saying "start N" before and "done N" (or "error N text") after each. The
// bodies "<!--hang-->" and "<!--crash-->" do what they say, for the test of
// the watch itself.
#include "platform/report/report.h"
#include "platform/report/report_error.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QThread>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() != 4) {
        std::fprintf(stderr, "usage: layout_worker <cases.json> <first> <folder>\n");
        return 2;
    }
    QFile file(a[1]);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(a[1]));
        return 2;
    }
    const QJsonArray cases = QJsonDocument::fromJson(file.readAll()).array();
    const QDir folder(a[3]);
    for (int i = a[2].toInt(); i < cases.size(); ++i) {
        std::printf("start %d\n", i);
        std::fflush(stdout);
        if (cases[i].toString() == QLatin1String("<!--hang-->"))
            for (;;)
                QThread::sleep(1);
        if (cases[i].toString() == QLatin1String("<!--crash-->"))
            std::abort();
        // Each body its own file, so that no template read before stands in for it.
        QFile body(folder.filePath(QStringLiteral("case%1.RPT").arg(i)));
        if (!body.open(QIODevice::WriteOnly) || body.write(("---\n" + cases[i].toString()).toUtf8()) < 0) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(body.fileName()));
            return 2;
        }
        body.close();
        try {
            platform::report::Report::open(body.fileName())->savePdf(folder.filePath(QStringLiteral("case.pdf")));
            std::printf("done %d\n", i);
        } catch (const std::exception& e) {
            std::printf("error %d %s\n", i, e.what());
        }
        std::fflush(stdout);
    }
    return 0;
}
