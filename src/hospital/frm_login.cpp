#include "hospital/frm_login.h"

#include "platform/db/error.h"
#include "platform/ui/form_layout.h"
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
    auto* form = new QFormLayout;
    txtEmployeeCode = platform::ui::labelledBox(this, form, "txtEmployeeCode", QStringLiteral("&Employee code:"));
    txtPassword = platform::ui::labelledBox(this, form, "txtPassword", QStringLiteral("&Password:"));
    txtPassword->setEchoMode(QLineEdit::Password);
    cmdOK = platform::ui::namedButton(this, "cmdOK", QStringLiteral("&OK"), true);
    cmdCancel = platform::ui::namedButton(this, "cmdCancel", QStringLiteral("&Cancel"));
    lblWait_ = new QLabel(this);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(lblWait_);
    layout->addLayout(platform::ui::buttonRow({cmdOK, cmdCancel}));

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
