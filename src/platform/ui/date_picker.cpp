#include "platform/ui/date_picker.h"

#include "platform/core/date_text.h"

#include <QApplication>
#include <QTimer>

namespace platform::ui {
namespace {
// The value the picker stands on while it holds none; no result is dated so early.
const QDateTime kEmpty(QDate(1753, 1, 1), QTime(0, 0));
} // namespace

DatePicker::DatePicker(QWidget* parent) : QDateTimeEdit(parent)
{
    setCalendarPopup(true);
    setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    setMinimumDateTime(kEmpty);
    setSpecialValueText(QStringLiteral(" "));
    setDateTime(QDateTime::currentDateTime());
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
    setDateTime(moment.isValid() && moment > minimumDateTime() && moment <= maximumDateTime() ? moment : minimumDateTime());
}

void DatePicker::setDateRange(const QDate& first, const QDate& last)
{
    const QVariant value = Value();
    // No value stands on the day before the range.
    setDateTimeRange(QDateTime(first.addDays(-1), QTime(0, 0)), QDateTime(last, QTime(23, 59, 59)));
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

} // namespace platform::ui
