/*
 * Checks a typed code and password through the caller's check_ and slows down repeated failures.
 * tryLogin() asks the throttle first, then check_, and reports a pass or a refusal back to the
 * throttle, which keeps a count and a deadline for each employee code. The throttle is shared, so
 * its waits can outlast the dialog.
 */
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

// Codes are keys: case and trailing blanks do not make another employee.
QString key(const QString& code) { return code.trimmed().toUpper(); }
} // namespace

int LoginThrottle::failures(const QString& code) const { return counts_.value(key(code)).failures; }

int LoginThrottle::secondsLeft(const QString& code) const
{
    const auto it = counts_.constFind(key(code));
    // Fewer than three failures leave the deadline as constructed, which is already expired, so
    // those codes answer 0 too.
    if (it == counts_.constEnd() || it->until.hasExpired())
        return 0;
    // Rounded up: 1200 ms answers 2 and 1 ms answers 1. Rounding down would answer 0, meaning no
    // wait, while the deadline still runs.
    return int((it->until.remainingTime() + 999) / 1000);
}

int LoginThrottle::failed(const QString& code)
{
    Count& c = counts_[key(code)];
    ++c.failures;
    if (c.failures < kFreeTries)
        return 0;
    // The third failure waits 2 seconds, the fourth 4, the seventeenth 30, and later ones stay at
    // 30.
    const int wait = qMin(kMaxWaitSeconds, 2 * (c.failures - kFreeTries + 1));
    c.until = QDeadlineTimer(std::chrono::seconds(wait));
    return wait;
}

void LoginThrottle::succeeded(const QString& code) { counts_.remove(key(code)); }

frmLogin::frmLogin(Check check, std::shared_ptr<LoginThrottle> throttle, QWidget* parent)
    : QDialog(parent), check_(std::move(check)), throttle_(std::move(throttle))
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
    lblWait_->setObjectName(QStringLiteral("lblWait"));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(lblWait_);
    layout->addLayout(platform::ui::buttonRow({cmdOK, cmdCancel}));

    connect(cmdOK, &QPushButton::clicked, this, &frmLogin::tryLogin);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void frmLogin::tryLogin()
{
    const QString code = txtEmployeeCode->text();
    // A dialog opened anew has its button enabled, so the deadline is asked here as well. The
    // password is not read and stays in its box.
    if (const int left = throttle_->secondsLeft(code); left > 0) {
        waitFor(left);
        return;
    }
    QString password = txtPassword->text();
    txtPassword->clear();
    try {
        if (check_(code, password)) {
            throttle_->succeeded(code);
            accept();
            return;
        }
    } catch (const platform::db::DbError& e) {
        // The database failed, not the person: say so, and count no failed try.
        platform::ui::showDbError(e);
        return;
    }
    const int wait = throttle_->failed(code);
    platform::ui::msgBox(QStringLiteral("The employee code or the password is not correct."), platform::ui::vbExclamation,
                         QStringLiteral("Message"));
    txtPassword->setFocus();
    if (wait > 0)
        waitFor(wait);
}

void frmLogin::waitFor(int seconds)
{
    cmdOK->setEnabled(false);
    lblWait_->setText(QStringLiteral("Please wait %1 seconds before trying again.").arg(seconds));
    // The timer is bound to the dialog, so it does not fire into one already destroyed. The button
    // is off for any code typed meanwhile, not only the one that failed.
    QTimer::singleShot(seconds * 1000, this, [this] {
        cmdOK->setEnabled(true);
        lblWait_->clear();
    });
}

} // namespace hospital
