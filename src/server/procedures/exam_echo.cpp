// The adult echo study's save: the study row as sent, dated with the result
// date of the request's log book, which the same save has just written.
#include "platform/db/connection.h"
#include "platform/db/procedures.h"
#include "server/exam_tables/exam_echo.h"

namespace server {

using namespace platform::db;

namespace {

Rows addEcho(Connection& c, const QVariantList& args)
{
    const exam::Writer& writer = exam::echoWriter();
    exam::writeRow(writer, c, args);
    const QString requestNum = argRequired(args, 0, "RequestNum");
    c.execute(QStringLiteral("UPDATE Cardio..tbHrtAddEcho SET StudyDate = "
                             "(SELECT ResultDate FROM Cardio..tbHrtLogBook WHERE RequestNum = ?) WHERE RequestNum = ?"),
              {requestNum, requestNum});
    return {};
}

} // namespace

QUELLIX_PROCEDURE("Cardio..sp_hrtaddecho", addEcho);

} // namespace server
