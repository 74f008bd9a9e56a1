/*
 * Looks patients up through stored procedures on the session's connection and keeps the last one
 * found in a single shared clsAssessInfo. PatientInformationFound takes its row from PatientList,
 * so listing and finding run the same procedure with different modes. The cash basis check is a
 * separate call that leaves the shared patient alone.
 */
#include "cashier/cls_assess_info.h"

#include "platform/core/date_text.h"
#include "platform/db/connection.h"
#include "session/session.h"

namespace cashier {

clsAssessInfo& assessInfo()
{
    static clsAssessInfo instance;
    return instance;
}

bool isOnCashBasis(const QString& table, const QString& idNum)
{
    const auto rows = session::state().gConnection->call(QStringLiteral("Cardio..Cardio_CashBasis"), {table, idNum});
    // No row at all counts as not on cash basis.
    return !rows.empty() && rows[0].flag(u"CashBasis");
}

std::optional<platform::db::Rows> clsAssessInfo::PatientList(int intOption1, int intOption2, const QString& strSearch) const
{
    auto rows = session::state().gConnection->call(QStringLiteral("Cardio..Cardio_CashAssessmentInfo"),
                                                   {QString::number(intOption1), QString::number(intOption2), strSearch});
    if (rows.empty())
        return std::nullopt;
    return rows;
}

bool clsAssessInfo::PatientInformationFound(int intOption1, int intOption2, const QString& strSearch)
{
    const auto rows = PatientList(intOption1, intOption2, strSearch);
    if (!rows)
        return false;
    // PatientList never hands back an empty set, so row 0 exists.
    const auto row = (*rows)[0];
    Idnumber = row.text(u"IdNum");
    HospNumber = row.text(u"HospNum");
    LastName = row.text(u"LastName");
    FirstName = row.text(u"FirstName");
    MiddleName = row.text(u"MiddleName");
    Sex = row.text(u"Sex");
    BirthDate = row.isNull(u"BirthDate") ? QString() : platform::toMdy(row.dateTime(u"BirthDate").date());
    Age = row.text(u"Age");
    TelNum = row.text(u"TelNum");
    Barangay = row.text(u"Address");
    HouseStreet = row.text(u"HouseStreet");
    ZipCode = row.text(u"ZipCode");
    CivilStatus = row.text(u"CivilStatusId");
    return true;
}

} // namespace cashier
