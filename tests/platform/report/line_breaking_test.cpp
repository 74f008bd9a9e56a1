// How a table's cells break into lines at their columns' widths.
#include "platform/report/line_breaking.h"
#include "platform/report/markup_reader.h"
#include "platform/report/screen_device.h"

#include <gmock/gmock.h>

using namespace platform::report::layout;

namespace {

// The lines of each cell of a one-row table laid out `width` wide.
std::vector<QStringList> linesOf(const QString& html, qreal width)
{
    // The HTML has to open with its table: the first block's table is used with no check of its
    // pointer, and `blocks` owns it, so it stays alive until the lines are copied out.
    std::vector<Block> blocks = readBody(html, screen(), QSizeF(width, 900), QFont(QStringLiteral("Sans Serif"), 10));
    Table& t = *blocks.at(0).table;
    layOutTable(t, width);
    std::vector<QStringList> out;
    for (const Cell& c : t.rows.at(0).cells) {
        QStringList lines;
        // A cell given no layout adds an empty list, so the index in the result stays the cell's
        // index in the row.
        for (int i = 0; c.lines && i < c.lines->lineCount(); ++i) {
            const QTextLine line = c.lines->lineAt(i);
            // The range of a line covers the blank or the line separator it ends with, so the
            // tests below see these characters.
            lines << c.lines->text().mid(line.textStart(), line.textLength());
        }
        out.push_back(lines);
    }
    return out;
}

} // namespace

TEST(LineBreaking, ACellBreaksBetweenWordsKeepingAUnitInParenthesesWhole)
{
    const auto cells = linesOf(QStringLiteral("<table><tr><td>Label</td><td>Mitral valve opening area 1.21 (cm/s) within normal limits by age</td></tr></table>"), 220);
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0], QStringList{QStringLiteral("Label")});
    const QStringList& lines = cells[1];
    // With one line the loop below would check nothing, so the text has to wrap at 220.
    ASSERT_GT(lines.size(), 1);
    EXPECT_EQ(lines.join(QString()), QStringLiteral("Mitral valve opening area 1.21 (cm/s) within normal limits by age"));
    for (qsizetype i = 0; i + 1 < lines.size(); ++i)
        EXPECT_TRUE(lines[i].endsWith(QLatin1Char(' '))) << "a line ends between words: " << lines[i].toStdString();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const QString& l) { return l.contains(QLatin1String("(cm/s)")); }));
}

TEST(LineBreaking, LineBreaksOfTheMarkupAndOfTextKeptAsTypedStand)
{
    const auto cells = linesOf(QStringLiteral("<table><tr><td>one<br>two</td><td style=\"white-space: pre-wrap\">three\nfour</td></tr></table>"), 600);
    ASSERT_EQ(cells.size(), 2u);
    // A break stays in the line it closes as U+2028, whether it came from a br tag or from a typed
    // newline.
    EXPECT_EQ(cells[0], (QStringList{QStringLiteral("one\u2028"), QStringLiteral("two")}));
    EXPECT_EQ(cells[1], (QStringList{QStringLiteral("three\u2028"), QStringLiteral("four")}));
}

TEST(LineBreaking, AWordLongerThanItsLineBreaksAfterAHyphenBetweenLettersNeverInsideADate)
{
    // The table's own width of 90 makes the cell narrow, though 600 is offered.
    const auto cells = linesOf(QStringLiteral("<table width=\"90\"><tr><td>Ivanova-Brightwater 2026-12-29</td></tr></table>"), 600);
    ASSERT_EQ(cells.size(), 1u);
    // A layout of its own ends each line in a line separator.
    QStringList lines = cells[0];
    lines.replaceInStrings(QString(QChar::LineSeparator), QString());
    EXPECT_EQ(lines.join(QString()), QStringLiteral("Ivanova-Brightwater 2026-12-29"));
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines[0], QStringLiteral("Ivanova-"));
    EXPECT_TRUE(lines.contains(QStringLiteral("Brightwater "))) << lines.join(QLatin1Char('|')).toStdString();
    // The list is searched for a whole entry, so a date split at either of its hyphens, such as
    // 2026- and 12-29, fails here.
    EXPECT_TRUE(lines.contains(QStringLiteral("2026-12-29"))) << lines.join(QLatin1Char('|')).toStdString();
}
