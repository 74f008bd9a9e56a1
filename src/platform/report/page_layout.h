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
#include <stdexcept>
#include <vector>

class QPainter;
class QPaintDevice;

namespace platform::report {

// A body the layout will not lay out, and why, in words for the person printing it.
class LayoutRefused : public std::runtime_error {
public:
    explicit LayoutRefused(const QString& reason) : std::runtime_error(reason.toStdString()), reason_(reason) {}
    const QString& reason() const { return reason_; }

private:
    QString reason_;
};

// The most pages a body may make, far beyond any paper's, so that no body
// of any size is laid out and painted without end.
constexpr int kMostPages = 5000;

class PageLayout {
public:
    // `page` is the area of one page that the body may fill, in the device's
    // units. Throws LayoutRefused for a body it will not lay out.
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
