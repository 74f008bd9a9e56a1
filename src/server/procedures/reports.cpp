// The procedures of the report windows.
#include "platform/core/date_text.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/procedures.h"

namespace {

using namespace platform::db;

// The sections a transaction report can be run for: the active revenue codes of the department.
Rows listSection(Connection& c, const QVariantList& args)
{
    platform::db::requireArgumentCount(QStringLiteral("spHrt_ListSection"), args, {0});
    return c.query(QStringLiteral("SELECT RevenueID AS SectionID, ItemName AS SectionName FROM Build_File..tbCoRevenueCode "
                                  "WHERE HSActive = 'Y' AND RecordStatus = 'A' ORDER BY RevenueID"));
}

// Stages the in-patients admitted on or before the day ("yyyy/mm/dd") and still
// admitted at its end, under the run's key, for that run's census report;
// runs staged more than a day ago are cleared first.
Rows stageCensus(Connection& c, const QVariantList& args)
{
    requireArgumentCount(QStringLiteral("sp_adm_census"), args, {2});
    const QDate day = QDate::fromString(argTrimmed(args, 0), QStringLiteral("yyyy/MM/dd"));
    if (!day.isValid())
        throw DbError(QStringLiteral("The census day \"%1\" is no date (yyyy/mm/dd).").arg(argText(args, 0)));
    const QString run = argRequired(args, 1, "RunKey");
    const QDateTime now = c.serverNow();
    const QDateTime next(day.addDays(1), QTime(0, 0));
    c.execute(QStringLiteral("DELETE FROM Patient_Data..tbCensusStaging WHERE StagedAt < ?"), {now.addDays(-1)});
    c.execute(QStringLiteral("INSERT INTO Patient_Data..tbCensusStaging (RunKey, StagedAt, StationID, RoomID, IdNum, HospNum, AdmDate, AttendingDr1) "
                             "SELECT ?, ?, r.StationID, a.RoomID, a.IdNum, a.HospNum, a.AdmDate, a.AttendingDr1 "
                             "FROM Patient_Data..tbPatient a LEFT JOIN Build_File..tbCoRoom r ON r.RoomID = a.RoomID "
                             "WHERE a.AdmDate < ? AND (a.DischargeDate IS NULL OR a.DischargeDate >= ?)"),
              {run, now, next, next});
    return {};
}

} // namespace

QUELLIX_PROCEDURE("Cardio..spHrt_ListSection", listSection);
QUELLIX_PROCEDURE("Patient_Data..sp_adm_censusallpatient", stageCensus);
QUELLIX_PROCEDURE("Patient_Data..sp_adm_censusbystation", stageCensus);
