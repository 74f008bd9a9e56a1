#pragma once
// A registered out-patient visit, found by its admission number or picked
// from the registered out-patients; a new instance for each look-up.
#include <QString>

namespace platform::db {
class Row;
}

namespace pharmacy {

class clsOutpatientSearch {
public:
    // True when the number is that of exactly one visit, or the user picked
    // one; False when the picker was closed, the properties then unchanged.
    bool ValidatePatient(const QString& AdmNum);

    const QString& Idnumber() const { return Idnumber_; }
    const QString& HospitalNumber() const { return HospitalNumber_; }
    const QString& LastName() const { return LastName_; }
    const QString& FirstName() const { return FirstName_; }
    const QString& MiddleName() const { return MiddleName_; }
    const QString& AccountNum() const { return AccountNum_; }
    const QString& Company() const { return Company_; }
    const QString& AdmDate() const { return AdmDate_; }
    const QString& AdmTime() const { return AdmTime_; }
    const QString& DcrDate() const { return DcrDate_; }
    const QString& DcrTime() const { return DcrTime_; }
    const QString& BillingDate() const { return BillingDate_; }
    const QString& Sex() const { return Sex_; }
    const QString& BirthDate() const { return BirthDate_; }
    const QString& Age() const { return Age_; }
    const QString& HouseStreet() const { return HouseStreet_; }
    const QString& Barangay() const { return Barangay_; }
    const QString& Town() const { return Town_; }
    const QString& Province() const { return Province_; }
    const QString& CivilStatus() const { return CivilStatus_; }

private:
    void fill(const platform::db::Row& row);

    QString Idnumber_, HospitalNumber_, LastName_, FirstName_, MiddleName_, AccountNum_, Company_, AdmDate_, AdmTime_, DcrDate_,
        DcrTime_, BillingDate_, Sex_, BirthDate_, Age_, HouseStreet_, Barangay_, Town_, Province_, CivilStatus_;
};

} // namespace pharmacy
