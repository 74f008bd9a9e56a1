#pragma once
// A heading of a laid-out report, for the viewer's group tree.
#include <QString>

namespace platform::report {

struct Heading {
    int level = 1;
    QString text;
    int page = 0; // from 0
};

} // namespace platform::report
