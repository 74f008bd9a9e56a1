/*
 * Checks that one statement written with database-qualified names is rewritten to suit each
 * backend, and that a procedure's many spellings reduce to one. Each SQL text goes through
 * mapNames once for PostgreSQL and once for SQLite and is compared whole, so an unwanted change
 * elsewhere in the text fails too.
 */
#include "platform/db/names.h"

#include <gtest/gtest.h>

using platform::db::Backend;
using platform::db::mapNames;
using platform::db::normalisedName;

TEST(NameMapping, EverySpellingReachesTheSameObject)
{
    struct Case {
        const char* sql;
        const char* postgres;
        const char* sqlite;
    };
    // Only the qualifier is rewritten; the table keeps its case. Cardio becomes cardio on
    // PostgreSQL but main on SQLite, while Build_File and PATIENT_DATA become build_file and
    // patient_data on both.
    const Case cases[] = {
        {"select * from Cardio..tbHrtMaster", "select * from cardio.tbHrtMaster", "select * from main.tbHrtMaster"},
        {"SELECT * FROM CARDIO..TBHRTMASTER", "SELECT * FROM cardio.TBHRTMASTER", "SELECT * FROM main.TBHRTMASTER"},
        {"select * from Cardio.dbo.tbHrtMaster", "select * from cardio.tbHrtMaster", "select * from main.tbHrtMaster"},
        {"select * from tbHrtMaster", "select * from tbHrtMaster", "select * from tbHrtMaster"},
        {"select x from Build_File..tbCoHsExam e join PATIENT_DATA.dbo.tbMaster m on e.a = m.b",
         "select x from build_file.tbCoHsExam e join patient_data.tbMaster m on e.a = m.b",
         "select x from build_file.tbCoHsExam e join patient_data.tbMaster m on e.a = m.b"},
        // Aliases and literals that look like qualifiers stay as they are.
        {"select m.HospNum from tbMaster m where m.x = 'Cardio..tbX'", "select m.HospNum from tbMaster m where m.x = 'Cardio..tbX'",
         "select m.HospNum from tbMaster m where m.x = 'Cardio..tbX'"},
        {"select 1 -- Cardio..x\n", "select 1 -- Cardio..x\n", "select 1 -- Cardio..x\n"},
        {"select 'it''s' from Station..t", "select 'it''s' from station.t", "select 'it''s' from station.t"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(mapNames(QString::fromUtf8(c.sql), Backend::PostgreSQL).toStdString(), c.postgres) << c.sql;
        EXPECT_EQ(mapNames(QString::fromUtf8(c.sql), Backend::SQLite).toStdString(), c.sqlite) << c.sql;
    }
}

TEST(NameMapping, ProcedureNamesNormalise)
{
    // Case, the dbo part and outer blanks all drop out, and a name with no qualifier is given
    // cardio.
    for (const char* name : {"Cardio..sp_hrtaddbill", "CARDIO..SP_HRTADDBILL", "Cardio.dbo.sp_HrtAddBill", "sp_hrtaddbill",
                             " cardio..sp_hrtaddbill "})
        EXPECT_EQ(normalisedName(QString::fromUtf8(name)), QStringLiteral("cardio.sp_hrtaddbill")) << name;
    // A name that brings its own database keeps it instead of getting cardio.
    EXPECT_EQ(normalisedName(QStringLiteral("Build_File..sp_Build_GetExecutivePackage")),
              QStringLiteral("build_file.sp_build_getexecutivepackage"));
}
