/*
 * Checks how patient and admission objects are filled from the hospital tables. The fixture stores
 * one inpatient with full details and one outpatient with hardly any, then pins the server clock
 * so that ages come out the same on every run. The objects belong to the session and are filled
 * again by each call, so the tests look both at the values loaded and at what must not remain from
 * an earlier load.
 */
#include "hospital/outside_objects.h"
#include "support/workstation.h"

namespace {

class PatientObjectsTest : public testing::TestWithParam<support::Backend> {
protected:
    void SetUp() override
    {
        auto& db = ws.db();
        for (const char* sql : {
                 "INSERT INTO Build_File..tbCoRoom (RoomID, RoomClassID) VALUES ('301', 'C')",
                 "INSERT INTO Build_File..tbCoCompany (AccountNum, Company) VALUES ('C002', 'MEDICARE HEALTH PLAN')",
                 "INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName, MiddleName) VALUES ('0001', 'SANTOS', 'MARIA', 'REYES')",
                 "INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName, MiddleName, BirthDate, Sex, CivilStatus, TelNumber, "
                 "Occupation, HouseStreet, Barangay, Town, ZipCode, Province, SeniorCitizen) VALUES ('P000001', 'CRUZ', 'PEDRO', 'DE LEON', "
                 "'1950-03-16 00:00:00', 'M', '2', '0917-555-1000', 'TEACHER', '10 RIZAL STREET', 'BARANGAY 1', 'NAGA CITY', '4400', "
                 "'CAMARINES SUR', 1)",
                 "INSERT INTO Patient_Data..tbMaster (HospNum, LastName) VALUES ('P000002', 'REYES')",
                 "INSERT INTO Patient_Data..tbPatient (IdNum, HospNum, AdmDate, RoomID, AccountNum, AttendingDr1) "
                 "VALUES ('I0000001', 'P000001', '2026-01-05 08:30:00', '301', 'C002', '0001')",
                 "INSERT INTO Patient_Data..tbPatientHistory (IdNum, Weight, Height) VALUES ('I0000001', '62', '165')",
                 "INSERT INTO Patient_Data..tbOutPatient (IdNum, HospNum, AdmDate, AccountNum) VALUES ('O0000001', 'P000002', "
                 "'2026-01-07 09:00:00', 'C002')"})
            db.execute(sql);
        // The day before the first patient's 76th birthday.
        db.pinServerClock(QDateTime(QDate(2026, 3, 15), QTime(10, 0)));
    }
    support::Workstation ws{support::onBackend(GetParam())};
};

TEST_P(PatientObjectsTest, LoadPatientFillsTheMasterAndMissingValuesReadEmpty)
{
    auto& master = *ws.session().gPatientMaster;
    // Blanks around the number and lower case are accepted: " p000001 " finds P000001.
    ASSERT_TRUE(master.LoadPatient(" p000001 "));
    EXPECT_EQ(master.LastName, "CRUZ");
    EXPECT_EQ(master.FirstName, "PEDRO");
    EXPECT_EQ(master.MiddleName, "DE LEON");
    // Dates of birth are handed out as month/day/year text, whatever form the backend stores.
    EXPECT_EQ(master.BirthDate, "03/16/1950");
    // 2026 less 1950 is 76, but the pinned clock stands at 15 March and the birthday is the 16th,
    // so one year comes off.
    EXPECT_EQ(master.Age, "75");
    EXPECT_EQ(master.Sex, "M");
    EXPECT_EQ(master.CivilStatus, "2");
    EXPECT_EQ(master.TelNumber, "0917-555-1000");
    EXPECT_EQ(master.Occupation, "TEACHER");
    EXPECT_EQ(master.Address.HouseStreet, "10 RIZAL STREET");
    EXPECT_EQ(master.Address.Barangay, "BARANGAY 1");
    EXPECT_EQ(master.Address.Town, "NAGA CITY");
    EXPECT_EQ(master.Address.ZipCode, "4400");
    EXPECT_TRUE(master.SeniorCitizen);

    // Loads into the object that still holds the first patient. This row has only a number and a
    // last name, so a field that was not reset would still show PEDRO or NAGA CITY.
    ASSERT_TRUE(master.LoadPatient("P000002"));
    EXPECT_EQ(master.LastName, "REYES");
    for (const QString* v : {&master.FirstName, &master.BirthDate, &master.Age, &master.CivilStatus, &master.Address.Town})
        EXPECT_EQ(*v, "");
    // A flag with no stored value reads as false, after having been true for the patient before.
    EXPECT_FALSE(master.SeniorCitizen);

    EXPECT_FALSE(master.LoadPatient("P999999"));
    EXPECT_FALSE(master.LoadPatient(""));
}

TEST_P(PatientObjectsTest, OpenAdmissionFillsTheAdmissionWithItsRoomAccountDoctorAndHistory)
{
    auto& admission = *ws.session().gAdmission;
    // One call gathers the admission row, the patient's master record, the room, the company, the
    // doctor and the history, each seeded in a table of its own.
    ASSERT_TRUE(admission.OpenAdmission("I0000001"));
    EXPECT_EQ(admission.Idnumber, "I0000001");
    EXPECT_EQ(admission.HospitalNumber, "P000001");
    EXPECT_EQ(admission.Patient.LastName, "CRUZ");
    EXPECT_EQ(admission.Patient.BirthDate, "03/16/1950");
    EXPECT_EQ(admission.Age, "75");
    EXPECT_EQ(admission.AdmissionDate, QDateTime(QDate(2026, 1, 5), QTime(8, 30)));
    // The seeded admission has no billing date, which shows as an invalid QDateTime; callers have
    // to test for that before using it.
    EXPECT_FALSE(admission.BillingDate.isValid());
    // The room can be read as a plain string holding its code and also has members such as
    // RoomClassID. The cast selects the string side for the comparison; the account below works
    // the same way.
    EXPECT_EQ(static_cast<const QString&>(admission.Room), "301");
    EXPECT_EQ(admission.Room.RoomClassID, "C");
    EXPECT_EQ(static_cast<const QString&>(admission.Account), "C002");
    EXPECT_EQ(admission.Account.Company, "MEDICARE HEALTH PLAN");
    EXPECT_EQ(admission.AttendingDoctor1.Code, "0001");
    // Assembled from three columns as last name, comma, first name, middle name.
    EXPECT_EQ(admission.AttendingDoctor1.CompleteName, "SANTOS, MARIA REYES");
    EXPECT_EQ(admission.History.Weight, "62");
    EXPECT_EQ(admission.History.Height, "165");
}

TEST_P(PatientObjectsTest, AVisitIsNoAdmissionButTheLedgerValidatesIt)
{
    auto& search = *ws.session().gPatientSearch;
    // This number exists only in tbOutPatient, which OpenAdmission does not accept, while
    // ValidateAdmission below does.
    EXPECT_FALSE(ws.session().gAdmission->OpenAdmission("O0000001"));
    ASSERT_TRUE(search.ValidateAdmission("O0000001"));
    const auto admission = search.Admission();
    // Validation fills the session's own admission object, not a copy, so it replaces whatever
    // admission the session held before.
    EXPECT_EQ(admission, ws.session().gAdmission);
    EXPECT_EQ(admission->HospitalNumber, "P000002");
    EXPECT_EQ(admission->Account.Company, "MEDICARE HEALTH PLAN");
    // An outpatient row is seeded without a room, so the room reads as empty.
    EXPECT_EQ(admission->Room.RoomID, "");
    EXPECT_FALSE(search.ValidateAdmission("X1"));
}

INSTANTIATE_TEST_SUITE_P(Backends, PatientObjectsTest, testing::ValuesIn(support::backends()), support::backendName);

} // namespace
