#include "hospital/frm_login.h"

#include "platform/db/error.h"
#include "platform/ui/msg_box.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace hospital {
namespace {
// After this many failures each further try waits a little longer.
constexpr int kFreeTries = 3;
constexpr int kMaxWaitSeconds = 30;
} // namespace

frmLogin::frmLogin(Check check, QWidget* parent) : QDialog(parent), check_(std::move(check))
{
    setObjectName(QStringLiteral("frmLogin"));
    setWindowTitle(QStringLiteral("Log in"));
    txtEmployeeCode = new QLineEdit(this);
    txtEmployeeCode->setObjectName(QStringLiteral("txtEmployeeCode"));
    txtPassword = new QLineEdit(this);
    txtPassword->setObjectName(QStringLiteral("txtPassword"));
    txtPassword->setEchoMode(QLineEdit::Password);
    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    lblWait_ = new QLabel(this);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&Employee code:"), txtEmployeeCode);
    form->addRow(QStringLiteral("&Password:"), txtPassword);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(lblWait_);
    layout->addLayout(buttons);

    connect(cmdOK, &QPushButton::clicked, this, &frmLogin::tryLogin);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void frmLogin::tryLogin()
{
    QString password = txtPassword->text();
    txtPassword->clear();
    try {
        if (check_(txtEmployeeCode->text(), password)) {
            accept();
            return;
        }
    } catch (const platform::db::DbError& e) {
        // The database failed, not the person: say so, and count no failed try.
        platform::ui::showDbError(e);
        return;
    }
    ++failures_;
    platform::ui::msgBox(QStringLiteral("The employee code or the password is not correct."), platform::ui::vbExclamation,
                         QStringLiteral("Message"));
    txtPassword->setFocus();
    if (failures_ >= kFreeTries) {
        const int wait = qMin(kMaxWaitSeconds, 2 * (failures_ - kFreeTries + 1));
        cmdOK->setEnabled(false);
        lblWait_->setText(QStringLiteral("Please wait %1 seconds before trying again.").arg(wait));
        QTimer::singleShot(wait * 1000, this, [this] {
            cmdOK->setEnabled(true);
            lblWait_->clear();
        });
    }
}

} // namespace hospital
