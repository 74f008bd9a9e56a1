/*
 * Opens, previews and prints small templates written to a temporary folder. OpenReport leaves the
 * report in the session's gReport, ShowReport runs the viewer on it and lets it go, and failures
 * arrive as workstation messages. Each showing therefore needs an open of its own, and the loops
 * clear the messages before counting them. The reports folder and the printer factory are settings
 * outside the workstation, so the fixtures set them and put them back after each test.
 */
#include "platform/report/report.h"
#include "platform/report/report_view.h"
#include "session/frm_report_viewer.h"
#include "session/report_service.h"
#include "support/workstation.h"

#include <QCoreApplication>
#include <QFile>
#include <QPrinter>
#include <QPrintPreviewWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <gmock/gmock.h>

using session::frmReportViewer;
using testing::HasSubstr;

namespace {

// Three fields to fill by position: A has no default, B has one and C takes a date. The heading2
// line is the template's own second heading and shows when the caller sets none; the h1 and h2 of
// the body become the viewer's group tree.
const char* const kFields = R"(title: Fields
heading2: TEMPLATE ADDRESS
field A: text
field B: text = B-DEFAULT
field C: date
---
<h1>{{Heading1}}</h1><p>{{Heading2}}</p><h2>Values</h2><p>{{A}}|{{B}}|{{C}}</p>
)";

class ReportService : public testing::Test {
protected:
    void SetUp() override
    {
        platform::report::setReportsFolder(dir_.path());
        // Sends print jobs to a PDF in the temporary folder, so the file's existence tells whether
        // anything was printed. The lambda holds a pointer to this fixture, which is why TearDown
        // has to take it out again.
        platform::report::setPrinterFactory([this] {
            auto p = std::make_unique<QPrinter>();
            p->setOutputFormat(QPrinter::PdfFormat);
            p->setOutputFileName(printed());
            return p;
        });
        write(QStringLiteral("Fields.RPT"), QString::fromUtf8(kFields));
    }
    void TearDown() override
    {
        platform::report::setReportsFolder({});
        platform::report::setPrinterFactory(nullptr);
    }
    void write(const QString& name, const QString& text)
    {
        QFile f(dir_.filePath(name));
        // A fatal assertion leaves only this function; the calling test goes on.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text.toUtf8());
    }
    QString printed() const { return dir_.filePath(QStringLiteral("printed.pdf")); }
    static QString path(const char* name) { return platform::report::reportPath(QString::fromLatin1(name)); }
    std::shared_ptr<platform::report::Report> report() { return ws_.session().gReport; }

    support::Workstation ws_;
    QTemporaryDir dir_;
};

TEST_F(ReportService, GivesValuesToFieldsByPositionWhileBothLast)
{
    // A null string counts as given and leaves A empty rather than null. A field with no value
    // left for it takes its default, so B becomes B-DEFAULT, or stays null like C. Of five values
    // the last two are dropped without a message.
    struct Case {
        QVariantList values;
        QStringList expected; // A, B, C as text; "null" for no value
    } cases[] = {
        {{QString()}, {"", "B-DEFAULT", "null"}},
        {{"x", "y"}, {"x", "y", "null"}},
        {{"x", "y", "01/02/2026", "extra", "more"}, {"x", "y", "01/02/2026"}},
        {{}, {"null", "B-DEFAULT", "null"}},
    };
    for (const Case& c : cases) {
        session::OpenReport(path("fields.rpt"), c.values);
        ASSERT_TRUE(report()) << c.values.size();
        for (int i = 0; i < 3; ++i) {
            const QVariant v = report()->parameterValue(i);
            const QString text = v.isNull() ? QStringLiteral("null") : v.metaType().id() == QMetaType::QDateTime ? v.toDate().toString("MM/dd/yyyy") : v.toString();
            EXPECT_EQ(text, c.expected[i]) << "field " << i << " of " << c.values.size() << " values";
        }
    }
    EXPECT_TRUE(ws_.messages().empty());
}

TEST_F(ReportService, SetsBothHeadingsButTheDatabaseVariantOnlyTheName)
{
    session::OpenReport(path("Fields.RPT"), {QStringLiteral("a")});
    EXPECT_EQ(report()->heading(1), QStringLiteral("TEST GENERAL HOSPITAL"));
    EXPECT_EQ(report()->heading(2), QStringLiteral("1 Test Street"));
    // This variant leaves heading 2 alone, so the template's own line comes through.
    session::OpenReportInDatabase(path("Fields.RPT"), QStringLiteral("Radiology"), {QStringLiteral("a")});
    EXPECT_EQ(report()->heading(1), QStringLiteral("TEST GENERAL HOSPITAL"));
    EXPECT_EQ(report()->heading(2), QStringLiteral("TEMPLATE ADDRESS"));
}

TEST_F(ReportService, ASecondOpenReleasesTheFirst)
{
    write(QStringLiteral("Second.RPT"), QStringLiteral("---\n<p>second</p>"));
    session::OpenReport(path("Fields.RPT"), {QStringLiteral("a")});
    // Only a weak pointer is kept: a shared one held here would itself keep the first report
    // alive.
    std::weak_ptr<platform::report::Report> first = report();
    session::OpenReport(path("Second.RPT"), {QStringLiteral("b")});
    EXPECT_TRUE(first.expired());
    EXPECT_EQ(report()->name(), QStringLiteral("Second.RPT"));
}

TEST_F(ReportService, AFailedOpenSaysWhyAndLeavesNoReport)
{
    struct Case {
        const char* file;
        QVariantList values;
        const char* message;
    } cases[] = {
        {"Missing.RPT", {QStringLiteral("a")}, "Report \"Missing.RPT\" was not found"},
        {"Fields.RPT", {"a", "b", "not a date"}, "Report \"Fields.RPT\": the parameter field 2 (C) cannot take the value \"not a date\""},
    };
    for (const Case& c : cases) {
        // A good report is opened first, so the check below shows that a failed open also drops
        // the one before it.
        session::OpenReport(path("Fields.RPT"), {QStringLiteral("earlier")});
        ws_.clearMessages();
        session::OpenReport(path(c.file), c.values);
        EXPECT_FALSE(report()) << c.file;
        ASSERT_EQ(ws_.messages().size(), 1u);
        EXPECT_THAT(ws_.messages()[0].text.toStdString(), HasSubstr(c.message));
        // The style may carry other bits as well, so only those of vbCritical are compared.
        EXPECT_EQ(ws_.messages()[0].style & platform::ui::vbCritical, platform::ui::vbCritical);
    }
}

TEST_F(ReportService, ViewerPreviewsWithTheGroupTreeAsAskedAndReleasesTheReport)
{
    for (const bool tree : {true, false}) {
        session::OpenReport(path("Fields.RPT"), {QStringLiteral("a")});
        // Checks inside a handler that never ran would pass unnoticed; this flag catches that.
        bool shown = false;
        ws_.onModal(QStringLiteral("frmReportViewer"), [&](QWidget* w) {
            auto* v = static_cast<frmReportViewer*>(w);
            v->show();
            shown = true;
            EXPECT_EQ(v->windowTitle(), QStringLiteral("Fields caption"));
            EXPECT_TRUE(v->windowState() & Qt::WindowMaximized);
            EXPECT_GT(v->crViewer1->pageCount(), 0);
            // The tree is hidden and disabled when not asked for, but it is filled either way, as
            // the item checks below hold for both rounds.
            EXPECT_EQ(v->crViewer1->groupTree()->isVisible(), tree);
            EXPECT_EQ(v->crViewer1->groupTree()->isEnabled(), tree);
            // The headings: "TEST GENERAL HOSPITAL" holding "Values".
            EXPECT_EQ(v->crViewer1->groupTree()->topLevelItemCount(), 1);
            EXPECT_EQ(v->crViewer1->groupTree()->topLevelItem(0)->child(0)->text(0), QStringLiteral("Values"));
            // Leaves the maximized state first so that the new size can take effect.
            v->showNormal();
            v->resize(640, 480);
            EXPECT_EQ(v->crViewer1->geometry(), v->rect());
            v->reject();
            return int(QDialog::Rejected);
        });
        session::ShowReport(tree, QStringLiteral("Fields caption"), false);
        EXPECT_TRUE(shown);
        EXPECT_FALSE(report());
    }
    EXPECT_FALSE(QFile::exists(printed()));
}

TEST_F(ReportService, DirectPrintPrintsAndStillOpensTheWindowWithoutPreview)
{
    session::OpenReport(path("Fields.RPT"), {QStringLiteral("a")});
    ws_.onModal(QStringLiteral("frmReportViewer"), [&](QWidget* w) {
        auto* v = static_cast<frmReportViewer*>(w);
        v->show();
        // The PDF is there by the time show() returns, so printing does not wait for the window to
        // close. size() gives 0 for a missing file, so this also checks that it exists.
        EXPECT_GT(QFile(printed()).size(), 0);
        EXPECT_EQ(v->crViewer1->pageCount(), 0);
        v->reject();
        return int(QDialog::Rejected);
    });
    session::ShowReport(false, QString(), true);
    EXPECT_GT(QFile(printed()).size(), 0);
    EXPECT_TRUE(ws_.messages().empty());
    EXPECT_FALSE(report());
}

TEST_F(ReportService, ADirectPrintThatFailsClosesTheEmptyWindow)
{
    // Replaces the fixture's factory with one whose target folder does not exist, which makes the
    // print job fail.
    platform::report::setPrinterFactory([] {
        auto p = std::make_unique<QPrinter>();
        p->setOutputFormat(QPrinter::PdfFormat);
        p->setOutputFileName(QStringLiteral("/nonexistent/folder/slip.pdf"));
        return p;
    });
    session::OpenReport(path("Fields.RPT"), {QStringLiteral("a")});
    bool closed = false;
    ws_.onModal(QStringLiteral("frmReportViewer"), [&](QWidget* w) {
        auto* v = static_cast<frmReportViewer*>(w);
        QObject::connect(v, &QDialog::finished, [&] { closed = true; });
        v->show();
        // The handler does not close the window itself. Running the pending events lets the viewer
        // do so before the handler returns.
        QCoreApplication::processEvents();
        return int(QDialog::Rejected);
    });
    session::ShowReport(false, QString(), true);
    EXPECT_TRUE(closed);
    EXPECT_EQ(ws_.messageTexts(), QStringList{"Report \"Fields.RPT\" could not be sent to its printer or file."});
    EXPECT_FALSE(report());
}

TEST_F(ReportService, AQueryThatFailsInTheViewerSaysSoAndShowsNothing)
{
    // The template opens without complaint; only running its query against the unknown table
    // fails, which is why the one message is expected after the showing.
    write(QStringLiteral("Broken.RPT"), QStringLiteral("query q:\n  SELECT x FROM Cardio..tbNoSuchTable\n---\n<p>{{#q}}{{x}}{{/q}}</p>"));
    for (const bool direct : {false, true}) {
        ws_.clearMessages();
        session::OpenReport(path("Broken.RPT"), {QStringLiteral("a")});
        ws_.onModal(QStringLiteral("frmReportViewer"), [&](QWidget* w) {
            auto* v = static_cast<frmReportViewer*>(w);
            v->show();
            EXPECT_EQ(v->crViewer1->pageCount(), 0);
            v->reject();
            return int(QDialog::Rejected);
        });
        session::ShowReport(false, QString(), direct);
        ASSERT_EQ(ws_.messages().size(), 1u);
        EXPECT_THAT(ws_.messages()[0].text.toStdString(), HasSubstr("Report \"Broken.RPT\": the query q failed"));
    }
    EXPECT_FALSE(QFile::exists(printed()));
}

// The report's data are read only in the viewer, on the user's own connection.
class ReportRead : public testing::TestWithParam<support::Backend> {
protected:
    void SetUp() override { platform::report::setReportsFolder(dir_.path()); }
    void TearDown() override { platform::report::setReportsFolder({}); }

    support::Workstation ws_{support::onBackend(GetParam())};
    QTemporaryDir dir_;
};

TEST_P(ReportRead, AConnectionLostBeforeTheReadIsTheReportsOwnErrorAndShowReportReturns)
{
    QFile f(dir_.filePath(QStringLiteral("Census.RPT")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("query q:\n  SELECT Company FROM Cardio..tbHospitalInfo\n---\n<p>{{#q}}{{company}}{{/q}}</p>");
    // Closing writes out the buffer, so the template is complete on disk before it is opened.
    f.close();
    // Lost before the open, yet the open has to succeed: the single message expected comes from
    // the read in the viewer, with and without direct printing.
    ws_.loseUserConnection();
    for (const bool direct : {false, true}) {
        ws_.clearMessages();
        session::OpenReport(platform::report::reportPath(QStringLiteral("Census.RPT")), {QStringLiteral("a")});
        // The -1 tells a viewer that never opened from one with no pages.
        int pages = -1;
        ws_.onModal(QStringLiteral("frmReportViewer"), [&](QWidget* w) {
            auto* v = static_cast<frmReportViewer*>(w);
            v->show();
            pages = v->crViewer1->pageCount();
            v->reject();
            return int(QDialog::Rejected);
        });
        session::ShowReport(false, QStringLiteral("Census"), direct);
        EXPECT_EQ(pages, 0) << direct;
        ASSERT_EQ(ws_.messages().size(), 1u) << direct;
        EXPECT_THAT(ws_.messages()[0].text.toStdString(), HasSubstr("Report \"Census.RPT\" could not read its data: ")) << direct;
        EXPECT_FALSE(ws_.session().gReport) << direct;
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, ReportRead, testing::ValuesIn(support::backends()), support::backendName);

} // namespace
