/*
 * Converts a text document to a small subset of RTF and back. toRtf walks the blocks and their
 * fragments and writes a control word only where the style differs from the fragment before.
 * readRtf scans once from left to right with a stack of groups, each holding the current style and
 * whether its content is dropped. Both sides rely on every paragraph, the last included, ending
 * with \par, so a change to one must be matched in the other.
 */
#include "platform/ui/rtf.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QVector>

namespace platform::ui {
namespace {

struct Style {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int halfPoints = 0; // 0: the document's own size
};

QString escaped(const QString& text)
{
    QString out;
    for (QChar ch : text) {
        const ushort u = ch.unicode();
        if (ch == QLatin1Char('\\') || ch == QLatin1Char('{') || ch == QLatin1Char('}'))
            out += QLatin1Char('\\') + ch;
        else if (ch == QChar::LineSeparator)
            out += QStringLiteral("\\line ");
        else if (ch == QLatin1Char('\t'))
            out += QStringLiteral("\\tab ");
        else if (u < 0x80)
            out += ch;
        else if (u < 0x100)
            out += QStringLiteral("\\'%1").arg(u, 2, 16, QLatin1Char('0'));
        else
            out += QStringLiteral("\\u%1?").arg(short(u));
    }
    return out;
}

// Groups whose content is not text of the document.
bool skipsGroup(const QString& word)
{
    static const QStringList words = {"fonttbl", "colortbl", "stylesheet", "info", "pict", "object", "header",
                                      "footer", "headerl", "headerr", "footerl", "footerr", "listtable",
                                      "listoverridetable", "generator", "themedata", "datastore", "latentstyles"};
    return words.contains(word);
}

} // namespace

QString toRtf(const QTextDocument& document)
{
    // RTF counts font size in half points, so 12 points is 24.
    const int defaultHalfPoints = qRound(document.defaultFont().pointSizeF() * 2);
    QString out = QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil MS Sans Serif;}}\\viewkind4\\uc1\\pard\\f0");
    Style now;
    // No real size is -1, so the first fragment always writes its \fs.
    now.halfPoints = -1;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            const Style want{format.fontWeight() >= QFont::Bold, format.fontItalic(), format.fontUnderline(),
                             format.hasProperty(QTextFormat::FontPointSize) ? qRound(format.fontPointSize() * 2) : defaultHalfPoints};
            QString words;
            if (want.bold != now.bold)
                words += want.bold ? QStringLiteral("\\b") : QStringLiteral("\\b0");
            if (want.italic != now.italic)
                words += want.italic ? QStringLiteral("\\i") : QStringLiteral("\\i0");
            if (want.underline != now.underline)
                words += want.underline ? QStringLiteral("\\ul") : QStringLiteral("\\ulnone");
            if (want.halfPoints != now.halfPoints)
                words += QStringLiteral("\\fs%1").arg(want.halfPoints);
            // The space ends the last control word and is swallowed on reading; without it, the
            // letters of the text would run into the word.
            if (!words.isEmpty())
                out += words + QLatin1Char(' ');
            now = want;
            out += escaped(fragment.text());
        }
        // A leading empty paragraph has no fragment, so the size is written here, ahead of its
        // \par.
        if (now.halfPoints < 0) {
            now.halfPoints = defaultHalfPoints;
            out += QStringLiteral("\\fs%1 ").arg(defaultHalfPoints);
        }
        out += QStringLiteral("\\par\n");
    }
    return out + QLatin1Char('}');
}

void readRtf(const QString& rtf, QTextDocument& document)
{
    document.clear();
    if (!rtf.trimmed().startsWith(QLatin1String("{\\rtf"))) {
        document.setPlainText(rtf);
        return;
    }
    // An opening brace copies the top group and a closing one drops it. Style changes therefore
    // end with their group, and everything nested in a skipped group is skipped too.
    struct Group {
        Style style;
        bool skip = false;
    };
    QVector<Group> groups{Group{}};
    QTextCursor cursor(&document);
    // \par is only counted; the blocks are inserted when more text arrives. At the end, one is
    // taken as the last paragraph's own ending, so three trailing \par leave two empty paragraphs.
    int pendingParagraphs = 0;
    bool firstBlock = true;
    int unicodeFallback = 1, skipChars = 0;

    auto format = [&] {
        const Style& s = groups.last().style;
        QTextCharFormat f;
        f.setFontWeight(s.bold ? QFont::Bold : QFont::Normal);
        f.setFontItalic(s.italic);
        f.setFontUnderline(s.underline);
        if (s.halfPoints > 0)
            f.setFontPointSize(s.halfPoints / 2.0);
        return f;
    };
    // Takes one character per call, because skipChars counts calls. Dropped text returns before
    // the pending paragraphs are inserted, so it cannot create blocks.
    auto put = [&](const QString& text) {
        if (groups.last().skip)
            return;
        if (skipChars > 0) {
            --skipChars;
            return;
        }
        for (; pendingParagraphs > 0; --pendingParagraphs)
            cursor.insertBlock(QTextBlockFormat(), format());
        if (firstBlock) {
            cursor.setBlockCharFormat(format());
            firstBlock = false;
        }
        cursor.insertText(text, format());
    };

    const int n = int(rtf.size());
    for (int i = rtf.indexOf(QLatin1Char('{')); i < n; ++i) {
        const QChar ch = rtf[i];
        if (ch == QLatin1Char('{')) {
            groups.append(groups.last());
            continue;
        }
        if (ch == QLatin1Char('}')) {
            // The base group stays even when closing braces outnumber opening ones, so
            // groups.last() is always valid.
            if (groups.size() > 1)
                groups.removeLast();
            continue;
        }
        // Bare line ends only lay out the RTF source, like the one toRtf writes after \par.
        if (ch == QLatin1Char('\r') || ch == QLatin1Char('\n'))
            continue;
        if (ch != QLatin1Char('\\')) {
            put(QString(ch));
            continue;
        }
        if (++i >= n)
            break;
        const QChar c = rtf[i];
        if (c == QLatin1Char('\\') || c == QLatin1Char('{') || c == QLatin1Char('}')) {
            put(QString(c));
        } else if (c == QLatin1Char('\'')) {
            // The two hex digits are used directly as the character's code: e9 gives é. The loop's
            // own step then moves past the second digit.
            put(QString(QChar(rtf.mid(i + 1, 2).toUShort(nullptr, 16))));
            i += 2;
        } else if (c == QLatin1Char('*')) {
            // \* marks a group that a reader may ignore; here its remaining content is dropped,
            // whatever word follows.
            groups.last().skip = true;
        } else if (c == QLatin1Char('~')) {
            put(QString(QChar(0xA0)));
        } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            if (!groups.last().skip)
                ++pendingParagraphs;
        } else if (c.isLetter()) {
            int j = i;
            while (j < n && rtf[j].isLetter() && rtf[j].unicode() < 0x80)
                ++j;
            const QString word = rtf.mid(i, j - i);
            int k = j;
            if (k < n && (rtf[k] == QLatin1Char('-') || rtf[k].isDigit()))
                ++k;
            while (k < n && rtf[k].isDigit())
                ++k;
            // A word without a number counts as 1, so \b turns bold on and \b0 turns it off.
            const bool hasParam = k > j;
            const int param = hasParam ? rtf.mid(j, k - j).toInt() : 1;
            // One space after a control word belongs to it and is consumed. Otherwise i stays on
            // the word's last character, and the loop steps to what follows.
            i = (k < n && rtf[k] == QLatin1Char(' ')) ? k : k - 1;
            Style& s = groups.last().style;
            if (skipsGroup(word))
                groups.last().skip = true;
            else if (groups.last().skip)
                continue;
            else if (word == QLatin1String("par"))
                ++pendingParagraphs;
            else if (word == QLatin1String("line"))
                put(QString(QChar::LineSeparator));
            else if (word == QLatin1String("tab"))
                put(QStringLiteral("\t"));
            else if (word == QLatin1String("b"))
                s.bold = param != 0;
            else if (word == QLatin1String("i"))
                s.italic = param != 0;
            else if (word == QLatin1String("ul"))
                s.underline = param != 0;
            else if (word == QLatin1String("ulnone"))
                s.underline = false;
            else if (word == QLatin1String("fs"))
                s.halfPoints = param;
            else if (word == QLatin1String("plain"))
                s = Style{};
            else if (word == QLatin1String("uc"))
                unicodeFallback = param;
            else if (word == QLatin1String("u")) {
                // The casts undo the signed form: -1279 becomes U+FB01 again. skipChars is set
                // only after put, or the character itself would be swallowed in place of its
                // fallback.
                put(QString(QChar(ushort(short(param)))));
                skipChars = unicodeFallback;
            }
        }
    }
    // Every paragraph ends with \par, the last one too.
    for (--pendingParagraphs; pendingParagraphs > 0; --pendingParagraphs)
        cursor.insertBlock(QTextBlockFormat(), format());
}

} // namespace platform::ui
