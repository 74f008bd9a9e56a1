#pragma once
// The report viewer control: a page preview with zoom and page navigation,
// a group tree of the report's headings, printing and saving as PDF.
#include "platform/report/report.h"

#include <QWidget>
#include <memory>

class QAction;
class QLabel;
class QPrinter;
class QPrintPreviewWidget;
class QSplitter;
class QTreeWidget;

namespace platform::report {

class ReportView : public QWidget {
    Q_OBJECT
public:
    explicit ReportView(QWidget* parent = nullptr);
    ~ReportView() override;

    void setReportSource(std::shared_ptr<Report> report);
    const std::shared_ptr<Report>& reportSource() const { return report_; }
    // 1 fits the page width, 2 the whole page; 25 to 400 is a percentage.
    void setZoom(int level);
    void setDisplayGroupTree(bool shown);
    void setEnableGroupTree(bool enabled);

    // Shows the report's pages; a report that fails shows its message and no pages.
    void viewReport();
    // Prints on the workstation's printer without asking; False (after a message) when it failed.
    bool printReport();
    // Writes the report to a PDF file; False (after a message) when it failed.
    bool exportPdf(const QString& fileName);

    QTreeWidget* groupTree() const { return tree_; }
    QPrintPreviewWidget* preview() const { return preview_; }
    // Pages of the preview; 0 before the report is shown or when it failed.
    int pageCount() const;

private:
    void paintPreview(QPrinter* printer);
    void fillGroupTree(const QVector<Heading>& headings);
    void turnTo(int page);
    void updatePageLabel();
    void askAndPrint();
    void askAndSavePdf();

    std::shared_ptr<Report> report_;
    std::unique_ptr<QPrinter> previewPrinter_;
    QSplitter* splitter_;
    QTreeWidget* tree_;
    QPrintPreviewWidget* preview_;
    QLabel* pageLabel_;
    QList<QAction*> reportActions_;
    bool shown_ = false;
};

} // namespace platform::report
