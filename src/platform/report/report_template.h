#pragma once
// Report templates (Reports/NAME.RPT): a short header, then a Mustache HTML body.
//
//   # a comment
//   title: Daily Transaction By Section
//   page: Letter portrait            (A4, Letter or Legal; portrait or landscape)
//   margins: 12 10 12 10             (millimetres: top right bottom left, or one for all)
//   heading1: HOSPITAL NAME          (the two report-wide heading texts; callers replace them)
//   heading2: HOSPITAL ADDRESS
//   field PatientType: text          (parameter fields, in order: text, date or integer,
//   field SectionCode: text = HS      optionally with the value a field takes when given none,
//   field Key: text = :B or :A         or the first of earlier fields that holds one when
//                                     given none or an empty one)
//   format Amount: money             (how a column shows: money, number, date, datetime,
//                                     or markup: the text of stored rich-text markup)
//   query lines:                     (a named read-only query; indented lines continue it;
//     SELECT ... WHERE a = :PatientType    :Field binds a parameter field, and a date field
//       AND t >= :StartDate AND t < :EndDate_next   also binds :Field_next, the next day;
//     TRIM(:Field) binds the text without its end spaces, so that a key column
//     compared with it is compared as a key and found through its index;
//     PERSON_NAME(m) is the "LAST, FIRST MIDDLE" of alias m's name columns,
//     PERSON_NAME(m, NO_MIDDLE) the "LAST, FIRST")
//   use: result_header               (brings in the queries and formats of
//                                     partials/result_header.rpt beside the template)
//   ---
//   <h1>{{Heading1}}</h1> {{#lines}}<p>{{Exam}} {{Amount}}</p>{{/lines}}
//
// A body may include partials/NAME.html beside the template with {{> NAME}}.
// The body sees the headings, the fields by name, ReportDate, and every query
// as a list of rows; names are matched ignoring letter case, and every value
// is HTML-escaped (triple mustaches are refused).
#include <QList>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <QStringList>
#include <optional>

namespace platform::report {

enum class FieldType { Text, Date, Integer };
enum class ColumnFormat { Money, Number, Date, DateTime, Markup };

struct ParameterField {
    QString name;
    FieldType type = FieldType::Text;
    std::optional<QString> defaultValue;
    // Earlier fields whose first non-empty value this one takes when it holds none.
    QStringList takesFrom;
};

struct NamedQuery {
    QString name;
    QString sql;
};

struct ReportTemplate {
    QString name;   // the file name, as found
    QString title;
    QPageSize::PageSizeId pageSize = QPageSize::Letter;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QMarginsF marginsMm{12, 12, 12, 12};
    QString heading1;
    QString heading2;
    QList<ParameterField> fields;
    QList<NamedQuery> queries;
    QList<QPair<QString, ColumnFormat>> formats;
    QStringList uses; // shared query files, brought in when the template is loaded
    QString body;
};

// Throws ReportError naming the template when the text is not a template.
ReportTemplate parseTemplate(const QString& name, const QString& text);

// The folder templates are read from: "Reports" beside the program unless set.
QString reportsFolder();
void setReportsFolder(const QString& folder);
// The path of a template of the reports folder, as callers hand it to the report service.
QString reportPath(const QString& fileName);
// The file a template path names: backslashes read as slashes, and the folder's
// and file's names matched ignoring letter case; empty when there is none.
QString resolveTemplatePath(const QString& path);

// Reads and parses the template at a path; throws ReportError when it is missing or malformed.
ReportTemplate loadTemplate(const QString& path);

} // namespace platform::report
