// Saves first ECG results from a process of its own, for the test of two
// workstations saving the same results at once.
//   result_worker <sqlite-folder|conninfo> <count> <user>
// Saves requests Q1 to Q<count> in order, each as a first result of <user>,
// and prints each request it filed on a line of its own. A request the other
// process resulted first is refused and left; a save the other process kept
// waiting past the busy timeout is tried again.
#include "platform/db/connection.h"
#include "worker_target.h"
#include "platform/ui/msg_box.h"
#include "results/framework/result_save.h"
#include "session/session.h"

#include <QApplication>
#include <QDate>
#include <cstdio>

using platform::db::Connection;

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() != 4)
        return 2;
    const QString user = a[3];
    session::state().gConnection = openWorkerTarget(a[1]);
    QString told;
    platform::ui::setMessageHandler([&told](const platform::ui::Message& m) {
        told = m.text;
        std::fprintf(stderr, "%s\n", qPrintable(m.text));
        return int(platform::ui::vbOK);
    });
    for (int i = 1; i <= a[2].toInt(); ++i) {
        const QString request = QStringLiteral("Q%1").arg(i);
        results::ResultSaveContext c;
        c.core = {"H1", "V1", request, "ECG01", "12/20/2026", QDate(2026, 12, 21), "O", user, "D1", "I", "R1"};
        c.tail = {QString(), QString(), QString(), QString()};
        c.ward = {"O", "HS", "ECG01", "V1", "V1", QStringLiteral("N%1").arg(i), QDate(2026, 12, 21), user};
        const auto writeExam = [&](Connection& conn) {
            QVariantList args(17, QString());
            args[0] = request;
            args[2] = QDate(2026, 12, 21);
            args[3] = user; // the findings tell whose result the row is
            conn.call(QStringLiteral("Cardio..sp_HrtExamECG"), args);
        };
        for (int attempt = 1;; ++attempt) {
            if (results::ResultSave::run(c, writeExam)) {
                std::printf("%s\n", qPrintable(request));
                break;
            }
            if (told.contains(QLatin1String("resulted meanwhile")))
                break;
            if (attempt == 5)
                return 4;
        }
    }
    return 0;
}
