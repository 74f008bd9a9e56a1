#pragma once
#include "hospital/outside_objects.h"

namespace hospital {

// Our key filter: typed letters become capitals, everything else passes.
class UpperCaseKeys : public KeyPress {
public:
    int AllUppers(int keyAscii) const override
    {
        return keyAscii >= 'a' && keyAscii <= 'z' ? keyAscii - ('a' - 'A') : keyAscii;
    }
};

} // namespace hospital
