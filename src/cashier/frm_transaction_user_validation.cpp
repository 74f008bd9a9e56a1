/*
 * Asks for a user code and password, checks them against the server for one fixed department, and
 * leaves the accepted user's ID and name in the session state. Showing the dialog empties both
 * session fields, and Enter in the password box runs the check. A refused check leaves the fields
 * empty, so a caller learns the outcome from them and not from the dialog's result code. Wrong
 * codes are counted per user in a throttle that lives in the session state.
 */
#include "cashier/frm_transaction_user_validation.h"

#include "cashier/access_code_cipher.h"
#include "hospital/frm_login.h"
#include "platform/db/connection.h"
#include "platform/ui/form_layout.h"
#include "platform/ui/handler_guard.h"
#include "platform/ui/msg_box.h"
#include "session/session.h"

#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace cashier {

namespace {

const QString kDepartment = QStringLiteral("29");
const QString kMessage = QStringLiteral("Message");

// Wrong access codes slow down further tries, as at the login.
hospital::LoginThrottle& throttle()
{
    // Made on first use and kept in the session, so the waiting time outlasts closing and
    // reopening the dialog.
    auto& t = session::state().signInThrottle;
    if (!t)
        t = std::make_shared<hospital::LoginThrottle>();
    return *t;
}

} // namespace

frmTransaction_UserValidation::frmTransaction_UserValidation(QWidget* parent) : QDialog(parent, Qt::FramelessWindowHint | Qt::Dialog)
{
    setObjectName(QStringLiteral("frmTransaction_UserValidation"));
    setWindowTitle(QStringLiteral("Access Code Entry"));
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(QStringLiteral("Access Code Entry"), this);
    QFont bold = heading->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.3);
    heading->setFont(bold);
    layout->addWidget(heading);
    layout->addWidget(new QLabel(QStringLiteral("Please sign in to validate user..."), this));
    auto* form = new QFormLayout;
    layout->addLayout(form);
    txtUserID_ = platform::ui::labelledBox(this, form, "txtUserID", QStringLiteral("User Code / ID"));
    txtAccessCode_ = platform::ui::labelledBox(this, form, "txtAccessCode", QStringLiteral("User Password"));
    txtAccessCode_->setEchoMode(QLineEdit::Password);
    QFont arial(QStringLiteral("Arial"));
    for (QLineEdit* box : {txtUserID_, txtAccessCode_}) {
        box->setFont(arial);
        box->setStyleSheet(QStringLiteral("color: blue"));
        // The filter sees key presses before the box does, which is how Enter and Escape get their
        // meaning here.
        box->installEventFilter(this);
    }
}

void frmTransaction_UserValidation::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    auto& s = session::state();
    // A user validated earlier must not pass for this one: leaving with Escape keeps both fields
    // empty.
    s.gValidatedUserID.clear();
    s.gValidatedUserName.clear();
    txtAccessCode_->clear();
    txtUserID_->setFocus();
}

bool frmTransaction_UserValidation::CheckDepartmentAccess()
{
    auto& s = session::state();
    const QString user = txtUserID_->text().trimmed();
    // The code lives only in its box, and only until this check.
    const QString code = txtAccessCode_->text().trimmed();
    txtAccessCode_->clear();
    // The wait is looked up before the cipher and the database are used, so a try made too early
    // costs no server call and is not counted as another failure.
    if (const int wait = throttle().secondsLeft(user); wait > 0) {
        platform::ui::msgBox(QStringLiteral("Too many wrong access codes: try again in %1 seconds.").arg(wait), platform::ui::vbInformation, kMessage);
        return false;
    }
    const auto settings = cipherSettings();
    if (!settings) {
        platform::ui::msgBox(QStringLiteral("The access-code cipher is not set up on this workstation."), platform::ui::vbExclamation, kMessage);
        return false;
    }
    // The cipher has no code for such a character, and would answer nothing.
    if (!inCipherCodePage(code)) {
        platform::ui::msgBox(QStringLiteral("The access code holds a character that an access code cannot hold: use only letters, digits and "
                                            "the usual signs."),
                             platform::ui::vbExclamation, kMessage);
        s.gValidatedUserName.clear();
        s.gValidatedUserID.clear();
        return false;
    }
    const QString enciphered = AccessCodeCipher(QStringLiteral("E"), *settings, code).trimmed();
    // The procedure gets the enciphered code, not the typed one. An answer without rows is a
    // refusal; otherwise the first row supplies the name.
    const auto rows = session::userConnection().call(QStringLiteral("Station..sp_Check_User_Department_Access"), {user, enciphered, kDepartment});
    if (rows.empty()) {
        s.gValidatedUserName.clear();
        throttle().failed(user);
        platform::ui::msgBox(QStringLiteral("Unauthorized User for this department(%1-%2)").arg(user, kDepartment), platform::ui::vbInformation, kMessage);
        s.gValidatedUserID.clear();
        return false;
    }
    throttle().succeeded(user);
    // With an empty middle name the text ends in a blank.
    s.gValidatedUserName = rows[0].text(u"LastName") + QStringLiteral(", ") + rows[0].text(u"FirstName") + QLatin1Char(' ') + rows[0].text(u"MiddleName");
    s.gValidatedUserID = user;
    return true;
}

bool frmTransaction_UserValidation::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Escape) {
            txtAccessCode_->clear();
            reject();
            return true;
        }
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == txtUserID_) {
                txtAccessCode_->setFocus();
            } else {
                platform::ui::guarded([this] { CheckDepartmentAccess(); });
                txtAccessCode_->clear();
                // A refused check closes the dialog too, so another try means opening it again.
                accept();
            }
            // Swallowing the key keeps QDialog from acting on Enter by itself as well.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace cashier
