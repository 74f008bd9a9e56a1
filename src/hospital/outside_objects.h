#pragma once
// The hospital system's other outside objects, as start-up sets them up.
// Each is an interface; our implementations live beside it, and tests
// substitute their own.
#include "platform/db/connection.h"

#include <QString>
#include <memory>

namespace hospital {

using ConnectionPtr = std::shared_ptr<platform::db::Connection>;

// Section search (Orbicle.clsOrbicle).
class clsOrbicle {
public:
    virtual ~clsOrbicle() = default;
    virtual void Initialize_Classes() = 0;
    ConnectionPtr InitConnection;
    QString Hospital;
    QString RevenueId;
};

// Code search (Talvo.clsTalvo).
class clsTalvo {
public:
    virtual ~clsTalvo() = default;
    virtual void Initialize_Classes() = 0;
    QString MTS_Server;
    bool SearchMode = false;
    QString CompanyName;
    ConnectionPtr Connection;
};

// Drug and supply pick list (prjMelvane.clsMelvane).
class clsMelvane {
public:
    virtual ~clsMelvane() = default;
    virtual bool InitConnection(const ConnectionPtr& connection) = 0;
};

// Drug and supply look-up (prjDorvel.clsDorvel).
class clsDorvel {
public:
    virtual ~clsDorvel() = default;
    virtual bool InitConnect(const ConnectionPtr& connection) = 0;
};

// Upper-case key filter (Kestril.KeyPress).
class KeyPress {
public:
    virtual ~KeyPress() = default;
    virtual int AllUppers(int keyAscii) const = 0;
};

// Admission record, taken from the patient search.
class AdmissionRecord {
public:
    virtual ~AdmissionRecord() = default;
};

// Master patient and admission search (Wendrix.clsPatientSearch).
class clsPatientSearch {
public:
    virtual ~clsPatientSearch() = default;
    virtual bool InitConnection(const QString& connectionString, const QString& mtsServer) = 0;
    virtual std::shared_ptr<AdmissionRecord> Admission() = 0;
};

// Patient master record, taken from the patient object.
class PatientMasterRecord {
public:
    virtual ~PatientMasterRecord() = default;
};

// Patient master access (Ambrel.clsPatient).
class clsPatient {
public:
    virtual ~clsPatient() = default;
    virtual void OpenConnection(const QString& connectionString) = 0;
    virtual std::shared_ptr<PatientMasterRecord> clsPatientMaster() = 0;
};

} // namespace hospital
