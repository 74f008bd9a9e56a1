#pragma once
#include <QString>
#include <stdexcept>

namespace platform::db {

// A statement, procedure or connection failed; description() is the server's text.
class DbError : public std::runtime_error {
public:
    explicit DbError(const QString& description)
        : std::runtime_error(description.toStdString()), description_(description) {}
    const QString& description() const { return description_; }

private:
    QString description_;
};

} // namespace platform::db
