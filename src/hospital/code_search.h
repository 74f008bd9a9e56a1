#pragma once
#include "hospital/outside_objects.h"

namespace hospital {

// Our code search, on the connection start-up hands it.
class CodeSearch : public clsTalvo {
public:
    void Initialize_Classes() override {}
};

} // namespace hospital
