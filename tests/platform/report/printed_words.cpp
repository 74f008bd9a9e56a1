#include "printed_words.h"

#include "platform/report/reference_device.h"

#include <QFontMetricsF>
#include <QPdfWriter>
#include <QProcess>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>

namespace printed {
namespace {

// The HTML's lengths are CSS pixels; the paper is measured in points.
constexpr qreal kPointsPerPx = 0.75;

bool isBlank(QChar ch) { return ch.isSpace() || ch == QChar::ObjectReplacementCharacter; }

// The widest a word at `position` may be without breaking: the text's width,
// narrowed by each table it stands in to its cell's share of an even split.
qreal columnShare(QTextDocument& doc, int position, qreal width)
{
    QTextCursor cursor(&doc);
    cursor.setPosition(position);
    std::vector<QTextTable*> tables; // innermost first
    for (QTextFrame* f = cursor.currentFrame(); f && f != doc.rootFrame(); f = f->parentFrame())
        if (auto* t = qobject_cast<QTextTable*>(f))
            tables.push_back(t);
    for (auto t = tables.rbegin(); t != tables.rend(); ++t) {
        const QTextTableFormat format = (*t)->format();
        const QTextLength length = format.width();
        if (length.type() == QTextLength::PercentageLength)
            width = width * length.rawValue() / 100;
        else if (length.type() == QTextLength::FixedLength)
            width = qMin(width, length.rawValue() * kPointsPerPx);
        const int columns = qMax(1, (*t)->columns());
        const qreal spacing = format.cellSpacing() * kPointsPerPx, border = format.border() * kPointsPerPx;
        const qreal share = (width - 2 * border - (columns + 1) * spacing) / columns;
        const QTextTableCell cell = (*t)->cellAt(position);
        const int span = qMax(1, cell.columnSpan());
        const QTextTableCellFormat cf = cell.format().toTableCellFormat();
        const qreal padding = cf.hasProperty(QTextFormat::TableCellLeftPadding) ? (cf.leftPadding() + cf.rightPadding()) * kPointsPerPx
                                                                               : 2 * format.cellPadding() * kPointsPerPx;
        width = share * span + (span - 1) * spacing - padding - (border > 0 ? 2 * kPointsPerPx : 0);
    }
    return width;
}

// Where a line may end inside a blank-free run of text: after a hyphen
// between two characters that are no digits, as typesetting breaks
// "Ñuñez-[r3]" but not "-150" or "2026-03-01". The parts between are each a
// word the paper must show whole.
std::vector<std::pair<int, int>> segmentsOf(const QString& run)
{
    std::vector<std::pair<int, int>> out;
    int from = 0;
    for (int at = 1; at + 1 < run.size(); ++at)
        if (run[at] == QLatin1Char('-') && !run[at - 1].isDigit() && run[at - 1] != QLatin1Char('-') && !run[at + 1].isDigit()) {
            out.emplace_back(from, at + 1);
            from = at + 1;
        }
    out.emplace_back(from, int(run.size()));
    return out;
}

void collectTables(QTextFrame* frame, std::vector<QTextTable*>& out)
{
    for (QTextFrame* child : frame->childFrames()) {
        if (auto* t = qobject_cast<QTextTable*>(child))
            out.push_back(t);
        collectTables(child, out);
    }
}

} // namespace

std::pair<QRectF, QRectF> bodyAndFooter(const platform::report::ReportTemplate& t)
{
    const QPageLayout page(QPageSize(t.pageSize), t.orientation, t.marginsMm, QPageLayout::Millimeter);
    const QRectF paper = page.paintRect(QPageLayout::Point);
    // The footer is measured where the report lays it out.
    const platform::report::ReferenceDevice reference(page);
    const qreal footer = QFontMetricsF(QFont(QStringLiteral("Sans Serif"), 8), &reference).height() * 2 * 72 / platform::report::ReferenceDevice::kDpi;
    return {QRectF(paper.left(), paper.top(), paper.width(), paper.height() - footer),
            QRectF(paper.left(), paper.bottom() - footer, paper.width(), footer)};
}

BodyText wordsOfHtml(const QString& html, qreal width, const QFont& font)
{
    QTextDocument doc;
    doc.setDefaultFont(font);
    doc.setHtml(html);
    QPdfWriter device(QStringLiteral("/dev/null"));
    device.setResolution(300);
    const qreal toPoints = 72.0 / device.resolution();

    BodyText out;
    std::vector<int> positions;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        const QString text = b.text();
        // Each character's font, from the fragment it stands in.
        std::vector<QFont> fonts(size_t(text.size()), font);
        for (auto f = b.begin(); !f.atEnd(); ++f) {
            const QTextFragment fragment = f.fragment();
            const QFont own = fragment.charFormat().font().resolve(doc.defaultFont());
            for (int i = fragment.position() - b.position(), end = i + fragment.length(); i < end && i < text.size(); ++i)
                fonts[size_t(i)] = own;
        }
        // A block stands in one cell: its words have one column. Most blocks
        // of a wide table are empty cells, so the column is found only for a
        // block with a word.
        std::optional<qreal> share;
        auto advance = [&](int from, int to) {
            qreal width = 0;
            for (int run = from; from < to; from = run) {
                while (run < to && fonts[size_t(run)] == fonts[size_t(from)])
                    ++run;
                width += QFontMetricsF(fonts[size_t(from)], &device).horizontalAdvance(text.mid(from, run - from)) * toPoints;
            }
            return width;
        };
        for (int i = 0; i < text.size();) {
            if (isBlank(text[i])) {
                ++i;
                continue;
            }
            int end = i;
            while (end < text.size() && !isBlank(text[end]))
                ++end;
            for (const auto& [from, to] : segmentsOf(text.mid(i, end - i))) {
                // A point to spare for the rounding of a layout that gives the column exactly its share.
                if (!share)
                    share = columnShare(doc, b.position(), width);
                out.words.push_back({text.mid(i + from, to - from).normalized(QString::NormalizationForm_KC), advance(i + from, i + to) > *share - 1});
                positions.push_back(b.position() + i + from);
            }
            i = end;
        }
    }
    std::vector<QTextTable*> tables;
    collectTables(doc.rootFrame(), tables);
    for (QTextTable* t : tables) {
        const int rows = t->format().headerRowCount();
        if (rows <= 0 || rows > t->rows())
            continue;
        const int from = t->cellAt(0, 0).firstPosition(), to = t->cellAt(rows - 1, t->columns() - 1).lastPosition();
        QStringList header;
        for (size_t k = 0; k < positions.size(); ++k)
            if (positions[k] >= from && positions[k] <= to)
                header << out.words[k].text;
        if (!header.isEmpty())
            out.headers.push_back(header);
    }
    return out;
}

QStringList pdfPages(const QString& pdf, const QRectF& area)
{
    QProcess p;
    const QRect r = area.toAlignedRect();
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), QStringLiteral("-r"),
                                          QStringLiteral("72"), QStringLiteral("-x"), QString::number(r.x()), QStringLiteral("-y"),
                                          QString::number(r.y()), QStringLiteral("-W"), QString::number(r.width()), QStringLiteral("-H"),
                                          QString::number(r.height()), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        throw std::runtime_error("pdftotext (Debian's poppler-utils) could not read the paper: " + p.errorString().toStdString() +
                                 p.readAllStandardError().toStdString());
    QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

std::vector<QStringList> wordsOfPages(const QStringList& pages)
{
    std::vector<QStringList> out;
    for (const QString& page : pages) {
        QStringList words;
        const QString text = page.normalized(QString::NormalizationForm_KC);
        for (qsizetype i = 0; i < text.size();) {
            if (text[i].isSpace()) {
                ++i;
                continue;
            }
            qsizetype end = i;
            while (end < text.size() && !text[end].isSpace())
                ++end;
            const QString run = text.mid(i, end - i);
            for (const auto& [from, to] : segmentsOf(run))
                words << run.mid(from, to - from);
            i = end;
        }
        out.push_back(words);
    }
    return out;
}

namespace {

// Where `header` stands in `words`, each as the range of words it takes:
// whole, or in pieces where its column is too narrow for its words (words
// one after another that join into its own). The whole ones come first.
std::vector<std::pair<qsizetype, qsizetype>> standings(const QStringList& words, const QStringList& header)
{
    const QString joined = header.join(QString());
    std::vector<std::pair<qsizetype, qsizetype>> whole, pieces;
    for (qsizetype at = 0; at < words.size();) {
        qsizetype end = at, length = 0;
        while (end < words.size() && length < joined.size() && !words[end].isEmpty() &&
               QStringView(joined).mid(length).startsWith(words[end])) {
            length += words[end].size();
            ++end;
        }
        if (length != joined.size()) {
            ++at;
            continue;
        }
        const bool isWhole = end - at == header.size() && std::equal(header.begin(), header.end(), words.begin() + at);
        (isWhole ? whole : pieces).emplace_back(at, end);
        at = end;
    }
    whole.insert(whole.end(), pieces.begin(), pieces.end());
    return whole;
}

// The fewest parts `word` is made of, each a part the text knows and none
// longer than `longest`, or none.
QStringList knownParts(const QString& word, qsizetype longest, const std::function<bool(const QString&)>& known)
{
    std::vector<int> fewest(size_t(word.size()) + 1, -1), from(size_t(word.size()) + 1, 0);
    fewest[0] = 0;
    for (qsizetype end = 1; end <= word.size(); ++end)
        for (qsizetype start = qMax<qsizetype>(0, end - longest); start < end; ++start)
            if (fewest[size_t(start)] >= 0 && (fewest[size_t(end)] < 0 || fewest[size_t(start)] + 1 < fewest[size_t(end)]) &&
                known(word.mid(start, end - start))) {
                fewest[size_t(end)] = fewest[size_t(start)] + 1;
                from[size_t(end)] = int(start);
            }
    QStringList parts;
    if (fewest.back() < 0)
        return parts;
    for (qsizetype end = word.size(); end > 0; end = from[size_t(end)])
        parts.prepend(word.mid(from[size_t(end)], end - from[size_t(end)]));
    return parts;
}

void count(std::map<char32_t, qsizetype>& into, const QString& text, qsizetype times)
{
    for (const char32_t c : text.toUcs4())
        into[c] += times;
}

} // namespace

std::vector<std::string> differences(const BodyText& text, const std::vector<QStringList>& pages, int listed)
{
    std::vector<std::string> out;
    std::map<QString, int> want, breakable, got;
    QStringList expected, paper;
    for (const Word& w : text.words) {
        ++want[w.text];
        breakable[w.text] += w.mayBreak;
        expected << w.text;
    }
    QStringList pieces; // the words that may break, whose pieces stand on the paper
    qsizetype longest = 0;
    for (const auto& [word, n] : breakable) {
        if (n > 0)
            pieces << word;
        longest = qMax(longest, word.size());
    }
    auto known = [&](const QString& part) {
        return want.count(part) || std::any_of(pieces.begin(), pieces.end(), [&](const QString& w) { return w.contains(part); });
    };
    std::vector<QStringList> read;
    for (const QStringList& page : pages) {
        read.emplace_back();
        for (const QString& w : page) {
            // Cells whose texts touch on the paper read as one word: read
            // back as the words of the text they are made of, or the pieces
            // of words too wide for their columns.
            qsizetype cut = 0;
            for (qsizetype k = 1; !want.count(w) && !cut && k < w.size(); ++k)
                if ((want.count(w.left(k)) || want.count(w.mid(k))) && known(w.left(k)) && known(w.mid(k)))
                    cut = k;
            QStringList parts = cut ? QStringList{w.left(cut), w.mid(cut)} : QStringList{w};
            if (!cut && !known(w))
                if (const QStringList pieced = knownParts(w, longest, known); !pieced.isEmpty())
                    parts = pieced;
            for (const QString& part : parts) {
                ++got[part];
                paper << part;
                read.back() << part;
            }
        }
    }
    // The header rows repeated on each page a list continues on; lists of
    // the same header rows are counted together. The copies taken off are
    // whole ones first, so that a header whose words may not break still
    // has to stand whole as often as the text has it.
    for (const QStringList& header : std::set<QStringList>(text.headers.begin(), text.headers.end())) {
        const auto onPaper = standings(paper, header);
        for (qsizetype extra = qsizetype(onPaper.size()) - qsizetype(standings(expected, header).size()); extra > 0; --extra)
            for (qsizetype at = onPaper[size_t(extra - 1)].first; at < onPaper[size_t(extra - 1)].second; ++at)
                --got[paper[at]];
    }
    auto pagesOf = [&](const QString& word) {
        std::string on;
        int shown = 0;
        for (size_t p = 0; p < read.size(); ++p)
            if (read[p].contains(word) && shown++ < 10)
                on += (on.empty() ? "" : ", ") + std::to_string(p + 1);
        return on.empty() ? std::string("none") : shown > 10 ? on + " …" : on;
    };
    // What the words missing whole and the words on the paper more often
    // than in the text are made of: pieces of the same characters where only
    // words that may break are missing.
    std::map<char32_t, qsizetype> missingChars, pieceChars;
    QStringList missingWords;
    int cut = 0;
    for (const auto& [word, n] : want) {
        const int printed = got.count(word) ? got.at(word) : 0;
        if (printed >= n)
            continue;
        count(missingChars, word, n - printed);
        missingWords << word;
        if (n - printed > breakable.at(word) && cut++ < listed)
            out.push_back("«" + word.toStdString() + "» stands " + std::to_string(n) + " times in the text, " + std::to_string(printed) +
                          " times whole on the paper (pages " + pagesOf(word) + ")");
    }
    if (cut > listed)
        out.push_back(std::to_string(cut - listed) + " more words are not whole on the paper");
    QStringList strays;
    for (const auto& [word, n] : got) {
        const int wanted = want.count(word) ? want.at(word) : 0;
        if (n <= wanted)
            continue;
        count(pieceChars, word, n - wanted);
        if (std::none_of(missingWords.begin(), missingWords.end(), [&](const QString& m) { return m.contains(word); }))
            strays << word;
    }
    QString lacking, added;
    for (auto& [c, n] : missingChars)
        n -= pieceChars.count(c) ? pieceChars.at(c) : 0;
    for (const auto& [c, n] : pieceChars)
        if (!missingChars.count(c))
            missingChars[c] = -n;
    for (const auto& [c, n] : missingChars)
        if (n != 0)
            (n > 0 ? lacking : added) += QStringLiteral(" %1×%2").arg(QString::fromUcs4(&c, 1)).arg(qAbs(n));
    if (!lacking.isEmpty())
        out.push_back("the paper lacks these characters of the text:" + lacking.left(300).toStdString());
    if (!added.isEmpty())
        out.push_back("the paper has these characters more than the text:" + added.left(300).toStdString());
    for (int i = 0; i < strays.size() && i < listed; ++i)
        out.push_back("«" + strays[i].toStdString() + "» is on the paper (pages " + pagesOf(strays[i]) + ") but is no word of the text");
    if (strays.size() > listed)
        out.push_back(std::to_string(strays.size() - listed) + " more words are on the paper but not in the text");
    return out;
}

} // namespace printed
