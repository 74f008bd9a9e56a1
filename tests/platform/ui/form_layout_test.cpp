/*
 * Builds small dialogs with labelledBox, namedButton and buttonRow and checks the names that Qt's
 * accessibility interface reports for their controls. A name is taken from the caption without its
 * access key mark and follows later caption changes, until one is set by hand. Access keys, the
 * default button and the accessible press action are checked on the same dialogs.
 */
#include "platform/ui/form_layout.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace platform::ui;

namespace {

// Asks for the name as a screen reader does instead of reading accessibleName(), so a name worked
// out on request counts too. The control must have an accessible interface, as the pointer is used
// unchecked.
QString spokenName(QWidget* control) { return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name); }

} // namespace

TEST(FormLayout, ABoxIsNamedByItsCaptionAndReachedByItsAccessKey)
{
    QDialog form;
    auto* rows = new QFormLayout(&form);
    auto* code = labelledBox(&form, rows, "txtCode", QStringLiteral("&Code"));
    auto* name = labelledBox(&form, rows, "txtName", QStringLiteral("&Name"));
    // The last argument makes this the default button, the one Enter presses further down.
    auto* ok = namedButton(&form, "cmdOK", QStringLiteral("&OK"), true);
    auto* close = namedButton(&form, "cmdClose", QStringLiteral("&Close"));
    rows->addRow(buttonRow({ok, close}));
    int closed = 0, oked = 0;
    QObject::connect(close, &QPushButton::clicked, [&] { ++closed; });
    QObject::connect(ok, &QPushButton::clicked, [&] { ++oked; });
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

    EXPECT_EQ(form.findChild<QLineEdit*>("txtCode"), code);
    EXPECT_EQ(spokenName(code), QStringLiteral("Code"));
    EXPECT_EQ(spokenName(close), QStringLiteral("Close"));
    // The buddy link is what lets the label's access key move the focus to its box.
    EXPECT_EQ(qobject_cast<QLabel*>(rows->labelForField(name))->buddy(), name);

    // Alt+N goes to the name box; Enter there presses the default button, not the one named.
    code->setFocus();
    // The key is sent to the form, not to a box, so only the label's shortcut can bring the focus
    // to the name box.
    QTest::keyClick(&form, Qt::Key_N, Qt::AltModifier);
    EXPECT_TRUE(name->hasFocus());
    // A QPushButton in a QDialog is an auto-default button unless told otherwise, and Return would
    // then press the one with the focus. Here Return on Close has to press OK.
    close->setFocus();
    QTest::keyClick(close, Qt::Key_Return);
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(oked, 1);
}

TEST(FormLayout, TheSpokenCaptionDropsTheAccessKeyMarkOnly)
{
    // A doubled ampersand stands for one real one, so "R&&D &Notes " is spoken as "R&D Notes",
    // with the space at the end dropped too. A lone mark at the end simply goes.
    const std::pair<const char*, const char*> cases[] = {
        {"&Save", "Save"}, {"Save and &Print", "Save and Print"}, {"R&&D &Notes ", "R&D Notes"}, {"Trailing&", "Trailing"}, {"", ""}};
    for (const auto& [caption, spoken] : cases)
        EXPECT_EQ(spokenCaption(QString::fromLatin1(caption)), QString::fromLatin1(spoken)) << caption;
}

TEST(FormLayout, ANameFollowsACaptionChangedWhileTheFormIsOpen)
{
    QDialog form;
    auto* rows = new QFormLayout(&form);
    auto* remarks = labelledBox(&form, rows, "txtRemarks", QStringLiteral("&Remarks "));
    auto* ignore = namedButton(&form, "cmdIgnore", QStringLiteral("&Ignore"));
    rows->addRow(buttonRow({ignore}));
    int pressed = 0;
    QObject::connect(ignore, &QPushButton::clicked, [&] { ++pressed; });
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // Fetched once and kept across the caption change, as a screen reader may do; the same
    // interface has to give the new name.
    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(ignore);
    ASSERT_EQ(button->text(QAccessible::Name), QStringLiteral("Ignore"));

    ignore->setText(QStringLiteral("&Close"));
    EXPECT_EQ(button->text(QAccessible::Name), QStringLiteral("Close"));
    EXPECT_EQ(button->role(), QAccessible::Button);
    button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // The press may arrive after doAction returns, so the test waits for it instead of checking at
    // once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return pressed == 1; }));
    ignore->setEnabled(false);
    button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // Gives a delayed press time to arrive; without the wait the count would still be 1 even if a
    // press were on its way.
    QTest::qWait(200);
    EXPECT_EQ(pressed, 1) << "a disabled button is not pressed";

    // Changed through QLabel's own setText, so the box's name must follow without a call to any
    // helper.
    qobject_cast<QLabel*>(rows->labelForField(remarks))->setText(QStringLiteral("Clearing &Remarks"));
    EXPECT_EQ(spokenName(remarks), QStringLiteral("Clearing Remarks"));

    // A name given by hand stays.
    remarks->setAccessibleName(QStringLiteral("Remarks of the clearance"));
    ignore->setAccessibleName(QStringLiteral("Leave"));
    qobject_cast<QLabel*>(rows->labelForField(remarks))->setText(QStringLiteral("Notes"));
    // Lets pending events run, so that a late update from the new caption would be caught
    // overwriting the name given by hand.
    QTest::qWait(50);
    EXPECT_EQ(spokenName(remarks), QStringLiteral("Remarks of the clearance"));
    EXPECT_EQ(spokenName(ignore), QStringLiteral("Leave"));
}

TEST(FormLayout, ACaptionChangedOutOfSightIsTheNameBeforeAnyPaint)
{
    QDialog form;
    auto* tabs = new QTabWidget(&form);
    (new QVBoxLayout(&form))->addWidget(tabs);
    // The first tab added is the current one, so the page with the controls stays hidden and its
    // labels are not painted.
    tabs->addTab(new QWidget, QStringLiteral("Shown"));
    auto* page = new QWidget;
    auto* rows = new QFormLayout(page);
    auto* remarks = labelledBox(page, rows, "txtRemarks", QStringLiteral("&Remarks"));
    auto* date = labelledBox<QDateEdit>(page, rows, "dtCleared", QStringLiteral("&Date"));
    auto* searchBy = labelledBox<QComboBox>(page, rows, "cboSearchBy", QStringLiteral("Search &By"));
    searchBy->addItems({QStringLiteral("Last Name"), QStringLiteral("Hospital No.")});
    auto* ignore = namedButton(page, "cmdIgnore", QStringLiteral("&Ignore"));
    rows->addRow(ignore);
    tabs->addTab(page, QStringLiteral("Hidden"));
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // The rest of the test means nothing if the page is on screen, so it stops here in that case.
    ASSERT_FALSE(page->isVisible());
    // Not by its item, as Qt would have it on Unix; the item is its value.
    QAccessibleInterface* combo = QAccessible::queryAccessibleInterface(searchBy);
    EXPECT_EQ(spokenName(searchBy), QStringLiteral("Search By"));
    // The chosen item is reported as the value, apart from the name, so a listener gets both
    // "Search By" and "Last Name".
    EXPECT_EQ(combo->text(QAccessible::Value), QStringLiteral("Last Name"));
    EXPECT_EQ(combo->role(), QAccessible::ComboBox);

    // Gives all four controls a new caption. The combo box's label goes through setCaption, the
    // others through Qt's plain setText. The suffix differs on each call, so a name left from an
    // earlier round cannot pass.
    const auto recaption = [&](const QString& suffix) {
        qobject_cast<QLabel*>(rows->labelForField(remarks))->setText(QStringLiteral("&Remarks ") + suffix);
        qobject_cast<QLabel*>(rows->labelForField(date))->setText(QStringLiteral("&Date ") + suffix);
        ignore->setText(QStringLiteral("&Close ") + suffix);
        setCaption(qobject_cast<QLabel*>(rows->labelForField(searchBy)), QStringLiteral("Search &By ") + suffix);
    };
    // Called straight after recaption with no events processed between, so a name that waited for
    // a paint or a queued update would fail.
    const auto expectNames = [&](const QString& suffix) {
        EXPECT_EQ(spokenName(remarks), QStringLiteral("Remarks ") + suffix);
        EXPECT_EQ(spokenName(date), QStringLiteral("Date ") + suffix);
        EXPECT_EQ(spokenName(ignore), QStringLiteral("Close ") + suffix);
        EXPECT_EQ(spokenName(searchBy), QStringLiteral("Search By ") + suffix);
    };
    recaption(QStringLiteral("on a hidden page"));
    expectNames(QStringLiteral("on a hidden page"));

    // The page is still on the hidden tab, and now its window is minimised as well; the names must
    // change just the same.
    form.showMinimized();
    recaption(QStringLiteral("in a minimised window"));
    expectNames(QStringLiteral("in a minimised window"));

    // A name given by hand stays.
    searchBy->setAccessibleName(QStringLiteral("Field searched"));
    // The label now reads "Search By again", but the combo box keeps the name set by hand.
    recaption(QStringLiteral("again"));
    EXPECT_EQ(spokenName(searchBy), QStringLiteral("Field searched"));
}
