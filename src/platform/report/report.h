#pragma once
// A report opened from a template: two heading texts, parameter fields filled
// by position, data read through the session's own connection, and pages laid
// out by the page layout for the viewer, a printer or a PDF file.
#include "platform/db/rows.h"
#include "platform/report/heading.h"
#include "platform/report/report_template.h"

#include <QDateTime>
#include <QVariant>
#include <QVector>
#include <functional>
#include <memory>

class QPagedPaintDevice;
class QPrinter;

namespace platform::db {
class Connection;
}

namespace platform::report {

// What a layout of the report gave: its pages and its headings.
struct Pages {
    int count = 0;
    QVector<Heading> headings;
};

class Report {
public:
    // Opens the template at a path; throws ReportError when it is missing or malformed.
    static std::shared_ptr<Report> open(const QString& path);

    const ReportTemplate& reportTemplate() const { return template_; }
    const QString& name() const { return template_.name; }

    // Heading 1 and 2: report-wide texts, starting as the template's own.
    QString heading(int index) const;
    void setHeading(int index, const QString& text);

    // The connection the template's queries read through, and the database
    // their unqualified names belong to.
    void setDataSource(std::shared_ptr<platform::db::Connection> connection, const QString& database);

    int parameterFieldCount() const { return int(template_.fields.size()); }
    const ParameterField& parameterField(int index) const { return template_.fields.at(index); }
    // Gives field `index` its current value; throws ReportError when the field cannot take it.
    void setParameterValue(int index, const QVariant& value);
    // The field's current value: null when it received none and has no default.
    QVariant parameterValue(int index) const;

    // How long one of the report's queries may run before it is stopped.
    void setQueryTimeout(int milliseconds) { queryTimeoutMs_ = milliseconds; }

    // Runs the queries read-only and fills the body; the result is kept until a
    // heading or value changes. Throws ReportError, naming the template, when
    // the data cannot be read.
    const QString& html();
    // Each query's name and the columns it gives, read as html() reads them.
    QList<QPair<QString, QStringList>> queryColumns();
    // Each query as it is sent: its text with "?" placeholders, and the values bound to them.
    struct BoundQuery {
        QString name;
        QString sql;
        QVariantList params;
    };
    QList<BoundQuery> boundQueries() const;
    // The moment the data were read (the server's clock), printed in the footer.
    QDateTime reportDate() const { return reportDate_; }

    // Lays the report out on the device's pages and paints them with the footer.
    Pages paint(QPagedPaintDevice& device);
    // Writes the report as a PDF file; throws ReportError when it cannot.
    Pages savePdf(const QString& fileName);
    // Prints on the printer; throws ReportError when it cannot.
    Pages print(QPrinter& printer);

private:
    explicit Report(ReportTemplate t);
    void invalidate() { html_.clear(); }
    // The value the queries and the body see: the field's own, else the first
    // of the fields it takes from that holds one.
    QVariant fieldValue(int index) const;
    QList<QPair<QString, platform::db::Rows>> readQueries();
    QString fill();

    struct CompiledBody;

    ReportTemplate template_;
    std::shared_ptr<CompiledBody> body_; // the body parsed once, filled at each reading
    QString heading1_;
    QString heading2_;
    QVector<QVariant> values_;
    std::shared_ptr<platform::db::Connection> connection_;
    QString database_;
    int queryTimeoutMs_ = 300000;
    QString html_;
    QDateTime reportDate_;
};

// Where DirectPrint and the viewer's print command send a report: the
// workstation's default printer, unless tests or a setting name another.
using PrinterFactory = std::function<std::unique_ptr<QPrinter>()>;
void setPrinterFactory(PrinterFactory factory);
std::unique_ptr<QPrinter> makePrinter();

} // namespace platform::report
