#pragma once
// The three markup percentages request entry adds to the price of an exam
// charged stat, on a holiday, a Sunday or after 5 P.M., or both.
#include <QDialog>

class QLineEdit;
class QPushButton;

namespace session {

class frmMarkup : public QDialog {
    Q_OBJECT
public:
    explicit frmMarkup(QWidget* parent = nullptr);

    // Saves all three boxes in one transaction, then closes the window.
    void cmdSave_Click();

private:
    void LoadMarkup();

    QLineEdit* txtStat_;
    QLineEdit* txtHoliday_;
    QLineEdit* txtStatHoliday_;
    QPushButton* cmdSave_;
    QPushButton* cmdClose_;
};

} // namespace session
