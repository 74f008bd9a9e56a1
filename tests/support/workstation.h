#pragma once
// A workstation in memory: a database with the schema, a logged-in test user,
// the session state of start-up, and scripted message boxes and modal windows.
#include "platform/ui/modal.h"
#include "platform/ui/msg_box.h"
#include "session/session.h"
#include "support/test_database.h"

#include <QStringList>
#include <deque>
#include <vector>

namespace support {

// The user a workstation logs in; tests pick the code and whether it administers users.
class TestUser : public hospital::clsCurrentUser {
public:
    TestUser(std::shared_ptr<platform::db::Connection> connection, QString code, QString name, bool administersUsers)
        : connection_(std::move(connection)), code_(std::move(code)), name_(std::move(name)), admin_(administersUsers) {}
    void showmain() override {}
    bool Connected() const override { return true; }
    std::shared_ptr<platform::db::Connection> SQLCONNECTION() const override { return connection_; }
    QString EmployeeCode() const override { return code_; }
    QString employeename() const override { return name_; }
    QString Initial() const override { return name_.left(1); }
    bool CheckUserSettings() const override { return admin_; }

private:
    std::shared_ptr<platform::db::Connection> connection_;
    QString code_;
    QString name_;
    bool admin_;
};

// A modal script that shows the dialog, so that its load runs, and closes it again.
int showAndReject(QWidget* dialog);

struct WorkstationOptions {
    Backend backend = Backend::SQLite;
    bool demoData = false;
    QString employeeCode = QStringLiteral("1001");
    QString employeeName = QStringLiteral("DELA CRUZ, ANA M");
    bool administersUsers = true;
    // The hospital settings row start-up reads.
    QString clientName;
    // SQLite in files, so that a second workstation can share the database.
    bool files = false;
};

// The default options on a backend, with or without the demo data.
inline WorkstationOptions onBackend(Backend backend, bool demoData = false)
{
    WorkstationOptions options;
    options.backend = backend;
    options.demoData = demoData;
    return options;
}

class Workstation {
public:
    explicit Workstation(WorkstationOptions options = {});
    ~Workstation();
    Workstation(const Workstation&) = delete;
    Workstation& operator=(const Workstation&) = delete;

    platform::db::Connection& db() { return *database_.connection(); }
    std::shared_ptr<platform::db::Connection> connection() { return database_.connection(); }
    const TestDatabase& database() const { return database_; }
    session::Session& session() { return session::state(); }

    // Every message box shown, in order; each answered by the next queued
    // answer, or else by its default button.
    const std::vector<platform::ui::Message>& messages() const { return messages_; }
    QStringList messageTexts() const;
    void answerMessages(std::initializer_list<int> answers) { answers_.insert(answers_.end(), answers); }
    void clearMessages() { messages_.clear(); }

    // The logged-in user's own connection to the server is lost; the shared one stays.
    void loseUserConnection();

    // Answers the modal window with that objectName by script instead of showing it.
    void onModal(const QString& objectName, platform::ui::ModalScript script) { platform::ui::setModalScript(objectName, std::move(script)); }

private:
    TestDatabase database_;
    std::vector<platform::ui::Message> messages_;
    std::deque<int> answers_;
};

} // namespace support
