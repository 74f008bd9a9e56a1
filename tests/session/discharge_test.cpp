/*
 * Follows a discharge clearance from the list of notices to the stored clear date.
 * frmDischargeNotice offers the notices of admitted patients and refuses those with requests
 * waiting; frmClearPatient shows the chosen notice and stores the clearance. DischargeTest drives
 * each window directly, with Form_Load called by hand and setIdNum() before it for the clearance.
 * DischargeRoadTest starts at the main window's agent and lets modal handlers play the user, which
 * also shows how the timers stop and start around the windows. Both work on the patients that
 * addPatients() stores.
 */
#include "platform/agent/agent.h"
#include "session/frm_clear_patient.h"
#include "session/frm_discharge_notice.h"
#include "session/main_menu_harness.h"
#include "session/session_openers.h"
#include "session/window_openers.h"
#include "support/workstation.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

using session::frmClearPatient;
using session::frmDischargeNotice;

namespace {

// The lists show this as 01/21/2026 08:20:00 AM; A2's clearance is set 3600 seconds later, at
// 09:20:00 AM.
const QDateTime kNotice(QDate(2026, 1, 21), QTime(8, 20));

// Patients A1 to A4 admitted, A4 discharged already; notices for all four,
// A2's cleared by employee 2002 and A3's without a notice time.
void addPatients(platform::db::Connection& c)
{
    c.execute(QStringLiteral("INSERT INTO Password..tbPasswordMain (EmployeeID, LastName, FirstName) VALUES ('2002', 'SANTOS', 'JOSE')"));
    c.execute(QStringLiteral("INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName, MiddleName) VALUES ('D1', 'GARCIA', 'LOURDES', 'TAN')"));
    for (const auto& [id, hosp, last, discharged] : {std::tuple{"A1", "H1", "DELA CRUZ", false}, {"A2", "H2", "REYES", false},
                                                     {"A3", "H3", "CRUZ", false}, {"A4", "H4", "TORRES", true}}) {
        c.execute(QStringLiteral("INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName, MiddleName) VALUES (?, ?, 'JUAN', NULL)"),
                  {QString::fromLatin1(hosp), QString::fromLatin1(last)});
        // A4 gets a discharge date one day after the notice; having one at all is what takes its
        // notice off the list.
        c.execute(QStringLiteral("INSERT INTO Patient_Data..tbPatient (IdNum, HospNum, AdmDate, DischargeDate, RoomID, AttendingDr1) "
                                 "VALUES (?, ?, ?, ?, '301', 'D1')"),
                  {QString::fromLatin1(id), QString::fromLatin1(hosp), QDateTime(QDate(2026, 1, 18), QTime(14, 5, 9)),
                   discharged ? QVariant(kNotice.addDays(1)) : QVariant()});
        // The order date is stored without a time of day, and the clearance window shows it as
        // 01/21/2026 alone, unlike the notice date.
        c.execute(QStringLiteral("INSERT INTO Cardio..tbHrtDischargeNotice (IdNum, PatientName, RoomID, DischargeNurse, NoticeDate, OrderedDate, "
                                 "Remarks) VALUES (?, ?, '301', 'LUCERO, JOANNA', ?, ?, 'HOME TODAY')"),
                  {QString::fromLatin1(id), QString::fromLatin1(last) + QStringLiteral(", JUAN"),
                   QString::fromLatin1(id) == QLatin1String("A3") ? QVariant() : QVariant(kNotice), QDateTime(QDate(2026, 1, 21), QTime())});
    }
    c.execute(QStringLiteral("UPDATE Cardio..tbHrtDischargeNotice SET ClearDate = ?, ClearedBy = '2002', ClearRemarks = 'ALL RESULTS RELEASED' "
                             "WHERE IdNum = 'A2'"),
              {kNotice.addSecs(3600)});
}

// The first control under `root` that `match` takes, walking the accessibility tree as a reader does.
QAccessibleInterface* findOnBus(QAccessibleInterface* root, const std::function<bool(QAccessibleInterface*)>& match)
{
    // Children are handed on unchecked and child() may answer null, so the recursion relies on
    // this test.
    if (!root)
        return nullptr;
    // A node is tried before its children, so of two nested matches the outer one is returned.
    if (match(root))
        return root;
    for (int i = 0; i < root->childCount(); ++i)
        if (QAccessibleInterface* found = findOnBus(root->child(i), match))
            return found;
    return nullptr;
}

class DischargeTest : public testing::TestWithParam<support::Backend> {
protected:
    DischargeTest() : ws(support::onBackend(GetParam()))
    {
        // The dates are the system's, whatever the workstation's locale.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        addPatients(ws.db());
    }
    // The default locale belongs to the whole process, so it goes back to C for the tests that
    // follow.
    ~DischargeTest() override { QLocale::setDefault(QLocale::c()); }

    // Goes by the admission number in column 2. A number that is not listed leaves the selection
    // as it was, without a failure of its own.
    void selectPatient(frmDischargeNotice& w, const QString& idNum)
    {
        for (int i = 0; i < w.lvwRequest->topLevelItemCount(); ++i)
            if (w.lvwRequest->topLevelItem(i)->text(2) == idNum)
                w.lvwRequest->setCurrentItem(w.lvwRequest->topLevelItem(i));
    }
    // The result is kept in rows_, so the row handed out does not hang on a temporary. The next
    // call replaces rows_, so finish with one row before asking for another.
    platform::db::Row notice(const char* idNum)
    {
        rows_ = ws.db().query(QStringLiteral("SELECT ClearDate, ClearedBy, ClearRemarks FROM Cardio..tbHrtDischargeNotice WHERE IdNum = ?"),
                              {QString::fromLatin1(idNum)});
        return rows_.first();
    }

    support::Workstation ws;
    platform::db::Rows rows_;
};

TEST_P(DischargeTest, ListsTheNoticesOfAdmittedPatientsWithTheirState)
{
    frmDischargeNotice w;
    w.Form_Load();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Discharge Notice"));
    EXPECT_TRUE(w.IdNum().isEmpty());
    EXPECT_FALSE(w.Valid());
    auto* header = w.lvwRequest->headerItem();
    QStringList headers;
    for (int c = 0; c < w.lvwRequest->columnCount(); ++c)
        headers << header->text(c);
    EXPECT_EQ(headers, (QStringList{"Patient", "Room", "Adm. #", "Discharge Nurse", "Notice Time"}));

    ASSERT_EQ(w.lvwRequest->topLevelItemCount(), 3) << "the discharged patient's notice is gone";
    struct Expected {
        const char* idNum;
        const char* patient;
        const char* time;
        const char* icon;
    } expected[] = {{"A1", "DELA CRUZ, JUAN", "01/21/2026 08:20:00 AM", "open"}, {"A2", "REYES, JUAN", "01/21/2026 08:20:00 AM", "clear"},
                    {"A3", "CRUZ, JUAN", "", "open"}};
    // A1 and A3 have no clear date and count as open, while A2 is clear. A3 has no notice time,
    // and its cell has to stay empty.
    for (int i = 0; i < 3; ++i) {
        const auto* item = w.lvwRequest->topLevelItem(i);
        EXPECT_EQ(item->text(2), QLatin1String(expected[i].idNum));
        EXPECT_EQ(item->text(0), QLatin1String(expected[i].patient));
        EXPECT_EQ(item->text(1), QStringLiteral("301"));
        EXPECT_EQ(item->text(3), QStringLiteral("LUCERO, JOANNA"));
        EXPECT_EQ(item->text(4), QLatin1String(expected[i].time));
        // The state's name is kept as user data on column 0, where it can be compared; the icon is
        // only checked for being there.
        EXPECT_EQ(item->data(0, Qt::UserRole).toString(), QLatin1String(expected[i].icon));
        EXPECT_FALSE(item->icon(0).isNull());
        // From column 1 on, the text must be narrower than its column, so that nothing is cut off.
        for (int c = 1; c < w.lvwRequest->columnCount(); ++c)
            EXPECT_LT(w.lvwRequest->fontMetrics().horizontalAdvance(item->text(c)), w.lvwRequest->columnWidth(c)) << "column " << c;
    }
    // The two pictures differ, and the legend shows them.
    EXPECT_NE(frmDischargeNotice::statusPicture("open").toImage(), frmDischargeNotice::statusPicture("clear").toImage());
    // QPixmap has no comparison of its own, while QImage compares the contents, hence toImage().
    // The legend has to show the same pictures as the list.
    EXPECT_EQ(w.imgCleared->pixmap().toImage(), frmDischargeNotice::statusPicture("clear").toImage());
    EXPECT_EQ(w.imgNotCleared->pixmap().toImage(), frmDischargeNotice::statusPicture("open").toImage());
}

TEST_P(DischargeTest, SelectRefusesAPatientWithRequestsStillWaitingInTheDepartment)
{
    auto& c = ws.db();
    // The cases share one database and build on each other, so their order counts. The update
    // without a WHERE revokes N1 alone, because N2 is added after it. W means opposite things in
    // the two tables: a ward request with W is waiting, whereas a charged exam waits with X and
    // has its result with W.
    struct Case {
        const char* what;
        const char* sql; // on admission A1
        bool refused;
    } cases[] = {
        {"nothing waits", nullptr, false},
        {"a ward request waits", "INSERT INTO Station..tbNurseCommunicationFile (RequestNum, IdNum, RevenueID, RecordStatus) VALUES ('N1', 'A1', 'HS', 'W')",
         true},
        {"it was revoked", "UPDATE Station..tbNurseCommunicationFile SET RecordStatus = 'R'", false},
        {"a request of another section", "INSERT INTO Station..tbNurseCommunicationFile (RequestNum, IdNum, RevenueID, RecordStatus) VALUES ('N2', 'A1', 'LB', 'W')",
         false},
        {"a charged exam without result",
         "INSERT INTO Cardio..tbHrtMaster (RequestNum, IdNum, RevenueID, RequestStatus, TransDate) VALUES ('Q1', 'A1', 'HS', 'X', '2026-01-21 09:00:00')",
         true},
        {"its result is in", "UPDATE Cardio..tbHrtMaster SET RequestStatus = 'W'", false},
    };
    for (const Case& k : cases) {
        if (k.sql)
            c.execute(QString::fromLatin1(k.sql));
        // Messages pile up over the cases, so without this the count of one would include earlier
        // refusals.
        ws.clearMessages();
        frmDischargeNotice w;
        w.Form_Load();
        selectPatient(w, QStringLiteral("A1"));
        w.cmdSelect->click();
        // The number is set for a refused patient too, so a caller has to ask Valid() before using
        // it.
        EXPECT_EQ(w.IdNum(), QStringLiteral("A1")) << k.what;
        EXPECT_EQ(w.Valid(), !k.refused) << k.what;
        // A refusal leaves the dialog unfinished, with its result still 0, so that another patient
        // can be chosen.
        EXPECT_EQ(w.result(), k.refused ? 0 : int(QDialog::Accepted)) << k.what;
        if (k.refused) {
            ASSERT_EQ(ws.messages().size(), 1u) << k.what;
            EXPECT_EQ(ws.messages()[0].text,
                      QStringLiteral("Sorry, but you cannot clear patient with pending requests.\nPlease process the request/s first."));
            EXPECT_EQ(ws.messages()[0].title, QStringLiteral("With Pending"));
            EXPECT_EQ(ws.messages()[0].style, platform::ui::vbInformation);
        } else {
            EXPECT_TRUE(ws.messages().empty()) << k.what;
        }
    }
}

TEST_P(DischargeTest, SelectWithoutASelectionDoesNothingAndCloseClearsTheChoice)
{
    ws.db().execute(QStringLiteral("INSERT INTO Station..tbNurseCommunicationFile (RequestNum, IdNum, RevenueID, RecordStatus) VALUES ('N1', 'A1', 'HS', 'W')"));
    frmDischargeNotice w;
    w.Form_Load();
    // Nothing is selected after the load, so the click must not reach the check for waiting
    // requests, which would show a message.
    w.cmdSelect->click();
    EXPECT_TRUE(ws.messages().empty());
    EXPECT_TRUE(w.IdNum().isEmpty());

    // Refused, then closed with the close box: nothing to clear, the refused number kept.
    selectPatient(w, QStringLiteral("A1"));
    // A double-click chooses like the Select button. N1 still waits, so A1 is refused, but its
    // number stays in IdNum().
    emit w.lvwRequest->itemDoubleClicked(w.lvwRequest->currentItem(), 0);
    w.reject();
    EXPECT_FALSE(w.Valid());
    EXPECT_EQ(w.IdNum(), QStringLiteral("A1"));
    // Unlike reject(), this button also empties IdNum(), so the caller finds no patient.
    w.cmdClose->click();
    EXPECT_FALSE(w.Valid());
    EXPECT_TRUE(w.IdNum().isEmpty());
}

TEST_P(DischargeTest, ClearanceShowsTheNoticeAndStoresTheRemarksWithBackticks)
{
    frmClearPatient w;
    // The number has to be set before Form_Load, which fills the boxes from that patient's notice.
    w.setIdNum(QStringLiteral("A1"));
    w.Form_Load();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Clear Patient"));
    // The notice is still open, so the clear date reads "For clearing" and the clearer is the
    // signed-on user, whose number is stored on saving. The missing middle name gives an empty
    // box, and the admission at 14:05:09 reads 02:05:09 PM.
    const std::pair<QLineEdit*, const char*> boxes[] = {
        {w.txtSname, "DELA CRUZ"},
        {w.txtFname, "JUAN"},
        {w.txtMname, ""},
        {w.txtHospNo, "H1"},
        {w.txtAdmNo, "A1"},
        {w.txtAdmDate, "01/18/2026 02:05:09 PM"},
        {w.txtRoomNo, "301"},
        {w.txtDoctor, "GARCIA, LOURDES TAN"},
        {w.txtNoticeDate, "01/21/2026 08:20:00 AM"},
        {w.txtOrderDate, "01/21/2026"},
        {w.txtDischargeNurse, "LUCERO, JOANNA"},
        {w.txtClearDate, "For clearing"},
        {w.txtClearedBy, "(1001) DELA CRUZ, ANA M"},
    };
    for (const auto& [box, text] : boxes) {
        EXPECT_EQ(box->text(), QString::fromLatin1(text)) << box->objectName().toStdString();
        EXPECT_TRUE(box->isReadOnly()) << box->objectName().toStdString();
    }
    EXPECT_EQ(w.txtRemarks->toPlainText(), QStringLiteral("HOME TODAY"));
    EXPECT_TRUE(w.txtRemarks->isReadOnly());
    EXPECT_FALSE(w.txtClearRemarks->isReadOnly());
    EXPECT_TRUE(w.cmdSave->isEnabled());
    EXPECT_EQ(w.cmdIgnore->text(), QStringLiteral("&Ignore"));

    // Each apostrophe is stored as a backtick, so patient's becomes patient`s, while the line
    // break is kept as typed.
    w.txtClearRemarks->setPlainText(QStringLiteral("patient's results\nreleased to the ward's nurse"));
    w.cmdSave->click();
    EXPECT_EQ(ws.messageTexts(), QStringList{QStringLiteral("Patient has been cleared for discharge.")});
    EXPECT_EQ(ws.messages()[0].style, platform::ui::vbInformation);
    EXPECT_EQ(w.result(), int(QDialog::Accepted));
    const auto row = notice("A1");
    // The test asks only that a clear date is there, not which one.
    EXPECT_FALSE(row.isNull(u"ClearDate"));
    EXPECT_EQ(row.text(u"ClearedBy"), QStringLiteral("1001"));
    EXPECT_EQ(row.text(u"ClearRemarks"), QStringLiteral("patient`s results\nreleased to the ward`s nurse"));
}

TEST_P(DischargeTest, AClearedPatientIsShownReadOnlyAndAMissingNoticeCannotBeSaved)
{
    frmClearPatient cleared;
    cleared.setIdNum(QStringLiteral("A2"));
    cleared.Form_Load();
    EXPECT_EQ(cleared.txtClearDate->text(), QStringLiteral("01/21/2026 09:20:00 AM"));
    // Shows the stored clearer 2002, not the signed-on user 1001 as for an open notice.
    EXPECT_EQ(cleared.txtClearedBy->text(), QStringLiteral("(2002) SANTOS, JOSE"));
    EXPECT_EQ(cleared.txtClearRemarks->toPlainText(), QStringLiteral("ALL RESULTS RELEASED"));
    EXPECT_TRUE(cleared.txtClearRemarks->isReadOnly());
    EXPECT_FALSE(cleared.cmdSave->isEnabled());
    // The same button carries both captions: &Ignore while the notice can be cleared, &Close once
    // there is nothing left to save. Either way it is cmdIgnore.
    EXPECT_EQ(cleared.cmdIgnore->text(), QStringLiteral("&Close"));
    cleared.cmdIgnore->click();
    EXPECT_EQ(cleared.result(), int(QDialog::Rejected));

    frmClearPatient none;
    // No notice exists for this number: the boxes stay empty and the load shows no message, so the
    // disabled Save button is the sign of it.
    none.setIdNum(QStringLiteral("Z9"));
    none.Form_Load();
    EXPECT_TRUE(none.txtSname->text().isEmpty());
    EXPECT_TRUE(none.txtAdmNo->text().isEmpty());
    EXPECT_FALSE(none.cmdSave->isEnabled()) << "no notice, nothing to clear";
    // The server refuses a clearance without an open notice as well.
    EXPECT_THROW(ws.db().call(QStringLiteral("Cardio..spCardio_ClearPatientForDischarge"), {QStringLiteral("A2"), QStringLiteral("1001"), QString()}),
                 platform::db::DbError);
    // The refused call passed 1001, and the first clearance by 2002 still stands.
    EXPECT_EQ(notice("A2").text(u"ClearedBy"), QStringLiteral("2002"));
    EXPECT_TRUE(ws.messages().empty());
}

TEST_P(DischargeTest, TheClearedPatientsCloseButtonIsFoundOnTheBusByTheCaptionItShows)
{
    frmClearPatient cleared;
    cleared.setIdNum(QStringLiteral("A2"));
    cleared.Form_Load();
    cleared.show();
    // The window has to be on screen before its controls are looked up, since the button is
    // pressed as a user would press it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&cleared));
    // Builds a matcher for a button with the given name. The accessible name leaves out the
    // ampersand, so the caption &Close is found as Close.
    auto named = [](const char* name) {
        return [name](QAccessibleInterface* i) { return i->role() == QAccessible::Button && i->text(QAccessible::Name) == QLatin1String(name); };
    };
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&cleared);
    // The load changes the caption, and the name on the bus has to change with it, or a reader
    // would still announce Ignore.
    EXPECT_EQ(findOnBus(window, named("Ignore")), nullptr);
    QAccessibleInterface* close = findOnBus(window, named("Close"));
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->object(), cleared.cmdIgnore);
    close->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // The press of a button is carried out through the event loop, so the test waits for the
    // window to go rather than checking at once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !cleared.isVisible(); }));
    EXPECT_EQ(cleared.result(), int(QDialog::Rejected));
    EXPECT_FALSE(notice("A2").isNull(u"ClearDate"));
}

INSTANTIATE_TEST_SUITE_P(Backends, DischargeTest, testing::ValuesIn(support::backends()), support::backendName);

// The agent's double-click through both windows, as the main window runs them.
class DischargeRoadTest : public testing::TestWithParam<support::Backend> {
protected:
    // Each test builds its own MainMenuHarness with workstation and database, so only the locale
    // is set here.
    DischargeRoadTest() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    ~DischargeRoadTest() override { QLocale::setDefault(QLocale::c()); }
};

TEST_P(DischargeRoadTest, TheAgentOpensTheNoticesThenTheClearanceAndKeepsQuietMeanwhile)
{
    support::MainMenuHarness h(support::onBackend(GetParam()));
    addPatients(h.ws.db());
    // This request makes A3 the patient that the notices window refuses.
    h.ws.db().execute(QStringLiteral("INSERT INTO Station..tbNurseCommunicationFile (RequestNum, IdNum, RevenueID, RecordStatus) VALUES ('N1', 'A3', 'HS', 'W')"));
    h.grant(QStringLiteral("1001"), QStringLiteral("|4"));
    session::installSessionOpeners();
    // Called directly instead of waiting for the interval. It finds the open notices, which starts
    // the character's timer.
    h.window->tmrNotice_Timer();
    ASSERT_TRUE(h.window->tmrMerlin()->isActive());
    // Both timers stopped, and the character's last request is to hide.
    auto quiet = [&] {
        // pending() is joined with the current request, so the list is never empty and a Hide that
        // is already playing counts too.
        auto* merlin = h.window->merlin();
        QStringList requests = merlin->pending();
        requests.prepend(merlin->current());
        return !h.window->tmrNotice()->isActive() && !h.window->tmrMerlin()->isActive() && requests.last().startsWith(QLatin1String("Hide"));
    };

    int notices = 0, clearances = 0;
    h.ws.onModal(QStringLiteral("frmDischargeNotice"), [&](QWidget* widget) {
        ++notices;
        auto& w = *static_cast<frmDischargeNotice*>(widget);
        EXPECT_TRUE(quiet());
        // A3 is refused and leaves the window open, so the same window can then take A1, which
        // closes it.
        for (const char* id : {"A3", "A1"}) { // A3 still has a ward request
            for (int i = 0; i < w.lvwRequest->topLevelItemCount(); ++i)
                if (w.lvwRequest->topLevelItem(i)->text(2) == QLatin1String(id))
                    w.lvwRequest->setCurrentItem(w.lvwRequest->topLevelItem(i));
            w.cmdSelect->click();
        }
        EXPECT_TRUE(h.window->tmrNotice()->isActive()) << "closing the notices restarts the check";
        return w.result();
    });
    h.ws.onModal(QStringLiteral("frmClearPatient"), [&](QWidget* widget) {
        ++clearances;
        auto& w = *static_cast<frmClearPatient*>(widget);
        // Closing the notices had restarted the check, so it must have been stopped again before
        // this window opened.
        EXPECT_TRUE(quiet());
        EXPECT_EQ(w.txtAdmNo->text(), QStringLiteral("A1"));
        w.cmdSave->click();
        return w.result();
    });
    h.window->Agent1_DblClick();
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(clearances, 1);
    // One message refuses A3 and the other confirms the clearance of A1; a third would mean that
    // something else went wrong.
    EXPECT_EQ(h.ws.messages().size(), 2u);
    EXPECT_FALSE(h.ws.db().query(QStringLiteral("SELECT ClearDate FROM Cardio..tbHrtDischargeNotice WHERE IdNum = 'A1'")).first().isNull(u"ClearDate"));
    EXPECT_TRUE(h.window->tmrNotice()->isActive());
    EXPECT_TRUE(h.window->tmrMerlin()->isActive()) << "A3's notice is still open";

    // Closing the notices without a choice: no clearance, the check still runs.
    h.ws.onModal(QStringLiteral("frmDischargeNotice"), [&](QWidget* widget) {
        // This handler takes the place of the first one for the same window, so notices is no
        // longer counted.
        auto& w = *static_cast<frmDischargeNotice*>(widget);
        w.cmdClose->click();
        return w.result();
    });
    h.window->Agent1_DblClick();
    // Still 1 from the first round: the Close button leaves no patient, so the clearance window is
    // not opened.
    EXPECT_EQ(clearances, 1);
    EXPECT_TRUE(h.window->tmrNotice()->isActive());
}

TEST_P(DischargeRoadTest, AReaderFindsTheAgentOnTheBusAndItsPressOpensTheNotices)
{
    support::MainMenuHarness h(support::onBackend(GetParam()));
    addPatients(h.ws.db());
    h.grant(QStringLiteral("1001"), QStringLiteral("|4"));
    session::installSessionOpeners();
    h.window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(h.window.get()));
    // The character appears when the check finds open notices, so this has to run before it is
    // looked for.
    h.window->tmrNotice_Timer();
    auto* merlin = h.window->merlin();
    ASSERT_TRUE(merlin->isVisible());

    QAccessibleInterface* figure = findOnBus(QAccessible::queryAccessibleInterface(h.window.get()), [](QAccessibleInterface* i) {
        return i->role() == QAccessible::Button && i->text(QAccessible::Name) == QLatin1String("merlin");
    });
    ASSERT_NE(figure, nullptr);
    // Makes sure that the button found by name is the character itself and not another control
    // called merlin.
    EXPECT_EQ(figure->object(), merlin);
    int notices = 0;
    h.ws.onModal(QStringLiteral("frmDischargeNotice"), [&](QWidget* widget) {
        ++notices;
        auto& w = *static_cast<frmDischargeNotice*>(widget);
        // Closed without a choice, so the road ends here and no clearance handler is needed.
        w.cmdClose->click();
        return w.result();
    });
    figure->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // The press may take effect only after doAction() has returned, so the test keeps the event
    // loop running until the window has been opened once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return notices == 1; }));
    EXPECT_TRUE(h.window->tmrNotice()->isActive());
}

INSTANTIATE_TEST_SUITE_P(Backends, DischargeRoadTest, testing::ValuesIn(support::backends()), support::backendName);

} // namespace
