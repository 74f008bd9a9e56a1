// The venous forms as the clerk reaches them: a waiting request processed in
// the result worklist opens the form of its letter (the cardiography form at
// its client only), and the combined study's venous button the shared one.
#include "controls/xp_button.h"
#include "platform/report/report.h"
#include "platform/report/report_template.h"
#include "results/desk/frm_combined.h"
#include "results/desk/frm_result_entry.h"
#include "results/desk/install.h"
#include "results/vascular/venous_forms.h"
#include "venous_fixture.h"

#include <QApplication>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

using namespace results;
using namespace results::desk;
using namespace venous_test;
using results_test::one;

// Takes one waiting request from the result worklist through its exam form to the report, and
// checks the windows opened, the rows saved and the new request status. Handlers for the windows
// are registered first; pressing Enter on the request's row then sets off the whole chain. Each
// handler that stands for a form, notice or report adds an entry to a log, so the log gives the
// windows in the order they opened.
class VenousWorklistTest : public ::testing::TestWithParam<support::Backend> {
protected:
    VenousWorklistTest() : ws(support::onBackend(GetParam()))
    {
        seedVenousRequest(ws.db(), QStringLiteral("VL01"));
        // The reports folder is set outside this object, so the destructor clears it again for
        // whatever test runs next.
        platform::report::setReportsFolder(QStringLiteral(QUELLIX_SOURCE_DIR "/Reports"));
        installDeskWindows();
        installVascularForms();
    }
    ~VenousWorklistTest() override
    {
        // The worklist is one shared instance that outlives the test, so it is hidden rather than
        // destroyed.
        frmResultEntry::instance().hide();
        platform::report::setReportsFolder({});
    }
    // The clerk opens the worklist and presses Enter on the request's row.
    void process()
    {
        frmResultEntry& w = frmResultEntry::instance();
        // Called explicitly because the same instance serves every pass and must read the request
        // again after its letter and status have changed.
        w.Form_Load();
        w.show();
        for (int r = 1; r < w.mfgrdPatient->Rows(); ++r)
            if (w.mfgrdPatient->TextMatrix(r, 5) == "Q1")
                w.mfgrdPatient->setCurrentCell(r, 0);
        QTest::keyClick(w.mfgrdPatient, Qt::Key_Return);
    }
    // Types a finding into the last cell of the form that opens and prints it.
    void enterAndPrint(const char* form, QStringList& log)
    {
        // The log is held by reference and must outlive process(). Every form name passed here
        // must belong to a GridDuplexForm, as the cast is unchecked.
        ws.onModal(form, [&log, form](QWidget* w) {
            auto* f = static_cast<GridDuplexForm*>(w);
            f->show();
            QApplication::setActiveWindow(f);
            log << QLatin1String(form);
            // The last cell is taken from the form's own design, so one helper serves grids of
            // different sizes.
            clickCell(*f, f->design().dataRows, f->design().dataCols);
            QTest::keyClicks(f->txtEntry, "PATENT");
            QTest::mouseClick(f->cmdPrintSave, Qt::LeftButton);
            return 0;
        });
    }
    support::Workstation ws;
};

TEST_P(VenousWorklistTest, EachLetterOpensItsFormWhichSavesAndPrints)
{
    struct Road {
        const char* letter;
        const char* client;
        const char* exam;
        const char* form; // nullptr: no venous form opens
    };
    // Letter E is tried with three client names and opens its form for only one of them; the other
    // two passes must leave the request untouched.
    const Road roads[] = {
        {"B", "", "VL01", "frmVenousLower"},        {"T", "", "VC01", "frmVenousCompression"},
        {"V", "", "VD01", "frmVenousDuplexLower"},  {"U", "", "VU01", "frmVenousDuplexUpper"},
        {"E", "PERAN", "CG01", "frmCardiography"}, {"E", "", "CG01", nullptr},
        {"E", "NORBA", "CG01", nullptr},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(std::string(road.letter) + " at '" + road.client + "'");
        auto& db = ws.db();
        // Emptied so that the log book row read at the end can only be the one this pass wrote.
        db.execute("DELETE FROM Cardio..tbHrtLogBook");
        // Puts the request back to X, since a pass that saved leaves it at W. There is no WHERE
        // because the test works with a single request.
        db.execute("UPDATE Cardio..tbHrtMaster SET RequestStatus = 'X', FormType = ?, ItemID = ?", {road.letter, road.exam});
        ws.session().gClientName = QLatin1String(road.client);
        ws.clearMessages();
        QStringList log;
        QString printed;
        ws.onModal("frmReportViewer", [&](QWidget* w) {
            log << w->windowTitle();
            // The text is copied while the viewer is open. Without a report it stays empty and the
            // check for PATENT fails.
            printed = ws.session().gReport ? ws.session().gReport->html() : QString();
            return 0;
        });
        ws.onModal("frmExit", [&](QWidget*) {
            log << "notice";
            return 0;
        });
        // All the forms get a handler, not just the expected one, so a wrong form would be logged
        // by its name.
        for (const char* form : {"frmVenousLower", "frmVenousCompression", "frmVenousDuplexLower", "frmVenousDuplexUpper", "frmCardiography"})
            enterAndPrint(form, log);
        process();
        if (!road.form) {
            EXPECT_TRUE(log.isEmpty() || log == QStringList{"notice"}) << log.join(", ").toStdString();
            EXPECT_EQ(one(db, "SELECT RequestStatus FROM Cardio..tbHrtMaster"), "X");
            continue;
        }
        // Exactly two entries are expected, the form and then the report viewer. ASSERT stops here
        // otherwise, because the next line reads the first entry.
        ASSERT_EQ(log.size(), 2) << log.join(", ").toStdString();
        EXPECT_EQ(log[0], QLatin1String(road.form));
        EXPECT_TRUE(printed.contains("PATENT"));
        EXPECT_EQ(ws.messageTexts(), QStringList{"Data Successfully Saved."});
        EXPECT_EQ(one(db, "SELECT RequestStatus FROM Cardio..tbHrtMaster"), "W");
        EXPECT_EQ(one(db, "SELECT FormType FROM Cardio..tbHrtLogBook"), QLatin1String(road.letter));
    }
}

TEST_P(VenousWorklistTest, TheCombinedStudysVenousButtonOpensTheSharedVenousLowerForm)
{
    ws.db().execute("UPDATE Cardio..tbHrtMaster SET FormType = 'H'");
    QStringList log;
    ws.onModal("frmCombined", [&](QWidget* w) {
        // The venous form opens inside this click, while the combined form's own handler is still
        // running.
        QTest::mouseClick(static_cast<frmCombined*>(w)->btnVenous, Qt::LeftButton);
        return 0;
    });
    ws.onModal("frmReportViewer", [&](QWidget* w) {
        log << w->windowTitle();
        return 0;
    });
    // Registered before process(), although the form is reached only through the combined form's
    // button.
    enterAndPrint("frmVenousLower", log);
    process();
    EXPECT_EQ(log, (QStringList{"frmVenousLower", "Venous Duplex Exam Lower"}));
    // The finding typed into the last row and column is stored in Cell168.
    EXPECT_EQ(one(ws.db(), "SELECT Cell168 FROM tbHrt_VenousLower"), "PATENT");
    EXPECT_EQ(one(ws.db(), "SELECT RequestStatus FROM Cardio..tbHrtMaster"), "W");
}

// Repeats both tests on each available backend.
INSTANTIATE_TEST_SUITE_P(Backends, VenousWorklistTest, ::testing::ValuesIn(support::backends()), support::backendName);

} // namespace
