// Works a database from a process of its own, for the tests that need two
// sessions at once or a session killed in the middle of a save.
//   db_worker draw <sqlite-folder|conninfo> <count> <outfile>   draws counters, one per line
//   db_worker save <sqlite-folder> <outfile>                     saves across two databases until killed
//   db_worker hold <sqlite-folder> <ms> [read]                   holds the write lock (or, reading, a read lock) for ms,
//                                                                says "held" once it has it
//   db_worker readonly <sqlite-folder> <table>                   counts the table's rows, tries a save, prints count, kind and message
//   db_worker slips <sqlite-folder|conninfo> <count> <outfile>  draws a charge slip and a request number per
//                                                                save through the save procedures, "slip request" per line
#include "locked_retry.h"
#include "platform/db/connection.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>
#include <QThread>

#include <unistd.h>

using platform::db::Connection;
using platform::db::ConnectionSettings;

namespace {

ConnectionSettings settingsFor(const QString& target)
{
    if (target.contains('='))
        return ConnectionSettings::fromConnInfo(target);
    ConnectionSettings s;
    s.folder = target;
    return s;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() < 4)
        return 2;
    auto c = Connection::open(settingsFor(a[2]));
    if (a[1] == QLatin1String("draw") && a.size() == 5) {
        QFile out(a[4]);
        if (!out.open(QIODevice::WriteOnly))
            return 3;
        QTextStream s(&out);
        const int count = a[3].toInt();
        for (int i = 0; i < count; ++i)
            retryWhileLocked([&] {
                platform::db::Transaction tx(*c);
                const qint64 n = c->nextCounter(QStringLiteral("RequestNum"));
                tx.commit();
                s << n << '\n';
            });
        return 0;
    }
    if (a[1] == QLatin1String("slips") && a.size() == 5) {
        QFile out(a[4]);
        if (!out.open(QIODevice::WriteOnly))
            return 3;
        QTextStream s(&out);
        const int count = a[3].toInt();
        for (int i = 0; i < count; ++i)
            retryWhileLocked([&] {
                platform::db::Transaction tx(*c);
                const QString slip = c->call(QStringLiteral("Cardio..sp_hrtgetrefnum")).first().text(u"ChargeSlip");
                c->call(QStringLiteral("Cardio..sp_hrtincrefnum"));
                const QString request = c->call(QStringLiteral("Cardio..sp_hrtgetrequestnum")).first().text(u"RequestNum");
                c->call(QStringLiteral("Cardio..sp_hrtincrequestnum"));
                tx.commit();
                s << 'C' << slip << 'H' << ' ' << request << '\n';
            });
        return 0;
    }
    if (a[1] == QLatin1String("readonly")) {
        QTextStream s(stdout);
        s << c->query(QStringLiteral("SELECT COUNT(*) AS n FROM ") + a[3]).first().integer(u"n") << '\n';
        try {
            platform::db::Transaction tx(*c);
            c->execute(QStringLiteral("DELETE FROM ") + a[3]);
            tx.commit();
            s << "saved\n";
        } catch (const platform::db::DbError& e) {
            s << int(e.kind()) << '\n' << e.description() << '\n';
        }
        try {
            c->execute(QStringLiteral("DELETE FROM ") + a[3]);
            s << "deleted\n";
        } catch (const platform::db::DbError& e) {
            s << int(e.kind()) << '\n';
        }
        return 0;
    }
    if (a[1] == QLatin1String("hold")) {
        const bool read = a.size() > 4 && a[4] == QLatin1String("read");
        platform::db::Transaction tx(*c, read ? platform::db::Transaction::Mode::Read : platform::db::Transaction::Mode::Write);
        if (read)
            c->query(QStringLiteral("SELECT COUNT(*) FROM Password..tbPasswordMain"));
        if (::write(STDOUT_FILENO, "held\n", 5) < 0)
            return 4;
        QThread::msleep(a[3].toULong());
        tx.commit();
        return 0;
    }
    if (a[1] == QLatin1String("save")) {
        // Each committed save is announced on stdout after its commit returns.
        for (int save = 1;; ++save) {
            platform::db::Transaction tx(*c);
            for (int line = 0; line < 20; ++line) {
                c->execute(QStringLiteral("INSERT INTO Cardio..tbCrashMaster (SaveNo, LineNo) VALUES (?, ?)"), {save, line});
                c->execute(QStringLiteral("INSERT INTO Billing..tbCrashBill (SaveNo, LineNo) VALUES (?, ?)"), {save, line});
            }
            tx.commit();
            const QByteArray note = QByteArray::number(save) + '\n';
            if (::write(STDOUT_FILENO, note.constData(), size_t(note.size())) < 0)
                return 4;
        }
    }
    return 2;
}
