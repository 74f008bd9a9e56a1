#pragma once
// The numbered study values of a writer's call as the department lists them:
// runs of `count` values named <group>1.. from `position` (1-based) on.
#include <QString>
#include <QVariantList>
#include <gtest/gtest.h>
#include <vector>

namespace echo_test {

struct Numbered {
    int position;
    const char* group;
    int count;
};

// Each run follows the one before it from position `after` + 1, every value
// is its own name, and the last run ends the call.
inline void expectNumberedRuns(const QVariantList& args, int after, const std::vector<Numbered>& runs)
{
    int last = after;
    for (const Numbered& r : runs) {
        EXPECT_EQ(r.position, last + 1) << r.group;
        for (int i = 0; i < r.count; ++i)
            EXPECT_EQ(args.value(r.position - 1 + i).toString(), QStringLiteral("%1%2").arg(QLatin1String(r.group)).arg(i + 1))
                << "position " << r.position + i;
        last = r.position + r.count - 1;
    }
    EXPECT_EQ(last, args.size());
}

} // namespace echo_test
