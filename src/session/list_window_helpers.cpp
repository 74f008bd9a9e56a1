#include "session/list_window_helpers.h"

#include "platform/db/connection.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/handler_guard.h"

#include <QPushButton>

namespace session {

using namespace platform::ui;

QPushButton* listButton(QWidget* parent, const char* objectName, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(objectName));
    b->setAutoDefault(false);
    return b;
}

FlexGrid* listGrid(QWidget* parent, const QString& objectName, const QString& accessibleName)
{
    auto* grid = new FlexGrid(parent);
    grid->setObjectName(objectName);
    grid->setAccessibleName(accessibleName);
    grid->setFixedCols(0);
    return grid;
}

void setColWidths(FlexGrid& grid, std::span<const int> twips)
{
    for (int c = 0; c < int(twips.size()) && c < grid.Cols(); ++c)
        grid.setColWidth(c, twips[c]);
}

bool selectWholeRow(FlexGrid& grid, bool& busy)
{
    if (busy)
        return false;
    busy = true;
    grid.setCol(0);
    grid.setColSel(grid.Cols() - 1);
    busy = false;
    return true;
}

void chooseOnDoubleClickOrEnter(FlexGrid& grid, QObject* context, std::function<void()> choose)
{
    QObject::connect(&grid, &FlexGrid::DblClick, context, choose);
    QObject::connect(&grid, &FlexGrid::KeyPress, context, [choose](int key) {
        if (key == 13)
            choose();
    });
}

std::optional<platform::db::Rows> callOrShowError(platform::db::Connection& connection, const QString& procedure, const QVariantList& args)
{
    std::optional<platform::db::Rows> rows;
    guarded([&] { rows = connection.call(procedure, args); });
    return rows;
}

} // namespace session
