#pragma once
// The date range prompt of the reports: "CANCEL" in gReportStartDate unless the user confirms.
#include <QDialog>
#include <array>

class QCheckBox;
class QDateEdit;
class QGridLayout;
class QPushButton;

namespace session {

// The captioned start and end date pickers of the report prompts, starting at today, in one grid row.
void addReportDateRange(QGridLayout* grid, int row, QWidget* parent, QDateEdit*& dtStart, QDateEdit*& dtEnd,
                        const char* startName = "dtStart", const char* endName = "dtEnd");

class frmDateEntry : public QDialog {
    Q_OBJECT
public:
    // The shared window, loaded afresh (today's dates, Sorted False, check box
    // hidden) when a caller first touches it after it was closed.
    static frmDateEntry& instance();

    // True when the user confirmed with "Sorted By Amount" ticked; kept after the
    // window closes, until it is next loaded.
    static bool Sorted();
    static void setSorted(bool sorted);

    QDateEdit* dtStart;
    QDateEdit* dtEnd;
    QCheckBox* chkSorted;
    std::array<QPushButton*, 2> cmdDate;

    void done(int result) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    frmDateEntry();
    void cmdDate_Click(int index);
};

} // namespace session
