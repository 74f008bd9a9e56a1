// How a body's markup becomes the layout's model: one HTML reading, the
// tables at its top level read into rows and cells, styles read as Qt reads
// them, the rest handed to QTextDocument as the reader read it.
#include "platform/report/markup_reader.h"
#include "platform/report/page_layout.h"
#include "platform/report/report.h"
#include "platform/report/report_error.h"
#include "platform/report/screen_device.h"

#include <QFile>
#include <QTemporaryDir>
#include <gmock/gmock.h>

using namespace platform::report;
using namespace platform::report::layout;

namespace {

const QSizeF kPage(700, 900);

// Each reading starts from the same page and a 10-point font, so another size in a result comes
// from the markup.
std::vector<Block> read(const QString& html) { return readBody(html, screen(), kPage, QFont(QStringLiteral("Sans Serif"), 10)); }

// The only table of a body.
std::unique_ptr<Table> tableOf(const QString& html)
{
    // Moving the table out lets it outlive the blocks; a second table in the HTML is dropped with
    // them, and a body without one gives null.
    std::vector<Block> blocks = read(html);
    for (Block& b : blocks)
        if (b.table)
            return std::move(b.table);
    return nullptr;
}

QString plain(const QString& html)
{
    QTextDocument doc;
    doc.setHtml(html);
    return doc.toPlainText();
}

} // namespace

TEST(MarkupReader, TheBodyIsCutIntoTextAndItsTopLevelTablesOnly)
{
    const std::vector<Block> blocks = read(QStringLiteral(
        "<h1>Title</h1> <table><tr><td>A</td></tr></table>\n <table><tr><td>B</td></tr></table>"
        "<div><table><tr><td>in a div</td></tr></table></div><center><table><tr><td>centred</td></tr></table></center>Tail"));
    // The four are the title, table A, table B and one run of text from the div to Tail.
    ASSERT_EQ(blocks.size(), 4u) << "the blanks between the two tables are no piece";
    EXPECT_EQ(plain(blocks[0].text).trimmed(), QStringLiteral("Title"));
    ASSERT_TRUE(blocks[1].table && blocks[2].table);
    EXPECT_EQ(blocks[1].table->rows.at(0).cells.at(0).text, QStringLiteral("A"));
    EXPECT_EQ(blocks[2].table->rows.at(0).cells.at(0).text, QStringLiteral("B"));
    EXPECT_FALSE(blocks[3].table) << "tables inside other blocks stay running text";
    EXPECT_THAT(plain(blocks[3].text).toStdString(), testing::AllOf(testing::HasSubstr("in a div"), testing::HasSubstr("centred"), testing::HasSubstr("Tail")));
}

TEST(MarkupReader, ACellOfTextLinesOrOneFaceIsPlainAndAnyOtherIsMarkup)
{
    const std::unique_ptr<Table> t = tableOf(QStringLiteral(
        "<table><tr><td>  one \n two&nbsp;&amp;<br>three </td>"
        "<td> <b>bold<BR/>line</b> </td>"
        "<td><i>slanted</i></td>"
        "<td style=\"white-space: pre-wrap\">kept  as\r\ntyped<br>here</td>"
        "<td>a <u>mixed</u> cell</td>"
        "<td>text<table><tr><td>inner</td></tr></table>after</td></tr></table>"));
    ASSERT_TRUE(t);
    const auto& cells = t->rows.at(0).cells;
    ASSERT_EQ(cells.size(), 6u);
    // Blanks and the newline fold into one space and those at the ends go, while the no-break
    // space stays and the br tag becomes U+2028.
    EXPECT_EQ(cells[0].text, QStringLiteral("one two\u00A0&\u2028three"));
    EXPECT_FALSE(cells[0].font.bold());
    // The b tag covers the whole cell, so it moves into the cell's font and the text needs no
    // document.
    EXPECT_EQ(cells[1].text, QStringLiteral("bold\u2028line"));
    EXPECT_TRUE(cells[1].font.bold());
    EXPECT_EQ(cells[2].text, QStringLiteral("slanted"));
    EXPECT_TRUE(cells[2].font.italic());
    // Under pre-wrap both blanks stay, and the carriage return with its newline makes one
    // separator, not two.
    EXPECT_EQ(cells[3].text, QStringLiteral("kept  as\u2028typed\u2028here"));
    // Underlining one word of three cannot be told by a single font for the cell, so the cell
    // holds a document.
    ASSERT_TRUE(cells[4].rich);
    EXPECT_EQ(cells[4].rich->toPlainText(), QStringLiteral("a mixed cell"));
    ASSERT_TRUE(cells[5].nested);
    // The items keep the order of the markup, text, table, text, and each is read through the
    // pointer of its kind.
    ASSERT_EQ(cells[5].nested->items.size(), 3u);
    EXPECT_EQ(cells[5].nested->items[0].text->toPlainText(), QStringLiteral("text"));
    EXPECT_EQ(cells[5].nested->items[1].table->rows.at(0).cells.at(0).text, QStringLiteral("inner"));
    EXPECT_EQ(cells[5].nested->items[2].text->toPlainText(), QStringLiteral("after"));
}

TEST(MarkupReader, StylesAreReadAsQtReadsThem)
{
    const std::unique_ptr<Table> t = tableOf(QStringLiteral(
        "<table style=\"MARGIN-TOP:8PX; Border-Collapse: collapse; font-size: 9pt\">"
        "<tr style=\"background-color: #e0e0e0\"><td style=\"padding-top: 24px; border-top: 1px solid black\">a</td>"
        "<td style=\"padding: 5px; border-top: none\">b</td>"
        "<td style=\"background-color: red; /* see; below */ padding-top: 4px\">c</td>"
        "<td style=\"border-top: 3px solid\">d</td></tr></table>"
        "<table style=\"margin: 6px 0 0 0\"><tr><td>e</td></tr></table>"));
    ASSERT_TRUE(t);
    // Property names and units match in any case: MARGIN-TOP:8PX gives 8.
    EXPECT_EQ(t->marginTop, 8);
    EXPECT_TRUE(t->collapse);
    EXPECT_EQ(t->font.pointSizeF(), 9);
    const Row& row = t->rows.at(0);
    EXPECT_EQ(row.background, QColor(0xe0, 0xe0, 0xe0));
    ASSERT_EQ(row.cells.size(), 4u);
    EXPECT_EQ(row.cells[0].padTop, 24);
    EXPECT_EQ(row.cells[0].rule, 1);
    EXPECT_EQ(row.cells[0].font.pointSizeF(), 9) << "a cell takes its table's size";
    EXPECT_EQ(row.cells[1].padTop, 5) << "the shorthand names the top too";
    EXPECT_EQ(row.cells[1].rule, 0);
    EXPECT_EQ(row.cells[2].background, QColor(Qt::red));
    EXPECT_EQ(row.cells[2].padTop, 4) << "a comment in a style is no declaration's end";
    EXPECT_EQ(row.cells[3].rule, 3);
    // tableOf returns the first table only, so the margin shorthand is read here by itself; the
    // first of its four values is the top, 6.
    const std::vector<Block> blocks = read(QStringLiteral("<table style=\"margin: 6px 0 0 0\"><tr><td>e</td></tr></table>"));
    ASSERT_TRUE(blocks.at(0).table);
    EXPECT_EQ(blocks[0].table->marginTop, 6);
}

TEST(MarkupReader, MarkupNestedDeeperThanTheParserReadsIsRefusedNotCut)
{
    // Wraps the text from the inside out, and puts a paragraph after the outermost table to show
    // whether reading went on past it.
    const auto nested = [](int depth) {
        QString html = QStringLiteral("TEXT");
        for (int i = 0; i < depth; ++i)
            html = QStringLiteral("<table><tr><td>%1</td></tr></table>").arg(html);
        return html + QStringLiteral("<p>AFTER</p>");
    };
    // Eighty levels still read whole: one block for the outermost table, one for the paragraph
    // behind it.
    const std::vector<Block> read80 = read(nested(80));
    ASSERT_EQ(read80.size(), 2u);
    EXPECT_EQ(plain(read80[1].text), QStringLiteral("AFTER"));
    // The limit lies between 80 and 90 nested tables, and 20000 levels have to end in the same
    // exception.
    for (const int depth : {90, 20000}) {
        try {
            read(nested(depth));
            // Reached only if nothing was thrown; it records the failure and lets the next depth
            // run.
            ADD_FAILURE() << "read tables " << depth << " deep";
        } catch (const LayoutRefused& e) {
            EXPECT_THAT(e.reason().toStdString(), testing::HasSubstr("too deep"));
        }
    }
    // Depth counts open elements of other kinds too: 300 divs, none closed, are refused without a
    // table.
    EXPECT_THROW(read(QStringLiteral("<div>").repeated(300) + QStringLiteral("TEXT")), LayoutRefused);
}

// The person printing learns which template was refused and why.
TEST(MarkupReader, ARefusedBodyIsAReportErrorNamingItsTemplate)
{
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("DeepTables.RPT")));
    QString body = QStringLiteral("TEXT");
    for (int i = 0; i < 90; ++i)
        body = QStringLiteral("<table><tr><td>%1</td></tr></table>").arg(body);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(("---\n" + body).toUtf8());
    // Closed first, so the bytes are in the file when the report opens it by its name.
    file.close();
    try {
        Report::open(file.fileName())->savePdf(folder.filePath(QStringLiteral("out.pdf")));
        FAIL() << "printed tables 90 deep";
    } catch (const ReportError& e) {
        EXPECT_THAT(e.message().toStdString(), testing::AllOf(testing::HasSubstr("DeepTables"), testing::HasSubstr("too deep")));
    }
}
