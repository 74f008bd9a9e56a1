/*
 * Implements an editable grid whose last row is an entry row: when the user moves on from it with
 * something filled in, a fresh one is added below. ChargeGrid keeps the shape, locks, column kinds
 * and cursor, while the model holds the text and the delegate opens the editors. An edit runs
 * through edit, which emits EditStart, then createEditor, which notes the editor and the starting
 * text, then closeEditor, which emits KeyPress or LookUp. Cursor moves arrive in currentChanged,
 * which updates row_ and col_ before emitting EnterCell and CellChange.
 */
#include "platform/ui/charge_grid.h"

#include "platform/ui/flex_grid.h"
#include "platform/ui/grid_accessible.h"
#include "platform/ui/modal.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QStyledItemDelegate>

namespace platform::ui {

// Holds the text as rows of strings, each padded to cols_ entries, so setText may index a cell
// directly once the range is checked. Fixed rows and columns are ordinary cells here and count in
// row and column numbers.
class ChargeGridModel : public QAbstractTableModel {
public:
    explicit ChargeGridModel(ChargeGrid* grid) : QAbstractTableModel(grid), grid_(grid) {}

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(cells_.size()); }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : cols_; }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role == Qt::DisplayRole || role == Qt::EditRole)
            return text(index.row(), index.column());
        if (role == Qt::TextAlignmentRole && numeric.contains(index.column()))
            return int(Qt::AlignRight | Qt::AlignVCenter);
        if (role == Qt::BackgroundRole && grid_->isColumnLocked(index.column()))
            return QApplication::palette().alternateBase();
        return {};
    }

    bool setData(const QModelIndex& index, const QVariant& value, int role) override
    {
        if (role != Qt::EditRole)
            return false;
        setText(index.row(), index.column(), value.toString());
        return true;
    }

    // Header sections have the same numbers as model rows and columns, because the grid hides row
    // 0 and column 0 instead of leaving them out. The horizontal header therefore reads row 0, and
    // the vertical one column 0.
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (role != Qt::DisplayRole)
            return {};
        if (orientation == Qt::Horizontal)
            return fixedRows >= 1 ? text(0, section) : QVariant();
        return fixedCols >= 1 ? text(section, 0) : QVariant();
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        const Qt::ItemFlags base = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        // Fixed cells cannot be selected or edited. A locked column stays selectable, and stays
        // editable only when it allows picking; ChargeGrid::edit relies on that and then refuses
        // typing in it.
        if (index.row() < fixedRows || index.column() < fixedCols)
            return Qt::ItemIsEnabled;
        const int c = index.column();
        if (grid_->isColumnLocked(c) && !grid_->isColumnPickWhenLocked(c))
            return base;
        return base | Qt::ItemIsEditable;
    }

    // Out-of-range cells read as an empty string, so callers can ask without checking first.
    QString text(int r, int c) const
    {
        if (r < 0 || r >= cells_.size() || c < 0 || c >= cols_)
            return QString();
        return cells_[r].value(c);
    }

    void setText(int r, int c, const QString& value)
    {
        if (r < 0 || r >= cells_.size() || c < 0 || c >= cols_)
            return;
        cells_[r][c] = value;
        emit dataChanged(index(r, c), index(r, c));
        // The horizontal header shows row 0, and a change of cell data alone would not make it
        // repaint.
        if (r == 0)
            emit headerDataChanged(Qt::Horizontal, c, c);
    }

    // Grows or shrinks at the end; a negative count becomes 0. Going from 2 rows to 4 announces
    // rows 2 to 3. The begin and end calls must enclose the change, or the view's indexes no
    // longer match the cells.
    void setRows(int rows)
    {
        rows = std::max(rows, 0);
        const int now = int(cells_.size());
        if (rows > now) {
            beginInsertRows({}, now, rows - 1);
            cells_.resize(rows, QStringList());
            for (int r = now; r < rows; ++r)
                for (int c = 0; c < cols_; ++c)
                    cells_[r].append(QString());
            endInsertRows();
        } else if (rows < now) {
            beginRemoveRows({}, rows, now - 1);
            cells_.resize(rows);
            endRemoveRows();
        }
    }

    // Does not check the row; RemoveRow does so before calling.
    void removeRowAt(int r)
    {
        beginRemoveRows({}, r, r);
        cells_.remove(r);
        endRemoveRows();
    }

    // Widening pads existing rows with empty cells; narrowing discards the text of the columns cut
    // off.
    void setCols(int cols)
    {
        cols = std::max(cols, 0);
        if (cols > cols_) {
            beginInsertColumns({}, cols_, cols - 1);
            for (QStringList& row : cells_)
                while (row.size() < cols)
                    row.append(QString());
            cols_ = cols;
            endInsertColumns();
        } else if (cols < cols_) {
            beginRemoveColumns({}, cols, cols_ - 1);
            for (QStringList& row : cells_)
                row = row.mid(0, cols);
            cols_ = cols;
            endRemoveColumns();
        }
    }

    void refreshColumn(int c)
    {
        if (!cells_.isEmpty())
            emit dataChanged(index(0, c), index(int(cells_.size()) - 1, c));
    }

    int fixedRows = 1;
    int fixedCols = 1;
    QSet<int> numeric;

private:
    ChargeGrid* grid_;
    QVector<QStringList> cells_;
    int cols_ = 0;
};

// Opens a list for list columns and a box for the others; Enter ends the
// typing at once, so the grid's answer to it comes before the next key.
class ChargeGridDelegate : public QStyledItemDelegate {
public:
    explicit ChargeGridDelegate(ChargeGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        const int c = index.column();
        QWidget* editor = nullptr;
        if (grid_->kind(c) == ChargeGrid::Kind::List) {
            auto* combo = new QComboBox(parent);
            combo->addItems(grid_->columnItems(c));
            // activated comes from the user's pick, not from setCurrentIndex, so filling the combo
            // in setEditorData does not commit it. A pick is written and the editor closed at
            // once, without waiting for the focus to leave.
            connect(combo, &QComboBox::activated, this, [this, combo] {
                emit const_cast<ChargeGridDelegate*>(this)->commitData(combo);
                emit const_cast<ChargeGridDelegate*>(this)->closeEditor(combo, NoHint);
            });
            // Queued, because the view places and shows the combo only after createEditor returns.
            QMetaObject::invokeMethod(combo, &QComboBox::showPopup, Qt::QueuedConnection);
            editor = combo;
        } else {
            auto* box = new QLineEdit(parent);
            box->setFrame(false);
            // Lets through an optional minus, digits and at most one point, such as -12.5.
            // Unfinished text such as a lone minus also passes, and ColumnTotal skips it.
            if (grid_->kind(c) == ChargeGrid::Kind::Number)
                box->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?[0-9]*\\.?[0-9]*")), box));
            editor = box;
        }
        // A non-null editor_ tells the grid that an edit is under way. The starting text lets
        // closeEditor decide whether a look-up is due.
        grid_->editor_ = editor;
        grid_->editStartText_ = grid_->TextMatrix(index.row(), c);
        return editor;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        const QString text = index.data(Qt::EditRole).toString();
        // Text that is not in the list selects the first item, since findText gives -1 and that is
        // raised to 0.
        if (auto* combo = qobject_cast<QComboBox*>(editor))
            combo->setCurrentIndex(std::max(combo->findText(text), 0));
        else if (auto* box = qobject_cast<QLineEdit*>(editor); box && box->text().isEmpty())
            box->setText(text);
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        if (auto* combo = qobject_cast<QComboBox*>(editor))
            model->setData(index, combo->currentText(), Qt::EditRole);
        else if (auto* box = qobject_cast<QLineEdit*>(editor))
            model->setData(index, box->text(), Qt::EditRole);
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                auto* editor = static_cast<QWidget*>(object);
                emit commitData(editor);
                // SubmitModelCache is the sign by which the grid's closeEditor recognises Enter
                // and emits KeyPress(13).
                emit closeEditor(editor, SubmitModelCache);
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    ChargeGrid* grid_;
};

ChargeGrid::ChargeGrid(QWidget* parent) : QTableView(parent), model_(new ChargeGridModel(this))
{
    installGridAccessibility();
    setModel(model_);
    setItemDelegate(new ChargeGridDelegate(this));
    setSelectionMode(SingleSelection);
    setEditTriggers(AnyKeyPressed | DoubleClicked | EditKeyPressed);
    setTabKeyNavigation(true);
    setWordWrap(false);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setDefaultSectionSize(verticalHeader()->minimumSectionSize() + 6);
    // Goes through the grid's own setters, not the model's, so that column kinds, item lists and
    // hidden rows are set along with the cells.
    setCols(2);
    setRows(2);
}

int ChargeGrid::Cols() const { return model_->columnCount(); }
int ChargeGrid::Rows() const { return model_->rowCount(); }

void ChargeGrid::setCols(int cols)
{
    model_->setCols(cols);
    // Both lists keep the length of the column count, because keyListColumn indexes items_
    // directly. Added columns start as typed ones.
    kinds_.resize(Cols(), Kind::Typed);
    items_.resize(Cols());
    applyShape();
}

void ChargeGrid::setRows(int rows)
{
    model_->setRows(rows);
    fillEntryRow();
    applyShape();
}

void ChargeGrid::setFixedRows(int rows)
{
    fixedRows_ = std::max(rows, 0);
    model_->fixedRows = fixedRows_;
    applyShape();
}

void ChargeGrid::setFixedCols(int cols)
{
    fixedCols_ = std::max(cols, 0);
    model_->fixedCols = fixedCols_;
    applyShape();
}

void ChargeGrid::setColWidths(const QList<int>& twips)
{
    widths_ = QVector<int>(twips.begin(), twips.end());
    applyShape();
}

// Leaves the fixed rows and the entry row alone. With one fixed row and 5 rows, rows 1 to 3 can
// go, while 0 and 4 are ignored.
void ChargeGrid::RemoveRow(int row)
{
    if (row < fixedRows_ || row >= Rows() - 1)
        return;
    model_->removeRowAt(row);
    applyShape();
    // The view moved the cursor off a removed row and reported it; a cursor
    // below the row moved up with it.
    const QModelIndex current = currentIndex();
    if (current.isValid()) {
        row_ = current.row();
        col_ = current.column();
    }
}

// Removes the current line and returns true. On the entry row, which must stay, it empties just
// the given columns and returns false.
bool ChargeGrid::TakeBackLine(const QList<int>& entryColumns)
{
    const int row = row_;
    if (row >= fixedRows_ && row < Rows() - 1) {
        RemoveRow(row);
        return true;
    }
    for (int c : entryColumns)
        setTextMatrix(row, c, QString());
    return false;
}

// Brings headers, hidden rows and widths in line with the settings. In widths_ a missing entry
// leaves the width as it is, 0 hides the column and a positive value sets it. With one fixed
// column, widths 0, 900, 0 hide the row header, size column 1 from 900 twips and hide column 2.
void ChargeGrid::applyShape()
{
    horizontalHeader()->setVisible(fixedRows_ >= 1);
    verticalHeader()->setVisible(fixedCols_ >= 1 && widths_.value(0, -1) != 0);
    for (int r = 0; r < Rows(); ++r)
        setRowHidden(r, r == 0 && fixedRows_ >= 1);
    for (int c = 0; c < Cols(); ++c) {
        const int twips = widths_.value(c, -1);
        if (c == 0 && fixedCols_ >= 1) {
            setColumnHidden(0, true);
            if (twips > 0)
                verticalHeader()->setFixedWidth(twipsToPixels(twips));
            continue;
        }
        setColumnHidden(c, twips == 0);
        if (twips > 0)
            setColumnWidth(c, twipsToPixels(twips));
    }
}

void ChargeGrid::Refresh()
{
    applyShape();
    viewport()->update();
}

void ChargeGrid::setColumnList(int col, const QString& items)
{
    if (col < 0 || col >= Cols())
        return;
    QStringList list = items.split(QStringLiteral("\r\n"));
    // A closing line break leaves an empty last piece: "A\r\nB\r\n" must give two items, not
    // three.
    if (!list.isEmpty() && list.last().isEmpty())
        list.removeLast();
    kinds_[col] = Kind::List;
    items_[col] = list;
    // This column may now be the first list with items, so an empty entry row can take its
    // preselected item.
    fillEntryRow();
}

void ChargeGrid::setColumnTyped(int col)
{
    if (col < 0 || col >= Cols())
        return;
    kinds_[col] = Kind::Typed;
    items_[col].clear();
    model_->numeric.remove(col);
}

void ChargeGrid::setColumnNumeric(int col)
{
    if (col < 0 || col >= Cols())
        return;
    kinds_[col] = Kind::Number;
    // Used by the model to align the column right; the kind set above makes the delegate restrict
    // what can be typed.
    model_->numeric.insert(col);
    model_->refreshColumn(col);
}

QStringList ChargeGrid::columnItems(int col) const { return items_.value(col); }

// Restrains the user, not the program: setTextMatrix still writes to a locked column. The refresh
// repaints the cells in their locked colour.
void ChargeGrid::LockColumn(int col)
{
    locked_.insert(col);
    model_->refreshColumn(col);
}

void ChargeGrid::UnlockColumn(int col)
{
    locked_.remove(col);
    model_->refreshColumn(col);
}

void ChargeGrid::setColumnPickWhenLocked(int col, bool pick)
{
    if (pick)
        pickWhenLocked_.insert(col);
    else
        pickWhenLocked_.remove(col);
}

QString ChargeGrid::TextMatrix(int row, int col) const { return model_->text(row, col); }

// Writes straight to the model, so neither EditStart nor LookUp is emitted.
void ChargeGrid::setTextMatrix(int row, int col, const QVariant& value) { model_->setText(row, col, gridText(value)); }

void ChargeGrid::setRow(int row) { setCurrent(row, col_); }
void ChargeGrid::setCol(int col) { setCurrent(row_, col); }

// Ignores positions outside the grid. Setting the cell already current emits nothing, unless the
// view has no current index yet, as row_ and col_ alone do not prove that it has one.
void ChargeGrid::setCurrent(int row, int col)
{
    if (row < 0 || row >= Rows() || col < 0 || col >= Cols())
        return;
    if (row == row_ && col == col_ && currentIndex().isValid())
        return;
    setCurrentIndex(model_->index(row, col));
    // The view does not report a move onto the cell it already stands on.
    row_ = row;
    col_ = col;
}

// Adds up the rows from firstRow to lastRow inclusive, cut to the grid's range. Thousands commas
// are dropped and text that is not a number is skipped: "1,250.50", "abc" and "100" give 1350.5.
double ChargeGrid::ColumnTotal(int col, int firstRow, int lastRow) const
{
    double total = 0;
    for (int r = std::max(firstRow, 0); r <= std::min(lastRow, Rows() - 1); ++r) {
        QString text = TextMatrix(r, col).trimmed();
        text.remove(QLatin1Char(','));
        bool ok = false;
        const double value = text.toDouble(&ok);
        if (ok)
            total += value;
    }
    return total;
}

// Finds the first list column with items, after the fixed columns, or -1. The entry row is
// prefilled in this column, and isBlank makes an exception for it.
int ChargeGrid::keyListColumn() const
{
    for (int c = fixedCols_; c < Cols(); ++c)
        if (kind(c) == Kind::List && !items_[c].isEmpty())
            return c;
    return -1;
}

QString ChargeGrid::preselection(int row, int col) const
{
    if (row != Rows() - 1 || col != keyListColumn())
        return QString();
    return items_[col].first();
}

// A preselected item does not count as input. If the key list is A, B, a row holding just A is
// blank, while B, or A together with a quantity, makes it filled.
bool ChargeGrid::isBlank(int row) const
{
    const int key = keyListColumn();
    for (int c = fixedCols_; c < Cols(); ++c) {
        const QString text = TextMatrix(row, c);
        if (!text.isEmpty() && !(c == key && text == items_[c].first()))
            return false;
    }
    return true;
}

void ChargeGrid::fillEntryRow()
{
    const int last = Rows() - 1, key = keyListColumn();
    if (last < fixedRows_ || key < 0)
        return;
    // Anything already in the entry row stops the prefill, so the user's input is not mixed with a
    // default.
    for (int c = fixedCols_; c < Cols(); ++c)
        if (!TextMatrix(last, c).isEmpty())
            return;
    model_->setText(last, key, preselection(last, key));
}

void ChargeGrid::appendEntryRow()
{
    model_->setRows(Rows() + 1);
    fillEntryRow();
}

bool ChargeGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    // With an editor open or a cell that is not editable, the view decides alone and EditStart is
    // not emitted.
    if (editor_ || !(model_->flags(index) & Qt::ItemIsEditable))
        return QTableView::edit(index, trigger, event);
    const int c = index.column();
    // A locked list column opens only for a pick, never for typing.
    if (isColumnLocked(c) && trigger != DoubleClicked && trigger != EditKeyPressed)
        return false;
    bool cancel = false;
    // cancel is passed by reference; a listener that sets it keeps the editor from opening.
    emit EditStart(cancel);
    if (cancel)
        return false;
    return QTableView::edit(index, trigger, event);
}

void ChargeGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    const bool changed = editStartText_ != Text();
    // Cleared before the signals below, so a listener that moves the cursor does not make
    // currentChanged close the same editor again.
    editor_ = nullptr;
    // The view gets NoHint so that it makes no move of its own; the move to the next cell follows
    // below, after the look-up.
    QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
    // Enter emits KeyPress alone, with no LookUp and no move, even when the text changed.
    if (hint == QAbstractItemDelegate::SubmitModelCache) {
        emit KeyPress(13);
        return;
    }
    if (changed && hint != QAbstractItemDelegate::RevertModelCache)
        emit LookUp();
    if (hint == QAbstractItemDelegate::EditNextItem || hint == QAbstractItemDelegate::EditPreviousItem) {
        userMove_ = true;
        // Starts from row_ and col_, so if a LookUp listener has moved the cursor, the step is
        // taken from there.
        const QModelIndex next = moveCursor(hint == QAbstractItemDelegate::EditNextItem ? MoveNext : MovePrevious, {});
        if (next.isValid())
            setCurrentIndex(next);
        userMove_ = false;
    }
}

void ChargeGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    // Typing ends before the cursor is reported moved, so a look-up reads its own cell.
    if (editor_) {
        QWidget* editor = editor_;
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
        // The look-up moved the cursor itself: that move stands, already reported.
        if (currentIndex() != current)
            return;
    }
    // Worked out before the cursor is updated, and just for moves by the user. It covers leaving a
    // filled entry row by a click or upwards; Tab and Down have already added the new row in
    // moveCursor, so the row left is no longer the last and no second one is added.
    const bool leftFilledEntryRow = userMove_ && previous.isValid() && previous.row() == Rows() - 1 &&
                                    current.row() != previous.row() && !isBlank(previous.row());
    QTableView::currentChanged(current, previous);
    if (!current.isValid())
        return;
    row_ = current.row();
    col_ = current.column();
    if (leftFilledEntryRow)
        appendEntryRow();
    const QPoint cell(col_, row_);
    // An EnterCell listener may move the cursor and come back to this cell. The list of cells
    // being entered stops the signal from nesting for the same cell without end.
    if (!entering_.contains(cell)) {
        entering_.append(cell);
        emit EnterCell();
        entering_.removeOne(cell);
    }
    emit CellChange();
}

QModelIndex ChargeGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    const int last = Rows() - 1;
    // Tab stops at visible, non-fixed columns that are unlocked or allow picking.
    auto stops = [this](int c) {
        return c >= fixedCols_ && !isColumnHidden(c) && (!isColumnLocked(c) || isColumnPickWhenLocked(c));
    };
    switch (action) {
    case MoveNext:
    case MovePrevious: {
        const int step = action == MoveNext ? 1 : -1;
        int r = row_, c = col_;
        // The limit ends the search when no column can take the cursor. With 3 columns it allows 8
        // steps, enough to pass through two rows, after which the cursor stays where it is.
        for (int guard = 0; guard < 2 * Cols() + 2; ++guard) {
            c += step;
            if (c >= Cols()) {
                if (r == last) {
                    // A blank entry row holds the cursor, so repeated Tabs do not pile up empty
                    // rows.
                    if (isBlank(r))
                        return model_->index(row_, col_);
                    appendEntryRow();
                }
                ++r;
                // One before the first column, as the next step adds 1. With 4 columns and one
                // fixed, Tab from column 3 of row 2 passes column 0 of row 3 and stops at column
                // 1, if that is open.
                c = -1;
                continue;
            }
            if (c < 0) {
                if (r <= fixedRows_)
                    return model_->index(row_, col_);
                --r;
                c = Cols();
                continue;
            }
            if (stops(c))
                return model_->index(r, c);
        }
        return model_->index(row_, col_);
    }
    case MoveDown:
        if (row_ == last) {
            if (isBlank(last))
                return model_->index(row_, col_);
            // The row must exist before its index is built, or the index returned would be
            // invalid.
            appendEntryRow();
        }
        return model_->index(row_ + 1, col_);
    case MoveUp:
        // Stops at the first row below the fixed ones. The inner min keeps the target inside a
        // grid that has nothing but fixed rows.
        return model_->index(std::max(row_ - 1, std::min(fixedRows_, last)), col_);
    default:
        return QTableView::moveCursor(action, modifiers);
    }
}

void ChargeGrid::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // The view does not see Enter; what happens next is left to the listeners of KeyPress.
        emit KeyPress(13);
        return;
    }
    const bool pick = key == Qt::Key_F4 || (key == Qt::Key_Down && (event->modifiers() & Qt::AltModifier));
    if (pick && kind(col_) == Kind::List) {
        // EditKeyPressed is one of the triggers that edit accepts for a locked column, so a pick
        // can still open there.
        edit(currentIndex(), EditKeyPressed, event);
        return;
    }
    const QString text = event->text();
    // Reported before the cell reacts to the key. Besides printable characters only BackSpace and
    // Escape pass; Tab and other control characters do not.
    if (!text.isEmpty() && (text[0].isPrint() || text[0] == QLatin1Char('\b') || text[0] == QChar(27)))
        emit KeyPress(text[0].unicode());
    // The view passes both keys over; here Delete empties the cell and
    // BackSpace starts its typing with the text taken away, as typing does.
    if (key == Qt::Key_Delete && event->modifiers() == Qt::NoModifier) {
        emptyCell();
        return;
    }
    if (key == Qt::Key_Backspace && kind(col_) != Kind::List) {
        edit(currentIndex(), AnyKeyPressed, event);
        return;
    }
    // Marks the moves made inside the view's handler as the user's, which lets currentChanged add
    // an entry row. It is cleared afterwards so that moves made by the program do not.
    userMove_ = true;
    QTableView::keyPressEvent(event);
    userMove_ = false;
}

// Follows the course of a typed edit without an editor: EditStart may refuse it, and LookUp
// follows the change. List columns, locked columns and cells already empty are left alone, with no
// signal.
void ChargeGrid::emptyCell()
{
    const QModelIndex index = currentIndex();
    if (!index.isValid() || kind(col_) == Kind::List || isColumnLocked(col_) || !(model_->flags(index) & Qt::ItemIsEditable) ||
        Text().isEmpty())
        return;
    bool cancel = false;
    emit EditStart(cancel);
    if (cancel)
        return;
    model_->setText(row_, col_, QString());
    emit LookUp();
}

void ChargeGrid::mousePressEvent(QMouseEvent* event)
{
    // A click on another row also counts as the user leaving the entry row.
    userMove_ = true;
    QTableView::mousePressEvent(event);
    userMove_ = false;
}

void ChargeGrid::mouseReleaseEvent(QMouseEvent* event)
{
    QTableView::mouseReleaseEvent(event);
    // Sent after the view has dealt with the release, including one that falls outside the cells.
    emit Click();
}

} // namespace platform::ui
