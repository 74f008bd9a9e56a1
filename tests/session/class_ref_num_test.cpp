#include "platform/db/workstation_settings.h"
#include "session/class_ref_num.h"
#include "session/window_openers.h"
#include "support/workstation.h"

#include <QDialog>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using session::ClassRefNum;

// The per-user settings store, kept in a folder of the test's own.
class ConnectionSettingsStore {
public:
    // setPath works for the whole process and only on QSettings objects created after it, so this
    // object has to exist before the settings are opened. dir_ is ready here, since members are
    // built before the constructor body runs.
    ConnectionSettingsStore() { QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir_.path()); }
    ~ConnectionSettingsStore()
    {
        // Runs before dir_ is destroyed, so the settings path leaves the folder before the folder
        // is deleted.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    }
    void store(std::initializer_list<std::pair<const char*, const char*>> values)
    {
        QSettings s(QStringLiteral("QUELLIX"), QStringLiteral("QUELLIX Current User"));
        // Drops the keys of the previous store(), or a Port of one case would still stand in the
        // next; an empty list leaves no connection stored.
        s.remove(QStringLiteral("Connection"));
        s.beginGroup(QStringLiteral("Connection"));
        for (const auto& [key, value] : values)
            s.setValue(QString::fromLatin1(key), QString::fromLatin1(value));
    }

private:
    QTemporaryDir dir_;
};

TEST(ClassRefNumConnStr, DescribesTheWorkstationsConnectionWithoutAPassword)
{
    ConnectionSettingsStore settings;
    ClassRefNum c;

    // Port and Database are left out here, and the description falls back to 5432 and quellix.
    settings.store({{"Server", "db.example"}, {"User", "cardio"}, {"Password", "secret"}});
    EXPECT_EQ(c.ConnStr(4, "CLINICAL_AREA"),
              "Provider=QPSQL;User ID=cardio;Persist Security Info=False;Initial Catalog=CLINICAL_AREA;Data Source=db.example,5432;"
              "Database=quellix");
    EXPECT_EQ(c.ConnStr(1, "ignored"), "cardio");
    EXPECT_EQ(c.ConnStr(2, ""), "") << "a stored password is never handed out";
    EXPECT_EQ(c.ConnStr(3, ""), "db.example");
    EXPECT_EQ(c.ConnStr(5, "CLINICAL_AREA"), "");

    // With no User stored the description asks for integrated security instead of naming a user,
    // and 6543 and hospital replace the defaults.
    settings.store({{"Server", "db.example"}, {"Port", "6543"}, {"Database", "hospital"}, {"Password", "secret"}});
    EXPECT_EQ(c.ConnStr(4, "CLINICAL_AREA"),
              "Provider=QPSQL;Integrated Security=SSPI;Persist Security Info=False;Initial Catalog=CLINICAL_AREA;Data Source=db.example,6543;"
              "Database=hospital");

    // With no Server stored the description turns to SQLite and its embedded folder.
    settings.store({});
    EXPECT_EQ(c.ConnStr(4, "CLINICAL_AREA"),
              "Provider=QSQLITE;Persist Security Info=False;Initial Catalog=CLINICAL_AREA;Data Source=" + platform::db::embeddedFolder());
    EXPECT_EQ(c.ConnStr(1, ""), "");
    EXPECT_EQ(c.ConnStr(3, ""), "");
}

TEST(ClassRefNumHasNumeric, TrueForADigitAnywhere)
{
    ClassRefNum c;
    for (const auto& [text, numeric] : std::vector<std::pair<const char*, bool>>{
             {"C0001H", true}, {"ABC9", true}, {"7", true}, {"CRUZ", false}, {"   ", false}, {"", false}, {"-.,", false}})
        EXPECT_EQ(c.HasNumeric(QString::fromLatin1(text)), numeric) << text;
}

class ClassRefNumTest : public testing::TestWithParam<support::Backend> {
protected:
    ClassRefNumTest() : ws(support::onBackend(GetParam())) {}
    ~ClassRefNumTest() override { session::windows().clear(); }
    support::Workstation ws;
};

TEST_P(ClassRefNumTest, ConnTestOpensOnlyAWholeValidDescription)
{
    ClassRefNum c;
    support::TestDatabase files(GetParam(), {.files = true});
    const auto& s = files.settings();
    const QString tail = QStringLiteral(";Persist Security Info=False;Initial Catalog=%1;Data Source=");
    // arg() binds tighter than +, so it fills in the user alone; the %1 of the tail survives in
    // good until a check puts its catalog there.
    const QString good = GetParam() == support::Backend::SQLite
        ? QStringLiteral("Provider=QSQLITE") + tail + s.folder
        : QStringLiteral("Provider=QPSQL;User ID=%1").arg(s.user) + tail + s.host + ',' + QString::number(s.port) + ";Database=" + s.database;

    EXPECT_TRUE(c.ConnTest(good.arg("CLINICAL_AREA")));
    EXPECT_EQ(ClassRefNum::Open(good.arg("CLINICAL_AREA"))->defaultDatabase(), "CLINICAL_AREA");
    EXPECT_FALSE(c.ConnTest(good.arg("NO_SUCH_DATABASE")));
    EXPECT_FALSE(c.ConnTest(""));
    EXPECT_FALSE(c.ConnTest("Provider=QPSQL;User ID=cardio" + tail.arg("CARDIO") + "127.0.0.1,1;Database=quellix")) << "nothing listens there";
    // The key has a blank before its equals sign and is refused all the same.
    EXPECT_FALSE(c.ConnTest(good.arg("CARDIO") + ";Password =secret")) << "a description never carries a password";
    EXPECT_FALSE(c.ConnTest("Provider=QPSQL;User ID=x;Data Source=evil,5432" + tail.arg("CARDIO") + "db,5432;Database=quellix"))
        << "a piece given twice";

    QTemporaryDir empty;
    // SQLite normally creates a missing file on opening it, so the path must be shown to be still
    // absent after the trial.
    const QString nowhere = empty.filePath("none");
    EXPECT_FALSE(c.ConnTest("Provider=QSQLITE" + tail.arg("CARDIO") + nowhere));
    EXPECT_FALSE(QDir(nowhere).exists()) << "a test creates no database";
    EXPECT_TRUE(ws.messages().empty());
}

// The dialog answers through gSelectedRefNum; the real one belongs to billing.
TEST(ClassRefNumShowForm, HandsTheDialogItsInputsAndReturnsItsAnswer)
{
    support::Workstation ws;
    QDialog dialog;
    dialog.setObjectName("frmRefNumSearch");
    QStringList inputs;
    session::windows().add<QWidget*(const QString&, const QString&, const QString&)>(
        "frmRefNumSearch", [&](const QString& trans, const QString& value, const QString& section) -> QWidget* {
            inputs = {trans, value, section};
            return &dialog;
        });
    // A null answer makes the handler below set nothing, which an empty text would not do.
    QString answer = "C0042H";
    int shown = 0;
    ws.onModal("frmRefNumSearch", [&](QWidget* w) {
        EXPECT_EQ(w, &dialog);
        ++shown;
        if (!answer.isNull())
            ws.session().gSelectedRefNum = answer;
        return 0;
    });

    ClassRefNum c;
    EXPECT_EQ(c.ShowForm("3", "C0042", ""), "C0042H");
    EXPECT_EQ(inputs, QStringList({"3", "C0042", ""}));
    answer = QString(); // the dialog leaves the value alone: it is not cleared first
    EXPECT_EQ(c.ShowForm("3", "C0042", ""), "C0042H");
    EXPECT_EQ(shown, 2);
    // The opener holds inputs and dialog by reference, so it has to leave the shared registry
    // before they go out of scope.
    session::windows().clear();
}

INSTANTIATE_TEST_SUITE_P(Backends, ClassRefNumTest, testing::ValuesIn(support::backends()), support::backendName);

} // namespace
