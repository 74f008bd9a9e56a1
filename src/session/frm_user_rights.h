#pragma once
// Maintenance of the rights each employee of the department holds.
#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace platform::ui {
class FlexGrid;
}

namespace session {

class frmUserRights : public QDialog {
    Q_OBJECT
public:
    explicit frmUserRights(QWidget* parent = nullptr);

    // The "|1|2|10" text of the ticked rights, in list order.
    QString rightsText() const;

    void cmdSearch_Click();
    // Picks the employee of the users grid's current row.
    void grdUsers_DblClick();
    void cmdSave_Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void LoadRightsList();
    void SearchUsers();
    void FormatUsersGrid();
    void LoadSavedRights();
    void setEditing(bool on);
    void openProgramSettings();

    QLineEdit* txtEmployeeID_;
    QLineEdit* txtEmployee_;
    QPushButton* cmdSearch_;
    QGroupBox* fmeUsers_;
    platform::ui::FlexGrid* grdUsers_;
    QGroupBox* fraRights_;
    QCheckBox* chkSelectAll_;
    QListWidget* lstRights_;
    QPushButton* cmdSave_;
    QPushButton* cmdClose_;
    // The employee picked from the search; the save is for this employee only.
    QString picked_;
};

} // namespace session
