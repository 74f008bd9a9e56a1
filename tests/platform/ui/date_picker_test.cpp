#include "platform/ui/date_picker.h"
#include "platform/ui/enter_as_tab.h"
#include "support/date_typing.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using platform::ui::DatePicker;

TEST(DatePicker, ValueKeepsTheTimeOfDayAndTakesDatesTextsAndEmpty)
{
    DatePicker picker;
    const QDateTime moment(QDate(2024, 2, 29), QTime(14, 30, 15));
    picker.setValue(moment);
    EXPECT_EQ(picker.Value().toDateTime(), moment);
    EXPECT_EQ(picker.text(), "02/29/2024");

    picker.setValue(QDate(2024, 3, 1));
    EXPECT_EQ(picker.Value().toDateTime(), QDateTime(QDate(2024, 3, 1), QTime(0, 0)));

    picker.setValue(QStringLiteral("12/21/2026 01:05:09 PM"));
    EXPECT_EQ(picker.Value().toDateTime(), QDateTime(QDate(2026, 12, 21), QTime(13, 5, 9)));

    for (const QVariant& empty : {QVariant(), QVariant(QString()), QVariant(QStringLiteral("not a date"))}) {
        picker.setValue(moment);
        picker.setValue(empty);
        EXPECT_TRUE(picker.Value().isNull()) << empty.toString().toStdString();
        EXPECT_TRUE(picker.text().trimmed().isEmpty());
    }
}

TEST(DatePicker, ARefusedValueKeepsTheFocusAndCommandsCanAskFirst)
{
    QWidget form;
    auto* picker = new DatePicker(&form);
    auto* other = new QLineEdit(&form);
    picker->move(0, 0);
    other->move(0, 40);
    const QDate today = QDate::currentDate();
    int checks = 0;
    picker->setValidation([&](DatePicker& p) {
        ++checks;
        if (p.Value().toDateTime().date() <= today)
            return true;
        p.setValue(QVariant());
        return false;
    });
    form.show();
    QApplication::setActiveWindow(&form);
    picker->setFocus();
    picker->setValue(today.addDays(1));
    other->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(checks, 1);
    EXPECT_TRUE(picker->hasFocus()) << "the focus went back to the picker";
    EXPECT_TRUE(picker->Value().isNull());

    picker->setValue(today);
    EXPECT_TRUE(picker->Validate());
}

TEST(DatePicker, AValueSetOutsideTheRangeShowsAndTheRangeHoldsForWhatIsTyped)
{
    QWidget form;
    auto* picker = new DatePicker(&form);
    picker->setDateRange(QDate(1996, 1, 1), QDate(2100, 12, 31));
    const QDateTime stored(QDate(1995, 6, 15), QTime(10, 15, 30));
    picker->setValue(stored);
    EXPECT_EQ(picker->Value().toDateTime(), stored);
    picker->setDateRange(QDate(1996, 1, 1), QDate(2100, 12, 31));
    EXPECT_EQ(picker->Value().toDateTime(), stored);
    // Once it holds a date of its range again, nothing before the range is typed.
    picker->setValue(QDate(1996, 1, 1));
    form.show();
    QApplication::setActiveWindow(&form);
    picker->setFocus();
    picker->setSelectedSection(QDateTimeEdit::MonthSection);
    QTest::keyClicks(picker, "06151995");
    EXPECT_TRUE(picker->Value().isNull() || picker->date() >= QDate(1996, 1, 1)) << picker->date().toString().toStdString();
    // Without a range any year is a date.
    DatePicker open;
    open.setValue(QDate(1700, 3, 1));
    EXPECT_EQ(open.Value().toDateTime(), QDateTime(QDate(1700, 3, 1), QTime(0, 0)));
}

TEST(DatePicker, ABlankPickerTakesTypedDigitsAsOneHoldingADate)
{
    QWidget form;
    auto* picker = new DatePicker(&form);
    form.show();
    QApplication::setActiveWindow(&form);
    picker->setFocus();
    picker->setValue(QVariant());
    QTest::keyClicks(picker, "03042024");
    EXPECT_EQ(picker->text(), "03/04/2024");
    EXPECT_EQ(picker->Value().toDateTime().date(), QDate(2024, 3, 4));
}

// A person types the whole date, with or without its slashes, into a picker
// that a refusal left blank, into one that opened blank, and into one holding
// a date; each takes exactly what was typed.
TEST(DatePicker, AWholeDateTypedIntoAnyPickerIsTheDateTyped)
{
    const QDate today = QDate::currentDate();
    enum class Start { Refused, Blank, Holding };
    for (const Start start : {Start::Refused, Start::Blank, Start::Holding})
        for (const QString& format : {QStringLiteral("MM/dd/yyyy"), QStringLiteral("MMddyyyy")})
            for (const QDate& typed : {today, QDate(2024, 2, 29), QDate(1999, 11, 3)}) {
                SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(int(start)).arg(format, typed.toString(Qt::ISODate)).toStdString());
                QWidget form;
                auto* picker = new DatePicker(&form);
                auto* other = new QLineEdit(&form);
                other->move(0, 40);
                picker->setValidation([&](DatePicker& p) {
                    if (p.isEmpty() || p.date() <= today)
                        return true;
                    p.setValue(QVariant());
                    return false;
                });
                form.show();
                QApplication::setActiveWindow(&form);
                picker->setValue(start == Start::Blank ? QVariant() : QVariant(QDate(2020, 5, 17)));
                picker->setFocus();
                if (start == Start::Refused) {
                    QTest::keyClicks(picker, today.addDays(1).toString(format));
                    QTest::keyClick(picker, Qt::Key_Tab);
                    QApplication::processEvents();
                    ASSERT_TRUE(picker->isEmpty());
                    ASSERT_TRUE(picker->hasFocus());
                }
                QTest::keyClicks(picker, typed.toString(format));
                EXPECT_EQ(picker->text(), typed.toString(QStringLiteral("MM/dd/yyyy")));
                QTest::keyClick(picker, Qt::Key_Tab);
                QApplication::processEvents();
                EXPECT_TRUE(other->hasFocus());
                EXPECT_EQ(picker->Value().toDateTime().date(), typed);
            }
}

// A form's pickers cost nothing until one is opened: the calendar is made
// then, and a blank picker's opens on today.
TEST(DatePicker, TheCalendarIsMadeWhenFirstOpenedAndABlankOneOpensOnToday)
{
    QWidget form;
    auto* picker = new DatePicker(&form);
    picker->resize(120, 24);
    picker->setValue(QVariant());
    form.show();
    QApplication::setActiveWindow(&form);
    EXPECT_EQ(picker->findChild<QCalendarWidget*>(), nullptr);
    // The drop-down button sits at the box's right end.
    QTest::mouseClick(picker, Qt::LeftButton, {}, QPoint(picker->width() - 6, picker->height() / 2));
    QCalendarWidget* calendar = picker->findChild<QCalendarWidget*>();
    ASSERT_NE(calendar, nullptr);
    EXPECT_TRUE(calendar->isVisible());
    EXPECT_EQ(calendar->selectedDate(), QDate::currentDate());
    EXPECT_TRUE(picker->isEmpty()) << "opening picks nothing";
}

namespace {

// A window that moves on with Enter, as the result forms do.
class EnterAsTabWindow : public QWidget {
protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (!platform::ui::enterAsTab(*this, *event))
            QWidget::keyPressEvent(event);
    }
};

// A form of the picker and a box after it, shown and active, the picker holding `held`.
struct PickerForm {
    explicit PickerForm(const QVariant& held)
    {
        picker = new DatePicker(&form);
        picker->resize(140, 24);
        other = new QLineEdit(&form);
        other->move(0, 40);
        picker->setNoDateRefusal([this](DatePicker&) { ++refusals; });
        picker->setValue(held);
        form.show();
        QApplication::setActiveWindow(&form);
        (void)QTest::qWaitForWindowExposed(&form);
    }
    // Tab until the focus leaves the picker, as a clerk moves on; false when it stays.
    bool tabOut()
    {
        for (int i = 0; i < 3 && picker->hasFocus(); ++i) {
            QTest::keyClick(picker, Qt::Key_Tab);
            QApplication::processEvents();
        }
        QApplication::processEvents();
        return !picker->hasFocus();
    }
    EnterAsTabWindow form;
    DatePicker* picker;
    QLineEdit* other;
    int refusals = 0;
};

} // namespace

// Typed into a blank picker, the month, or the month and day, take the
// sections not typed from today: the clerk sees this year, and it is the one
// the picker holds as the focus leaves; 02/29 of a common year is no date.
TEST(DatePicker, APartialDateTypedIntoABlankPickerIsOfThisYear)
{
    const QDate today = QDate::currentDate();
    const int year = today.year();
    struct Case {
        const char* keys;
        QDate date; // invalid: refused
    };
    const Case cases[] = {
        {"03", QDate(year, 3, today.day())},
        {"3", QDate(year, 3, today.day())},
        {"0315", QDate(year, 3, 15)},
        {"03/15", QDate(year, 3, 15)},
        {"3/5", QDate(year, 3, 5)},
        {"0229", QDate::isLeapYear(year) ? QDate(year, 2, 29) : QDate()},
        {"03/15/19", QDate()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        PickerForm f{QVariant()};
        f.picker->setFocus();
        QTest::keyClicks(f.picker, c.keys);
        if (c.date.isValid()) {
            EXPECT_EQ(f.picker->text(), c.date.toString("MM/dd/yyyy"));
            EXPECT_TRUE(f.tabOut());
            EXPECT_EQ(f.picker->Value().toDateTime().date(), c.date);
            EXPECT_EQ(f.refusals, 0);
        } else {
            EXPECT_TRUE(f.picker->text().endsWith(c.keys == QLatin1String("0229") ? QString::number(year) : QStringLiteral("19")))
                << f.picker->text().toStdString();
            EXPECT_FALSE(f.tabOut());
            EXPECT_EQ(f.refusals, 1);
            EXPECT_TRUE(f.picker->Value().isNull());
        }
    }
}

// One real click on any section of a picker holding a date, then a date
// typed whole, with or without its slashes: the picker holds the date typed.
TEST(DatePicker, AWholeDateTypedAfterOneClickOnAnySectionIsTheDateTyped)
{
    for (const int section : {0, 1, 2})
        for (const char* keys : {"03/15/1995", "03151995"}) {
            SCOPED_TRACE(std::to_string(section) + " " + keys);
            PickerForm f{QDateTime(QDate(2025, 11, 20), QTime(9, 30))};
            support::clickOnSection(*f.picker, section);
            ASSERT_TRUE(f.picker->hasFocus());
            QTest::keyClicks(f.picker, keys);
            EXPECT_EQ(f.picker->text(), "03/15/1995");
            EXPECT_TRUE(f.tabOut());
            EXPECT_EQ(f.picker->Value().toDateTime(), QDateTime(QDate(1995, 3, 15), QTime(9, 30)));
        }
    // A click on one section then that section typed replaces it alone.
    PickerForm f{QDateTime(QDate(2025, 11, 20), QTime(9, 30))};
    support::clickOnSection(*f.picker, 1);
    QTest::keyClicks(f.picker, "05");
    EXPECT_TRUE(f.tabOut());
    EXPECT_EQ(f.picker->Value().toDateTime().date(), QDate(2025, 11, 5));
}

// A date typed whole that no calendar has is shown as typed and refused as
// the focus leaves and when asked, never moved to another day; the focus
// stays, and the date then typed is the one held.
TEST(DatePicker, AnImpossibleDateTypedWholeIsRefusedNotMoved)
{
    for (const char* keys : {"02292026", "04/31/2026", "02302024", "13/01/2024", "00102024"}) {
        SCOPED_TRACE(keys);
        PickerForm f{QDateTime(QDate(2025, 11, 20), QTime(9, 30))};
        f.picker->setFocus();
        QTest::keyClicks(f.picker, keys);
        EXPECT_TRUE(f.picker->holdsNoDate());
        EXPECT_TRUE(f.picker->Value().isNull());
        f.other->setFocus();
        QApplication::processEvents();
        QApplication::processEvents();
        EXPECT_EQ(f.refusals, 1);
        EXPECT_TRUE(f.picker->hasFocus()) << "the focus went back to the picker";
        EXPECT_FALSE(f.picker->Validate());
        EXPECT_EQ(f.refusals, 2);
        QTest::keyClicks(f.picker, "02282026");
        EXPECT_FALSE(f.picker->holdsNoDate());
        EXPECT_TRUE(f.tabOut());
        EXPECT_EQ(f.picker->Value().toDateTime(), QDateTime(QDate(2026, 2, 28), QTime(9, 30)));
        EXPECT_EQ(f.refusals, 2);
    }
}

// Enter in the picker moves on as Tab does. What is typed after a click on
// the month that is no date (no such day, a year not typed to its end, a
// blank picker's 02/30 once Tab's refusal of it was answered) is refused with
// the focus kept and shown as typed; a date typed whole is held and the
// focus moves on.
TEST(DatePicker, EnterMovesOnAsTabDoesAndRefusesWhatIsNoDate)
{
    const QDateTime stored(QDate(1995, 3, 15), QTime(10, 0));
    const struct {
        QVariant held;
        const char* keys;
        bool tabFirst;
        QDate date; // invalid: refused
    } cases[] = {
        {stored, "02/29/2026", false, {}},
        {stored, "12/28/202", false, {}},
        {QVariant(), "02/30", true, {}},
        {stored, "03/16/1996", false, QDate(1996, 3, 16)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        PickerForm f{c.held};
        support::clickOnSection(*f.picker, 0);
        ASSERT_TRUE(f.picker->hasFocus());
        QTest::keyClicks(f.picker, c.keys);
        const QString shown = f.picker->text();
        int refusals = 0;
        if (c.tabFirst) {
            ASSERT_FALSE(f.tabOut());
            ASSERT_EQ(f.refusals, ++refusals);
        }
        QTest::keyClick(f.picker, Qt::Key_Return);
        QApplication::processEvents();
        QApplication::processEvents();
        if (c.date.isValid()) {
            EXPECT_TRUE(f.other->hasFocus());
            EXPECT_EQ(f.picker->Value().toDateTime(), QDateTime(c.date, QTime(10, 0)));
            EXPECT_EQ(f.refusals, 0);
        } else {
            EXPECT_EQ(f.refusals, refusals + 1) << "Enter's leave refused it";
            EXPECT_TRUE(f.picker->hasFocus());
            EXPECT_TRUE(f.picker->holdsNoDate());
            EXPECT_EQ(f.picker->text(), shown);
            EXPECT_TRUE(f.picker->text().startsWith(QLatin1String(c.keys)));
        }
    }
}
