#pragma once
#include "hospital/outside_objects.h"

namespace hospital {

// Our drug and supply look-up.
class Drug : public clsDorvel {
public:
    bool InitConnect(const ConnectionPtr& connection) override
    {
        connection_ = connection;
        return connection_ && connection_->raw().isOpen();
    }

private:
    ConnectionPtr connection_;
};

} // namespace hospital
