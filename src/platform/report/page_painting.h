#pragma once
// Painting what the placing put on a page: runs of whole rows, the windows
// of a row that runs over pages, and the lines of a band the pages cut.
#include "platform/report/page_placing.h"

class QPainter;

namespace platform::report::layout {

// Paints what `placed` shows of the table, its page's top at the painter's origin.
void paintPlaced(QPainter& p, const Table& table, const Placed& placed);

// Draws the lines of a text that window `w`, below its top, holds, so that
// a line at the edge of two pages is drawn on one of them only.
void drawLines(QPainter& p, const QTextDocument& doc, const Window& w);

} // namespace platform::report::layout
