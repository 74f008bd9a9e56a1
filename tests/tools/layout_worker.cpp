// Prints bodies of report HTML to PDF one after another, for the test that
// bounds how much a layout may take: a body that hangs or crashes the engine
// takes this process with it, not the test.
//   layout_worker <cases.json> <first> <folder> <cpu-seconds>
// reads a JSON array of HTML bodies and prints each from index <first> on to
// <folder>/caseN.pdf, saying "start N" before and, after, "done N <cpu ms>
// <peak kB>" (the CPU the body took and the process's peak resident size so
// far) or "error N text". A body that takes more than <cpu-seconds> of CPU
// ends the process with kOverCpu. The bodies "<!--hang-->", "<!--sleep-->",
// "<!--hog-->" and "<!--crash-->" spin, wait, take memory without end or
// abort, for the test of the watch itself.
#include "platform/report/report.h"
#include "platform/report/report_error.h"
#include "resident_peak.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QThread>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kOverCpu = 3; // the exit status that says the CPU limit was reached

qint64 cpuMs()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return (qint64(u.ru_utime.tv_sec) + u.ru_stime.tv_sec) * 1000 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1000;
}

// The CPU of this body may run `seconds` past what the process took so far.
void limitCpu(qint64 usedMs, int seconds)
{
    rlimit limit{};
    getrlimit(RLIMIT_CPU, &limit);
    limit.rlim_cur = rlim_t(usedMs / 1000 + 1 + seconds);
    if (limit.rlim_max != RLIM_INFINITY && limit.rlim_cur > limit.rlim_max)
        limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_CPU, &limit);
}

void watchedBody(const QString& body)
{
    if (body == QLatin1String("<!--hang-->")) {
        volatile unsigned spin = 0;
        for (;;)
            spin = spin + 1u;
    }
    if (body == QLatin1String("<!--sleep-->"))
        for (;;)
            QThread::sleep(1);
    if (body == QLatin1String("<!--hog-->")) {
        std::vector<char*> held;
        for (;;) {
            constexpr size_t kStep = 64u << 20;
            held.push_back(static_cast<char*>(std::malloc(kStep)));
            std::memset(held.back(), 1, kStep);
            QThread::msleep(10);
        }
    }
    if (body == QLatin1String("<!--crash-->"))
        std::abort();
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() != 5) {
        std::fprintf(stderr, "usage: layout_worker <cases.json> <first> <folder> <cpu-seconds>\n");
        return 2;
    }
    QFile file(a[1]);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(a[1]));
        return 2;
    }
    std::signal(SIGXCPU, [](int) { _exit(kOverCpu); });
    const QJsonArray cases = QJsonDocument::fromJson(file.readAll()).array();
    const QDir folder(a[3]);
    const int cpuSeconds = a[4].toInt();
    for (int i = a[2].toInt(); i < cases.size(); ++i) {
        std::printf("start %d\n", i);
        std::fflush(stdout);
        const qint64 before = cpuMs();
        limitCpu(before, cpuSeconds);
        watchedBody(cases[i].toString());
        // Each body its own file, so that no template read before stands in for it.
        QFile body(folder.filePath(QStringLiteral("case%1.RPT").arg(i)));
        if (!body.open(QIODevice::WriteOnly) || body.write(("---\n" + cases[i].toString()).toUtf8()) < 0) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(body.fileName()));
            return 2;
        }
        body.close();
        try {
            platform::report::Report::open(body.fileName())->savePdf(folder.filePath(QStringLiteral("case%1.pdf").arg(i)));
            std::printf("done %d %lld %lld\n", i, static_cast<long long>(cpuMs() - before), static_cast<long long>(residentPeakKb()));
        } catch (const std::exception& e) {
            std::printf("error %d %s\n", i, qPrintable(QString::fromUtf8(e.what()).simplified()));
        }
        std::fflush(stdout);
    }
    return 0;
}
