/*
 * Reads one patient by hospital number into the record's own members and works out the age from
 * the birth date.
 */
#include "hospital/patient.h"

#include "platform/core/age.h"
#include "platform/core/date_text.h"

namespace hospital {

bool PatientMaster::LoadPatient(const QString& hospNum)
{
    const QString key = hospNum.trimmed();
    if (!connection_ || key.isEmpty())
        return false;
    const auto rows = connection_->query(QStringLiteral("SELECT * FROM Patient_Data..tbMaster WHERE HospNum = ?"), {key});
    if (rows.empty())
        return false;
    const auto r = rows.first();
    const QDate birth = r.dateTime(u"BirthDate").date();
    // No member is written before this point, so a failed look-up leaves the previous patient's
    // values standing; callers must go by the result.
    HospNum = r.text(u"HospNum");
    LastName = r.text(u"LastName");
    FirstName = r.text(u"FirstName");
    MiddleName = r.text(u"MiddleName");
    BirthDate = platform::toMdy(birth);
    // Counted to the database server's date, not the workstation's: born 06/15/2000 and read on
    // 06/14/2020 gives "19". Without a valid birth date the age is empty.
    Age = birth.isValid() ? QString::number(platform::completedYears(birth, connection_->serverNow().date())) : QString();
    Sex = r.text(u"Sex");
    CivilStatus = r.text(u"CivilStatus");
    TelNumber = r.text(u"TelNumber");
    Occupation = r.text(u"Occupation");
    Address = {r.text(u"HouseStreet"), r.text(u"Barangay"), r.text(u"Town"), r.text(u"ZipCode"), r.text(u"Province")};
    SeniorCitizen = r.flag(u"SeniorCitizen");
    return true;
}

} // namespace hospital
