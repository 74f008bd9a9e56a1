/*
 * Checks the section's search object, which opens a pick list and copies the chosen row into its
 * own members. Each test first scripts the list window, then calls a listing method, and last
 * reads the member filled for that kind of search. The seeded patients have similar names, so the
 * tests can tell a match on the start of a name from an exact one and open admissions from closed
 * ones.
 */
#include "hospital/frm_search_list.h"
#include "hospital/outside_objects.h"
#include "support/workstation.h"

#include <QLineEdit>
#include <QTest>

namespace {

using hospital::clsOrbicle;

class SectionSearchTest : public testing::TestWithParam<support::Backend> {
protected:
    void SetUp() override
    {
        auto& db = ws.db();
        // Admission I3 is the only one with a discharge date, which is what keeps it off the
        // inpatient list.
        for (const char* sql : {
                 "INSERT INTO Build_File..tbcoHSNormalValues (Code, Description, Interpretation) VALUES ('001', 'NORMAL ECG', 'Normal sinus rhythm.')",
                 "INSERT INTO Build_File..tbcoHSNormalValues (Code, Description, Interpretation) VALUES ('002', 'SINUS TACHYCARDIA', 'Sinus tachycardia.')",
                 "INSERT INTO Build_File..tbCoRoom (RoomID, RoomClassID) VALUES ('301', 'C')",
                 "INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName, MiddleName) VALUES ('P1', 'CRUZ', 'PEDRO', 'DE LEON')",
                 "INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName) VALUES ('P2', 'CRUZADO', 'ANA')",
                 "INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName) VALUES ('P3', 'CRUZ', 'LUZ')",
                 "INSERT INTO Patient_Data..tbPatient (IdNum, HospNum, AdmDate, RoomID) VALUES ('I1', 'P1', '2026-01-05 08:30:00', '301')",
                 "INSERT INTO Patient_Data..tbPatient (IdNum, HospNum, AdmDate, RoomID) VALUES ('I2', 'P2', '2026-01-06 08:30:00', '301')",
                 "INSERT INTO Patient_Data..tbPatient (IdNum, HospNum, AdmDate, DischargeDate) VALUES ('I3', 'P3', '2026-01-01 08:30:00', '2026-01-03 08:30:00')",
                 "INSERT INTO Patient_Data..tbPatientFileNum (FileNum, HospNum, ControlNum) VALUES ('F-0001', 'P1', '0000000003')"})
            db.execute(sql);
        search = ws.session().gSectionSearch;
        // Needed before any coded interpretation is searched: the results depend on the section,
        // and the same table gives nothing for "LB" below.
        search->SectionID = "HS";
    }

    // Picks the row the typed text and Down presses lead to, counting the rows shown.
    void pickWith(const QString& typed, int downs)
    {
        ws.onModal("frmSearchList", [this, typed, downs](QWidget* w) {
            auto& list = static_cast<hospital::frmSearchList&>(*w);
            auto* box = list.findChild<QLineEdit*>("txtSearch");
            QTest::keyClicks(box, typed);
            // Counted after typing, so it shows the filtered rows, and before Return, which ends
            // the list.
            shown = list.rowCount();
            // The list opens on its first row, so 0 presses pick the first and 1 picks the second.
            for (int i = 0; i < downs; ++i)
                QTest::keyClick(box, Qt::Key_Down);
            QTest::keyClick(box, Qt::Key_Return);
            return list.result();
        });
    }

    support::Workstation ws{support::onBackend(GetParam())};
    std::shared_ptr<clsOrbicle> search;
    // Stays at -1 if the list never opened, which no real row count can equal.
    int shown = -1;
};

TEST_P(SectionSearchTest, CodedInterpretationPickedFromTheList)
{
    // Leaves one row, SINUS TACHYCARDIA. The interpretation text of 001 also contains "sinus", so
    // the typed filter evidently does not look there.
    pickWith("sinus", 0);
    ASSERT_TRUE(search->SearchListing("", clsOrbicle::kCodedInterpretations, true));
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(search->Interpretation.Interpretation, "Sinus tachycardia.");

    ws.onModal("frmSearchList", [](QWidget*) { return int(QDialog::Rejected); });
    EXPECT_FALSE(search->SearchListing("", clsOrbicle::kCodedInterpretations, true));
    EXPECT_EQ(search->Interpretation.Code, "002") << "a closed list leaves the last pick";

    search->SectionID = "LB";
    EXPECT_FALSE(search->SearchListing("001", clsOrbicle::kCodedInterpretations, true));
}

TEST_P(SectionSearchTest, InpatientListOffersOpenAdmissionsByLastName)
{
    // The list is in last name order, CRUZ before CRUZADO, so one Down press lands on CRUZADO.
    pickWith("", 1);
    // The name is matched from its start: "CRUZ" brings up CRUZADO as well.
    ASSERT_TRUE(search->PatientListing("CRUZ", clsOrbicle::kInpatients, true));
    EXPECT_EQ(shown, 2) << "the discharged CRUZ is not offered";
    const auto& p = search->Inpatient;
    EXPECT_EQ(p.Idnumber, "I2");
    EXPECT_EQ(p.HospitalNumber, "P2");
    EXPECT_EQ(p.LastName, "CRUZADO");
    EXPECT_EQ(p.FirstName, "ANA");
    EXPECT_EQ(p.MiddleName, "");
    // Taken from the row of room 301; the admission itself stores only the room's number.
    EXPECT_EQ(p.RoomClassID, "C");
}

TEST_P(SectionSearchTest, FileNumbersListedAndFound)
{
    pickWith("", 0);
    // All three patients begin with "cr", but only P1 has a file number, so the first row is
    // F-0001.
    ASSERT_TRUE(search->PatientListing("cr", clsOrbicle::kFileNumbers, true));
    EXPECT_EQ(search->FileNum.FileNum, "F-0001");

    // Emptied so that the checks below see only what FileNumFound fills in, not what the list left
    // behind.
    search->FileNum = {};
    ASSERT_TRUE(search->FileNumFound("f-0001"));
    EXPECT_EQ(search->FileNum.HospNum, "P1");
    EXPECT_EQ(search->FileNum.LastName, "CRUZ");
    EXPECT_EQ(search->FileNum.ControlNum, "0000000003");
    EXPECT_FALSE(search->FileNumFound("F-0002"));
}

INSTANTIATE_TEST_SUITE_P(Backends, SectionSearchTest, testing::ValuesIn(support::backends()), support::backendName);

} // namespace
