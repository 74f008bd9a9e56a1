#pragma once
// A waiting request Q1 of patient H1's visit V1 (the ECG fixture's), the
// venous exams of the catalogue, and helpers to drive a grid form as a person does.
#include "platform/db/procedures.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/grid_cell_editor.h"
#include "results/framework/frames/grid_duplex_form.h"
#include "results/framework/result_fixture.h"
#include "support/call_recorder.h"

#include <QStackedWidget>
#include <QTest>

namespace venous_test {

inline void seedVenousRequest(platform::db::Connection& db, const QString& examCode)
{
    results_test::seedRequest(db);
    db.execute("INSERT INTO Build_File..tbCoHsExam (HsExamID, HSExam, FormType) VALUES ('VL01', 'VENOUS DUPLEX LOWER (BILATERAL)', 'B'), "
               "('VC01', 'VENOUS COMPRESSION STUDY', 'T'), ('VD01', 'VENOUS DUPLEX SCAN LOWER', 'V'), ('VU01', 'VENOUS DUPLEX UPPER', 'U'), "
               "('CG01', 'CARDIOGRAPHY', 'E')");
    db.execute("UPDATE Cardio..tbHrtMaster SET ItemID = ?, FormType = ''", {examCode});
    db.execute("UPDATE Station..tbNurseCommunicationFile SET ItemID = ?", {examCode});
    db.execute("UPDATE Station..tbNurseLogBook SET ItemID = ?", {examCode});
}

using support::CallRecorder;

// Brings the box's tab pages forward, as a person clicks them.
inline void reveal(QWidget* box)
{
    for (QWidget* w = box; w && w->parentWidget(); w = w->parentWidget())
        if (auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget()))
            stack->setCurrentWidget(w);
}

// A click on the cell, as the mouse does it: the editor opens over it.
inline void clickCell(platform::ui::FlexGrid& grid, int row, int col)
{
    grid.scrollTo(grid.model()->index(row, col));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.cellRect(row, col).center());
}
inline void clickCell(results::GridDuplexForm& f, int row, int col) { clickCell(*f.flxNormal, row, col); }

} // namespace venous_test
