#pragma once
// A waiting request Q1 of patient H1's visit V1 (the ECG fixture's), the
// venous exams of the catalogue, and helpers to drive a grid form as a person does.
#include "platform/db/procedures.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/grid_cell_editor.h"
#include "results/framework/frames/grid_duplex_form.h"
#include "results/framework/result_fixture.h"
#include "support/call_recorder.h"

#include <QImage>
#include <QStackedWidget>
#include <QTest>
#include <gtest/gtest.h>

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

// The entry box as a person sees it over the cell it opened on: cyan where
// no text is, in Arial 9 point.
inline void expectCyanEntry(platform::ui::GridCellEditor& box, platform::ui::FlexGrid& grid, int row, int col)
{
    SCOPED_TRACE(testing::Message() << box.objectName().toStdString() << " over " << row << "," << col);
    ASSERT_TRUE(box.isVisible());
    EXPECT_EQ(box.geometry(), grid.cellRect(row, col));
    const QImage shot = box.grab().toImage();
    EXPECT_EQ(QColor(shot.pixel(shot.width() - 3, shot.height() / 2)), QColor(0, 255, 255));
    EXPECT_EQ(box.font().family(), "Arial");
    EXPECT_EQ(box.font().pointSize(), 9);
    EXPECT_FALSE(box.font().bold());
}

} // namespace venous_test
