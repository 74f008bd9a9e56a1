/*
 * Shared building blocks for windows that pair a search box with a result grid: creating the
 * widgets, sizing columns, selecting rows, handling keys and calling procedures. The functions
 * keep no state of their own; what has to last, such as the busy flag, belongs to the caller.
 */
#include "session/list_window_helpers.h"

#include "platform/db/connection.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/handler_guard.h"
#include "platform/ui/modal.h"
#include "platform/ui/msg_box.h"
#include "platform/ui/toolbar_button.h"
#include "session/session.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyle>
#include <algorithm>

namespace session {

using namespace platform::ui;

namespace {
// The room a cell needs beside its text, in pixels (both margins and the grid line).
constexpr int kCellPadding = 8;
} // namespace

platform::ui::ToolbarButton* searchButton(QWidget* parent)
{
    auto* button = new platform::ui::ToolbarButton(parent);
    button->setObjectName(QStringLiteral("tlbbtnSearch"));
    // The icon comes from the parent's style, so parent must not be null.
    button->setIcon(parent->style()->standardIcon(QStyle::SP_FileDialogContentsView));
    button->setToolTipText(QStringLiteral("Search"));
    button->setAccessibleName(QStringLiteral("Search"));
    return button;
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
    // Heading rows and data rows can differ in font, so each is measured with its own.
    const QFontMetrics header(grid.horizontalHeader()->font());
    const QFontMetrics cells(grid.font());
    for (int c = 0; c < int(twips.size()) && c < grid.Cols(); ++c) {
        int widest = 0;
        // A hidden column stays hidden; a shown one is never narrower than its texts.
        for (int r = 0; twips[c] > 0 && r < grid.Rows(); ++r)
            widest = std::max(widest, (r < grid.FixedRows() ? header : cells).horizontalAdvance(grid.TextMatrix(r, c)));
        // The given width is a minimum: 600 stays 600 unless the widest text plus padding needs
        // more, say 900. A widest of 0 means a hidden column or one without text, and the given
        // width is used as it is.
        grid.setColWidth(c, widest ? std::max(twips[c], pixelsToTwips(widest + kCellPadding)) : twips[c]);
    }
}

bool selectWholeRow(FlexGrid& grid, bool& busy)
{
    // Moving the selection can bring a grid handler back into this function. The flag ends that
    // nested call with false, so only the outer call returns true.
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
    // Both connections end when context is destroyed, so choose may use what context owns.
    QObject::connect(&grid, &FlexGrid::DblClick, context, choose);
    QObject::connect(&grid, &FlexGrid::KeyPress, context, [choose](int key) {
        if (key == 13)
            choose();
    });
}

std::optional<platform::db::Rows> callOrShowError(platform::db::Connection& connection, const QString& procedure, const QVariantList& args)
{
    // An empty optional means the call failed, whereas a call that found nothing returns an
    // optional holding zero rows.
    std::optional<platform::db::Rows> rows;
    guarded([&] { rows = connection.call(procedure, args); });
    return rows;
}

bool searchBoxKey(QLineEdit& box, const QKeyEvent& key, const std::function<void()>& search, const std::function<void()>& toList)
{
    // True means the key has been dealt with and should go no further; false leaves it to the line
    // edit.
    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: search(); return true;
    case Qt::Key_Down: toList(); return true;
    default: break;
    }
    const QString text = key.text();
    const auto& keys = state().gKeyPress;
    if (keys && text.size() == 1 && text[0].isPrint()) {
        // insert() replaces selected text, just as ordinary typing does.
        box.insert(QChar(keys->AllUppers(text[0].unicode())));
        return true;
    }
    return false;
}

} // namespace session
