// Procedures of the main window and user administration.
#include "platform/core/person_name.h"
#include "platform/db/connection.h"
#include "platform/db/procedures.h"
#include "platform/db/text_match.h"

namespace server {
namespace {

using namespace platform::db;

// One row per right granted to that employee (column RightsID), read from the
// employee's own rights row, so two workstations never see each other's rights.
Rows getSavedUserRights(Connection& c, const QVariantList& args)
{
    requireArgumentCount(QStringLiteral("spHeart_GetSavedUserRights"), args, {1});
    const Rows saved = c.query(QStringLiteral("SELECT EmployeeRights FROM Cardio..tbHeartUserRights WHERE EmployeeID = ?"), {argKey(args, 0)});
    Rows out({QStringLiteral("RightsID")}, {});
    if (!saved.empty())
        for (const QString& id : saved.first().text(u"EmployeeRights").split('|', Qt::SkipEmptyParts))
            out.append({id.trimmed()});
    return out;
}

// Active accounts whose code or last name begins with the text; every account
// of this employee file belongs to the department, so the department code
// only has to be given.
Rows searchHSUsers(Connection& c, const QVariantList& args)
{
    requireArgumentCount(QStringLiteral("spHeart_SearchHSUsers"), args, {2});
    const QString text = escapeLike(argTrimmed(args, 1).toLower()) + '%';
    return c.query(QStringLiteral("SELECT EmployeeID, ") + platform::personNameSql(u"") + QStringLiteral(" "
                                  "AS EmployeeName, COALESCE(Position, '') AS Position FROM Password..tbPasswordMain "
                                  "WHERE Status = 'A' AND (EmployeeID LIKE ? ESCAPE '\\' OR lower(LastName) LIKE ? ESCAPE '\\') "
                                  "ORDER BY LastName, FirstName, EmployeeID"),
                   {text, text});
}

// Inserts or replaces the employee's rights text, stamped with who saved it.
Rows saveUserRights(Connection& c, const QVariantList& args)
{
    requireArgumentCount(QStringLiteral("spHeart_SaveUserRights"), args, {3});
    const QString employee = argKey(args, 0);
    // No rights granted is an empty text, never a null.
    const QString rights = argText(args, 1).isNull() ? QStringLiteral("") : argText(args, 1);
    const QVariantList values{rights, argText(args, 2), c.serverNow(), employee};
    if (c.execute(QStringLiteral("UPDATE Cardio..tbHeartUserRights SET EmployeeRights = ?, UpdatedBy = ?, UpdatedAt = ? WHERE EmployeeID = ?"),
                  values)
        == 0)
        c.execute(QStringLiteral("INSERT INTO Cardio..tbHeartUserRights (EmployeeRights, UpdatedBy, UpdatedAt, EmployeeID) VALUES (?, ?, ?, ?)"),
                  values);
    return {};
}

// Gives the employee every right of the catalogue (the first administrator's account).
Rows grantAllRights(Connection& c, const QVariantList& args)
{
    requireArgumentCount(QStringLiteral("spHeart_GrantAllRights"), args, {1});
    const Rows catalogue = c.query(QStringLiteral("SELECT itemid FROM Cardio..tbHeartUserSettings ORDER BY itemid"));
    QString rights;
    for (int i = 0; i < catalogue.size(); ++i)
        rights += '|' + catalogue[i].text(0).trimmed();
    return saveUserRights(c, {args[0], rights, args[0]});
}

// One audit line, stamped with the server's time.
Rows logUserUpdate(Connection& c, const QVariantList& args)
{
    requireArgumentCount(QStringLiteral("spBuild_LogUserUpdate"), args, {3});
    c.execute(QStringLiteral("INSERT INTO Build_File..tbBuildUserLog (EmployeeID, ModuleName, Description, LogDate) VALUES (?, ?, ?, ?)"),
              {argText(args, 0), argText(args, 1), argText(args, 2), c.serverNow()});
    return {};
}

// SELECT COUNT(*) FROM Station..tbNurseCommunicationFile WHERE RevenueID = 'HS' AND RecordStatus = 'W'
// (index ixNurseCommWaiting).
Rows checkPending(Connection& c, const QVariantList& args)
{
    requireArgumentCount(QStringLiteral("sp_HrtCheckPending"), args, {0});
    return c.query(QStringLiteral("SELECT COUNT(*) AS TotalPending FROM Station..tbNurseCommunicationFile "
                                  "WHERE RevenueID = 'HS' AND RecordStatus = 'W'"));
}

// SELECT RequestNum FROM Cardio..tbHrtPrepaidRequest WHERE RevenueID = ? AND RecordStatus = 'W' LIMIT 1
// (index ixPrepaidWaiting): the caller only asks whether one waits.
Rows checkPrepaidRequest(Connection& c, const QVariantList& args)
{
    requireArgumentCount(QStringLiteral("spCardio_CheckPrepaidRequest"), args, {1});
    return c.query(QStringLiteral("SELECT RequestNum FROM Cardio..tbHrtPrepaidRequest WHERE RevenueID = ? AND RecordStatus = 'W' LIMIT 1"),
                   {argText(args, 0)});
}

// SELECT COUNT(*) FROM Cardio..tbHrtDischargeNotice WHERE ClearDate IS NULL (index ixDischargeNoticeOpen).
Rows loadDischargeNoticeCount(Connection& c, const QVariantList& args)
{
    requireArgumentCount(QStringLiteral("spCardio_LoadDischargeNoticeCount"), args, {0});
    return c.query(QStringLiteral("SELECT COUNT(*) AS recCount FROM Cardio..tbHrtDischargeNotice WHERE ClearDate IS NULL"));
}

} // namespace

QUELLIX_PROCEDURE("CARDIO..spHeart_GetSavedUserRights", getSavedUserRights);
QUELLIX_PROCEDURE("CARDIO..spHeart_SearchHSUsers", searchHSUsers);
QUELLIX_PROCEDURE("CARDIO..spHeart_SaveUserRights", saveUserRights);
QUELLIX_PROCEDURE("CARDIO..spHeart_GrantAllRights", grantAllRights);
QUELLIX_PROCEDURE("BUILD_FILE..spBuild_LogUserUpdate", logUserUpdate);
QUELLIX_PROCEDURE("Cardio..sp_HrtCheckPending", checkPending);
QUELLIX_PROCEDURE("cardio..spCardio_CheckPrepaidRequest", checkPrepaidRequest);
QUELLIX_PROCEDURE("Cardio..spCardio_LoadDischargeNoticeCount", loadDischargeNoticeCount);

} // namespace server
