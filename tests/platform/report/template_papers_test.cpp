// Every template of the reports folder, with the partials it includes, filled
// with rows that run over several pages, printed to PDF and read back: the
// paper holds every text of the filled body, in order and once, each page
// says which of how many it is, and the viewer's tree lists the headings a
// reader of the whole filled text finds, tables included.
//
// Each query of a template is answered from a table of made-up rows with the
// query's own columns: the engine fills, formats, escapes and lays out the
// rows as it would the server's, and a new template needs no data of its own.
#include "platform/report/report.h"
#include "platform/report/report_error.h"
#include "support/test_database.h"

#include <QDir>
#include <QFontMetricsF>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <functional>
#include <gmock/gmock.h>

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

int rowsFor(const QString& body, const QString& query, const QString& sql)
{
    static const QRegularExpression limit(QStringLiteral(R"(\bLIMIT\s+(\d+)\s*;?\s*$)"), QRegularExpression::CaseInsensitiveOption);
    if (const auto m = limit.match(sql); m.hasMatch())
        return qMin(kListRows, m.captured(1).toInt());
    const QRegularExpression section(QStringLiteral(R"(\{\{\s*#\s*%1\s*\}\}(.*?)\{\{\s*/\s*%1\s*\}\})").arg(QRegularExpression::escape(query)),
                                     QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression block(QStringLiteral(R"(<(table|h[1-6])\b)"), QRegularExpression::CaseInsensitiveOption);
    for (const auto& m : section.globalMatch(body))
        if (m.captured(1).contains(block))
            return 1;
    return kListRows;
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
    explicit FilledTemplate(const QString& file)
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
            for (int r = 0, rows = rowsFor(t.body, name, t.queries[q].sql); r < rows; ++r) {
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
    QString pdfPath() const { return dir_.filePath(QStringLiteral("paper.pdf")); }

private:
    support::TestDatabase db_{platform::db::Backend::SQLite};
    QTemporaryDir dir_;
    std::shared_ptr<Report> report_;
};

// Text as compared: without blanks, so that how lines break does not count,
// and in one normal form on both sides.
QString squeezed(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar ch : text.normalized(QString::NormalizationForm_KC))
        if (!ch.isSpace())
            out += ch;
    return out;
}

QString textOfHtml(const QString& html)
{
    QTextDocument doc;
    doc.setHtml(html);
    return doc.toPlainText();
}

// The header rows of each list, which a page that continues the list shows again.
QStringList repeatedHeaders(const QString& html)
{
    static const QRegularExpression head(QStringLiteral(R"(<thead\b.*?</thead>)"),
                                         QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    QStringList out;
    for (const auto& m : head.globalMatch(html))
        if (const QString s = squeezed(textOfHtml(QStringLiteral("<table>") + m.captured(0) + QStringLiteral("</table>"))); !s.isEmpty())
            out << s;
    return out;
}

// Each page's text as the PDF holds it within `area` (points from the top
// left), in the order it was drawn. Text drawn outside it is clipped away
// on the paper, but a PDF keeps it.
QStringList pdfPages(const QString& pdf, const QRectF& area)
{
    QProcess p;
    const QRect r = area.toAlignedRect();
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), QStringLiteral("-r"),
                                          QStringLiteral("72"), QStringLiteral("-x"), QString::number(r.x()), QStringLiteral("-y"),
                                          QString::number(r.y()), QStringLiteral("-W"), QString::number(r.width()), QStringLiteral("-H"),
                                          QString::number(r.height()), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        throw std::runtime_error("pdftotext (Debian's poppler-utils) could not read the paper: " + p.errorString().toStdString() +
                                 p.readAllStandardError().toStdString());
    QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// Where a page of the template shows its body and its footer, in points:
// the footer takes two lines of its type at the bottom of the printable area.
std::pair<QRectF, QRectF> bodyAndFooter(const ReportTemplate& t)
{
    const QRectF paper = QPageLayout(QPageSize(t.pageSize), t.orientation, t.marginsMm, QPageLayout::Millimeter).paintRect(QPageLayout::Point);
    QPdfWriter writer(QStringLiteral("/dev/null"));
    writer.setResolution(300);
    const qreal footer = QFontMetricsF(QFont(QStringLiteral("Sans Serif"), 8), &writer).height() * 2 * 72 / 300;
    return {QRectF(paper.left(), paper.top(), paper.width(), paper.height() - footer),
            QRectF(paper.left(), paper.bottom() - footer, paper.width(), footer)};
}

// A page's text as compared, and where in it a blank followed in the text as read.
struct Squeezed {
    explicit Squeezed(const QString& page)
    {
        for (const QChar ch : page.normalized(QString::NormalizationForm_KC))
            if (!ch.isSpace())
                text += ch;
            else if (!text.isEmpty())
                blankAfter.insert(text.size() - 1);
    }
    bool endsAtBlank(const QString& part) const
    {
        for (qsizetype at = text.indexOf(part); at >= 0; at = text.indexOf(part, at + 1))
            if (blankAfter.contains(at + part.size() - 1))
                return true;
        return false;
    }
    bool blankWithin(qsizetype from, qsizetype to) const
    {
        for (qsizetype at = from; at + 1 < to; ++at)
            if (blankAfter.contains(at))
                return true;
        return false;
    }
    QString text;
    QSet<qsizetype> blankAfter;
};

// What a text holds of the made-up values: how often each one's tag stands
// in it, and for each query the rows in the order they come.
struct Values {
    explicit Values(const QString& text)
    {
        add(text, [](const QRegularExpressionMatch&) { return false; });
    }
    // What the pages hold; a tag that `known` lacks, made of the ends of two
    // cells' pieces that a page cut and pdftotext set side by side, is no
    // value of the paper.
    Values(const std::vector<Squeezed>& pages, const Values& known)
    {
        for (const Squeezed& page : pages)
            add(page.text, [&](const QRegularExpressionMatch& m) {
                return !known.count.count(m.captured(0)) && page.blankWithin(m.capturedStart(), m.capturedEnd());
            });
    }
    void add(const QString& text, const std::function<bool(const QRegularExpressionMatch&)>& spurious)
    {
        static const QRegularExpression tag(QStringLiteral(R"(\[(?:f\d+|q(\d+)r(\d+)c\d+(?:l\d+)?)\])"));
        for (const auto& m : tag.globalMatch(text)) {
            if (spurious(m))
                continue;
            ++count[m.captured(0)];
            if (m.hasCaptured(1)) {
                std::vector<int>& rows = rowsOf[m.captured(1).toInt()];
                if (rows.empty() || rows.back() != m.captured(2).toInt())
                    rows.push_back(m.captured(2).toInt());
            }
        }
    }
    std::map<QString, int> count;
    std::map<int, std::vector<int>> rowsOf;
};

std::map<char32_t, qsizetype> characters(const QString& text)
{
    std::map<char32_t, qsizetype> out;
    for (const char32_t c : text.toUcs4())
        ++out[c];
    return out;
}

qsizetype occurrences(const QString& text, const QString& part)
{
    qsizetype n = 0;
    for (qsizetype at = text.indexOf(part); at >= 0; at = text.indexOf(part, at + part.size()))
        ++n;
    return n;
}

// How the paper differs from the filled text: values missing or printed
// twice, a query's rows out of order, and the characters of all the other
// texts (labels, headings, formatted amounts) counted one by one, a list's
// header rows as often as the text holds them.
// A value cut inside its column, in a row cut by the page, ends a line of
// one page, over however many lines its column wrapped it into there, and
// runs on among the other cells' words on the next, over as many lines as
// its column needs there.
bool cutAcrossPages(const QString& tag, const std::vector<Squeezed>& read, const QStringList& pages)
{
    for (qsizetype k = 1; k < tag.size(); ++k)
        for (size_t p = 0; p + 1 < read.size(); ++p)
            if (read[p].endsAtBlank(tag.left(k)) && pages[int(p) + 1].contains(tag.mid(k)))
                return true;
    return false;
}

std::vector<std::string> differences(const QString& expected, const QStringList& printed, const QStringList& headers)
{
    std::vector<std::string> out;
    const Values want(expected);
    QStringList pages;
    std::vector<Squeezed> read;
    for (const QString& page : printed) {
        read.emplace_back(page);
        pages << read.back().text;
    }
    // Pages apart, so that the ends of two pages read as no value.
    const QString paper = pages.join(QLatin1Char('\n'));
    Values got(read, want);
    for (const auto& [tag, n] : want.count)
        if (got.count[tag] < n && cutAcrossPages(tag, read, pages))
            ++got.count[tag];
    auto pagesOf = [&](const QString& tag) {
        std::string on;
        for (int p = 0; p < pages.size(); ++p)
            if (pages[p].contains(tag))
                on += (on.empty() ? "" : ", ") + std::to_string(p + 1);
        return on.empty() ? std::string("none") : on;
    };
    int listed = 0;
    for (const auto& [tag, n] : want.count)
        if (const int printed = got.count.count(tag) ? got.count.at(tag) : 0; printed != n && listed++ < 8)
            out.push_back(tag.toStdString() + " stands " + std::to_string(n) + " times in the text, " + std::to_string(printed) +
                          " times on the paper (pages " + pagesOf(tag) + ")");
    for (const auto& [tag, n] : got.count)
        if (!want.count.count(tag) && listed++ < 8)
            out.push_back(tag.toStdString() + " is on the paper (pages " + pagesOf(tag) + ") but not in the text");
    if (listed > 8)
        out.push_back(std::to_string(listed - 8) + " more values differ");
    for (const auto& [query, rows] : want.rowsOf) {
        const std::vector<int> printed = got.rowsOf.count(query) ? got.rowsOf.at(query) : std::vector<int>();
        if (printed == rows)
            continue;
        const auto [w, g] = std::mismatch(rows.begin(), rows.end(), printed.begin(), printed.end());
        out.push_back("the rows of query " + std::to_string(query) + " come out of order: after " + std::to_string(w - rows.begin()) +
                      " in order, row " + (w == rows.end() ? std::string("(none)") : std::to_string(*w)) + " was due, row " +
                      (g == printed.end() ? std::string("(none)") : std::to_string(*g)) + " came");
    }
    std::map<char32_t, qsizetype> want_chars = characters(expected), got_chars = characters(pages.join(QString()));
    for (const QString& h : headers)
        for (qsizetype extra = occurrences(paper, h) - occurrences(expected, h); extra > 0; --extra)
            for (const auto& [c, n] : characters(h))
                got_chars[c] -= n;
    QString missing, added;
    for (auto& [c, n] : want_chars)
        n -= got_chars.count(c) ? got_chars.at(c) : 0;
    for (const auto& [c, n] : got_chars)
        if (!want_chars.count(c))
            want_chars[c] = -n;
    for (const auto& [c, n] : want_chars)
        if (n != 0)
            (n > 0 ? missing : added) += QStringLiteral(" %1×%2").arg(QString::fromUcs4(&c, 1)).arg(qAbs(n));
    if (!missing.isEmpty())
        out.push_back("the paper lacks these characters of the text:" + missing.left(300).toStdString());
    if (!added.isEmpty())
        out.push_back("the paper has these characters more than the text:" + added.left(300).toStdString());
    return out;
}

std::string paramName(const testing::TestParamInfo<std::string>& info)
{
    std::string name;
    for (const char ch : info.param)
        name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    return name;
}

std::vector<std::string> toStd(const QStringList& list)
{
    std::vector<std::string> out;
    for (const QString& s : list)
        out.push_back(s.toStdString());
    return out;
}

class TemplatePaper : public testing::TestWithParam<std::string> {
protected:
    QString file() const { return QString::fromStdString(GetParam()); }
};

TEST_P(TemplatePaper, PrintsEveryValueOnceWithItsRowsInOrder)
{
    std::unique_ptr<FilledTemplate> filled;
    Pages pages;
    QStringList printed, footers;
    QString html;
    try {
        filled = std::make_unique<FilledTemplate>(file());
        html = filled->report().html();
        pages = filled->report().savePdf(filled->pdfPath());
        const auto [body, footer] = bodyAndFooter(filled->report().reportTemplate());
        printed = pdfPages(filled->pdfPath(), body);
        footers = pdfPages(filled->pdfPath(), footer);
    } catch (const std::exception& e) {
        FAIL() << "the template could not be filled and printed: " << e.what();
    }
    ASSERT_EQ(printed.size(), pages.count) << "pages in the PDF against the pages the layout counted";
    ASSERT_EQ(footers.size(), pages.count);

    // What stands in the footer before its text is clipped away, out of sight.
    static const QRegularExpression footer(QStringLiteral(R"(Printed\d\d/\d\d/\d{4}\d\d:\d\d:\d\d[AP]MPage(\d+)of(\d+)$)"));
    for (int page = 0; page < printed.size(); ++page) {
        const auto m = footer.match(squeezed(footers[page]));
        ASSERT_TRUE(m.hasMatch()) << "page " << page + 1 << " has no footer of its own: " << footers[page].toStdString();
        EXPECT_EQ(m.captured(1).toInt(), page + 1);
        EXPECT_EQ(m.captured(2).toInt(), pages.count) << "on page " << page + 1;
    }
    const auto found = differences(squeezed(textOfHtml(html)), printed, repeatedHeaders(html));
    EXPECT_THAT(found, testing::IsEmpty()) << "on " << pages.count << " pages";
}

// The headings a reading of the whole filled text finds, in cells as well.
TEST_P(TemplatePaper, ItsTreeListsEveryHeadingOfTheFilledText)
{
    std::unique_ptr<FilledTemplate> filled;
    Pages pages;
    QString html;
    try {
        filled = std::make_unique<FilledTemplate>(file());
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

INSTANTIATE_TEST_SUITE_P(Reports, TemplatePaper, testing::ValuesIn(templateFiles()), paramName);

} // namespace
