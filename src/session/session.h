#pragma once
// The session state every window reads: set by start-up, living until the program ends.
#include "hospital/cls_current_user.h"
#include "hospital/outside_objects.h"

#include <QDateTime>
#include <QString>
#include <memory>

namespace platform::report {
class Report;
}
namespace hospital {
class LoginThrottle;
}

namespace session {

struct Session {
    // Outside objects.
    std::shared_ptr<hospital::clsCurrentUser> gCurrentUser;
    std::shared_ptr<platform::db::Connection> gConnection;
    std::shared_ptr<hospital::clsOrbicle> gSectionSearch;
    std::shared_ptr<hospital::clsMelvane> gDrugList;
    std::shared_ptr<hospital::clsDorvel> gDrug;
    std::shared_ptr<hospital::KeyPress> gKeyPress;
    std::shared_ptr<hospital::clsPatient> gPatient;
    std::shared_ptr<hospital::PatientMasterRecord> gPatientMaster;
    std::shared_ptr<hospital::clsPatientSearch> gPatientSearch;
    std::shared_ptr<hospital::AdmissionRecord> gAdmission;
    std::shared_ptr<hospital::clsTalvo> gCodeSearch;

    // The hospital settings row.
    QString gHospitalName;
    QString gHospitalAddress;
    QString gHospitalTitle;
    QString gMtsServerName;
    QString gClientName;
    bool gIsHMO = false;
    bool gIsAllowWalkinEntry = false;
    bool gIsMarkup = false;
    bool gBuildHrtForm = false;
    bool gIsVarsenne = false;

    // Fixed codes.
    QString gRevenueID;
    QString gDepartmentID;
    QString gSectionID;
    QString gPackageRevenueID;

    // Working values shared between windows.
    QString gViewEditMode;
    bool gCancelMode = false;
    QString gReportStartDate;
    QString gReportEndDate;
    QString gReportExamCode;
    QString gReportExamName;
    std::shared_ptr<platform::report::Report> gReport;
    QDateTime gServerDate;
    double gMarkupStat = 0;
    double gMarkupHoliday = 0;
    double gMarkupStatHoliday = 0;
    QString gVerifiedBy;
    QString gSelectedRefNum;
    QString gValidatedUserID;
    QString gValidatedUserName;
    QString gCMIdNum;
    QString gCMORNumber;
    QString gCMPatient;
    // Whether the result worklist offers its "EchoPedia" choice (also while
    // it is not open); the pediatric echo form names its exam by it.
    bool gEchoPediaOffered = true;
    // Wrong access codes at the department sign-in, per user, for this session.
    std::shared_ptr<hospital::LoginThrottle> signInThrottle;
    bool gSeniorInPatientPrice = false;
    int gSearchByGeneric = 0;
};

// The program's one session.
Session& state();
// Starts a fresh session (the old one's objects are released).
void reset();

// The current user's login connection; a DbError, never a crash, when no one is logged in.
platform::db::Connection& userConnection();

} // namespace session
