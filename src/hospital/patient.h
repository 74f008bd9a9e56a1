/*
 * Gives access to the patient master through one record that is created with its owner and lent
 * out by shared pointer.
 */
#pragma once
#include "hospital/outside_objects.h"

namespace hospital {

// Our patient-master record over Patient_Data..tbMaster.
class PatientMaster : public PatientMasterRecord {
public:
    void setConnection(ConnectionPtr connection) { connection_ = std::move(connection); }
    bool LoadPatient(const QString& hospNum) override;

private:
    ConnectionPtr connection_;
};

// Our patient master access.
class Patient : public clsPatient {
public:
    // Reports nothing when no open connection is found; the record then holds null and LoadPatient
    // answers False.
    void OpenConnection(const QString& connectionString) override { master_->setConnection(platform::db::Connection::findOpen(connectionString)); }
    // The same record is returned at every call, so a second load overwrites what an earlier
    // caller still holds.
    std::shared_ptr<PatientMasterRecord> clsPatientMaster() override { return master_; }

private:
    std::shared_ptr<PatientMaster> master_ = std::make_shared<PatientMaster>();
};

} // namespace hospital
