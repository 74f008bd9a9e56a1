/*
 * Types codes into the access dialog and checks when it grants access, once for each backend that
 * support::backends() lists. storeCode() puts the code into the hospital settings, enter() drives
 * a new dialog with key events, and the answer is read from CanAccess() afterwards. Access takes
 * Enter and an exact match with a non-empty stored code; a failed read ends in a message and no
 * access.
 */
#include "session/frm_access.h"
#include "support/workstation.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using session::frmAccess;

class AccessCodeTest : public testing::TestWithParam<support::Backend> {
protected:
    AccessCodeTest() : ws(support::onBackend(GetParam())) {}

    void storeCode(const QVariant& code)
    {
        // Without the delete a second call would leave two rows, and which code counts would be
        // open.
        ws.db().execute("DELETE FROM Patient_Data..tbHospitalInfo");
        ws.db().execute("INSERT INTO Patient_Data..tbHospitalInfo (OPDPassword) VALUES (?)", {code});
    }
    // Types the text into a new dialog and presses Enter; answers CanAccess.
    bool enter(const QString& typed)
    {
        frmAccess w;
        QTest::keyClicks(w.txtPassword, typed);
        QTest::keyClick(w.txtPassword, Qt::Key_Return);
        // Accepted tells only that Enter closed the dialog; a wrong code ends the same way, so the
        // answer has to come from CanAccess().
        EXPECT_EQ(w.result(), QDialog::Accepted) << "the first Enter closes the dialog";
        EXPECT_TRUE(w.txtPassword->text().isEmpty()) << "the typed code is not kept";
        return w.CanAccess();
    }

    support::Workstation ws;
};

TEST_P(AccessCodeTest, OnlyTheExactStoredCodeOpens)
{
    storeCode(QStringLiteral("Opd123"));
    struct Case {
        const char* typed;
        bool access;
    };
    for (const Case& c : {Case{"Opd123", true}, Case{"opd123", false}, Case{"Opd123 ", false}, Case{"Opd12", false}, Case{"", false}})
        EXPECT_EQ(enter(QString::fromLatin1(c.typed)), c.access) << '"' << c.typed << '"';
    EXPECT_TRUE(ws.messages().empty());
}

TEST_P(AccessCodeTest, NoStoredCodeOpensNothing)
{
    EXPECT_FALSE(enter("")) << "no settings row";
    storeCode(QString(""));
    EXPECT_FALSE(enter("")) << "an empty stored code matches nothing";
    storeCode(QVariant());
    EXPECT_FALSE(enter("")) << "an absent stored code";
    EXPECT_FALSE(enter("Opd123"));
}

TEST_P(AccessCodeTest, ACodeThatCannotBeCheckedSaysSoAndGrantsNothing)
{
    storeCode(QStringLiteral("Opd123"));
    // The right code is stored before the connection goes, so only the failed read can be what
    // refuses it.
    ws.loseUserConnection();
    EXPECT_FALSE(enter("Opd123"));
    ASSERT_EQ(ws.messages().size(), 1u);
    EXPECT_TRUE(ws.messages()[0].text.startsWith(QLatin1String("ERROR : "))) << ws.messages()[0].text.toStdString();
}

TEST_P(AccessCodeTest, ShowsStarsAndGrantsNothingWithoutEnter)
{
    storeCode(QStringLiteral("Opd123"));
    frmAccess w;
    EXPECT_EQ(w.windowTitle(), "ENTER PASSWORD : ");
    EXPECT_EQ(w.txtPassword->echoMode(), QLineEdit::Password);
    QTest::keyClicks(w.txtPassword, "Opd123");
    w.reject();
    EXPECT_FALSE(w.CanAccess());
}

INSTANTIATE_TEST_SUITE_P(Backends, AccessCodeTest, testing::ValuesIn(support::backends()), support::backendName);

} // namespace
