#pragma once
// The prepaid (industrial and package) requests waiting for the department:
// prints the request form of the chosen one and marks it printed.
#include <QDialog>

class QPushButton;

namespace platform::ui {
class FlexGrid;
}

namespace requests {

class frmRequestFormPackage : public QDialog {
    Q_OBJECT
public:
    explicit frmRequestFormPackage(QWidget* parent = nullptr);

    // Marks the requests of the charge slip printed; False after saying why.
    bool Update_PrintStatus(const QString& strChargeSlip);

    void cmdPrint_Click();

    platform::ui::FlexGrid* grdRequest;
    QPushButton* cmdPrint;
    QPushButton* cmdClose;

private:
    void Form_Load();
    // The current user's "last, first" from the employee file; empty when not there.
    QString userName() const;

    int listed_ = 0;
};

} // namespace requests
