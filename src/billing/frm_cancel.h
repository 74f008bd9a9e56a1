#pragma once
// The revoke of one charged request line from the result worklist: the
// request and the wards' copies marked revoked and a reversing bill line
// posted, in one transaction.
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

namespace billing {

class frmCancel : public QDialog {
    Q_OBJECT
public:
    explicit frmCancel(QWidget* parent = nullptr);

    QString PatHospNum, PatIdNum, PatRequestNum, PatItemID, PatRefnum;

    QLineEdit *txtLname, *txtFname, *txtMname, *txtHospNum, *txtIdNum, *txtAdmDate, *txtRoom, *txtRequestNum, *txtTransDate, *txtDesc,
        *txtQuantity, *txtPrice, *txtCslip, *txtRevenueID;
    QPushButton *cmdRevoke, *cmCancel;

    // Fills the dialog from its five inputs.
    void Form_Load();

private:
    void revoke();
    void postReversal(const QString& type, const QString& revenue, const QString& department, const QString& kind, const QDateTime& now);

    QString itemId_, wardRequest_, revenue_, kind_;
};

} // namespace billing
