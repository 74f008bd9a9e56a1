#include "hospital/frm_first_administrator.h"

#include "platform/db/error.h"
#include "platform/ui/msg_box.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace hospital {
namespace {
constexpr int kMinimumPasswordLength = 8;

QLineEdit* field(QWidget* parent, const char* name, bool secret = false)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    if (secret)
        e->setEchoMode(QLineEdit::Password);
    return e;
}
} // namespace

frmFirstAdministrator::frmFirstAdministrator(Create create, QWidget* parent) : QDialog(parent), create_(std::move(create))
{
    setObjectName(QStringLiteral("frmFirstAdministrator"));
    setWindowTitle(QStringLiteral("First start: the administrator"));
    txtEmployeeCode = field(this, "txtEmployeeCode");
    txtLastName = field(this, "txtLastName");
    txtFirstName = field(this, "txtFirstName");
    txtMiddleName = field(this, "txtMiddleName");
    txtPassword = field(this, "txtPassword", true);
    txtConfirm = field(this, "txtConfirm", true);
    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));

    auto* intro = new QLabel(QStringLiteral("This database has no user yet. Enter the administrator who will grant the "
                                            "rights of every other user."),
                             this);
    intro->setWordWrap(true);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&Employee code:"), txtEmployeeCode);
    form->addRow(QStringLiteral("&Last name:"), txtLastName);
    form->addRow(QStringLiteral("&First name:"), txtFirstName);
    form->addRow(QStringLiteral("&Middle name:"), txtMiddleName);
    form->addRow(QStringLiteral("&Password:"), txtPassword);
    form->addRow(QStringLiteral("&Repeat password:"), txtConfirm);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(form);
    layout->addLayout(buttons);

    connect(cmdOK, &QPushButton::clicked, this, &frmFirstAdministrator::save);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void frmFirstAdministrator::save()
{
    using platform::ui::msgBox;
    const QString code = txtEmployeeCode->text().trimmed();
    if (code.isEmpty() || txtLastName->text().trimmed().isEmpty() || txtFirstName->text().trimmed().isEmpty()) {
        msgBox(QStringLiteral("Please enter the employee code and the name."), platform::ui::vbExclamation, QStringLiteral("Message"));
        return;
    }
    QString password = txtPassword->text();
    QString confirm = txtConfirm->text();
    txtPassword->clear();
    txtConfirm->clear();
    const bool same = password == confirm;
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
    e.lastName = txtLastName->text().trimmed().toUpper();
    e.firstName = txtFirstName->text().trimmed().toUpper();
    e.middleName = txtMiddleName->text().trimmed().toUpper();
    e.initial = e.firstName.left(1) + e.middleName.left(1) + e.lastName.left(1);
    e.administersUsers = true;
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
