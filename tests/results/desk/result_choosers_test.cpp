// The windows between the dispatch and a result form: the package exam
// picker, the combined-exam chooser (with another workstation filing the
// request meanwhile) and the echo format chooser.
#include "controls/xp_button.h"
#include "platform/ui/flex_grid.h"
#include "results/desk/echo_format.h"
#include "results/desk/frm_combined.h"
#include "results/desk/frm_exam_packages.h"
#include "results/desk/install.h"
#include "results/framework/recorded_forms.h"
#include "results/framework/result_dispatch.h"
#include "results/framework/result_fixture.h"
#include "results/framework/result_parts.h"
#include "results/vascular/duplex_forms.h"
#include "results/vascular/venous_forms.h"
#include "server/exam_tables/exam_arterial_duplex_lower.h"
#include "server/exam_tables/exam_venous.h"
#include "session/window_openers.h"
#include "support/failing_procedure.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

using namespace results;
using namespace results::desk;
using results_test::RecordedForms;

// Lets the shared instances of a test's recorded forms go with it.
void dropShared(std::initializer_list<const char*> names)
{
    // A name whose shared form was not created gives null and is skipped. For the others the
    // window is deleted, which keeps an instance recorded by one test from being met by the next.
    for (const char* name : names)
        if (ResultFormInterface* form = ResultForms::shared(name))
            delete &form->window();
}

// Turns the seeded request into one for a package of five exams and opens the picker on it. The
// package has no form letter of its own, so the form to open must come from the chosen exam's
// letter. Forms named in the recorder write to a log instead of doing their work.
class PackagePickerTest : public ::testing::TestWithParam<support::Backend> {
protected:
    PackagePickerTest() : ws(support::onBackend(GetParam()))
    {
        auto& db = ws.db();
        results_test::seedRequest(db);
        db.execute("INSERT INTO Build_File..tbCoHsExam (HsExamID, HSExam, FormType, isPackage) VALUES ('PKG', 'VASCULAR PACKAGE', NULL, 1), "
                   "('E1', 'PACKAGE ECHO', 'A', 0), ('E2', 'CAROTID', 'C', 0), ('E3', 'CEREBRO', 'F', 0), ('E4', 'CONSULT', 'R', 0), "
                   "('E5', 'RESTING ECG', 'I', 0)");
        const char* const items[][2] = {{"E1", "PACKAGE ECHO"}, {"E2", "CAROTID"}, {"E3", "CEREBRO"}, {"E4", "CONSULT"}, {"E5", "RESTING ECG"}};
        for (const auto& [item, name] : items)
            db.execute("INSERT INTO Cardio..tbHrtPackageItems (PackageID, RevenueID, ItemID, ItemDesc) VALUES ('PKG', 'HS', ?, ?)",
                       {QString::fromLatin1(item), QString::fromLatin1(name)});
        // The blank after H1 here and those around PKG below are part of the case: the picker must
        // still match them with the unpadded hospital number and package ID.
        db.execute("UPDATE Cardio..tbHrtMaster SET ItemID = 'PKG', FormType = NULL, HospNum = 'H1 ' WHERE RequestNum = 'Q1'");
        picker.setPatExamID(" PKG ");
        picker.setShowRecord(false);
        picker.setPatHospNum("H1");
        picker.setPatIdNum("V1");
        picker.setPatRequestNum("Q1");
        picker.show();
    }

    // Chooses the row by its letter in column 4 with a real click, sent to the viewport because
    // that is where a table view takes its mouse events. Log and messages are emptied just before
    // Select is pressed, so what a test reads afterwards comes from that press alone.
    void select(const QString& letter)
    {
        auto* grid = picker.gridPackage;
        for (int r = 1; r < grid->Rows(); ++r)
            if (grid->TextMatrix(r, 4) == letter)
                QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->cellRect(r, 2).center());
        forms.log.clear();
        ws.clearMessages();
        QTest::mouseClick(picker.cmdSelect, Qt::LeftButton);
    }

    support::Workstation ws;
    RecordedForms forms{{"frmAdd2DEcho", "frmCerebro"}};
    // Declared last, so the picker is built after the workstation and the recorded forms it uses,
    // and destroyed before them.
    frmExamPackages picker;
};

TEST_P(PackagePickerTest, ShowsThePatientAndThePackagesExams)
{
    EXPECT_EQ(picker.patient->txtLname->text(), "CRUZ");
    EXPECT_EQ(picker.hospital->txtRoom->text(), "OPD");
    EXPECT_EQ(picker.hospital->txtAdmDate->text(), "12/01/2026");
    EXPECT_EQ(picker.hospital->txtRequestNum->text(), "Q1");
    EXPECT_TRUE(picker.hospital->txtTransDate->text().isEmpty());
    QStringList letters;
    // Pairs each exam with its letter, as in "E1:A", so a right list with letters in the wrong
    // rows would fail.
    for (int r = 1; r < picker.gridPackage->Rows(); ++r)
        letters << picker.gridPackage->TextMatrix(r, 2) + ":" + picker.gridPackage->TextMatrix(r, 4);
    EXPECT_EQ(letters, (QStringList{"E1:A", "E2:C", "E3:F", "E4:R", "E5:I"}));
}

TEST_P(PackagePickerTest, EachExamOpensByItsPackageLetterNewThenStored)
{
    select("A");
    // ShowRecord=0 marks a new result. The members are set before the form is shown, and the
    // picker stays open behind it for the next exam.
    EXPECT_EQ(forms.log, (QStringList{"new frmAdd2DEcho", "ShowRecord=0", "PatHospNum=H1", "PatIdNum=V1", "PatRequestNum=Q1", "shown"}));
    EXPECT_TRUE(picker.isVisible());

    // Once one exam is saved, every exam of the package opens as stored, from the log-book row.
    ws.db().execute("INSERT INTO Cardio..tbHrtLogBook (RequestNum, HospNum, IdNum, ItemID, FormType, SavedDate) "
                    "VALUES ('Q1', ' H1', 'V1 ', 'PKG', 'A', '2026-12-21 10:00:00')");
    ws.db().execute("UPDATE Cardio..tbHrtMaster SET RequestStatus = 'W'");
    // The log-book row carries letter A, yet C and F open as stored too: the row counts for the
    // whole package. Its padded ' H1' and 'V1 ' reach the form without blanks. Both letters lead
    // to frmCerebro, and each time the log begins with "new", so no instance is reused.
    for (const char* letter : {"C", "F"}) {
        select(letter);
        EXPECT_EQ(forms.log, (QStringList{"new frmCerebro", "ShowRecord=1", "PatHospNum=H1", "PatIdNum=V1", "PatRequestNum=Q1", "shown"}))
            << letter;
    }

    QStringList freeText;
    session::windows().add<void(const QString&, bool)>("frmEntry", [&](const QString& r, bool show) { freeText << r + QString::number(show); });
    select("R");
    // The opener refers to a local list, so it has to leave the shared registry before this test
    // returns.
    session::windows().remove("frmEntry");
    EXPECT_EQ(freeText, QStringList{"Q10"});

    // E5 is listed in the package, but the picker has no form for its letter: the clerk gets a
    // message and nothing opens.
    select("I");
    EXPECT_EQ(ws.messageTexts(), QStringList{"No form available for this result."});
    EXPECT_TRUE(forms.log.isEmpty());
}

TEST_P(PackagePickerTest, ARequestNeitherStoredNorWaitingGivesNoDataFound)
{
    // With no log-book row and a status of R, the request can be opened neither as stored nor as
    // new.
    ws.db().execute("UPDATE Cardio..tbHrtMaster SET RequestStatus = 'R'");
    select("A");
    EXPECT_EQ(ws.messageTexts(), QStringList{"No data found."});
    EXPECT_TRUE(forms.log.isEmpty());
}

TEST_P(PackagePickerTest, APackageWithoutExamsHasNothingToSelect)
{
    ws.db().execute("DELETE FROM Cardio..tbHrtPackageItems");
    // The fixture's picker was shown while the items still existed, so a second one is opened
    // after they are deleted. Select must then do nothing at all, without even a message.
    frmExamPackages empty;
    empty.setPatExamID("PKG");
    empty.setPatRequestNum("Q1");
    empty.show();
    QTest::mouseClick(empty.cmdSelect, Qt::LeftButton);
    EXPECT_TRUE(ws.messages().empty());
    EXPECT_TRUE(forms.log.isEmpty());
}

TEST_P(PackagePickerTest, EnterMovesOnAndPressesAButton)
{
    picker.gridPackage->setFocus();
    QTest::keyClick(picker.gridPackage, Qt::Key_Return);
    // Checks that the focus left the grid, not which control received it.
    EXPECT_NE(picker.focusWidget(), picker.gridPackage);
    picker.cmdCancel->setFocus();
    QTest::keyClick(picker.cmdCancel, Qt::Key_Return);
    EXPECT_FALSE(picker.isVisible());
}

TEST_P(PackagePickerTest, TheDispatchOpensThePickerOfAPackageRequest)
{
    installDeskWindows();
    QStringList exams;
    // The hook reads the list while the picker is on show. The exams in it prove that the dispatch
    // passed the request's package on, and not just that a window of that name opened.
    ws.onModal("frmExamPackages", [&](QWidget* w) {
        w->show();
        auto* shown = static_cast<frmExamPackages*>(w);
        for (int r = 1; r < shown->gridPackage->Rows(); ++r)
            exams << shown->gridPackage->TextMatrix(r, 2);
        return 0;
    });
    EXPECT_EQ(openNewResult("H1", "V1", "Q1", {}), Dispatched::Form);
    EXPECT_EQ(exams, (QStringList{"E1", "E2", "E3", "E4", "E5"}));
}

INSTANTIATE_TEST_SUITE_P(Backends, PackagePickerTest, ::testing::ValuesIn(support::backends()), support::backendName);

// Checks which request members the chooser hands to its forms, and that a second press meets the
// same form again.
TEST(CombinedChooser, PassesTheMembersOfItsLoadToTheSharedForms)
{
    support::Workstation ws;
    RecordedForms forms{{"frmVenousLower"}};
    installDeskWindows();
    auto chooser = ResultForms::make("frmCombined");
    ASSERT_NE(chooser, nullptr);
    auto& window = static_cast<frmCombined&>(chooser->window());
    ws.onModal("frmCombined", [&](QWidget*) {
        window.show();
        window.setShowRecord(true); // after the load: the forms do not see it
        // Venous is pressed twice with arterial between. Only frmVenousLower is recorded here, so
        // the arterial press leaves no line in the log.
        QTest::mouseClick(window.btnVenous, Qt::LeftButton);
        QTest::mouseClick(window.btnArterial, Qt::LeftButton);
        QTest::mouseClick(window.btnVenous, Qt::LeftButton);
        return 0;
    });
    // The blank before H1 is deliberate: the chooser passes the number on as it got it, and the
    // log shows "PatHospNum= H1".
    openResultForm(*chooser, {std::nullopt, false, " H1", "V1", "Q1"});
    EXPECT_EQ(window.windowTitle(), "Combined Venous/Arterial ");
    // What each opening logs after its first line. The first press begins with "new" and the
    // second with "notice", and both set all the members again before showing the form.
    const QStringList opening{"ShowRecord=0", "PatHospNum= H1", "PatIdNum=V1", "PatRequestNum=Q1", "shown"};
    EXPECT_EQ(forms.log, QStringList{"new frmVenousLower"} + opening + QStringList{"notice"} + opening); // one shared instance

    // Colours as 0x00BBGGRR.
    for (controls::XPButton* b : {window.btnVenous, window.btnArterial}) {
        // Blue is the high byte, so 0xFFC0C0 is a light blue, 0xFF0000 pure blue and 0xFFFF00
        // cyan. Read as RGB, they would be pink, red and yellow.
        EXPECT_EQ(b->HoverBackColor(), 0xFFC0C0u);
        EXPECT_EQ(b->HoverForeColor(), 0xFF0000u);
        EXPECT_EQ(b->HoverColorLocks(), 3);
        EXPECT_EQ(b->BackColor(), 0xFFFF00u);
        EXPECT_EQ(b->GradientColor(), 0xFF0000u);
        EXPECT_EQ(b->CaptionStyle(), 0);
        EXPECT_EQ(b->GradientMode(), 4);
    }
    EXPECT_EQ(window.btnVenous->Caption(), "Venous Doppler");
    EXPECT_EQ(window.btnArterial->Caption(), "Arterial Doppler");
    dropShared({"frmVenousLower"});
}

// Two workstations with the combined chooser of one new request open: a form
// counts the log-book row from its chooser's opening and its chooser's own
// saves, so the venous form opened after the other workstation filed the
// request is refused, while one chooser's two forms save one after the other.
class CombinedChooserRaceTest : public ::testing::TestWithParam<support::Backend> {
protected:
    // The options are changed inside a lambda because the workstation is built from them in the
    // initializer list, before the constructor's body runs.
    CombinedChooserRaceTest() : ws([] {
        auto options = support::onBackend(GetParam());
        options.files = true; // the other workstation has a connection of its own
        return options;
    }())
    {
        results_test::seedRequest(ws.db());
        installDeskWindows();
        results::installVascularForms();
        results::installDuplexForms();
        other = ws.database().openAnother();
    }
    // The real vascular and duplex forms were installed over the registry, so the copy taken
    // beforehand is put back for the tests that follow.
    ~CombinedChooserRaceTest() override { ResultForms::restore(registered); }

    // The other workstation's venous form files the request's first result as its user 2002.
    void otherWorkstationFilesQ1()
    {
        // The log-book row and the request's status are committed together, so the chooser's
        // workstation cannot see one without the other. User 2002 marks the row as the other
        // workstation's, as saves made here are filed under 1001.
        platform::db::Transaction t(*other);
        other->call("Cardio..sp_hrtaddlogbook",
                    {"0", "H1", "V1", "Q1", "ECG01", "12/20/2026", QDate(2026, 12, 21), "O", "2002", "D1", "H", "R1"});
        other->execute("UPDATE Cardio..tbHrtMaster SET RequestStatus = 'W' WHERE RequestNum = 'Q1'");
        t.commit();
    }

    // The chooser opened for Q1's new result runs `use` while it shows.
    void openChooser(const std::function<void(frmCombined&)>& use)
    {
        auto chooser = ResultForms::make("frmCombined");
        ASSERT_NE(chooser, nullptr);
        ws.onModal("frmCombined", [&](QWidget* w) {
            w->show();
            use(static_cast<frmCombined&>(*w));
            return 0;
        });
        openResultForm(*chooser, {std::nullopt, false, "H1", "V1", "Q1"});
    }

    // The chooser's button, then Save on the form it opens; what the clerk is told.
    QStringList saveThrough(controls::XPButton* button, const char* form)
    {
        // Earlier messages are cleared, so the returned list holds what this one save told the
        // clerk.
        ws.clearMessages();
        bool shown = false;
        ws.onModal(form, [&](QWidget* w) {
            // Without this flag, a button that opened nothing would just give an empty list of
            // messages and blame the save.
            shown = true;
            w->show();
            QApplication::setActiveWindow(w);
            QTest::mouseClick(w->findChild<QPushButton*>("cmdSave"), Qt::LeftButton);
            w->hide();
            return 0;
        });
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_TRUE(shown) << form;
        return ws.messageTexts();
    }

    int rows(const server::exam::Writer& writer) { return results_test::count(ws.db(), writer.table->name); }

    // Declared before the other members and so initialized first: the copy is taken before the
    // constructor installs its forms.
    ResultForms::Registered registered = ResultForms::saved();
    support::Workstation ws;
    std::shared_ptr<platform::db::Connection> other;
};

TEST_P(CombinedChooserRaceTest, AFormOpenedAfterAnotherWorkstationFiledTheRequestIsRefused)
{
    QStringList told;
    openChooser([&](frmCombined& chooser) {
        // The order is the case itself: the chooser is open, the other workstation files, and only
        // then does the venous form open. Had the form counted log-book rows at its own opening,
        // it would have found the new row and taken it as known.
        otherWorkstationFilesQ1();
        told = saveThrough(chooser.btnVenous, "frmVenousLower");
    });
    EXPECT_EQ(told, QStringList{"Data Not Successfully Saved.\nThe request was resulted meanwhile at another workstation; "
                                "open it from the result list to change it."});
    // The refusal has to leave things as they were: the log-book row still belongs to 2002 and no
    // venous result is stored.
    EXPECT_EQ(results_test::one(ws.db(), "SELECT UserID FROM Cardio..tbHrtLogBook WHERE RequestNum = 'Q1'"), "2002");
    EXPECT_EQ(rows(server::exam::venousLowerWriter()), 0);
}

TEST_P(CombinedChooserRaceTest, TheChoosersOwnFormsSaveOneAfterTheOtherAndAFailedSaveKnowsNoRow)
{
    QStringList first, failed, second, third;
    openChooser([&](frmCombined& chooser) {
        {
            // The procedure fails just within this block. The next save, outside it, goes through
            // the real one.
            support::FailingProcedure lost(server::exam::venousLowerWriter().procedure);
            failed = saveThrough(chooser.btnVenous, "frmVenousLower");
        }
        first = saveThrough(chooser.btnVenous, "frmVenousLower");
        // The arterial save meets a log-book row that was not there when the chooser opened. It is
        // accepted because the chooser's own venous save made that row.
        second = saveThrough(chooser.btnArterial, "frmArterialDuplexLower");
    });
    EXPECT_EQ(failed, QStringList{"Data Not Successfully Saved.\nserver closed the connection unexpectedly"});
    EXPECT_EQ(first, QStringList{"Data Successfully Saved."});
    EXPECT_EQ(second, QStringList{"Data Successfully Saved."});
    // One row in each table: the failed attempt left nothing behind and the repeat did not double
    // it.
    EXPECT_EQ(rows(server::exam::venousLowerWriter()), 1);
    EXPECT_EQ(rows(server::exam::arterialDuplexLowerWriter()), 1);
    EXPECT_EQ(results_test::one(ws.db(), "SELECT UserID FROM Cardio..tbHrtLogBook WHERE RequestNum = 'Q1'"), "1001");

    // A chooser whose only save failed knows no row: the other workstation's stands.
    for (const char* sql : {"DELETE FROM Cardio..tbHrtLogBook", "UPDATE Cardio..tbHrtMaster SET RequestStatus = 'X'"})
        ws.db().execute(sql);
    openChooser([&](frmCombined& chooser) {
        {
            support::FailingProcedure lost(server::exam::venousLowerWriter().procedure);
            saveThrough(chooser.btnVenous, "frmVenousLower");
        }
        // If the failed save had been counted, this row would pass for the chooser's own and the
        // arterial form would save over it.
        otherWorkstationFilesQ1();
        third = saveThrough(chooser.btnArterial, "frmArterialDuplexLower");
    });
    // Stops the test here unless there is exactly one message, since the next line reads the first
    // element.
    ASSERT_EQ(third.size(), 1);
    EXPECT_TRUE(third[0].contains("resulted meanwhile")) << third[0].toStdString();
    EXPECT_EQ(results_test::one(ws.db(), "SELECT UserID FROM Cardio..tbHrtLogBook WHERE RequestNum = 'Q1'"), "2002");
}

INSTANTIATE_TEST_SUITE_P(Backends, CombinedChooserRaceTest, ::testing::ValuesIn(support::backends()), support::backendName);

TEST(EchoFormatChooser, EachPictureShowsItsEchoFormAsItStands)
{
    support::Workstation ws;
    RecordedForms forms{{"frmEchoCardiosonogram"}};
    EchoFormat chooser;
    chooser.show();
    QTest::mouseClick(chooser.picPellister, Qt::LeftButton);
    // No members stand between "new" and "shown": unlike the other choosers, this one opens the
    // form without passing it a request.
    EXPECT_EQ(forms.log, (QStringList{"new frmEchoCardiosonogram", "shown"}));
    forms.log.clear();
    QTest::mouseClick(chooser.picQuillane, Qt::LeftButton);
    // The second picture leads to the same shared form, already on screen, so the log gets a
    // notice and no second instance.
    EXPECT_EQ(forms.log, QStringList{"notice"});
    dropShared({"frmEchoCardiosonogram"});
}

} // namespace
