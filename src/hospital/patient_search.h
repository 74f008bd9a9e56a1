#pragma once
#include "hospital/outside_objects.h"

namespace hospital {

// Our patient and admission search; its connection string names a connection
// this program already has open.
class PatientSearch : public clsPatientSearch {
public:
    bool InitConnection(const QString& connectionString, const QString& mtsServer) override
    {
        mtsServer_ = mtsServer;
        connection_ = platform::db::Connection::findOpen(connectionString);
        return connection_ != nullptr;
    }
    std::shared_ptr<AdmissionRecord> Admission() override { return admission_; }

private:
    ConnectionPtr connection_;
    QString mtsServer_;
    std::shared_ptr<AdmissionRecord> admission_ = std::make_shared<AdmissionRecord>();
};

} // namespace hospital
