#pragma once
// "List of Patients": the entry of the result inquiry. Finds a registered or
// a cash patient who has stored results and opens that patient's results.
#include "platform/ui/flex_grid.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace session {
struct Placement;
}

namespace results::desk {

class frmResultInquiry : public QDialog {
    Q_OBJECT
public:
    explicit frmResultInquiry(QWidget* parent = nullptr);
    // The main window's entries: the window placed where they say, modal.
    static void open(const session::Placement& placement);

    // The patient search, or the cash patients' with `cash`.
    void Search(bool cash);
    // Opens the results of the patient of the current row.
    void Process();

    QComboBox* cboSearchBy;
    QLineEdit* txtTextSearch;
    platform::ui::FlexGrid* mfgrdPatient;
    QToolButton* tlbbtnSearch;
    QPushButton *cmdCashPatient, *cmdProcess, *cmdClose;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    bool cashPatient_ = false;
    bool selecting_ = false;
};

} // namespace results::desk
