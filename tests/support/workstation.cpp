/*
 * Brings up a logged-in session on a fresh test database. The constructor clears the earlier
 * session and scripts, takes over the message boxes and writes the hospital and user rows, all
 * before session::Main runs on them. From then on the message handler feeds messages_ and uses up
 * answers_, while loseUserConnection swaps the session's user for one whose connection is dead.
 */
#include "support/workstation.h"

#include "hospital/accounts.h"
#include "platform/db/error.h"
#include "session/startup.h"

#include <QDialog>

namespace support {

Workstation::Workstation(WorkstationOptions options) : database_(options.backend, {.demoData = options.demoData, .files = options.files})
{
    hospital::setHashCost(hospital::HashCost::Minimum);
    session::reset();
    platform::ui::clearModalScripts();
    // Answers go out first in, first out: with 6 and 7 queued, the third box gets its default. The
    // handler holds this, so the destructor must unset it.
    platform::ui::setMessageHandler([this](const platform::ui::Message& m) {
        messages_.push_back(m);
        if (answers_.empty())
            return platform::ui::defaultAnswer(m.style);
        const int answer = answers_.front();
        answers_.pop_front();
        return answer;
    });

    auto& c = db();
    // The demo data brings its own hospital row, so clientName counts only without it.
    if (!options.demoData)
        c.execute(QStringLiteral("INSERT INTO Cardio..tbHospitalInfo (Company, Address1, MtsServerName, Title, Clientname, IsHMO, "
                                 "IsAllowWalkinEntry, IsMarkup, BuildHrtForm, IsVarsenne) VALUES (?, ?, ?, ?, ?, 1, 1, 1, 1, 0)"),
                  {QStringLiteral("TEST GENERAL HOSPITAL"), QStringLiteral("1 Test Street"), QStringLiteral("MTS"),
                   QStringLiteral("Cardiology"), options.clientName});
    // "DELA CRUZ, ANA M" splits at the first comma into last name "DELA CRUZ" and first name "ANA
    // M", with initial "D".
    c.execute(QStringLiteral("INSERT INTO Password..tbPasswordMain (EmployeeID, LastName, FirstName, MiddleName, Initial, IsUserAdmin) "
                             "VALUES (?, ?, ?, ?, ?, ?)"),
              {options.employeeCode, options.employeeName.section(',', 0, 0).trimmed(),
               options.employeeName.section(',', 1).trimmed(), QString(), options.employeeName.left(1),
               options.administersUsers ? 1 : 0});

    // The session comes from start-up itself, with the test user as its login.
    auto objects = session::OutsideObjectFactory::standard();
    objects.currentUser = [this, options] {
        return std::make_shared<TestUser>(connection(), options.employeeCode, options.employeeName, options.administersUsers);
    };
    if (session::Main(objects, [] {}) != session::StartResult::Started)
        throw platform::db::DbError(QStringLiteral("The test workstation did not start."));
}

Workstation::~Workstation()
{
    // Runs while database_ still exists, since members are destroyed after this body.
    session::reset();
    platform::ui::clearModalScripts();
    platform::ui::setMessageHandler(nullptr);
}

int showAndReject(QWidget* dialog)
{
    // show() returns at once, unlike exec(), so no event loop waits for an answer. The widget must
    // be a QDialog.
    dialog->show();
    auto* d = qobject_cast<QDialog*>(dialog);
    d->reject();
    return d->result();
}

void Workstation::loseUserConnection()
{
    auto lost = database_.openAnother();
    lost->raw().close();
    lost->raw().setDatabaseName(QStringLiteral("no_such_database")); // so that it cannot be opened again
    auto& s = session::state();
    // The new user keeps code, name and rights, and its Connected() still answers true; only using
    // the connection shows the loss.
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
