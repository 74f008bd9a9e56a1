#pragma once
// The echo cardiosonogram's study: 168 values kept as typed, named as their
// stored columns (Measure1 ... Doopler42). The pages edit them; each edition's
// writer saves its own share, and the load fills all of them.
#include "results/framework/study_values.h"

namespace results {

class CardiosonogramStudy : public StudyValues {
public:
    // Every value empty.
    CardiosonogramStudy();
};

} // namespace results
