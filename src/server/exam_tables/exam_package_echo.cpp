/*
 * Declares the row and writer of each echo layout, and serves the procedures that stage the
 * printed reports and keep the adult heart rate. One list of names per layout gives the table's
 * columns, the writer's arguments and the staged row's columns, so a change to the list reaches
 * all three. For a print, the writer's values are cut down to the staging values and staged, and
 * the heart rate follows with type 1, because that step updates lines that must already be there.
 */
#include "server/exam_tables/exam_package_echo.h"

#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/procedures.h"
#include "server/staging.h"

namespace server::exam {

using platform::db::Connection;
using platform::db::Rows;

// Pads the number to two digits: 1 gives "Value01" and 78 gives "Value78". A count of zero gives
// an empty list.
QStringList packageEchoValueColumns(int count)
{
    QStringList out;
    for (int n = 1; n <= count; ++n)
        out << QStringLiteral("Value%1").arg(n, 2, 10, QLatin1Char('0'));
    return out;
}

namespace {

// 89 names: the request number, 78 measurements and ten more. The order is that of the call, so a
// name moved here moves the value it receives.
const QStringList& adultArgs()
{
    static const QStringList args = QStringList{"RequestNum"} + packageEchoValueColumns(78)
                                    + QStringList{"ResultDate", "Height", "Weight", "BP", "CaseNum", "CassetteNum", "Diagnosis", "EchoIndex",
                                                  "EchoType", "Technician"};
    return args;
}

// 53 names. The layout's index and name must stay the last two, because the staging cuts them off
// by position.
const QStringList& pediaArgs()
{
    static const QStringList args = QStringList{"RequestNum"} + packageEchoValueColumns(43)
                                    + QStringList{"ResultDate", "Height", "Weight", "HR", "BP", "CaseNum", "CassetteNum", "EchoIndex", "echotype"};
    return args;
}

} // namespace

const Writer& packageEchoAdultWriter()
{
    static const Table table = textTable(QStringLiteral("Cardio..tbHrt_ExamEcho_Adult"), QStringLiteral("RequestNum"), adultArgs());
    static const Writer writer{QStringLiteral("Cardio..sp_HrtExamEcho_AdultNew"), &table, adultArgs(), true};
    return writer;
}

const Writer& packageEchoPediaWriter()
{
    static const Table table = textTable(QStringLiteral("Cardio..tbHrt_ExamEcho_Pedia"), QStringLiteral("RequestNum"), pediaArgs());
    static const Writer writer{QStringLiteral("Cardio..sp_HrtExamEcho_Pedia"), &table, pediaArgs(), true};
    return writer;
}

// Drops the leading mode: 90 writer values become the 89 that stageAdult expects.
QVariantList packageEchoAdultStaging(const QVariantList& writerArgs) { return writerArgs.mid(1); }

// Skips the mode and leaves out the last two values: from 54 writer values it takes 51, starting
// at the second, which matches the 51 columns stagePedia passes.
QVariantList packageEchoPediaStaging(const QVariantList& writerArgs) { return writerArgs.mid(1, writerArgs.size() - 3); }

namespace {

const WriterRegistration adult(packageEchoAdultWriter());
const WriterRegistration pedia(packageEchoPediaWriter());

// One staged row of the report's table, its columns those of the values.
Rows stage(Connection& c, const QString& procedure, const QString& table, const QStringList& columns, const QVariantList& args)
{
    // Checked first, so the loop below has one argument for each column.
    platform::db::requireArgumentCount(procedure, args, {int(columns.size())});
    QVariantMap row;
    for (int i = 0; i < columns.size(); ++i)
        row.insert(columns[i], platform::db::argText(args, i));
    server::stageRow(c, table, row);
    return {};
}

// Every value the adult row takes, as the form shows it.
Rows stageAdult(Connection& c, const QVariantList& args)
{
    return stage(c, kPackageEchoAdultStaging, QStringLiteral("Cardio..tbHrt_ExamEcho_Adult_Rep"), adultArgs(), args);
}

// The pediatric row's values without the layout's index and name.
Rows stagePedia(Connection& c, const QVariantList& args)
{
    return stage(c, kPackageEchoPediaStaging, QStringLiteral("Cardio..tbHrt_ExamEcho_Pedia_Rep"), pediaArgs().mid(0, pediaArgs().size() - 2),
                 args);
}

// The procedure names are spelled out again here and must match kPackageEchoAdultStaging and
// kPackageEchoPediaStaging, which the handlers use for their argument check.
QUELLIX_STAGING_PROCEDURE("Cardio..sp_HrtExamEcho_Adult_RepNew", "Cardio..tbHrt_ExamEcho_Adult_Rep", stageAdult);
QUELLIX_STAGING_PROCEDURE("Cardio..sp_HrtExamEcho_Pedia_Rep", "Cardio..tbHrt_ExamEcho_Pedia_Rep", stagePedia);

// A save keeps the rate as the result's; a print puts it into the lines
// this workstation staged for the request, which its report reads.
Rows updateHeartRate(Connection& c, const QVariantList& args)
{
    platform::db::requireArgumentCount(kPackageEchoHeartRate, args, {3});
    bool number = false;
    // A text that is no number converts to 0, which is also the type of a save; the flag keeps
    // such a text from being taken for one.
    const int type = platform::db::argTrimmed(args, 2).toInt(&number);
    if (!number || (type != 0 && type != 1))
        throw platform::db::DbError(QStringLiteral("%1: the type must be 0 or 1, not '%2'.").arg(kPackageEchoHeartRate, platform::db::argText(args, 2)));
    const QString request = platform::db::argRequired(args, 0, "RequestNum");
    // The save inserts or changes the request's row in the info table. The print changes staged
    // lines only, so without a line staged by this workstation for the request it changes nothing
    // and raises no error.
    if (type == 0)
        c.execute(upsertStatement(kPackageEchoHeartRateTable, QStringLiteral("RequestNum"), {QStringLiteral("RequestNum"), QStringLiteral("ResultHR")}),
                  {request, platform::db::argText(args, 1)});
    else
        c.execute(QStringLiteral("UPDATE Cardio..tbHrt_ExamEcho_Adult_Rep SET PrintHR = ? WHERE TRIM(RequestNum) = ? "
                                 "AND WorkstationKey = (SELECT WorkstationKey FROM Cardio..vwThisWorkstation)"),
                  {platform::db::argText(args, 1), request});
    return {};
}

QUELLIX_PROCEDURE("Cardio..sp_Hrt_UpdateAdditionalInfo_EchoAdult", updateHeartRate);

} // namespace

} // namespace server::exam
