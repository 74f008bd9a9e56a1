#include "platform/ui/date_picker.h"

#include <QApplication>
#include <QCalendarWidget>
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
