/*
 * Finds an admission or visit by its number and copies it, with patient, room, doctor, history and
 * account, into one shared admission record. The search object looks up an already open connection
 * and hands it to the record, which must happen before anything can be found. Both public ways of
 * opening a record end in load, which picks one of two queries and then fills the members by the
 * same code. A failed look-up leaves the members as they were, so the result has to be checked
 * before they are read.
 */
#include "hospital/patient_search.h"

#include "platform/core/age.h"
#include "platform/core/date_text.h"
#include "platform/core/person_name.h"

namespace hospital {

// The program's own server needs no transaction server in between.
bool PatientSearch::InitConnection(const QString& connectionString, const QString& /*mtsServer*/)
{
    auto connection = platform::db::Connection::findOpen(connectionString);
    // A null connection is stored as well, so a failed call also drops the earlier connection and
    // later look-ups answer False.
    admission_->setConnection(connection);
    return connection != nullptr;
}

// Never tries the visits, so an out-patient's number answers False here though openAny may accept
// it.
bool Admission::OpenAdmission(const QString& idNum) { return load(idNum.trimmed(), false); }

// The in-patient table goes first: if a number were in both tables, the admission would win and
// the visit would not be read.
bool Admission::openAny(const QString& idNum) { return load(idNum.trimmed(), false) || load(idNum.trimmed(), true); }

// Expects a number already trimmed. Both queries must yield the same column names, because the
// code after them reads each column whichever query ran; a column added to one needs a
// counterpart, if only NULL, in the other. The joins are LEFT so that a missing room, doctor,
// history, company or master row leaves blanks instead of hiding the admission.
bool Admission::load(const QString& idNum, bool outPatients)
{
    if (!connection_ || idNum.isEmpty())
        return false;
    // Visits have no room, doctor, history or discharge of their own.
    const QString sql = outPatients
        ? QStringLiteral("SELECT a.IdNum, a.HospNum, a.AdmDate, NULL AS DischargeDate, NULL AS BillingDate, NULL AS Age, "
                         "NULL AS RoomID, NULL AS RoomClassID, NULL AS AttendingDr1, NULL AS DrLastName, NULL AS DrFirstName, "
                         "NULL AS DrMiddleName, NULL AS Weight, NULL AS Height, a.AccountNum, c.Company, "
                         "m.LastName, m.FirstName, m.MiddleName, m.BirthDate, m.Sex, "
                         "m.HouseStreet, m.Barangay, m.Town, m.ZipCode, m.Province "
                         "FROM Patient_Data..tbOutPatient a "
                         "LEFT JOIN Patient_Data..tbMaster m ON m.HospNum = a.HospNum "
                         "LEFT JOIN Build_File..tbCoCompany c ON c.AccountNum = a.AccountNum "
                         "WHERE a.IdNum = ?")
        : QStringLiteral("SELECT a.IdNum, a.HospNum, a.AdmDate, a.DischargeDate, a.BillingDate, a.Age, "
                         "a.RoomID, r.RoomClassID, a.AttendingDr1, d.LastName AS DrLastName, d.FirstName AS DrFirstName, "
                         "d.MiddleName AS DrMiddleName, h.Weight, h.Height, a.AccountNum, c.Company, "
                         "m.LastName, m.FirstName, m.MiddleName, m.BirthDate, m.Sex, "
                         "m.HouseStreet, m.Barangay, m.Town, m.ZipCode, m.Province "
                         "FROM Patient_Data..tbPatient a "
                         "LEFT JOIN Patient_Data..tbMaster m ON m.HospNum = a.HospNum "
                         "LEFT JOIN Build_File..tbCoRoom r ON r.RoomID = a.RoomID "
                         "LEFT JOIN Build_File..tbCoDoctor d ON d.DoctorID = a.AttendingDr1 "
                         "LEFT JOIN Patient_Data..tbPatientHistory h ON h.IdNum = a.IdNum "
                         "LEFT JOIN Build_File..tbCoCompany c ON c.AccountNum = a.AccountNum "
                         "WHERE a.IdNum = ?");
    const auto rows = connection_->query(sql, {idNum});
    if (rows.empty())
        return false;
    const auto r = rows.first();
    Idnumber = r.text(u"IdNum");
    HospitalNumber = r.text(u"HospNum");
    AdmissionDate = r.dateTime(u"AdmDate");
    // For a visit this and the billing date are selected as NULL, so both are invalid however old
    // the visit is.
    DischargeDate = r.dateTime(u"DischargeDate");
    BillingDate = r.dateTime(u"BillingDate");
    const QDate birth = r.dateTime(u"BirthDate").date();
    Patient = {r.text(u"LastName"), r.text(u"FirstName"), r.text(u"MiddleName"), platform::toMdy(birth), r.text(u"Sex"),
               {r.text(u"HouseStreet"), r.text(u"Barangay"), r.text(u"Town"), r.text(u"ZipCode"), r.text(u"Province")}};
    // The age recorded at admission, else the age reached on admission day.
    Age = r.text(u"Age");
    // Visits select NULL for Age and so come this way: born 06/15/2000 and admitted 06/14/2020
    // gives "19", whatever today's date is.
    if (Age.isEmpty() && birth.isValid())
        Age = QString::number(platform::completedYears(birth, AdmissionDate.date()));
    Room = {r.text(u"RoomID"), r.text(u"RoomClassID")};
    Account = {r.text(u"AccountNum"), r.text(u"Company")};
    const QString last = r.text(u"DrLastName");
    // An attending doctor who is not in the doctor table keeps the code below but gets an empty
    // name, rather than one built from blanks.
    const QString doctor = last.isEmpty() ? QString() : platform::personName(last, r.text(u"DrFirstName"), r.text(u"DrMiddleName"));
    AttendingDoctor1 = {r.text(u"AttendingDr1"), doctor};
    History = {r.text(u"Weight"), r.text(u"Height")};
    return true;
}

} // namespace hospital
