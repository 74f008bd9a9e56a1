/*
 * Carries a request form's typed grid into the database as one charge. The save copies the boxes
 * and grid rows into plain values, checks them, and only then opens a transaction in which the
 * form's writeCharge does the writing. The new slip number reaches the form after the commit, and
 * printChargeSlip later reads it from there. Both forms come through the same path, differing in
 * their package charger, the reader columns and the patient type they pass.
 */
#include "requests/request_form_save.h"

#include "platform/db/error.h"
#include "platform/ui/charge_grid.h"
#include "platform/ui/handler_guard.h"
#include "platform/ui/msg_box.h"
#include "requests/charge_slip.h"
#include "requests/cls_package.h"
#include "requests/frm_out_request.h"
#include "requests/frm_request.h"
#include "requests/request_form_base.h"
#include "session/session.h"

#include <QApplication>
#include <QLineEdit>

namespace requests {

using namespace platform::ui;

namespace {

const QString kNotSaved = QStringLiteral("Data Not Successfully Saved.");

// Copies the grid from row 1, below the fixed caption row, to the last row, with no filtering: a
// grid of 4 rows gives lines for rows 1 to 3, blank ones included. gridRow keeps each line's place
// in the grid after chargedLines has worked on the list.
QList<ChargeLine> gridLines(const ChargeGrid& grid, bool readerColumns)
{
    QList<ChargeLine> rows;
    for (int r = 1; r < grid.Rows(); ++r) {
        ChargeLine l;
        l.gridRow = r;
        l.deptId = grid.TextMatrix(r, 1);
        l.code = grid.TextMatrix(r, 2);
        l.description = grid.TextMatrix(r, 3);
        l.quantity = grid.TextMatrix(r, 5);
        l.amount = grid.TextMatrix(r, 7);
        l.revenue = grid.TextMatrix(r, 8);
        // The in-patient grid has 9 columns, 0 to 8, so columns 9 and 11 exist on the out-patient
        // grid alone. In-patient lines leave the reader fields empty.
        if (readerColumns) {
            l.readerCode = grid.TextMatrix(r, 9);
            l.readerFee = grid.TextMatrix(r, 11);
        }
        rows << l;
    }
    return rows;
}

// The hourglass and the form's saving flag, for the length of the save.
class SavingScope {
public:
    // Qt stacks override cursors, so each set needs exactly one restore. The destructor gives it
    // even when an exception ends the save, and copying is deleted because a copy would restore
    // twice.
    explicit SavingScope(RequestFormBase& form) : form_(form)
    {
        form_.Saving = true;
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~SavingScope()
    {
        QApplication::restoreOverrideCursor();
        form_.Saving = false;
    }
    SavingScope(const SavingScope&) = delete;
    SavingScope& operator=(const SavingScope&) = delete;

private:
    RequestFormBase& form_;
};

bool save(RequestFormBase& form, const QString& admission, const QString& patientType)
{
    // Each form keeps one package charger for its life.
    static clsPackage inPatientPackage;
    static clsPackage outPatientPackage;
    const bool inPatient = form.kind() == EntryForm::InPatient;
    clsPackage& package = inPatient ? inPatientPackage : outPatientPackage;

    // Blanks count as missing. The focus goes to the code box even when it is the name that is
    // missing, since the name box is normally locked.
    if (form.txtDoctor->text().trimmed().isEmpty() || form.txtDoctorID->text().trimmed().isEmpty()) {
        msgBox(QStringLiteral("Pls. supply requesting doctor."), vbInformation, QStringLiteral("Message"));
        form.txtDoctorID->setFocus();
        return false;
    }
    ChargeHeader header;
    header.form = form.kind();
    header.hospNum = form.txtHospNum->text();
    header.idNum = form.txtIdNum->text();
    header.admission = admission;
    header.patientType = patientType;
    header.room = form.txtRoom->text();
    header.doctorId = form.txtDoctorID->text();
    header.doctorName = form.txtDoctor->text();
    header.lastName = form.txtLname->text();
    header.firstName = form.txtFname->text();
    header.middleName = form.txtMname->text();
    header.cashBasis = form.CashBasis();
    header.nurseCommunication = form.NurseCommnunication();
    header.cashOrNum = form.CashOrNum();
    header.nurseRequestNums = form.NurseRequestNums;
    header.employeeCode = session::state().gCurrentUser->EmployeeCode();
    const QList<ChargeLine> lines = chargedLines(gridLines(*form.grdInput, !inPatient));
    QStringList formTypes;
    // The check runs before the transaction and the saving flag, so a refusal has nothing to undo.
    // Only ChargeRefused is caught here; a database error passes up to the guard in
    // saveRequestForm.
    try {
        formTypes = checkCharge(lines);
    } catch (const ChargeRefused& refused) {
        msgBox(kNotSaved + QStringLiteral("\n") + refused.text(), vbInformation, QStringLiteral("Message"));
        return false;
    }

    auto& c = *session::state().gConnection;
    // Set once the checks have passed, and kept even if the write below fails.
    form.DoctorCode = header.doctorId.trimmed();
    QString failure;
    {
        SavingScope saving(form);
        try {
            // Declared inside the try block, so the transaction object is gone before a catch
            // runs. An exception from writeCharge skips both the commit and the new slip number.
            platform::db::Transaction t(c);
            const QString slip = form.writeCharge(c, header, lines, formTypes, package);
            t.commit();
            // A slip drawn by a save that did not commit was never handed out.
            form.setChargeSlip(slip);
        } catch (const platform::db::DbError& e) {
            failure = platform::ui::withReason(kNotSaved, e);
        } catch (const std::exception&) {
            failure = kNotSaved;
        }
    }
    // The hourglass and the saving flag end before the clerk reads the outcome.
    if (!failure.isEmpty()) {
        // An empty `failure` means the commit went through. On this path UnsavedChanges is left
        // alone, so the form still counts as unsaved.
        msgBox(failure, vbOKOnly, QStringLiteral("Message"));
        return false;
    }
    msgBox(QStringLiteral("Data Successfully Saved!"), vbOKOnly, QStringLiteral("Message"));
    form.UnsavedChanges = false;
    return true;
}

} // namespace

// A failure before the transaction (the catalogue check asks the server) is
// told as it came; the form keeps every row typed.
bool saveRequestForm(RequestFormBase& form, const QString& admission, const QString& patientType)
{
    // Starts false because an exception inside `save` skips the assignment.
    bool saved = false;
    guarded([&] { saved = save(form, admission, patientType); });
    return saved;
}

void RequestFormBase::printChargeSlip()
{
    // The values are read from the boxes at the time of printing, not from the saved header, so
    // this has to run before the form is cleared or reloaded. They are matched by position, so
    // their order matters.
    Print_ChargeSlip(kind_, {ChargeSlip(), txtLname->text(), txtFname->text(), txtMname->text(), CompanyName, txtIdNum->text(),
                             txtHospNum->text(), txtAge->text(), txtBdate->text(), txtSex->text(), txtRoom->text(), txtDoctor->text()});
}

QString RequestFormBase::writeCharge(platform::db::Connection& c, const ChargeHeader& header, const QList<ChargeLine>& lines,
                                     const QStringList& formTypes, clsPackage& package)
{
    // The `requests::` is needed: inside the class the plain name finds this member, not the free
    // function. The slip number passed is the one the form already holds from before this save.
    return requests::writeCharge(c, header, lines, formTypes, package, ChargeSlip());
}

// The out-patient form has no patient type to give, so it passes an empty one.
bool frmOutRequest::Save_Data() { return saveRequestForm(*this, Idnumber(), QString()); }

bool frmRequest::Save_request() { return saveRequestForm(*this, PatIdNum(), PatientType()); }

} // namespace requests
