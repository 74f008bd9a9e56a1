/*
 * Shows one charged request line in read-only boxes and, when the user presses Revoke, withdraws
 * it in the database. The caller sets the Pat* fields and then calls Form_Load(), which fills the
 * boxes and keeps the item, ward request, revenue and kind codes for later. revoke() reads the
 * room, admission number and slip number back from the boxes, so their text is working data as
 * well as display. Its writes share one transaction, in which postReversal() adds the negative
 * bill line and reports unusable input by throwing. The Cancel button and a finished revoke both
 * clear gCancelMode before the dialog closes.
 */
#include "billing/frm_cancel.h"

#include "platform/core/date_text.h"
#include "platform/core/money.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/ui/form_layout.h"
#include "platform/ui/handler_guard.h"
#include "platform/ui/msg_box.h"
#include "requests/cls_function.h"
#include "session/session.h"

#include <QApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace billing {

using namespace platform::ui;

frmCancel::frmCancel(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCancel"));
    setWindowTitle(QStringLiteral("Request Cancellation"));
    auto* outer = new QVBoxLayout(this);
    // Each call stacks one titled group below the previous one, so the order of the calls is the
    // order on screen. Both box and form are returned because labelledBox() takes the parent and
    // the layout.
    const auto frame = [&](const QString& title) {
        auto* box = new QGroupBox(title, this);
        auto* form = new QFormLayout(box);
        outer->addWidget(box);
        return std::pair{box, form};
    };
    auto [names, n] = frame(QStringLiteral("Patient's Name"));
    txtLname = labelledBox<QLineEdit>(names, n, "txtLname", QStringLiteral("Family Name "));
    txtFname = labelledBox<QLineEdit>(names, n, "txtFname", QStringLiteral("Given Name  "));
    txtMname = labelledBox<QLineEdit>(names, n, "txtMname", QStringLiteral("Middle Name "));
    auto [hospital, h] = frame(QStringLiteral("Hospital Information"));
    txtHospNum = labelledBox<QLineEdit>(hospital, h, "txtHospNum", QStringLiteral("Hospital No."));
    txtIdNum = labelledBox<QLineEdit>(hospital, h, "txtIdNum", QStringLiteral("Admission No."));
    txtAdmDate = labelledBox<QLineEdit>(hospital, h, "txtAdmDate", QStringLiteral("Admission Date"));
    txtRoom = labelledBox<QLineEdit>(hospital, h, "txtRoom", QStringLiteral("Room No."));
    txtRequestNum = labelledBox<QLineEdit>(hospital, h, "txtRequestNum", QStringLiteral("Transaction No."));
    txtTransDate = labelledBox<QLineEdit>(hospital, h, "txtTransDate", QStringLiteral("Transaction Date"));
    auto [exam, e] = frame(QStringLiteral("Requested Exam"));
    txtDesc = labelledBox<QLineEdit>(exam, e, "txtDesc", QStringLiteral("Exam Name"));
    txtQuantity = labelledBox<QLineEdit>(exam, e, "txtQuantity", QStringLiteral("Quantity"));
    txtPrice = labelledBox<QLineEdit>(exam, e, "txtPrice", QStringLiteral("Price"));
    txtCslip = labelledBox<QLineEdit>(exam, e, "txtCslip", QStringLiteral("Charge Slip No."));
    txtRevenueID = new QLineEdit(this);
    txtRevenueID->setObjectName(QStringLiteral("txtRevenueID"));
    txtRevenueID->hide();
    // Has to run after the boxes are created: findChildren() searches the whole tree below the
    // dialog, the hidden box included, but a box added later would stay editable and its typed
    // text could reach the bill.
    for (QLineEdit* box : findChildren<QLineEdit*>())
        box->setReadOnly(true);
    cmdRevoke = namedButton(this, "cmdRevoke", QStringLiteral("&Revoke"));
    cmCancel = namedButton(this, "cmCancel", QStringLiteral("&Cancel"));
    outer->addLayout(buttonRow({cmdRevoke, cmCancel}));
    connect(cmdRevoke, &QPushButton::clicked, this, [this] { guarded([this] { revoke(); }); });
    connect(cmCancel, &QPushButton::clicked, this, [this] {
        session::state().gCancelMode = false;
        close();
    });
    resize(460, sizeHint().height());
}

// Tries the patient master first and the cash patients second; if neither knows the number, the
// patient boxes are left alone. The charged line is read afterwards in each case, so the two
// halves do not depend on each other.
void frmCancel::Form_Load()
{
    move(0, 0);
    auto& s = session::state();
    auto& c = *s.gConnection;
    if (s.gPatientMaster->LoadPatient(PatHospNum)) {
        txtLname->setText(s.gPatientMaster->LastName);
        txtMname->setText(s.gPatientMaster->MiddleName);
        txtFname->setText(s.gPatientMaster->FirstName);
        txtHospNum->setText(PatHospNum);
        txtIdNum->setText(PatIdNum);
        if (s.gAdmission->OpenAdmission(PatIdNum)) {
            txtAdmDate->setText(platform::toGeneralDate(s.gAdmission->AdmissionDate));
            txtRoom->setText(s.gAdmission->Room.RoomID);
        } else {
            const auto visit = c.query(QStringLiteral("SELECT AdmDate FROM Patient_Data..tbOutPatient WHERE IdNum = ?"), {PatIdNum});
            if (!visit.empty()) {
                txtAdmDate->setText(platform::toGeneralDate(platform::fromDatabase(visit.first().value(u"AdmDate"))));
                // The word is more than a label: revoke() compares the room box with "OPD" and
                // sends type "O" on a match, "I" otherwise.
                txtRoom->setText(QStringLiteral("OPD"));
            }
        }
    } else if (const auto cash = c.call(QStringLiteral("Cardio..sp_searchcashpatient"), {PatHospNum}); !cash.empty()) {
        txtHospNum->setText(PatHospNum);
        txtLname->setText(cash.first().text(u"LastName"));
        txtFname->setText(cash.first().text(u"FirstName"));
        txtMname->setText(cash.first().text(u"MiddleName"));
        txtIdNum->setText(PatIdNum);
        txtRoom->setText(QStringLiteral("OPD"));
        // The cash patient branch takes no date from the database, so today stands in; the null
        // QTime makes it midnight.
        txtAdmDate->setText(platform::toGeneralDate(QDateTime(QDate::currentDate(), QTime())));
    }

    const auto line = c.call(QStringLiteral("sp_HrtGetCancelRequest_New"), {PatRefnum, PatItemID});
    // Without a line the price, quantity and code fields stay empty, and postReversal() would
    // refuse to post because an empty quantity does not convert.
    if (line.empty())
        return;
    const auto r = line.first();
    txtRequestNum->setText(PatRequestNum);
    txtTransDate->setText(platform::toGeneralDate(platform::fromDatabase(r.value(u"TransDate"))));
    txtCslip->setText(r.text(u"Refnum"));
    itemId_ = r.text(u"itemid");
    const bool fee = r.integer(u"readerfee") != 0;
    auto& search = *s.gCodeSearch;
    const auto doctor = [&] {
        if (search.SearchListing(itemId_, hospital::clsTalvo::Doctor))
            txtDesc->setText(search.DoctorRecord.LastName + QStringLiteral(", ") + search.DoctorRecord.FirstName);
    };
    // A reader's fee is looked up among the doctors only. Any other line is tried as an exam first
    // and as a doctor second, yet it keeps the exam codes set below, since those depend on the fee
    // flag alone.
    if (fee)
        doctor();
    else if (search.SearchListing(itemId_, hospital::clsTalvo::HSExam))
        txtDesc->setText(search.HSExamRecord.HSExam);
    else
        doctor();
    // postReversal() parses this text again, so the format written here must stay one that
    // Money::parse() accepts.
    txtPrice->setText(r.money(u"Amount").formatThousands());
    wardRequest_ = r.text(u"NurseRequestNum");
    txtQuantity->setText(r.text(u"quantity"));
    // The two codes go together: a fee is "MD" with "P", anything else "HS" with "C". revoke()
    // also uses "HS" to decide whether the ward copies are marked.
    revenue_ = fee ? QStringLiteral("MD") : QStringLiteral("HS");
    kind_ = fee ? QStringLiteral("P") : QStringLiteral("C");
}

// Posts the line again with the price negated and the quantity unchanged: a price of 250 with
// quantity 2 is sent as minus 250 and 2. Must be called inside the transaction of revoke(), whose
// handler catches the DbError thrown for an unreadable price or quantity, before the commit is
// reached.
void frmCancel::postReversal(const QString& type, const QString& revenue, const QString& department, const QString& kind,
                             const QDateTime& now)
{
    const auto price = platform::Money::parse(txtPrice->text());
    bool quantityOk = false;
    const double quantity = txtQuantity->text().toDouble(&quantityOk);
    if (!price || !quantityOk)
        throw platform::db::DbError(QStringLiteral("The line has no price or quantity."));
    session::state().gConnection->call(QStringLiteral("Cardio..sp_addbill"),
                                       {type, txtIdNum->text(), platform::toMdyTime(now), txtCslip->text().trimmed(), itemId_.trimmed(), requests::decimalText(-*price),
                                        revenue, session::state().gCurrentUser->EmployeeCode(), requests::decimalText(quantity), department, kind});
}

// A closed account and a successful revoke both end with a message and a closed dialog. A DbError
// leaves the dialog open with its data, so the user can try again.
void frmCancel::revoke()
{
    auto& s = session::state();
    auto& c = *s.gConnection;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QString done;
    try {
        platform::db::Transaction tx(c);
        const QString type = txtRoom->text() == QLatin1String("OPD") ? QStringLiteral("O") : QStringLiteral("I");
        const bool admitted = s.gAdmission->OpenAdmission(txtIdNum->text().trimmed());
        // An admission with a valid billing date counts as closed. This branch only sets the
        // message; no request, ward copy or bill line is changed.
        if (admitted && s.gAdmission->BillingDate.isValid()) {
            done = QStringLiteral("Patient`s account has already been closed.\n"
                                  "If you have charges to adjust, pls. notify the billing for further instructions.");
        } else {
            // One server time is taken for the posting, so the bill does not depend on the
            // workstation's clock.
            const QDateTime now = c.serverNow();
            c.call(QStringLiteral("Cardio..spHrt_RevokeRequest"), {PatRequestNum.trimmed()});
            // A slip number beginning with "OR" gets no reversing bill line, whether or not the
            // patient is admitted; the request itself is still revoked.
            const bool receipt = txtCslip->text().startsWith(QLatin1String("OR"));
            if (admitted) {
                if (revenue_ == QLatin1String("HS")) {
                    const auto comm = c.call(QStringLiteral("Cardio..sp_checknursecommunicationfile"),
                                             {QStringLiteral("1"), type, QStringLiteral("HS"), itemId_.trimmed(), PatIdNum, wardRequest_});
                    // Having no ward copy is not an error: an empty result is skipped, and
                    // otherwise its first row is marked "R".
                    if (!comm.empty())
                        c.updateRow(comm, 0, {{QStringLiteral("RecordStatus"), QStringLiteral("R")}});
                    const auto book = c.call(QStringLiteral("Cardio..sp_checknurselogbook"),
                                             {QStringLiteral("1"), type, txtIdNum->text(), QStringLiteral("HS"), itemId_.trimmed(), wardRequest_});
                    if (!book.empty())
                        c.updateRow(book, 0, {{QStringLiteral("RecordStatus"), QStringLiteral("R")}});
                }
                // The department argument is empty for an "HS" line and "HS" for a doctor's fee.
                if (!receipt)
                    postReversal(type, revenue_, revenue_ == QLatin1String("HS") ? QString() : QStringLiteral("HS"), kind_, now);
            } else if (!receipt && !txtIdNum->text().startsWith(QLatin1String("T"))) {
                const QString box = txtRevenueID->text();
                if (box == QLatin1String("HS"))
                    postReversal(type, revenue_, QString(), kind_, now);
                else
                    postReversal(type, box, QStringLiteral("HS"), box == QLatin1String("MD") ? QStringLiteral("P") : kind_, now);
            }
            done = QStringLiteral("Data Successfully Revoked.");
        }
        // The message follows the commit, so that what it says is what the database holds.
        tx.commit();
    } catch (const platform::db::DbError& e) {
        // The wait cursor has to go before the message box opens, or it would stay over the box;
        // the normal path below restores it for the same reason.
        QApplication::restoreOverrideCursor();
        msgBox(withReason(QStringLiteral("Data Not Successfully Revoked!"), e), vbOKOnly, QStringLiteral("Warning"));
        return;
    }
    QApplication::restoreOverrideCursor();
    msgBox(done, vbOKOnly, QStringLiteral("Message"));
    s.gCancelMode = false;
    close();
}

} // namespace billing
