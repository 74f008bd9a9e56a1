/*
 * Shows a report on screen, prints it and saves it as PDF. setReportSource hands in the report and
 * viewReport turns it into pages: it renders the HTML first, sets shown_ on success, then asks the
 * preview to update. The preview's paint request comes back through paintPreview, which paints the
 * report and builds the heading tree from the result. shown_ links these steps: while it is false
 * paintPreview paints nothing and pageCount gives 0. Printing and PDF export go straight to
 * report_ and do not need the preview.
 */
#include "platform/report/report_view.h"

#include "platform/report/report_error.h"
#include "platform/ui/modal.h"
#include "platform/ui/msg_box.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QSplitter>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace platform::report {

ReportView::ReportView(QWidget* parent)
    : QWidget(parent), previewPrinter_(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    // The preview shows the saved file's pages: a printer's own least margins
    // would give the report a smaller page to lay out on.
    previewPrinter_->setOutputFormat(QPrinter::PdfFormat);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("reportToolBar"));
    layout->addWidget(bar);

    splitter_ = new QSplitter(this);
    tree_ = new QTreeWidget(splitter_);
    tree_->setObjectName(QStringLiteral("groupTree"));
    tree_->setHeaderHidden(true);
    tree_->setAccessibleName(QStringLiteral("Group tree"));
    preview_ = new QPrintPreviewWidget(previewPrinter_.get(), splitter_);
    preview_->setObjectName(QStringLiteral("reportPreview"));
    preview_->setAccessibleName(QStringLiteral("Report preview"));
    splitter_->addWidget(tree_);
    splitter_->addWidget(preview_);
    splitter_->setStretchFactor(1, 1);
    splitter_->setSizes({200, 800});
    layout->addWidget(splitter_, 1);

    auto add = [&](const QString& text, auto slot) {
        QAction* a = bar->addAction(text, this, slot);
        reportActions_ << a;
        return a;
    };
    add(tr("First"), [this] { turnTo(1); });
    // Page numbers count from 1; on page 1 this asks for page 0, which the preview widget ignores.
    add(tr("Previous"), [this] { turnTo(preview_->currentPage() - 1); });
    pageLabel_ = new QLabel(this);
    pageLabel_->setObjectName(QStringLiteral("pageLabel"));
    pageLabel_->setMargin(4);
    bar->addWidget(pageLabel_);
    add(tr("Next"), [this] { turnTo(preview_->currentPage() + 1); });
    add(tr("Last"), [this] { turnTo(preview_->pageCount()); });
    bar->addSeparator();
    add(tr("Zoom In"), [this] { preview_->zoomIn(); });
    add(tr("Zoom Out"), [this] { preview_->zoomOut(); });
    add(tr("Page Width"), [this] { setZoom(1); });
    add(tr("Whole Page"), [this] { setZoom(2); });
    bar->addSeparator();
    add(tr("Print..."), [this] { askAndPrint(); });
    add(tr("Save as PDF..."), [this] { askAndSavePdf(); });
    for (QAction* a : reportActions_)
        a->setEnabled(false);

    connect(preview_, &QPrintPreviewWidget::paintRequested, this, &ReportView::paintPreview);
    connect(preview_, &QPrintPreviewWidget::previewChanged, this, &ReportView::updatePageLabel);
    // Tree items hold a page counted from 0 while the preview counts from 1, so a heading stored
    // with page 0 turns to page 1.
    connect(tree_, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) { turnTo(item->data(0, Qt::UserRole).toInt() + 1); });
    connect(tree_, &QTreeWidget::itemClicked, tree_, &QTreeWidget::itemActivated);
    updatePageLabel();
}

// Defined here because the header only forward-declares QPrinter, and unique_ptr needs the full
// type to delete it.
ReportView::~ReportView() = default;

// Does not refresh the preview: pageCount gives 0 from here until viewReport runs. A null report
// is accepted, and the methods that use it test for that.
void ReportView::setReportSource(std::shared_ptr<Report> report)
{
    report_ = std::move(report);
    shown_ = false;
}

// Values other than 1 and 2 are percentages held to 25..400: 150 gives a factor of 1.5, 10 gives
// 0.25 and 900 gives 4.0.
void ReportView::setZoom(int level)
{
    if (level == 1)
        preview_->fitToWidth();
    else if (level == 2)
        preview_->fitInView();
    else
        preview_->setZoomFactor(qBound(25, level, 400) / 100.0);
}

void ReportView::setDisplayGroupTree(bool shown) { tree_->setVisible(shown); }

void ReportView::setEnableGroupTree(bool enabled) { tree_->setEnabled(enabled); }

void ReportView::viewReport()
{
    shown_ = false;
    if (report_) {
        try {
            // The returned HTML is not used here; rendering it now brings out a ReportError before
            // the preview starts painting.
            report_->html();
            shown_ = true;
        } catch (const ReportError& e) {
            ui::msgBox(e.message(), ui::vbCritical);
        }
    }
    for (QAction* a : reportActions_)
        a->setEnabled(shown_);
    preview_->updatePreview();
}

void ReportView::paintPreview(QPrinter* printer)
{
    if (!shown_)
        return;
    try {
        fillGroupTree(report_->paint(*printer).headings);
    } catch (const ReportError& e) {
        // Later paint requests then return at once, and pageCount gives 0.
        shown_ = false;
        ui::msgBox(e.message(), ui::vbCritical);
    }
}

// Nests headings by level with a stack of open ones. Levels 1, 2, 2, 1 give a root with two
// children, then a second root; levels 1, 3, 2 put both the 3 and the 2 under the 1, because the 3
// is closed before the 2 looks for its parent.
void ReportView::fillGroupTree(const QVector<Heading>& headings)
{
    tree_->clear();
    QVector<QPair<int, QTreeWidgetItem*>> open; // the innermost heading of each level so far
    for (const Heading& h : headings) {
        while (!open.isEmpty() && open.last().first >= h.level)
            open.removeLast();
        auto* item = open.isEmpty() ? new QTreeWidgetItem(tree_) : new QTreeWidgetItem(open.last().second);
        item->setText(0, h.text);
        item->setData(0, Qt::UserRole, h.page);
        open.append({h.level, item});
    }
    tree_->expandAll();
}

int ReportView::pageCount() const { return shown_ ? preview_->pageCount() : 0; }

// The preview tells of a page scrolled to, not of one it is turned to.
void ReportView::turnTo(int page)
{
    preview_->setCurrentPage(page);
    updatePageLabel();
}

void ReportView::updatePageLabel()
{
    const int count = pageCount();
    pageLabel_->setText(count ? tr("Page %1 of %2").arg(preview_->currentPage()).arg(count) : QString());
}

// Needs a report, but not one already shown. With no report it returns false without a message; on
// success the tree takes the headings of the printed pages.
bool ReportView::printReport()
{
    if (!report_)
        return false;
    try {
        const auto printer = makePrinter();
        fillGroupTree(report_->print(*printer).headings);
        return true;
    } catch (const ReportError& e) {
        ui::msgBox(e.message(), ui::vbCritical);
        return false;
    }
}

bool ReportView::exportPdf(const QString& fileName)
{
    if (!report_)
        return false;
    try {
        report_->savePdf(fileName);
        return true;
    } catch (const ReportError& e) {
        ui::msgBox(e.message(), ui::vbCritical);
        return false;
    }
}

void ReportView::askAndPrint()
{
    if (!report_)
        return;
    const auto printer = makePrinter();
    // The dialog writes the user's choices into this printer, so the same object must go on to
    // print.
    QPrintDialog dialog(printer.get(), this);
    dialog.setObjectName(QStringLiteral("dlgPrint"));
    if (ui::showModal(&dialog) != QDialog::Accepted)
        return;
    try {
        report_->print(*printer);
    } catch (const ReportError& e) {
        ui::msgBox(e.message(), ui::vbCritical);
    }
}

void ReportView::askAndSavePdf()
{
    if (!report_)
        return;
    QFileDialog dialog(this, tr("Save Report as PDF"));
    dialog.setObjectName(QStringLiteral("dlgSavePdf"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(tr("PDF files (*.pdf)"));
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    const QString title = report_->reportTemplate().title;
    // Without a title the report's name up to its first dot is proposed: DAILY.RPT gives
    // DAILY.pdf.
    dialog.selectFile((title.isEmpty() ? report_->name().section('.', 0, 0) : title) + QStringLiteral(".pdf"));
    if (ui::showModal(&dialog) == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        exportPdf(dialog.selectedFiles().constFirst());
}

} // namespace platform::report
