/*
 * Keeps the ward's own records in step with a charge: one function marks an existing ward request
 * as charged, the other adds a new log-book line. Both work on the caller's connection and open no
 * transaction themselves, so whether their changes stand together with the charge is up to the
 * caller.
 */
#include "requests/ward_files.h"

#include "requests/cls_function.h"

namespace requests {

// The communication file and the log book are looked up and marked independently, so a request
// found in just one of them is still marked there. No match is passed over silently, and of
// several matches only the first row is updated.
void MarkWardRequestCharged(platform::db::Connection& c, const WardCharge& charge)
{
    const QString item = charge.itemCode.trimmed();
    // The department is "HS" for every exam of the department, "EL" rows included.
    const auto file = c.call(QStringLiteral("Cardio..sp_checknursecommunicationfile"), {QStringLiteral("0"), charge.patientType,
                                                                                        QStringLiteral("HS"), item, charge.admission,
                                                                                        charge.wardRequestNum});
    if (!file.empty())
        c.updateRow(file, 0,
                    {{QStringLiteral("ReferenceNum"), charge.chargeSlip}, {QStringLiteral("RecordStatus"), QStringLiteral("X")}});
    // The arguments differ in order from the look-up above, and the admission goes in as
    // admissionText.
    const auto book = c.call(QStringLiteral("Cardio..sp_checknurselogbook"), {QStringLiteral("0"), charge.patientType,
                                                                              charge.admissionText, QStringLiteral("HS"), item,
                                                                              charge.wardRequestNum});
    if (!book.empty())
        c.updateRow(book, 0,
                    {{QStringLiteral("ReferenceNum"), charge.chargeSlip},
                     {QStringLiteral("RecordStatus"), QStringLiteral("X")},
                     {QStringLiteral("ProcessBy"), charge.employeeCode},
                     {QStringLiteral("ProcessDate"), charge.saveTime}});
}

void AddWardLogBookLine(platform::db::Connection& c, const WardCharge& charge)
{
    // The arguments are positional: the employee code fills two of them on purpose of the call's
    // shape, and the amount and quantity travel as decimal text.
    c.call(QStringLiteral("Cardio..sp_addnurselogbook"),
           {charge.hospNum, charge.admission, charge.itemCode.trimmed(), charge.description.trimmed(), decimalText(charge.amount),
            charge.employeeCode, charge.employeeCode, charge.chargeSlip, QStringLiteral("HS"), charge.patientType, charge.requestNum,
            decimalText(charge.quantity)});
}

} // namespace requests
