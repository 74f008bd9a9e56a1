#pragma once
#include "hospital/outside_objects.h"

namespace hospital {

// Our drug and supply pick list.
class DrugList : public clsMelvane {
public:
    bool InitConnection(const ConnectionPtr& connection) override
    {
        connection_ = connection;
        return connection_ && connection_->raw().isOpen();
    }

private:
    ConnectionPtr connection_;
};

} // namespace hospital
