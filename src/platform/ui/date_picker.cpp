#include "platform/ui/date_picker.h"

#include "platform/core/date_text.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QTimer>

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
    calendarWidget()->installEventFilter(this);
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
    // The blank shown for no value has no sections to type into: a digit
    // starts from today's date, its month selected.
    if (isEmpty() && !event->text().isEmpty() && event->text().front().isDigit()) {
        setDateTime(std::clamp(QDateTime::currentDateTime(), minimumDateTime().addDays(1), maximumDateTime()));
        setSelectedSection(sectionAt(0));
    }
    QDateTimeEdit::keyPressEvent(event);
}

bool DatePicker::eventFilter(QObject* watched, QEvent* event)
{
    // The calendar of a picker holding no value opens on today, not on the
    // day no value stands on.
    if (watched == calendarWidget() && event->type() == QEvent::Show && isEmpty())
        calendarWidget()->setSelectedDate(std::clamp(QDate::currentDate(), minimumDate().addDays(1), maximumDate()));
    return QDateTimeEdit::eventFilter(watched, event);
}

} // namespace platform::ui
