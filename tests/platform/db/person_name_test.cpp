/*
 * Checks that a person's listed name comes out the same whether SQL or C++ builds it. The rows of
 * kNames are inserted into a database of each backend, read back through the SQL expression, and
 * compared with both the C++ result and the expected text. The last test needs no database and
 * covers the look-up form, in C++ alone.
 */
#include "platform/core/person_name.h"
#include "support/test_database.h"

#include <QVariant>
#include <gtest/gtest.h>

using platform::NameForm;
using platform::personName;
using platform::personNameSql;
using support::Backend;

namespace {

struct NameCase {
    const char* id;
    QVariant last, first, middle; // a null QVariant is a NULL column
    const char* listed;
    const char* listedWithoutMiddle;
};

// The ids ascend so that the rows match ORDER BY DoctorID by position. Each part is trimmed, then
// the whole: D5 ends at "TAN," with no blank, while D6 keeps two blanks, one after the comma and
// one before the middle name.
const std::vector<NameCase> kNames = {
    {"D1", "DELA CRUZ", "JUAN", "SANTOS", "DELA CRUZ, JUAN SANTOS", "DELA CRUZ, JUAN"},
    {"D2", "REYES", "ANA", QVariant(), "REYES, ANA", "REYES, ANA"},
    {"D3", "REYES", "ANA", "", "REYES, ANA", "REYES, ANA"},
    {"D4", "LIM  ", " PEDRO ", " GO ", "LIM, PEDRO GO", "LIM, PEDRO"},
    {"D5", "TAN", QVariant(), QVariant(), "TAN,", "TAN,"},
    {"D6", "UY", "", "CO", "UY,  CO", "UY,"},
    {"D7", "O`BRIEN", "MARY ANN", "DE LOS SANTOS", "O`BRIEN, MARY ANN DE LOS SANTOS", "O`BRIEN, MARY ANN"},
};

class PersonNameTest : public testing::TestWithParam<Backend> {};
INSTANTIATE_TEST_SUITE_P(Backends, PersonNameTest, testing::ValuesIn(support::backends()), support::backendName);

// The procedures' SQL and the windows' C++ give one text for the same row.
TEST_P(PersonNameTest, SqlAndCppGiveTheSameListedName)
{
    support::TestDatabase db(GetParam());
    auto c = db.connection();
    for (const NameCase& n : kNames)
        c->execute(QStringLiteral("INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName, MiddleName) VALUES (?, ?, ?, ?)"),
                   {QString::fromLatin1(n.id), n.last, n.first, n.middle});
    const auto rows = c->query(QStringLiteral("SELECT DoctorID, ") + personNameSql(u"d") + QStringLiteral(" AS Full, ")
                               + personNameSql(u"d", false) + QStringLiteral(" AS Short FROM Build_File..tbCoDoctor d ORDER BY DoctorID"));
    // This must stop the test on a mismatch, because the loop indexes rows by the position in
    // kNames.
    ASSERT_EQ(rows.size(), qsizetype(kNames.size()));
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        const NameCase& n = kNames[i];
        const auto& row = rows[qsizetype(i)];
        // A null QVariant turns into an empty string, so D2 and D3 are the same to the C++ side
        // although their columns differ.
        const QString cpp = personName(n.last.toString(), n.first.toString(), n.middle.toString());
        EXPECT_EQ(cpp, QString::fromLatin1(n.listed)) << n.id;
        EXPECT_EQ(row.text(u"Full"), cpp) << n.id;
        EXPECT_EQ(row.text(u"Short"), personName(n.last.toString(), n.first.toString())) << n.id;
        EXPECT_EQ(row.text(u"Short"), QString::fromLatin1(n.listedWithoutMiddle)) << n.id;
    }
    // A person who is not there stays NULL, so COALESCE goes on to its next choice.
    const auto missing = c->query(QStringLiteral("SELECT COALESCE('DR. ' || ") + personNameSql(u"d", false)
                                  + QStringLiteral(", 'EXAM') AS Line FROM Build_File..tbCoDoctor x "
                                                   "LEFT JOIN Build_File..tbCoDoctor d ON d.DoctorID = 'NONE' WHERE x.DoctorID = 'D1'"));
    // No doctor has the id NONE, so the join gives NULL for every column of d. The prefix joined
    // to NULL is NULL as well, and EXAM is chosen; an empty name would have given "DR. " instead.
    EXPECT_EQ(missing.first().text(u"Line"), QStringLiteral("EXAM"));
}

TEST(PersonName, TheLookUpFormJoinsThePartsAsGiven)
{
    EXPECT_EQ(personName("DELA CRUZ", "JUAN", "SANTOS", NameForm::LookedUp), QStringLiteral("DELA CRUZ,JUAN SANTOS"));
    // Nothing is trimmed in this form: the blank before an empty middle name stays, and none
    // follows the comma.
    EXPECT_EQ(personName("REYES", "ANA", "", NameForm::LookedUp), QStringLiteral("REYES,ANA "));
}

} // namespace
