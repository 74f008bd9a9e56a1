#pragma once
// "Walk-In Patients": registers a cash patient who has no hospital number
// under the next walk-in number.
#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace platform::ui {
class MaskedBox;
}

namespace cashier {

class frmPatients : public QDialog {
    Q_OBJECT
public:
    explicit frmPatients(QWidget* parent = nullptr);

    // Set by request entry before the showing; the registration does not read them.
    void setPatOrNum(const QString& orNum) { patOrNum_ = orNum; }
    void setPatAmount(const QString& amount) { patAmount_ = amount; }

    bool unsavedChanges() const { return dirty_; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Esc asks as closing does.
    void reject() override;

private:
    void Form_Load();
    void save();
    void ignore();
    bool searchTown();
    bool searchZipCode();
    void searchCivilStatus();
    void edited(QLineEdit* box);

    QString patOrNum_;
    QString patAmount_;
    QString townCode_;
    QString civilStatusCode_;
    bool dirty_ = false;
    bool closing_ = false;

    QLineEdit* txtLastName_;
    QLineEdit* txtFirstName_;
    QLineEdit* txtMiddleName_;
    platform::ui::MaskedBox* mskBdate_;
    QLineEdit* txtAge_;
    QLineEdit* txtHouse_;
    QLineEdit* txtBarangay_;
    QLineEdit* txtZipCode_;
    QLineEdit* txtTown_;
    QLineEdit* txtCivilStatus_;
    QComboBox* cboSex_;
    QPushButton* cmdSave_;
};

} // namespace cashier
