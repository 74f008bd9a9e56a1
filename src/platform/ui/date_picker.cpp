#include "platform/ui/date_picker.h"

#include "platform/core/date_text.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QChildEvent>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QTimer>
#include <utility>

namespace platform::ui {
namespace {
// The value the picker stands on while it holds none; no result is dated so early.
const QDateTime kEmpty(QDate(1753, 1, 1), QTime(0, 0));
} // namespace

DatePicker::DatePicker(QWidget* parent) : QDateTimeEdit(parent), first_(kEmpty.date().addDays(1)), last_(QDate(9999, 12, 31))
{
    setCalendarPopup(true);
    setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    setSpecialValueText(QStringLiteral(" "));
    setValue(QDateTime::currentDateTime());
}

QVariant DatePicker::Value() const { return isEmpty() ? QVariant() : QVariant(dateTime()); }

void DatePicker::setValue(const QVariant& value)
{
    QDateTime moment;
    switch (value.typeId()) {
    case QMetaType::QDateTime:
        moment = value.toDateTime();
        break;
    case QMetaType::QDate:
        moment = QDateTime(value.toDate(), QTime(0, 0));
        break;
    default:
        if (!value.isNull())
            moment = parseMdyTime(value.toString().trimmed());
    }
    const QDate first = moment.isValid() ? std::min(first_, moment.date()) : first_;
    const QDate last = moment.isValid() ? std::max(last_, moment.date()) : last_;
    // No value stands on the day before the range.
    setDateTimeRange(QDateTime(first.addDays(-1), QTime(0, 0)), QDateTime(last, QTime(23, 59, 59, 999)));
    setDateTime(moment.isValid() ? moment : minimumDateTime());
}

void DatePicker::setDateRange(const QDate& first, const QDate& last)
{
    const QVariant value = Value();
    first_ = first;
    last_ = last;
    setValue(value);
}

bool DatePicker::Validate() { return !validation_ || validation_(*this); }

void DatePicker::focusOutEvent(QFocusEvent* event)
{
    movedOn_ = false;
    QDateTimeEdit::focusOutEvent(event);
    // A form going away takes the focus from the picker too; it asks nothing then.
    const QWidget* next = QApplication::focusWidget();
    if (!next || next->window() != window())
        return;
    if (!Validate())
        QTimer::singleShot(0, this, [this] { setFocus(Qt::OtherFocusReason); });
}

void DatePicker::keyPressEvent(QKeyEvent* event)
{
    const QString typed = event->text();
    const bool digit = !typed.isEmpty() && typed.front().isDigit();
    // The blank shown for no value has no sections to type into: a digit
    // starts on the first of January of a leap year, its month selected, so
    // that every month and day a person types in turn is taken as typed.
    if (isEmpty() && digit) {
        const int year = QDate::currentDate().year();
        const QDate start(year - year % 4, 1, 1);
        setDateTime(std::clamp(QDateTime(start, QTime::currentTime()), minimumDateTime().addDays(1), maximumDateTime()));
        setSelectedSection(sectionAt(0));
    }
    // A section filled by its last digit has moved on by itself; the slash
    // typed after it would move on once more, past the next section.
    if (std::exchange(movedOn_, false) && typed == QLatin1String("/")) {
        event->accept();
        return;
    }
    const Section before = currentSection();
    QDateTimeEdit::keyPressEvent(event);
    movedOn_ = digit && currentSection() != before;
}

bool DatePicker::focusNextPrevChild(bool next)
{
    // Tab walks the sections of a date; a blank has none, and moves on as any box does.
    return isEmpty() ? QWidget::focusNextPrevChild(next) : QDateTimeEdit::focusNextPrevChild(next);
}

void DatePicker::childEvent(QChildEvent* event)
{
    // Qt makes the pop-up calendar when it first opens, not with the picker:
    // a form's pickers cost nothing until one is opened.
    if (event->added() && event->child()->isWidgetType())
        event->child()->installEventFilter(this);
    QDateTimeEdit::childEvent(event);
}

bool DatePicker::eventFilter(QObject* watched, QEvent* event)
{
    // The calendar of a picker holding no value opens on today, not on the
    // day no value stands on; opening it picks nothing.
    if (event->type() == QEvent::Show && isEmpty() && static_cast<QWidget*>(watched)->isWindow()) {
        const QSignalBlocker quiet(calendarWidget());
        calendarWidget()->setSelectedDate(std::clamp(QDate::currentDate(), minimumDate().addDays(1), maximumDate()));
    }
    return QDateTimeEdit::eventFilter(watched, event);
}

} // namespace platform::ui
