#include "requests/in_patient_lookups.h"
#include "support/workstation.h"

#include <gtest/gtest.h>

namespace {

using requests::EntryForm;

class PriceChecksTest : public testing::TestWithParam<support::Backend> {
protected:
    // The four in-patients differ in one respect each: I1 has an account of class P, I2 one of
    // class C, I3 an account with no class row, and I4 a NULL account. Their second-table rows
    // differ too: QX, the longer QXA, NULL, and no row for I4.
    void SetUp() override
    {
        for (const char* sql :
             {"INSERT INTO Build_File..tbCoAccountClass (AccountNum, Class) VALUES ('HMO1', 'P')",
              "INSERT INTO Build_File..tbCoAccountClass (AccountNum, Class) VALUES ('PER1', 'C')",
              "INSERT INTO Patient_Data..tbPatient (IdNum, HospNum, AdmDate, AccountNum) VALUES ('I1', 'P1', '2026-01-05 08:30:00', 'HMO1')",
              "INSERT INTO Patient_Data..tbPatient (IdNum, HospNum, AdmDate, AccountNum) VALUES ('I2', 'P2', '2026-01-05 08:30:00', 'PER1')",
              "INSERT INTO Patient_Data..tbPatient (IdNum, HospNum, AdmDate, AccountNum) VALUES ('I3', 'P3', '2026-01-05 08:30:00', 'NEW1')",
              "INSERT INTO Patient_Data..tbPatient (IdNum, HospNum, AdmDate, AccountNum) VALUES ('I4', 'P4', '2026-01-05 08:30:00', NULL)",
              "INSERT INTO Patient_Data..tbPatient2 (IdNum, AdmissionTypeID) VALUES ('I1', 'QX')",
              "INSERT INTO Patient_Data..tbPatient2 (IdNum, AdmissionTypeID) VALUES ('I2', 'QXA')",
              "INSERT INTO Patient_Data..tbPatient2 (IdNum, AdmissionTypeID) VALUES ('I3', NULL)",
              "INSERT INTO Patient_Data..tbOutPatient (IdNum, HospNum, AdmDate, AccountNum, Varsenne) VALUES ('O1', 'P1', '2026-01-05 08:30:00', 'HMO1', 1)",
              "INSERT INTO Patient_Data..tbOutPatient (IdNum, HospNum, AdmDate, AccountNum, Varsenne) VALUES ('O2', 'P2', '2026-01-05 08:30:00', 'PER1', 0)",
              "INSERT INTO Patient_Data..tbOutPatient (IdNum, HospNum, AdmDate, AccountNum, Varsenne) VALUES ('O3', 'P3', '2026-01-05 08:30:00', 'PER1', NULL)",
              "INSERT INTO Build_File..tbCoHsExam (HsExamID, HSExam, IsSpecial) VALUES ('HS001', '2D ECHO', 1)",
              "INSERT INTO Build_File..tbCoHsExam (HsExamID, HSExam, IsSpecial) VALUES ('HS002', 'ECG', 0)"})
            ws.db().execute(sql);
    }

    support::Workstation ws{support::onBackend(GetParam())};
};

TEST_P(PriceChecksTest, HmoCheckAnswersFalseForAnyoneItDoesNotMarkHmo)
{
    const std::pair<const char*, bool> cases[] = {
        {"I1", true}, {" i1  ", true}, {"O1", true}, // trimmed; visits too
        {"I2", false}, {"I3", false}, {"I4", false}, // another class, an account without one, none at all
        {"NOSUCH", false}, {"", false},              // the procedure returns no row
    };
    for (const auto& [idNum, hmo] : cases)
        EXPECT_EQ(requests::Check_IfHMO(idNum), hmo) << idNum;
    // The two kinds of false come from different results: an unknown id yields no row, while I3
    // yields a row whose Class reads as empty text.
    EXPECT_TRUE(ws.db().call("RADIOLOGY..Radiology_CheckIfHMO", {"NOSUCH"}).empty());
    EXPECT_EQ(ws.db().call("Radiology..radiology_checkifhmo", {"I3"}).first().text(u"Class"), "");
}

TEST_P(PriceChecksTest, FoundationPatientByTheFormsOwnFile)
{
    // The same id changes its answer with the form: I1 is true for InPatient and false for
    // OutPatient, and O1 the reverse.
    const std::tuple<EntryForm, const char*, bool> cases[] = {
        {EntryForm::InPatient, "I1", true},   {EntryForm::InPatient, "I2", false}, {EntryForm::InPatient, "I3", false},
        {EntryForm::InPatient, "I4", false},  {EntryForm::InPatient, "O1", false}, {EntryForm::OutPatient, "O1", true},
        {EntryForm::OutPatient, "O2", false}, {EntryForm::OutPatient, "O3", false}, {EntryForm::OutPatient, "I1", false},
    };
    for (const auto& [form, idNum, foundation] : cases)
        EXPECT_EQ(requests::isVarsennePatient(form, idNum), foundation) << idNum;
}

TEST_P(PriceChecksTest, SpecialExamAndMarkupSettings)
{
    EXPECT_TRUE(requests::isSpecialPatient("HS001"));
    EXPECT_FALSE(requests::isSpecialPatient("HS002"));
    EXPECT_FALSE(requests::isSpecialPatient("HS999"));

    auto& s = ws.session();
    // Starting from 99 proves that Get_Markup writes the zeros itself; values that began at 0
    // would pass even if it skipped them.
    s.gMarkupStat = s.gMarkupHoliday = s.gMarkupStatHoliday = 99;
    ws.db().execute("INSERT INTO Cardio..tbhrtMarkup (MarkupID, Markup) VALUES ('1', 20)");
    ws.db().execute("INSERT INTO Cardio..tbhrtMarkup (MarkupID, Markup) VALUES ('3', NULL)");
    requests::Get_Markup();
    EXPECT_EQ(s.gMarkupStat, 20);
    EXPECT_EQ(s.gMarkupHoliday, 0) << "a missing setting is no markup";
    EXPECT_EQ(s.gMarkupStatHoliday, 0) << "an empty setting is no markup";
}

INSTANTIATE_TEST_SUITE_P(Backends, PriceChecksTest, testing::ValuesIn(support::backends()), support::backendName);

} // namespace
