// Rendering a report of 1,000 rows (about 20 pages) to PDF, queries included;
// and four papers a clerk prints often, each laid out, painted and written
// to PDF from its filled text, against the plain text of its own pages
// (Paper/NAME against Paper/NAME/plain), so that what its tables cost over
// running text of the same words can be read off.
#include "bench_data.h"
#include "platform/report/report.h"
#include "platform/report/report_template.h"
#include "support/test_database.h"

#include <QFile>
#include <QFontMetricsF>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <stdexcept>

namespace {

using platform::db::Backend;
using platform::report::Report;

// Measures report rendering in two ways. RenderListingToPdf opens its template anew in each
// iteration, so reading the template and running the query count towards the time. The Paper types
// do that work beforehand: a subclass fills its tables, opens a report with its fields set and
// hands it to the Paper constructor, which runs the queries and builds a plain twin from the text
// of the first PDF, so that measure times savePdf alone. registerPaper registers each paper twice,
// and PaperToPdf picks the report or its twin by the plain flag.
constexpr int kRows = 1000;

// The lines above --- set the page, fields and queries; the HTML below is the body, in which the
// {{#staff}} section repeats for each row of the staff query. :Status takes the value of the field
// of that name, A unless it is set. The inserts in Listing leave Status out, so the rows are
// listed only if the table itself supplies A.
const char* const kTemplate = R"(title: Employee Listing
page: Letter portrait
margins: 12
heading1: HOSPITAL
heading2: ADDRESS
field Status: text = A
query staff:
  SELECT EmployeeID, LastName, FirstName, MiddleName, Initial FROM Password..tbPasswordMain
  WHERE Status = :Status ORDER BY EmployeeID
---
<h1 align="center">{{Heading1}}</h1>
<p align="center">{{Heading2}}</p>
<h2>{{Title}}</h2>
<table width="100%" cellspacing="0" cellpadding="2" border="1">
<thead><tr><th>Code</th><th>Last Name</th><th>First Name</th><th>Middle Name</th><th>Initial</th></tr></thead>
{{#staff}}<tr><td>{{EmployeeID}}</td><td>{{LastName}}</td><td>{{FirstName}}</td><td>{{MiddleName}}</td><td>{{Initial}}</td></tr>
{{/staff}}</table>
)";

void writeFile(const QString& path, const QByteArray& text)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(text) < 0)
        throw std::runtime_error("cannot write " + path.toStdString());
}

// The listing's staff and its template.
struct Listing {
    explicit Listing(Backend backend) : db(backend)
    {
        auto& c = *db.connection();
        platform::db::Transaction tx(c);
        for (int i = 0; i < kRows; ++i)
            c.execute(QStringLiteral("INSERT INTO Password..tbPasswordMain (EmployeeID, LastName, FirstName, MiddleName, Initial) "
                                     "VALUES (?, ?, ?, ?, ?)"),
                      {QStringLiteral("E%1").arg(i, 5, 10, QLatin1Char('0')), QStringLiteral("LASTNAME %1").arg(i),
                       QStringLiteral("FIRSTNAME %1").arg(i), QStringLiteral("MIDDLE"), QStringLiteral("L")});
        tx.commit();
        writeFile(path, kTemplate);
    }
    support::TestDatabase db;
    QTemporaryDir dir;
    // Declared after dir because its initialiser calls dir; both are ready before the constructor
    // body writes the template. The directory is deleted with the Listing, so path is valid only
    // while the Listing lives.
    QString path = dir.filePath(QStringLiteral("Listing.RPT"));
};

void RenderListingToPdf(benchmark::State& state)
{
    bench::releaseFilled();
    const Listing listing(Backend::SQLite);
    const QString pdf = listing.dir.filePath(QStringLiteral("listing.pdf"));
    int pages = 0;
    for (auto _ : state) {
        auto report = Report::open(listing.path);
        report->setDataSource(listing.db.connection(), QStringLiteral("CARDIO"));
        pages = report->savePdf(pdf).count;
    }
    state.counters["pages"] = pages;
}
BENCHMARK(RenderListingToPdf)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Finds the field by name, ignoring case, and sets the first match by its index. An unknown name
// throws, so a template whose field was renamed stops the run instead of being measured with that
// field unset.
void setField(Report& report, const QString& name, const QVariant& value)
{
    for (int i = 0; i < report.parameterFieldCount(); ++i)
        if (report.parameterField(i).name.compare(name, Qt::CaseInsensitive) == 0)
            return report.setParameterValue(i, value);
    throw std::runtime_error("the template has no field " + name.toStdString());
}

// A filled paper and the plain text of its pages. The plain text is the
// paper's own lines as a reader of the PDF finds them (pdftotext -layout,
// without the footers), each a paragraph of running text on the same page
// and margins: the same words and lines through the same engine, footer and
// PDF writer, without the tables; a twin made from the template instead
// would hold other lines than the paper does.
class Paper {
public:
    // The report must arrive with its data source and fields set. The order of the steps matters:
    // the first savePdf writes the file pdftotext reads, and only after its text is in hand may
    // the twin's savePdf write over the same path. A failure of pdftotext leaves by exception, so
    // no half-built Paper exists.
    Paper(std::shared_ptr<Report> report, std::shared_ptr<support::TestDatabase> db) : report_(std::move(report)), db_(std::move(db))
    {
        report_->html(); // the queries, run once: what is measured is the paper
        pages_ = report_->savePdf(pdf()).count;
        const auto& t = report_->reportTemplate();
        // Taken in points because pdftotext measures its crop box at 72 dpi unless told otherwise,
        // so one point is one of its pixels.
        const QRectF area = QPageLayout(QPageSize(t.pageSize), t.orientation, t.marginsMm, QPageLayout::Millimeter).paintRect(QPageLayout::Point);
        QPdfWriter writer(QStringLiteral("/dev/null"));
        writer.setResolution(300);
        const qreal footer = QFontMetricsF(QFont(QStringLiteral("Sans Serif"), 8), &writer).height() * 2 * 72 / 300;
        // pdftotext takes whole numbers, and rounding outwards keeps letters at the edges: with 12
        // mm margins on Letter the sides at about 34.02 and 577.98 become x = 34 and a width of
        // 544.
        const QRect body = QRectF(area.left(), area.top(), area.width(), area.height() - footer).toAlignedRect();
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), QStringLiteral("-x"),
                                              QString::number(body.x()), QStringLiteral("-y"), QString::number(body.y()), QStringLiteral("-W"),
                                              QString::number(body.width()), QStringLiteral("-H"), QString::number(body.height()), pdf(),
                                              QStringLiteral("-")});
        // waitForFinished also returns false when the program never started, so a missing
        // pdftotext is caught here as well as a run of over two minutes.
        if (!p.waitForFinished(120000) || p.exitCode() != 0)
            throw std::runtime_error("pdftotext (Debian's poppler-utils) could not read the paper");
        const char* size = t.pageSize == QPageSize::A4 ? "A4" : t.pageSize == QPageSize::Legal ? "Legal" : "Letter";
        QString text = QStringLiteral("page: %1 %2\nmargins: %3 %4 %5 %6\n---\n")
                           .arg(QLatin1String(size), t.orientation == QPageLayout::Landscape ? "landscape" : "portrait")
                           .arg(t.marginsMm.top())
                           .arg(t.marginsMm.right())
                           .arg(t.marginsMm.bottom())
                           .arg(t.marginsMm.left());
        // simplified squeezes the runs of spaces with which -layout lines up columns, and the form
        // feed that pdftotext puts between pages goes too. Blank lines are dropped. The words are
        // escaped because they are read back as HTML, where a bare < or & would count as markup.
        for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n')))
            if (const QString words = line.simplified().remove(QLatin1Char('\f')); !words.isEmpty())
                text += QStringLiteral("<p style=\"margin: 0\">%1</p>\n").arg(words.toHtmlEscaped());
        writeFile(dir_.filePath(QStringLiteral("Plain.RPT")), text.toUtf8());
        plain_ = Report::open(dir_.filePath(QStringLiteral("Plain.RPT")));
        plainPages_ = plain_->savePdf(pdf()).count;
    }

    // The page counter comes from the constructor's renderings, not from the loop.
    void measure(benchmark::State& state, bool plain)
    {
        Report& report = plain ? *plain_ : *report_;
        for (auto _ : state)
            report.savePdf(pdf());
        state.counters["pages"] = plain ? plainPages_ : pages_;
    }

private:
    QString pdf() const { return dir_.filePath(QStringLiteral("paper.pdf")); }

    std::shared_ptr<Report> report_, plain_;
    // Keeps the database alive for as long as the paper is rendered. ListingPaper passes null and
    // holds its Listing instead.
    std::shared_ptr<support::TestDatabase> db_;
    QTemporaryDir dir_;
    int pages_ = 0, plainPages_ = 0;
};

std::shared_ptr<Report> openTemplate(const char* file, const std::shared_ptr<support::TestDatabase>& db)
{
    auto report = Report::open(QStringLiteral(QUELLIX_SOURCE_DIR "/Reports/") + QLatin1String(file));
    report->setDataSource(db->connection(), QStringLiteral("CARDIO"));
    return report;
}

// One day's thousand bill lines of the section, as the daily report lists them.
struct DailyPaper : Paper {
    explicit DailyPaper(Backend backend) : DailyPaper(std::make_shared<support::TestDatabase>(backend)) {}
    // fill runs while the base's arguments are evaluated, before the DailyPaper exists, so it has
    // to be static. The delegating constructor above gives fill and Paper the same database.
    explicit DailyPaper(const std::shared_ptr<support::TestDatabase>& db) : Paper(fill(db), db) {}
    static std::shared_ptr<Report> fill(const std::shared_ptr<support::TestDatabase>& db)
    {
        const QDate day(2025, 2, 5);
        auto& c = *db->connection();
        platform::db::Transaction tx(c);
        bench::insertMany(c, QStringLiteral("Billing..tbBillCharges"),
                          {"PatientType", "IdNum", "TransDate", "RefNum", "ItemID", "Amount", "RevenueID", "UserID", "Quantity", "DepartmentID"},
                          1000, [&](int i) -> QVariantList {
                              // Row 700, for example, is type I (700 % 3 = 1), reference 175, item
                              // HS008 (700 % 33 + 1) and amount 500.25. Row 999 falls at 16:19:30,
                              // so all thousand lines stay within the one day asked for.
                              return {i % 3 ? QStringLiteral("I") : QStringLiteral("O"), bench::number('I', i), QDateTime(day, QTime(8, 0)).addSecs(i * 30),
                                      bench::number('C', i / 4), QStringLiteral("HS%1").arg(i % 33 + 1, 3, 10, QLatin1Char('0')),
                                      QStringLiteral("%1.25").arg(500 + i % 700), QStringLiteral("HS"), QStringLiteral("1001"), QStringLiteral("1"),
                                      QStringLiteral("HS")};
                          });
        tx.commit();
        auto report = openTemplate("Report_DailyTransaction.RPT", db);
        // Set by position, so the values must follow the order of the template's fields; both
        // dates are the same day.
        const QVariantList values{QStringLiteral("HOSPITAL"), QStringLiteral("ADDRESS"), day, day, QStringLiteral("HS")};
        for (int i = 0; i < values.size(); ++i)
            report->setParameterValue(i, values[i]);
        return report;
    }
};

// The listing of a thousand employees.
struct ListingPaper : Paper {
    explicit ListingPaper(Backend backend) : ListingPaper(std::make_shared<Listing>(backend)) {}
    explicit ListingPaper(const std::shared_ptr<Listing>& listing) : Paper(open(listing), nullptr), listing_(listing) {}
    static std::shared_ptr<Report> open(const std::shared_ptr<Listing>& listing)
    {
        auto report = Report::open(listing->path);
        report->setDataSource(listing->db.connection(), QStringLiteral("CARDIO"));
        return report;
    }
    // Holds the database and also the temporary directory with the template.
    std::shared_ptr<Listing> listing_;
};

// A patient's ledger of 2,000 bill lines, one in 50 a reversal, one in 25 inside a package.
struct LedgerPaper : Paper {
    explicit LedgerPaper(Backend backend) : LedgerPaper(std::make_shared<support::TestDatabase>(backend)) {}
    explicit LedgerPaper(const std::shared_ptr<support::TestDatabase>& db) : Paper(fill(db), db) {}
    static std::shared_ptr<Report> fill(const std::shared_ptr<support::TestDatabase>& db)
    {
        auto& c = *db->connection();
        const QDateTime day(QDate(2026, 1, 1), QTime(8, 0));
        platform::db::Transaction tx(c);
        bench::insertMany(c, QStringLiteral("Build_File..tbCoHsExam"), {"HsExamID", "HSExam"}, 20,
                          [](int i) { return QVariantList{QStringLiteral("HS%1").arg(i), QStringLiteral("EXAMINATION %1").arg(i)}; });
        bench::insertMany(c, QStringLiteral("Billing..tbBillCharges"),
                          {"PatientType", "IdNum", "TransDate", "RefNum", "ItemID", "Amount", "RevenueID", "Quantity", "RequestNum", "PackageID"}, 2000,
                          [&](int i) {
                              // Items run from HS0 to HS19, the twenty exams inserted above. Rows
                              // 0, 50, 100 and so on are reversals; rows 3, 28, 53 and so on are
                              // in the package. i % 50 == 0 and i % 25 == 3 cannot both hold, so
                              // no reversal falls inside a package.
                              return QVariantList{QStringLiteral("I"), QStringLiteral("7000007"), day.addSecs(i * 60), bench::number('C', i / 4),
                                                  QStringLiteral("HS%1").arg(i % 20), i % 50 == 0 ? QStringLiteral("-150") : QStringLiteral("150"),
                                                  QStringLiteral("HS"), 1, QString::number(i),
                                                  i % 25 == 3 ? QVariant(QStringLiteral("PKG1")) : QVariant()};
                          });
        tx.commit();
        auto report = openTemplate("PatientLedger.RPT", db);
        // Only the first entry spells out std::pair: the list's element type is deduced from it,
        // and bare braces throughout would not compile. IdNum has to equal the one in the bill
        // lines.
        for (const auto& [field, value] : {std::pair{"HospitalName", "HOSPITAL"}, {"HospitalAddress", "ADDRESS"}, {"PatientName", "SANTOS, ANA"},
                                           {"Address1", "12 MABINI ST"}, {"Address2", "CALAMBA"}, {"HospNum", "P0000007"}, {"IdNum", "7000007"},
                                           {"PatientType", "I"}, {"Room", "301"}, {"AdmDate", "01/01/2026"}})
            setField(*report, QLatin1String(field), QLatin1String(value));
        return report;
    }
};

// An ECG result whose reader wrote a long interpretation: several pages of findings.
struct LongResultPaper : Paper {
    explicit LongResultPaper(Backend backend) : LongResultPaper(std::make_shared<support::TestDatabase>(backend)) {}
    explicit LongResultPaper(const std::shared_ptr<support::TestDatabase>& db) : Paper(fill(db), db) {}
    static std::shared_ptr<Report> fill(const std::shared_ptr<support::TestDatabase>& db)
    {
        auto& c = *db->connection();
        bench::fillEcgResults(c, 10, 10);
        QString interpretation;
        for (int i = 1; i <= 150; ++i)
            interpretation += QStringLiteral("<p>%1. Sinus rhythm at 72 beats per minute with occasional premature atrial complexes; the PR interval, "
                                             "QRS duration and QTc are within normal limits; no ST-segment elevation or depression, "
                                             "coronary artery disease cannot be excluded, beta blockers and mitral findings to follow.</p>")
                                  .arg(i);
        // Request 0 must be among the results just filled, and setField below chooses the same
        // one; the long text has to sit on the very result that is printed.
        c.execute(QStringLiteral("UPDATE Cardio..tbHrt_ExamECG SET Interpretation = ?, Result2 = ?, Result3 = ? WHERE RequestNum = '0'"),
                  {interpretation, QStringLiteral("0.16"), QStringLiteral("0.08")});
        auto report = openTemplate("ResultECG.rpt", db);
        setField(*report, QStringLiteral("RequestNum"), QStringLiteral("0"));
        return report;
    }
};

template <class P>
void PaperToPdf(benchmark::State& state, bool plain)
{
    if (P* paper = bench::filledOnce<P>(state, Backend::SQLite))
        paper->measure(state, plain);
}

template <class P>
void registerPaper(const std::string& name)
{
    // plain is captured by value because the lambda runs after this loop has ended.
    for (const bool plain : {false, true})
        benchmark::RegisterBenchmark(("Paper/" + name + (plain ? "/plain" : "")).c_str(), [plain](benchmark::State& state) { PaperToPdf<P>(state, plain); })
            ->Unit(benchmark::kMillisecond)
            ->Repetitions(5)
            ->ReportAggregatesOnly(true);
}

[[maybe_unused]] const bool registered = [] {
    registerPaper<DailyPaper>("DailyTransaction");
    registerPaper<ListingPaper>("Listing1000");
    registerPaper<LedgerPaper>("Ledger2000");
    registerPaper<LongResultPaper>("LongResult");
    return true;
}();

} // namespace
