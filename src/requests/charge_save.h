#pragma once
// The save of a charge: one charge-slip number, then for every charged row a
// request number, its request master row and, by the kind of row, its bill
// line, the wards' copies, the cash update, the package's lines or the stock
// card and request item. The in-patient and out-patient forms differ in a few
// letters, locations and rules, which the form kind chooses. Every statement
// runs on the one connection, inside the caller's transaction.
#include "platform/core/money.h"
#include "platform/db/connection.h"
#include "requests/entry_context.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <stdexcept>

namespace requests {

class clsPackage;

// What the save reads of the form's header and state.
struct ChargeHeader {
    EntryForm form = EntryForm::OutPatient;
    QString hospNum;      // txtHospNum as typed
    QString idNum;        // txtIdNum as typed
    QString admission;    // the form's PatIdNum or Idnumber
    QString patientType;  // the in-patient form's PatientType; a late charge's account's "I" or "O"
    QString room;         // txtRoom
    QString doctorId;     // txtDoctorID as typed
    QString doctorName;   // txtDoctor
    QString lastName, firstName, middleName;
    bool cashBasis = false;
    bool nurseCommunication = false;
    QString cashOrNum;
    QStringList nurseRequestNums; // by grid row
    QString employeeCode;
    // A late charge on a billed account: slips end in "V", no ward files, a
    // package is billed at its price without its exams.
    bool lateCharge = false;
};

// One grid row with a code, as the cells read.
struct ChargeLine {
    int gridRow = 0;
    QString deptId, code, description, quantity, amount, revenue;
    QString readerCode, readerFee; // the out-patient grid's reader of an exam
};

// A save refused before anything was written; the text is for the clerk.
class ChargeRefused : public std::runtime_error {
public:
    explicit ChargeRefused(const QString& text) : std::runtime_error(text.toStdString()), text_(text) {}
    const QString& text() const { return text_; }

private:
    QString text_;
};

// The rows of the grid down to the first one without a code. The grid takes
// out a line whose code is taken back, so that one is its entry row.
QList<ChargeLine> chargedLines(const QList<ChargeLine>& gridRows);

// Checks what can be checked before a number is drawn: something to save,
// and every exam known to the catalogue. Answers each exam row's form type,
// in the order of the lines (empty for rows that are no exam).
QStringList checkCharge(const QList<ChargeLine>& lines);

// Writes the charge inside the caller's transaction and answers the
// charge-slip number (empty on cash basis, where `previousSlip` is kept).
// Throws on any failure; the caller rolls back.
QString writeCharge(platform::db::Connection& c, const ChargeHeader& header, const QList<ChargeLine>& lines,
                    const QStringList& formTypes, clsPackage& package, const QString& previousSlip);

} // namespace requests
