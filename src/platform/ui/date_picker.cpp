#include "platform/ui/date_picker.h"

#include "platform/core/date_text.h"
#include "platform/ui/enter_as_tab.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QChildEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTimer>
#include <utility>

namespace platform::ui {
namespace {
// The value the picker stands on while it holds none; no result is dated so early.
const QDateTime kEmpty(QDate(1753, 1, 1), QTime(0, 0));
const QString kBlank = QStringLiteral(" ");
// Digits of the month, the day and the year.
constexpr int kWidth[3] = {2, 2, 4};
constexpr QDateTimeEdit::Section kSection[3] = {QDateTimeEdit::MonthSection, QDateTimeEdit::DaySection, QDateTimeEdit::YearSection};
} // namespace

DatePicker::DatePicker(QWidget* parent) : QDateTimeEdit(parent), first_(kEmpty.date().addDays(1)), last_(QDate(9999, 12, 31))
{
    setCalendarPopup(true);
    setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    setSpecialValueText(kBlank);
    setValue(QDateTime::currentDateTime());
    // A click puts the caret in a section; what is typed next starts there.
    lineEdit()->installEventFilter(this);
    // A date picked from the calendar, or set by the program, ends what was being typed.
    connect(this, &QDateTimeEdit::dateTimeChanged, this, [this] {
        if (showing_)
            return;
        endTyping();
        noDate_ = false;
        setSpecialValueText(kBlank);
    });
}

QVariant DatePicker::Value() const { return dateTime() == minimumDateTime() ? QVariant() : QVariant(dateTime()); }

void DatePicker::setValue(const QVariant& value)
{
    endTyping();
    noDate_ = false;
    setSpecialValueText(kBlank);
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

bool DatePicker::Validate()
{
    if (noDate_) {
        if (noDateRefusal_)
            noDateRefusal_(*this);
        return false;
    }
    return !validation_ || validation_(*this);
}

void DatePicker::focusOutEvent(QFocusEvent* event)
{
    endTyping();
    QDateTimeEdit::focusOutEvent(event);
    // A form going away takes the focus from the picker too; it asks nothing then.
    const QWidget* next = QApplication::focusWidget();
    if (!next || next->window() != window())
        return;
    if (!Validate())
        QTimer::singleShot(0, this, [this] { setFocus(Qt::OtherFocusReason); });
}

int DatePicker::caretSection() const
{
    const QLineEdit* edit = lineEdit();
    const int at = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    return std::min(2, int(edit->text().left(at).count(QLatin1Char('/'))));
}

void DatePicker::beginTyping()
{
    // A blank has no sections: typing starts at the month, over today's date.
    if (isEmpty()) {
        const QDate today = QDate::currentDate();
        shown_ = {today.toString(QStringLiteral("MM")), today.toString(QStringLiteral("dd")), today.toString(QStringLiteral("yyyy"))};
        timeOfDay_ = QTime::currentTime();
        typingFrom_ = 0;
    } else {
        if (!noDate_) {
            shown_ = {date().toString(QStringLiteral("MM")), date().toString(QStringLiteral("dd")), date().toString(QStringLiteral("yyyy"))};
            timeOfDay_ = time();
        }
        typingFrom_ = caretSection();
    }
    before_ = shown_;
    keys_.clear();
}

void DatePicker::endTyping()
{
    typingFrom_ = -1;
    keys_.clear();
}

QDate DatePicker::dateOf(const Sections& s) const
{
    if (s[2].size() != kWidth[2])
        return {};
    const QDate d(s[2].toInt(), s[0].toInt(), s[1].toInt());
    return d.isValid() && d >= first_ && d <= last_ ? d : QDate();
}

void DatePicker::keyPressEvent(QKeyEvent* event)
{
    const QString typed = event->text();
    const bool digit = typed.size() == 1 && typed.front() >= QLatin1Char('0') && typed.front() <= QLatin1Char('9');
    if (digit || typed == QLatin1String("/")) {
        if (typingFrom_ < 0)
            beginTyping();
        keys_ += typed;
    } else if (typingFrom_ >= 0 && event->key() == Qt::Key_Backspace && !keys_.isEmpty()) {
        keys_.chop(1);
    } else if (noDate_ && (event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete)) {
        // What reads as no date goes whole: the picker is blank again.
        setValue(QVariant());
        event->accept();
        return;
    } else if (isEnterKey(*event)) {
        // Enter moves on as Tab does, and the leave's check answers what was
        // typed; Qt's own Enter would read a no-date shown as typed as blank.
        endTyping();
        event->ignore();
        return;
    } else {
        endTyping();
        // No day to step from while the sections show no date.
        if (noDate_ && (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down || event->key() == Qt::Key_PageUp
                        || event->key() == Qt::Key_PageDown)) {
            event->accept();
            return;
        }
        QDateTimeEdit::keyPressEvent(event);
        return;
    }
    event->accept();
    // The keys fill the sections from where the typing began: a slash, or a
    // section's last digit (or a first digit no second can follow), moves on;
    // a slash right after a section moved on by itself does not move again.
    const auto fill = [this](int from, Sections& s) {
        int section = from;
        QString part;
        bool movedOn = false;
        for (const QChar c : std::as_const(keys_)) {
            if (c == QLatin1Char('/')) {
                if (!part.isEmpty() || !movedOn)
                    ++section;
                part.clear();
                movedOn = false;
                continue;
            }
            if (section > 2)
                return -1; // more sections typed than there are from `from`
            part += c;
            s[section] = part;
            movedOn = part.size() == kWidth[section] || (section < 2 && part.size() == 1 && c > QLatin1Char(section == 0 ? '1' : '3'));
            if (movedOn) {
                ++section;
                part.clear();
            }
        }
        return std::min(section, 2);
    };
    Sections s = before_;
    int section = fill(typingFrom_, s);
    // More sections than the caret's and those after it: a date typed whole.
    if (section < 0) {
        s = before_;
        section = std::max(0, fill(0, s));
    }
    shown_ = s;
    showTyped(section);
}

void DatePicker::showTyped(int section)
{
    const QDate typed = dateOf(shown_);
    showing_ = true;
    noDate_ = !typed.isValid();
    if (noDate_) {
        // Shown as typed, on the value that stands for none.
        setSpecialValueText(shown_[0] + QLatin1Char('/') + shown_[1] + QLatin1Char('/') + shown_[2]);
        setDateTime(minimumDateTime());
        const QString text = lineEdit()->text();
        int start = 0;
        for (int i = 0; i < section; ++i)
            start = int(text.indexOf(QLatin1Char('/'), start)) + 1;
        lineEdit()->setSelection(start, int(shown_[section].size()));
    } else {
        setSpecialValueText(kBlank);
        setDateTime(QDateTime(typed, timeOfDay_));
        setSelectedSection(kSection[section]);
    }
    showing_ = false;
}

bool DatePicker::focusNextPrevChild(bool next)
{
    endTyping();
    // Tab walks the sections of what was typed as it walks those of a date.
    if (noDate_) {
        const int section = caretSection() + (next ? 1 : -1);
        if (section < 0 || section > 2)
            return QWidget::focusNextPrevChild(next);
        showTyped(section);
        return true;
    }
    // A blank has none, and moves on as any box does.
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
    if (watched == lineEdit() && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick))
        endTyping();
    // The calendar of a picker holding no value opens on today, not on the
    // day no value stands on; opening it picks nothing.
    if (event->type() == QEvent::Show && Value().isNull() && static_cast<QWidget*>(watched)->isWindow()) {
        const QSignalBlocker quiet(calendarWidget());
        calendarWidget()->setSelectedDate(std::clamp(QDate::currentDate(), minimumDate().addDays(1), maximumDate()));
    }
    return QDateTimeEdit::eventFilter(watched, event);
}

} // namespace platform::ui
