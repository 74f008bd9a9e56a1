#pragma once
// "Previous Result Retrieval": finds results of the department's earlier
// system and reprints them with their old report. A child window of the main
// window.
#include "platform/db/rows.h"
#include "platform/ui/flex_grid.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

namespace results::desk {

class frmSearchPrevious : public QWidget {
    Q_OBJECT
public:
    explicit frmSearchPrevious(QWidget* parent = nullptr);

    // Mode "0" last name, "1" admission number, "2" hospital number. The
    // grid lists every match, read a page at a time as it scrolls to its end.
    void SearchPatients(const QString& mode, const QString& text);
    // Previews the old report of the letter; false when the letter has none.
    bool PrintResult(const QString& formType, const QString& requestNum);

    QComboBox* cboSearchBy;
    QLineEdit* txtTextSearch;
    QPushButton *cmdSearch, *cmdPrint, *cmdExit;
    platform::ui::FlexGrid* grdPatient;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void search();
    void print();
    // The page after the page of that key (empty: the first page).
    platform::db::Rows page(const QString& afterKey) const;
    // Reads the next pages while the grid shows its last row.
    void readAtEnd();

    static constexpr int kPageRows = 100;
    QString mode_, text_;
    bool more_ = false;
    QString lastKey_; // where the last page read ends
    // The rows a page adds move the scroll bar, which must not read the next page in between.
    bool reading_ = false;
};

// Shows the window inside the main window, the one already open if there is one.
void showSearchPrevious();

} // namespace results::desk
