#pragma once
#include "hospital/outside_objects.h"

namespace hospital {

// Our section search, on the connection start-up hands it.
class SectionSearch : public clsOrbicle {
public:
    void Initialize_Classes() override {}
};

} // namespace hospital
