#pragma once
// A filled report body laid out on pages of one size. Running text flows
// through QTextDocument; each table at the top of the body, with the tables
// inside its cells, is laid out by rules of its own with its column widths
// fixed once, so that a table costs in proportion to its cells and each page
// paints only its own rows, under the table's header rows repeated.
#include "platform/report/heading.h"

#include <QFont>
#include <QSizeF>
#include <QVector>
#include <memory>
#include <vector>

class QPainter;
class QPaintDevice;

namespace platform::report {

class PageLayout {
public:
    // `page` is the area of one page that the body may fill, in the device's units.
    PageLayout(const QString& html, QPaintDevice& device, QSizeF page, const QFont& font);
    ~PageLayout();
    PageLayout(const PageLayout&) = delete;
    PageLayout& operator=(const PageLayout&) = delete;

    int pageCount() const { return pageCount_; }
    const QVector<Heading>& headings() const { return headings_; }
    // Paints page `page` (from 0) with its top left at the painter's origin.
    void paintPage(QPainter& painter, int page) const;

    struct Part;

private:
    std::vector<std::unique_ptr<Part>> parts_;
    int pageCount_ = 1;
    QVector<Heading> headings_;
};

} // namespace platform::report
