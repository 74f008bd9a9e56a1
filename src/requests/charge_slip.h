#pragma once
// The charge slip printed after a request is saved with "Save and &Print":
// the slip's lines are staged for its template under a key of this print
// alone, the template is filled through the report service, and the staged
// rows go again once the print is done.
#include "platform/db/connection.h"
#include "requests/entry_context.h"

#include <QString>

namespace requests {

// What the slip takes from the form: the charge-slip number of the save and
// the patient header as its boxes show it.
struct ChargeSlipHeader {
    QString ChargeSlip;
    QString LastName;    // txtLname
    QString FirstName;   // txtFname
    QString MiddleName;  // txtMname
    QString CompanyName; // the account's company, read at load
    QString IdNum;       // txtIdNum
    QString HospNum;     // txtHospNum
    QString Age;         // txtAge
    QString BirthDate;   // txtBdate
    QString Sex;         // txtSex
    QString Room;        // txtRoom
    QString Doctor;      // txtDoctor
    // A re-print: marked "R", with the age, birth date and sex the slip holds;
    // LastName then holds the whole name as the re-printing form shows it.
    bool Reprint = false;
    // The late-charge form's slip: its number follows "Cardiovascular Slip
    // NO. : ", and it names the user who prints it.
    bool LateCharge = false;
};

// Stages and prints the slip; a number the server has no lines for prints
// nothing and says nothing. The in-patient form at client NORBA previews
// "ChargeSlip_NewFormat.RPT"; otherwise "ChargeSlip.RPT" goes straight to the
// printer. A failure says the slip was not printed; the saved request stands.
void Print_ChargeSlip(EntryForm form, const ChargeSlipHeader& slip);

// The lines of one slip (rows of Cardio..sp_hrt_getchargeslipbyrefnum) staged
// in Cardio..tbCardioChargeSlip under a new print key, which the slip
// templates take as their last parameter; the rows are removed when this goes.
class ChargeSlipStaging {
public:
    // Throws DbError when a line cannot be staged; nothing of it stays then.
    ChargeSlipStaging(platform::db::Connection& connection, const platform::db::Rows& lines);
    ~ChargeSlipStaging();
    ChargeSlipStaging(const ChargeSlipStaging&) = delete;
    ChargeSlipStaging& operator=(const ChargeSlipStaging&) = delete;

    const QString& printKey() const { return printKey_; }

private:
    platform::db::Connection& connection_;
    QString printKey_;
};

} // namespace requests
