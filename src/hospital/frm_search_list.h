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

// The rows of one fetch; column 0 is the key a pick answers.
class SearchListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    SearchListModel(QStringList headings, QObject* parent = nullptr);
    void setRows(platform::db::Rows rows);
    const platform::db::Rows& rows() const { return rows_; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QStringList headings_;
    platform::db::Rows rows_;
};

class frmSearchList : public QDialog {
    Q_OBJECT
public:
    // Answers the rows matching the typed text, through the search's indexes.
    using Fetch = std::function<platform::db::Rows(const QString& filter)>;

    frmSearchList(const QString& title, const QStringList& headings, Fetch fetch, const QString& filter,
                  QWidget* parent = nullptr);

    // Column 0 of the picked row; empty until a row is picked.
    const QString& pickedKey() const { return picked_; }
    int rowCount() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refresh();
    void pick();

    Fetch fetch_;
    SearchListModel* model_;
    QSortFilterProxyModel* proxy_;
    QLineEdit* search_;
    QTableView* grid_;
    QString picked_;
};

} // namespace hospital
