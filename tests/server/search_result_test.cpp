// The stored result of a request is found whatever letter the form asks with:
// the letter's own table first, then the rest of the list.
#include "support/test_database.h"

#include <gtest/gtest.h>

namespace {

using support::Backend;
using support::TestDatabase;

class SearchResultTest : public testing::TestWithParam<Backend> {};

TEST_P(SearchResultTest, AStoredRowIsFoundUnderAnyLetterAndTheLettersOwnTableAnswersFirst)
{
    TestDatabase db(GetParam());
    auto& c = *db.connection();
    c.execute("INSERT INTO Cardio..tbHrtAmbEcg (RequestNum, Indication) VALUES ('A1', 'palpitations')");
    c.execute("INSERT INTO Cardio..tbHrtCard (RequestNum, Indication) VALUES ('E1', 'syncope')");
    c.execute("INSERT INTO Cardio..tbHrtHolter (RequestNum, indications) VALUES ('H1', 'hypertension')");
    c.execute("INSERT INTO Cardio..tbHrtECG (RequestNum, Interpretation) VALUES ('H1', 'an ECG row of the same request')");
    const struct {
        const char* letter;
        const char* request;
        const char* column;
        const char* found; // nullptr: no row
    } cases[] = {
        {"G", "A1", "Indication", "palpitations"}, // an ambulatory ECG where "G" names the blood pressure's table
        {"D", "E1", "Indication", "syncope"},      // a cardiac event where "D" names the ECG's table
        {"", "A1", "Indication", "palpitations"},
        {"Z", "E1", "Indication", "syncope"},
        {"G", "H1", "indications", "hypertension"},                  // the letter's table before the list's order
        {"D", "H1", "Interpretation", "an ECG row of the same request"},
        {"G", "Q9", nullptr, nullptr},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(std::string(k.letter) + "/" + k.request);
        const auto rows = c.call("Cardio..sp_hrtsearchresult", {k.letter, k.request});
        if (!k.found) {
            EXPECT_TRUE(rows.empty());
            continue;
        }
        ASSERT_EQ(rows.size(), 1);
        EXPECT_EQ(rows.first().text(QString::fromLatin1(k.column)), QString::fromLatin1(k.found));
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, SearchResultTest, testing::ValuesIn(support::backends()), support::backendName);

} // namespace
