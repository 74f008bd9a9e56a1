#pragma once
// Start-up: creates the outside objects, logs in, reads the hospital settings
// and shows the main window.
#include "session/session.h"

#include <functional>

class QApplication;

namespace session {

// Creates each outside object (the original's ProgIDs); tests substitute their own.
struct OutsideObjectFactory {
    std::function<std::shared_ptr<hospital::clsOrbicle>()> sectionSearch;      // Orbicle.clsOrbicle
    std::function<std::shared_ptr<hospital::clsCurrentUser>()> currentUser;    // Quellix_User.clsCurrentUser
    std::function<std::shared_ptr<hospital::clsMelvane>()> drugList;           // prjMelvane.clsMelvane
    std::function<std::shared_ptr<hospital::clsDorvel>()> drug;                // prjDorvel.clsDorvel
    std::function<std::shared_ptr<hospital::KeyPress>()> keyPress;             // Kestril.KeyPress
    std::function<std::shared_ptr<hospital::clsPatient>()> patient;            // Ambrel.clsPatient
    std::function<std::shared_ptr<hospital::clsPatientSearch>()> patientSearch; // Wendrix.clsPatientSearch
    std::function<std::shared_ptr<hospital::clsTalvo>()> codeSearch;           // Talvo.clsTalvo

    // Our implementations; the login opens this workstation's database.
    static OutsideObjectFactory standard();
};

enum class StartResult {
    Started,              // the main window is shown
    LoginNotCompleted,    // ended silently
    SuppliesNotLoaded,    // "Cannot load supplies list." was shown
    PatientSearchFailed,  // ended silently
};

// The program's start-up procedure; showMainWindow runs last.
StartResult Main(const OutsideObjectFactory& objects, const std::function<void()>& showMainWindow);

// Reads the first hospital settings row into the session state.
void readHospitalSettings(platform::db::Connection& connection, Session& s);

// Releases the session objects at exit, in the order the main window does.
void releaseSession();

// The program's whole run once the application object exists: start-up, the
// main window until the program ends, then the release of every connection
// while Qt SQL is still there. A failed start-up shows one message and
// answers a non-zero status.
int runProgram(QApplication& app);

} // namespace session
