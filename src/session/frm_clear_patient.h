#pragma once
// The clearance of one in-patient for discharge: the notice and the patient's
// admission, read-only, and the department's remarks, stamped with the clearer.
#include <QDialog>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace session {

class frmClearPatient : public QDialog {
    Q_OBJECT
public:
    explicit frmClearPatient(QWidget* parent = nullptr);

    // Input: the admission number, set before the window is loaded.
    void setIdNum(const QString& idNum) { IdNum_ = idNum; }
    QString IdNum() const { return IdNum_; }

    // Fills the boxes from the admission's notice; a cleared one is shown
    // read-only, and without a notice there is nothing to save.
    void Form_Load();
    void cmdSave_Click();
    void cmdIgnore_Click();
    // The unload, however the window closes: the agent's timers run again.
    void done(int result) override;

    QLineEdit* txtSname;
    QLineEdit* txtFname;
    QLineEdit* txtMname;
    QLineEdit* txtHospNo;
    QLineEdit* txtAdmNo;
    QLineEdit* txtAdmDate;
    QLineEdit* txtRoomNo;
    QLineEdit* txtDoctor;
    QLineEdit* txtNoticeDate;
    QLineEdit* txtOrderDate;
    QLineEdit* txtDischargeNurse;
    QPlainTextEdit* txtRemarks;
    QLineEdit* txtClearDate;
    QLineEdit* txtClearedBy;
    QPlainTextEdit* txtClearRemarks;
    QPushButton* cmdSave;
    QPushButton* cmdIgnore;

private:
    QString IdNum_;
    bool unloaded_ = false;
};

} // namespace session
