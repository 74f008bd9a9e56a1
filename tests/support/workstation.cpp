#include "support/workstation.h"

#include "hospital/accounts.h"
#include "hospital/code_search.h"
#include "hospital/drug.h"
#include "hospital/drug_list.h"
#include "hospital/patient.h"
#include "hospital/patient_search.h"
#include "hospital/section_search.h"
#include "hospital/upper_case_keys.h"
#include "session/startup.h"

#include <QDialog>

namespace support {

namespace {

// The hospital system's standard objects, set up on the workstation's connection as start-up does.
void setUpHospitalObjects(session::Session& s, const std::shared_ptr<platform::db::Connection>& connection)
{
    s.gSectionSearch = std::make_shared<hospital::SectionSearch>();
    s.gSectionSearch->Initialize_Classes();
    s.gSectionSearch->InitConnection = connection;
    s.gSectionSearch->Hospital = s.gHospitalName;
    s.gSectionSearch->RevenueId = QStringLiteral("HS");

    s.gCodeSearch = std::make_shared<hospital::CodeSearch>();
    s.gCodeSearch->MTS_Server = s.gMtsServerName;
    s.gCodeSearch->SearchMode = true;
    s.gCodeSearch->Initialize_Classes();
    s.gCodeSearch->CompanyName = s.gHospitalName;
    s.gCodeSearch->Connection = connection;

    s.gDrugList = std::make_shared<hospital::DrugList>();
    s.gDrugList->InitConnection(connection);
    s.gDrug = std::make_shared<hospital::Drug>();
    s.gDrug->InitConnect(connection);
    s.gKeyPress = std::make_shared<hospital::UpperCaseKeys>();

    s.gPatientSearch = std::make_shared<hospital::PatientSearch>();
    s.gPatientSearch->InitConnection(connection->connectionString(), s.gMtsServerName);
    s.gAdmission = s.gPatientSearch->Admission();
    s.gPatient = std::make_shared<hospital::Patient>();
    s.gPatient->OpenConnection(connection->connectionString());
    s.gPatientMaster = s.gPatient->clsPatientMaster();
}

} // namespace

Workstation::Workstation(WorkstationOptions options) : database_(options.backend, {.demoData = options.demoData})
{
    hospital::setHashCost(hospital::HashCost::Minimum);
    session::reset();
    platform::ui::clearModalScripts();
    platform::ui::setMessageHandler([this](const platform::ui::Message& m) {
        messages_.push_back(m);
        if (answers_.empty())
            return platform::ui::defaultAnswer(m.style);
        const int answer = answers_.front();
        answers_.pop_front();
        return answer;
    });

    auto& c = db();
    if (!options.demoData)
        c.execute(QStringLiteral("INSERT INTO Cardio..tbHospitalInfo (Company, Address1, MtsServerName, Title, Clientname, IsHMO, "
                                 "IsAllowWalkinEntry, IsMarkup, BuildHrtForm, IsVarsenne) VALUES (?, ?, ?, ?, ?, 1, 1, 1, 1, 0)"),
                  {QStringLiteral("TEST GENERAL HOSPITAL"), QStringLiteral("1 Test Street"), QStringLiteral("MTS"),
                   QStringLiteral("Cardiology"), options.clientName});
    c.execute(QStringLiteral("INSERT INTO Password..tbPasswordMain (EmployeeID, LastName, FirstName, MiddleName, Initial, IsUserAdmin) "
                             "VALUES (?, ?, ?, ?, ?, ?)"),
              {options.employeeCode, options.employeeName.section(',', 0, 0).trimmed(),
               options.employeeName.section(',', 1).trimmed(), QString(), options.employeeName.left(1),
               options.administersUsers ? 1 : 0});

    auto& s = session::state();
    s.gCurrentUser = std::make_shared<TestUser>(connection(), options.employeeCode, options.employeeName, options.administersUsers);
    s.gConnection = connection();
    session::readHospitalSettings(c, s);
    setUpHospitalObjects(s, connection());
}

Workstation::~Workstation()
{
    session::reset();
    platform::ui::clearModalScripts();
    platform::ui::setMessageHandler(nullptr);
}

int showAndReject(QWidget* dialog)
{
    dialog->show();
    auto* d = qobject_cast<QDialog*>(dialog);
    d->reject();
    return d->result();
}

void Workstation::loseUserConnection()
{
    auto lost = database_.openAnother();
    lost->raw().close();
    auto& s = session::state();
    s.gCurrentUser = std::make_shared<TestUser>(lost, s.gCurrentUser->EmployeeCode(), s.gCurrentUser->employeename(),
                                                s.gCurrentUser->CheckUserSettings());
}

QStringList Workstation::messageTexts() const
{
    QStringList out;
    for (const auto& m : messages_)
        out << m.text;
    return out;
}

} // namespace support
