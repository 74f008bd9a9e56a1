#pragma once
// Tables that a print fills for its template (report staging) are shared by
// every workstation. Each staged row carries the key of the workstation that
// staged it, and a staged template reads only the rows whose key
// Cardio..vwThisWorkstation answers on its own connection.
//
// A staging table holds, besides its own columns, WorkstationKey KEYTEXT
// NOT NULL and StagedAt DATETIME NOT NULL. Its staging procedure is declared
// with QUELLIX_STAGING_PROCEDURE, which first removes what this workstation
// staged there before, so a print that failed to clean up never shows in the
// next one. Cardio..sp_hrtClearStaging, given the staging procedure's name,
// removes this workstation's rows of its table and any row staged more than a
// day ago (a workstation killed while printing).
#include "platform/db/procedures.h"

#include <QVariantMap>

namespace server {

// Adds one row to a staging table under this workstation's key and the server's clock.
void stageRow(platform::db::Connection& c, const QString& table, const QVariantMap& values);

struct StagingRegistration {
    StagingRegistration(const char* procedure, const char* table, platform::db::Procedure stage);
};

} // namespace server

// QUELLIX_STAGING_PROCEDURE("Cardio..sp_x_Rep", "Cardio..tbX_Rep", fn);
#define QUELLIX_STAGING_PROCEDURE(name, table, fn) \
    static const ::server::StagingRegistration QUELLIX_DB_CONCAT(quellixStaging_, __LINE__)(name, table, fn)
