/*
 * Asks for the first administrator's code, name and password, and hands them to the caller's
 * create_ to store. save() checks the boxes in turn and leaves the dialog open on each refusal; it
 * accepts only after create_ returns without an error.
 */
#include "hospital/frm_first_administrator.h"

#include "platform/db/error.h"
#include "platform/ui/form_layout.h"
#include "platform/ui/msg_box.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace hospital {
namespace {
// Counted on the text as typed, blanks included: 7 characters are refused, 8 pass.
constexpr int kMinimumPasswordLength = 8;

} // namespace

frmFirstAdministrator::frmFirstAdministrator(Create create, QWidget* parent) : QDialog(parent), create_(std::move(create))
{
    setObjectName(QStringLiteral("frmFirstAdministrator"));
    setWindowTitle(QStringLiteral("First start: the administrator"));
    using platform::ui::labelledBox;
    auto* form = new QFormLayout;
    txtEmployeeCode = labelledBox(this, form, "txtEmployeeCode", QStringLiteral("&Employee code:"));
    txtLastName = labelledBox(this, form, "txtLastName", QStringLiteral("&Last name:"));
    txtFirstName = labelledBox(this, form, "txtFirstName", QStringLiteral("&First name:"));
    txtMiddleName = labelledBox(this, form, "txtMiddleName", QStringLiteral("&Middle name:"));
    txtPassword = labelledBox(this, form, "txtPassword", QStringLiteral("&Password:"));
    txtConfirm = labelledBox(this, form, "txtConfirm", QStringLiteral("&Repeat password:"));
    for (QLineEdit* secret : {txtPassword, txtConfirm})
        secret->setEchoMode(QLineEdit::Password);
    cmdOK = platform::ui::namedButton(this, "cmdOK", QStringLiteral("&OK"), true);
    cmdCancel = platform::ui::namedButton(this, "cmdCancel", QStringLiteral("&Cancel"));

    auto* intro = new QLabel(QStringLiteral("This database has no user yet. Enter the administrator who will grant the "
                                            "rights of every other user."),
                             this);
    intro->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(form);
    layout->addLayout(platform::ui::buttonRow({cmdOK, cmdCancel}));

    connect(cmdOK, &QPushButton::clicked, this, &frmFirstAdministrator::save);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void frmFirstAdministrator::save()
{
    using platform::ui::msgBox;
    const QString code = txtEmployeeCode->text().trimmed();
    // The middle name may stay empty. The passwords are not read yet, so this refusal leaves both
    // of their boxes filled.
    if (code.isEmpty() || txtLastName->text().trimmed().isEmpty() || txtFirstName->text().trimmed().isEmpty()) {
        msgBox(QStringLiteral("Please enter the employee code and the name."), platform::ui::vbExclamation, QStringLiteral("Message"));
        return;
    }
    QString password = txtPassword->text();
    QString confirm = txtConfirm->text();
    // Emptied before the checks, so after a mismatch, a short password or a database error both
    // must be typed again.
    txtPassword->clear();
    txtConfirm->clear();
    const bool same = password == confirm;
    // The repeat has served once compared, so it is overwritten whatever the result; password is
    // still needed by create_ and is overwritten where a check refuses it.
    confirm.fill(QChar(0));
    if (!same) {
        password.fill(QChar(0));
        msgBox(QStringLiteral("The two passwords are not the same."), platform::ui::vbExclamation, QStringLiteral("Message"));
        return;
    }
    if (password.size() < kMinimumPasswordLength) {
        password.fill(QChar(0));
        msgBox(QStringLiteral("The password needs at least %1 characters.").arg(kMinimumPasswordLength), platform::ui::vbExclamation,
               QStringLiteral("Message"));
        return;
    }
    Employee e;
    e.code = code;
    // Names are handed over in capitals; the code keeps the case it was typed in.
    e.lastName = txtLastName->text().trimmed().toUpper();
    e.firstName = txtFirstName->text().trimmed().toUpper();
    e.middleName = txtMiddleName->text().trimmed().toUpper();
    // Taken after the capitals: Anna Lee Smith gives ALS, and without a middle name AS, since
    // left(1) of an empty text is empty.
    e.initial = e.firstName.left(1) + e.middleName.left(1) + e.lastName.left(1);
    e.administersUsers = true;
    // Only DbError is caught: the dialog then stays open with the code and names kept for another
    // try.
    try {
        create_(e, password);
    } catch (const platform::db::DbError& err) {
        password.fill(QChar(0));
        platform::ui::showDbError(err);
        return;
    }
    accept();
}

} // namespace hospital
