/*
 * Drives the report engine from the outside: template text goes into temporary files, is opened as
 * a report, filled with field values and database rows, and read back as plain text, PDF pages or
 * the viewer's page label. The template and page tests need no database; those of the
 * parameterized fixture run for each backend in support::backends() against a small staff table
 * set up beforehand. A database test opens the report, gives it a connection, sets field values by
 * position and then asks for HTML or a PDF, which is when the queries run. Refusals are judged by
 * the ReportError thrown and by the words of its message.
 */
#include "platform/db/error.h"
#include "platform/report/report.h"
#include "platform/report/report_error.h"
#include "platform/report/report_view.h"
#include "support/test_database.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTest>
#include <QThread>
#include <QToolBar>
#include <gmock/gmock.h>
#include <sqlite3.h>

using platform::report::Report;
using platform::report::ReportError;
using testing::HasSubstr;

namespace {

// Owns a temporary directory that QTemporaryDir removes, with what it holds, when the object goes.
// It therefore has to outlive each use of the paths it hands out.
class Templates {
public:
    // WriteOnly empties an existing file, so writing the same name again replaces the text. The
    // QFile closes as it goes out of scope, so the bytes are on disk before the caller opens the
    // returned path. No folder is created here: a name such as "partials/part.html" needs its
    // mkdir first.
    QString write(const QString& name, const QString& text)
    {
        QFile f(dir_.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text.toUtf8());
        return f.fileName();
    }
    // Only joins the name to the directory. The file need not exist, so this also serves for PDFs
    // still to be written and for a template meant to be missing.
    QString path(const QString& name) const { return dir_.filePath(name); }
    const QTemporaryDir& dir() const { return dir_; }

private:
    QTemporaryDir dir_;
};

// Reads the HTML as a text document would show it: tags go, entities become characters again, and
// each paragraph ends up on its own line. "<p>E1 SANTOS</p><p>E2 REYES</p>" compares as "E1
// SANTOS\nE2 REYES".
QString plainText(const QString& html)
{
    QTextDocument doc;
    doc.setHtml(html);
    return doc.toPlainText();
}

// Returns the message of the refusal, or an empty string if the template opened. The callers look
// for a non-empty piece of text, so an unexpected success fails their check as well. An exception
// of another type passes through and fails the test.
std::string openError(const QString& path)
{
    try {
        Report::open(path);
    } catch (const ReportError& e) {
        return e.message().toStdString();
    }
    return {};
}

// Fields are set by their position from 0: Status is 0, Since 1 and Limit 2. The :NotAField in the
// SQL comment and the colon inside 'a:b' must not be taken for fields, and the body spells
// {{heading2}} and {{STATUS}} in another case than their declarations, so tests that fill this
// template cover those rules too.
const char* const kStaff = R"(title: Staff
heading1: OWN NAME
heading2: OWN ADDRESS
field Status: text
field Since: date = 01/01/2000
field Limit: integer = 100
query staff:
  SELECT EmployeeID, LastName FROM Password..tbPasswordMain -- :NotAField in a comment
  WHERE Status = :Status AND 'a:b' <> :Status ORDER BY EmployeeID
---
<h1>{{Heading1}}</h1><p>{{heading2}} / {{STATUS}} / {{Since}}</p>
{{#staff}}<p>{{EmployeeID}} {{LastName}}</p>{{/staff}}{{^staff}}<p>NOBODY</p>{{/staff}}
)";

TEST(ReportTemplate, MalformedTemplatesFailNamingThemselves)
{
    Templates t;
    // Pairs a template text with a piece of the message it must cause. In the case of field K, A
    // is declared earlier but B is not, so the message has to name B. The unclosed section is only
    // required to name the file.
    struct Case {
        const char* text;
        const char* message;
    } cases[] = {
        {"title: x\n<p>no separator</p>\n", "cannot read"},
        {"title: x\n", "has no body"},
        {"field A: money\n---\n", "unknown type money"},
        {"field A: text\nfield a: date\n---\n", "listed twice"},
        {"page: A5\n---\n", "A4, Letter or Legal"},
        {"margins: 1 2\n---\n", "four"},
        {"field D: date = someday\n---\n", "default of the field D"},
        {"field A: text\nfield K: text = :B or :A\n---\n", "the field K takes the value of B, which is no earlier field"},
        {"---\n<p>{{{raw}}}</p>", "unescaped values"},
        {"---\n<p>{{&raw}}</p>", "unescaped values"},
        {"---\n{{#open}}<p>never closed</p>", "Bad.rpt"},
    };
    // Each case overwrites the same Bad.rpt, so an opening must also not answer from the text of
    // the case before.
    for (const Case& c : cases) {
        const std::string error = openError(t.write(QStringLiteral("Bad.rpt"), QString::fromUtf8(c.text)));
        EXPECT_THAT(error, HasSubstr(c.message)) << c.text;
        EXPECT_THAT(error, HasSubstr("Bad.rpt")) << c.text;
    }
}

// A template read before is read again as soon as it or a partial it brings in
// holds something else, even rewritten at once to the same length.
TEST(ReportTemplate, AChangedTemplateOrPartialIsReadAgain)
{
    Templates t;
    // The partial is looked up in the partials folder beside the template, with .html added: {{>
    // part}} reads partials/part.html.
    QDir(t.dir().path()).mkdir(QStringLiteral("partials"));
    const QString path = t.write(QStringLiteral("Paper.RPT"), QStringLiteral("title: One\n---\n<p>{{> part}}</p>"));
    // Opens the report anew on each call, because the change has to be noticed by Report::open.
    // Title and body are joined, so "One BBB" shows a new partial under an unchanged template.
    const auto body = [&] {
        auto r = Report::open(path);
        return QStringLiteral("%1 %2").arg(r->reportTemplate().title, plainText(r->html())).toStdString();
    };
    t.write(QStringLiteral("partials/part.html"), QStringLiteral("AAA"));
    EXPECT_EQ(body(), "One AAA");
    // AAA and BBB have the same length and are written moments apart, so neither the file size nor
    // a coarse modification time would reveal the change.
    t.write(QStringLiteral("partials/part.html"), QStringLiteral("BBB"));
    EXPECT_EQ(body(), "One BBB");
    t.write(QStringLiteral("Paper.RPT"), QStringLiteral("title: Two\n---\n<p>{{> part}}</p>"));
    EXPECT_EQ(body(), "Two BBB");
    // A partial that disappears counts as a change too: the next opening must fail and not fall
    // back on the text read earlier.
    QFile::remove(t.path(QStringLiteral("partials/part.html")));
    EXPECT_THAT(openError(path), HasSubstr("the partial part.html was not found"));
}

TEST(ReportTemplate, FoundIgnoringLetterCaseAndBackslashes)
{
    Templates t;
    QDir(t.dir().path()).mkdir(QStringLiteral("Reports"));
    t.write(QStringLiteral("Reports/ResultECG_Blank.rpt"), QStringLiteral("---\n<p>blank</p>"));
    const QString written = t.path(QStringLiteral("Reports/ResultECG_Blank.rpt"));
    // Folder, name and extension all differ in case from the disk. The answer must be the spelling
    // on disk, since a case-sensitive file system opens no other.
    EXPECT_EQ(platform::report::resolveTemplatePath(t.path(QStringLiteral("REPORTS/resultecg_blank.RPT"))), written);
    EXPECT_EQ(platform::report::resolveTemplatePath(t.dir().path() + QStringLiteral("\\Reports\\RESULTECG_BLANK.rpt")), written);
    // The message gives the file name as it was asked for, without its folder.
    EXPECT_THAT(openError(t.path(QStringLiteral("Reports/Missing.RPT"))), HasSubstr("Report \"Missing.RPT\" was not found"));
}

TEST(ReportTemplate, ValuesAFieldCannotTakeAreRefused)
{
    Templates t;
    auto report = Report::open(t.write(QStringLiteral("Staff.RPT"), QString::fromUtf8(kStaff)));
    // Field is the position in kStaff. For the date, month-first text, ISO text, a QDate and an
    // empty string are taken, while 31/12/2026 is refused because there is no month 31. The
    // integer allows blanks around 42 but not the fraction in 4.5, and a text field accepts a
    // date.
    struct Case {
        int field;
        QVariant value;
        bool taken;
    } cases[] = {
        {1, QStringLiteral("12/31/2026"), true}, {1, QDate(2026, 2, 3), true},  {1, QStringLiteral("2026-02-03"), true},
        {1, QStringLiteral(""), true},           {1, QStringLiteral("31/12/2026"), false}, {1, QStringLiteral("today"), false},
        {2, QStringLiteral(" 42 "), true},       {2, QStringLiteral("4.5"), false},  {0, QDate(2026, 2, 3), true},
    };
    for (const Case& c : cases) {
        // Both outcomes are checked: a value that is taken must be marked so, and one that throws
        // must not be. The same report serves all the cases, so it has to stay usable after a
        // refusal.
        try {
            report->setParameterValue(c.field, c.value);
            EXPECT_TRUE(c.taken) << c.value.toString().toStdString();
        } catch (const ReportError& e) {
            EXPECT_FALSE(c.taken) << c.value.toString().toStdString();
            EXPECT_THAT(e.message().toStdString(), HasSubstr("Staff.RPT"));
            // Only fields 1 and 2 have refused cases, so these two names are enough.
            EXPECT_THAT(e.message().toStdString(), HasSubstr(c.field == 1 ? "(Since)" : "(Limit)"));
        }
    }
    // A date given to a text field is kept as month-first text: 3 February 2026 becomes
    // 02/03/2026.
    report->setParameterValue(0, QDate(2026, 2, 3));
    EXPECT_EQ(report->parameterValue(0).toString(), QStringLiteral("02/03/2026"));
}

// The first line on each page of a PDF file that holds a figure, as
// pdftotext reads it: the first of a ledger's lines or a listing's rows there.
QStringList firstLines(const QString& pdf)
{
    QProcess p;
    // The option -raw keeps the text in the order it was drawn, and the last argument "-" sends it
    // to standard output, where it is read below.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    // A tool that is not installed also ends up here, since waiting for a process that never
    // started returns false. The failure is recorded and the function goes on, so the caller still
    // gets a list, probably an empty one.
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        ADD_FAILURE() << "pdftotext (Debian's poppler-utils) could not read " << pdf.toStdString();
    // pdftotext ends each page with a form feed, so the split leaves an empty piece after the last
    // page. Removing it makes the number of entries equal the number of pages.
    QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    QStringList first;
    for (const QString& page : pages) {
        const QStringList lines = page.split(QLatin1Char('\n'));
        // Lines without a digit are passed over, so a table header such as "Slip Patient Amount"
        // is not mistaken for the first row of a page.
        const auto it = std::find_if(lines.begin(), lines.end(), [](const QString& l) { return std::any_of(l.begin(), l.end(), [](QChar c) { return c.isDigit(); }); });
        // A page with no figure still adds an empty entry, which keeps the list in step with the
        // page numbers.
        first << (it == lines.end() ? QString() : it->trimmed());
    }
    return first;
}

// A printer of the given resolution that writes a PDF file.
std::unique_ptr<QPrinter> pdfPrinter(QPrinter::PrinterMode mode, const QString& file)
{
    // The mode decides the printer's resolution, which is what the page test varies.
    auto printer = std::make_unique<QPrinter>(mode);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(file);
    return printer;
}

// The viewer, the saved file and a printer, at their three resolutions,
// show the same pages, each starting at the same line: a clerk who reads
// "Page 17 of 40" on the screen finds that line on page 17 of the paper.
TEST(ReportPages, TheViewerThePdfAndPrintersBreakEveryPageAtTheSameLine)
{
    // The ledger's shape: a table, then its lines as typed text, some long enough to wrap.
    QString ledger = QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"2\"><tr><td width=\"18%\"><b>Patient:</b></td>"
                                    "<td>SANTOS, ANA</td></tr></table><pre style=\"font-size: 9pt; white-space: pre-wrap\">");
    for (int i = 1; i <= 2000; ++i)
        ledger += QStringLiteral("01/%1/2026 08:00      1        150.00  %2  C%3  HS%4 EXAMINATION %4%5\n")
                      .arg(i % 28 + 1, 2, 10, QLatin1Char('0'))
                      .arg(150 * i, 10)
                      .arg(i, 6, 10, QLatin1Char('0'))
                      .arg(i % 20)
                      .arg(i % 7 == 0 ? QStringLiteral(" WITH DOPPLER STUDY AND COLOR FLOW MAPPING, READ BY THE ATTENDING CARDIOLOGIST OF THE WARD") : QString());
    ledger += QStringLiteral("</pre><table width=\"100%\"><tr><td><b>Number of lines: 2000</b></td></tr></table>");
    // A listing whose rows wrap at their own heights.
    QString listing = QStringLiteral("<h1>Income</h1><table width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"2\">"
                                     "<thead><tr><th>Slip</th><th>Patient</th><th>Amount</th></tr></thead>");
    // The serial number keeps each row distinct, as S00003 for the third, and every third row has
    // a patient text long enough to wrap. Row heights therefore vary, and a page break depends on
    // where the wrapping falls.
    for (int i = 1; i <= 1000; ++i)
        listing += QStringLiteral("<tr><td>S%1</td><td>PATIENT %1 %2</td><td align=\"right\">1,%1.00</td></tr>")
                       .arg(i, 5, 10, QLatin1Char('0'))
                       .arg(i % 3 == 0 ? QStringLiteral("OF THE CHARITY WARD, REFERRED BY THE OUTPATIENT DEPARTMENT FOR A SECOND READING") : QString());
    listing += QStringLiteral("</table>");

    Templates templates;
    for (const auto& [name, body] : {std::pair{"Ledger", ledger}, {"Listing", listing}}) {
        SCOPED_TRACE(name);
        const auto r = Report::open(templates.write(QStringLiteral("%1.RPT").arg(QLatin1String(name)),
                                                    QStringLiteral("page: Letter portrait\nmargins: 10\n---\n") + body));
        // The saved PDF is the yardstick: its page count and first lines are what the printers and
        // the viewer are compared with.
        const int saved = r->savePdf(templates.path(QStringLiteral("saved.pdf"))).count;
        const QStringList lines = firstLines(templates.path(QStringLiteral("saved.pdf")));
        // The comparisons below mean something only if the extracted text has one entry for each
        // page, so the test stops here otherwise.
        ASSERT_EQ(lines.size(), saved);
        const std::string starts = lines.join(QLatin1Char('\n')).toStdString();
        // A small difference in line height adds up from page to page. Only a long document lets
        // it grow until a break moves to another line.
        ASSERT_GT(saved, 20);
        // Both runs write the same printed.pdf. It is read while the printer still exists, so
        // print() has to have finished the file when it returns.
        for (const auto mode : {QPrinter::HighResolution, QPrinter::ScreenResolution}) {
            const auto printer = pdfPrinter(mode, templates.path(QStringLiteral("printed.pdf")));
            EXPECT_EQ(r->print(*printer).count, saved) << printer->resolution() << " dpi";
            EXPECT_EQ(firstLines(templates.path(QStringLiteral("printed.pdf"))).join(QLatin1Char('\n')).toStdString(), starts)
                << printer->resolution() << " dpi";
        }
        platform::report::ReportView view;
        view.setReportSource(r);
        view.show();
        view.viewReport();
        // The label is found by its object name, so renaming it in the viewer leaves a null
        // pointer here.
        const QLabel* label = view.findChild<QLabel*>(QStringLiteral("pageLabel"));
        EXPECT_EQ(label->text().toStdString(), QStringLiteral("Page 1 of %1").arg(saved).toStdString());
        // The label follows the page each button of the toolbar turns to.
        const std::pair<const char*, int> turns[] = {{"Next", 2}, {"Next", 3}, {"Previous", 2}, {"Last", saved}, {"First", 1}};
        // Each turn starts from the page the one before left: from page 1, Next gives 2, Next 3,
        // Previous 2, Last the final page and First 1. The order of the entries matters.
        for (const auto& [button, page] : turns) {
            auto* bar = view.findChild<QToolBar*>();
            const auto actions = bar->actions();
            // Buttons are matched by their exact caption, so a changed caption stops the test at
            // the assertion below.
            const auto a = std::find_if(actions.begin(), actions.end(), [&](QAction* x) { return x->text() == QLatin1String(button); });
            ASSERT_NE(a, actions.end()) << button;
            // Clicks the button's own widget instead of triggering the action, so a disabled or
            // hidden button would be caught as well.
            QTest::mouseClick(bar->widgetForAction(*a), Qt::LeftButton);
            // Lets queued events run first, since the page and the label may change only after the
            // click has returned.
            QCoreApplication::processEvents();
            EXPECT_EQ(view.preview()->currentPage(), page) << "after " << button;
            EXPECT_EQ(label->text().toStdString(), QStringLiteral("Page %1 of %2").arg(page).arg(saved).toStdString()) << "after " << button;
        }
    }
}

// Gives each test a database of the backend under test, three staff rows and a template folder.
// GoogleTest constructs a new fixture object for each test, and tests that expect a count of 3
// rely on starting from these rows.
class ReportEngine : public testing::TestWithParam<platform::db::Backend> {
protected:
    void SetUp() override
    {
        // E1 and E2 have status A and E3 has I, so a filter on A must show SANTOS and REYES and
        // leave out CRUZ.
        for (const auto& [code, name, status] : {std::tuple{"E1", "SANTOS", "A"}, {"E2", "REYES", "A"}, {"E3", "CRUZ", "I"}})
            db_.connection()->execute(QStringLiteral("INSERT INTO Password..tbPasswordMain (EmployeeID, LastName, Status) VALUES (?, ?, ?)"),
                                      {QString::fromLatin1(code), QString::fromLatin1(name), QString::fromLatin1(status)});
    }
    // Opens the template and attaches the connection but sets no field. A bad query does not
    // surface here; it does when the caller asks for html().
    std::shared_ptr<Report> open(const QString& name, const QString& text)
    {
        auto r = Report::open(templates_.write(name, text));
        r->setDataSource(db_.connection(), QStringLiteral("CARDIO"));
        return r;
    }
    // Counts through the same connection the reports use, so it also shows that the connection
    // still answers after a failed query.
    int staffCount() { return db_.connection()->query(QStringLiteral("SELECT COUNT(*) FROM Password..tbPasswordMain")).first().value(0).toInt(); }

    support::TestDatabase db_{GetParam()};
    Templates templates_;
};

TEST_P(ReportEngine, FillsTheBodyFromBoundFieldsAndHeadings)
{
    auto r = open(QStringLiteral("Staff.RPT"), QString::fromUtf8(kStaff));
    // Only heading 1 is replaced and only Status is given. Heading 2 and Since must come out with
    // what the template declares, "OWN ADDRESS" and 01/01/2000.
    r->setHeading(1, QStringLiteral("TEST GENERAL HOSPITAL"));
    r->setParameterValue(0, QStringLiteral("A"));
    const QString text = plainText(r->html());
    EXPECT_THAT(text.toStdString(), HasSubstr("TEST GENERAL HOSPITAL"));
    EXPECT_THAT(text.toStdString(), HasSubstr("OWN ADDRESS / A / 01/01/2000"));
    EXPECT_THAT(text.toStdString(), HasSubstr("E1 SANTOS\nE2 REYES"));
    EXPECT_THAT(text.toStdString(), testing::Not(HasSubstr("CRUZ")));

    // A value that looks like SQL is a value: it matches nobody.
    r->setParameterValue(0, QStringLiteral("A' OR '1'='1"));
    // The same report is filled again without reopening, so a new value must take effect at the
    // next html(). No row has this text as its status, which selects the {{^staff}} part.
    EXPECT_THAT(plainText(r->html()).toStdString(), HasSubstr("NOBODY"));
}

// A template printed with one value by one caller and with three by another
// finds its key in the third when given, else in the first.
TEST_P(ReportEngine, AFieldGivenNoValueTakesTheFirstEarlierFieldHoldingOne)
{
    // Key looks at P3 first and then P1; P2 and P3 start out empty. With only E1 given, P3 holds
    // nothing and Key becomes E1. With HOSPITAL, ADDRESS and E2, P3 wins and Key becomes E2. An
    // empty string counts as no value, so E3 followed by two empties gives E3.
    const QString text = QStringLiteral("field P1: text\nfield P2: text =\nfield P3: text =\nfield Key: text = :P3 or :P1\n"
                                        "query staff:\n  SELECT LastName FROM Password..tbPasswordMain WHERE EmployeeID = :Key\n"
                                        "---\n<p>[{{Key}}]</p>{{#staff}}<p>{{LastName}}</p>{{/staff}}");
    const struct {
        QVariantList values;
        const char* printed;
    } cases[] = {
        {{"E1"}, "[E1]\nSANTOS"},
        {{"HOSPITAL", "ADDRESS", "E2"}, "[E2]\nREYES"},
        {{"E3", "", ""}, "[E3]\nCRUZ"},
        {{"HOSPITAL", "ADDRESS", "E3", "E1"}, "[E1]\nSANTOS"}, // a value of its own stands
    };
    for (const auto& c : cases) {
        // A fresh report for each case, so values set by a longer case cannot linger in a shorter
        // one.
        auto r = open(QStringLiteral("Either.RPT"), text);
        for (int i = 0; i < c.values.size(); ++i)
            r->setParameterValue(i, c.values[i]);
        EXPECT_EQ(plainText(r->html()).trimmed().toStdString(), c.printed);
    }
}

// The value is trimmed before it is bound, as the server's TRIM would, and
// the key it is compared with still matches whatever the letter case.
TEST_P(ReportEngine, ATrimmedFieldMatchesAKeyAsTheServersTrimWould)
{
    // The function is written in both cases, with and without blanks, and the field as :Code and
    // :code, since each spelling has to be recognized. The body prints {{Code}} untrimmed: " e2 "
    // shows as "[ e2 ]" although the query finds E2. A null value becomes '' in the COALESCE
    // condition, so nobody is found.
    const QString text = QStringLiteral("field Code: text\nquery staff:\n"
                                        "  SELECT LastName FROM Password..tbPasswordMain WHERE (EmployeeID = trim ( :Code ) OR EmployeeID = TRIM(:code))\n"
                                        "  AND COALESCE(TRIM(:Code), '') <> ''\n"
                                        "---\n<p>[{{Code}}]</p>{{#staff}}<p>{{LastName}}</p>{{/staff}}{{^staff}}<p>NOBODY</p>{{/staff}}");
    const struct {
        QVariant value;
        const char* printed;
    } cases[] = {
        {QStringLiteral(" e2 "), "[ e2 ]\nREYES"},
        {QStringLiteral("E3"), "[E3]\nCRUZ"},
        {QStringLiteral("E 1"), "[E 1]\nNOBODY"}, // only the ends are trimmed
        {QVariant(), "[]\nNOBODY"},
    };
    for (const auto& c : cases) {
        auto r = open(QStringLiteral("Trimmed.RPT"), text);
        r->setParameterValue(0, c.value);
        EXPECT_EQ(plainText(r->html()).trimmed().toStdString(), c.printed) << c.value.toString().toStdString();
    }
}

TEST_P(ReportEngine, AQueryNamesAPersonAsTheProceduresDo)
{
    // Only E1 gets a first and a middle name. E2 keeps none, which shows how the name is put
    // together when the parts are missing: "REYES," with nothing after the comma.
    db_.connection()->execute(QStringLiteral("UPDATE Password..tbPasswordMain SET FirstName = 'JOSE', MiddleName = 'R' WHERE EmployeeID = 'E1'"));
    // PERSON_NAME takes the table's alias, and NO_MIDDLE drops the R. The odd spacing in the
    // second call has to be accepted. ORDER BY 1 sorts on the full name, so REYES comes before
    // SANTOS although E1 precedes E2.
    auto r = open(QStringLiteral("Names.RPT"), QStringLiteral("title: Names\n"
                                                               "query staff:\n"
                                                               "  SELECT PERSON_NAME(u) AS FullName, PERSON_NAME( u ,NO_MIDDLE ) AS ShortName\n"
                                                               "  FROM Password..tbPasswordMain u WHERE u.EmployeeID IN ('E1', 'E2') ORDER BY 1\n"
                                                               "---\n"
                                                               "{{#staff}}<p>[{{FullName}}] [{{ShortName}}]</p>{{/staff}}\n"));
    EXPECT_THAT(plainText(r->html()).toStdString(), HasSubstr("[REYES,] [REYES,]\n[SANTOS, JOSE R] [SANTOS, JOSE]"));
}

TEST_P(ReportEngine, HostileValuesPrintAsText)
{
    // The row holds both markup and a template tag, to test that a value from the database is
    // neither rendered as HTML nor expanded as a template.
    db_.connection()->execute(QStringLiteral("INSERT INTO Password..tbPasswordMain (EmployeeID, LastName, Status) VALUES (?, ?, 'A')"),
                              {QStringLiteral("E9"), QStringLiteral("<b>BOLD</b> {{Heading1}}")});
    auto r = open(QStringLiteral("Note.RPT"), QStringLiteral("field Note: text\nquery staff:\n"
                                                             "  SELECT LastName FROM Password..tbPasswordMain WHERE EmployeeID = 'E9'\n"
                                                             "---\n<p>{{Heading2}} / {{Note}}</p>{{#staff}}<p>{{LastName}}</p>{{/staff}}"));
    r->setHeading(2, QStringLiteral("<img src=x onerror=alert(1)>"));
    r->setParameterValue(0, QStringLiteral("<script>{{Heading2}}"));
    // Checked on two levels: the raw HTML must not contain the values' tags, and its plain text
    // must show them character for character. {{Heading2}} inside the note stays as typed, so
    // inserted values are not run through the template a second time.
    const QString html = r->html();
    EXPECT_FALSE(html.contains(QStringLiteral("<script>")));
    EXPECT_FALSE(html.contains(QStringLiteral("<b>BOLD")));
    const std::string text = plainText(html).toStdString();
    EXPECT_THAT(text, HasSubstr("<img src=x onerror=alert(1)> / <script>{{Heading2}}"));
    EXPECT_THAT(text, HasSubstr("<b>BOLD</b> {{Heading1}}"));
}

TEST_P(ReportEngine, QueriesOnlyRead)
{
    const QString head = QStringLiteral("query q:\n  ");
    // Besides the writing statements there is a WITH query, refused although it only reads, a
    // field that was never declared and a text literal without an end.
    const char* refused[] = {
        "DELETE FROM Password..tbPasswordMain",
        "SELECT 1; DELETE FROM Password..tbPasswordMain",
        "UPDATE Password..tbPasswordMain SET LastName = 'X'",
        "WITH x AS (SELECT 1) SELECT * FROM x",
        "SELECT :Nobody",
        "SELECT 'unclosed",
    };
    for (const char* sql : refused) {
        // The report is opened outside the EXPECT_THROW, so the template itself must open; the
        // refusal has to come from html().
        auto r = open(QStringLiteral("Write.RPT"), head + QString::fromLatin1(sql) + QStringLiteral("\n---\n<p>x</p>"));
        EXPECT_THROW(r->html(), ReportError) << sql;
    }
    // On the server a SELECT can still write; the read-only transaction stops it.
    if (GetParam() == platform::db::Backend::PostgreSQL) {
        EXPECT_THROW(open(QStringLiteral("Into.RPT"), head + QStringLiteral("SELECT * INTO Cardio..tbStolen FROM Password..tbPasswordMain\n---\n"))->html(),
                     ReportError);
    }
    // The count shows that none of the refused statements took effect, which the exception alone
    // would not prove.
    EXPECT_EQ(staffCount(), 3);
    // The connection writes again afterwards.
    db_.connection()->execute(QStringLiteral("UPDATE Password..tbPasswordMain SET LastName = ? WHERE EmployeeID = ?"),
                              {QStringLiteral("SANTOS-CRUZ"), QStringLiteral("E1")});
}

// Text the quote checker reads differently from the database: the database
// itself keeps a report's query to one read-only command.
TEST_P(ReportEngine, AQueryCannotEscapeItsReadOnlyTransaction)
{
    // Both databases are tried with text of the same form, but each needs its own way of holding a
    // lone quote.
    const bool server = GetParam() == platform::db::Backend::PostgreSQL;
    // The checker reads the first quote as opening a text that the last one closes.
    const QString open = server ? QStringLiteral("$q$'$q$") : QStringLiteral("1 AS `'`");
    // PostgreSQL takes $q$'$q$ as a complete text and SQLite takes `'` as a column name, so for
    // the database the quote ends where it began and the statements in between are commands. A
    // reader that counts only single quotes sees one long literal from the first to the last.
    const QString close = server ? QStringLiteral("$q$'$q$") : QStringLiteral("2 AS `'`");
    // Names as each database spells them: the hidden text is not mapped.
    const QStringList hidden = {
        QStringLiteral("DELETE FROM password.tbPasswordMain"),
        QStringLiteral("COMMIT; DELETE FROM password.tbPasswordMain"),
        QStringLiteral("ATTACH DATABASE 'stolen.db' AS stolen"),
        QStringLiteral("PRAGMA query_only = 0; DELETE FROM password.tbPasswordMain"),
    };
    for (const QString& statements : hidden) {
        const QString sql = QStringLiteral("SELECT %1; %2; SELECT %3").arg(open, statements, close);
        // The local string named open hides the fixture's method, hence this->.
        auto r = this->open(QStringLiteral("Hidden.RPT"), QStringLiteral("query q:\n  ") + sql + QStringLiteral("\n---\n<p>x</p>"));
        try {
            r->html();
            ADD_FAILURE() << "ran: " << sql.toStdString();
        } catch (const ReportError& e) {
            // The wording tells who refused: "the query q failed" is the error of a query that was
            // sent to the database.
            EXPECT_THAT(e.message().toStdString(), HasSubstr("the query q failed")) << "the database refused it, not the checker";
        }
        EXPECT_EQ(staffCount(), 3) << sql.toStdString();
    }
    auto& c = *db_.connection();
    if (server) {
        // A session-level lock taken by a report is gone with it.
        auto r = this->open(QStringLiteral("Lock.RPT"), QStringLiteral("query q:\n  SELECT pg_advisory_lock(4242) AS l\n---\n<p>x</p>"));
        // A session-level advisory lock outlives the end of its transaction, so ending the
        // transaction is not enough to free it. The check needs a second session, because the one
        // holding the lock could take it again.
        r->html();
        EXPECT_TRUE(db_.openAnother()->query(QStringLiteral("SELECT pg_try_advisory_lock(4242) AS ok")).first().flag(u"ok"));
    }
    // The session writes again afterwards.
    EXPECT_EQ(c.transactionDepth(), 0);
    c.execute(QStringLiteral("UPDATE Password..tbPasswordMain SET LastName = ? WHERE EmployeeID = ?"), {QStringLiteral("NEW"), QStringLiteral("E1")});
}

// A statement that waits a millisecond a row, so that it takes as long as
// its rows say whatever the machine's speed (SQLite: a function of the test's).
void addPause(platform::db::Connection& c)
{
    // Qt returns the native handle in a QVariant. Its data() points to the stored sqlite3 pointer,
    // hence the extra dereference. This holds only for the SQLite driver, so the caller skips the
    // function on PostgreSQL.
    sqlite3* handle = *static_cast<sqlite3* const*>(c.raw().driver()->handle().data());
    const auto pause = [](sqlite3_context* context, int, sqlite3_value**) {
        QThread::msleep(1);
        sqlite3_result_int(context, 0);
    };
    // The function is registered without the deterministic flag, so SQLite does not compute it
    // once and reuse the result but calls it for each row. A failed ASSERT leaves only this
    // helper, not the test that called it.
    ASSERT_EQ(sqlite3_create_function_v2(handle, "wait_a_millisecond", 0, SQLITE_UTF8, nullptr, pause, nullptr, nullptr, nullptr), SQLITE_OK);
}

// A runaway template cannot hang the workstation: each query is stopped at
// the time-out, and the bound goes with the report.
TEST_P(ReportEngine, AQueryRunningPastTheTimeOutIsStopped)
{
    const bool server = GetParam() == platform::db::Backend::PostgreSQL;
    auto& c = *db_.connection();
    if (!server)
        addPause(c);
    // Rows that each wait a millisecond: thirty seconds' worth, in one step or row by row.
    const QString waiting = QStringLiteral("(WITH RECURSIVE r(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM r WHERE n < %1) "
                                           "SELECT n FROM r WHERE wait_a_millisecond() = 0) w");
    // The MAX query yields its single row only after all 30000 waits, so it must be stopped within
    // one step. The other returns a row about every 100 milliseconds, less than the 200 allowed,
    // so it is stopped only if the bound covers the query as a whole and not each fetch.
    const QStringList slow = server ? QStringList{QStringLiteral("SELECT pg_sleep(30) AS s")}
                                    : QStringList{QStringLiteral("SELECT MAX(n) AS s FROM ") + waiting.arg(30000),
                                                  QStringLiteral("SELECT n FROM ") + waiting.arg(30000) + QStringLiteral(" WHERE n % 100 = 0")};
    for (const QString& sql : slow) {
        // The body names both s and n because the queries return one or the other; a column that
        // is absent prints as nothing.
        auto r = open(QStringLiteral("Slow.RPT"), QStringLiteral("query q:\n  ") + sql + QStringLiteral("\n---\n{{#q}}<p>{{s}}{{n}}</p>{{/q}}"));
        r->setQueryTimeout(200);
        QElapsedTimer t;
        t.start();
        try {
            r->html();
            ADD_FAILURE() << "finished: " << sql.toStdString();
        } catch (const ReportError& e) {
            EXPECT_THAT(e.message().toStdString(), HasSubstr("the query q failed")) << sql.toStdString();
        }
        // Generous towards a slow machine, yet far below the thirty seconds the query would need.
        EXPECT_LT(t.elapsed(), 5000) << sql.toStdString();
        // A stopped query must also have its transaction closed, or the next statement would run
        // inside it.
        EXPECT_EQ(c.transactionDepth(), 0);
    }
    // Outside a report a statement longer than the bound runs to its end.
    const QString longer = server ? QStringLiteral("SELECT 300 AS s FROM pg_sleep(0.3)") : QStringLiteral("SELECT COUNT(*) FROM ") + waiting.arg(300);
    QElapsedTimer t;
    t.start();
    // Uses the same connection after the reports were stopped at 200 milliseconds. The statement
    // needs at least 300, so a bound left behind would cut it off. Either form answers 300, as a
    // constant or as the number of rows counted.
    const QString answer = c.query(longer).first().text(0);
    EXPECT_GE(t.elapsed(), 300);
    EXPECT_EQ(answer, QStringLiteral("300"));
}

TEST_P(ReportEngine, AQueryErrorNamesTheTemplateAndQuery)
{
    auto r = open(QStringLiteral("Broken.RPT"), QStringLiteral("query people:\n  SELECT Nope FROM Password..tbNoSuchTable\n---\n"));
    try {
        r->html();
        FAIL() << "no error";
    } catch (const ReportError& e) {
        EXPECT_THAT(e.message().toStdString(), HasSubstr("Report \"Broken.RPT\": the query people failed"));
    }
    // PostgreSQL refuses further statements in a transaction after an error until it is rolled
    // back, so this read succeeds only if the report cleaned up after its failed query.
    EXPECT_EQ(staffCount(), 3);
}

TEST_P(ReportEngine, ReadsInsideTheCallersTransactionAndLeavesItUsable)
{
    auto& c = *db_.connection();
    platform::db::Transaction tx(c);
    // E4 is not committed yet. The report sees it only because it reads through the connection
    // that holds the transaction.
    c.execute(QStringLiteral("INSERT INTO Password..tbPasswordMain (EmployeeID, LastName, Status) VALUES ('E4', 'STAGED', 'A')"));
    auto r = open(QStringLiteral("Staff.RPT"), QString::fromUtf8(kStaff));
    r->setParameterValue(0, QStringLiteral("A"));
    EXPECT_THAT(plainText(r->html()).toStdString(), HasSubstr("E4 STAGED"));
    // This write would fail if the report had left the caller's transaction read-only or in an
    // error state.
    c.execute(QStringLiteral("INSERT INTO Password..tbPasswordMain (EmployeeID, LastName, Status) VALUES ('E5', 'AFTER', 'A')"));
    tx.commit();
    // Three rows from the fixture plus E4 and E5.
    EXPECT_EQ(staffCount(), 5);
}

// Another workstation changes the table a paper reads with "*" (a schema
// step after an upgrade): the next print shows the table as it now is; and a
// session whose statements the server dropped prints all the same.
TEST_P(ReportEngine, APaperPrintsTheNewLayoutOfATableAnotherSessionChanged)
{
    const bool server = GetParam() == platform::db::Backend::PostgreSQL;
    // A database of the test's own in place of the fixture's, since two sessions work on the same
    // table here.
    support::TestDatabase shared(GetParam(), {.files = true});
    auto c = shared.connection();
    auto other = shared.openAnother();
    c->executeDirect(QStringLiteral("CREATE TABLE Station..tbPaper (Id VARCHAR(10), Body VARCHAR(5))"));
    c->execute(QStringLiteral("INSERT INTO Station..tbPaper (Id, Body) VALUES ('P1', 'short')"));
    auto r = Report::open(templates_.write(QStringLiteral("Paper.RPT"),
                                           QStringLiteral("field Key: text\nquery paper:\n  SELECT * FROM Station..tbPaper WHERE Id = :Key\n---\n"
                                                          "{{#paper}}<p>[{{Body}}] [{{Extra}}]</p>{{/paper}}")));
    r->setDataSource(c, QStringLiteral("CARDIO"));
    // Fills the same report object each time, so anything it or its connection kept from an
    // earlier run is put to the test.
    const auto print = [&] {
        r->setParameterValue(0, QStringLiteral("P1"));
        return plainText(r->html()).trimmed().toStdString();
    };
    // The table has no Extra column yet, and the tag for it prints as nothing.
    EXPECT_EQ(print(), "[short] []");

    other->executeDirect(QStringLiteral("ALTER TABLE Station..tbPaper ADD Extra VARCHAR(5)"));
    // SQLite has no ALTER COLUMN TYPE and does not enforce the length, so there only the new
    // column is tested. On PostgreSQL the longer body would not fit VARCHAR(5) without this step.
    if (server)
        other->executeDirect(QStringLiteral("ALTER TABLE Station..tbPaper ALTER COLUMN Body TYPE VARCHAR(40)"));
    const QString body = server ? QStringLiteral("a body longer than it was") : QStringLiteral("long");
    other->execute(QStringLiteral("UPDATE Station..tbPaper SET Body = ?, Extra = 'x'"), {body});
    EXPECT_EQ(print(), "[" + body.toStdString() + "] [x]");
    // Printed a second time because recovering once is not enough: the state left after the
    // recovery has to work as well.
    EXPECT_EQ(print(), "[" + body.toStdString() + "] [x]");

    if (server) {
        // Drops the prepared statements of the session behind the engine's back, which is why it
        // goes through the raw connection.
        ASSERT_TRUE(QSqlQuery(c->raw()).exec(QStringLiteral("DEALLOCATE ALL")));
        EXPECT_EQ(print(), "[" + body.toStdString() + "] [x]");
    }

    // Printed inside a save, the stale read fails only the paper's own savepoint.
    other->executeDirect(QStringLiteral("ALTER TABLE Station..tbPaper ADD Later VARCHAR(5)"));
    // Begun only after the ALTER TABLE: the insert below locks the table on PostgreSQL, and the
    // other session would wait for this transaction to end.
    platform::db::Transaction save(*c);
    c->execute(QStringLiteral("INSERT INTO Station..tbPaper (Id, Body) VALUES ('P2', 'saved')"));
    // An error inside a PostgreSQL transaction blocks it until a rollback, and a full rollback
    // would lose P2. The print must therefore recover on its own and leave the insert in place.
    EXPECT_EQ(print(), "[" + body.toStdString() + "] [x]");
    save.commit();
    // Read by the other session, which sees only what was really committed.
    EXPECT_EQ(other->query(QStringLiteral("SELECT Body FROM Station..tbPaper WHERE Id = 'P2'")).first().text(0), QStringLiteral("saved"));
}

TEST_P(ReportEngine, WritesPagedPdfWithHeadingsOnTheirPages)
{
    // Adds 200 rows with status A. Together with E1 and E2 the listing has 202 paragraphs, enough
    // for several A4 pages.
    for (int i = 10; i < 210; ++i)
        db_.connection()->execute(QStringLiteral("INSERT INTO Password..tbPasswordMain (EmployeeID, LastName, Status) VALUES (?, ?, 'A')"),
                                  {QStringLiteral("E%1").arg(i), QStringLiteral("NAME %1").arg(i)});
    auto r = open(QStringLiteral("Long.RPT"), QStringLiteral("page: A4 portrait\nfield Status: text = A\nquery staff:\n"
                                                             "  SELECT EmployeeID FROM Password..tbPasswordMain WHERE Status = :Status\n"
                                                             "---\n<h1>Staff</h1>{{#staff}}<p>{{EmployeeID}}</p>{{/staff}}<h2>End</h2>"));
    const QString pdf = templates_.path(QStringLiteral("long.pdf"));
    // No value is set for Status, so the query runs with the template's default, A.
    const auto pages = r->savePdf(pdf);
    EXPECT_GT(pages.count, 3);
    ASSERT_EQ(pages.headings.size(), 2);
    // Heading pages count from 0, so the heading at the very end must be on page count - 1.
    EXPECT_EQ(pages.headings[0].page, 0);
    EXPECT_EQ(pages.headings[1].text, QStringLiteral("End"));
    EXPECT_EQ(pages.headings[1].page, pages.count - 1);
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.read(5).startsWith("%PDF"));
    EXPECT_GT(f.size(), 5000);
}

// The ledger's shape: a table of the patient, then its lines as typed text
// and the totals after them. Every line runs on over the pages they need.
TEST_P(ReportEngine, LinesAfterATableRunOnOverTheirPages)
{
    // From 10 to 290 makes 281 rows, the number printed in the totals. Their status L keeps the
    // fixture's own three rows out of the ledger.
    for (int i = 10; i < 291; ++i)
        db_.connection()->execute(QStringLiteral("INSERT INTO Password..tbPasswordMain (EmployeeID, LastName, Status) VALUES (?, ?, 'L')"),
                                  {QStringLiteral("E%1").arg(i), QStringLiteral("NAME %1").arg(i)});
    auto r = open(QStringLiteral("Ledger.RPT"), QStringLiteral("page: Letter portrait\nmargins: 12\nfield Status: text = L\nquery lines:\n"
                                                               "  SELECT EmployeeID, LastName FROM Password..tbPasswordMain WHERE Status = :Status\n"
                                                               "---\n<table width=\"100%\"><tr><td><b>Patient:</b></td><td>SANTOS</td></tr></table>"
                                                               "<pre style=\"font-size: 9pt; white-space: pre-wrap\">{{#lines}}{{EmployeeID}}  {{LastName}}\n{{/lines}}</pre>"
                                                               "<table width=\"100%\"><tr><td><b>Number of lines: 281</b></td></tr></table>"));
    // Too few pages would mean that the text after the table was cut off or squeezed instead of
    // running on.
    EXPECT_GE(r->savePdf(templates_.path(QStringLiteral("ledger.pdf"))).count, 5);
}

// Runs each TEST_P above once for every backend in the list, with the backend's name in the test's
// name.
INSTANTIATE_TEST_SUITE_P(Backends, ReportEngine, testing::ValuesIn(support::backends()), support::backendName);

} // namespace
