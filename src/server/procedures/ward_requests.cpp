// Procedures of the wards' drug and supply requests and of the registered
// out-patient search.
#include "platform/core/money.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/procedures.h"
#include "platform/db/text_match.h"

#include <QRegularExpression>

namespace server {
namespace {

using namespace platform::db;

// The number a quantity text begins with ("1/2" is 1), as the amount was priced.
QString leadingQuantity(const QString& text)
{
    static const QRegularExpression number(QStringLiteral(R"(^\s*(\d*\.?\d*))"));
    return platform::Money::fromText(number.match(text).captured(1)).toText();
}

// One waiting log-book line of a ward's drug or supply request. The line's
// request number is drawn first: that draw holds the counter's row until the
// caller commits, so two workstations posting at once post one after the
// other. Arguments 12, 17 and 19 to 22 mean nothing to this server.
Rows appendNurseLogBook(Connection& c, const QVariantList& args)
{
    requireArgumentCount(QStringLiteral("Nurse_AppendNurseLogBook"), args, {22});
    const QString requestNum = QString::number(c.nextCounter(QStringLiteral("WardLogNum")));
    const QDateTime requested = argMoment(args, 8);
    if (!requested.isValid())
        throw DbError(QStringLiteral("Nurse_AppendNurseLogBook: invalid request date '%1'.").arg(argText(args, 8)));
    return c.query(QStringLiteral("INSERT INTO Station..tbNurseLogBook (HospNum, IdNum, PatientType, ItemID, Amount, Quantity, "
                                  "RequestedQuantity, Frequency, RevenueID, RequestDate, SectionID, AttendingDr1, RequestBy, Remarks, "
                                  "Description, DepartmentID, GenericMark, RequestNum) "
                                  "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) RETURNING LineID"),
                   {argTrimmed(args, 0), argRequired(args, 1, "IdNum"), argTrimmed(args, 2), argRequired(args, 3, "ItemID"),
                    argMoney(args, 4), leadingQuantity(argText(args, 5)), argText(args, 5), argText(args, 6),
                    argRequired(args, 7, "RevenueID"), requested, argTrimmed(args, 9), argTrimmed(args, 10), argTrimmed(args, 12),
                    argText(args, 13), argText(args, 14), argTrimmed(args, 15), argTrimmed(args, 17), requestNum});
}

// The admission's lines of the item and section that are not revoked: how
// many came after line `afterLine`, and the last one's key (0 when none).
Rows logBookLinesAfter(Connection& c, const QVariantList& args)
{
    requireArgumentCount(QStringLiteral("Nurse_LogBookLinesAfter"), args, {4});
    const Rows r = c.query(QStringLiteral("SELECT COUNT(CASE WHEN LineID > ? THEN 1 END) AS Lines, COALESCE(MAX(LineID), 0) AS LastLine "
                                          "FROM Station..tbNurseLogBook WHERE IdNum = ? AND ItemID = ? AND RevenueID = ? "
                                          "AND COALESCE(RecordStatus, '') <> 'R'"),
                           {argTrimmed(args, 3).toLongLong(), argKey(args, 0), argKey(args, 1), argKey(args, 2)});
    return r;
}

// Out-patient visits by last name (leading letters) or by admission number;
// flag "1" keeps registrations neither revoked nor discharged. At most 100 rows.
Rows registeredOpd(Connection& c, const QVariantList& args)
{
    requireArgumentCount(QStringLiteral("spGlobal_RegisteredOPD"), args, {3});
    const QString criteria = argTrimmed(args, 2);
    QString where;
    QVariantList params;
    if (argTrimmed(args, 1) == QLatin1String("1")) {
        where = QStringLiteral("o.IdNum = ?");
        params << criteria;
    } else {
        where = QStringLiteral("m.LastName >= ? AND m.LastName < ?");
        params << prefixRange(criteria);
    }
    if (argTrimmed(args, 0) == QLatin1String("1"))
        where += QStringLiteral(" AND o.DcrDate IS NULL AND COALESCE(TRIM(o.OPDStatus), '') <> 'R'");
    return c.query(QStringLiteral("SELECT o.IdNum, m.LastName, m.FirstName, m.MiddleName, o.AdmDate, o.HospNum, o.AccountNum, co.Company, "
                                  "o.DcrDate, o.BillingDate, m.Sex, m.BirthDate, CAST(NULL AS VARCHAR(10)) AS Age, m.HouseStreet, "
                                  "m.Barangay, m.Town, m.Province, m.CivilStatus "
                                  "FROM Patient_Data..tbOutPatient o JOIN Patient_Data..tbMaster m ON m.HospNum = o.HospNum "
                                  "LEFT JOIN Build_File..tbCoCompany co ON co.AccountNum = o.AccountNum WHERE ")
                       + where + QStringLiteral(" ORDER BY m.LastName, m.FirstName, o.IdNum LIMIT 100"),
                   params);
}

} // namespace

QUELLIX_PROCEDURE("STATION..Nurse_AppendNurseLogBook", appendNurseLogBook);
QUELLIX_PROCEDURE("STATION..Nurse_LogBookLinesAfter", logBookLinesAfter);
QUELLIX_PROCEDURE("RADIOLOGY..spGlobal_RegisteredOPD", registeredOpd);

} // namespace server
