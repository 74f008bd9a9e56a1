/*
 * Takes the details of a walk-in patient, registers them and passes the new number on to the
 * assessment search. Each show starts with a blank form; edited() then keeps dirty_ and the Save
 * button in step with typing. Leaving the town, zip code or civil status box runs a lookup in the
 * session's shared code search, and save() uses the codes kept from it. Two flags steer the
 * closing: dirty_ makes closeEvent() ask first, and closing_ stops the focus-out lookups and lets
 * reject() through to the base class.
 */
#include "cashier/frm_patients.h"

#include "cashier/typing.h"
#include "cashier/walk_in.h"
#include "hospital/outside_objects.h"
#include "platform/core/date_text.h"
#include "platform/db/error.h"
#include "platform/ui/form_layout.h"
#include "platform/ui/masked_box.h"
#include "platform/ui/modal.h"
#include "platform/ui/msg_box.h"
#include "session/module_helpers.h"
#include "session/session.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace cashier {

namespace {

// What the birth date box reads while nothing is typed. It has to match the mask and prompt
// character set in the constructor, since save() takes this exact text to mean no date.
const QString kUnfilledDate = QStringLiteral("__/__/____");

} // namespace

frmPatients::frmPatients(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPatients"));
    setWindowTitle(QStringLiteral("Walk-In Patients"));
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(QStringLiteral("Patients Information"), this);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    layout->addWidget(title);
    auto* form = new QFormLayout;
    layout->addLayout(form);
    using platform::ui::labelledBox;
    txtLastName_ = labelledBox<QLineEdit>(this, form, "txtLastName", QStringLiteral("Last Name"));
    txtFirstName_ = labelledBox<QLineEdit>(this, form, "txtFirstName", QStringLiteral("First Name"));
    txtMiddleName_ = labelledBox<QLineEdit>(this, form, "txtMiddleName", QStringLiteral("Middle Name"));
    mskBdate_ = labelledBox<platform::ui::MaskedBox>(this, form, "mskBdate", QStringLiteral("Birth Date"));
    mskBdate_->setEditMask(QStringLiteral("##/##/####"));
    mskBdate_->setPromptChar(QLatin1Char('_'));
    txtAge_ = labelledBox<QLineEdit>(this, form, "txtAge", QStringLiteral("Age"));
    txtHouse_ = labelledBox<QLineEdit>(this, form, "txtHouse", QStringLiteral("St./House No."));
    txtBarangay_ = labelledBox<QLineEdit>(this, form, "txtBarangay", QStringLiteral("Barangay"));
    // The zip code sits before the town, as on the hospital's registration card.
    txtZipCode_ = new QLineEdit(this);
    txtZipCode_->setObjectName(QStringLiteral("txtZipCode"));
    txtZipCode_->setAccessibleName(QStringLiteral("Zip Code"));
    txtZipCode_->setMaximumWidth(platform::ui::twipsToPixels(1000));
    txtTown_ = new QLineEdit(this);
    txtTown_->setObjectName(QStringLiteral("txtTown"));
    auto* cmdTown = platform::ui::namedButton(this, "cmdTown", QStringLiteral("..."));
    cmdTown->setAccessibleName(QStringLiteral("Search town"));
    auto* townRow = new QHBoxLayout;
    townRow->addWidget(txtZipCode_);
    townRow->addWidget(txtTown_, 1);
    townRow->addWidget(cmdTown);
    form->addRow(platform::ui::captionLabel(this, QStringLiteral("Town/Province"), txtTown_), townRow);
    txtCivilStatus_ = new QLineEdit(this);
    txtCivilStatus_->setObjectName(QStringLiteral("txtCivilStatus"));
    auto* cmdCivilStatus = platform::ui::namedButton(this, "cmdCivilStatus", QStringLiteral("..."));
    cmdCivilStatus->setAccessibleName(QStringLiteral("Search civil status"));
    auto* civilRow = new QHBoxLayout;
    civilRow->addWidget(txtCivilStatus_, 1);
    civilRow->addWidget(cmdCivilStatus);
    form->addRow(platform::ui::captionLabel(this, QStringLiteral("Civil Status"), txtCivilStatus_), civilRow);
    cboSex_ = labelledBox<QComboBox>(this, form, "cboSex", QStringLiteral("Sex"));
    cboSex_->setEditable(true);
    cboSex_->addItems({QStringLiteral("MALE"), QStringLiteral("FEMALE")});

    cmdSave_ = platform::ui::namedButton(this, "cmdSave", QStringLiteral("&Save"));
    auto* cmdIgnore = platform::ui::namedButton(this, "cmdIgnore", QStringLiteral("&Ignore"));
    auto* cmdExit = platform::ui::namedButton(this, "cmdExit", QStringLiteral("&Exit"));
    layout->addLayout(platform::ui::buttonRow({cmdSave_, cmdIgnore, cmdExit}));
    // Without this Enter could press one of these buttons; eventFilter() uses Enter to move
    // between fields.
    for (auto* b : {cmdSave_, cmdIgnore, cmdExit, cmdTown, cmdCivilStatus})
        b->setAutoDefault(false);

    for (QLineEdit* box : {txtLastName_, txtFirstName_, txtMiddleName_, txtHouse_, txtBarangay_, txtTown_, txtCivilStatus_})
        upperCaseTyping(box);
    upperCaseTyping(cboSex_->lineEdit());
    // The birth date and zip code boxes are not connected, but the age and town rewritten from
    // them are, so a change there still reaches edited().
    for (QLineEdit* box : {txtLastName_, txtFirstName_, txtMiddleName_, txtAge_, txtHouse_, txtBarangay_, txtTown_, txtCivilStatus_})
        connect(box, &QLineEdit::textChanged, this, [this, box] { edited(box); });
    connect(cboSex_->lineEdit(), &QLineEdit::textChanged, this, [this] { edited(cboSex_->lineEdit()); });
    // An editable combo box takes its typing in an inner line edit, so that is watched as well.
    for (QWidget* w : std::initializer_list<QWidget*>{txtLastName_, txtFirstName_, txtMiddleName_, mskBdate_, txtAge_, txtHouse_,
                                                      txtBarangay_, txtZipCode_, txtTown_, txtCivilStatus_, cboSex_, cboSex_->lineEdit()})
        w->installEventFilter(this);
    connect(cmdTown, &QPushButton::clicked, this, [this] { searchTown(); });
    connect(cmdCivilStatus, &QPushButton::clicked, this, [this] { searchCivilStatus(); });
    connect(cmdSave_, &QPushButton::clicked, this, [this] { save(); });
    connect(cmdIgnore, &QPushButton::clicked, this, [this] { ignore(); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { close(); });
}

void frmPatients::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Form_Load();
}

void frmPatients::Form_Load()
{
    move(0, 0);
    for (QLineEdit* box : {txtLastName_, txtFirstName_, txtMiddleName_, txtAge_, txtHouse_, txtBarangay_, txtZipCode_, txtTown_, txtCivilStatus_})
        box->clear();
    mskBdate_->clear();
    cboSex_->setCurrentIndex(0);
    townCode_.clear();
    civilStatusCode_.clear();
    // Has to follow the resets: putting MALE back in the sex box can run edited() and mark the
    // form as changed.
    dirty_ = false;
    // The flag may still be set from the last closing; clearing it lets the focus-out lookups run
    // again.
    closing_ = false;
    cmdSave_->setEnabled(false);
    txtLastName_->setFocus();
}

// The field just edited alone decides whether there is something to save.
void frmPatients::edited(QLineEdit* box)
{
    dirty_ = !box->text().isEmpty();
    cmdSave_->setEnabled(dirty_);
}

void frmPatients::save()
{
    if (platform::ui::msgBox(QStringLiteral("Are you sure?"), platform::ui::vbYesNo, QStringLiteral("Message")) != platform::ui::vbYes)
        return;
    const QString birth = mskBdate_->Text();
    // A birth date left blank is accepted and saved as an empty text; anything else in the box
    // must parse as a date.
    if (birth != kUnfilledDate && !platform::parseMdy(birth).isValid()) {
        platform::ui::msgBox(QStringLiteral("Enter Birth Date."), platform::ui::vbOKOnly, QStringLiteral("Warning"));
        mskBdate_->setFocus();
        return;
    }
    // The values are matched by position, so their order counts. Town and civil status go in as
    // the codes kept from the lookups, not as the text shown.
    WalkInPatient p{txtLastName_->text(), txtFirstName_->text(), txtMiddleName_->text(), txtHouse_->text(), txtBarangay_->text(), townCode_,
                    cboSex_->currentText() == QLatin1String("MALE") ? QStringLiteral("M") : QStringLiteral("F"),
                    birth == kUnfilledDate ? QString() : birth, civilStatusCode_, txtAge_->text()};
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QString hospNum;
    try {
        hospNum = registerWalkIn(*session::state().gConnection, p);
    } catch (const std::exception& e) {
        // The cursor comes back before the message is shown. The fields and dirty_ stay as they
        // were, so the user can try again.
        QApplication::restoreOverrideCursor();
        const QString notSaved = QStringLiteral("Data Not Successfully Saved!");
        const auto* db = dynamic_cast<const platform::db::DbError*>(&e);
        platform::ui::msgBox(db ? platform::ui::withReason(notSaved, *db) : notSaved, platform::ui::vbOKOnly, QStringLiteral("Warning"));
        return;
    }
    QApplication::restoreOverrideCursor();
    dirty_ = false;
    assessmentSearch() = {hospNum, true};
    // Set before accept() because hiding the window can take focus from a field, whose lookup
    // would otherwise start on a form already saved.
    closing_ = true;
    accept();
}

void frmPatients::ignore()
{
    for (QLineEdit* box : {txtLastName_, txtFirstName_, txtMiddleName_, txtAge_, txtHouse_, txtBarangay_, txtTown_, txtCivilStatus_})
        box->clear();
    mskBdate_->clear();
    cboSex_->setCurrentIndex(0);
    cboSex_->setEditText(QStringLiteral("MALE"));
    // Comes after the resets for the same reason as in Form_Load(): restoring MALE can set it.
    dirty_ = false;
    cmdSave_->setEnabled(false);
}

// Looks up the text in the town box and returns false, with nothing changed, when the search gives
// no result. A pick of town A, province B and code 1000 shows as "A, B - 1000", puts 1000 in the
// zip code box and keeps it in townCode_ for save().
bool frmPatients::searchTown()
{
    auto& search = *session::state().gCodeSearch;
    if (!search.SearchListing(txtTown_->text(), hospital::clsTalvo::Address))
        return false;
    const auto& a = search.AddressRecord;
    txtZipCode_->setText(a.ResultCode);
    txtTown_->setText(a.Town + QStringLiteral(", ") + a.Province + QStringLiteral(" - ") + a.ResultCode);
    townCode_ = a.ResultCode;
    return true;
}

// Searches the same listing by the zip code text and shows the town as "A, B", without the code.
// eventFilter() uses a false answer to send focus back to the zip code box.
bool frmPatients::searchZipCode()
{
    auto& search = *session::state().gCodeSearch;
    if (!search.SearchListing(txtZipCode_->text(), hospital::clsTalvo::Address))
        return false;
    const auto& a = search.AddressRecord;
    txtZipCode_->setText(a.ResultCode);
    txtTown_->setText(a.Town.trimmed() + QStringLiteral(", ") + a.Province);
    return true;
}

// The box shows the wording while save() uses the code; without a pick both stay as they were.
void frmPatients::searchCivilStatus()
{
    auto& search = *session::state().gCodeSearch;
    if (!search.SearchListing(txtCivilStatus_->text(), hospital::clsTalvo::CivilStatus))
        return;
    txtCivilStatus_->setText(search.CivilStatusRecord.CivilStatus);
    civilStatusCode_ = search.CivilStatusRecord.ResultCode;
}

bool frmPatients::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == txtZipCode_) {
                // A zip code that is found moves focus twice, here and below, past the town box
                // just filled. Leaving that box runs searchTown(), the lookup that sets townCode_.
                if (searchZipCode())
                    focusNextChild();
            } else if (watched == txtCivilStatus_) {
                searchCivilStatus();
            }
            focusNextChild();
            return true;
        }
    } else if (event->type() == QEvent::FocusOut && !closing_) {
        if (watched == mskBdate_) {
            txtAge_->setText(QString::number(session::AgeInYears(mskBdate_->Text())));
        } else if (watched == txtTown_) {
            searchTown();
        } else if (watched == txtCivilStatus_) {
            searchCivilStatus();
        } else if (watched == txtZipCode_ && !txtZipCode_->text().isEmpty() && !searchZipCode()) {
            txtZipCode_->setFocus();
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Esc arrives here with closing_ unset and is turned into close(), so closeEvent() can ask about
// unsaved changes. After a yes, closeEvent() sets closing_ and the base class calls reject()
// again, which now really ends the dialog.
void frmPatients::reject()
{
    if (!closing_)
        close();
    else
        QDialog::reject();
}

void frmPatients::closeEvent(QCloseEvent* event)
{
    // Answering no keeps the dialog open, and closing_ stays false so the field lookups go on
    // working.
    if (dirty_ && platform::ui::msgBox(QStringLiteral("Are you sure?"), platform::ui::vbYesNo, QStringLiteral("Message")) != platform::ui::vbYes) {
        event->ignore();
        return;
    }
    // Must come before the base call: QDialog::closeEvent() calls reject() on a visible dialog,
    // and with the flag unset that would call close() again.
    closing_ = true;
    QDialog::closeEvent(event);
}

} // namespace cashier
