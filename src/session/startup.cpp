/*
 * Takes the program from login to main window and down again. runProgram builds the standard
 * factory and calls Main, which fills the shared session step by step: the login comes first, then
 * the hospital settings, then the search objects that need both. Each step that cannot go on
 * returns its own StartResult, which runProgram turns into an exit status. The window is destroyed
 * before the session is reset, and the reset comes before the application object ends.
 */
#include "session/startup.h"

#include "hospital/code_search.h"
#include "hospital/current_user.h"
#include "hospital/drug.h"
#include "hospital/drug_list.h"
#include "hospital/patient.h"
#include "hospital/patient_search.h"
#include "hospital/section_search.h"
#include "hospital/upper_case_keys.h"
#include "platform/db/workstation_settings.h"
#include "platform/ui/msg_box.h"
#include "session/mdi_main_menu.h"
#include "session/workstation_database.h"

#include <QApplication>

namespace session {

OutsideObjectFactory OutsideObjectFactory::standard()
{
    OutsideObjectFactory f;
    f.sectionSearch = [] { return std::make_shared<hospital::SectionSearch>(); };
    // One throttle for the whole run: a new login object does not forget the failed tries.
    f.currentUser = [throttle = std::make_shared<hospital::LoginThrottle>()] {
        // The workstation settings are read when this function is called to open the database, not
        // when the factory is built.
        return std::make_shared<hospital::CurrentUser>([] { return openWorkstationDatabase(platform::db::workstationSettings()); },
                                                       throttle);
    };
    f.drugList = [] { return std::make_shared<hospital::DrugList>(); };
    f.drug = [] { return std::make_shared<hospital::Drug>(); };
    f.keyPress = [] { return std::make_shared<hospital::UpperCaseKeys>(); };
    f.patient = [] { return std::make_shared<hospital::Patient>(); };
    f.patientSearch = [] { return std::make_shared<hospital::PatientSearch>(); };
    f.codeSearch = [] { return std::make_shared<hospital::CodeSearch>(); };
    return f;
}

// With no settings row, texts become empty and flags false, but the four fixed codes are set all
// the same.
void readHospitalSettings(platform::db::Connection& connection, Session& s)
{
    // Only the first row is used; the ordering makes that the one with the lowest HospitalInfoID.
    const auto rows = connection.query(QStringLiteral("SELECT * FROM Cardio..tbHospitalInfo ORDER BY HospitalInfoID"));
    const bool any = !rows.empty();
    const auto text = [&](const char16_t* column) { return any ? rows.first().text(column) : QString(); };
    const auto flag = [&](const char16_t* column) { return any && rows.first().flag(column); };
    s.gHospitalName = text(u"Company");
    s.gHospitalAddress = text(u"Address1");
    s.gMtsServerName = text(u"MtsServerName");
    s.gHospitalTitle = text(u"Title");
    s.gRevenueID = QStringLiteral("HS");
    s.gDepartmentID = QStringLiteral("HS");
    s.gSectionID = QStringLiteral("HS");
    s.gPackageRevenueID = QStringLiteral("HK");
    s.gClientName = text(u"Clientname");
    s.gIsHMO = flag(u"IsHMO");
    s.gIsAllowWalkinEntry = flag(u"IsAllowWalkinEntry");
    s.gIsMarkup = flag(u"IsMarkup");
    s.gBuildHrtForm = flag(u"BuildHrtForm");
    s.gIsVarsenne = flag(u"IsVarsenne");
}

// Works on the session in place. An early return leaves the objects made so far in it, and
// runProgram's reset() releases them.
StartResult Main(const OutsideObjectFactory& objects, const std::function<void()>& showMainWindow)
{
    Session& s = state();
    s.gSectionSearch = objects.sectionSearch();
    s.gCurrentUser = objects.currentUser();
    s.gDrugList = objects.drugList();
    s.gDrug = objects.drug();

    s.gCurrentUser->PasswordDeptcode = QStringLiteral("17");
    s.gCurrentUser->showmain();
    // Everything below uses the login's connection, so nothing more is created without one.
    if (!s.gCurrentUser->Connected())
        return StartResult::LoginNotCompleted;

    const auto login = s.gCurrentUser->SQLCONNECTION();
    login->setDefaultDatabase(QStringLiteral("CARDIO"));
    // Must run before the search objects are set up: they are given gHospitalName and
    // gMtsServerName, which are filled here.
    readHospitalSettings(*login, s);

    s.gKeyPress = objects.keyPress();
    s.gPatient = objects.patient();
    s.gPatientSearch = objects.patientSearch();
    s.gCodeSearch = objects.codeSearch();

    s.gSectionSearch->Initialize_Classes();
    s.gSectionSearch->InitConnection = login;
    s.gSectionSearch->Hospital = s.gHospitalName;
    s.gSectionSearch->RevenueId = QStringLiteral("HS");

    s.gCodeSearch->MTS_Server = s.gMtsServerName;
    s.gCodeSearch->SearchMode = true;
    s.gCodeSearch->Initialize_Classes();
    s.gCodeSearch->CompanyName = s.gHospitalName;
    s.gCodeSearch->Connection = login;

    if (s.gDrugList->InitConnection(login) && !s.gDrug->InitConnect(login)) {
        platform::ui::msgBox(QStringLiteral("Cannot load supplies list."), platform::ui::vbCritical);
        return StartResult::SuppliesNotLoaded;
    }

    if (!s.gPatientSearch->InitConnection(login->connectionString(), s.gMtsServerName))
        return StartResult::PatientSearchFailed;

    // The same connection as the login's, shared and not opened a second time. It is stored only
    // once the checks above have passed.
    s.gConnection = login;
    s.gPatient->OpenConnection(s.gConnection->connectionString());
    s.gAdmission = s.gPatientSearch->Admission();
    s.gPatientMaster = s.gPatient->clsPatientMaster();

    // Comes last so that the window finds the session complete, including the admission and
    // patient master objects taken just above.
    showMainWindow();
    return StartResult::Started;
}

// Each reset gives up the session's share only; an object is destroyed when its last owner lets
// go. gConnection and the remaining objects stay until reset() replaces the session.
void releaseSession()
{
    Session& s = state();
    s.gKeyPress.reset();
    s.gCurrentUser.reset();
    s.gPatient.reset();
    s.gAdmission.reset();
    s.gPatientMaster.reset();
    s.gCodeSearch.reset();
}

int runProgram(QApplication& app)
{
    QApplication::setOrganizationName(QStringLiteral("QUELLIX"));
    QApplication::setApplicationName(QStringLiteral("Cardiology"));
    QApplication::setApplicationVersion(QStringLiteral(QUELLIX_VERSION));
    // Closing the last window does not end the event loop, so exec() below runs until quit or exit
    // is called.
    app.setQuitOnLastWindowClosed(false);

    int status = 0;
    {
        const auto objects = OutsideObjectFactory::standard();
        // Declared outside the callback so that the window outlives Main and is there during
        // exec(). The end of this block destroys it while the session still holds its objects.
        std::unique_ptr<MdiMainMenu> mainWindow;
        try {
            switch (Main(objects, [&] {
                // The window gets the login factory itself, so logins it creates share the
                // throttle captured there.
                mainWindow = std::make_unique<MdiMainMenu>(objects.currentUser);
                mainWindow->showMaximized();
            })) {
            case StartResult::Started:
                status = QApplication::exec();
                break;
            // A login that was given up is no error: the status stays 0.
            case StartResult::LoginNotCompleted:
                break;
            case StartResult::SuppliesNotLoaded:
            case StartResult::PatientSearchFailed:
                status = 1;
                break;
            }
        } catch (const std::exception& e) {
            platform::ui::msgBox(QStringLiteral("The program could not start.\n\n") + QString::fromUtf8(e.what()), platform::ui::vbCritical);
            status = 1;
        }
    }
    // The connections go now: Qt SQL ends with the application object.
    reset();
    return status;
}

} // namespace session
