// The section list's pick: its text without the stored line-break marks, or
// nothing when the list is closed.
#include "hospital/frm_search_list.h"
#include "results/framework/interpretation_pick.h"
#include "support/workstation.h"

#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(InterpretationPick, SectionListPickOrNothing)
{
    support::Workstation ws;
    // The stored break is character 236 followed by a newline. Both are dropped and no blank takes
    // their place, so the expected text runs "ventricular" and "hypertrophy." together.
    ws.db().execute("INSERT INTO Build_File..tbcoHSNormalValues (Code, Description, Interpretation) VALUES ('901', 'LVH', ?)",
                    {QString("Left ventricular") + QChar(236) + "\nhypertrophy."});
    // Set before the pick, because pickSectionList takes no section as an argument.
    ws.session().gSectionSearch->SectionID = "HS";
    ws.onModal("frmSearchList", [](QWidget* w) {
        auto& list = static_cast<hospital::frmSearchList&>(*w);
        QTest::keyClicks(list.findChild<QLineEdit*>("txtSearch"), "LVH");
        QTest::keyClick(list.findChild<QLineEdit*>("txtSearch"), Qt::Key_Return);
        return list.result();
    });
    EXPECT_EQ(results::pickSectionList(), QString("Left ventricularhypertrophy."));
    // This replaces the script that typed and chose; a rejected list must give nullopt, not an
    // empty text.
    ws.onModal("frmSearchList", [](QWidget*) { return int(QDialog::Rejected); });
    EXPECT_EQ(results::pickSectionList(), std::nullopt);
}

} // namespace
