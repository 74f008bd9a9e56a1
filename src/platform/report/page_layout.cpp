#include "platform/report/page_layout.h"

#include "platform/report/line_breaking.h"
#include "platform/report/markup_reader.h"
#include "platform/report/page_painting.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>

#include <cmath>

namespace platform::report {

struct PageLayout::Part {
    virtual ~Part() = default;
    // Paints its share of page `page`, whose top is the painter's origin.
    virtual void paint(QPainter& p, int page) const = 0;
    // Appends its headings, in order, each with the page it stands on.
    virtual void headings(QVector<Heading>& out) const = 0;
    int firstPage = 0;
    int lastPage = 0;
    // Where it ends, from the top of the first page, the pages one under the other.
    qreal end = 0;
};

namespace {

using Part = PageLayout::Part;
using namespace layout;

// Whether a line of the text outside its tables stands across the foot of a
// page, though no taller than one.
bool standsAcrossAPage(QTextDocument& doc, qreal pageHeight)
{
    doc.documentLayout()->pageCount(); // laid out to its end
    for (auto it = doc.rootFrame()->begin(); !it.atEnd(); ++it) {
        const QTextLayout* layout = it.currentBlock().isValid() ? it.currentBlock().layout() : nullptr;
        for (int i = 0; layout && i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            const qreal top = layout->position().y() + line.y();
            if (line.height() <= pageHeight && std::floor(top / pageHeight) != std::floor((top + line.height() - 0.5) / pageHeight))
                return true;
        }
    }
    return false;
}

// Running text, laid out by QTextDocument on pages of the body's size,
// starting `top` below the top of page `page`.
class Flow : public Part {
public:
    Flow(const QString& html, QPaintDevice& device, QSizeF pageSize, const QFont& font, int page, qreal top) : pageHeight_(pageSize.height())
    {
        doc_.documentLayout()->setPaintDevice(&device);
        doc_.setDefaultFont(font);
        doc_.setDocumentMargin(0);
        doc_.setHtml(html);
        // What stands above it on its first page is an empty line of that height.
        if (top > 0) {
            QTextCursor(doc_.rootFrame()->firstCursorPosition()).insertBlock();
            QTextBlockFormat spacer;
            spacer.setTopMargin(0);
            spacer.setBottomMargin(0);
            // The format's lengths are CSS pixels, which the layout scales to the device.
            spacer.setLineHeight(top / devicePixels(1, device), QTextBlockFormat::FixedHeight);
            QTextCursor(doc_.begin()).setBlockFormat(spacer);
        }
        // The page size comes last: the whole text is laid out once, on its
        // own pages. An edit after it is laid out again only in part, and
        // the rest of a long text is then neither painted nor counted.
        doc_.setPageSize(pageSize);
        // QTextDocument lays a long text out in steps, and a step that starts
        // less than a 128th of a page above a page's foot rounds itself onto
        // the next page: the line there is not moved down and stands across
        // the two. Laid out again from its top, in one pass, every line is.
        if (standsAcrossAPage(doc_, pageHeight_))
            doc_.markContentsDirty(0, 1);
        firstPage = page;
        lastPage = page + doc_.pageCount() - 1;
        if (lastPage >= kMostPages)
            throw LayoutRefused(QStringLiteral("it would make more than %1 pages.").arg(kMostPages));
        qreal bottom = top;
        auto* layout = doc_.documentLayout();
        for (auto it = doc_.rootFrame()->begin(); !it.atEnd(); ++it) {
            if (QTextFrame* frame = it.currentFrame())
                bottom = qMax(bottom, layout->frameBoundingRect(frame).bottom() + frame->frameFormat().bottomMargin());
            else if (const QTextBlock b = it.currentBlock(); b.isValid())
                bottom = qMax(bottom, layout->blockBoundingRect(b).bottom() + b.blockFormat().bottomMargin());
        }
        end = page * pageHeight_ + bottom;
    }

    void headings(QVector<Heading>& out) const override
    {
        Found found;
        textHeadings(doc_, 0, found);
        for (auto& [y, heading] : found) {
            heading.page = firstPage + int(y / pageHeight_);
            out.append(heading);
        }
    }

    void paint(QPainter& p, int page) const override
    {
        const qreal top = (page - firstPage) * pageHeight_;
        p.save();
        p.translate(0, -top);
        drawLines(p, doc_, Window{top, top + pageHeight_, top});
        p.restore();
    }

private:
    qreal pageHeight_;
    QTextDocument doc_;
};

// A table of the body, laid out at the page's width and placed on the pages.
class PagedTable : public Part {
public:
    PagedTable(std::unique_ptr<Table> table, QSizeF page, qreal top) : table_(std::move(table))
    {
        layOutTable(*table_, page.width());
        placement_ = placeOnPages(*table_, page.height(), top);
        firstPage = placement_.firstPage;
        lastPage = placement_.lastPage;
        end = placement_.end;
    }

    void paint(QPainter& p, int page) const override
    {
        if (page < firstPage || page > lastPage)
            return;
        for (const Placed& placed : placement_.pages[size_t(page - firstPage)])
            paintPlaced(p, *table_, placed);
    }

    void headings(QVector<Heading>& out) const override { placedHeadings(*table_, placement_, out); }

private:
    std::unique_ptr<Table> table_;
    Placement placement_;
};

} // namespace

PageLayout::PageLayout(const QString& html, QPaintDevice& device, QSizeF page, const QFont& font)
{
    qreal y = 0;
    for (Block& block : readBody(html, device, page, font)) {
        const int at = int(std::floor(y / page.height()));
        std::unique_ptr<Part> part;
        if (block.table)
            part = std::make_unique<PagedTable>(std::move(block.table), page, y);
        else
            part = std::make_unique<Flow>(block.text, device, page, font, at, y - at * page.height());
        part->headings(headings_);
        y = qMax(y, part->end);
        pageCount_ = qMax(pageCount_, part->lastPage + 1);
        parts_.push_back(std::move(part));
    }
}

PageLayout::~PageLayout() = default;

void PageLayout::paintPage(QPainter& painter, int page) const
{
    for (const auto& part : parts_)
        if (page >= part->firstPage && page <= part->lastPage)
            part->paint(painter, page);
}

} // namespace platform::report
