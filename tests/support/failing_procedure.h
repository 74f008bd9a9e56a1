#pragma once
// A stored procedure that fails as a lost server would, for the life of the object.
#include "platform/db/error.h"
#include "platform/db/procedures.h"

namespace support {

class FailingProcedure {
public:
    explicit FailingProcedure(QString name, QString error = QStringLiteral("server closed the connection unexpectedly"))
        : name_(std::move(name))
    {
        if (const auto* p = platform::db::findProcedure(name_))
            real_ = *p;
        platform::db::registerProcedure(name_, [error](platform::db::Connection&, const QVariantList&) -> platform::db::Rows {
            throw platform::db::DbError(error);
        });
    }
    ~FailingProcedure() { platform::db::registerProcedure(name_, real_); }
    FailingProcedure(const FailingProcedure&) = delete;
    FailingProcedure& operator=(const FailingProcedure&) = delete;

private:
    QString name_;
    platform::db::Procedure real_;
};

} // namespace support
