/*
 * Turns an admission number into the details of one registered visit, held as display text. The
 * number is first tried directly through the registration form's query; unless exactly one visit
 * matches, the form is shown and the visit chosen there is read again by its number. Both ways end
 * in fill, which alone writes the properties.
 */
#include "pharmacy/cls_outpatient_search.h"

#include "pharmacy/frm_registered_opd.h"
#include "platform/core/date_text.h"
#include "platform/db/rows.h"
#include "platform/ui/modal.h"

namespace pharmacy {

namespace {

// Twelve-hour clock: 14:05 becomes "02:05PM".
QString timeText(const QDateTime& moment) { return moment.isValid() ? moment.toString(QStringLiteral("hh:mmAP")) : QString(); }

QString dateText(const QDateTime& moment) { return moment.isValid() ? platform::toMdy(moment.date()) : QString(); }

} // namespace

bool clsOutpatientSearch::ValidatePatient(const QString& AdmNum)
{
    // "0" takes in visits that are no longer current, and "1" searches by admission number, as the
    // second entry of the form's search box does.
    platform::db::Rows rows = frmRegisteredOPD::spOutpatient(QStringLiteral("0"), QStringLiteral("1"), AdmNum);
    if (rows.size() != 1) {
        frmRegisteredOPD& picker = frmRegisteredOPD::instance();
        // Must precede showing the form, which copies this text into its search box and searches
        // as it appears.
        picker.setPatientRecord(AdmNum);
        platform::ui::showModal(&picker);
        // Valid is True only after a selection, so every other way of leaving the form ends here.
        if (!picker.Valid())
            return false;
        rows = frmRegisteredOPD::spOutpatient(QStringLiteral("0"), QStringLiteral("1"), picker.ResultCode());
        // A visit gone since the list was read is no choice.
        if (rows.empty())
            return false;
    }
    fill(rows.first());
    return true;
}

// Overwrites every property, so nothing of an earlier visit remains; a missing date gives empty
// date and time texts.
void clsOutpatientSearch::fill(const platform::db::Row& row)
{
    Idnumber_ = row.text(u"IdNum");
    HospitalNumber_ = row.text(u"HospNum");
    LastName_ = row.text(u"LastName");
    FirstName_ = row.text(u"FirstName");
    MiddleName_ = row.text(u"MiddleName");
    AccountNum_ = row.text(u"AccountNum");
    Company_ = row.text(u"Company");
    const QDateTime admitted = row.dateTime(u"AdmDate");
    AdmDate_ = dateText(admitted);
    AdmTime_ = timeText(admitted);
    const QDateTime discharged = row.dateTime(u"DcrDate");
    DcrDate_ = dateText(discharged);
    DcrTime_ = timeText(discharged);
    BillingDate_ = dateText(row.dateTime(u"BillingDate"));
    Sex_ = row.text(u"Sex");
    BirthDate_ = dateText(row.dateTime(u"BirthDate"));
    Age_ = row.text(u"Age");
    HouseStreet_ = row.text(u"HouseStreet");
    Barangay_ = row.text(u"Barangay");
    Town_ = row.text(u"Town");
    Province_ = row.text(u"Province");
    CivilStatus_ = row.text(u"CivilStatus");
    // A visit without a civil status is given code "1", so this property is never empty after a
    // successful look-up.
    if (CivilStatus_.isEmpty())
        CivilStatus_ = QStringLiteral("1");
}

} // namespace pharmacy
