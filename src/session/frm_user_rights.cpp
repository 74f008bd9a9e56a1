/*
 * Finds an employee, shows the rights that employee holds as ticks in a list, and saves the ticks
 * as one text. The constructor loads the list of rights, a search fills the users grid, and a
 * double click or Enter on a row loads the saved rights and opens the list for editing. Saving
 * passes the picked code and the text from rightsText() to the server. LoadSavedRights() and
 * rightsText() share one format, a bar before each ID, and must change together.
 */
#include "session/frm_user_rights.h"

#include "platform/db/connection.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/form_layout.h"
#include "platform/ui/handler_guard.h"
#include "platform/ui/modal.h"
#include "platform/ui/msg_box.h"
#include "session/session.h"
#include "session/window_openers.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace session {
namespace {

// The right's ID is the item text's last two characters.
QString itemId(const QListWidgetItem* item) { return item->text().right(2).trimmed(); }

} // namespace

frmUserRights::frmUserRights(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmUserRights"));
    setWindowTitle(QString());

    auto* heading = new QLabel(QStringLiteral("Add/ Edit User Rights "), this);
    QFont bold = heading->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 2);
    heading->setFont(bold);

    auto* fraSearch = new QGroupBox(QStringLiteral("1. Search User"), this);
    fraSearch->setObjectName(QStringLiteral("fraSearch"));
    txtEmployeeID_ = new QLineEdit(fraSearch);
    txtEmployeeID_->setObjectName(QStringLiteral("txtEmployeeID"));
    txtEmployeeID_->setAccessibleName(QStringLiteral("Employee Code"));
    cmdSearch_ = platform::ui::namedButton(fraSearch, "cmdSearch", QStringLiteral("..."));
    cmdSearch_->setAccessibleName(QStringLiteral("Search"));
    txtEmployee_ = new QLineEdit(fraSearch);
    txtEmployee_->setObjectName(QStringLiteral("txtEmployee"));
    txtEmployee_->setAccessibleName(QStringLiteral("Employee Name"));
    txtEmployee_->setReadOnly(true);
    auto* searchRow = new QHBoxLayout(fraSearch);
    searchRow->addWidget(txtEmployeeID_, 1);
    searchRow->addWidget(cmdSearch_);
    searchRow->addWidget(txtEmployee_, 3);

    fmeUsers_ = new QGroupBox(this);
    fmeUsers_->setObjectName(QStringLiteral("fmeUsers"));
    grdUsers_ = new platform::ui::FlexGrid(fmeUsers_);
    grdUsers_->setObjectName(QStringLiteral("grdUsers"));
    grdUsers_->setAccessibleName(QStringLiteral("Users"));
    (new QVBoxLayout(fmeUsers_))->addWidget(grdUsers_);
    fmeUsers_->hide();

    fraRights_ = new QGroupBox(QStringLiteral("2. Select User Rights"), this);
    fraRights_->setObjectName(QStringLiteral("fraRights"));
    chkSelectAll_ = new QCheckBox(QStringLiteral("Select &All"), fraRights_);
    chkSelectAll_->setObjectName(QStringLiteral("chkSelectAll"));
    lstRights_ = new QListWidget(fraRights_);
    lstRights_->setObjectName(QStringLiteral("lstRights"));
    lstRights_->setAccessibleName(QStringLiteral("User Rights"));
    // Only the description is in view; the ID rides at the end of the text.
    lstRights_->setTextElideMode(Qt::ElideNone);
    lstRights_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* rightsLayout = new QVBoxLayout(fraRights_);
    rightsLayout->addWidget(chkSelectAll_);
    rightsLayout->addWidget(lstRights_);

    cmdSave_ = platform::ui::namedButton(this, "cmdSave", QStringLiteral("&Save"));
    cmdClose_ = platform::ui::namedButton(this, "cmdClose", QStringLiteral("&Close"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(fraSearch);
    layout->addWidget(fmeUsers_);
    layout->addWidget(fraRights_, 1);
    layout->addLayout(platform::ui::buttonRow({cmdSave_, cmdClose_}));
    resize(520, 520);

    connect(cmdSearch_, &QPushButton::clicked, this, &frmUserRights::cmdSearch_Click);
    connect(txtEmployeeID_, &QLineEdit::returnPressed, this, &frmUserRights::cmdSearch_Click);
    // A code edited after the pick is no longer the employee whose rights are shown.
    connect(txtEmployeeID_, &QLineEdit::textEdited, this, [this] { setEditing(false); });
    connect(grdUsers_, &platform::ui::FlexGrid::DblClick, this, &frmUserRights::grdUsers_DblClick);
    // Key 13 is the carriage return, so Enter picks a row just as a double click does.
    connect(grdUsers_, &platform::ui::FlexGrid::KeyPress, this, [this](int key) {
        if (key == 13)
            grdUsers_DblClick();
    });
    // toggled also fires when code changes the box, which is why LoadSavedRights() blocks its
    // signals.
    connect(chkSelectAll_, &QCheckBox::toggled, this, [this](bool on) {
        for (int i = 0; i < lstRights_->count(); ++i)
            lstRights_->item(i)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    });
    connect(cmdSave_, &QPushButton::clicked, this, &frmUserRights::cmdSave_Click);
    connect(cmdClose_, &QPushButton::clicked, this, &QDialog::reject);

    // The list widget has to exist before it is filled. The window then starts with the rights and
    // Save disabled until an employee is picked.
    LoadRightsList();
    setEditing(false);
}

// Switching off also forgets the picked employee. Switching on does not set one; grdUsers_DblClick
// does that itself.
void frmUserRights::setEditing(bool on)
{
    if (!on)
        picked_.clear();
    fraRights_->setEnabled(on);
    cmdSave_->setEnabled(on);
}

void frmUserRights::LoadRightsList()
{
    // Sorting by length first puts numeric IDs in number order: 1, 2, 10 instead of 1, 10, 2.
    const auto rows =
        userConnection().query(QStringLiteral("SELECT itemid, Description FROM CARDIO..tbHeartUserSettings WHERE Status = 'A' ORDER BY length(itemid), itemid"));
    for (int i = 0; i < rows.size(); ++i) {
        // The 120 blanks push the ID out of view, and itemId() reads it back from the last two
        // characters: "7" comes back as " 7" and is trimmed, "12" comes back whole. IDs can
        // therefore have at most two characters.
        auto* item = new QListWidgetItem(rows[i].text(u"Description") + QString(120, ' ') + rows[i].text(u"itemid"), lstRights_);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // An item shows no check box until it has been given a check state, even with the
        // checkable flag set.
        item->setCheckState(Qt::Unchecked);
    }
}

void frmUserRights::cmdSearch_Click()
{
    // A search that fails leaves the window as it was, the typed text kept.
    if (!platform::ui::guarded([this] { SearchUsers(); }))
        return;
    fmeUsers_->show();
    fmeUsers_->setEnabled(true);
    grdUsers_->setEnabled(true);
    grdUsers_->setCol(1);
}

void frmUserRights::SearchUsers()
{
    const auto rows = userConnection().call(QStringLiteral("CARDIO..spHeart_SearchHSUsers"),
                                            {state().gDepartmentID.trimmed(), txtEmployeeID_->text()});
    if (rows.empty())
        return;
    grdUsers_->Clear();
    grdUsers_->setCols(4);
    // One row more than the results, because row 0 holds the headings. The first result goes to
    // row 1, columns 1 to 3, and column 0 stays blank. Result columns are read by position, so the
    // procedure must return code, name and position in that order.
    grdUsers_->setRows(rows.size() + 1);
    FormatUsersGrid();
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < 3; ++c)
            grdUsers_->setTextMatrix(r + 1, c + 1, rows[r].text(c));
    grdUsers_->setEnabled(true);
}

void frmUserRights::FormatUsersGrid()
{
    // The four captions, the first of them blank, match the four columns set in SearchUsers() and
    // the four widths below.
    grdUsers_->setFormatString(QStringLiteral(" | Employee Code | Employee Name | Position "));
    const int widths[] = {80, 1100, 3000, 2000};
    for (int c = 0; c < 4; ++c)
        grdUsers_->setColWidth(c, widths[c]);
}

void frmUserRights::grdUsers_DblClick()
{
    const int row = grdUsers_->Row();
    const QString code = grdUsers_->TextMatrix(row, 1);
    if (row < 1 || code.trimmed().isEmpty())
        return;
    // The box is filled before LoadSavedRights(), which takes the employee's code from it.
    // setText() does not emit textEdited, so the handler that ends editing is not triggered.
    txtEmployeeID_->setText(code);
    txtEmployee_->setText(grdUsers_->TextMatrix(row, 2));
    // Without the saved rights the pick is not made: nothing could be saved over them.
    if (!platform::ui::guarded([this] { LoadSavedRights(); }))
        return;
    fmeUsers_->hide();
    setEditing(true);
    picked_ = code.trimmed();
}

void frmUserRights::LoadSavedRights()
{
    // Start from no ticks, so one employee's rights never carry over to the next.
    QSignalBlocker block(chkSelectAll_);
    // The loop below is needed as well: if the box is already unticked, this call changes nothing,
    // while single rights may still be ticked.
    chkSelectAll_->setChecked(false);
    for (int i = 0; i < lstRights_->count(); ++i)
        lstRights_->item(i)->setCheckState(Qt::Unchecked);

    const auto rows = userConnection().query(QStringLiteral("SELECT EmployeeRights FROM CARDIO..tbHeartUserRights WHERE EmployeeID = ?"),
                                             {txtEmployeeID_->text().trimmed()});
    // An employee without a row counts as one with no rights, and every tick stays off.
    const QString saved = rows.empty() ? QString() : rows.first().text(u"EmployeeRights");
    // The shortest text that names a right is a bar and one character, such as "|1".
    if (saved.size() < 2)
        return;
    const QStringList parts = saved.split('|');
    // The leading bar makes the first part empty: "|1|2|10" splits into "", "1", "2" and "10", so
    // the loop starts at 1. A saved ID that has no item in the list is passed over, and so is
    // absent from the text of the next save.
    for (qsizetype p = 1; p < parts.size(); ++p)
        for (int i = 0; i < lstRights_->count(); ++i)
            if (itemId(lstRights_->item(i)) == parts[p]) {
                lstRights_->item(i)->setCheckState(Qt::Checked);
                break;
            }
}

QString frmUserRights::rightsText() const
{
    // With nothing ticked the result is an empty text, which LoadSavedRights() reads back as no
    // rights.
    QString text;
    for (int i = 0; i < lstRights_->count(); ++i)
        if (lstRights_->item(i)->checkState() == Qt::Checked)
            text += '|' + itemId(lstRights_->item(i));
    return text;
}

void frmUserRights::cmdSave_Click()
{
    using namespace platform::ui;
    // The method is public and can be called while the Save button is disabled, so it checks for a
    // pick itself.
    if (picked_.isEmpty())
        return;
    // A current user must be set, since the pointer is used without a check.
    const QString saver = state().gCurrentUser->EmployeeCode();
    auto& c = userConnection();
    // The rights and their log entry share one transaction. If either call throws, commit() is not
    // reached, and the window stays open with its ticks for another try.
    const bool saved = guarded([&] {
        platform::db::Transaction t(c);
        c.call(QStringLiteral("CARDIO..spHeart_SaveUserRights"), {picked_, rightsText(), saver});
        c.call(QStringLiteral("BUILD_FILE..spBuild_LogUserUpdate"),
               {saver, QStringLiteral("User Rights"), QStringLiteral("SAVE/EDIT USER RIGHTS; EmployeeCode:") + txtEmployeeID_->text()});
        t.commit();
    });
    if (!saved)
        return;
    msgBox(QStringLiteral("User Rights Updated"), vbInformation, QStringLiteral("Message"));
    accept();
}

void frmUserRights::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F12) {
        openProgramSettings();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmUserRights::openProgramSettings()
{
    // Without a registered opener F12 does nothing, and this window stays open.
    const auto open = windows().find<void()>(QStringLiteral("frmProgSettings"));
    if (!open)
        return;
    // This window is out of sight while the other one opens. Once open() returns, the dialog ends
    // as rejected, and ticks not yet saved are dropped.
    hide();
    open();
    reject();
}

} // namespace session
