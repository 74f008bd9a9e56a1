/*
 * Shows a table whose current cell, selection and events the grid runs itself, with Qt's table
 * view doing the drawing and scrolling. The model holds the cells, or reads them from a bound
 * source until a row is first written; the view holds the column and row sizes, the current cell
 * and the far end of the selection. Calls that change the shape go to the model first and then
 * through applyShape, which brings sizes, caption bars and selection back in line with it. Keys
 * and mouse end in setCurrentCell or syncSelection, not in Qt's own selection handling.
 */
#include "platform/ui/flex_grid.h"

#include "platform/core/date_text.h"
#include "platform/ui/grid_accessible.h"
#include "platform/ui/modal.h"

#include <QAbstractButton>
#include <QAbstractTableModel>
#include <QApplication>
#include <QFont>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyleOptionHeader>
#include <QStylePainter>

namespace platform::ui {

Qt::Alignment toQtAlignment(int flexAlignment)
{
    // The index is three times the horizontal place plus the vertical one: 7 is 2 * 3 + 1, right
    // and centred vertically.
    static const Qt::Alignment table[] = {
        Qt::AlignLeft | Qt::AlignTop,      Qt::AlignLeft | Qt::AlignVCenter,    Qt::AlignLeft | Qt::AlignBottom,
        Qt::AlignHCenter | Qt::AlignTop,   Qt::AlignCenter,                     Qt::AlignHCenter | Qt::AlignBottom,
        Qt::AlignRight | Qt::AlignTop,     Qt::AlignRight | Qt::AlignVCenter,   Qt::AlignRight | Qt::AlignBottom,
    };
    if (flexAlignment >= 0 && flexAlignment < 9)
        return table[flexAlignment];
    return Qt::AlignLeft | Qt::AlignVCenter;
}

// Dates are formatted here because QVariant's own toString would give them in ISO form.
QString gridText(const QVariant& value)
{
    if (value.isNull())
        return QString();
    switch (value.typeId()) {
    case QMetaType::QDate:
        return toMdy(value.toDate());
    case QMetaType::QDateTime:
        return toGeneralDate(value.toDateTime());
    default:
        return value.toString();
    }
}

namespace {

// An invalid colour or an empty picture means that none was set, and the model or the getters fall
// back to their defaults.
struct FlexCell {
    QString text;
    QColor back;
    QColor fore;
    bool bold = false;
    QVariant picture;
};

// The cells are either empty, for a row nobody has written to, or exactly as many as the grid has
// columns. The code indexes them by column without a further check, so whatever changes the column
// count must keep to this.
struct FlexRow {
    int source = -1; // row of the bound result whose values the cells read until written
    QVector<FlexCell> cells;
};

} // namespace

// Holds every cell of the grid, fixed ones included; row r and column c of
// the model are row r and column c of the grid.
class FlexGridModel : public QAbstractTableModel {
public:
    explicit FlexGridModel(QObject* parent) : QAbstractTableModel(parent) { resize(2, 2); }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(rows_.size()); }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : cols_; }

    QVariant data(const QModelIndex& index, int role) const override
    {
        const int r = index.row(), c = index.column();
        switch (role) {
        case Qt::DisplayRole:
            return text(r, c);
        case Qt::DecorationRole:
            return cell(r, c) ? cell(r, c)->picture : QVariant();
        case Qt::BackgroundRole:
            if (const FlexCell* x = cell(r, c); x && x->back.isValid())
                return x->back;
            // Fixed cells without a colour of their own look like buttons. This covers the second
            // and later fixed rows and columns, which the table draws as ordinary cells.
            if (r < fixedRows || c < fixedCols)
                return QApplication::palette().button();
            return {};
        case Qt::ForegroundRole:
            if (const FlexCell* x = cell(r, c); x && x->fore.isValid())
                return x->fore;
            return {};
        case Qt::FontRole:
            if (const FlexCell* x = cell(r, c); x && x->bold) {
                // Only boldness is set on this font; the item delegate takes the rest from the
                // view's font.
                QFont f;
                f.setBold(true);
                return f;
            }
            return {};
        case Qt::TextAlignmentRole:
            return int(alignmentOf(r, c));
        default:
            return {};
        }
    }

    // The caption bars show row 0 and column 0 of the grid: section 3 of the horizontal bar is
    // cell (0, 3), section 3 of the vertical one is cell (3, 0). Without a fixed row or column the
    // matching bar has no content.
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        const bool horizontal = orientation == Qt::Horizontal;
        if (horizontal ? fixedRows < 1 : fixedCols < 1)
            return {};
        const int r = horizontal ? 0 : section, c = horizontal ? section : 0;
        if (role == Qt::DisplayRole)
            return text(r, c);
        if (role == Qt::FontRole || role == Qt::ForegroundRole || role == Qt::BackgroundRole)
            return data(index(r, c), role);
        if (role == Qt::TextAlignmentRole)
            return int(horizontal ? alignmentOf(0, c) : (Qt::AlignLeft | Qt::AlignVCenter));
        return {};
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        if (index.row() < fixedRows || index.column() < fixedCols)
            return Qt::ItemIsEnabled;
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    }

    QString text(int r, int c) const
    {
        if (r < 0 || r >= rows_.size() || c < 0 || c >= cols_)
            return QString();
        const FlexRow& row = rows_[r];
        // Once a row has cells they are the sole source of its text, even where they are blank.
        if (!row.cells.isEmpty())
            return row.cells[c].text;
        // Fields count from the first bound column: with one fixed column at the time of binding,
        // grid column 3 reads field 2. Fixed columns and columns added later fall outside the
        // range and read as blank.
        const int field = c - sourceFirstCol_;
        if (row.source >= 0 && field >= 0 && field < sourceCols_)
            return gridText(source_(row.source, field));
        return QString();
    }

    void setText(int r, int c, const QString& value)
    {
        // Writing outside the grid does nothing and raises no signal.
        if (FlexCell* x = writable(r, c)) {
            x->text = value;
            changed(r, c);
        }
    }

    const FlexCell* cell(int r, int c) const
    {
        if (r < 0 || r >= rows_.size() || c < 0 || c >= cols_ || rows_[r].cells.isEmpty())
            return nullptr;
        return &rows_[r].cells[c];
    }

    // Gives a cell that can be written, reading the row's bound values first.
    FlexCell* writable(int r, int c)
    {
        if (r < 0 || r >= rows_.size() || c < 0 || c >= cols_)
            return nullptr;
        FlexRow& row = rows_[r];
        if (row.cells.isEmpty()) {
            // The texts are gathered in a separate list because text() reads the source only while
            // the row's own cells are empty. Filled in place, the row would read back its own
            // blanks. From here on the row no longer follows the source, even if just a colour was
            // set.
            QVector<FlexCell> cells(cols_);
            if (row.source >= 0)
                for (int k = 0; k < cols_; ++k)
                    cells[k].text = text(r, k);
            row.cells = std::move(cells);
        }
        return &row.cells[c];
    }

    void changed(int r, int c)
    {
        emit dataChanged(index(r, c), index(r, c));
        // Caption cells are drawn by the header bars, which listen to this signal and not to
        // dataChanged. Cell (0, 3) reports horizontal section 3, cell (4, 0) vertical section 4.
        if (r == 0 || c == 0)
            emit headerDataChanged(r == 0 ? Qt::Horizontal : Qt::Vertical, r == 0 ? c : r, r == 0 ? c : r);
    }

    void resize(int rows, int cols)
    {
        // The reset comes even when the size stays the same; setFixedRows and setFixedCols rely on
        // it to have everything read again. It also drops the view's current index and selection,
        // which applyShape then puts back.
        beginResetModel();
        rows = std::max(rows, 0);
        cols = std::max(cols, 0);
        rows_.resize(rows);
        if (cols != cols_) {
            // Unwritten rows stay empty and so need no resizing; written ones must match the new
            // column count.
            for (FlexRow& row : rows_)
                if (!row.cells.isEmpty())
                    row.cells.resize(cols);
            cols_ = cols;
            align_.resize(cols_, flexAlignGeneral);
        }
        endResetModel();
    }

    void insertRow(int at, const QStringList& texts)
    {
        // An index outside the rows, such as -1, appends. AddItem repeats this rule for the row
        // heights, so the two must change together.
        at = (at < 0 || at > rows_.size()) ? int(rows_.size()) : at;
        beginInsertRows({}, at, at);
        FlexRow row;
        // The row gets its cells at once and belongs to no source row. Missing texts stay blank
        // and surplus ones are dropped.
        row.cells.resize(cols_);
        for (int k = 0; k < cols_ && k < texts.size(); ++k)
            row.cells[k].text = texts[k];
        rows_.insert(at, std::move(row));
        endInsertRows();
    }

    void removeRowAt(int at)
    {
        if (at < 0 || at >= rows_.size())
            return;
        beginRemoveRows({}, at, at);
        rows_.removeAt(at);
        endRemoveRows();
    }

    void clearCells()
    {
        beginResetModel();
        // Each row loses its source number together with the source function below; a row that
        // kept its number would call an empty function. The counts of rows and columns and the
        // column alignments stay.
        for (FlexRow& row : rows_)
            row = FlexRow{};
        source_ = nullptr;
        sourceCols_ = 0;
        endResetModel();
    }

    // Replaces the whole content with a bound result. Only the headers are copied; values are
    // fetched through the function whenever a cell is read, so whatever it refers to must live as
    // long as the binding.
    void bind(const QStringList& headers, int size, std::function<QVariant(int, int)> value)
    {
        beginResetModel();
        const int first = std::max(fixedRows, 0);
        cols_ = fixedCols + int(headers.size());
        align_.fill(flexAlignGeneral, cols_);
        rows_.clear();
        // An empty result still leaves one blank row below the fixed ones. With one fixed row, 3
        // result rows make 4 grid rows and none makes 2.
        rows_.resize(first + std::max(size, 1));
        for (int r = 0; r < size; ++r)
            rows_[first + r].source = r;
        source_ = std::move(value);
        // The offset is kept apart from fixedCols so that a later change of the fixed columns
        // doesn't shift the fields.
        sourceFirstCol_ = fixedCols;
        sourceCols_ = int(headers.size());
        if (first > 0) {
            rows_[0].cells.resize(cols_);
            for (int k = 0; k < headers.size(); ++k)
                rows_[0].cells[fixedCols + k].text = headers[k];
        }
        endResetModel();
    }

    Qt::Alignment alignmentOf(int r, int c) const
    {
        const int code = c < align_.size() ? align_[c] : flexAlignGeneral;
        if (code != flexAlignGeneral)
            return toQtAlignment(code);
        // General: numbers to the right, text to the left.
        bool number = false;
        // The parse follows the C locale and takes no group separators: "12.50" goes to the right,
        // "1,234.50" stays left. Fixed rows aren't tried, so a numeric caption stays left too.
        if (r >= fixedRows)
            text(r, c).toDouble(&number);
        return (number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    }

    void setAlignment(int c, int code)
    {
        if (c < 0 || c >= cols_)
            return;
        align_[c] = code;
        emit dataChanged(index(0, c), index(int(rows_.size()) - 1, c));
        emit headerDataChanged(Qt::Horizontal, c, c);
    }
    int alignment(int c) const { return c >= 0 && c < align_.size() ? align_[c] : flexAlignGeneral; }

    // The view keeps its own copy of both counts; its setters write the two copies together and
    // then reset the model.
    int fixedRows = 1;
    int fixedCols = 1;

private:
    QVector<FlexRow> rows_;
    int cols_ = 0;
    QVector<int> align_;
    // Takes the result row and the field, both from 0; called only for rows whose source number is
    // set.
    std::function<QVariant(int, int)> source_;
    int sourceFirstCol_ = 0;
    int sourceCols_ = 0;
};

FlexGrid::FlexGrid(QWidget* parent) : QTableView(parent), model_(new FlexGridModel(this))
{
    installGridAccessibility();
    setModel(model_);
    setEditTriggers(NoEditTriggers);
    setSelectionMode(ContiguousSelection);
    setTabKeyNavigation(false);
    setWordWrap(false);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setHighlightSections(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    verticalHeader()->setDefaultSectionSize(verticalHeader()->minimumSectionSize() + 4);
    // A click on a caption bar goes to the header and not to the grid's mouse handlers, so it is
    // passed on as a Click from here.
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this] { emit Click(); });
    connect(verticalHeader(), &QHeaderView::sectionClicked, this, [this] { emit Click(); });
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { emit Scroll(); });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { emit Scroll(); });
    // The view leaves the corner where the two caption bars meet blank; the
    // grid's top-left cell is its caption.
    corner_ = findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
    if (corner_) {
        corner_->installEventFilter(this);
        // No header paints the corner, so it has to hear of changes itself. Any cell's change
        // repaints it, cell (0, 0) among them.
        connect(model_, &QAbstractItemModel::dataChanged, corner_, qOverload<>(&QWidget::update));
        connect(model_, &QAbstractItemModel::modelReset, corner_, qOverload<>(&QWidget::update));
    }
    // In both size lists -1 means never set, 0 hidden, and anything above is a size in twips. The
    // two entries match the 2 by 2 shape the model starts with.
    colWidths_.fill(-1, 2);
    rowHeights_.fill(-1, 2);
    applyShape();
}

FlexGrid::~FlexGrid() = default;

bool FlexGrid::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == corner_ && event->type() == QEvent::Paint) {
        paintCorner();
        // Stopping the event keeps the button's own painting from covering the caption.
        return true;
    }
    return QTableView::eventFilter(watched, event);
}

void FlexGrid::paintCorner()
{
    QStylePainter painter(corner_);
    QStyleOptionHeader option;
    option.initFrom(corner_);
    option.rect = corner_->rect();
    option.position = QStyleOptionHeader::OnlyOneSection;
    option.state |= QStyle::State_Raised;
    QFont font = horizontalHeader()->font();
    // The corner takes the font of the horizontal bar, and from the cell just its boldness, so
    // that it matches the captions beside it.
    font.setBold(model_->data(model_->index(0, 0), Qt::FontRole).value<QFont>().bold());
    painter.setFont(font);
    option.fontMetrics = QFontMetrics(font);
    option.text = model_->text(0, 0);
    option.textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    painter.drawControl(QStyle::CE_Header, option);
}

int FlexGrid::Rows() const { return model_->rowCount(); }
int FlexGrid::Cols() const { return model_->columnCount(); }

void FlexGrid::setRows(int rows)
{
    model_->resize(rows, Cols());
    applyShape();
}

void FlexGrid::setCols(int cols)
{
    model_->resize(Rows(), cols);
    applyShape();
}

void FlexGrid::setFixedRows(int rows)
{
    fixedRows_ = std::max(rows, 0);
    model_->fixedRows = fixedRows_;
    // The size is unchanged; the call is made for its reset, since flags, colours and captions
    // depend on the fixed count.
    model_->resize(Rows(), Cols());
    applyShape();
}

void FlexGrid::setFixedCols(int cols)
{
    fixedCols_ = std::max(cols, 0);
    model_->fixedCols = fixedCols_;
    model_->resize(Rows(), Cols());
    applyShape();
}

// The first row below the fixed ones, held to the last row there is: 2 fixed of 5 rows give 2, 1
// fixed of 1 row gives 0. It never exceeds the last row's index, which the clamps in keyPressEvent
// need.
int FlexGrid::firstScrollRow() const { return std::min(fixedRows_, std::max(Rows() - 1, 0)); }
int FlexGrid::firstScrollCol() const { return std::min(fixedCols_, std::max(Cols() - 1, 0)); }

// Brings the view in line with the model after any change of shape or a reset. Sizes already set
// are kept, new rows and columns start unset, and a current cell that no longer exists moves to
// the nearest one left, without LeaveCell or EnterCell being raised.
void FlexGrid::applyShape()
{
    colWidths_.resize(Cols(), -1);
    rowHeights_.resize(Rows(), -1);
    // The bars are shown before the sizes are applied, because applySize hides a bar again when
    // its size is 0.
    horizontalHeader()->setVisible(fixedRows_ >= 1 && Rows() > 0);
    verticalHeader()->setVisible(fixedCols_ >= 1 && Cols() > 0);
    for (int c = 0; c < Cols(); ++c)
        applySize(c, Qt::Horizontal);
    // Rows keep the default height unless told otherwise; only those need a call.
    for (int r = 0; r < Rows(); ++r)
        if (r == 0 || rowHeights_[r] >= 0)
            applySize(r, Qt::Vertical);
    row_ = std::clamp(row_, 0, std::max(Rows() - 1, 0));
    col_ = std::clamp(col_, 0, std::max(Cols() - 1, 0));
    rowSel_ = std::clamp(rowSel_, 0, std::max(Rows() - 1, 0));
    colSel_ = std::clamp(colSel_, 0, std::max(Cols() - 1, 0));
    syncSelection();
}

// The first fixed row and column are drawn by the caption bars, so their sizes
// are the bars' sizes.
void FlexGrid::applySize(int index, Qt::Orientation orientation)
{
    const bool col = orientation == Qt::Horizontal;
    const int twips = col ? colWidths_.value(index, -1) : rowHeights_.value(index, -1);
    // Column 0 is drawn by the vertical bar and row 0 by the horizontal one, so a width set for
    // column 0 becomes the width of the vertical bar. The table's own section 0 stays hidden, or
    // the captions would show twice.
    const bool caption = index == 0 && (col ? fixedCols_ >= 1 : fixedRows_ >= 1);
    if (caption) {
        if (col) {
            setColumnHidden(0, true);
            verticalHeader()->setVisible(twips != 0 && Cols() > 0);
            if (twips > 0)
                verticalHeader()->setFixedWidth(twipsToPixels(twips));
        } else {
            setRowHidden(0, true);
            horizontalHeader()->setVisible(twips != 0 && Rows() > 0);
            if (twips > 0)
                horizontalHeader()->setFixedHeight(twipsToPixels(twips));
        }
        return;
    }
    if (col) {
        // Size 0 hides the column; an unset one (-1) is shown at whatever width the view gives it.
        setColumnHidden(index, twips == 0);
        if (twips > 0)
            setColumnWidth(index, twipsToPixels(twips));
    } else {
        setRowHidden(index, twips == 0);
        if (twips > 0)
            QTableView::setRowHeight(index, twipsToPixels(twips));
    }
}

// The part before the semicolon holds column captions, the part after it row captions, each split
// at "|". "<Name|>Amount" captions column 0 on the left and column 1 on the right. The grid grows
// to fit the captions but never shrinks.
void FlexGrid::setFormatString(const QString& format)
{
    formatString_ = format;
    const int semi = int(format.indexOf(QLatin1Char(';')));
    const QStringList cols = format.left(semi < 0 ? format.size() : semi).split(QLatin1Char('|'));
    if (cols.size() > Cols())
        setCols(int(cols.size()));
    if (Rows() == 0)
        setRows(1);
    const QFontMetrics metrics(horizontalHeader()->font());
    for (int c = 0; c < cols.size(); ++c) {
        QString caption = cols[c];
        if (caption.startsWith(QLatin1Char('<')) || caption.startsWith(QLatin1Char('^')) || caption.startsWith(QLatin1Char('>'))) {
            const QChar mark = caption[0];
            // The mark goes before the caption is stored and measured, so it is neither shown nor
            // counted in the width.
            caption.remove(0, 1);
            setColAlignment(c, mark == QLatin1Char('<') ? flexAlignLeftCenter
                                                         : mark == QLatin1Char('^') ? flexAlignCenterCenter : flexAlignRightCenter);
        }
        model_->setText(0, c, caption);
        // The width follows the caption plus 8 pixels and replaces one set before, so widths of
        // one's own must be set after the format string.
        setColWidth(c, pixelsToTwips(metrics.horizontalAdvance(caption) + 8));
    }
    if (semi >= 0) {
        const QStringList rows = format.mid(semi + 1).split(QLatin1Char('|'));
        if (rows.size() > Rows())
            setRows(int(rows.size()));
        // The first item belongs to row 0 and is written after the column captions, so it decides
        // what the corner shows.
        for (int r = 0; r < rows.size(); ++r)
            model_->setText(r, 0, rows[r]);
    }
}

QString FlexGrid::TextMatrix(int row, int col) const { return model_->text(row, col); }

void FlexGrid::setTextMatrix(int row, int col, const QString& text) { model_->setText(row, col, text); }

void FlexGrid::setText(const QString& text)
{
    for (const QPoint& p : formattedCells())
        model_->setText(p.y(), p.x(), text);
}

void FlexGrid::setRow(int row) { setCurrentCell(row, col_); }
void FlexGrid::setCol(int col) { setCurrentCell(row_, col); }

// Every move of the current cell by program, key or mouse comes through here, and it collapses the
// selection to that cell. A target outside the grid is ignored, and the cell already current
// raises no event.
void FlexGrid::setCurrentCell(int row, int col)
{
    if (row < 0 || row >= Rows() || col < 0 || col >= Cols())
        return;
    if (row == row_ && col == col_) {
        rowSel_ = row;
        colSel_ = col;
        syncSelection();
        return;
    }
    // Raised while the current cell is still the old one, so a handler reads the cell being left.
    emit LeaveCell();
    row_ = rowSel_ = row;
    col_ = colSel_ = col;
    syncSelection();
    // A handler that moves away and back would otherwise enter the same cell
    // without end.
    const QPoint cell(col, row);
    // If the handler for (2, 1) moves to (3, 1) and back, (3, 1) is entered as usual, but the
    // return finds (2, 1) still listed and doesn't raise EnterCell again.
    if (!entering_.contains(cell)) {
        entering_.append(cell);
        emit EnterCell();
        entering_.removeOne(cell);
    }
    // These follow even when the EnterCell handler has moved on; handlers then see the cell that
    // is current by that time.
    emit RowColChange();
    emit SelChange();
}

void FlexGrid::setRowSel(int row)
{
    if (row < 0 || row >= Rows())
        return;
    // Just the far end moves; the current cell stays as the anchor of the selection.
    rowSel_ = row;
    syncSelection();
    emit SelChange();
}

void FlexGrid::setColSel(int col)
{
    if (col < 0 || col >= Cols())
        return;
    colSel_ = col;
    syncSelection();
    emit SelChange();
}

void FlexGrid::syncSelection()
{
    if (!selectionModel())
        return;
    const QModelIndex current = model_->index(row_, col_);
    // NoUpdate moves Qt's current index without touching the selection, which is set separately
    // below.
    selectionModel()->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
    // The selection may run either way from the anchor, so its ends are sorted: row 4 with far end
    // 2 gives rows 2 to 4. Fixed rows are cut off the top.
    const int top = std::max(std::min(row_, rowSel_), firstScrollRow());
    const int bottom = std::max(row_, rowSel_);
    const int left = std::max(std::min(col_, colSel_), firstScrollCol());
    const int right = std::max(col_, colSel_);
    // A single cell is current but not highlighted. A range wholly inside the fixed rows comes out
    // reversed, such as top 1 and bottom 0, and selects nothing either.
    if ((top == bottom && left == right) || bottom < top || right < left) {
        selectionModel()->clearSelection();
    } else {
        selectionModel()->select(QItemSelection(model_->index(top, left), model_->index(bottom, right)),
                                 QItemSelectionModel::ClearAndSelect);
    }
    if (current.isValid() && row_ >= firstScrollRow() && col_ >= firstScrollCol())
        scrollTo(current);
}

int FlexGrid::TopRow() const
{
    // No row lies at the top edge when the table shows none; the first scrollable row stands in
    // then.
    const int r = rowAt(0);
    return r < 0 ? firstScrollRow() : r;
}

void FlexGrid::setTopRow(int row)
{
    if (row < 0 || row >= Rows())
        return;
    // The index must name a column the table shows, since scrollTo does nothing for a hidden one,
    // and column 0 is hidden behind its caption bar.
    scrollTo(model_->index(row, std::max(col_, firstScrollCol())), PositionAtTop);
}

bool FlexGrid::RowIsVisible(int row) const
{
    // Fixed rows count as visible wherever the grid is scrolled; a negative row doesn't.
    if (row < firstScrollRow())
        return row >= 0;
    const int y = rowViewportPosition(row);
    // A partly shown row counts: one that starts at -10 and is 24 high still shows 14 pixels.
    return !isRowHidden(row) && y + rowHeight(row) > 0 && y < viewport()->height();
}

bool FlexGrid::ColIsVisible(int col) const
{
    if (col < firstScrollCol())
        return col >= 0;
    const int x = columnViewportPosition(col);
    return !isColumnHidden(col) && x + columnWidth(col) > 0 && x < viewport()->width();
}

int FlexGrid::ColWidth(int col) const
{
    if (col < 0 || col >= Cols())
        return 0;
    // A size set before is returned as given, without the rounding that a trip through pixels
    // would bring.
    if (colWidths_[col] >= 0)
        return colWidths_[col];
    if (col == 0 && fixedCols_ >= 1)
        return pixelsToTwips(verticalHeader()->width());
    return pixelsToTwips(columnWidth(col));
}

void FlexGrid::setColWidth(int col, int twips)
{
    if (col < 0 || col >= Cols())
        return;
    // A negative width counts as 0 and hides the column, which keeps -1 free to mean never set.
    colWidths_[col] = std::max(twips, 0);
    applySize(col, Qt::Horizontal);
}

int FlexGrid::RowHeight(int row) const
{
    if (row < 0 || row >= Rows())
        return 0;
    if (rowHeights_[row] >= 0)
        return rowHeights_[row];
    if (row == 0 && fixedRows_ >= 1)
        return pixelsToTwips(horizontalHeader()->height());
    return pixelsToTwips(rowHeight(row));
}

void FlexGrid::setRowHeight(int row, int twips)
{
    if (row < 0 || row >= Rows())
        return;
    rowHeights_[row] = std::max(twips, 0);
    applySize(row, Qt::Vertical);
}

int FlexGrid::ColAlignment(int col) const { return model_->alignment(col); }
void FlexGrid::setColAlignment(int col, int flexAlignment) { model_->setAlignment(col, flexAlignment); }

// The cells that a write to text, colour, font or picture reaches: the current one when the fill
// style is 0, else the whole selection, fixed cells included. Points hold the column as x and the
// row as y.
QVector<QPoint> FlexGrid::formattedCells() const
{
    QVector<QPoint> cells;
    if (fillStyle_ == 0) {
        cells.append(QPoint(col_, row_));
        return cells;
    }
    for (int r = std::min(row_, rowSel_); r <= std::max(row_, rowSel_); ++r)
        for (int c = std::min(col_, colSel_); c <= std::max(col_, colSel_); ++c)
            cells.append(QPoint(c, r));
    return cells;
}

QColor FlexGrid::CellBackColor() const
{
    const FlexCell* x = model_->cell(row_, col_);
    return x && x->back.isValid() ? x->back : palette().base().color();
}

void FlexGrid::setCellBackColor(const QColor& colour)
{
    for (const QPoint& p : formattedCells())
        if (FlexCell* x = model_->writable(p.y(), p.x())) {
            // An invalid colour gives the cell its default look back, as readers test for
            // validity.
            x->back = colour;
            model_->changed(p.y(), p.x());
        }
}

QColor FlexGrid::CellForeColor() const
{
    const FlexCell* x = model_->cell(row_, col_);
    return x && x->fore.isValid() ? x->fore : palette().text().color();
}

void FlexGrid::setCellForeColor(const QColor& colour)
{
    for (const QPoint& p : formattedCells())
        if (FlexCell* x = model_->writable(p.y(), p.x())) {
            x->fore = colour;
            model_->changed(p.y(), p.x());
        }
}

bool FlexGrid::CellFontBold() const
{
    const FlexCell* x = model_->cell(row_, col_);
    return x && x->bold;
}

void FlexGrid::setCellFontBold(bool bold)
{
    for (const QPoint& p : formattedCells())
        if (FlexCell* x = model_->writable(p.y(), p.x())) {
            x->bold = bold;
            model_->changed(p.y(), p.x());
        }
}

QPixmap FlexGrid::CellPicture() const
{
    const FlexCell* x = model_->cell(row_, col_);
    return x ? x->picture.value<QPixmap>() : QPixmap();
}

void FlexGrid::setCellPicture(const QPixmap& picture)
{
    for (const QPoint& p : formattedCells())
        if (FlexCell* x = model_->writable(p.y(), p.x())) {
            // A null picture is stored as an empty value, so that the cell reports no decoration
            // at all.
            x->picture = picture.isNull() ? QVariant() : QVariant(picture);
            model_->changed(p.y(), p.x());
        }
}

QRect FlexGrid::cellRect(int row, int col) const
{
    if (row < 0 || row >= Rows() || col < 0 || col >= Cols())
        return {};
    // Positions count from the viewport, and the bars lie outside it to the left and above, so
    // caption cells get negative ones.
    const int x = col < firstScrollCol() ? -verticalHeader()->width() : columnViewportPosition(col);
    const int y = row < firstScrollRow() ? -horizontalHeader()->height() : rowViewportPosition(row);
    const int w = col < firstScrollCol() ? verticalHeader()->width() : columnWidth(col);
    const int h = row < firstScrollRow() ? horizontalHeader()->height() : rowHeight(row);
    return QRect(x, y, w, h);
}

// Adding the viewport's place turns this into a position in the grid: a bar 40 pixels wide beside
// a viewport starting at 41 gives -40 + 41 = 1. The row passed just has to exist; it has no effect
// on x.
int FlexGrid::ColPos(int col) const { return pixelsToTwips(cellRect(firstScrollRow(), col).x() + viewport()->x()); }
int FlexGrid::RowPos(int row) const { return pixelsToTwips(cellRect(row, firstScrollCol()).y() + viewport()->y()); }
int FlexGrid::CellLeft() const { return ColPos(col_); }
int FlexGrid::CellTop() const { return RowPos(row_); }
int FlexGrid::CellWidth() const { return pixelsToTwips(cellRect(row_, col_).width()); }
int FlexGrid::CellHeight() const { return pixelsToTwips(cellRect(row_, col_).height()); }

void FlexGrid::AddItem(const QString& item, int index)
{
    model_->insertRow(index, item.split(QLatin1Char('\t')));
    // The height list must shift with the rows, or the next applyShape would give later rows their
    // neighbours' heights.
    const int at = (index < 0 || index >= rowHeights_.size()) ? int(rowHeights_.size()) : index;
    rowHeights_.insert(at, -1);
}

void FlexGrid::RemoveItem(int index)
{
    if (index < 0 || index >= Rows())
        return;
    model_->removeRowAt(index);
    rowHeights_.removeAt(index);
    // The current row keeps its number unless that is now past the end: with row 4 of 5 current,
    // taking out row 2 leaves row 3 current.
    applyShape();
}

void FlexGrid::Clear()
{
    model_->clearCells();
    // The model's reset dropped the selection; the sizes are still in the lists and are applied
    // again.
    applyShape();
}

void FlexGrid::setRedraw(bool on)
{
    redraw_ = on;
    viewport()->setUpdatesEnabled(on);
    if (on)
        viewport()->update();
}

void FlexGrid::Refresh()
{
    applyShape();
    viewport()->update();
}

void FlexGrid::bind(const QStringList& headers, int rows, std::function<QVariant(int, int)> value)
{
    model_->bind(headers, rows, std::move(value));
    colWidths_.fill(-1, Cols());
    rowHeights_.fill(-1, Rows());
    // The first scrollable cell depends on the new counts, so this must follow the model's bind.
    // No cell events are raised.
    row_ = rowSel_ = firstScrollRow();
    col_ = colSel_ = firstScrollCol();
    applyShape();
}

void FlexGrid::setDataSource(const QStringList& headers, const QVector<QStringList>& cells)
{
    // The function holds its own copy of the cells, so the caller's list may go. A row shorter
    // than the headers reads as blank past its end.
    bind(headers, int(cells.size()), [cells](int r, int c) { return QVariant(cells[r].value(c)); });
}

void FlexGrid::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    // Raised before the position is read, so a key acts from wherever the handler has moved the
    // cell.
    emit KeyDown(key, event->modifiers());
    // One row less than fits, so that a row stays in view from page to page: 240 pixels at 24 a
    // row move by 9. The inner limits guard against a hidden row's height of 0.
    const int page = std::max(1, viewport()->height() / std::max(1, rowHeight(std::max(row_, firstScrollRow()))) - 1);
    const bool extend = event->modifiers() & Qt::ShiftModifier;
    int r = extend ? rowSel_ : row_, c = extend ? colSel_ : col_;
    bool move = true;
    switch (key) {
    case Qt::Key_Up: --r; break;
    case Qt::Key_Down: ++r; break;
    case Qt::Key_Left: --c; break;
    case Qt::Key_Right: ++c; break;
    case Qt::Key_PageUp: r -= page; break;
    case Qt::Key_PageDown: r += page; break;
    case Qt::Key_Home: c = firstScrollCol(); break;
    case Qt::Key_End: c = Cols() - 1; break;
    default: move = false;
    }
    if (move) {
        r = std::clamp(r, firstScrollRow(), std::max(Rows() - 1, 0));
        c = std::clamp(c, firstScrollCol(), std::max(Cols() - 1, 0));
        // With Shift the current cell stays and the far end moves, so LeaveCell and EnterCell
        // aren't raised.
        if (extend) {
            rowSel_ = r;
            colSel_ = c;
            syncSelection();
            emit SelChange();
        } else {
            setCurrentCell(r, c);
        }
        return;
    }
    int ascii = 0;
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        ascii = 13;
    else if (key == Qt::Key_Escape)
        ascii = 27;
    else if (key == Qt::Key_Backspace)
        ascii = 8;
    else if (!event->text().isEmpty() && event->text()[0].isPrint())
        ascii = event->text()[0].unicode();
    // A key with a code ends here. Enter and Escape therefore don't go on to a dialog's buttons;
    // the form acts on KeyPress instead.
    if (ascii) {
        emit KeyPress(ascii);
        return;
    }
    QTableView::keyPressEvent(event);
}

void FlexGrid::keyReleaseEvent(QKeyEvent* event)
{
    emit KeyUp(event->key(), event->modifiers());
    QTableView::keyReleaseEvent(event);
}

void FlexGrid::mousePressEvent(QMouseEvent* event)
{
    setFocus(Qt::MouseFocusReason);
    if (event->button() != Qt::LeftButton)
        return;
    const QModelIndex index = indexAt(event->position().toPoint());
    // A press beside the cells leaves the current cell alone and starts no drag, though its
    // release can still raise Click.
    if (index.isValid() && index.row() >= firstScrollRow() && index.column() >= firstScrollCol()) {
        setCurrentCell(index.row(), index.column());
        dragging_ = true;
    }
}

void FlexGrid::mouseMoveEvent(QMouseEvent* event)
{
    if (!dragging_)
        return;
    const QModelIndex index = indexAt(event->position().toPoint());
    // Movement within the same cell raises nothing, and outside the cells the last far end stays.
    if (!index.isValid() || (index.row() == rowSel_ && index.column() == colSel_))
        return;
    rowSel_ = std::max(index.row(), firstScrollRow());
    colSel_ = std::max(index.column(), firstScrollCol());
    syncSelection();
    emit SelChange();
}

void FlexGrid::mouseReleaseEvent(QMouseEvent* event)
{
    const bool wasDragging = dragging_;
    dragging_ = false;
    // Qt sends press, release, double-click, release. The first release has already raised Click,
    // so the second one is swallowed.
    if (afterDoubleClick_) {
        afterDoubleClick_ = false;
        return;
    }
    // A drag that began on a cell ends in a Click even when the button is let go outside the grid.
    if (event->button() == Qt::LeftButton && (wasDragging || rect().contains(event->position().toPoint())))
        emit Click();
}

void FlexGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Set before the signal, since a handler that opens a dialog may let the release arrive before
    // it returns.
    afterDoubleClick_ = true;
    emit DblClick();
}

} // namespace platform::ui
