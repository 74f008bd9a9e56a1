/*
 * Checks how clsAssessInfo finds a patient from typed text, either a number or a name, among
 * walk-ins, in-patients or out-patients. PatientInformationFound fills the object's properties
 * only when one patient fits, while PatientList returns all who fit. SetUp seeds the tables before
 * each test, and the expected values below are tied to those rows. The suite runs once per
 * backend.
 */
#include "cashier/cls_assess_info.h"
#include "support/workstation.h"

#include <gtest/gtest.h>

namespace {

using support::Backend;

// Walk-ins, open and discharged admissions, and visits, two of whom share a last name.
class AssessInfoTest : public testing::TestWithParam<Backend> {
protected:
    void SetUp() override
    {
        ws = std::make_unique<support::Workstation>(support::onBackend(GetParam()));
        auto& c = ws->db();
        const QDateTime when(QDate(2026, 3, 4), QTime(9, 30));
        // The doubled quote is SQL's way of writing O'BRIEN. Both CRUZ rows leave most columns
        // NULL, so finding one of them also covers a patient with hardly any details.
        c.execute(QStringLiteral("INSERT INTO Patient_Data..tbCashPatient (HospNum, LastName, FirstName, MiddleName, BirthDate, Age, Sex, CivilStatus, HouseStreet, Barangay, ZipCode) VALUES "
                                 "('W0000001', 'O''BRIEN', 'ANA', 'L', ?, '40', 'F', '1', '12 RIZAL ST', 'SAN ROQUE', '6000'), "
                                 "('W0000002', 'CRUZ', 'PEDRO', NULL, NULL, NULL, 'M', NULL, NULL, NULL, NULL), "
                                 "('W0000003', 'CRUZ', 'PABLO', NULL, NULL, NULL, 'M', NULL, NULL, NULL, NULL)"),
                  {QDateTime(QDate(1986, 1, 31), QTime())});
        c.execute(QStringLiteral("INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName, MiddleName, Sex, TelNumber, Barangay, SeniorCitizen) VALUES "
                                 "('H001', 'SANTOS', 'MARIA', 'B', 'F', '555-1234', 'LAHUG', 0), ('H002', 'SANTOS', 'JOSE', NULL, 'M', NULL, NULL, 0)"));
        // Admission 1001 is open because its DischargeDate is NULL; 1002 is discharged. The three
        // bound times are the admission of 1001, then the admission and discharge of 1002.
        c.execute(QStringLiteral("INSERT INTO Patient_Data..tbPatient (IdNum, HospNum, AdmDate, DischargeDate, Age) VALUES ('1001', 'H001', ?, NULL, '55'), ('1002', 'H002', ?, ?, '60')"),
                  {when, when, when});
        // H002 has this visit as well as the discharged admission, so the same patient can be
        // found as an out-patient but not as an in-patient.
        c.execute(QStringLiteral("INSERT INTO Patient_Data..tbOutPatient (IdNum, HospNum, AdmDate) VALUES ('V001', 'H002', ?)"), {when});
    }
    std::unique_ptr<support::Workstation> ws;
};

TEST_P(AssessInfoTest, DirectLookUps)
{
    struct Case {
        int kind;
        QString text;
        QString idNum;  // empty: nobody found
        QString hospNum;
    };
    // Numbers and names match in any case and with blanks at the end. A walk-in has no admission
    // number and gets "CASH" instead. "CRUZ, PA" fits PABLO but not PEDRO. An admission number
    // such as 1001 finds nothing among the out-patient visits.
    const Case cases[] = {
        {cashier::kWalkIn, QStringLiteral("w0000001 "), QStringLiteral("CASH"), QStringLiteral("W0000001")},
        {cashier::kWalkIn, QStringLiteral("o'brien"), QStringLiteral("CASH"), QStringLiteral("W0000001")},
        // A name two patients share picks neither; "last, first" tells them apart.
        {cashier::kWalkIn, QStringLiteral("CRUZ"), QString(), QString()},
        {cashier::kWalkIn, QStringLiteral("CRUZ, PA"), QStringLiteral("CASH"), QStringLiteral("W0000003")},
        {cashier::kWalkIn, QStringLiteral("%"), QString(), QString()},
        {cashier::kInPatient, QStringLiteral("1001"), QStringLiteral("1001"), QStringLiteral("H001")},
        {cashier::kInPatient, QStringLiteral("SANTOS"), QStringLiteral("1001"), QStringLiteral("H001")},  // the other is discharged
        {cashier::kInPatient, QStringLiteral("1002"), QString(), QString()},
        {cashier::kOutPatient, QStringLiteral("V001"), QStringLiteral("V001"), QStringLiteral("H002")},
        {cashier::kOutPatient, QStringLiteral("1001"), QString(), QString()},
    };
    for (const auto& k : cases) {
        cashier::clsAssessInfo info;
        // A marker that shows whether a miss touches the object: it must still be there when
        // nobody is found, and be replaced when somebody is.
        info.HospNumber = QStringLiteral("BEFORE");
        const bool found = info.PatientInformationFound(k.kind, 2, k.text);
        SCOPED_TRACE(k.text.toStdString());
        EXPECT_EQ(found, !k.idNum.isEmpty());
        EXPECT_EQ(info.Idnumber, k.idNum);
        EXPECT_EQ(info.HospNumber, k.idNum.isEmpty() ? QStringLiteral("BEFORE") : k.hospNum);
    }
}

TEST_P(AssessInfoTest, FoundPatientFillsEveryProperty)
{
    cashier::clsAssessInfo info;
    ASSERT_TRUE(info.PatientInformationFound(cashier::kWalkIn, 2, QStringLiteral("W0000001")));
    EXPECT_EQ(info.LastName, QStringLiteral("O'BRIEN"));
    EXPECT_EQ(info.BirthDate, QStringLiteral("01/31/1986"));
    EXPECT_EQ(info.Age, QStringLiteral("40"));
    EXPECT_EQ(info.Barangay, QStringLiteral("SAN ROQUE"));
    EXPECT_EQ(info.HouseStreet, QStringLiteral("12 RIZAL ST"));
    EXPECT_EQ(info.ZipCode, QStringLiteral("6000"));
    EXPECT_EQ(info.CivilStatus, QStringLiteral("1"));
    // The object is used again on purpose. The in-patient has no birth date on file, so BirthDate
    // must end up empty and not keep the walk-in's 01/31/1986.
    ASSERT_TRUE(info.PatientInformationFound(cashier::kInPatient, 2, QStringLiteral("1001")));
    EXPECT_EQ(info.TelNum, QStringLiteral("555-1234"));
    // The age comes from the admission row, the telephone number above from the patient's master
    // row.
    EXPECT_EQ(info.Age, QStringLiteral("55"));
    EXPECT_EQ(info.BirthDate, QString());
    // The list answers every match, admission number and hospital number first.
    const auto list = info.PatientList(cashier::kWalkIn, 1, QStringLiteral("CRUZ"));
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 2);
    EXPECT_EQ(list->value(0, 0).toString(), QStringLiteral("CASH"));
    // PABLO comes before PEDRO although he was inserted after him, so the rows are not in the
    // order of insertion.
    EXPECT_EQ(list->value(0, 1).toString(), QStringLiteral("W0000003"));
    EXPECT_GE(list->columns().size(), 7);
    // When nobody fits, the result itself tests false; it is not a list without rows.
    EXPECT_FALSE(info.PatientList(cashier::kInPatient, 1, QStringLiteral("NOBODY")));
}

INSTANTIATE_TEST_SUITE_P(Backends, AssessInfoTest, ::testing::ValuesIn(support::backends()), support::backendName);

} // namespace
