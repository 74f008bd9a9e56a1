#pragma once
#include "hospital/outside_objects.h"

namespace hospital {

// Our admission record over Patient_Data's admissions and visits.
class Admission : public AdmissionRecord {
public:
    explicit Admission(ConnectionPtr connection = nullptr) : connection_(std::move(connection)) {}
    void setConnection(ConnectionPtr connection) { connection_ = std::move(connection); }

    bool OpenAdmission(const QString& idNum) override;
    // An in-patient admission or else an out-patient visit of that number.
    bool openAny(const QString& idNum);

private:
    bool load(const QString& idNum, bool outPatients);
    ConnectionPtr connection_;
};

// Our patient and admission search; its connection string names a connection
// this program already has open.
class PatientSearch : public clsPatientSearch {
public:
    bool InitConnection(const QString& connectionString, const QString& mtsServer) override;
    std::shared_ptr<AdmissionRecord> Admission() override { return admission_; }
    bool ValidateAdmission(const QString& idNum) override { return admission_->openAny(idNum); }

private:
    std::shared_ptr<hospital::Admission> admission_ = std::make_shared<hospital::Admission>();
};

} // namespace hospital
