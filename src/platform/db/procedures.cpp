#include "platform/db/procedures.h"

#include "platform/db/error.h"
#include "platform/db/names.h"

#include <QHash>

namespace platform::db {
namespace {

QHash<QString, Procedure>& registry()
{
    static QHash<QString, Procedure> procedures;
    return procedures;
}

} // namespace

void registerProcedure(const QString& name, Procedure procedure) { registry().insert(normalisedName(name), std::move(procedure)); }

const Procedure* findProcedure(const QString& name)
{
    auto& r = registry();
    auto it = r.constFind(normalisedName(name));
    return it == r.constEnd() ? nullptr : &it.value();
}

void requireArgumentCount(const QString& procedure, const QVariantList& args, std::initializer_list<int> counts)
{
    for (int n : counts)
        if (args.size() == n)
            return;
    throw DbError(QStringLiteral("Procedure or function %1 has too %2 arguments specified.")
                      .arg(procedure, args.size() > *counts.begin() ? QStringLiteral("many") : QStringLiteral("few")));
}

QString argText(const QVariantList& args, int i) { return i < args.size() ? args[i].toString() : QString(); }

} // namespace platform::db
