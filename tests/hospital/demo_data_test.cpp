#include "hospital/outside_objects.h"
#include "support/workstation.h"

namespace {

class HospitalDemoDataTest : public testing::TestWithParam<support::Backend> {
protected:
    support::Workstation ws{support::onBackend(GetParam(), true)};
};

// A first start finds a catalogue that opens every result form and a patient to try it on.
TEST_P(HospitalDemoDataTest, CoversEveryResultFormAndHasPatientsToChargeAndStockToIssue)
{
    QStringList letters;
    const auto rows = ws.db().query("SELECT DISTINCT FormType FROM Build_File..tbCoHsExam ORDER BY FormType");
    for (int i = 0; i < rows.size(); ++i)
        letters << rows[i].text(u"FormType");
    EXPECT_EQ(letters.join(""), "ABCDEFGHIJKLMNOPRSTUV");

    auto& s = ws.session();
    EXPECT_TRUE(s.gCodeSearch->SearchListing("0001", hospital::clsTalvo::Doctor));
    ASSERT_TRUE(s.gAdmission->OpenAdmission("I0000001"));
    EXPECT_FALSE(s.gAdmission->Room.RoomClassID.isEmpty());
    EXPECT_TRUE(s.gPatientMaster->LoadPatient(s.gAdmission->HospitalNumber));
    EXPECT_TRUE(s.gDrug->Drug->SearchDrug("100001", "160"));
    EXPECT_TRUE(s.gDrug->Drug->SearchDrug("200001", "159"));
}

INSTANTIATE_TEST_SUITE_P(Backends, HospitalDemoDataTest, testing::ValuesIn(support::backends()), support::backendName);

} // namespace
