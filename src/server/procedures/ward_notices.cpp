// Procedures of the wards' notices to the department: the requests the nurse
// stations send (nurse communication file) and the discharge notices.
#include "platform/core/date_text.h"
#include "platform/core/person_name.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/procedures.h"

namespace server {
namespace {

using namespace platform::db;

// The result under the procedure's own field names (PostgreSQL would fold
// them to lower case), with date columns read as dates on both backends.
Rows named(const Rows& rows, const QStringList& names, const QList<int>& dateColumns)
{
    QVector<QVector<QVariant>> data;
    data.reserve(rows.size());
    for (int r = 0; r < rows.size(); ++r) {
        QVector<QVariant> row;
        for (int c = 0; c < names.size(); ++c) {
            const QVariant v = rows.value(r, c);
            if (dateColumns.contains(c) && !v.isNull())
                row << QVariant(platform::fromDatabase(v));
            else
                row << v;
        }
        data << row;
    }
    return Rows(names, data);
}

// The waiting ward requests of the department, oldest first (undated last), in the field
// order the communication file relies on (patient type 8, ward request 10, printed flag 11).
Rows communication(Connection& c, const QVariantList& args)
{
    requireArgumentCount(QStringLiteral("sp_HrtCommunication"), args, {0});
    const Rows rows = c.query(QStringLiteral(
        "SELECT n.IdNum,"
        " CASE WHEN m.HospNum IS NULL THEN '' ELSE ") + platform::personNameSql(u"m") + QStringLiteral(" END,"
        " CASE WHEN e.HsExamID IS NULL THEN n.ItemID ELSE CAST(e.HSExam AS VARCHAR(100)) END,"
        " CASE WHEN d.DoctorID IS NULL THEN '' ELSE ") + platform::personNameSql(u"d", false) + QStringLiteral(" END,"
        " n.Remarks, n.RequestDate, n.RequestedBy,"
        " CASE WHEN p.RoomID IS NULL THEN n.StationID ELSE CAST(p.RoomID AS VARCHAR(20)) END,"
        " n.PatientType, n.ItemID, n.RequestNum, n.Printed "
        "FROM Station..tbNurseCommunicationFile n "
        "LEFT JOIN Patient_Data..tbPatient p ON n.PatientType = 'I' AND p.IdNum = n.IdNum "
        "LEFT JOIN Patient_Data..tbOutPatient o ON n.PatientType = 'O' AND o.IdNum = n.IdNum "
        "LEFT JOIN Patient_Data..tbMaster m ON m.HospNum = COALESCE(p.HospNum, o.HospNum) "
        "LEFT JOIN Build_File..tbCoHsExam e ON e.HsExamID = n.ItemID "
        "LEFT JOIN Build_File..tbCoDoctor d ON d.DoctorID = n.DoctorID "
        "WHERE n.RevenueID = 'HS' AND n.RecordStatus = 'W' "
        "ORDER BY CASE WHEN n.RequestDate IS NULL THEN 1 ELSE 0 END, n.RequestDate, n.RequestNum"));
    return named(rows,
                 {QStringLiteral("IdNum"), QStringLiteral("PatientName"), QStringLiteral("Exam"), QStringLiteral("Doctor"),
                  QStringLiteral("Remarks"), QStringLiteral("RequestDate"), QStringLiteral("RequestedBy"), QStringLiteral("Room"),
                  QStringLiteral("PatientType"), QStringLiteral("ItemID"), QStringLiteral("RequestNum"), QStringLiteral("Printed")},
                 {5});
}

// Marks a waiting ward request revoked by the employee; a request the department
// has charged meanwhile stays as it is.
Rows revokeNursingRequest(Connection& c, const QVariantList& args)
{
    requireArgumentCount(QStringLiteral("sp_HrtRevokeNursingRequest"), args, {2});
    c.execute(QStringLiteral("UPDATE Station..tbNurseCommunicationFile SET RecordStatus = 'R', ProcessBy = ?, ProcessDate = ? "
                             "WHERE RequestNum = ? AND RecordStatus = 'W'"),
              {argTrimmed(args, 1), c.serverNow(), argTrimmed(args, 0)});
    return {};
}

// Total: the requests of the admission that still wait in that section, the
// ward's not yet taken and the charged ones without a result.
Rows checkWithPending(Connection& c, const QVariantList& args)
{
    requireArgumentCount(QStringLiteral("Lab_CheckWithPending"), args, {2});
    const QString idNum = argTrimmed(args, 0);
    const QString revenue = argTrimmed(args, 1);
    const Rows rows = c.query(QStringLiteral("SELECT (SELECT COUNT(*) FROM Station..tbNurseCommunicationFile "
                                             "WHERE IdNum = ? AND RevenueID = ? AND RecordStatus = 'W') "
                                             "+ (SELECT COUNT(*) FROM Cardio..tbHrtMaster "
                                             "WHERE IdNum = ? AND RevenueID = ? AND RequestStatus = 'X')"),
                              {idNum, revenue, idNum, revenue});
    return named(rows, {QStringLiteral("Total")}, {});
}

// The notices of patients not yet discharged, cleared or not, in the order they came (undated last).
Rows loadDischargeNotice(Connection& c, const QVariantList& args)
{
    requireArgumentCount(QStringLiteral("spCardio_LoadDischargeNotice"), args, {0});
    const Rows rows = c.query(QStringLiteral("SELECT n.PatientName, n.RoomID, n.IdNum, n.DischargeNurse, n.NoticeDate, n.ClearDate "
                                             "FROM Cardio..tbHrtDischargeNotice n "
                                             "LEFT JOIN Patient_Data..tbPatient p ON p.IdNum = n.IdNum "
                                             "WHERE p.DischargeDate IS NULL "
                                             "ORDER BY CASE WHEN n.NoticeDate IS NULL THEN 1 ELSE 0 END, n.NoticeDate, n.IdNum"));
    return named(rows,
                 {QStringLiteral("PatientName"), QStringLiteral("RoomID"), QStringLiteral("IdNum"), QStringLiteral("DischargeNurse"),
                  QStringLiteral("NoticeDate"), QStringLiteral("ClearDate")},
                 {4, 5});
}

// The notice of one admission with the patient's admission data and, once
// cleared, the clearer as "(code) name".
Rows loadDischargeNoticePatient(Connection& c, const QVariantList& args)
{
    requireArgumentCount(QStringLiteral("spCardio_LoadDischargeNoticePatient"), args, {1});
    const Rows rows = c.query(
        QStringLiteral("SELECT m.LastName, m.FirstName, m.MiddleName, p.HospNum, n.IdNum, p.AdmDate,"
                       " CASE WHEN p.RoomID IS NULL THEN n.RoomID ELSE CAST(p.RoomID AS VARCHAR(20)) END,"
                       " CASE WHEN d.DoctorID IS NULL THEN NULL ELSE ") + platform::personNameSql(u"d") + QStringLiteral(" END,"
                       " n.NoticeDate, n.OrderedDate, n.DischargeNurse, n.Remarks, n.ClearDate,"
                       " CASE WHEN n.ClearedBy IS NULL THEN NULL WHEN u.EmployeeID IS NULL THEN n.ClearedBy"
                       " ELSE '(' || n.ClearedBy || ') ' || ") + platform::personNameSql(u"u", false) + QStringLiteral(" END,"
                       " n.ClearRemarks "
                       "FROM Cardio..tbHrtDischargeNotice n "
                       "LEFT JOIN Patient_Data..tbPatient p ON p.IdNum = n.IdNum "
                       "LEFT JOIN Patient_Data..tbMaster m ON m.HospNum = p.HospNum "
                       "LEFT JOIN Build_File..tbCoDoctor d ON d.DoctorID = p.AttendingDr1 "
                       "LEFT JOIN Password..tbPasswordMain u ON u.EmployeeID = n.ClearedBy "
                       "WHERE n.IdNum = ?"),
        {argTrimmed(args, 0)});
    return named(rows,
                 {QStringLiteral("LastName"), QStringLiteral("FirstName"), QStringLiteral("MiddleName"), QStringLiteral("HospNum"),
                  QStringLiteral("IdNum"), QStringLiteral("AdmDate"), QStringLiteral("RoomID"), QStringLiteral("Doctor"),
                  QStringLiteral("NoticeDate"), QStringLiteral("OrderedDate"), QStringLiteral("DischargeNurse"), QStringLiteral("Remarks"),
                  QStringLiteral("ClearDate"), QStringLiteral("UserID"), QStringLiteral("ClearRemarks")},
                 {5, 8, 9, 12});
}

// Stamps the open notice of the admission cleared now by the employee. An
// admission without an open notice is refused, so a clearance never lands nowhere.
Rows clearPatientForDischarge(Connection& c, const QVariantList& args)
{
    requireArgumentCount(QStringLiteral("spCardio_ClearPatientForDischarge"), args, {3});
    const int cleared = c.execute(QStringLiteral("UPDATE Cardio..tbHrtDischargeNotice SET ClearDate = ?, ClearedBy = ?, ClearRemarks = ? "
                                                 "WHERE IdNum = ? AND ClearDate IS NULL"),
                                  {c.serverNow(), argTrimmed(args, 1), argText(args, 2), argTrimmed(args, 0)});
    if (cleared == 0)
        throw DbError(QStringLiteral("Admission %1 has no discharge notice waiting for clearance.").arg(argTrimmed(args, 0)));
    return {};
}

} // namespace

QUELLIX_PROCEDURE("Cardio..Sp_HrtCommunication", communication);
QUELLIX_PROCEDURE("Cardio..sp_HrtRevokeNursingRequest", revokeNursingRequest);
QUELLIX_PROCEDURE("LABORATORY..Lab_CheckWithPending", checkWithPending);
QUELLIX_PROCEDURE("Cardio..spCardio_LoadDischargeNotice", loadDischargeNotice);
QUELLIX_PROCEDURE("Cardio..spCardio_LoadDischargeNoticePatient", loadDischargeNoticePatient);
QUELLIX_PROCEDURE("Cardio..spCardio_ClearPatientForDischarge", clearPatientForDischarge);

} // namespace server
