// Saves out-patient charges from a process of its own, for the test of two
// workstations charging at once.
//   request_worker <sqlite-folder|conninfo> <count> <patient> <outfile> [late]
// "late" saves them as late charges on the patient's billed visit.
// Each save charges two exams and a laboratory item to the patient, then
// stages its slip as a print would and checks that the staged lines are its
// own. One line per save: "<slip> ok" or "<slip> mixed".
#include "billing/frm_receivable_entry.h"
#include "locked_retry.h"
#include "platform/db/connection.h"
#include "worker_target.h"
#include "requests/charge_save.h"
#include "requests/charge_slip.h"
#include "requests/cls_package.h"

#include <QCoreApplication>
#include <QFile>
#include <QSet>
#include <QTextStream>

using platform::db::Connection;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() != 5 && !(a.size() == 6 && a[5] == QLatin1String("late")))
        return 2;
    const bool late = a.size() == 6;
    auto c = openWorkerTarget(a[1]);
    QFile out(a[4]);
    if (!out.open(QIODevice::WriteOnly))
        return 3;
    QTextStream s(&out);

    requests::ChargeHeader h;
    h.form = requests::EntryForm::OutPatient;
    h.hospNum = a[3];
    h.idNum = a[3] + QStringLiteral("-V");
    h.admission = h.idNum;
    h.doctorId = QStringLiteral("0002");
    h.doctorName = QStringLiteral("REYES");
    h.employeeCode = QStringLiteral("1001");
    h.nurseRequestNums = QStringList(6, QString());
    QList<requests::ChargeLine> lines;
    for (const auto& [dept, code] : {std::pair{"HS", "HS001"}, {"HS", "HS007"}, {"LB", "LB01"}}) {
        requests::ChargeLine l;
        l.gridRow = int(lines.size()) + 1;
        l.deptId = QString::fromLatin1(dept);
        l.code = QString::fromLatin1(code);
        l.description = l.code;
        l.quantity = QStringLiteral("1");
        l.amount = QStringLiteral("100");
        lines << l;
    }
    const QStringList formTypes = {QStringLiteral("A"), QStringLiteral("G"), QStringLiteral("G")};
    const QSet<QString> own = {QStringLiteral("HS001"), QStringLiteral("HS007"), QStringLiteral("LB01")};
    requests::clsPackage package;
    if (late) {
        h.patientType = QStringLiteral("O");
        c->execute(QStringLiteral("INSERT INTO Patient_Data..tbOutPatient (IdNum, HospNum, AdmDate, BillingDate) VALUES (?, ?, ?, ?)"),
                   {h.idNum, h.hospNum, c->serverNow(), c->serverNow()});
    }

    const int count = a[2].toInt();
    for (int i = 0; i < count; ++i) {
        QString slip;
        retryWhileLocked([&] {
            platform::db::Transaction tx(*c);
            slip = late ? billing::writeLateCharge(*c, h, lines, formTypes, package, QString())
                        : requests::writeCharge(*c, h, lines, formTypes, package, QString());
            tx.commit();
        });
        bool mine = false;
        retryWhileLocked([&] {
            const auto slipLines = c->call(QStringLiteral("Cardio..sp_hrt_getchargeslipbyrefnum"), {slip});
            requests::ChargeSlipStaging staging(*c, slipLines);
            const auto staged =
                c->query(QStringLiteral("SELECT Code FROM Cardio..tbCardioChargeSlip WHERE PrintKey = ?"), {staging.printKey()});
            mine = staged.size() == int(own.size());
            for (int r = 0; r < staged.size(); ++r)
                mine = mine && own.contains(staged[r].text(u"Code"));
        });
        s << slip << (mine ? " ok" : " mixed") << '\n';
    }
    return 0;
}
