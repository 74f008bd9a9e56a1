#pragma once
// The database a worker process is pointed at: a SQLite folder or a
// PostgreSQL connection string.
#include "platform/db/connection.h"

inline std::shared_ptr<platform::db::Connection> openWorkerTarget(const QString& target)
{
    platform::db::ConnectionSettings settings;
    if (target.contains('='))
        settings = platform::db::ConnectionSettings::fromConnInfo(target);
    else
        settings.folder = target;
    return platform::db::Connection::open(settings);
}
