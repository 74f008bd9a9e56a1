#pragma once
// Maintenance of the program access entries (the rights catalogue): code,
// description and status, listed and saved through the server's procedures.
#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace platform::ui {
class FlexGrid;
}

namespace session {

class frmProgSettings : public QDialog {
    Q_OBJECT
public:
    explicit frmProgSettings(QWidget* parent = nullptr);

    void cmdSearch_Click();
    // Takes the entry of the grid's current row into the entry frame.
    void grdAccess_Click();
    void cmdAdd_Click();
    void cmdEdit_Click();
    void cmdSave_Click();

private:
    void Search();
    void setEditing(bool on);

    QLineEdit* txtSearchText_;
    QPushButton* cmdSearch_;
    platform::ui::FlexGrid* grdAccess_;
    QGroupBox* fmeProperties_;
    QLineEdit* txtCode_;
    QLineEdit* txtDescription_;
    QCheckBox* chkStatus_;
    QPushButton* cmdAdd_;
    QPushButton* cmdEdit_;
    QPushButton* cmdSave_;
    QPushButton* cmdClose_;
};

} // namespace session
