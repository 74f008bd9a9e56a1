/*
 * Fills a template with field values and query rows to make HTML, then paints it page by page on a
 * PDF writer or a printer. The constructor compiles the body and gives each field a value; callers
 * then set headings, data source and fields before they ask for html() or paint. html() keeps the
 * filled text, and paint() begins with it. Queries are first rewritten to bound parameters, then
 * run together under one read-only guard on the shared connection. Pages are laid out on the
 * reference device and scaled to the real one. Database and layout failures met on the way are
 * passed on as ReportError.
 */
#include "platform/report/report.h"

#include <algorithm>

#include <QTextDocumentFragment>

#include "platform/core/date_text.h"
#include "platform/core/money.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/report/page_layout.h"
#include "platform/report/reference_device.h"
#include "platform/report/report_error.h"
#include "platform/ui/rtf.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QRegularExpression>
#include <QTextDocument>
#include <QTextLayout>

#include <kainjow/mustache.hpp>

namespace platform::report {
namespace {

using kainjow::mustache::data;
using kainjow::mustache::mustache;

PrinterFactory& printerFactory()
{
    // Built at the first call, so it is ready however early setPrinterFactory() runs. It stays
    // empty until a factory is set, which is what makePrinter() tests.
    static PrinterFactory factory;
    return factory;
}

std::string utf8(const QString& s) { return s.toStdString(); }

// Empty text is false to the body's sections, so {{^Field}} can stand in for it.
data value(const QString& s) { return s.isEmpty() ? data(false) : data(utf8(s)); }

// Tag names are matched ignoring case: the body's tags and the data's keys are both lower-cased.
QString lowerCaseTags(const QString& body)
{
    // The lazy match keeps two tags on one line apart, and a tag may run over a line break. A
    // section mark is captured with the name, so {{#Rows}} becomes {{#rows}}; of {{{Name}}} the
    // third closing brace is copied as plain text after the match.
    static const QRegularExpression tag(QStringLiteral(R"(\{\{(.*?)\}\})"), QRegularExpression::DotMatchesEverythingOption);
    QString out;
    out.reserve(body.size());
    qsizetype last = 0;
    for (auto it = tag.globalMatch(body); it.hasNext();) {
        const auto m = it.next();
        out += QStringView(body).mid(last, m.capturedStart() - last);
        out += QStringLiteral("{{") + m.captured(1).toLower() + QStringLiteral("}}");
        last = m.capturedEnd();
    }
    out += QStringView(body).mid(last);
    return out;
}

QString textOf(const QVariant& v)
{
    if (v.isNull())
        return {};
    switch (v.metaType().id()) {
    case QMetaType::QDate:
        return toMdy(v.toDate());
    case QMetaType::QDateTime:
        return toMdyTime(v.toDateTime());
    default:
        return v.toString();
    }
}

QString formatted(const QVariant& v, std::optional<ColumnFormat> format)
{
    // Null is settled before any format is tried, so an empty column shows as empty text and is
    // never parsed as money or a date.
    if (v.isNull() || !format)
        return textOf(v);
    switch (*format) {
    case ColumnFormat::Money:
        // Text that is no amount is shown as it stands rather than lost.
        if (const auto m = Money::parse(v.toString()))
            return m->formatThousands();
        return v.toString();
    case ColumnFormat::Number: {
        // A quantity read from a decimal column shows as typed: 1, 2.5.
        QString t = v.toString();
        // Only a text with a point loses zeros: 2.50 becomes 2.5 and 1.000 becomes 1, while 100
        // keeps its zeros.
        if (t.contains(QLatin1Char('.'))) {
            while (t.endsWith(QLatin1Char('0')))
                t.chop(1);
            if (t.endsWith(QLatin1Char('.')))
                t.chop(1);
        }
        return t;
    }
    case ColumnFormat::Date:
        return toMdy(fromDatabase(v).date());
    case ColumnFormat::DateTime:
        return toMdyTime(fromDatabase(v));
    case ColumnFormat::Markup: {
        // Rich text is kept as HTML by some forms and as RTF by others.
        const QString markup = v.toString();
        if (!markup.startsWith(QLatin1String("{\\rtf")))
            return QTextDocumentFragment::fromHtml(markup).toPlainText();
        QTextDocument document;
        platform::ui::readRtf(markup, document);
        return document.toPlainText();
    }
    }
    return textOf(v);
}

// A null that still carries a type. Date fields hold a QDateTime here as they do in convert(), and
// bindPlaceholders() looks at the type to tell text from other values, null or not.
QVariant nullOf(FieldType type)
{
    switch (type) {
    case FieldType::Date:
        return QVariant(QMetaType::fromType<QDateTime>());
    case FieldType::Integer:
        return QVariant(QMetaType::fromType<qlonglong>());
    case FieldType::Text:
        break;
    }
    return QVariant(QMetaType::fromType<QString>());
}

// The value a field holds, or nullopt when the field cannot take it.
std::optional<QVariant> convert(FieldType type, const QVariant& value)
{
    if (type == FieldType::Text)
        return QVariant(textOf(value));
    // A blank clears a date or integer field: the result is a typed null, which is a value. Only
    // nullopt means that the field refuses what it was given.
    const bool blank = value.isNull() || (value.metaType().id() == QMetaType::QString && value.toString().trimmed().isEmpty());
    if (blank)
        return nullOf(type);
    if (type == FieldType::Integer) {
        bool ok = false;
        // Going through text makes the whole of it count: "12" is taken, while "12.5", "12 a" and
        // a number too large for qlonglong are refused.
        const qlonglong n = value.toString().trimmed().toLongLong(&ok);
        return ok ? std::optional<QVariant>(n) : std::nullopt;
    }
    QDate d;
    if (value.metaType().id() == QMetaType::QDate)
        d = value.toDate();
    else if (value.metaType().id() == QMetaType::QDateTime)
        d = value.toDateTime().date();
    else {
        // The month-first form is tried before the ISO one, so 2024-03-05 is read only when
        // parseMdy() gives no valid date.
        const QString s = value.toString().trimmed();
        d = parseMdy(s);
        if (!d.isValid())
            d = QDate::fromString(s, Qt::ISODate);
    }
    // Any time of day is dropped. With each date held at midnight, adding one day in
    // boundQueries() gives exactly the start of the next day.
    return d.isValid() ? std::optional<QVariant>(QDateTime(d, QTime(0, 0))) : std::nullopt;
}

bool isWordChar(QChar c) { return c.isLetterOrNumber() || c == '_'; }

// What SQL's TRIM leaves of a text: the spaces at either end go, other blanks stay.
QString trimSpaces(const QString& s)
{
    qsizetype from = 0, to = s.size();
    while (from < to && s[from] == ' ')
        ++from;
    while (to > from && s[to - 1] == ' ')
        --to;
    return s.mid(from, to - from);
}

// Checks that a query is one SELECT and turns its :name placeholders into bound "?".
QString bindPlaceholders(const QString& report, const NamedQuery& q, const std::function<std::optional<QVariant>(const QString&)>& lookup,
                         QVariantList& params)
{
    // One pass from left to right; each branch takes a whole token and leaves `i` on its last
    // character for the loop to step over. Quoted text and comments are taken first, so a colon or
    // semicolon inside them means nothing. A value is appended to `params` together with each "?",
    // so both keep the same order, and a name used twice is bound twice.
    const QString& sql = q.sql;
    // This always throws, so the code after a call to it may rely on the condition it checked,
    // such as a lookup that found a value.
    auto refuse = [&](const QString& why) {
        throw ReportError(QStringLiteral("Report \"%1\": the query %2 %3").arg(report, q.name, why));
    };
    QString out;
    out.reserve(sql.size());
    QString firstWord;
    bool ended = false;
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const QChar c = sql[i];
        // Only blanks may follow the semicolon. This test stands before the branches that skip
        // comments, so a comment there is refused too.
        if (ended && !c.isSpace())
            refuse(QStringLiteral("holds more than one statement; a report runs one SELECT per query."));
        if (c == '\'' || c == '"') {
            const qsizetype start = i;
            // A doubled quote stands for one inside the text: in 'it''s' the pair is stepped over
            // together and the literal ends at the last quote. Leaving the loop without the break
            // means that no closing quote was found.
            for (++i; i < sql.size(); ++i) {
                if (sql[i] == c) {
                    if (i + 1 < sql.size() && sql[i + 1] == c) {
                        ++i;
                        continue;
                    }
                    break;
                }
            }
            if (i >= sql.size())
                refuse(QStringLiteral("has an unclosed quote."));
            out += QStringView(sql).mid(start, i - start + 1);
            continue;
        }
        if (c == '-' && i + 1 < sql.size() && sql[i + 1] == '-') {
            const qsizetype end = sql.indexOf('\n', i);
            // The newline stays in place of the comment, as a space does for a block comment
            // below, so that the words on either side do not run together. A comment on the last
            // line moves `i` to the end and finishes the loop.
            i = end < 0 ? sql.size() : end;
            out += '\n';
            continue;
        }
        if (c == '/' && i + 1 < sql.size() && sql[i + 1] == '*') {
            const qsizetype end = sql.indexOf(QLatin1String("*/"), i + 2);
            if (end < 0)
                refuse(QStringLiteral("has an unclosed comment."));
            i = end + 1;
            out += ' ';
            continue;
        }
        if (c == ';') {
            ended = true;
            continue;
        }
        // Both colons of a cast go together; otherwise the second one in x::date would start a
        // placeholder called date.
        if (c == ':' && i + 1 < sql.size() && sql[i + 1] == ':') {
            out += QLatin1String("::");
            ++i;
            continue;
        }
        // A name begins with a letter or an underscore. The colon of a slice such as a[1:2]
        // therefore falls through and is copied.
        if (c == ':' && i + 1 < sql.size() && (sql[i + 1].isLetter() || sql[i + 1] == '_')) {
            qsizetype j = i + 1;
            while (j < sql.size() && isWordChar(sql[j]))
                ++j;
            const QString name = sql.mid(i + 1, j - i - 1);
            const auto value = lookup(name);
            if (!value)
                refuse(QStringLiteral("names :%1, which is no field of the report.").arg(name));
            params << *value;
            out += '?';
            i = j - 1;
            continue;
        }
        // Tried only at the start of a word, so the end of LTRIM(:Field) is not taken for a TRIM.
        // The first word is left to the SELECT check below.
        if (!firstWord.isNull() && c.isLetter() && (i == 0 || !isWordChar(sql[i - 1]))) {
            // TRIM(:Field) binds the field trimmed: a key column compared with a
            // bare value is compared as its own type, so the server finds its rows
            // through the key's index; the server's TRIM would give plain text.
            static const QRegularExpression trimmed(QStringLiteral(R"(TRIM\s*\(\s*:(\w+)\s*\))"),
                                                    QRegularExpression::CaseInsensitiveOption);
            const auto m = trimmed.match(sql, i, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
            if (m.hasMatch()) {
                const auto value = lookup(m.captured(1));
                if (!value)
                    refuse(QStringLiteral("names :%1, which is no field of the report.").arg(m.captured(1)));
                // Only text is trimmed here. For a date or a whole number nothing has been bound
                // yet: TRIM( is copied letter by letter, and the placeholder branch binds the
                // value when the loop reaches its colon.
                if (value->metaType().id() == QMetaType::QString) {
                    params << (value->isNull() ? *value : QVariant(trimSpaces(value->toString())));
                    out += '?';
                    i = m.capturedEnd() - 1;
                    continue;
                }
            }
        }
        // Runs once, at the first character that is neither blank nor part of a comment. A query
        // opening with WITH or a parenthesis is refused as well; an accepted SELECT is copied
        // letter by letter by the line at the loop's end.
        if (firstWord.isNull() && !c.isSpace()) {
            qsizetype j = i;
            while (j < sql.size() && isWordChar(sql[j]))
                ++j;
            firstWord = sql.mid(i, j - i);
            if (firstWord.compare(QLatin1String("SELECT"), Qt::CaseInsensitive) != 0)
                refuse(QStringLiteral("is not a SELECT; a report only reads."));
        }
        out += c;
    }
    if (firstWord.isNull())
        refuse(QStringLiteral("is empty."));
    return out;
}

// Holds the report's reads inside a read-only transaction that is rolled back,
// on the database its unqualified names belong to. Nothing a query did to the
// session outlives the report: settings go with the rollback, and the server's
// session-level advisory locks are released after it.
class ReadOnlyGuard {
public:
    ReadOnlyGuard(db::Connection& c, const QString& database, int timeoutMs, bool byKey)
        : c_(c), previous_(c.defaultDatabase()), tx_(c, db::Transaction::Mode::Read)
    {
        c_.limitStatementTime(timeoutMs);
        if (byKey)
            c_.keepPlans();
        // An empty name leaves the connection where it is. `switched_` is set only after the
        // change succeeded, so the destructor puts back only what was changed.
        if (!database.isEmpty() && database.compare(previous_, Qt::CaseInsensitive) != 0) {
            c_.setDefaultDatabase(database);
            switched_ = true;
        }
    }
    ~ReadOnlyGuard()
    {
        // The rollback comes first because PostgreSQL takes no other statement in a failed
        // transaction until it is rolled back. A DbError has to be caught here: an exception
        // leaving a destructor ends the program.
        try {
            tx_.rollback();
            if (c_.backend() == db::Backend::PostgreSQL)
                c_.query(QStringLiteral("SELECT pg_advisory_unlock_all()"));
            if (switched_)
                c_.setDefaultDatabase(previous_);
        } catch (const db::DbError&) {
            // The connection is gone; nothing of the report's remains on it.
        }
    }
    ReadOnlyGuard(const ReadOnlyGuard&) = delete;
    ReadOnlyGuard& operator=(const ReadOnlyGuard&) = delete;

private:
    // Members are initialised in the order they are declared, so the former default database is
    // read before the transaction opens.
    db::Connection& c_;
    QString previous_;
    db::Transaction tx_;
    bool switched_ = false;
};

// A text of the footer in `box`, laid out on the reference as the body is:
// a font the painter were given would take the device's resolution, not the reference's.
void drawFooterText(QPainter& p, QPaintDevice& reference, const QFont& font, const QString& text, const QRectF& box, Qt::Alignment align)
{
    QTextLayout layout(text, font, &reference);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    // Right-aligned text ends at the box's right edge, its own width subtracted; any other
    // alignment starts at the left. Half of the spare height goes above the line, which centres it
    // in the box.
    const qreal x = align & Qt::AlignRight ? box.right() - line.naturalTextWidth() : box.left();
    layout.draw(&p, QPointF(x, box.top() + (box.height() - line.height()) / 2));
}

} // namespace

// Holds the parsed body, so that each fill renders it without parsing it again.
struct Report::CompiledBody {
    explicit CompiledBody(const QString& body) : compiled(utf8(body)) {}
    mustache compiled;
};

// The headings are copied from `template_`, since `t` has already been moved from. A default that
// does not convert or a body that does not parse throws here, so a finished report has one value
// per field and a body ready to render.
Report::Report(ReportTemplate t) : template_(std::move(t)), heading1_(template_.heading1), heading2_(template_.heading2)
{
    values_.resize(template_.fields.size());
    for (int i = 0; i < template_.fields.size(); ++i) {
        const ParameterField& f = template_.fields[i];
        if (!f.defaultValue) {
            values_[i] = nullOf(f.type);
            continue;
        }
        const auto v = convert(f.type, *f.defaultValue);
        if (!v)
            throw ReportError(QStringLiteral("Report \"%1\": the default of the field %2 is no value of its type.").arg(name(), f.name));
        values_[i] = *v;
    }
    // Must come before compiling: fill() sets its keys in lower case, and a tag compiled as typed
    // would not find them.
    template_.body = lowerCaseTags(template_.body);
    body_ = std::make_shared<CompiledBody>(template_.body);
    if (!body_->compiled.is_valid())
        throw ReportError(QStringLiteral("Report \"%1\": %2").arg(name(), QString::fromStdString(body_->compiled.error_message())));
}

std::shared_ptr<Report> Report::open(const QString& path) { return std::shared_ptr<Report>(new Report(loadTemplate(path))); }

// Any index but 1 means the second heading, here and in setHeading().
QString Report::heading(int index) const { return index == 1 ? heading1_ : heading2_; }

void Report::setHeading(int index, const QString& text)
{
    (index == 1 ? heading1_ : heading2_) = text;
    invalidate();
}

void Report::setDataSource(std::shared_ptr<db::Connection> connection, const QString& database)
{
    connection_ = std::move(connection);
    database_ = database;
    invalidate();
}

void Report::setParameterValue(int index, const QVariant& value)
{
    if (index < 0 || index >= parameterFieldCount())
        throw ReportError(QStringLiteral("Report \"%1\" has no parameter field %2.").arg(name()).arg(index));
    const ParameterField& f = template_.fields[index];
    // Converted before anything is stored, so a refused value leaves the field as it was.
    const auto v = convert(f.type, value);
    if (!v) {
        const char* expected = f.type == FieldType::Date ? "a date (mm/dd/yyyy)" : "a whole number";
        throw ReportError(QStringLiteral("Report \"%1\": the parameter field %2 (%3) cannot take the value \"%4\"; it needs %5.")
                              .arg(name())
                              .arg(index)
                              .arg(f.name, textOf(value), QLatin1String(expected)));
    }
    values_[index] = *v;
    invalidate();
}

// The field's own value, without what it may take from others. An index out of range gives an
// invalid QVariant here, where setParameterValue() throws.
QVariant Report::parameterValue(int index) const { return values_.value(index); }

// A field left blank borrows from the fields it names, in the order it names them, and the first
// with any text wins. Only fields before it are searched, so the recursion ends even if two fields
// name each other. If field 2 takes from field 1 and that from field 0, a value in field 0 reaches
// both. With nothing to borrow, its own blank is returned.
QVariant Report::fieldValue(int index) const
{
    const QVariant& own = values_[index];
    if (!textOf(own).isEmpty())
        return own;
    for (const QString& other : template_.fields[index].takesFrom)
        for (int j = 0; j < index; ++j)
            if (template_.fields[j].name.compare(other, Qt::CaseInsensitive) == 0 && !textOf(fieldValue(j)).isEmpty())
                return fieldValue(j);
    return own;
}

const QString& Report::html()
{
    // Null, not empty, marks a text not filled yet, so a report that comes out empty is not read
    // again. If fill() throws, this stays null and the next call tries once more.
    if (!html_.isNull())
        return html_;
    try {
        html_ = fill();
    } catch (const db::DbError& e) {
        // The server's clock or the read-only transaction: the report's own failure all the same.
        throw ReportError(QStringLiteral("Report \"%1\" could not read its data: %2").arg(name(), e.description()));
    }
    return html_;
}

QList<Report::BoundQuery> Report::boundQueries() const
{
    auto lookup = [this](const QString& placeholder) -> std::optional<QVariant> {
        for (int i = 0; i < template_.fields.size(); ++i) {
            const ParameterField& f = template_.fields[i];
            const QVariant v = fieldValue(i);
            if (placeholder.compare(f.name, Qt::CaseInsensitive) == 0)
                return v;
            // For a date field Until holding 03/05, :Until_next binds 03/06 at midnight, so a
            // query asking for less than that takes in all of 03/05 whatever the time. A null date
            // stays null.
            if (f.type == FieldType::Date && placeholder.compare(f.name + QStringLiteral("_next"), Qt::CaseInsensitive) == 0)
                return v.isNull() ? v : QVariant(v.toDateTime().addDays(1));
        }
        // No such field, which makes the query refused; a field that is merely blank returns its
        // null and is bound.
        return std::nullopt;
    };
    QList<BoundQuery> bound;
    for (const NamedQuery& q : template_.queries) {
        BoundQuery b{q.name, {}, {}};
        b.sql = bindPlaceholders(name(), q, lookup, b.params);
        bound << std::move(b);
    }
    return bound;
}

QList<QPair<QString, db::Rows>> Report::readQueries()
{
    if (!template_.queries.isEmpty() && !connection_)
        throw ReportError(QStringLiteral("Report \"%1\" has no database connection to read from.").arg(name()));
    QList<QPair<QString, db::Rows>> read;
    if (template_.queries.isEmpty())
        return read;
    // Bound before the transaction opens, so a query refused for its text or its names throws
    // without anything having been run.
    const QList<BoundQuery> bound = boundQueries();
    // A paper reads its result by its keys, the same plans for every result;
    // a report over dates is planned for its range each time.
    const bool byKey = std::none_of(template_.fields.begin(), template_.fields.end(),
                                    [](const ParameterField& f) { return f.type == FieldType::Date; });
    // At most two rounds. The guard sits in a block of its own so that its destructor has rolled
    // back before the next round opens a new transaction. On the second round a stale plan is
    // reported like any other failure.
    for (int attempt = 1;; ++attempt) {
        bool again = false;
        {
            ReadOnlyGuard guard(*connection_, database_, queryTimeoutMs_, byKey);
            for (const BoundQuery& q : bound) {
                try {
                    read.append({q.name, connection_->querySingle(q.sql, q.params)});
                } catch (const db::DbError& e) {
                    // The connection forgot the stale statement, and the server
                    // aborted the transaction: the reads begin again in a new one.
                    again = attempt == 1 && (e.kind() == db::DbError::Kind::PlanChanged || e.kind() == db::DbError::Kind::StatementGone);
                    if (!again)
                        throw ReportError(QStringLiteral("Report \"%1\": the query %2 failed: %3").arg(name(), q.name, e.description()));
                    break;
                }
            }
        }
        if (!again)
            return read;
        // All results must come from one transaction, and rows kept from the first round would
        // stand in the list twice.
        read.clear();
    }
}

QList<QPair<QString, QStringList>> Report::queryColumns()
{
    QList<QPair<QString, QStringList>> columns;
    // The queries really run, with the current field values, even though only the column names are
    // kept.
    for (const auto& [query, rows] : readQueries())
        columns.append({query, rows.columns()});
    return columns;
}

QString Report::fill()
{
    // The column's name alone decides, whichever query it comes from, and the first match in the
    // template wins.
    auto formatOf = [this](const QString& column) -> std::optional<ColumnFormat> {
        for (const auto& [c, f] : template_.formats)
            if (c.compare(column, Qt::CaseInsensitive) == 0)
                return f;
        return std::nullopt;
    };

    const QList<QPair<QString, db::Rows>> read = readQueries();
    data root;
    // Kept in the report because paint() prints it in the footer: the body's {{reportdate}} and
    // the "Printed" line then show the same moment.
    reportDate_ = connection_ ? connection_->serverNow() : QDateTime::currentDateTime();
    root.set("heading1", value(heading1_));
    root.set("heading2", value(heading2_));
    root.set("title", value(template_.title));
    root.set("reportdate", value(toMdyTime(reportDate_)));
    for (int i = 0; i < template_.fields.size(); ++i) {
        // Date fields are held as a QDateTime at midnight, for which textOf() would pick the form
        // with a time; the date part is taken instead.
        const QVariant v = fieldValue(i);
        root.set(utf8(template_.fields[i].name.toLower()),
                 value(template_.fields[i].type == FieldType::Date ? toMdy(v.toDate()) : textOf(v)));
    }
    for (const auto& [query, rows] : read) {
        // Worked out once per query and indexed by column, so that the rows below need no search
        // by name.
        QVector<std::optional<ColumnFormat>> formats;
        std::vector<std::string> keys;
        for (const QString& column : rows.columns()) {
            formats << formatOf(column);
            keys.push_back(utf8(column.toLower()));
        }
        // Set even when the query found no rows: an empty list counts as false in mustache, so
        // {{#query}} shows nothing and {{^query}} can say so.
        data list(data::type::list);
        for (int r = 0; r < rows.size(); ++r) {
            data row;
            for (int c = 0; c < rows.columns().size(); ++c)
                row.set(keys[size_t(c)], value(formatted(rows.value(r, c), formats[c])));
            list.push_back(row);
        }
        root.set(utf8(query.toLower()), list);
    }
    mustache& body = body_->compiled;
    const std::string filled = body.render(root);
    // The constructor checked the parsing; this checks what the rendering itself reports.
    if (!body.is_valid())
        throw ReportError(QStringLiteral("Report \"%1\": %2").arg(name(), QString::fromStdString(body.error_message())));
    const QString html = QString::fromStdString(filled);
    // html() takes null for "not filled", so an empty result must not be null.
    return html.isNull() ? QStringLiteral("") : html;
}

Pages Report::paint(QPagedPaintDevice& device)
{
    // Comes first, since filling sets `reportDate_` for the footer and may throw before the device
    // is touched.
    const QString& content = html();
    const QPageLayout page(QPageSize(template_.pageSize), template_.orientation, template_.marginsMm, QPageLayout::Millimeter);
    // The layout is set and then read back from the device for the reference, so the pages follow
    // what the device took on, even where that differs from `page`.
    device.setPageLayout(page);
    // Laid out once on the reference, whatever the device, and painted scaled to it.
    ReferenceDevice reference(device.pageLayout());
    const QRectF area = reference.paintRect();

    QFont footerFont(QStringLiteral("Sans Serif"), 8);
    const QFontMetricsF fm(footerFont, &reference);
    // Two lines are kept free at the bottom: the lower for the text, the upper for the rule, which
    // runs through its middle. With a line of 200 and an area of 12000, the body gets 11600, the
    // rule lies at 11700 and the text starts at 11800.
    const qreal footerHeight = fm.height() * 2;

    const qreal pageHeight = area.height() - footerHeight;
    std::unique_ptr<PageLayout> laidOut;
    try {
        laidOut = std::make_unique<PageLayout>(content, reference, QSizeF(area.width(), pageHeight), QFont(QStringLiteral("Sans Serif"), 10));
    } catch (const LayoutRefused& e) {
        throw ReportError(QStringLiteral("Report \"%1\" cannot be laid out: %2").arg(name(), e.reason()));
    }
    const PageLayout& layout = *laidOut;
    Pages pages;
    pages.count = layout.pageCount();
    pages.headings = layout.headings();

    // Begun only once the layout stands, so a refused one sends nothing to the device, and the
    // page count is known for the first footer.
    QPainter p;
    if (!p.begin(&device))
        throw ReportError(QStringLiteral("Report \"%1\" could not be sent to its printer or file.").arg(name()));
    // From here on everything is drawn in the reference's units. On a device of 300 dpi the factor
    // is 0.25, so 1200 units make 300 dots, one inch on both.
    const QPointF scale = ReferenceDevice::scaleTo(device);
    p.scale(scale.x(), scale.y());
    const QString printed = QStringLiteral("Printed %1").arg(toMdyTime(reportDate_));
    // One dot of the device, as the footer's rule has always been drawn.
    QPen rule(Qt::black, 1);
    // Cosmetic keeps the width out of the scaling, which at 300 dpi would leave a quarter of a
    // dot.
    rule.setCosmetic(true);
    // The painter opens on the first page, so a new page is asked for only before each later one
    // and none is left blank at the end.
    for (int i = 0; i < pages.count; ++i) {
        if (i > 0)
            device.newPage();
        // Whatever painting the body changes in the painter, such as its origin or clip, is undone
        // before the footer is drawn.
        p.save();
        layout.paintPage(p, i);
        p.restore();
        const QRectF footer(0, area.height() - fm.height(), area.width(), fm.height());
        p.setPen(rule);
        p.drawLine(QPointF(0, footer.top() - fm.height() / 2), QPointF(area.width(), footer.top() - fm.height() / 2));
        drawFooterText(p, reference, footerFont, printed, footer, Qt::AlignLeft);
        drawFooterText(p, reference, footerFont, QStringLiteral("Page %1 of %2").arg(i + 1).arg(pages.count), footer, Qt::AlignRight);
    }
    p.end();
    return pages;
}

Pages Report::savePdf(const QString& fileName)
{
    QPdfWriter writer(fileName);
    // Set before painting, which reads it for the scale. It changes how finely the file is drawn,
    // not where its pages break.
    writer.setResolution(300);
    writer.setTitle(template_.title.isEmpty() ? name() : template_.title);
    writer.setCreator(QStringLiteral("QUELLIX Cardiology"));
    return paint(writer);
}

Pages Report::print(QPrinter& printer)
{
    if (!printer.isValid())
        throw ReportError(QStringLiteral("Report \"%1\" could not be printed: no printer is set up on this workstation.").arg(name()));
    // The name has to be set before paint() begins the job.
    printer.setDocName(template_.title.isEmpty() ? name() : template_.title);
    return paint(printer);
}

// Replaces the former factory; an empty one brings back the plain printer of makePrinter().
void setPrinterFactory(PrinterFactory factory) { printerFactory() = std::move(factory); }

std::unique_ptr<QPrinter> makePrinter()
{
    // The first call fetches the stored factory, the second runs it.
    if (printerFactory())
        return printerFactory()();
    return std::make_unique<QPrinter>(QPrinter::HighResolution);
}

} // namespace platform::report
