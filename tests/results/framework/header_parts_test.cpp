// The name styles, the patient panel's branches and the exam tables as the
// schema made them.
#include "results/framework/name_style.h"
#include "results/framework/patient_header.h"
#include "server/exam_tables/exam_ecg.h"
#include "server/exam_tables/exam_ecg_forms.h"
#include "platform/core/age.h"
#include "platform/core/date_text.h"
#include "results/framework/result_fixture.h"

#include <gtest/gtest.h>

namespace {

using namespace results;

// The expected texts pin which blanks come from the stored name and which from the style.
// DrFirstLast joins "DR. ", "JOSE", a blank and " REYES " as stored, so two blanks stand before
// REYES and one after. An empty middle name keeps its separator: "ANA  SANTOS" in FirstMiddleLast,
// "ANA . SANTOS" with the initial's full stop. Technician alone trims the last name, yet still
// ends in a blank when there is no middle name.
TEST(NameStyle, EveryStyleWritesItsOwnText)
{
    const hospital::DoctorEntry d{"D1", " REYES ", "JOSE", "MARIA"};
    const hospital::DoctorEntry noMiddle{"R1", "SANTOS", "ANA", ""};
    const struct {
        NameStyle style;
        const char *full, *withoutMiddle;
    } cases[] = {
        {NameStyle::DrFirstLast, "DR. JOSE  REYES ", "DR. ANA SANTOS"},
        {NameStyle::DrLastCommaFirstMiddle, "DR.  REYES ,JOSE MARIA", "DR. SANTOS,ANA "},
        {NameStyle::LastCommaFirstMiddle, " REYES ,JOSE MARIA", "SANTOS,ANA "},
        {NameStyle::LastCommaBlankFirstMiddle, " REYES , JOSE MARIA", "SANTOS, ANA "},
        {NameStyle::DrFirstMiddleLast, "DR. JOSE MARIA  REYES ", "DR. ANA  SANTOS"},
        {NameStyle::FirstLast, "JOSE  REYES ", "ANA SANTOS"},
        {NameStyle::FirstMiddleLast, "JOSE MARIA  REYES ", "ANA  SANTOS"},
        {NameStyle::FirstInitialLast, "JOSE M.  REYES ", "ANA . SANTOS"},
        {NameStyle::DrFirstInitialLast, "DR. JOSE M.  REYES ", "DR. ANA . SANTOS"},
        {NameStyle::Technician, "REYES, JOSE MARIA", "SANTOS, ANA "},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(doctorName(d, c.style), QString::fromLatin1(c.full));
        EXPECT_EQ(doctorName(noMiddle, c.style), QString::fromLatin1(c.withoutMiddle));
    }
}

// Each test runs on a workstation of its own, seeded before the body starts; ws is built before
// the constructor's body, which needs its database.
class PatientHeaderTest : public ::testing::TestWithParam<support::Backend> {
protected:
    PatientHeaderTest() : ws(support::onBackend(GetParam())) { results_test::seedRequest(ws.db()); }
    support::Workstation ws;
};

TEST_P(PatientHeaderTest, EachSourceOfThePatientAndVisit)
{
    auto& db = ws.db();
    // The town is stored with blanks around it, so the expected "CEBU CITY, CEBU" shows it trimmed
    // before the province is joined on.
    db.execute("INSERT INTO Build_File..tbCoZipCode (ZipCode, Town, Province) VALUES ('6000', ' CEBU CITY ', 'CEBU')");
    // C1 has the 1900 birth date and a stored age of 44: with the rule on, the date shows blank
    // and the age is 44; with it off, 01/01/1900 is printed. C2's stored age of 9 contradicts its
    // birth date, and its empty zip code must give an empty town.
    db.execute("INSERT INTO Patient_Data..tbCashPatient (HospNum, LastName, FirstName, BirthDate, Age, Sex, HouseStreet, ZipCode) VALUES "
               "('C1', 'LOPEZ', 'RITA', ?, '44', 'F', '12 MABINI', '6000'), ('C2', 'DIAZ', 'LEO', ?, '9', 'M', '', '')",
               {QDateTime(QDate(1900, 1, 1), QTime(0, 0)), QDateTime(QDate(2000, 1, 1), QTime(0, 0))});
    const QString today = platform::toMdy(QDate::currentDate());
    // Worked out from the current date, so the expectation stays right as the years pass.
    const QString leoAge = QString::number(platform::completedYears(QDate(2000, 1, 1), QDate::currentDate()));
    const struct {
        const char *hospNum, *idNum;
        bool rule1900;
        PatientHeader::Source source;
        const char *lastName, *birthDate, *age, *room, *admission, *town;
        QString admissionDate;
    } cases[] = {
        {"H1", "V1", true, PatientHeader::Source::PatientMaster, "CRUZ", "05/02/1980", nullptr, "OPD", "V1", "", "12/01/2026"},
        {"H1", "V9", true, PatientHeader::Source::PatientMaster, "CRUZ", "05/02/1980", nullptr, "", "", "", ""},
        {"C1", "V5", true, PatientHeader::Source::Cash, "LOPEZ", "", "44", "OPD", "V5", "CEBU CITY, CEBU", today},
        {"C1", "V5", false, PatientHeader::Source::Cash, "LOPEZ", "01/01/1900", nullptr, "OPD", "V5", "CEBU CITY, CEBU", today},
        {"C2", "V6", true, PatientHeader::Source::Cash, "DIAZ", "01/01/2000", nullptr, "OPD", "V6", "", today},
        {"NOBODY", "V1", true, PatientHeader::Source::None, "", "", "", "", "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hospNum);
        PatientRules rules;
        rules.unknownBirthDate1900 = c.rule1900;
        const PatientHeader h = loadPatientHeader(c.hospNum, c.idNum, rules);
        EXPECT_EQ(h.source, c.source);
        EXPECT_EQ(h.lastName, c.lastName);
        EXPECT_EQ(h.birthDate, c.birthDate);
        // A null age marks a row whose age depends on the day of the run and is not compared; an
        // empty string is compared, so NOBODY must have no age.
        if (c.age) {
            EXPECT_EQ(h.age, c.age);
        }
        EXPECT_EQ(h.room, c.room);
        // H1 with V9 finds the patient but no visit, so the number asked for comes back blank, as
        // do the room and the admission date.
        EXPECT_EQ(h.idNum, c.admission);
        EXPECT_EQ(h.admissionDate, c.admissionDate);
        EXPECT_EQ(h.town, c.town);
    }
    // The age counted from the birth date must win over the stored 9.
    EXPECT_EQ(loadPatientHeader("C2", "V6", {}).age, leoAge);
}

TEST_P(PatientHeaderTest, ExamTablesHaveExactlyTheirDeclaredColumns)
{
    for (const server::exam::Table* table : {&server::exam::ecgTable(), &server::exam::ecgExamTable(), &server::exam::ecgZunaTable(),
                                             &server::exam::ecgKeldTable()}) {
        // The condition is never true, so no rows are read, but the result still carries the
        // table's column names.
        const auto rows = ws.db().query(QStringLiteral("SELECT * FROM %1 WHERE 1 = 0").arg(table->name));
        QStringList declared;
        // Both sides are lowered, so a difference in letter case alone does not fail the test.
        for (const auto& column : table->columns)
            declared << column.name.toLower();
        QStringList actual;
        for (const QString& column : rows.columns())
            actual << column.toLower();
        // The lists are compared in order, so a missing, extra or moved column fails.
        EXPECT_EQ(actual, declared) << table->name.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, PatientHeaderTest, ::testing::ValuesIn(support::backends()), support::backendName);

} // namespace
