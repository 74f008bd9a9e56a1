#pragma once
// A process's resident peak in kB, as the kernel counts it for the program it
// runs (0 where it cannot be read); "self" is this one. Not getrusage's: that
// one keeps, across exec, the size of the process that started the program.
#include <QFile>
#include <QString>

inline qint64 residentPeakKb(const QString& process = QStringLiteral("self"))
{
    QFile status(QStringLiteral("/proc/%1/status").arg(process));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return 0;
}
