/*
 * Fills one header from the patient master plus a visit, or, when the master does not load the
 * number, from the cash patient's row. The searches leave their results in objects shared through
 * the session, so values are copied out at once. A number found in neither place returns a header
 * whose source is None.
 */
#include "results/framework/patient_header.h"

#include "platform/core/date_text.h"
#include "session/module_helpers.h"
#include "session/session.h"

namespace results {

bool lookUpZip(const QString& zipCode, ZipTown& out)
{
    hospital::clsTalvo& search = *session::state().gCodeSearch;
    // On a failed search the caller's ZipTown is left untouched.
    if (!search.SearchListing(zipCode, hospital::clsTalvo::Address))
        return false;
    out = {search.AddressRecord.ResultCode, search.AddressRecord.Town.trimmed() + QStringLiteral(", ") + search.AddressRecord.Province};
    return true;
}

namespace {

// The admission is tried first and the out-patient visit second. When neither is found, idNum,
// room and admissionDate stay empty, although the caller passed an idNum.
void loadVisit(PatientHeader& h, const QString& idNum)
{
    auto& s = session::state();
    if (s.gAdmission->OpenAdmission(idNum)) {
        h.idNum = idNum;
        h.room = s.gAdmission->Room;
        h.admissionDate = platform::toMdy(s.gAdmission->AdmissionDate.date());
        return;
    }
    const auto visit = s.gConnection->call(QStringLiteral("Cardio..sp_searchoutpatient"), {idNum});
    if (visit.empty())
        return;
    h.idNum = idNum;
    h.room = QStringLiteral("OPD");
    h.admissionDate = platform::toMdy(visit.first().dateTime(u"AdmDate").date());
}

void loadCash(PatientHeader& h, const QString& hospNum, const QString& idNum, const PatientRules& rules)
{
    const auto rows = session::state().gConnection->call(QStringLiteral("Cardio..sp_searchcashpatient"), {hospNum});
    if (rows.empty())
        return;
    const auto row = rows.first();
    h.source = PatientHeader::Source::Cash;
    h.hospNum = hospNum;
    h.lastName = row.text(u"LastName");
    h.firstName = row.text(u"FirstName");
    h.middleName = row.text(u"MiddleName");
    const QDate birth = row.dateTime(u"BirthDate").date();
    h.birthDate = birth.isValid() ? platform::toMdy(birth) : QString();
    // This must come before the age is chosen, because the age depends on whether birthDate is
    // empty.
    if (rules.unknownBirthDate1900 && birth == QDate(1900, 1, 1))
        h.birthDate.clear();
    // For a birth date of 01/01/1900 with the default rules, birthDate is now empty and the row's
    // Age is used. With unknownBirthDate1900 off, the age is reckoned from 1900 unless
    // cashAgeAsStored is set.
    h.age = h.birthDate.isEmpty() || rules.cashAgeAsStored ? row.text(u"Age") : QString::number(session::AgeInYears(h.birthDate));
    h.sex = row.text(u"Sex");
    h.houseStreet = row.text(u"HouseStreet");
    h.barangay = row.text(u"Barangay");
    h.idNum = idNum;
    h.room = QStringLiteral("OPD");
    // No visit is looked up for a cash patient, so the admission date is today's.
    h.admissionDate = platform::toMdy(QDate::currentDate());
    h.zipCode = row.text(u"ZipCode");
    h.civilStatus = row.text(u"CivilStatusId");
    h.occupation = row.text(u"Occupation");
    ZipTown zip;
    // If the zip code is not found, the row's own code stays and the town remains empty.
    if (rules.cashZipLookUp && !h.zipCode.isEmpty() && lookUpZip(h.zipCode, zip)) {
        h.zipCode = zip.zipCode;
        h.town = zip.town;
    }
}

} // namespace

PatientHeader loadPatientHeader(const QString& hospNum, const QString& idNum, const PatientRules& rules)
{
    auto& s = session::state();
    // Kept alive for the whole function, since loadCash may search the same gCodeSearch through
    // lookUpZip.
    const hospital::ExactLookups exact(*s.gCodeSearch);
    PatientHeader h;
    hospital::PatientMasterRecord& m = *s.gPatientMaster;
    if (!m.LoadPatient(hospNum)) {
        loadCash(h, hospNum, idNum, rules);
        return h;
    }
    h.source = PatientHeader::Source::PatientMaster;
    h.hospNum = hospNum;
    h.lastName = m.LastName;
    h.firstName = m.FirstName;
    h.middleName = m.MiddleName;
    h.birthDate = m.BirthDate;
    h.age = m.Age;
    h.sex = m.Sex;
    h.houseStreet = m.Address.HouseStreet;
    h.barangay = m.Address.Barangay;
    h.town = m.Address.Town;
    h.zipCode = m.Address.ZipCode;
    h.occupation = m.Occupation;
    h.civilStatus = m.CivilStatus;
    loadVisit(h, idNum);
    return h;
}

} // namespace results
