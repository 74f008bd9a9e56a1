#pragma once
// Asks for the hospital's out-patient department access code; its opener
// shows it modally and reads CanAccess afterwards.
#include <QDialog>

class QLineEdit;

namespace session {

class frmAccess : public QDialog {
    Q_OBJECT
public:
    explicit frmAccess(QWidget* parent = nullptr);

    // True only after Enter with the stored code typed exactly.
    bool CanAccess() const { return canAccess_; }

    QLineEdit* txtPassword;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void checkCode();

    bool canAccess_ = false;
};

} // namespace session
