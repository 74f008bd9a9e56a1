// Printing each stored result's paper (every template read by request number)
// to PDF over a log book of 1,000,000 results, against plain text of the
// same number of pages through the same engine. Each result's paper must
// take under 3 times its plain text ("ratio").
#include "bench_data.h"
#include "platform/db/error.h"
#include "platform/report/report.h"
#include "support/workstation.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <map>
#include <set>

namespace {

using platform::db::Backend;
using platform::report::Report;

constexpr int kResults = 1000000;
const QString kMeasured = QStringLiteral("500000");
const QString kReports = QStringLiteral(QUELLIX_SOURCE_DIR "/Reports");

struct PrintBook {
    explicit PrintBook(Backend backend) : ws(support::onBackend(backend))
    {
        auto& c = ws.db();
        platform::db::Transaction tx(c);
        bench::fillResultLogBook(c, {"HS001", "RESULT", "", 200000, kResults});
        tx.commit();
        if (backend == Backend::PostgreSQL)
            c.executeDirect(QStringLiteral("ANALYZE"));
    }

    // Gives the measured request a row in each table of the template's queries
    // that is kept by request number, every column holding what it can take of
    // a line of findings, so that the paper shows a full result.
    void fillResult(const Report& report)
    {
        auto& c = ws.db();
        static const QRegularExpression table(QStringLiteral(R"(\b(\w+\.\.tb\w+))"));
        for (const auto& q : report.reportTemplate().queries)
            for (const auto& m : table.globalMatch(q.sql)) {
                const QString name = m.captured(1);
                if (!filled.insert(name.toLower()).second)
                    continue;
                QStringList columns;
                try {
                    columns = c.query(QStringLiteral("SELECT * FROM %1 WHERE 1 = 0").arg(name)).columns();
                } catch (const platform::db::DbError&) {
                    continue;
                }
                if (!columns.contains(QLatin1String("RequestNum"), Qt::CaseInsensitive) || name.contains(QLatin1String("tbHrtMaster"), Qt::CaseInsensitive)
                    || name.contains(QLatin1String("tbHrtLogBook"), Qt::CaseInsensitive))
                    continue;
                try {
                    c.execute(QStringLiteral("INSERT INTO %1 (RequestNum) VALUES (?)").arg(name), {kMeasured});
                } catch (const platform::db::DbError&) {
                    continue; // a table whose other columns must be given: it stays empty
                }
                for (const QString& column : columns) {
                    if (column.compare(QLatin1String("RequestNum"), Qt::CaseInsensitive) == 0)
                        continue;
                    const QString update = QStringLiteral("UPDATE %1 SET %2 = ? WHERE RequestNum = ?").arg(name, column);
                    for (const QVariant& value : {QVariant(QStringLiteral("Within normal limits, no abnormal finding.")), QVariant(QStringLiteral("1")),
                                                  QVariant(bench::firstDay())}) {
                        try {
                            c.execute(update, {value, kMeasured});
                            break;
                        } catch (const platform::db::DbError&) {
                        }
                    }
                }
            }
    }

    support::Workstation ws;
    std::set<QString> filled;
};

// Milliseconds to open a template and save it as a PDF, and its pages.
std::pair<double, int> printOnce(const QString& path, const std::shared_ptr<platform::db::Connection>& c, const QString& pdf)
{
    QElapsedTimer t;
    t.start();
    auto report = Report::open(path);
    report->setDataSource(c, QStringLiteral("CARDIO"));
    for (int i = 0; i < report->parameterFieldCount(); ++i) {
        const QString field = report->parameterField(i).name;
        if (field.compare(QLatin1String("RequestNum"), Qt::CaseInsensitive) == 0)
            report->setParameterValue(i, kMeasured);
        else if (field.startsWith(QLatin1String("Hospital"), Qt::CaseInsensitive))
            report->setParameterValue(i, field.toUpper());
    }
    const int pages = report->savePdf(pdf).count;
    return {double(t.nsecsElapsed()) / 1e6, pages};
}

// Templates of plain paragraphs that fill their pages, one per page count.
class PlainText {
public:
    // The template of as many paragraphs as `pages` full pages hold.
    QString templateOf(int pages, const std::shared_ptr<platform::db::Connection>& c)
    {
        auto& path = paths_[pages];
        if (!path.isEmpty())
            return path;
        path = dir_.filePath(QStringLiteral("Plain%1.RPT").arg(pages));
        int low = 1, high = 80 * pages; // the most lines that give `pages` pages lie between
        while (low < high) {
            const int lines = (low + high + 1) / 2;
            write(path, lines);
            if (printOnce(path, c, pdf()).second <= pages)
                low = lines;
            else
                high = lines - 1;
        }
        write(path, low);
        return path;
    }
    QString pdf() const { return dir_.filePath(QStringLiteral("paper.pdf")); }

private:
    static void write(const QString& path, int lines)
    {
        QString text = QStringLiteral("title: Plain Text\npage: Letter portrait\n---\n");
        for (int i = 0; i < lines; ++i)
            text += QStringLiteral("<p>Line %1 of plain text, as a typed result reads it on its paper.</p>\n").arg(i + 1);
        QFile f(path);
        if (f.open(QIODevice::WriteOnly))
            f.write(text.toUtf8());
    }
    QTemporaryDir dir_;
    std::map<int, QString> paths_;
};

void PrintStoredResult(benchmark::State& state, Backend backend, const QString& file)
{
    PrintBook* book = bench::filledOneAtATime<PrintBook>(state, backend);
    if (!book)
        return;
    static PlainText plain;
    const auto c = book->ws.connection();
    const QString path = QDir(kReports).filePath(file);
    book->fillResult(*Report::open(path));
    double ms = 0;
    int pages = 0;
    for (auto _ : state)
        std::tie(ms, pages) = printOnce(path, c, plain.pdf());
    const double plainMs = printOnce(plain.templateOf(pages, c), c, plain.pdf()).first;
    state.counters["pages"] = pages;
    state.counters["plain_ms"] = plainMs;
    state.counters["ratio"] = ms / plainMs;
}

// Every template that prints one stored result: it reads it by its request number.
QStringList resultTemplates()
{
    QStringList found;
    const QDir dir(kReports);
    for (const QString& file : dir.entryList({QStringLiteral("*.rpt")}, QDir::Files, QDir::Name | QDir::IgnoreCase)) {
        QFile f(dir.filePath(file));
        if (f.open(QIODevice::ReadOnly) && f.readAll().contains("field RequestNum:"))
            found << file;
    }
    return found;
}

[[maybe_unused]] const bool registered = [] {
    for (const auto& [backend, name] : {std::pair{Backend::SQLite, "SQLite"}, std::pair{Backend::PostgreSQL, "PostgreSQL"}})
        for (const QString& file : resultTemplates())
            benchmark::RegisterBenchmark(QStringLiteral("PrintStoredResult/%1/%2").arg(QLatin1String(name), file).toStdString().c_str(),
                                         [backend, file](benchmark::State& state) { PrintStoredResult(state, backend, file); })
                ->Unit(benchmark::kMillisecond)
                ->Iterations(1)
                ->Repetitions(5)
                ->ReportAggregatesOnly(true);
    return true;
}();

} // namespace
