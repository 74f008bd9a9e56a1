#pragma once
// The result-date picker: a date with its time of day, shown "MM/dd/yyyy",
// that can also hold no value (shown blank). A form may check the value
// when the focus leaves it; a refused value keeps the focus in the picker,
// and a command that must not act on a refused date asks Validate() first.
#include <QDate>
#include <QDateTimeEdit>
#include <QVariant>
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
    bool isEmpty() const { return dateTime() == minimumDateTime(); }
    // The dates a person may pick or type. A value the program sets outside
    // them still shows, so a stored date of any year comes back as stored.
    void setDateRange(const QDate& first, const QDate& last);

    void setValidation(Validation check) { validation_ = std::move(check); }
    // Runs the check; true when there is none.
    bool Validate();

protected:
    void focusOutEvent(QFocusEvent* event) override;
    // A date typed whole, with or without its slashes, is the date typed,
    // whatever the picker held before.
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void childEvent(QChildEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Validation validation_;
    QDate first_, last_;
    bool movedOn_ = false;
};

} // namespace platform::ui
