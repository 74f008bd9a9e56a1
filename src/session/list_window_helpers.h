#pragma once
// What the list windows (a grid of rows to choose from, a few buttons) build
// and wire alike.
#include "platform/db/rows.h"

#include <QString>
#include <QVariantList>
#include <functional>
#include <optional>
#include <span>

class QKeyEvent;
class QLineEdit;
class QObject;
class QWidget;

namespace platform::db {
class Connection;
class DbError;
} // namespace platform::db

namespace platform::ui {
class FlexGrid;
class ToolbarButton;
} // namespace platform::ui

namespace session {

// The picture button beside a list's search box, "tlbbtnSearch".
platform::ui::ToolbarButton* searchButton(QWidget* parent);

// The list's grid, with no fixed columns.
platform::ui::FlexGrid* listGrid(QWidget* parent, const QString& objectName, const QString& accessibleName);

// Widths in twips from the first column, each widened where a text of the
// column would not show whole; widths past the last column are ignored.
void setColWidths(platform::ui::FlexGrid& grid, std::span<const int> twips);

// Stretches the selection over the whole current row. `busy` guards against
// the cell changes this makes re-entering; answers false when it did nothing.
bool selectWholeRow(platform::ui::FlexGrid& grid, bool& busy);

// A double click or Enter on the grid chooses its current row.
void chooseOnDoubleClickOrEnter(platform::ui::FlexGrid& grid, QObject* context, std::function<void()> choose);

// A key pressed in a list's search box: Enter searches, Down goes to the
// list, a printable key is typed in upper case where the workstation says so.
// Answers true when the key was taken; Escape is left to the window.
bool searchBoxKey(QLineEdit& box, const QKeyEvent& key, const std::function<void()>& search, const std::function<void()>& toList);

// The procedure's rows; nothing when it failed, after saying why.
std::optional<platform::db::Rows> callOrShowError(platform::db::Connection& connection, const QString& procedure,
                                                  const QVariantList& args = {});

} // namespace session
