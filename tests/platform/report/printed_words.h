#pragma once
// The words of a filled body as a reader of its HTML finds them, and the
// words of the paper as a reader of the PDF finds them, compared: every word
// stands whole on the paper as often as in the text, unless it is wider than
// its column may be, and nothing stands there that the text lacks. A word is
// a part of the text between two places where a line may end (blanks, and
// after a hyphen within a run of text), so that a line broken where it may
// end cuts no word.
//
// A word may break when it is wider than the share of its column in an even
// split of each table it stands in (the table's width, its spacing, border
// and padding taken off, a cell spanning columns getting their shares): that
// split is a layout in which no narrower word breaks, so a layout that
// breaks one chose worse than it.
#include "platform/report/report_template.h"

#include <QFont>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <string>
#include <utility>
#include <vector>

namespace printed {

struct Word {
    QString text;   // in normal form KC, as the paper's words are compared
    bool mayBreak;  // wider than its column's share
};

struct BodyText {
    std::vector<Word> words; // in the order of the text
    // The words of each list's header rows, which a page that continues the list shows again.
    std::vector<QStringList> headers;
};

// Where a page of the template shows its body and its footer, in points:
// the footer takes two lines of its type at the bottom of the printable area.
std::pair<QRectF, QRectF> bodyAndFooter(const platform::report::ReportTemplate& t);

// The words of `html` laid out `width` points wide in `font`, the body's type.
BodyText wordsOfHtml(const QString& html, qreal width, const QFont& font);

// Each page's text as pdftotext reads it within `area` (points from the top
// left), in the order it was drawn. Text drawn outside it is clipped away on
// the paper, but a PDF keeps it.
QStringList pdfPages(const QString& pdf, const QRectF& area);

// Each page's words, in normal form KC.
std::vector<QStringList> wordsOfPages(const QStringList& pages);

// How the paper's words differ from the text's, at most `listed` of each kind.
std::vector<std::string> differences(const BodyText& text, const std::vector<QStringList>& pages, int listed = 8);

} // namespace printed
