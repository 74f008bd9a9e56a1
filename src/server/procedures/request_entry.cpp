// Procedures the request entry forms read when they load a patient.
#include "platform/core/money.h"
#include "platform/core/person_name.h"
#include "platform/db/connection.h"
#include "platform/db/procedures.h"

namespace server {
namespace {

using platform::Money;
using namespace platform::db;

// The department's exams that the wards requested for one admission or visit
// and that still wait to be charged, in the order they were requested, with
// the requesting doctor (index ixNurseCommPatient).
Rows commSearchExam(Connection& c, const QVariantList& args)
{
    requireArgumentCount(QStringLiteral("sp_hrtcommsearchexam"), args, {1});
    const QString idNum = argKey(args, 0);
    const Rows rows = c.query(
        QStringLiteral("SELECT n.DoctorID, "
                       "CASE WHEN d.DoctorID IS NULL THEN NULL ELSE ") + platform::personNameSql(u"d") + QStringLiteral(" END, "
                       "n.ItemID, e.HSExam, n.Quantity, n.RevenueID, n.Amount, n.RequestNum "
                       "FROM Station..tbNurseCommunicationFile n "
                       "LEFT JOIN Build_File..tbCoDoctor d ON d.DoctorID = n.DoctorID "
                       "LEFT JOIN Build_File..tbCoHsExam e ON e.HsExamID = n.ItemID "
                       "WHERE n.IdNum = ? AND n.RevenueID = 'HS' AND n.RecordStatus = 'W' "
                       "ORDER BY n.RequestDate, n.RequestNum"),
        {idNum});
    Rows out({QStringLiteral("reqDocID"), QStringLiteral("ReqDocName"), QStringLiteral("itemid"), QStringLiteral("exam"),
              QStringLiteral("quantity"), QStringLiteral("RevenueId"), QStringLiteral("Amount"), QStringLiteral("RequestNum")},
             {});
    for (int r = 0; r < rows.size(); ++r) {
        const QVariant amount = rows.value(r, 6);
        out.append({rows.value(r, 0), rows.value(r, 1), rows.value(r, 2), rows.value(r, 3), quantityText(rows.value(r, 4)),
                    rows.value(r, 5), amount.isNull() ? QVariant() : QVariant(Money::fromText(amount.toString()).format0_00()),
                    rows.value(r, 7)});
    }
    return out;
}

} // namespace

QUELLIX_PROCEDURE("Cardio..sp_hrtcommsearchexam", commSearchExam);

} // namespace server
