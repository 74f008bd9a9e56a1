// The comparison of a paper's words with its text's: what a layout may do
// to words too wide for their columns and to a list's header rows passes,
// and a word lost, cut or added where it may not be still shows.
#include "printed_words.h"

#include <gmock/gmock.h>

namespace {

// Every occurrence of a word listed in `breakable` gets mayBreak, so "head second" marks both
// copies in a text that has them twice.
printed::BodyText textOf(const QString& words, const QString& breakable, const QList<QStringList>& headers = {})
{
    printed::BodyText text;
    // Words are taken as given, without the hyphen splitting and normal form of wordsOfHtml, so a
    // case has to spell them as they are compared.
    for (const QString& w : words.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        text.words.push_back({w, breakable.split(QLatin1Char(' ')).contains(w)});
    // One entry per list, equal ones kept: differences merges them, and finds how many copies are
    // due by looking for the header in the words themselves.
    text.headers.assign(headers.begin(), headers.end());
    return text;
}

std::vector<QStringList> pagesOf(const QStringList& pages)
{
    std::vector<QStringList> out;
    for (const QString& page : pages)
        out.push_back(page.split(QLatin1Char(' '), Qt::SkipEmptyParts));
    return out;
}

// `passes` means that differences has nothing to report.
struct Case {
    const char* what;
    printed::BodyText text;
    QStringList pages;
    bool passes;
};

TEST(PrintedWords, AcceptsWhatALayoutMayDoAndShowsWhatItMayNot)
{
    // Two words, so that a header shown in part can be told from a whole one: in "head b" the lone
    // "head" is no repeat, is not taken off, and counts as one too many.
    const QStringList header{QStringLiteral("head"), QStringLiteral("second")};
    // Two lists of the same header: one wide, repeated over its pages, one
    // in a column a letter wide.
    const QString twoLists = QStringLiteral("head second a b head second c");
    // In the second case the paper holds the header three times whole and once in pieces, the text
    // twice. Two copies are surplus and whole ones go first, leaving one whole and one in pieces.
    // The one "head" and "second" then missing are made up by the letters "h e a d s e c o n d",
    // which passes only because both words may break; the fourth case has the same pages without
    // that leave.
    const Case cases[] = {
        {"a header repeated whole on the pages its list goes on to", textOf(QStringLiteral("head second a b c"), {}, {header}),
         {QStringLiteral("head second a"), QStringLiteral("head second b"), QStringLiteral("head second c")}, true},
        {"a narrow list's header in pieces beside a wide one repeated", textOf(twoLists, QStringLiteral("head second"), {header, header}),
         {QStringLiteral("head second a"), QStringLiteral("head second b h e a d s e c o n d"), QStringLiteral("head second c")}, true},
        {"a narrow list's header repeated in pieces", textOf(twoLists, QStringLiteral("head second"), {header, header}),
         {QStringLiteral("head second a hea ds eco nd"), QStringLiteral("he adsecond b head second c")}, true},
        {"a header that may not break, in pieces", textOf(twoLists, {}, {header, header}),
         {QStringLiteral("head second a"), QStringLiteral("head second b h e a d s e c o n d"), QStringLiteral("head second c")}, false},
        {"a header repeated without its second word", textOf(QStringLiteral("head second a b"), {}, {header}),
         {QStringLiteral("head second a"), QStringLiteral("head b")}, false},
        {"three cells whose words touch", textOf(QStringLiteral("word word word x"), {}), {QStringLiteral("wordwordword x")}, true},
        {"pieces of two wide words that touch", textOf(QStringLiteral("word MMMM"), QStringLiteral("word MMMM")),
         {QStringLiteral("w o r dM M MM")}, true},
        {"a word cut where it may not be", textOf(QStringLiteral("coronary artery disease"), {}),
         {QStringLiteral("coronary artery d"), QStringLiteral("isease")}, false},
        {"a word no text has", textOf(QStringLiteral("word MMMM"), QStringLiteral("word MMMM")), {QStringLiteral("word MMMM xq")}, false},
        {"pieces that join into no word", textOf(QStringLiteral("word MMMM"), QStringLiteral("word MMMM")),
         {QStringLiteral("wo rd MMMM dw")}, false},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> found = printed::differences(c.text, pagesOf(c.pages));
        // EXPECT lets the remaining cases run after one fails, and the message names the case with
        // the differences found.
        EXPECT_EQ(found.empty(), c.passes) << c.what << ": " << testing::PrintToString(found);
    }
}

} // namespace
