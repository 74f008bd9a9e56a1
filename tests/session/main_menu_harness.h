#pragma once
// A main window on a test workstation: the splash answered by script, no
// window registered until a test registers it, and logins and the program's end recorded.
#include "platform/db/error.h"
#include "platform/db/procedures.h"
#include "session/mdi_main_menu.h"
#include "session/window_openers.h"
#include "support/workstation.h"

#include <QLabel>
#include <memory>

namespace support {

// A login whose dialog completes or not as the test says.
class ScriptedLogin : public TestUser {
public:
    ScriptedLogin(std::shared_ptr<platform::db::Connection> c, QString code, QString name, bool completes)
        : TestUser(std::move(c), std::move(code), std::move(name), false), completes_(completes) {}
    void showmain() override { shown = true; }
    bool Connected() const override { return completes_ && shown; }
    bool shown = false;

private:
    bool completes_;
};

// Stands in for a procedure of another subsystem for one test, with that many rows.
class FakeProcedure {
public:
    FakeProcedure(QString name, int rows) : name_(std::move(name))
    {
        if (const auto* p = platform::db::findProcedure(name_))
            previous_ = *p;
        platform::db::registerProcedure(name_, [this, rows](platform::db::Connection&, const QVariantList&) {
            ++calls;
            platform::db::Rows out({QStringLiteral("Code")}, {});
            for (int i = 0; i < rows; ++i)
                out.append({QString::number(i)});
            return out;
        });
    }
    ~FakeProcedure()
    {
        if (previous_) {
            platform::db::registerProcedure(name_, previous_);
            return;
        }
        const QString name = name_;
        platform::db::registerProcedure(name_, [name](platform::db::Connection&, const QVariantList&) -> platform::db::Rows {
            throw platform::db::DbError(QStringLiteral("Could not find stored procedure '%1'.").arg(name));
        });
    }
    int calls = 0;

private:
    QString name_;
    platform::db::Procedure previous_;
};

class MainMenuHarness {
public:
    explicit MainMenuHarness(WorkstationOptions options = {}) : ws(options)
    {
        session::windows().clear();
        ws.onModal(QStringLiteral("frmHeartShow"), [](QWidget*) { return 0; });
        window = std::make_unique<session::MdiMainMenu>([this]() -> std::shared_ptr<hospital::clsCurrentUser> {
            ++logins;
            if (login)
                return login();
            return std::make_shared<ScriptedLogin>(ws.connection(), nextCode, nextName, nextCompletes);
        });
        window->setProgramEnd([this] { ++ended; });
    }
    ~MainMenuHarness()
    {
        window.reset();
        session::windows().clear();
    }

    void grant(const QString& employee, const QString& rights)
    {
        ws.db().call(QStringLiteral("CARDIO..spHeart_SaveUserRights"), {employee, rights, QStringLiteral("ADMIN")});
    }
    QString statusText() const;

    Workstation ws;
    std::unique_ptr<session::MdiMainMenu> window;
    QString nextCode = QStringLiteral("2002");
    QString nextName = QStringLiteral("SANTOS, JOSE R");
    bool nextCompletes = true;
    // When set, makes the login objects instead (a real login with its dialog).
    session::MdiMainMenu::LoginFactory login;
    int logins = 0;
    int ended = 0;
};

inline QString MainMenuHarness::statusText() const
{
    return window->findChild<QLabel*>(QStringLiteral("stbMainPanel1"))->text();
}

} // namespace support
