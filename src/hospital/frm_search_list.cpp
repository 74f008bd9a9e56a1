/*
 * Shows rows fetched for the typed text and keeps the key of the one picked. Each change of the
 * search box makes refresh() reset the model to its first page; the view, through the sorting
 * proxy, asks for further pages as needed. Row numbers of the grid belong to the proxy and must be
 * mapped back before they are used on the model.
 */
#include "hospital/frm_search_list.h"
#include "platform/ui/form_layout.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>

namespace hospital {

SearchListModel::SearchListModel(QStringList headings, PageFetch fetch, QObject* parent)
    : QAbstractTableModel(parent), headings_(std::move(headings)), fetch_(std::move(fetch))
{
}

void SearchListModel::reset(const QString& filter)
{
    beginResetModel();
    filter_ = filter;
    rows_ = fetch_(filter_, kPageRows, 0);
    // A full page means there may be more, a short one is the last: 250 rows come as 100, 100 and
    // 50. With exactly 200, a third, empty page ends it.
    more_ = rows_.size() == kPageRows;
    endResetModel();
}

bool SearchListModel::canFetchMore(const QModelIndex& parent) const { return !parent.isValid() && more_; }

void SearchListModel::fetchMore(const QModelIndex& parent)
{
    if (!canFetchMore(parent))
        return;
    const platform::db::Rows next = fetch_(filter_, kPageRows, rows_.size());
    more_ = next.size() == kPageRows;
    // beginInsertRows() needs at least one row; more_ is already False here.
    if (next.empty())
        return;
    // The last row is inclusive: 50 rows added to 100 are rows 100 to 149.
    beginInsertRows({}, rows_.size(), rows_.size() + next.size() - 1);
    for (int r = 0; r < next.size(); ++r) {
        QVector<QVariant> row(next.columns().size());
        for (int c = 0; c < row.size(); ++c)
            row[c] = next.value(r, c);
        rows_.append(std::move(row));
    }
    endInsertRows();
}

int SearchListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_.size(); }

int SearchListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(headings_.size()); }

QVariant SearchListModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid())
        return {};
    return rows_.value(index.row(), index.column()).toString();
}

QVariant SearchListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role == Qt::DisplayRole && orientation == Qt::Horizontal && section < headings_.size())
        return headings_[section];
    return QAbstractTableModel::headerData(section, orientation, role);
}

// Adapts a fetch that reads everything at once. The limit is ignored, and later offsets get no
// rows: a list of exactly 100 looks like a full page, and asking again would otherwise add it
// twice.
frmSearchList::frmSearchList(const QString& title, const QStringList& headings, Fetch fetch, const QString& filter, QWidget* parent)
    : frmSearchList(
          title, headings,
          [fetch = std::move(fetch)](const QString& f, int, int offset) { return offset == 0 ? fetch(f) : platform::db::Rows(); },
          filter, parent)
{
}

frmSearchList::frmSearchList(const QString& title, const QStringList& headings, PageFetch fetch, const QString& filter, QWidget* parent)
    : QDialog(parent), model_(new SearchListModel(headings, std::move(fetch), this)), proxy_(new QSortFilterProxyModel(this)),
      search_(new QLineEdit(this)), grid_(new QTableView(this))
{
    setObjectName(QStringLiteral("frmSearchList"));
    setWindowTitle(title);
    resize(640, 420);

    auto* label = platform::ui::captionLabel(this, tr("&Search"), search_);
    search_->setObjectName(QStringLiteral("txtSearch"));
    search_->installEventFilter(this);

    proxy_->setSourceModel(model_);
    proxy_->setSortCaseSensitivity(Qt::CaseInsensitive);
    grid_->setObjectName(QStringLiteral("grdList"));
    grid_->setAccessibleName(title);
    grid_->setModel(proxy_);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid_->verticalHeader()->hide();
    grid_->horizontalHeader()->setStretchLastSection(true);
    // Rows keep the search's own order until a heading is clicked.
    grid_->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    // A sorted list is sorted whole: the rest is read before the sort.
    connect(grid_->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this, [this](int section) {
        // Section -1 is the unsorted state and reads nothing more.
        while (section >= 0 && model_->canFetchMore({}))
            model_->fetchMore({});
    });
    // Must follow the connection above: slots run in the order they were connected, so the
    // remaining pages are in before the view sorts.
    grid_->setSortingEnabled(true);
    grid_->installEventFilter(this);
    connect(grid_, &QTableView::doubleClicked, this, &frmSearchList::pick);

    auto* ok = platform::ui::namedButton(this, "cmdOK", tr("&OK"));
    auto* cancel = platform::ui::namedButton(this, "cmdCancel", tr("&Cancel"));
    connect(ok, &QPushButton::clicked, this, &frmSearchList::pick);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* top = new QHBoxLayout;
    top->addWidget(label);
    top->addWidget(search_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(grid_);
    layout->addLayout(platform::ui::buttonRow({ok, cancel}));

    // Filled and refreshed before textChanged is connected, so opening the list fetches the first
    // page once, not twice.
    search_->setText(filter);
    refresh();
    connect(search_, &QLineEdit::textChanged, this, &frmSearchList::refresh);
    search_->setFocus();
}

// Counts the rows fetched so far, not all that match; 0 still means that nothing matched.
int frmSearchList::rowCount() const { return proxy_->rowCount(); }

void frmSearchList::refresh()
{
    model_->reset(search_->text().trimmed());
    // No description wraps behind a wide code or form column.
    grid_->resizeColumnsToContents();
    // With the first row current, Enter picks it at once. An empty list has no current row, and
    // pick() then leaves the dialog open.
    if (proxy_->rowCount() > 0)
        grid_->setCurrentIndex(proxy_->index(0, 0));
}

void frmSearchList::pick()
{
    const QModelIndex current = grid_->currentIndex();
    if (!current.isValid())
        return;
    // After a sort, the grid's row 0 may be the model's row 7, so the proxy translates before the
    // key is read.
    picked_ = model_->key(proxy_->mapToSource(current).row());
    accept();
}

bool frmSearchList::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Handled here for both the box and the grid, and consumed, so the dialog's own Enter
        // handling does not act on it as well.
        pick();
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        // Typing stays in the search box while the arrows walk the list.
        if (watched == search_) {
            // The grid has this filter too, but there watched is the grid, so the copy falls
            // through to it and is not sent round again.
            QKeyEvent copy(key->type(), key->key(), key->modifiers());
            QCoreApplication::sendEvent(grid_, &copy);
            return true;
        }
        break;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace hospital
