#include "session/frm_prog_settings.h"

#include "platform/ui/flex_grid.h"
#include "platform/ui/handler_guard.h"
#include "platform/ui/msg_box.h"
#include "session/session.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace session {
namespace {

using namespace platform::ui;

platform::db::Connection& userConnection() { return *state().gCurrentUser->SQLCONNECTION(); }

bool isWholeNumber(const QString& text)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    return digits.match(text).hasMatch();
}

} // namespace

frmProgSettings::frmProgSettings(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmProgSettings"));
    setWindowTitle(QStringLiteral("Program Access Settings"));

    auto* heading = new QLabel(QStringLiteral("Add/Edit Program Access Settings"), this);
    QFont bold = heading->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 2);
    heading->setFont(bold);

    txtSearchText_ = new QLineEdit(this);
    txtSearchText_->setObjectName(QStringLiteral("txtSearchText"));
    txtSearchText_->setAccessibleName(QStringLiteral("Search"));
    cmdSearch_ = new QPushButton(QStringLiteral("..."), this);
    cmdSearch_->setObjectName(QStringLiteral("cmdSearch"));
    cmdSearch_->setAccessibleName(QStringLiteral("Search"));
    grdAccess_ = new FlexGrid(this);
    grdAccess_->setObjectName(QStringLiteral("grdAccess"));
    grdAccess_->setAccessibleName(QStringLiteral("Program Access"));

    fmeProperties_ = new QGroupBox(this);
    fmeProperties_->setObjectName(QStringLiteral("fmeProperties"));
    txtCode_ = new QLineEdit(fmeProperties_);
    txtCode_->setObjectName(QStringLiteral("txtCode"));
    txtCode_->setReadOnly(true);
    txtDescription_ = new QLineEdit(fmeProperties_);
    txtDescription_->setObjectName(QStringLiteral("txtDescription"));
    // The catalogue's description holds 100 characters.
    txtDescription_->setMaxLength(100);
    chkStatus_ = new QCheckBox(QStringLiteral("&Active"), fmeProperties_);
    chkStatus_->setObjectName(QStringLiteral("chkStatus"));
    auto* lblCode = new QLabel(QStringLiteral("Code"), fmeProperties_);
    lblCode->setBuddy(txtCode_);
    auto* lblDescription = new QLabel(QStringLiteral("Description"), fmeProperties_);
    lblDescription->setBuddy(txtDescription_);
    auto* properties = new QGridLayout(fmeProperties_);
    properties->addWidget(lblCode, 0, 0);
    properties->addWidget(txtCode_, 0, 1);
    properties->addWidget(lblDescription, 1, 0);
    properties->addWidget(txtDescription_, 1, 1);
    properties->addWidget(chkStatus_, 2, 1);

    cmdAdd_ = new QPushButton(QStringLiteral("A&dd"), this);
    cmdAdd_->setObjectName(QStringLiteral("cmdAdd"));
    cmdEdit_ = new QPushButton(QStringLiteral("&Edit"), this);
    cmdEdit_->setObjectName(QStringLiteral("cmdEdit"));
    cmdSave_ = new QPushButton(QStringLiteral("&Save"), this);
    cmdSave_->setObjectName(QStringLiteral("cmdSave"));
    cmdClose_ = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose_->setObjectName(QStringLiteral("cmdClose"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (auto* b : {cmdAdd_, cmdEdit_, cmdSave_, cmdClose_}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    cmdSearch_->setAutoDefault(false);

    auto* search = new QHBoxLayout;
    search->addWidget(txtSearchText_, 1);
    search->addWidget(cmdSearch_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addLayout(search);
    layout->addWidget(grdAccess_, 1);
    layout->addWidget(fmeProperties_);
    layout->addLayout(buttons);
    resize(420, 460);

    connect(cmdSearch_, &QPushButton::clicked, this, &frmProgSettings::cmdSearch_Click);
    connect(grdAccess_, &FlexGrid::Click, this, &frmProgSettings::grdAccess_Click);
    connect(cmdAdd_, &QPushButton::clicked, this, &frmProgSettings::cmdAdd_Click);
    connect(cmdEdit_, &QPushButton::clicked, this, &frmProgSettings::cmdEdit_Click);
    connect(cmdSave_, &QPushButton::clicked, this, &frmProgSettings::cmdSave_Click);
    connect(cmdClose_, &QPushButton::clicked, this, &QDialog::reject);

    Search();
    fmeProperties_->setEnabled(false);
    cmdSave_->setEnabled(false);
}

void frmProgSettings::Search()
{
    platform::db::Rows rows;
    if (!platform::ui::guarded(
            [&] { rows = userConnection().call(QStringLiteral("CARDIO..spHeart_SearchProgramAccess"), {txtSearchText_->text().trimmed()}); }))
        return;
    // A search that finds nothing leaves the list as it was.
    if (rows.empty())
        return;
    grdAccess_->Clear();
    grdAccess_->setDataSource(rows);
    const int widths[] = {200, 1000, 2800, 1000};
    for (int c = 0; c < 4; ++c)
        grdAccess_->setColWidth(c, widths[c]);
}

void frmProgSettings::cmdSearch_Click() { Search(); }

void frmProgSettings::grdAccess_Click()
{
    const int row = grdAccess_->Row();
    txtCode_->setText(grdAccess_->TextMatrix(row, 1).trimmed());
    txtDescription_->setText(grdAccess_->TextMatrix(row, 2));
    chkStatus_->setChecked(grdAccess_->TextMatrix(row, 3).trimmed() == QLatin1String("A"));
}

void frmProgSettings::setEditing(bool on)
{
    cmdSave_->setEnabled(on);
    cmdAdd_->setEnabled(!on);
    cmdEdit_->setEnabled(!on);
}

void frmProgSettings::cmdAdd_Click()
{
    txtCode_->clear();
    txtDescription_->clear();
    chkStatus_->setChecked(true);
    fmeProperties_->setEnabled(true);
    setEditing(true);
    txtCode_->setText(QStringLiteral("(NEW)"));
    txtDescription_->setFocus();
}

void frmProgSettings::cmdEdit_Click()
{
    fmeProperties_->setEnabled(true);
    setEditing(true);
    txtDescription_->setFocus();
}

void frmProgSettings::cmdSave_Click()
{
    // Only an entry chosen from the list has a number in the code box; anything else is new.
    const QString code = txtCode_->text().trimmed();
    const bool update = isWholeNumber(code);
    const bool saved = platform::ui::guarded([&] {
        userConnection().call(QStringLiteral("CARDIO..spHeart_SaveProgramSettings"),
                              {update ? QStringLiteral("B") : QStringLiteral("A"), update ? code : QStringLiteral("0"),
                               txtDescription_->text(), chkStatus_->isChecked() ? QStringLiteral("A") : QStringLiteral("I")});
    });
    if (!saved)
        return;
    msgBox(QStringLiteral("Record Successfully Added"), vbInformation | vbOKOnly);
    Search();
    setEditing(false);
}

} // namespace session
