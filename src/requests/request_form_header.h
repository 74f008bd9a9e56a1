#pragma once
// The patient and visit boxes at the top of a charge-entry form, and their
// loads from the walk-in patient or the out-patient visit.
#include "requests/entry_context.h"

#include <QString>
#include <optional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace requests {

// A box of the forms: read-only unless told, showing a long text from its start.
QLineEdit* requestBox(QWidget* parent, const QString& name, int maxLength = 0, bool readOnly = true);

class RequestHeader {
public:
    // Builds the "Patient's Information" and "Hospital Information" boxes
    // inside `parent`; the form lays them out.
    RequestHeader(EntryForm kind, QWidget* parent);

    QGroupBox* fraPatient = nullptr;
    QLineEdit* txtLname = nullptr;
    QLineEdit* txtFname = nullptr;
    QLineEdit* txtMname = nullptr;
    QLineEdit* txtBdate = nullptr;
    QLineEdit* txtAge = nullptr;
    QLineEdit* txtSex = nullptr;
    QLineEdit* txtWeight = nullptr;
    QLineEdit* txtHeight = nullptr;
    QGroupBox* fraHospital = nullptr;
    QLineEdit* txtHospNum = nullptr;
    QLineEdit* txtIdNum = nullptr;
    QLineEdit* txtAdmDate = nullptr;
    QLineEdit* txtRoom = nullptr;
    QLineEdit* txtCompany = nullptr;
    QLineEdit* txtDoctorID = nullptr;
    QLineEdit* txtDoctor = nullptr;
    QPushButton* cmdDoctor = nullptr;
    QLabel* lblOrNum = nullptr;
    QLineEdit* txtOrNo = nullptr;
    QLabel* lblAmount = nullptr;
    QLineEdit* txtAmount = nullptr;

    // Empties every box; the doctor's name locked, its button on, the OR boxes off.
    void clearHeader();
    // The header of a walk-in (cash) patient by hospital number.
    void loadWalkInHeader(const QString& hospNum);
    // The patient's names, age, sex and birth date from the patient master;
    // False (the boxes untouched) when the master does not know the patient.
    bool loadPatientMaster(const QString& hospNum);
    // The header of an out-patient visit: the visit's requesting doctor's
    // name and code, its account and whether its patient master loaded, or
    // nothing when there is no such visit.
    struct VisitHeader {
        QString doctor;
        QString doctorCode;
        QString accountNum;
        bool patientLoaded = false;
    };
    std::optional<VisitHeader> loadVisitHeader(const QString& idNum);
    // The requesting doctor of a ward's rows; a missing one shows "0".
    void showWardDoctor(const QString& code, const QString& name);
};

} // namespace requests
