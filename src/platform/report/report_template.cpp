/*
 * Turns a template file into a ReportTemplate: header lines up to "---" become settings, fields,
 * formats and queries, and the rest is kept as body text. loadTemplate drives it: the path is
 * resolved, the file read and parsed by parseTemplate, then includeShared merges shared queries
 * and splices partials into the body. parseTemplate works on text alone, so it records "use" lines
 * but opens no files. Each file read on the way is also collected with its bytes, which lets a
 * process-wide cache decide whether an earlier result still holds. Problems found on the way are
 * thrown as ReportError, and a template enters the cache after the whole load has succeeded.
 */
#include "platform/report/report_template.h"

#include "platform/core/person_name.h"
#include "platform/report/report_error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QRegularExpression>
#include <algorithm>

namespace platform::report {
namespace {

// Holds the folder given to setReportsFolder. Callers get a reference to the function's static, so
// they read and write the same string; while it is empty, reportsFolder uses its default.
QString& folderOverride()
{
    static QString folder;
    return folder;
}

// The line is counted from 1 within the text being parsed. Because this never returns, the parsers
// can go on after a call to it as if the check had passed.
[[noreturn]] void fail(const QString& name, int line, const QString& what)
{
    throw ReportError(QStringLiteral("Report \"%1\", line %2: %3").arg(name).arg(line).arg(what));
}

// An exact match wins, so on a case-sensitive disk "a.rpt" is preferred to "A.rpt" when both
// exist. Files and folders are both considered, as the resolver uses this for either; the result
// is empty when nothing matches.
QString matchIgnoringCase(const QDir& dir, const QString& entry)
{
    if (dir.exists(entry))
        return dir.filePath(entry);
    const QStringList names = dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    for (const QString& n : names)
        if (n.compare(entry, Qt::CaseInsensitive) == 0)
            return dir.filePath(n);
    return {};
}

std::optional<QPageSize::PageSizeId> pageSizeNamed(const QString& word)
{
    const QString w = word.toLower();
    if (w == QLatin1String("a4"))
        return QPageSize::A4;
    if (w == QLatin1String("letter"))
        return QPageSize::Letter;
    if (w == QLatin1String("legal"))
        return QPageSize::Legal;
    return std::nullopt;
}

void parsePage(ReportTemplate& t, int line, const QString& value)
{
    const QStringList words = value.split(' ', Qt::SkipEmptyParts);
    if (words.isEmpty() || words.size() > 2 || !pageSizeNamed(words[0]))
        fail(t.name, line, QStringLiteral("the page must be A4, Letter or Legal, then portrait or landscape."));
    // The dereference relies on the check above having refused unknown sizes. When the orientation
    // word is left out, the template keeps the orientation it started with.
    t.pageSize = *pageSizeNamed(words[0]);
    if (words.size() == 2) {
        const QString o = words[1].toLower();
        if (o == QLatin1String("landscape"))
            t.orientation = QPageLayout::Landscape;
        else if (o != QLatin1String("portrait"))
            fail(t.name, line, QStringLiteral("the orientation must be portrait or landscape."));
    }
}

void parseMargins(ReportTemplate& t, int line, const QString& value)
{
    QList<double> mm;
    for (const QString& w : value.split(' ', Qt::SkipEmptyParts)) {
        bool ok = false;
        const double v = w.toDouble(&ok);
        if (!ok || v < 0 || v > 100)
            fail(t.name, line, QStringLiteral("margins are millimetres between 0 and 100."));
        mm << v;
    }
    if (mm.size() == 1)
        t.marginsMm = QMarginsF(mm[0], mm[0], mm[0], mm[0]);
    else if (mm.size() == 4)
        t.marginsMm = QMarginsF(mm[3], mm[0], mm[1], mm[2]);
    else
        fail(t.name, line, QStringLiteral("give one margin, or four: top right bottom left."));
}

void parseField(ReportTemplate& t, int line, const QString& name, const QString& value)
{
    // Group 1 is the type and group 2 whatever follows "=". "date = :From" gives "date" and
    // ":From"; a plain "date" leaves group 2 uncaptured, so the field has neither a default nor
    // fields to take from.
    static const QRegularExpression re(QStringLiteral(R"(^(\w+)\s*(?:=\s*(.*))?$)"));
    const auto m = re.match(value);
    if (!m.hasMatch())
        fail(t.name, line, QStringLiteral("a field reads \"field Name: text|date|integer [= default]\"."));
    ParameterField f;
    f.name = name;
    const QString type = m.captured(1).toLower();
    if (type == QLatin1String("date"))
        f.type = FieldType::Date;
    else if (type == QLatin1String("integer"))
        f.type = FieldType::Integer;
    else if (type != QLatin1String("text"))
        fail(t.name, line, QStringLiteral("the field %1 has the unknown type %2.").arg(name, m.captured(1)));
    // Tells references from a literal default: ":From or :Start" is a list of fields to take a
    // value from, in that order, while "From" is the default text itself.
    static const QRegularExpression fieldList(QStringLiteral(R"(^:\w+(\s+or\s+:\w+)*$)"));
    if (m.hasCaptured(2) && fieldList.match(m.captured(2).trimmed()).hasMatch()) {
        for (const QString& other : m.captured(2).split(QStringLiteral(" or "), Qt::SkipEmptyParts)) {
            const QString earlier = other.trimmed().mid(1);
            // The new field is appended at the end of this function, so it cannot name itself or a
            // later one. References therefore point backwards and can form no cycle.
            const bool known = std::any_of(t.fields.cbegin(), t.fields.cend(),
                                           [&](const ParameterField& e) { return e.name.compare(earlier, Qt::CaseInsensitive) == 0; });
            if (!known)
                fail(t.name, line, QStringLiteral("the field %1 takes the value of %2, which is no earlier field.").arg(name, earlier));
            f.takesFrom << earlier;
        }
    } else if (m.hasCaptured(2)) {
        f.defaultValue = m.captured(2).trimmed();
    }
    for (const ParameterField& other : t.fields)
        if (other.name.compare(name, Qt::CaseInsensitive) == 0)
            fail(t.name, line, QStringLiteral("the field %1 is listed twice.").arg(name));
    t.fields << f;
}

void parseFormat(ReportTemplate& t, int line, const QString& column, const QString& value)
{
    const QString v = value.toLower();
    if (v == QLatin1String("money"))
        t.formats.append({column, ColumnFormat::Money});
    else if (v == QLatin1String("number"))
        t.formats.append({column, ColumnFormat::Number});
    else if (v == QLatin1String("date"))
        t.formats.append({column, ColumnFormat::Date});
    else if (v == QLatin1String("datetime"))
        t.formats.append({column, ColumnFormat::DateTime});
    else if (v == QLatin1String("markup"))
        t.formats.append({column, ColumnFormat::Markup});
    else
        fail(t.name, line, QStringLiteral("a column format is money, number, date, datetime or markup."));
}

void refuseUnescaped(const QString& name, const QString& body)
{
    // Called for the template's own body and again once partials are in, since their text was not
    // there the first time.
    if (body.contains(QLatin1String("{{{")) || body.contains(QLatin1String("{{&")))
        throw ReportError(QStringLiteral("Report \"%1\": unescaped values ({{{ }}} or {{& }}) are not allowed.").arg(name));
}

} // namespace

ReportTemplate parseTemplate(const QString& name, const QString& text)
{
    ReportTemplate t;
    t.name = name;
    const QStringList lines = text.split('\n');
    // Splits a header line into key, optional name and value: "field From: date" gives "field",
    // "From", "date", and "title: Sales" leaves the name empty.
    static const QRegularExpression keyed(QStringLiteral(R"(^(\w+)(?:\s+(\w+))?\s*:\s*(.*)$)"));
    NamedQuery* query = nullptr;
    qsizetype bodyStart = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const int lineNo = int(i + 1);
        QString line = lines[i];
        if (line.endsWith('\r'))
            line.chop(1);
        // Tested before query continuation, so a line holding just "---" ends the header even when
        // it is indented under a query.
        if (line.trimmed() == QLatin1String("---")) {
            bodyStart = i + 1;
            break;
        }
        // Indented lines below a query belong to its SQL, including those starting with "#". An
        // empty line or one that starts in the first column ends the query, and an indented line
        // after that is no longer SQL.
        if (query && !line.isEmpty() && line[0].isSpace()) {
            query->sql += (query->sql.isEmpty() ? QString() : QStringLiteral("\n")) + line.trimmed();
            continue;
        }
        query = nullptr;
        if (line.trimmed().isEmpty() || line.trimmed().startsWith('#'))
            continue;
        const auto m = keyed.match(line);
        if (!m.hasMatch())
            fail(name, lineNo, QStringLiteral("cannot read \"%1\".").arg(line.trimmed()));
        const QString key = m.captured(1).toLower();
        const QString arg = m.captured(2);
        const QString value = m.captured(3).trimmed();
        if (key == QLatin1String("use") && arg.isEmpty()) {
            t.uses << value;
            continue;
        }
        const bool named = key == QLatin1String("field") || key == QLatin1String("query") || key == QLatin1String("format");
        // The three named keys need a name and the others must not have one: "query: select 1" and
        // "title Main: Sales" are both refused here.
        if (named != !arg.isEmpty())
            fail(name, lineNo, QStringLiteral("cannot read \"%1\".").arg(line.trimmed()));
        if (key == QLatin1String("title"))
            t.title = value;
        else if (key == QLatin1String("page"))
            parsePage(t, lineNo, value);
        else if (key == QLatin1String("margins"))
            parseMargins(t, lineNo, value);
        else if (key == QLatin1String("heading1"))
            t.heading1 = value;
        else if (key == QLatin1String("heading2"))
            t.heading2 = value;
        else if (key == QLatin1String("field"))
            parseField(t, lineNo, arg, value);
        else if (key == QLatin1String("format"))
            parseFormat(t, lineNo, arg, value);
        else if (key == QLatin1String("query")) {
            for (const NamedQuery& q : t.queries)
                if (q.name.compare(arg, Qt::CaseInsensitive) == 0)
                    fail(name, lineNo, QStringLiteral("the query %1 is listed twice.").arg(arg));
            t.queries.append({arg, value});
            // This pointer into the list stays valid only while nothing is appended to t.queries;
            // it is cleared before another header line can add a query.
            query = &t.queries.last();
        } else
            fail(name, lineNo, QStringLiteral("unknown setting \"%1\".").arg(m.captured(1)));
    }
    if (bodyStart < 0)
        throw ReportError(QStringLiteral("Report \"%1\" has no body: its header must end with a line \"---\".").arg(name));
    static const QRegularExpression personName(QStringLiteral(R"(\bPERSON_NAME\(\s*(\w+)\s*(,\s*NO_MIDDLE\s*)?\))"));
    for (NamedQuery& q : t.queries) {
        if (q.sql.trimmed().isEmpty())
            throw ReportError(QStringLiteral("Report \"%1\": the query %2 is empty.").arg(name, q.name));
        // Each replacement shifts the text behind it, so the search runs again on the new SQL from
        // where the replaced call began. PERSON_NAME(p) passes true as the second argument,
        // PERSON_NAME(p, NO_MIDDLE) passes false.
        for (auto m = personName.match(q.sql); m.hasMatch(); m = personName.match(q.sql, m.capturedStart()))
            q.sql.replace(m.capturedStart(), m.capturedLength(), platform::personNameSql(m.captured(1), !m.hasCaptured(2)));
    }
    // Only the header loop strips a trailing carriage return, and it does so on a copy, so body
    // lines keep theirs.
    t.body = lines.mid(bodyStart).join('\n');
    refuseUnescaped(name, t.body);
    return t;
}

QString reportsFolder()
{
    if (!folderOverride().isEmpty())
        return folderOverride();
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Reports"));
}

void setReportsFolder(const QString& folder) { folderOverride() = folder; }

QString reportPath(const QString& fileName) { return QDir(reportsFolder()).filePath(fileName); }

// Backslashes are accepted as separators. Case is ignored in the file name and in the folder
// directly holding it; folders above that must match as the file system requires. With
// /app/Reports/sales.rpt on a case-sensitive disk, "/app/REPORTS/Sales.rpt" is found but
// "/APP/Reports/sales.rpt" is not. The result is empty when there is no such file.
QString resolveTemplatePath(const QString& path)
{
    QString p = path;
    p.replace('\\', '/');
    if (QFileInfo(p).isFile())
        return p;
    const QFileInfo info(p);
    QString folder = info.path();
    if (!QDir(folder).exists()) {
        const QFileInfo folderInfo(folder);
        folder = matchIgnoringCase(QDir(folderInfo.path()), folderInfo.fileName());
        if (folder.isEmpty())
            return {};
    }
    const QString file = matchIgnoringCase(QDir(folder), info.fileName());
    // An empty match and a folder of that name both fail isFile, so both come back as not found.
    return QFileInfo(file).isFile() ? file : QString();
}

namespace {

// The files a template was made of, with what each held.
using Files = QList<QPair<QString, QByteArray>>;

QString readTemplateFile(const QString& name, const QString& found, Files& read)
{
    QFile f(found);
    if (!f.open(QIODevice::ReadOnly))
        throw ReportError(QStringLiteral("Report \"%1\" cannot be read: %2").arg(name, f.errorString()));
    // The raw bytes are kept rather than the decoded text, because loadTemplate compares them with
    // the file's bytes later.
    read.append({found, f.readAll()});
    return QString::fromUtf8(read.last().second);
}

// partials/NAME.EXT beside the template, found ignoring case.
QString readPartial(const QString& name, const QString& templatePath, const QString& partial, const char* ext, Files& read)
{
    // The path passed in is the main template's even for nested partials, so they all come from
    // one partials folder.
    const QString path = QFileInfo(templatePath).dir().filePath(QStringLiteral("partials/%1.%2").arg(partial, QLatin1String(ext)));
    const QString found = resolveTemplatePath(path);
    if (found.isEmpty())
        throw ReportError(QStringLiteral("Report \"%1\": the partial %2.%3 was not found.").arg(name, partial, QLatin1String(ext)));
    return readTemplateFile(name, found, read);
}

// Brings the shared queries and the partials into the template.
void includeShared(ReportTemplate& t, const QString& templatePath, Files& read)
{
    for (const QString& use : t.uses) {
        // A shared file goes through the same parser and so needs its own "---" line. Its queries
        // and formats are taken over; its fields, headings, body and own "use" lines are not.
        const ReportTemplate shared = parseTemplate(t.name, readPartial(t.name, templatePath, use, "rpt", read));
        for (const NamedQuery& q : shared.queries) {
            // The list grows as shared queries are added, so this also catches a name that two
            // shared files have in common.
            for (const NamedQuery& own : t.queries)
                if (own.name.compare(q.name, Qt::CaseInsensitive) == 0)
                    throw ReportError(QStringLiteral("Report \"%1\": the query %2 is listed twice.").arg(t.name, q.name));
            t.queries << q;
        }
        t.formats << shared.formats;
    }
    static const QRegularExpression include(QStringLiteral(R"(\{\{>\s*(\w+)\s*\}\})"));
    // Partials may include partials, but not without end.
    int included = 0;
    // Searching again from the start of the inserted text is what expands includes inside a
    // partial. The limit counts inclusions over the whole body, not their depth: the 101st throws.
    for (auto m = include.match(t.body); m.hasMatch(); m = include.match(t.body, m.capturedStart())) {
        if (++included > 100)
            throw ReportError(QStringLiteral("Report \"%1\": the partial %2 includes itself.").arg(t.name, m.captured(1)));
        t.body.replace(m.capturedStart(), m.capturedLength(), readPartial(t.name, templatePath, m.captured(1), "html", read));
    }
    refuseUnescaped(t.name, t.body);
}

} // namespace

ReportTemplate loadTemplate(const QString& path)
{
    const QString name = QFileInfo(QString(path).replace('\\', '/')).fileName();
    const QString found = resolveTemplatePath(path);
    if (found.isEmpty())
        throw ReportError(QStringLiteral("Report \"%1\" was not found in %2.").arg(name, QFileInfo(QString(path).replace('\\', '/')).path()));
    // A paper printed again is not parsed again while its files hold what they held;
    // they are compared whole, as a file rewritten at once may keep its time.
    struct Parsed {
        ReportTemplate t;
        // Holds the template and each shared file and partial, so a change in any of them causes a
        // new parse.
        Files files;
    };
    static QMutex guard;
    static QHash<QString, Parsed> parsed;
    // Held until the function returns, file reading included, so concurrent loads wait for each
    // other and the cache entry cannot change while it is compared.
    const QMutexLocker lock(&guard);
    if (const auto it = parsed.constFind(found); it != parsed.cend()) {
        const bool unchanged = std::all_of(it->files.cbegin(), it->files.cend(), [](const QPair<QString, QByteArray>& file) {
            QFile f(file.first);
            // A file that can no longer be opened counts as changed, which leads to a fresh load
            // and its error.
            return f.open(QIODevice::ReadOnly) && f.readAll() == file.second;
        });
        if (unchanged)
            return it->t;
    }
    Files read;
    ReportTemplate t = parseTemplate(QFileInfo(found).fileName(), readTemplateFile(name, found, read));
    includeShared(t, found, read);
    // Reached only when nothing above threw. It replaces an outdated entry for the same resolved
    // path.
    parsed.insert(found, {t, read});
    return t;
}

} // namespace platform::report
