/*
 * Checks four small controls through their calls and simulated input: check box lists stored as
 * text, a tab control that reports its changes, a masked text box and a toolbar button. The tests
 * share no state, and only the check box tests use the Boxes helper. A widget that gets mouse or
 * key events is shown first.
 */
#include "platform/ui/check_box_string.h"
#include "platform/ui/masked_box.h"
#include "platform/ui/qt_printers.h"
#include "platform/ui/tab_control.h"
#include "platform/ui/toolbar_button.h"

#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace platform::ui;

namespace {

// Owns the check boxes and offers the same ones, in the same order, as the bare pointers the
// functions take. The pointers in list are good only as long as this object lives.
struct Boxes {
    explicit Boxes(int n)
    {
        for (int i = 0; i < n; ++i) {
            owned.push_back(std::make_unique<QCheckBox>());
            list.append(owned.back().get());
        }
    }
    std::vector<std::unique_ptr<QCheckBox>> owned;
    QList<QCheckBox*> list;
};

} // namespace

TEST(CheckBoxString, BuildsOneItemPerBoxAndReadsItBack)
{
    Boxes boxes(3);
    EXPECT_EQ(CheckBoxString(boxes.list), "0|0|0|");
    boxes.list[1]->setChecked(true);
    EXPECT_EQ(CheckBoxString(boxes.list), "0|1|0|");

    // Each text is loaded over the state the case before left: after three checked boxes, 1| must
    // give 1|0|0|, so boxes without an item are cleared. Items beyond the third box are dropped,
    // and x and 7 count as unchecked.
    struct Case {
        const char* stored;
        const char* saved;
    } cases[] = {
        {"1|0|2|", "1|0|2|"}, {"1|1|1|0|0|", "1|1|1|"}, {"1|", "1|0|0|"}, {"", "0|0|0|"}, {"x|7|1|", "0|0|1|"},
    };
    for (const Case& c : cases) {
        LoadCheckBoxString(c.stored, boxes.list);
        EXPECT_EQ(CheckBoxString(boxes.list), c.saved) << c.stored;
    }
}

TEST(CheckBoxString, AGrayedBoxLeavesTheThirdStateOnItsFirstClick)
{
    Boxes boxes(1);
    LoadCheckBoxString("2|", boxes.list);
    QCheckBox& box = *boxes.list[0];
    EXPECT_EQ(box.checkState(), Qt::PartiallyChecked);
    // A plain three-state QCheckBox would turn gray again after unchecked; here the clicks go from
    // gray to checked and then switch between two states.
    box.click();
    EXPECT_EQ(box.checkState(), Qt::Checked);
    box.click();
    EXPECT_EQ(box.checkState(), Qt::Unchecked);
    box.click();
    EXPECT_EQ(box.checkState(), Qt::Checked) << "never grayed again by clicks";
}

TEST(TabControl, ClickComesForEveryChangeAndDisabledTabsStayUnreachable)
{
    TabControl tabs;
    for (const char* caption : {"Screen 1", "Screen 2", "Doppler"})
        tabs.addTab(new QWidget, caption);
    QList<int> previous;
    QObject::connect(&tabs, &TabControl::Click, [&](int tab) { previous << tab; });
    tabs.setTab(1);
    tabs.setTab(2);
    tabs.setTab(2);
    // Click carries the tab that was left, so moving 0 to 1 to 2 gives 0 and 1. Setting the tab
    // already shown sends nothing.
    EXPECT_EQ(previous, (QList<int>{0, 1}));

    tabs.setTabEnabled(2, false);
    EXPECT_EQ(tabs.Tab(), 2) << "disabling the shown tab keeps it shown";
    tabs.setTab(0);
    tabs.show();
    QTest::mouseClick(tabs.tabBar(), Qt::LeftButton, {}, tabs.tabBar()->tabRect(2).center());
    EXPECT_EQ(tabs.Tab(), 0);
    tabs.setTabEnabled(2, true);
    QTest::mouseClick(tabs.tabBar(), Qt::LeftButton, {}, tabs.tabBar()->tabRect(2).center());
    EXPECT_EQ(tabs.Tab(), 2);
    // setTab(0) added the 2 and the last click the 0; the click on the disabled tab added nothing.
    EXPECT_EQ(previous, (QList<int>{0, 1, 2, 0}));
}

TEST(MaskedBox, UnfilledReadsItsPromptsAndTypedDigitsFillTheMask)
{
    MaskedBox box;
    box.setEditMask("##/##/####");
    box.setPromptChar('_');
    EXPECT_EQ(box.Text(), "__/__/____");
    EXPECT_EQ(box.ClipText(), "");
    box.show();
    box.setFocus();
    box.setCursorPosition(0);
    // Nine keys for eight places: the a fits no digit place and is dropped, and the slashes are
    // passed over without being typed.
    QTest::keyClicks(&box, "03a151990");
    EXPECT_EQ(box.Text(), "03/15/1990");
    EXPECT_EQ(box.ClipText(), "03151990");
}

TEST(ToolbarButton, ClickAndItsLook)
{
    ToolbarButton button;
    int clicks = 0;
    QObject::connect(&button, &ToolbarButton::Click, [&] { ++clicks; });
    QPixmap picture(24, 24);
    picture.fill(Qt::blue);
    button.setPicture(picture);
    button.setToolTipText("Communication File");
    button.setBackColor(QColor(255, 0, 0));
    // The look follows the caption: a picture alone shows as an icon, and setting a caption puts
    // the text under it.
    EXPECT_EQ(button.toolButtonStyle(), Qt::ToolButtonIconOnly);
    button.setCaption("Coded");
    EXPECT_EQ(button.toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    EXPECT_EQ(button.ToolTipText(), "Communication File");
    EXPECT_EQ(button.BackColor(), QColor(255, 0, 0));
    button.show();
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
}
