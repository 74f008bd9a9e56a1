#pragma once
// The date and exam prompt of the statistical reports.
#include <QDialog>

class QDateEdit;
class QLineEdit;
class QPushButton;

namespace session {

class frmReport : public QDialog {
    Q_OBJECT
public:
    // The shared window; loading it sets gReportStartDate to "CANCEL", today's
    // dates, an empty exam box and no exam chosen.
    static frmReport& instance();

    QLineEdit* txtSearch;
    QPushButton* cmdSearch;
    QDateEdit* dtStart;
    QDateEdit* dtEnd;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;

    // Looks the exam box up through the code search (exam records).
    void SearchExam();

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    frmReport();
    void cmdOK_Click();
    void cmdCancel_Click();

    QString examCode_;
};

} // namespace session
