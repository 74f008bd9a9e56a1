#pragma once
// The stored 2-D echo study of one request, held in the boxes and grid cells
// of the form that owns it: each is bound to the writer's argument it fills,
// so the save and the load follow the one declared order.
#include "results/framework/study_binding.h"

namespace results {

class cls2DEcho : public StudyBinding {
public:
    cls2DEcho();
    // Fills the bound boxes from the stored row of the trimmed number; false,
    // leaving them as they are, when the request has none.
    bool Search2dEcho(const QString& strRequestNumber2find) const;
    // One call of the writer, inside the caller's transaction; every value as
    // its box holds it, the request number included.
    void Save2DEcho(platform::db::Connection& c) const;
};

} // namespace results
