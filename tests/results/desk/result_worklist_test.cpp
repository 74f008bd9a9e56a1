// The result worklist: its searches as the server answers them, the window
// as a clerk types and clicks in it, the receipt highlight, processing a row
// into its form, and the cancel hand-off.
#include "platform/ui/flex_grid.h"
#include "platform/ui/toolbar_button.h"
#include "results/desk/frm_result_entry.h"
#include "results/desk/install.h"
#include "results/framework/recorded_forms.h"
#include "results/framework/result_fixture.h"
#include "support/failing_procedure.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using namespace results;
using namespace results::desk;
using results_test::RecordedForms;

// The part before the comma is kept as typed, so "CRUZ , JUAN CARLOS" gives the last name "CRUZ "
// with its trailing blank, while the part after it loses its blanks and becomes "JUANCARLOS". A
// later comma belongs to the first name: "CRUZ,A, B" gives "A,B".
TEST(ResultWorklist, LastNameTextSplitsAtTheFirstComma)
{
    struct Case {
        QString text, last;
        // Unset means that no comma was typed; a set but empty text means a comma with nothing
        // after it, as in "CRUZ,".
        std::optional<QString> first;
    } cases[] = {
        {"DELA CRUZ", "DELA CRUZ", std::nullopt},
        {"CRUZ , JUAN CARLOS", "CRUZ ", "JUANCARLOS"},
        {"CRUZ,A, B", "CRUZ", "A,B"},
        {"CRUZ,", "CRUZ", ""},
    };
    for (const Case& c : cases) {
        const NameSearch s = splitNameSearch(c.text);
        EXPECT_EQ(s.last, c.last) << c.text.toStdString();
        EXPECT_EQ(s.first, c.first) << c.text.toStdString();
    }
}

// Seeds one database with requests in several states and drives the one shared worklist window
// against it. The helpers read the grid and send key events, so the window's own handlers do the
// work.
class WorklistTest : public ::testing::TestWithParam<support::Backend> {
protected:
    // seedRequest supplies Q1. The rows added here give Q2 to Q4 status X, which the searches
    // list, and Q5 and Q6 status W and R, which they leave out.
    WorklistTest() : ws(support::onBackend(GetParam()))
    {
        auto& db = ws.db();
        results_test::seedRequest(db);
        // OXNEIL stands beside O_NEIL so that an underscore taken as a wildcard would find both.
        // CRUZADO also begins with CRUZ, but its two requests are not waiting.
        db.execute("INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName, MiddleName) VALUES "
                   "('H2', 'CRUZ', 'JUAN CARLOS', ''), ('H4', 'OXNEIL', 'BEN', ''), ('H5', 'CRUZADO', 'LIA', '')");
        // H3 is inserted into the cash-patient table and not into tbMaster, so finding Q3 by name
        // shows that the searches look in both tables.
        db.execute("INSERT INTO Patient_Data..tbCashPatient (HospNum, LastName, FirstName) VALUES ('H3', 'O_NEIL', 'ANA')");
        request("Q2", "H2", "V2", "OR123", "X");
        request("Q3", "H3", "V3", "C3H", "X");
        request("Q4", "H4", "V4", " OR9", "X");
        request("Q5", "H5", "V5", "C5H", "W");
        request("Q6", "H5", "V5", "C6H", "R");
    }
    // The window is a single instance that outlives the test, so it is hidden here to leave the
    // next test a closed one.
    ~WorklistTest() override { window().hide(); }

    void request(const char* num, const char* hosp, const char* id, const char* ref, const char* status)
    {
        ws.db().execute("INSERT INTO Cardio..tbHrtMaster (RequestNum, HospNum, IdNum, ItemID, PatientType, RefNum, FormType, RequestStatus, "
                        "RevenueID, TransDate) VALUES (?, ?, ?, 'ECG01', 'O', ?, 'I', ?, 'HS', ?)",
                        {num, hosp, id, ref, status, QDateTime(QDate(2026, 12, 20), QTime(9, 0))});
    }
    QStringList requests(const QString& procedure, const QVariantList& args = {})
    {
        QStringList out;
        const auto rows = ws.db().call(procedure, args);
        for (int r = 0; r < rows.size(); ++r)
            out << rows.value(r, 5).toString();
        return out;
    }
    frmResultEntry& window() { return frmResultEntry::instance(); }
    frmResultEntry& opened()
    {
        frmResultEntry& w = window();
        w.Form_Load();
        w.show();
        return w;
    }
    // Row 0 is the heading. Rows without a request number are skipped, so a grid left with a blank
    // row counts as an empty list.
    QStringList listed()
    {
        QStringList out;
        for (int r = 1; r < window().mfgrdPatient->Rows(); ++r)
            if (const QString request = window().mfgrdPatient->TextMatrix(r, 5); !request.isEmpty())
                out << request;
        return out;
    }
    // The box is emptied first so that the typed text is not added to that of the last search;
    // Return then starts the search.
    void search(const QString& typed)
    {
        window().txtTextSearch->clear();
        QTest::keyClicks(window().txtTextSearch, typed);
        QTest::keyClick(window().txtTextSearch, Qt::Key_Return);
    }
    // Adds one for the heading row. A request that is not listed gives -1 + 1 = 0, the heading
    // itself. The result fits the grid as long as no blank row stands above the request.
    int rowOf(const QString& request)
    {
        return int(listed().indexOf(request)) + 1;
    }
    // The grid reports colours for its current cell, so reading them moves the selection.
    // Background, text colour and bold must all match, and column 3 stands for the whole row.
    bool highlighted(int row)
    {
        auto* grid = window().mfgrdPatient;
        grid->setRow(row);
        grid->setCol(3);
        return grid->CellBackColor() == QColor(192, 255, 192) && grid->CellForeColor() == QColor(255, 0, 0) && grid->CellFontBold();
    }
    void process(const QString& request)
    {
        window().mfgrdPatient->setCurrentCell(rowOf(request), 0);
        QTest::keyClick(window().mfgrdPatient, Qt::Key_Return);
    }

    support::Workstation ws;
    // Declared after ws, so it is destroyed first, while the workstation still stands. Its log
    // gathers, in order, what is made and set on the recorded forms.
    RecordedForms forms{{"frmAddECG", "frmEchoPedia", "frmEchoCardiosonogram"}};
};

// The table pins the matching rules: case is ignored, a key matches from its start ("V" finds all
// four), % and _ are plain characters, and blanks in a first name do not count, so "JUANCARLOS"
// finds JUAN CARLOS.
TEST_P(WorklistTest, EverySearchFindsTheWaitingRequestsOfItsKey)
{
    struct Case {
        const char* procedure;
        QVariantList args;
        QStringList expected;
    } cases[] = {
        {"Cardio..sp_hrtgetresultsentry", {}, {"Q1", "Q2", "Q3", "Q4"}},
        {"Cardio..sp_hrtgetpatientbylastname", {"cruz"}, {"Q1", "Q2"}},
        {"Cardio..sp_hrtgetpatientbylastname", {"O_NEIL"}, {"Q3"}},
        {"Cardio..sp_hrtgetpatientbylastname", {"C%"}, {}},
        {"Cardio..sp_hrtgetpatientbyfirstname", {"CRUZ ", "JUANCARLOS"}, {"Q2"}},
        {"Cardio..sp_hrtgetpatientbyfirstname", {"CRUZ", "P"}, {"Q1"}},
        {"Cardio..sp_hrtgetpatientbyfirstname", {"CRUZ", "_"}, {}},
        {"Cardio..sp_hrtgetpatientbyidnum", {"V2"}, {"Q2"}},
        {"Cardio..sp_hrtgetpatientbyhospnum", {"h3"}, {"Q3"}},
        {"Cardio..sp_hrtgetpatientbyhospnum", {"H5"}, {}},
        {"Cardio..sp_hrtgetcancelrequest", {}, {"Q1", "Q2", "Q3", "Q4"}},
        {"Cardio..sp_hrtgetcancelbylastname", {"CRUZ"}, {"Q1", "Q2"}},
        {"Cardio..sp_hrtgetcancelbyfirstname", {"CRUZ", "JUAN"}, {"Q2"}},
        {"Cardio..sp_hrtgetcancelbyidnum", {"V"}, {"Q1", "Q2", "Q3", "Q4"}},
        {"Cardio..sp_hrtgetcancelbyhospnum", {"H2"}, {"Q2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.procedure, QVariant(c.args).toStringList().join('|')).toStdString());
        EXPECT_EQ(requests(c.procedure, c.args), c.expected);
    }
    // The two families lay out their columns differently: the reference number is column 9 in the
    // waiting search and column 10 in the cancel search.
    const auto waiting = ws.db().call("Cardio..sp_hrtgetpatientbyidnum", {"V2"});
    const auto cancel = ws.db().call("Cardio..sp_hrtgetcancelbyidnum", {"V2"});
    EXPECT_EQ((QStringList{waiting.value(0, 7).toString(), waiting.value(0, 8).toString(), waiting.value(0, 9).toString()}),
              (QStringList{"H2", "V2", "OR123"}));
    EXPECT_EQ((QStringList{cancel.value(0, 9).toString(), cancel.value(0, 10).toString(), cancel.value(0, 11).toString()}),
              (QStringList{"ECG01", "OR123", "HS"}));
    EXPECT_EQ(waiting.value(0, 0).toString() + "," + waiting.value(0, 1).toString(), "CRUZ,JUAN CARLOS");
}

// "MANY" matches 600 patients and "MANY007" one, yet both must end at Q7; Q8 belongs to another of
// the 600 but has status W. A search that cut a long list of patients short could lose Q7.
TEST_P(WorklistTest, ANameOfManyPatientsFindsTheSameRequestsAsANarrowOne)
{
    QStringList values;
    for (int i = 0; i < 600; ++i)
        values << QStringLiteral("('M%1', 'MANY%1', 'ANA')").arg(i, 3, 10, QLatin1Char('0'));
    ws.db().execute("INSERT INTO Patient_Data..tbMaster (HospNum, LastName, FirstName) VALUES " + values.join(','));
    request("Q7", "M007", "V7", "C7H", "X");
    request("Q8", "M008", "V8", "C8H", "W");
    for (const char* name : {"MANY", "MANY007"})
        EXPECT_EQ(requests("Cardio..sp_hrtgetpatientbylastname", {name}), QStringList{"Q7"}) << name;
    EXPECT_EQ(requests("Cardio..sp_hrtgetpatientbyfirstname", {"MANY", "AN"}), QStringList{"Q7"});
    EXPECT_EQ(requests("Cardio..sp_hrtgetcancelbyfirstname", {"MANY", "B"}), QStringList{});
}

TEST_P(WorklistTest, TypedSearchesNarrowTheListAndAMissKeepsIt)
{
    frmResultEntry& w = opened();
    EXPECT_EQ(listed(), (QStringList{"Q1", "Q2", "Q3", "Q4"}));
    search("cruz, juan carlos");
    EXPECT_EQ(listed(), QStringList{"Q2"});

    search("zz");
    EXPECT_EQ(ws.messageTexts(), QStringList{"No Patient Found."});
    EXPECT_EQ(ws.messages().back().title, "Message");
    EXPECT_TRUE(w.txtTextSearch->text().isEmpty());
    EXPECT_EQ(listed(), QStringList{"Q2"});

    w.cboSearchBy->setCurrentIndex(2);
    search("H3");
    EXPECT_EQ(listed(), QStringList{"Q3"});
    w.cboSearchBy->setCurrentIndex(1);
    {
        // The failure lasts for this block only. A failed search, unlike a miss, keeps the typed
        // V2 in the box, which is why the toolbar click below can repeat it without typing and
        // find Q2.
        support::FailingProcedure lost("Cardio..sp_hrtgetpatientbyidnum");
        search("V2");
    }
    EXPECT_TRUE(ws.messageTexts().back().startsWith("ERROR : ")) << ws.messageTexts().back().toStdString();
    EXPECT_EQ(listed(), QStringList{"Q3"});
    QTest::mouseClick(w.tlbbtnSearch, Qt::LeftButton);
    EXPECT_EQ(listed(), QStringList{"Q2"});
}

TEST_P(WorklistTest, TheSearchTextsKeysMoveToTheListOrClose)
{
    frmResultEntry& w = opened();
    w.activateWindow();
    w.txtTextSearch->setFocus();
    QTest::keyClick(w.txtTextSearch, Qt::Key_Down);
    // focusWidget() names the child that last took the focus inside the window, so this holds even
    // when the desktop does not make the window active.
    EXPECT_EQ(w.focusWidget(), w.mfgrdPatient);
    EXPECT_TRUE(w.txtTextSearch->text().isEmpty());
    QTest::keyClick(w.txtTextSearch, Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
}

TEST_P(WorklistTest, ReceiptsStandOutAtGalvAfterLoadAndSearchNotAfterRefresh)
{
    ws.session().gClientName = "GALV";
    frmResultEntry& w = opened();
    EXPECT_TRUE(highlighted(rowOf("Q2")));
    EXPECT_TRUE(highlighted(rowOf("Q4"))); // blanks before "OR" do not hide it
    EXPECT_FALSE(highlighted(rowOf("Q1")));
    QTest::mouseClick(w.cmdRefresh, Qt::LeftButton);
    EXPECT_EQ(listed().size(), 4);
    EXPECT_FALSE(highlighted(rowOf("Q2")));
    search("CRUZ");
    EXPECT_TRUE(highlighted(rowOf("Q2")));

    ws.session().gClientName = "NORBA";
    opened();
    EXPECT_FALSE(highlighted(rowOf("Q2")));
}

TEST_P(WorklistTest, PrintedRequestsTakeThePrintedColourInEveryCell)
{
    // " P " counts as P once its blanks are trimmed, while "PX" merely begins with it and must not
    // take the printed colour.
    request("Q7", "H2", "V2", " P ", "X");
    request("Q8", "H2", "V2", "PX", "X");
    frmResultEntry& w = opened();
    w.ChangeColorPrintedStatus();
    auto* grid = w.mfgrdPatient;
    const auto colourOf = [grid](int row, int col) {
        grid->setRow(row);
        grid->setCol(col);
        return grid->CellBackColor();
    };
    const QColor printed(13, 132, 111);
    for (int col = 0; col < grid->Cols(); ++col)
        EXPECT_EQ(colourOf(rowOf("Q7"), col), printed) << col;
    for (const char* other : {"Q8", "Q2", "Q1"})
        EXPECT_NE(colourOf(rowOf(other), 3), printed) << other;
}

TEST_P(WorklistTest, AResultSavedFromTheListGivesNoDataFoundUntilRefresh)
{
    // Runs when the form is shown modally, after its numbers are set, as the place of "shown" at
    // the end of the log proves.
    ws.onModal("frmRecording", [this](QWidget*) {
        forms.log << "shown";
        ws.db().execute("UPDATE Cardio..tbHrtMaster SET RequestStatus = 'W' WHERE RequestNum = 'Q2'"); // as its save does
        return 0;
    });
    opened();
    process("Q2");
    EXPECT_EQ(forms.log, (QStringList{"new frmAddECG", "ShowRecord=0", "PatHospNum=H2", "PatIdNum=V2", "PatRequestNum=Q2", "shown"}));
    // The list is not read again when the form closes, so the finished Q2 stays in it. Processing
    // it a second time finds it no longer waiting and opens no form.
    EXPECT_EQ(listed(), (QStringList{"Q1", "Q2", "Q3", "Q4"}));
    forms.log.clear();
    process("Q2");
    EXPECT_EQ(ws.messageTexts(), QStringList{"No data found."});
    EXPECT_TRUE(forms.log.isEmpty());
    QTest::mouseClick(window().cmdRefresh, Qt::LeftButton);
    EXPECT_EQ(listed(), (QStringList{"Q1", "Q3", "Q4"}));
}

TEST_P(WorklistTest, AnEchoAtZunaOpensWhatThePopUpOrTheMenuBarChose)
{
    ws.db().execute("UPDATE Cardio..tbHrtMaster SET FormType = 'D'");
    ws.session().gClientName = "ZUNA";
    frmResultEntry& w = opened();
    // Must be called before process(): the pop-up holds control until it is answered, so the
    // answer is queued and runs from the pop-up's own event loop.
    const auto answerPopUp = [&](QAction* choice) {
        QTimer::singleShot(0, [&w, choice] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_EQ(menu, w.mnuEchoFormat);
            if (choice)
                menu->setActiveAction(choice);
            QTest::keyClick(menu, choice ? Qt::Key_Return : Qt::Key_Escape);
        });
    };
    answerPopUp(w.mnuEchoPedia);
    process("Q1");
    EXPECT_EQ(forms.log.mid(0, 2), (QStringList{"new frmEchoPedia", "ShowRecord=0"}));

    forms.log.clear();
    answerPopUp(nullptr);
    process("Q1");
    EXPECT_EQ(forms.log, QStringList{"notice"});

    // A choice from the menu bar waits for a dismissed pop-up; a click on the list forgets it.
    forms.log.clear();
    w.mnuEchoAdult->trigger();
    answerPopUp(nullptr);
    process("Q1");
    EXPECT_EQ(forms.log.value(0), "new frmEchoCardiosonogram");
    forms.log.clear();
    w.mnuEchoAdult->trigger();
    QTest::mouseClick(w.mfgrdPatient->viewport(), Qt::LeftButton, {}, w.mfgrdPatient->cellRect(1, 1).center());
    answerPopUp(nullptr);
    process("Q1");
    EXPECT_EQ(forms.log, QStringList{"notice"});
}

TEST_P(WorklistTest, CancelModeListsOnlyAfterASearchAndHandsTheRowToTheRevokeDialog)
{
    QStringList handed;
    // The registered function writes to a local variable, so it is removed again further down,
    // before the test ends.
    session::windows().add<void(const QString&, const QString&, const QString&, const QString&, const QString&, const QString&)>(
        "frmCancel", [&](const QString& h, const QString& i, const QString& r, const QString& item, const QString& ref, const QString& rev) {
            handed = {h, i, r, item, ref, rev};
        });
    ws.session().gCancelMode = true;
    frmResultEntry& w = opened();
    EXPECT_TRUE(listed().isEmpty());
    EXPECT_FALSE(w.cmdProcess->isEnabled());
    // Opening in this mode with an empty list is normal and brings no message, whereas the
    // ordinary entry reports that no patient was found.
    EXPECT_TRUE(ws.messages().empty());
    search("CRUZ");
    EXPECT_EQ(listed(), (QStringList{"Q1", "Q2"}));
    w.mfgrdPatient->setCurrentCell(rowOf("Q2"), 0);
    QTest::mouseClick(w.cmdProcess, Qt::LeftButton);
    session::windows().remove("frmCancel");
    EXPECT_EQ(handed, (QStringList{"H2", "V2", "Q2", "ECG01", "OR123", "HS"}));
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(forms.log.isEmpty());
}

TEST_P(WorklistTest, TheMainWindowsEntryLoadsPlacesAndShowsIt)
{
    installDeskWindows();
    QPoint at;
    QStringList shown;
    ws.onModal("frmResultEntry", [&](QWidget* w) {
        at = w->pos();
        shown = listed();
        return 0;
    });
    session::windows().open<void(const session::Placement&)>("frmResultEntry", session::Placement{700, 2120});
    // Placement gives the top first and the left second, in twips, so 700 becomes y and 2120
    // becomes x.
    EXPECT_EQ(at, QPoint(platform::ui::twipsToPixels(2120), platform::ui::twipsToPixels(700)));
    EXPECT_EQ(shown, (QStringList{"Q1", "Q2", "Q3", "Q4"}));

    ws.db().execute("UPDATE Cardio..tbHrtMaster SET RequestStatus = 'W'");
    session::windows().open<void(const session::Placement&)>("frmResultEntry", session::Placement{1180, {}});
    EXPECT_EQ(ws.messageTexts(), QStringList{"No patient found."});
    EXPECT_TRUE(listed().isEmpty());
    EXPECT_FALSE(window().cmdProcess->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Backends, WorklistTest, ::testing::ValuesIn(support::backends()), support::backendName);

} // namespace
