/*
 * Moves one request's 2-D echo study between its stored row and the bound boxes; a load takes the
 * first row found, and a save calls the writer's procedure.
 */
#include "results/echo/cls_2d_echo.h"

#include "server/exam_tables/exam_2d_echo.h"

namespace results {

cls2DEcho::cls2DEcho() : StudyBinding(server::exam::echo2dWriter()) {}

bool cls2DEcho::Search2dEcho(const QString& strRequestNumber2find) const
{
    const auto rows = stored(strRequestNumber2find);
    if (rows.empty())
        return false;
    load(rows.first());
    return true;
}

void cls2DEcho::Save2DEcho(platform::db::Connection& c) const { c.call(writer().procedure, arguments(QString())); }

} // namespace results
