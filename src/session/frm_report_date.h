#pragma once
// The section transaction report: dates, patient type and section, then print.
#include <QWidget>
#include <array>

class QComboBox;
class QDateEdit;
class QPushButton;
class QRadioButton;

namespace session {

class frmReportDate : public QWidget {
    Q_OBJECT
public:
    // Loads the sections from the current user's connection.
    explicit frmReportDate(QWidget* parent = nullptr);

    QDateEdit* dtpStartDate;
    QDateEdit* dtpEndDate;
    std::array<QRadioButton*, 2> optPatientType;
    QComboBox* cboSection;
    QPushButton* cmdPrint;
    QPushButton* cmdCancel;

private:
    void cmdPrint_Click();

    QString patientType_;
    QString sectionCode_;
};

} // namespace session
