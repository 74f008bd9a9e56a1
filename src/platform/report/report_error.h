#pragma once
#include <QString>
#include <stdexcept>

namespace platform::report {

// A template that cannot be opened, filled or run; the text names the template.
class ReportError : public std::runtime_error {
public:
    explicit ReportError(const QString& message) : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& message() const { return message_; }

private:
    QString message_;
};

} // namespace platform::report
