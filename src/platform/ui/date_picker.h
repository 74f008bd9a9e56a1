#pragma once
// The result-date picker: a date with its time of day, shown "MM/dd/yyyy",
// that can also hold no value (shown blank). A form may check the value
// when the focus leaves it; a refused value keeps the focus in the picker,
// and a command that must not act on a refused date asks Validate() first.
#include <QDate>
#include <QDateTimeEdit>
#include <QVariant>
#include <array>
#include <functional>

namespace platform::ui {

class DatePicker : public QDateTimeEdit {
    Q_OBJECT
public:
    // True accepts the value; a check that refuses may also reset the value.
    using Validation = std::function<bool(DatePicker&)>;

    explicit DatePicker(QWidget* parent = nullptr);

    // A QDateTime, or a null QVariant when the picker holds no value.
    QVariant Value() const;
    // Takes a QDateTime, a QDate (midnight), an "mm/dd/yyyy[ hh:mm:ss AM]"
    // text, or an empty value.
    void setValue(const QVariant& value);
    // Blank: no value, and nothing typed that is waiting to become one.
    bool isEmpty() const { return dateTime() == minimumDateTime() && !noDate_; }
    // What was typed reads as no date of the range (02/29 of a common year,
    // 04/31, a year not typed to its end): shown as typed, it has no value.
    bool holdsNoDate() const { return noDate_; }
    // The dates a person may pick or type. A value the program sets outside
    // them still shows, so a stored date of any year comes back as stored.
    void setDateRange(const QDate& first, const QDate& last);

    void setValidation(Validation check) { validation_ = std::move(check); }
    // Tells the person that what was typed is no date; the picker then
    // refuses it as it refuses a value its check refuses.
    void setNoDateRefusal(std::function<void(DatePicker&)> tell) { noDateRefusal_ = std::move(tell); }
    // Refuses what reads as no date, then runs the check; true when both pass.
    bool Validate();

protected:
    void focusOutEvent(QFocusEvent* event) override;
    // Digits and slashes fill the sections from the one the caret stands in,
    // each typed section replacing that section only and the others kept as
    // shown (a blank picker shows today's). A date typed whole, with or
    // without its slashes, is the date typed, wherever the caret stood.
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void childEvent(QChildEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using Sections = std::array<QString, 3>; // month, day, year as shown
    int caretSection() const;
    void beginTyping();
    void endTyping();
    void showTyped(int section);
    QDate dateOf(const Sections& s) const;

    Validation validation_;
    std::function<void(DatePicker&)> noDateRefusal_;
    QDate first_, last_;
    // The typing under way: the section it began in (-1: none), the keys
    // typed since, and the sections as they stood when it began.
    int typingFrom_ = -1;
    QString keys_;
    Sections before_;
    Sections shown_;
    QTime timeOfDay_;
    bool noDate_ = false;
    bool showing_ = false;
};

} // namespace platform::ui
