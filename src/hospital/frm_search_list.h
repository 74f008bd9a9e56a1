#pragma once
// The hospital system's pick list: a search box over a sortable list, driven
// from the keyboard (arrows move, Enter picks, Esc closes without a choice).
// Every search of the hospital objects opens it through showModal.
#include "platform/db/rows.h"

#include <QAbstractTableModel>
#include <QDialog>
#include <functional>

class QLineEdit;
class QTableView;
class QSortFilterProxyModel;
class QPushButton;

namespace hospital {

// Answers at most `limit` rows from row `offset` on, always in the same order.
using PageFetch = std::function<platform::db::Rows(const QString& filter, int limit, int offset)>;

// The rows fetched so far; the view asks for the next page as it scrolls to
// the end. Column 0 is the key a pick answers.
class SearchListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    SearchListModel(QStringList headings, PageFetch fetch, QObject* parent = nullptr);
    // Drops what was fetched and fetches the first page for the filter.
    void reset(const QString& filter);
    QString key(int row) const { return rows_.value(row, 0).toString(); }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

    static constexpr int kPageRows = 100;

private:
    QStringList headings_;
    PageFetch fetch_;
    QString filter_;
    platform::db::Rows rows_;
    bool more_ = false;
};

class frmSearchList : public QDialog {
    Q_OBJECT
public:
    // Answers the rows matching the typed text, through the search's indexes.
    using Fetch = std::function<platform::db::Rows(const QString& filter)>;

    frmSearchList(const QString& title, const QStringList& headings, Fetch fetch, const QString& filter,
                  QWidget* parent = nullptr);
    // A list too long to read at once, read a page at a time.
    frmSearchList(const QString& title, const QStringList& headings, PageFetch fetch, const QString& filter,
                  QWidget* parent = nullptr);

    // Column 0 of the picked row; empty until a row is picked.
    const QString& pickedKey() const { return picked_; }
    int rowCount() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refresh();
    void pick();

    SearchListModel* model_;
    QSortFilterProxyModel* proxy_;
    QLineEdit* search_;
    QTableView* grid_;
    QString picked_;
};

} // namespace hospital
