#pragma once
// "List of Assessment Entries": the open and recent cash assessments with
// their status, a page at a time, and any one by the patient's name, to
// re-print its slip, revoke it while unpaid, or credit its paid items.
#include "platform/db/rows.h"

#include <QWidget>

class QLineEdit;
class QPushButton;

namespace platform::ui {
class FlexGrid;
}
namespace session {
struct Placement;
}

namespace cashier {

class frmListAssessment : public QWidget {
    Q_OBJECT
public:
    explicit frmListAssessment(QWidget* parent = nullptr);

    void Refresh();
    void Search();
    void Revoke();
    void ReprintAssessmentSlip();
    void CashCreditMemo();
    platform::ui::FlexGrid* mfgrdPatient() const { return grid_; }

private:
    void showRows(const platform::db::Rows& rows);
    // The list's page after the rows listed, once they are scrolled to the end.
    void nextPage();
    void rowChosen();
    QString cell(int col) const;

    QLineEdit* txtAssesNo_;
    platform::ui::FlexGrid* grid_;
    QPushButton* cmdRevoke_;
    QPushButton* cmdCM_;
    // The list as read so far, page by page; a search is read whole.
    platform::db::Rows listed_;
    bool morePages_ = false;
};

// The main window's entry: the one list, placed and brought forward.
void showAssessmentList(const session::Placement& placement);

} // namespace cashier
