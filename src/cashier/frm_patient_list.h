#pragma once
// The cash desk's patient picker: the patients of one kind matching a typed
// text; an accepted row answers the key the assessment looks the patient up by.
#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace platform::ui {
class FlexGrid;
}

namespace cashier {

class frmPatientList : public QDialog {
    Q_OBJECT
public:
    explicit frmPatientList(QWidget* parent = nullptr);

    QString SearchString;
    int ListOption = 1;
    const QString& HospNumber() const { return hospNumber_; }
    bool isCancel() const { return isCancel_; }

    void PatientList(const QString& strSearch, int intOption);

    QLineEdit* txtSearch() const { return txtSearch_; }
    platform::ui::FlexGrid* flexMSHList() const { return flexMSHList_; }
    QCheckBox* chkAuto() const { return chkAuto_; }
    QPushButton* cmdSearch() const { return cmdSearch_; }
    QPushButton* cmdAddWalkIn() const { return cmdAddWalkIn_; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void done(int result) override;

private:
    void Form_Load();
    void acceptRow();
    void addWalkIn();
    void refill();

    QString hospNumber_;
    bool isCancel_ = true;
    bool accepted_ = false;
    int firstRowPresses_ = 0;

    QLineEdit* txtSearch_;
    QPushButton* cmdSearch_;
    platform::ui::FlexGrid* flexMSHList_;
    QCheckBox* chkAuto_;
    QPushButton* cmdOK_;
    QPushButton* cmdCancel_;
    QPushButton* cmdAddWalkIn_;
};

} // namespace cashier
