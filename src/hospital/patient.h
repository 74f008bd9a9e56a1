#pragma once
#include "hospital/outside_objects.h"

namespace hospital {

// Our patient master access.
class Patient : public clsPatient {
public:
    void OpenConnection(const QString& connectionString) override { connection_ = platform::db::Connection::findOpen(connectionString); }
    std::shared_ptr<PatientMasterRecord> clsPatientMaster() override { return master_; }

private:
    ConnectionPtr connection_;
    std::shared_ptr<PatientMasterRecord> master_ = std::make_shared<PatientMasterRecord>();
};

} // namespace hospital
