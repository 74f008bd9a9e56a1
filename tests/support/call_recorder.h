#pragma once
// Records the arguments of every call of a stored procedure while it lives,
// then lets the real one run.
#include "platform/db/procedures.h"

#include <QList>

namespace support {

class CallRecorder {
public:
    explicit CallRecorder(QString name) : name_(std::move(name)), real_(*platform::db::findProcedure(name_))
    {
        platform::db::registerProcedure(name_, [this](platform::db::Connection& c, const QVariantList& a) {
            calls.append(a);
            return real_(c, a);
        });
    }
    ~CallRecorder() { platform::db::registerProcedure(name_, real_); }
    CallRecorder(const CallRecorder&) = delete;
    CallRecorder& operator=(const CallRecorder&) = delete;
    QList<QVariantList> calls;

private:
    QString name_;
    platform::db::Procedure real_;
};

} // namespace support
