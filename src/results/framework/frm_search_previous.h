#pragma once
// "Previous Result Retrieval": finds results of the department's earlier
// system and reprints them with their old report. A child window of the main
// window.
#include "platform/ui/flex_grid.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

namespace results {

class frmSearchPrevious : public QWidget {
    Q_OBJECT
public:
    explicit frmSearchPrevious(QWidget* parent = nullptr);

    // Mode "0" last name, "1" admission number, "2" hospital number.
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
};

// Shows the window inside the main window, the one already open if there is one.
void showSearchPrevious();

} // namespace results
