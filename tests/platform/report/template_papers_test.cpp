// Every template of the reports folder, with the partials it includes, filled
// with rows that run over several pages, printed to PDF and read back: every
// word of the filled body stands whole on the paper, once, its rows in order,
// each page says which of how many it is, the viewer, the file and a printer
// count the same pages, and the viewer's tree lists the headings a reader of
// the whole filled text finds, tables included.
//
// Each query of a template is answered from a table of made-up rows with the
// query's own columns: the engine fills, formats, escapes and lays out the
// rows as it would the server's, and a new template needs no data of its own.
#include "platform/report/report.h"
#include "platform/report/report_error.h"
#include "platform/report/report_view.h"
#include "printed_words.h"
#include "support/test_database.h"

#include <QDir>
#include <QLabel>
#include <QPrinter>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QPrintPreviewWidget>
#include <QTextBlock>
#include <QTextDocument>
#include <gmock/gmock.h>
#include <set>

namespace {

using platform::report::ColumnFormat;
using platform::report::FieldType;
using platform::report::Pages;
using platform::report::Report;
using platform::report::ReportTemplate;

std::vector<std::string> templateFiles()
{
    const QDir folder(QStringLiteral(QUELLIX_SOURCE_DIR "/Reports"));
    std::vector<std::string> files;
    for (const QString& f : folder.entryList({QStringLiteral("*.rpt")}, QDir::Files, QDir::Name | QDir::IgnoreCase))
        files.push_back(f.toStdString());
    return files;
}

// Rows a list's section repeats; a section that holds a table or a heading
// is a part of the paper and gets one row, so a result prints once, and a
// query that limits its rows gets no more than the server would give.
constexpr int kListRows = 150;

int rowsFor(const QString& body, const QString& query, const QString& sql, int listRows)
{
    static const QRegularExpression limit(QStringLiteral(R"(\bLIMIT\s+(\d+)\s*;?\s*$)"), QRegularExpression::CaseInsensitiveOption);
    if (const auto m = limit.match(sql); m.hasMatch())
        return qMin(listRows, m.captured(1).toInt());
    const QRegularExpression section(QStringLiteral(R"(\{\{\s*#\s*%1\s*\}\}(.*?)\{\{\s*/\s*%1\s*\}\})").arg(QRegularExpression::escape(query)),
                                     QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression block(QStringLiteral(R"(<(table|h[1-6])\b)"), QRegularExpression::CaseInsensitiveOption);
    for (const auto& m : section.globalMatch(body))
        if (m.captured(1).contains(block))
            return 1;
    return listRows;
}

const QStringList kNames = {QStringLiteral("Ñuñez"), QStringLiteral("Παπαδόπουλος"), QStringLiteral("Иванов"), QStringLiteral("Nguyễn"),
                            QStringLiteral("O'Brien & <Sons>")};

// A value of each kind a paper meets: names in other alphabets, empty and
// missing values, long texts, many short lines, a word longer than a column.
// Each carries the place it comes from in a tag that no line breaks, so
// that a value lost, doubled or out of order shows.
QVariant madeUpValue(int query, int row, int column, std::optional<ColumnFormat> format)
{
    const QString id = QStringLiteral("q%1r%2c%3").arg(query).arg(row).arg(column), tag = QLatin1Char('[') + id + QLatin1Char(']');
    const int kind = (row * 7 + column) % 8;
    if (kind == 1)
        return QVariant(QMetaType::fromType<QString>());
    if (format) {
        switch (*format) {
        case ColumnFormat::Money:
            return QString::number(1000 + row * 13.25 + column, 'f', 4);
        case ColumnFormat::Number:
            return QStringLiteral("%1.50").arg(row + column);
        case ColumnFormat::Date:
        case ColumnFormat::DateTime:
            return QDateTime(QDate(2026, 3, 1).addDays(row % 28), QTime(row % 24, column % 60)).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        case ColumnFormat::Markup:
            return QStringLiteral("<p>%1 first paragraph</p><p>%2 second paragraph of %1</p>").arg(tag, kNames[row % kNames.size()]);
        }
    }
    switch (kind) {
    case 2: {
        QStringList words;
        for (int i = 0; i < 40; ++i)
            words << (i % 9 == 0 ? kNames[(row + i) % kNames.size()] : QStringLiteral("finding%1").arg(i));
        return tag + QLatin1Char(' ') + words.join(QLatin1Char(' '));
    }
    case 3: {
        QStringList lines;
        for (int i = 0; i < 12; ++i)
            lines << QStringLiteral("line %2 [%1l%2]").arg(id).arg(i);
        return lines.join(QLatin1Char('\n'));
    }
    case 4:
        return QStringLiteral("Hepaticocholangiocholecystenterostomies") + tag;
    case 5:
        return tag;
    case 6:
        return QString(QLatin1String(""));
    default:
        return kNames[(row + column) % kNames.size()] + QLatin1Char('-') + tag;
    }
}

QString typeName(FieldType type)
{
    switch (type) {
    case FieldType::Date:
        return QStringLiteral("date");
    case FieldType::Integer:
        return QStringLiteral("integer");
    case FieldType::Text:
        break;
    }
    return QStringLiteral("text");
}

QString formatName(ColumnFormat format)
{
    switch (format) {
    case ColumnFormat::Money:
        return QStringLiteral("money");
    case ColumnFormat::Number:
        return QStringLiteral("number");
    case ColumnFormat::Date:
        return QStringLiteral("date");
    case ColumnFormat::DateTime:
        return QStringLiteral("datetime");
    case ColumnFormat::Markup:
        return QStringLiteral("markup");
    }
    return {};
}

// The loaded template (partials and shared queries brought in) written out
// again, each query replaced by one of the same name.
QString rewritten(const ReportTemplate& t, const QStringList& sql)
{
    QString out;
    out += QStringLiteral("title: %1\n").arg(t.title);
    const char* size = t.pageSize == QPageSize::A4 ? "A4" : t.pageSize == QPageSize::Legal ? "Legal" : "Letter";
    out += QStringLiteral("page: %1 %2\n").arg(QLatin1String(size), t.orientation == QPageLayout::Landscape ? "landscape" : "portrait");
    const QMarginsF& m = t.marginsMm;
    out += QStringLiteral("margins: %1 %2 %3 %4\n").arg(m.top()).arg(m.right()).arg(m.bottom()).arg(m.left());
    out += QStringLiteral("heading1: %1\nheading2: %2\n").arg(t.heading1, t.heading2);
    for (const auto& f : t.fields) {
        out += QStringLiteral("field %1: %2").arg(f.name, typeName(f.type));
        if (!f.takesFrom.isEmpty())
            out += QStringLiteral(" = :") + f.takesFrom.join(QStringLiteral(" or :"));
        else if (f.defaultValue)
            out += QStringLiteral(" = ") + *f.defaultValue;
        out += QLatin1Char('\n');
    }
    for (const auto& [column, format] : t.formats)
        out += QStringLiteral("format %1: %2\n").arg(column, formatName(format));
    for (int i = 0; i < t.queries.size(); ++i)
        out += QStringLiteral("query %1:\n  %2\n").arg(t.queries[i].name, sql[i]);
    return out + QStringLiteral("---\n") + t.body;
}

// A template filled with made-up rows.
class FilledTemplate {
public:
    FilledTemplate(const QString& file, int listRows)
    {
        const auto original = Report::open(QStringLiteral(QUELLIX_SOURCE_DIR "/Reports/") + file);
        const ReportTemplate& t = original->reportTemplate();
        // The columns of each query, as it gives them on an empty database.
        for (int i = 0; i < original->parameterFieldCount(); ++i) {
            const FieldType type = original->parameterField(i).type;
            original->setParameterValue(i, type == FieldType::Date      ? QVariant(QDate(2026, 3, 1))
                                           : type == FieldType::Integer ? QVariant(1)
                                                                        : QVariant(QStringLiteral("X")));
        }
        original->setDataSource(db_.connection(), QStringLiteral("CARDIO"));
        const auto columns = original->queryColumns();
        auto formatOf = [&](const QString& column) -> std::optional<ColumnFormat> {
            for (const auto& [c, f] : t.formats)
                if (c.compare(column, Qt::CaseInsensitive) == 0)
                    return f;
            return std::nullopt;
        };
        auto& c = *db_.connection();
        QStringList sql;
        platform::db::Transaction tx(c);
        for (int q = 0; q < columns.size(); ++q) {
            const auto& [name, names] = columns[q];
            if (names.isEmpty())
                throw platform::report::ReportError(QStringLiteral("the query %1 gives no columns to fill").arg(name));
            const QString table = QStringLiteral("made_up_%1").arg(q);
            QStringList defs{QStringLiteral("n INTEGER")}, selected, marks{QStringLiteral("?")};
            for (int k = 0; k < names.size(); ++k) {
                defs << QStringLiteral("c%1 TEXT").arg(k);
                selected << QStringLiteral("c%1 AS \"%2\"").arg(k).arg(names[k]);
                marks << QStringLiteral("?");
            }
            c.execute(QStringLiteral("CREATE TABLE %1 (%2)").arg(table, defs.join(QStringLiteral(", "))));
            const QString insert = QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(table, marks.join(QStringLiteral(", ")));
            for (int r = 0, rows = rowsFor(t.body, name, t.queries[q].sql, listRows); r < rows; ++r) {
                QVariantList values{r};
                for (int k = 0; k < names.size(); ++k)
                    values << madeUpValue(q, r, k, formatOf(names[k]));
                c.execute(insert, values);
            }
            sql << QStringLiteral("SELECT %1 FROM %2 ORDER BY n").arg(selected.join(QStringLiteral(", ")), table);
        }
        tx.commit();

        QFile f(dir_.filePath(file));
        if (!f.open(QIODevice::WriteOnly) || f.write(rewritten(t, sql).toUtf8()) < 0)
            throw platform::report::ReportError(QStringLiteral("cannot write %1").arg(f.fileName()));
        f.close();
        report_ = Report::open(f.fileName());
        report_->setDataSource(db_.connection(), QStringLiteral("CARDIO"));
        report_->setHeading(1, QStringLiteral("ÑUÑEZ MEMORIAL HOSPITAL Ιατρείο"));
        report_->setHeading(2, QStringLiteral("1 Калинина Street"));
        for (int i = 0; i < report_->parameterFieldCount(); ++i) {
            const auto& field = report_->parameterField(i);
            report_->setParameterValue(i, field.type == FieldType::Date      ? QVariant(QDate(2026, 3, 1).addDays(i))
                                          : field.type == FieldType::Integer ? QVariant(i + 1)
                                                                             : QVariant(QStringLiteral("%1 Παπαδόπουλος [f%2]").arg(field.name).arg(i)));
        }
    }

    Report& report() { return *report_; }
    const std::shared_ptr<Report>& shared() const { return report_; }
    QString pdfPath() const { return dir_.filePath(QStringLiteral("paper.pdf")); }

private:
    support::TestDatabase db_{platform::db::Backend::SQLite};
    QTemporaryDir dir_;
    std::shared_ptr<Report> report_;
};

// Each query's rows in the order the tags of their values come among the
// words; a value broken into pieces shows its row by the other values of it.
std::map<int, std::vector<int>> rowsOf(const QStringList& words)
{
    static const QRegularExpression tag(QStringLiteral(R"(\[q(\d+)r(\d+)c\d+(?:l\d+)?\])"));
    std::map<int, std::vector<int>> rows;
    for (const QString& w : words)
        for (const auto& m : tag.globalMatch(w)) {
            std::vector<int>& of = rows[m.captured(1).toInt()];
            if (of.empty() || of.back() != m.captured(2).toInt())
                of.push_back(m.captured(2).toInt());
        }
    return rows;
}

// The rows of each query that come out of order on the paper, among those it shows whole.
std::vector<std::string> rowsOutOfOrder(const printed::BodyText& text, const std::vector<QStringList>& pages)
{
    QStringList expected, paper;
    QSet<QString> words;
    for (const auto& w : text.words) {
        expected << w.text;
        words.insert(w.text);
    }
    for (const QStringList& page : pages)
        for (const QString& w : page)
            if (words.contains(w))
                paper << w;
    std::vector<std::string> out;
    const auto got = rowsOf(paper);
    for (const auto& [query, all] : rowsOf(expected)) {
        const std::vector<int> printed = got.count(query) ? got.at(query) : std::vector<int>();
        const std::set<int> shown(printed.begin(), printed.end());
        std::vector<int> rows;
        for (const int r : all)
            if (shown.count(r) && (rows.empty() || rows.back() != r))
                rows.push_back(r);
        if (printed == rows)
            continue;
        const auto [w, g] = std::mismatch(rows.begin(), rows.end(), printed.begin(), printed.end());
        out.push_back("the rows of query " + std::to_string(query) + " come out of order: after " + std::to_string(w - rows.begin()) +
                      " in order, row " + (w == rows.end() ? std::string("(none)") : std::to_string(*w)) + " was due, row " +
                      (g == printed.end() ? std::string("(none)") : std::to_string(*g)) + " came");
    }
    return out;
}

// A paper of the folder: a template, and for a list that must hold many
// more lines than the others, how many.
struct Paper {
    std::string file;
    int listRows = kListRows;
};

void PrintTo(const Paper& p, std::ostream* os) { *os << p.file << " with lists of " << p.listRows << " rows"; }

std::vector<Paper> papers()
{
    std::vector<Paper> out;
    for (const std::string& f : templateFiles())
        out.push_back({f});
    out.push_back({"PatientLedger.RPT", 2000});
    return out;
}

std::string paramName(const testing::TestParamInfo<Paper>& info)
{
    std::string name;
    for (const char ch : info.param.file)
        name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    return info.param.listRows == kListRows ? name : name + "_" + std::to_string(info.param.listRows) + "_lines";
}

std::vector<std::string> toStd(const QStringList& list)
{
    std::vector<std::string> out;
    for (const QString& s : list)
        out.push_back(s.toStdString());
    return out;
}

class TemplatePaper : public testing::TestWithParam<Paper> {
protected:
    std::unique_ptr<FilledTemplate> fill() const
    {
        return std::make_unique<FilledTemplate>(QString::fromStdString(GetParam().file), GetParam().listRows);
    }
};

TEST_P(TemplatePaper, PrintsEveryWordWholeOnceWithItsRowsInOrder)
{
    std::unique_ptr<FilledTemplate> filled;
    Pages pages;
    QStringList printed, footers;
    QString html;
    try {
        filled = fill();
        html = filled->report().html();
        pages = filled->report().savePdf(filled->pdfPath());
        const auto [body, footer] = printed::bodyAndFooter(filled->report().reportTemplate());
        printed = printed::pdfPages(filled->pdfPath(), body);
        footers = printed::pdfPages(filled->pdfPath(), footer);
    } catch (const std::exception& e) {
        FAIL() << "the template could not be filled and printed: " << e.what();
    }
    ASSERT_EQ(printed.size(), pages.count) << "pages in the PDF against the pages the layout counted";
    ASSERT_EQ(footers.size(), pages.count);

    // What stands in the footer before its text is clipped away, out of sight.
    static const QRegularExpression footer(QStringLiteral(R"(^Printed \d\d/\d\d/\d{4} \d\d:\d\d:\d\d [AP]M Page (\d+) of (\d+)$)"));
    const std::vector<QStringList> footerWords = printed::wordsOfPages(footers);
    for (int page = 0; page < printed.size(); ++page) {
        const auto m = footer.match(footerWords[size_t(page)].join(QLatin1Char(' ')));
        ASSERT_TRUE(m.hasMatch()) << "page " << page + 1 << " has no footer of its own: " << footers[page].toStdString();
        EXPECT_EQ(m.captured(1).toInt(), page + 1);
        EXPECT_EQ(m.captured(2).toInt(), pages.count) << "on page " << page + 1;
    }
    const auto [body, _] = printed::bodyAndFooter(filled->report().reportTemplate());
    const printed::BodyText text = printed::wordsOfHtml(html, body.width(), QFont(QStringLiteral("Sans Serif"), 10));
    const std::vector<QStringList> words = printed::wordsOfPages(printed);
    std::vector<std::string> found = printed::differences(text, words);
    for (std::string& s : rowsOutOfOrder(text, words))
        found.push_back(std::move(s));
    EXPECT_THAT(found, testing::IsEmpty()) << "on " << pages.count << " pages";
}

// The pages a clerk counts: in the viewer, as its label says when it opens,
// in the saved file, and on a printer.
TEST_P(TemplatePaper, TheViewerTheFileAndAPrinterCountTheSamePages)
{
    std::unique_ptr<FilledTemplate> filled;
    int saved = 0, printedPages = 0, printerPages = 0;
    try {
        filled = fill();
        saved = filled->report().savePdf(filled->pdfPath()).count;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(filled->pdfPath() + QStringLiteral(".printed.pdf"));
        printerPages = filled->report().print(printer).count;
        const QRectF everything(0, 0, 10000, 10000);
        if (const int inFile = int(printed::pdfPages(filled->pdfPath(), everything).size()); inFile != saved)
            FAIL() << "the file has " << inFile << " pages, its layout counted " << saved;
        printedPages = int(printed::pdfPages(printer.outputFileName(), everything).size());
    } catch (const std::exception& e) {
        FAIL() << "the template could not be filled and printed: " << e.what();
    }
    EXPECT_EQ(printedPages, printerPages) << "pages the printer printed against those its layout counted";

    platform::report::ReportView view;
    view.resize(1000, 800);
    view.setReportSource(filled->shared());
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    view.viewReport();
    QCoreApplication::processEvents();
    auto* label = view.findChild<QLabel*>(QStringLiteral("pageLabel"));
    ASSERT_TRUE(label);
    static const QRegularExpression shown(QStringLiteral(R"(^Page 1 of (\d+)$)"));
    const auto m = shown.match(label->text());
    ASSERT_TRUE(m.hasMatch()) << "the viewer shows " << label->text().toStdString();
    EXPECT_EQ(view.preview()->pageCount(), m.captured(1).toInt()) << "the preview's pages against its label";
    EXPECT_EQ(m.captured(1).toInt(), saved) << "the viewer's pages against the file's";
    EXPECT_EQ(printerPages, saved) << "the printer's pages against the file's";
}
// The headings a reading of the whole filled text finds, in cells as well.
TEST_P(TemplatePaper, ItsTreeListsEveryHeadingOfTheFilledText)
{
    std::unique_ptr<FilledTemplate> filled;
    Pages pages;
    QString html;
    try {
        filled = fill();
        html = filled->report().html();
        pages = filled->report().savePdf(filled->pdfPath());
    } catch (const std::exception& e) {
        FAIL() << "the template could not be filled and printed: " << e.what();
    }
    QTextDocument doc;
    doc.setHtml(html);
    QStringList expected, listed;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        if (const int level = b.blockFormat().headingLevel(); level > 0 && !b.text().trimmed().isEmpty())
            expected << QStringLiteral("h%1 %2").arg(level).arg(b.text().trimmed());
    int lastPage = 0;
    for (const auto& h : pages.headings) {
        listed << QStringLiteral("h%1 %2").arg(h.level).arg(h.text);
        EXPECT_TRUE(h.page >= lastPage && h.page < pages.count) << h.text.toStdString() << " on page " << h.page;
        lastPage = h.page;
    }
    EXPECT_EQ(toStd(listed), toStd(expected));
}

INSTANTIATE_TEST_SUITE_P(Reports, TemplatePaper, testing::ValuesIn(papers()), paramName);

} // namespace
