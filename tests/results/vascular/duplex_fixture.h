#pragma once
// Driving the grid duplex forms of the arteries and kidneys as a person
// does: their tab pages clicked, a form opened as the worklist (new) or the
// result list (stored) opens it, a waiting request processed on the worklist.
#include "platform/ui/tab_control.h"
#include "results/desk/frm_result_entry.h"
#include "results/framework/result_form_interface.h"
#include "server/exam_tables/exam_table.h"
#include "support/failing_procedure.h"
#include "support/save_faults.h"
#include "venous_fixture.h"

#include <QApplication>
#include <QTabBar>
#include <gtest/gtest.h>

namespace duplex_test {

inline void clickTab(platform::ui::TabControl* tabs, int index)
{
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(index).center());
}

// Opens the form on request Q1 of patient H1's visit V1 and runs the script on it shown and active.
template <class Form>
void openForm(support::Workstation& ws, const char* name, bool showRecord, const std::function<void(Form&)>& script)
{
    ws.onModal(QLatin1String(name), [script](QWidget* w) {
        auto* form = static_cast<Form*>(w);
        form->show();
        QApplication::setActiveWindow(form);
        script(*form);
        form->close();
        return 0;
    });
    auto form = results::ResultForms::make(QLatin1String(name));
    ASSERT_NE(form, nullptr);
    results::openResultForm(*form, {std::nullopt, showRecord, "H1", "V1", "Q1"});
}

// Processes the waiting request on the result worklist, as the clerk does.
inline void processOnWorklist(const QString& requestNum)
{
    results::desk::frmResultEntry& worklist = results::desk::frmResultEntry::instance();
    worklist.Form_Load();
    worklist.show();
    for (int r = 1; r < worklist.mfgrdPatient->Rows(); ++r)
        if (worklist.mfgrdPatient->TextMatrix(r, 5) == requestNum)
            worklist.mfgrdPatient->setCurrentCell(r, 0);
    QTest::keyClick(worklist.mfgrdPatient, Qt::Key_Return);
    worklist.hide();
}

// The table's columns on the database, and as declared, in their order.
inline void expectDeclaredColumns(platform::db::Connection& db, const server::exam::Table& table)
{
    const auto rows = db.query(QStringLiteral("SELECT * FROM %1 WHERE 1 = 0").arg(table.name));
    QStringList declared, actual;
    for (const auto& column : table.columns)
        declared << column.name.toLower();
    for (const QString& column : rows.columns())
        actual << column.toLower();
    EXPECT_EQ(actual, declared);
}

// Print / Save with each call of the save failing in turn, and with the
// commit failing: each time the form stays open with what `type` typed (as
// `kept` reads it back, `typed`), nothing is written and nothing is printed.
template <class Form>
void expectEveryFailedSaveKeepsTheForm(support::Workstation& ws, const char* name, const char* examProcedure, const QString& examTable,
                                       const std::function<void(Form&)>& type, const std::function<QString(Form&)>& kept, const QString& typed)
{
    support::installCommitFault(ws.db());
    bool viewerOpened = false;
    ws.onModal("frmReportViewer", [&](QWidget*) {
        viewerOpened = true;
        return 0;
    });
    const char* const calls[] = {"Cardio..sp_hrtaddlogbook", examProcedure, "Cardio..sp_checknursecommunicationfile", "Cardio..sp_checknurselogbook"};
    for (const char* call : calls) {
        const platform::db::Procedure real = *platform::db::findProcedure(QLatin1String(call));
        for (const support::SaveFault& fault : support::saveFaults(real)) {
            SCOPED_TRACE(std::string(call) + " " + fault.name);
            ws.clearMessages();
            bool stillOpen = false;
            QString shown;
            openForm<Form>(ws, name, false, [&](Form& f) {
                type(f);
                platform::db::registerProcedure(QLatin1String(call), fault.procedure);
                QTest::mouseClick(f.cmdPrintSave, Qt::LeftButton);
                platform::db::registerProcedure(QLatin1String(call), real);
                stillOpen = f.isVisible();
                shown = kept(f);
            });
            EXPECT_TRUE(stillOpen);
            EXPECT_EQ(shown, typed);
            EXPECT_EQ(ws.messageTexts(), QStringList{QStringLiteral("Data Not Successfully Saved.\n") + QLatin1String(fault.why)});
            EXPECT_EQ(results_test::count(ws.db(), "Cardio..tbHrtLogBook"), 0);
            EXPECT_EQ(results_test::count(ws.db(), examTable), 0);
            EXPECT_EQ(results_test::one(ws.db(), "SELECT RequestStatus FROM Cardio..tbHrtMaster"), "X");
        }
    }
    EXPECT_FALSE(viewerOpened);
    EXPECT_EQ(ws.session().gReport, nullptr);
}

} // namespace duplex_test
