/*
 * Maintains the list of program access entries: a searchable grid on top, and below it the code,
 * description and status of one entry. Clicking a row copies it into the boxes, Add or Edit opens
 * them for typing, and Save sends them to the database and reads the list again. The code box
 * carries the state between these steps, since its text alone decides whether Save updates an
 * entry or adds one.
 */
#include "session/frm_prog_settings.h"

#include "platform/ui/flex_grid.h"
#include "platform/ui/form_layout.h"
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

// Requires at least one digit and nothing else, so an empty code and "(NEW)" both fail.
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
    cmdSearch_ = platform::ui::namedButton(this, "cmdSearch", QStringLiteral("..."));
    cmdSearch_->setAccessibleName(QStringLiteral("Search"));
    grdAccess_ = new FlexGrid(this);
    grdAccess_->setObjectName(QStringLiteral("grdAccess"));
    grdAccess_->setAccessibleName(QStringLiteral("Program Access"));

    fmeProperties_ = new QGroupBox(this);
    fmeProperties_->setObjectName(QStringLiteral("fmeProperties"));
    auto* properties = new QGridLayout(fmeProperties_);
    txtCode_ = platform::ui::labelledBox(fmeProperties_, properties, 0, 1, "txtCode", QStringLiteral("Code"));
    // The user cannot type here; the text comes only from a clicked row or from Add, which is what
    // lets Save rely on it.
    txtCode_->setReadOnly(true);
    txtDescription_ = platform::ui::labelledBox(fmeProperties_, properties, 1, 1, "txtDescription", QStringLiteral("Description"));
    // The catalogue's description holds 100 characters.
    txtDescription_->setMaxLength(100);
    chkStatus_ = new QCheckBox(QStringLiteral("&Active"), fmeProperties_);
    chkStatus_->setObjectName(QStringLiteral("chkStatus"));
    properties->addWidget(chkStatus_, 2, 1);

    cmdAdd_ = platform::ui::namedButton(this, "cmdAdd", QStringLiteral("A&dd"));
    cmdEdit_ = platform::ui::namedButton(this, "cmdEdit", QStringLiteral("&Edit"));
    cmdSave_ = platform::ui::namedButton(this, "cmdSave", QStringLiteral("&Save"));
    cmdClose_ = platform::ui::namedButton(this, "cmdClose", QStringLiteral("&Close"));

    auto* search = new QHBoxLayout;
    search->addWidget(txtSearchText_, 1);
    search->addWidget(cmdSearch_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addLayout(search);
    layout->addWidget(grdAccess_, 1);
    layout->addWidget(fmeProperties_);
    layout->addLayout(platform::ui::buttonRow({cmdAdd_, cmdEdit_, cmdSave_, cmdClose_}));
    resize(420, 460);

    connect(cmdSearch_, &QPushButton::clicked, this, &frmProgSettings::cmdSearch_Click);
    connect(grdAccess_, &FlexGrid::Click, this, &frmProgSettings::grdAccess_Click);
    connect(cmdAdd_, &QPushButton::clicked, this, &frmProgSettings::cmdAdd_Click);
    connect(cmdEdit_, &QPushButton::clicked, this, &frmProgSettings::cmdEdit_Click);
    connect(cmdSave_, &QPushButton::clicked, this, &frmProgSettings::cmdSave_Click);
    connect(cmdClose_, &QPushButton::clicked, this, &QDialog::reject);

    // The search box is still empty here, so the first list is the answer to an empty search. The
    // boxes and Save then stay disabled until Add or Edit is pressed.
    Search();
    fmeProperties_->setEnabled(false);
    cmdSave_->setEnabled(false);
}

// The answer is read into a local first and the grid is cleared only once there are rows to show,
// so a failed search also keeps the old list.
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
    // Column 0 is only a narrow strip. Columns 1 to 3 are the ones grdAccess_Click reads as code,
    // description and status, so the procedure's column order matters to both methods.
    const int widths[] = {200, 1000, 2800, 1000};
    for (int c = 0; c < 4; ++c)
        grdAccess_->setColWidth(c, widths[c]);
}

void frmProgSettings::cmdSearch_Click() { Search(); }

// Fills the boxes even while their group is disabled, so an entry can be looked at without
// starting an edit.
void frmProgSettings::grdAccess_Click()
{
    const int row = grdAccess_->Row();
    txtCode_->setText(grdAccess_->TextMatrix(row, 1).trimmed());
    txtDescription_->setText(grdAccess_->TextMatrix(row, 2));
    // Only "A" ticks the box; any other status shows as inactive. Saving writes back "A" or "I".
    chkStatus_->setChecked(grdAccess_->TextMatrix(row, 3).trimmed() == QLatin1String("A"));
}

// Save is available exactly when Add and Edit are not. The group of boxes is not switched here, so
// Add and Edit enable it themselves.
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
    // A new entry starts out active.
    chkStatus_->setChecked(true);
    fmeProperties_->setEnabled(true);
    setEditing(true);
    // This mark is not a number, which is how cmdSave_Click recognises a new entry. Changing it to
    // digits would turn the save into an update.
    txtCode_->setText(QStringLiteral("(NEW)"));
    txtDescription_->setFocus();
}

// Leaves the boxes as the last clicked row filled them, so the code stays and the save goes to
// that entry.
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
    // With code "12" the procedure gets "B" and "12"; with "(NEW)" it gets "A" and "0".
    const bool update = isWholeNumber(code);
    const bool saved = platform::ui::guarded([&] {
        userConnection().call(QStringLiteral("CARDIO..spHeart_SaveProgramSettings"),
                              {update ? QStringLiteral("B") : QStringLiteral("A"), update ? code : QStringLiteral("0"),
                               txtDescription_->text(), chkStatus_->isChecked() ? QStringLiteral("A") : QStringLiteral("I")});
    });
    // After a failure the editing state and the typed text stay, so the user can press Save again.
    if (!saved)
        return;
    msgBox(QStringLiteral("Record Successfully Added"), vbInformation | vbOKOnly);
    // Reads the list again with whatever is still in the search box, so the grid keeps the user's
    // filter.
    Search();
    setEditing(false);
}

} // namespace session
