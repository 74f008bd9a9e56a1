#pragma once
// The hospital system's other outside objects: code search, section search,
// patient search and admission, patient master, key filter, drug list and drug.
// Each is an interface; our implementations live beside it, and tests
// substitute their own. A missing value reads as empty text.
#include "platform/core/money.h"
#include "platform/db/connection.h"

#include <QDateTime>
#include <QString>
#include <memory>

namespace hospital {

using ConnectionPtr = std::shared_ptr<platform::db::Connection>;
using platform::Money;

// Objects that may show a pick list. While ExactOnly is set (and always while
// their connection is inside a transaction, as during a save or a load) they
// answer by exact key only and never open a window.
class ListingObject {
public:
    virtual ~ListingObject() = default;
    bool ExactOnly = false;
};

// Sets ExactOnly for one scope and puts back what was there.
class ExactLookups {
public:
    explicit ExactLookups(ListingObject& object) : object_(object), was_(object.ExactOnly) { object_.ExactOnly = true; }
    ~ExactLookups() { object_.ExactOnly = was_; }
    ExactLookups(const ExactLookups&) = delete;
    ExactLookups& operator=(const ExactLookups&) = delete;

private:
    ListingObject& object_;
    bool was_;
};

// ---- Section search (Orbicle.clsOrbicle) ----

struct InterpretationEntry {
    QString Code;
    QString Description;
    QString Interpretation;
};

struct InpatientEntry {
    QString HospitalNumber;
    QString Idnumber;
    QString LastName;
    QString FirstName;
    QString MiddleName;
    QString RoomClassID;
};

struct FileNumEntry {
    QString FileNum;
    QString HospNum;
    QString LastName;
    QString FirstName;
    QString MiddleName;
    QString ControlNum;
};

class clsOrbicle : public ListingObject {
public:
    static constexpr int kCodedInterpretations = 201;
    static constexpr int kInpatients = 205;
    static constexpr int kFileNumbers = 206;

    virtual void Initialize_Classes() = 0;
    ConnectionPtr InitConnection;
    QString Hospital;
    QString RevenueId;
    // The section whose coded interpretations list 201 shows.
    QString SectionID;

    // List 201: True when the user picked a coded interpretation, then in Interpretation.
    // showList False answers by exact code only.
    virtual bool SearchListing(const QString& key, int list, bool showList) = 0;
    // List 205 (in-patients, into Inpatient) or 206 (patients with their file
    // numbers, into FileNum), searched by last name; True when the user picked one.
    virtual bool PatientListing(const QString& lastName, int list, bool showList) = 0;
    // True when the file number is known; then FileNum describes it.
    virtual bool FileNumFound(const QString& fileNum) = 0;

    InterpretationEntry Interpretation;
    InpatientEntry Inpatient;
    FileNumEntry FileNum;
};

// ---- Code search (Talvo.clsTalvo) ----

struct AddressEntry {
    QString ResultCode; // the zip code
    QString Town;
    QString Province;
};

struct DoctorEntry {
    QString ResultCode;
    QString LastName;
    QString FirstName;
    QString MiddleName;
};

struct CivilStatusEntry {
    QString ResultCode;
    QString CivilStatus;
};

struct DosageEntry {
    QString ResultCode;
    QString Frequency;
};

struct HSExamEntry {
    QString ResultCode;
    QString HSExam;
    Money RateA, RateB, RateC, RateD, RateE, RateF, RateG, RateH;
    Money Outpatient;
    QString FormType;
    QString Fixrate;
};

struct OtherRevenueEntry {
    QString ResultCode;
    QString OtherRevenue;
    Money RateA;
};

class clsTalvo : public ListingObject {
public:
    enum Mode : int { Address = 0, Doctor = 1, CivilStatus = 13, Dosage = 16, HSExam = 17, OtherRevenue = 21 };

    virtual void Initialize_Classes() = 0;
    QString MTS_Server;
    bool SearchMode = false;
    QString CompanyName;
    ConnectionPtr Connection;

    // True when an entry of the mode has exactly that key, or the user picked
    // one from the list the key opens; the mode's record then holds it. False
    // leaves the records as they were; Cancelled tells whether the user closed
    // the list without a choice.
    virtual bool SearchListing(const QString& key, int mode) = 0;
    bool Cancelled = false;
    // The revenue code whose items mode 21 searches.
    QString OtherSectionID;

    AddressEntry AddressRecord;
    DoctorEntry DoctorRecord;
    CivilStatusEntry CivilStatusRecord;
    DosageEntry DosageRecord;
    HSExamEntry HSExamRecord;
    OtherRevenueEntry OtherRevenueRecord;
};

// ---- Drug and supply pick list (prjMelvane.clsMelvane) ----

class clsMelvane : public ListingObject {
public:
    virtual bool InitConnection(const ConnectionPtr& connection) = 0;
    QString ListTitle;
    // True lists drugs only; False drugs and supplies.
    bool DrugsORCSR = false;
    // The item code the user picked from the items matching the criteria, empty
    // when none. stockedOnly keeps the list to what the location stocks.
    virtual QString ShowList(const QString& criteria, bool stockedOnly = true, const QString& location = QString()) = 0;
};

// ---- Drug and supply look-up (prjDorvel.clsDorvel) ----

struct InventEntry {
    Money SellingPriceIn;
    Money SellingPriceOut;
};

class DrugRecord {
public:
    virtual ~DrugRecord() = default;
    // True when the item is on file at the stock location; then the members describe it.
    virtual bool SearchDrug(const QString& code, const QString& location) = 0;
    // Posts one line on the object's connection, inside whatever transaction
    // it holds; answers the new line's key.
    virtual qint64 AppendStockCard(const QString& hospNum, const QString& idNum, const QString& itemID, const QString& transDate,
                                   const QString& refNum, double quantity, int qtyReturned, Money amount, const QString& userID,
                                   const QString& frequency, const QString& requestedByID, const QString& locationID,
                                   const QString& remarks, const QString& roomID, int discount, const QString& revenueID,
                                   const QString& postedRevenueID, const QString& departmentID,
                                   const QString& batchNo = QString(), const QString& expiryDate = QString(),
                                   const QString& requestNum = QString()) = 0;

    bool Status = false; // True when the item is inactive
    QString DrugCode;
    QString DrugName;
    InventEntry Invent;
};

class clsDorvel {
public:
    virtual ~clsDorvel() = default;
    virtual bool InitConnect(const ConnectionPtr& connection) = 0;
    std::shared_ptr<DrugRecord> Drug;
};

// ---- Upper-case key filter (Kestril.KeyPress) ----

class KeyPress {
public:
    virtual ~KeyPress() = default;
    virtual int AllUppers(int keyAscii) const = 0;
};

// ---- Admission (from the patient search) ----

struct AddressParts {
    QString HouseStreet;
    QString Barangay;
    QString Town;
    QString ZipCode;
    QString Province;
};

struct AdmittedPatient {
    QString LastName;
    QString FirstName;
    QString MiddleName;
    QString BirthDate; // "mm/dd/yyyy"
    QString Sex;
    AddressParts Address;
};

// Read as text, a room is its code.
struct RoomEntry {
    QString RoomID;
    QString RoomClassID;
    operator const QString&() const { return RoomID; }
};

// Read as text, an account is its number.
struct AccountEntry {
    QString AccountNumber;
    QString Company;
    operator const QString&() const { return AccountNumber; }
};

struct DoctorRef {
    QString Code;
    QString CompleteName;
};

struct PatientHistory {
    QString Weight;
    QString Height;
};

class AdmissionRecord {
public:
    virtual ~AdmissionRecord() = default;
    // True when an in-patient admission has that number (discharged ones too:
    // callers tell a closed account by BillingDate).
    virtual bool OpenAdmission(const QString& idNum) = 0;

    QString Idnumber;
    QString HospitalNumber;
    AdmittedPatient Patient;
    QString Age;
    QDateTime AdmissionDate;
    QDateTime DischargeDate; // invalid while admitted
    QDateTime BillingDate;   // invalid while the account is open
    RoomEntry Room;
    AccountEntry Account;
    DoctorRef AttendingDoctor1;
    PatientHistory History;
};

// Master patient and admission search (Wendrix.clsPatientSearch).
class clsPatientSearch {
public:
    virtual ~clsPatientSearch() = default;
    virtual bool InitConnection(const QString& connectionString, const QString& mtsServer) = 0;
    virtual std::shared_ptr<AdmissionRecord> Admission() = 0;
    // True when an in-patient admission or an out-patient visit has that
    // number; then Admission describes it.
    virtual bool ValidateAdmission(const QString& idNum) = 0;
};

// ---- Patient master ----

class PatientMasterRecord {
public:
    virtual ~PatientMasterRecord() = default;
    // True when the patient is in the patient master; then the members describe them.
    virtual bool LoadPatient(const QString& hospNum) = 0;

    QString HospNum;
    QString LastName;
    QString FirstName;
    QString MiddleName;
    QString BirthDate; // "mm/dd/yyyy"
    QString Age;       // completed years
    QString Sex;
    QString CivilStatus; // "0" to "5", empty when not on file
    QString TelNumber;
    QString Occupation;
    AddressParts Address;
    bool SeniorCitizen = false;
};

// Patient master access (Ambrel.clsPatient).
class clsPatient {
public:
    virtual ~clsPatient() = default;
    virtual void OpenConnection(const QString& connectionString) = 0;
    virtual std::shared_ptr<PatientMasterRecord> clsPatientMaster() = 0;
};

} // namespace hospital
