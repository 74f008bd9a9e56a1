#pragma once
// The three markup percentages request entry adds to the price of an exam
// charged stat, on a holiday, a Sunday or after 5 P.M., or both.
#include <QDialog>
#include <QString>
#include <optional>

class QLineEdit;
class QPushButton;

namespace platform::db {
class Connection;
}

namespace session {

// The stored percentage of one markup kind ('1' stat, '2' holiday, Sunday or
// after 5 P.M., '3' both) as its row holds it; nothing when there is no row.
std::optional<QString> storedMarkup(platform::db::Connection& c, const QString& markupId);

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
