/*
 * Shows one admission's discharge notice and records its clearance under the current user. The
 * admission number has to be set before Form_Load, which fills the boxes and decides whether
 * saving is possible. Saving takes the number from the filled box and closes the window only when
 * the call succeeded. Both ways out end in done, which starts the main window's timers again once
 * per load.
 */
#include "session/frm_clear_patient.h"

#include "platform/core/date_text.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/ui/form_layout.h"
#include "platform/ui/handler_guard.h"
#include "platform/ui/modal.h"
#include "platform/ui/msg_box.h"
#include "session/frm_discharge_notice.h"
#include "session/mdi_main_menu.h"
#include "session/session.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <optional>

namespace session {

using namespace platform::ui;
using platform::db::DbError;

frmClearPatient::frmClearPatient(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmClearPatient"));
    setWindowTitle(QStringLiteral("Clear Patient"));

    auto* heading = new QLabel(QStringLiteral("Clear Patient for Discharge"), this);
    QFont bold = heading->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 2);
    heading->setFont(bold);

    // Returns the group box with its form: the rows go into the form now, and the box is placed in
    // a column further down.
    const auto frame = [this](const QString& caption) {
        auto* box = new QGroupBox(caption, this);
        auto* form = new QFormLayout(box);
        return std::pair{box, form};
    };
    // These boxes only display data, so they are read-only from the start and Form_Load need not
    // lock them.
    const auto line = [this](QFormLayout* form, const char* name, const QString& caption) {
        auto* box = labelledBox(this, form, name, caption);
        box->setReadOnly(true);
        return box;
    };
    // A memo starts out editable, so each caller decides whether to lock it.
    const auto memo = [this](QFormLayout* form, const char* name, const QString& caption) {
        auto* box = labelledBox<QPlainTextEdit>(this, form, name, caption);
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        // Tab moves on to the next control instead of putting a tab character into the remarks.
        box->setTabChangesFocus(true);
        box->setFixedHeight(twipsToPixels(900));
        return box;
    };

    auto [fraName, name] = frame(QStringLiteral("Patient's Name"));
    txtSname = line(name, "txtSname", QStringLiteral("Last Name "));
    txtFname = line(name, "txtFname", QStringLiteral("First Name  "));
    txtMname = line(name, "txtMname", QStringLiteral("Middle Name "));
    auto [fraHospital, hospital] = frame(QStringLiteral("Hospital Information"));
    txtHospNo = line(hospital, "txtHospNo", QStringLiteral("Hospital No."));
    txtAdmNo = line(hospital, "txtAdmNo", QStringLiteral("Admission No."));
    txtAdmDate = line(hospital, "txtAdmDate", QStringLiteral("Admission Date"));
    txtRoomNo = line(hospital, "txtRoomNo", QStringLiteral("Room No."));
    txtDoctor = line(hospital, "txtDoctor", QStringLiteral("Attending Doctor"));
    auto [fraNotice, notice] = frame(QStringLiteral("Notice Information"));
    txtNoticeDate = line(notice, "txtNoticeDate", QStringLiteral("Notice Date/Time "));
    txtOrderDate = line(notice, "txtOrderDate", QStringLiteral("Order Date/Time "));
    txtDischargeNurse = line(notice, "txtDischargeNurse", QStringLiteral("Discharge Nurse"));
    txtRemarks = memo(notice, "txtRemarks", QStringLiteral("Remarks"));
    // The notice's remarks are locked for good, while the clearing remarks stay open until
    // Form_Load finds a stored clearance.
    txtRemarks->setReadOnly(true);
    auto [fraClearing, clearing] = frame(QStringLiteral("Clearing Information"));
    txtClearDate = line(clearing, "txtClearDate", QStringLiteral("Cleared Date:"));
    txtClearedBy = line(clearing, "txtClearedBy", QStringLiteral("Cleared by:"));
    txtClearRemarks = memo(clearing, "txtClearRemarks", QStringLiteral("Remarks"));
    // Both memos carry the caption "Remarks"; a name of its own lets a screen reader tell this one
    // apart.
    txtClearRemarks->setAccessibleName(QStringLiteral("Clearing remarks"));

    cmdSave = namedButton(this, "cmdSave", QStringLiteral("&Save"));
    cmdIgnore = namedButton(this, "cmdIgnore", QStringLiteral("&Ignore"));
    auto* buttons = buttonRow({cmdSave, cmdIgnore});

    auto* columns = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(fraName);
    left->addWidget(fraHospital);
    left->addStretch();
    auto* right = new QVBoxLayout;
    right->addWidget(fraNotice);
    right->addWidget(fraClearing);
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addLayout(columns);
    layout->addLayout(buttons);

    connect(cmdSave, &QPushButton::clicked, this, &frmClearPatient::cmdSave_Click);
    connect(cmdIgnore, &QPushButton::clicked, this, &frmClearPatient::cmdIgnore_Click);
}

void frmClearPatient::Form_Load()
{
    // Arms done again, so a window that is loaded a second time also restarts the timers when it
    // closes.
    unloaded_ = false;
    // Set inside the guarded block and tested after it, so a failed call and an empty result both
    // end with Save disabled.
    bool found = false;
    platform::ui::guarded([&] {
        const auto rows = state().gConnection->call(QStringLiteral("Cardio..spCardio_LoadDischargeNoticePatient"), {IdNum_});
        if (!rows.empty()) {
            found = true;
            const auto row = rows.first();
            txtSname->setText(row.text(u"LastName"));
            txtFname->setText(row.text(u"FirstName"));
            txtMname->setText(row.text(u"MiddleName"));
            txtHospNo->setText(row.text(u"HospNum"));
            // Saving sends this box's text as the admission number, so it must hold the number
            // from the row that was shown.
            txtAdmNo->setText(row.text(u"IdNum"));
            txtAdmDate->setText(platform::toGeneralDate(row.dateTime(u"AdmDate")));
            txtRoomNo->setText(row.text(u"RoomID"));
            txtDoctor->setText(row.text(u"Doctor"));
            txtNoticeDate->setText(platform::toGeneralDate(row.dateTime(u"NoticeDate")));
            txtOrderDate->setText(platform::toGeneralDate(row.dateTime(u"OrderedDate")));
            txtDischargeNurse->setText(row.text(u"DischargeNurse"));
            txtRemarks->setPlainText(row.text(u"Remarks"));
            // The clear date alone decides whether the admission counts as cleared; the clearer's
            // ID is tested separately below.
            const bool cleared = !row.isNull(u"ClearDate");
            txtClearDate->setText(cleared ? platform::toGeneralDate(row.dateTime(u"ClearDate")) : QStringLiteral("For clearing"));
            const auto& user = *state().gCurrentUser;
            // With no clearer stored, the box shows who would be clearing, for example "(E12)
            // Name"; otherwise it shows the stored ID as it is.
            txtClearedBy->setText(row.isNull(u"UserID") ? QStringLiteral("(") + user.EmployeeCode() + QStringLiteral(") ") + user.employeename()
                                                        : row.text(u"UserID"));
            // A stored clearance can only be read: its remarks are locked, Save is off and the
            // other button merely closes the window.
            if (cleared) {
                txtClearRemarks->setPlainText(row.text(u"ClearRemarks"));
                txtClearRemarks->setReadOnly(true);
                cmdSave->setEnabled(false);
                cmdIgnore->setText(QStringLiteral("&Close"));
            }
        }
    });
    // Without a notice there is no patient to clear.
    if (!found)
        cmdSave->setEnabled(false);
    // Stands after the guarded block, so it is reached with or without a notice.
    silenceAgent(false);
}

void frmClearPatient::cmdSave_Click()
{
    // The error text is kept until the normal cursor is back, so the message box does not appear
    // under the wait cursor.
    std::optional<QString> failure;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        // Apostrophes in the remarks are stored as backquotes: "patient's" becomes "patient`s".
        // The change is made on a copy, so the box keeps the text as typed.
        state().gConnection->call(QStringLiteral("Cardio..spCardio_ClearPatientForDischarge"),
                                  {txtAdmNo->text(), state().gCurrentUser->EmployeeCode(),
                                   txtClearRemarks->toPlainText().replace(QLatin1Char('\''), QLatin1Char('`'))});
    } catch (const DbError& e) {
        failure = e.description();
    }
    QGuiApplication::restoreOverrideCursor();
    // A clearance that was not stored leaves the window open with the remarks typed.
    if (failure) {
        msgBox(QStringLiteral("ERROR : ") + *failure, vbCritical, QStringLiteral("Message"));
        return;
    }
    msgBox(QStringLiteral("Patient has been cleared for discharge."), vbInformation);
    // Reached only after a successful call; it closes the window through done, as reject does for
    // the other button.
    accept();
}

void frmClearPatient::cmdIgnore_Click() { reject(); }

// QDialog routes accept, reject and the closing of a visible dialog through here, which makes it
// the one place for work due at every exit.
void frmClearPatient::done(int result)
{
    // The flag keeps a second call from starting the timers again.
    if (!unloaded_) {
        unloaded_ = true;
        // The window can also run without a main window, and then there are no timers to start.
        if (MdiMainMenu* main = mainMenu()) {
            main->tmrMerlin()->start();
            main->tmrNotice()->start();
        }
    }
    QDialog::done(result);
}

} // namespace session
