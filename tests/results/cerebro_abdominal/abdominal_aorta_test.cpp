// The abdominal aorta form driven as a technician drives it: what its save
// sends in which position, the saves that fail, the shared record's
// leftovers, the result date it refuses, the look-ups, the Print / Save that
// never asks, and a result saved from the package picker, reopened and
// previewed.
#include "package_result_fixture.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/grid_entry.h"
#include "results/cerebro_abdominal/cls_abdominal_aorta.h"
#include "results/cerebro_abdominal/frm_abdominal_aorta.h"
#include "results/desk/frm_coded_values.h"
#include "results/framework/result_parts.h"
#include "server/exam_tables/exam_abdominal_aorta.h"
#include "support/call_recorder.h"
#include "support/grid_entry_typing.h"

#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTextEdit>

namespace {

using namespace results;
using results_test::count;
using results_test::one;
using cerebro_test::texts;
using support::CallRecorder;

// The cell of row r, column c holds "v<r><c>": velocity, index or waveform of site r.
QString cellValue(int row, int col) { return QStringLiteral("%1%2").arg(QLatin1String(col == 1 ? "v" : col == 2 ? "i" : "w")).arg(row); }

void typeInto(QWidget* box, const QString& text)
{
    box->setFocus();
    QTest::keyClicks(box, text);
}

// Every box and every cell typed, apostrophes, blanks and commas included.
void enterExam(frmAbdominalAorta& f)
{
    typeInto(f.txtStudyNum, "S-3");
    typeInto(f.txtFileNum, "F-9");
    f.SSTab1->setCurrentIndex(0);
    typeInto(f.txtReason, " bruit's, pulsatile mass ");
    for (int r = 1; r <= 8; ++r)
        for (int c = 1; c <= 3; ++c)
            support::typeIntoCell(*f.gdDuplex, r, c, cellValue(r, c));
    f.SSTab1->setCurrentIndex(1);
    typeInto(f.txtRemarks, "Aorta `tortuous`");
    typeInto(f.txtInterpretation, "No aneurysm");
    typeInto(f.fellow->code, " F1");
}

class AbdominalAortaTest : public cerebro_test::PackageResultTest<frmAbdominalAorta> {
protected:
    AbdominalAortaTest()
        : PackageResultTest({"frmAbdominalAorta", "PKA", "AORTA PACKAGE", "AA01", "ABDOMINAL AORTA DUPLEX", "B"})
    {
    }
};

// ---- Positions, typed from the procedures' own lists ----

TEST_P(AbdominalAortaTest, VerifySendsSixteenLogBookValuesThenTheThirtyOneOfTheExamination)
{
    CallRecorder logBook("Cardio..sp_hrtaddlogbook"), aorta("Cardio..sp_HrtExamAbdominalAorta");
    const bool stillOpen = open(false, [&](frmAbdominalAorta& f) {
        EXPECT_EQ(f.windowTitle(), "Abdominal Aorta");
        f.txtResultDate->setValue(QDateTime(QDate(2026, 12, 22), QTime(14, 5)));
        enterExam(f);
        QTest::mouseClick(f.cmdVerify, Qt::LeftButton);
    });
    EXPECT_FALSE(stillOpen);
    ASSERT_EQ(logBook.calls.size(), 1);
    // 7 the picker's date and time; 13 the fellow untrimmed, 14 and 15 empty, 16 the verifier.
    EXPECT_EQ(texts(logBook.calls[0]), (QStringList{"0", "H1", "V1", "Q1", "PKA", "12/20/2026", "2026-12-22 14:05", "O", "1001", "D1", "", "",
                                                    " F1", "", "", "1001"}));
    ASSERT_EQ(aorta.calls.size(), 1);
    // Request, file, description, interpretation, result date, study, reason;
    // then the velocities, the indices and the waveforms, each from the aorta
    // down to the right common iliac artery.
    QStringList expected{"Q1", "F-9", "Aorta `tortuous`", "No aneurysm", "2026-12-22 14:05", "S-3", " bruit's, pulsatile mass "};
    for (const char* kind : {"v", "i", "w"})
        for (int site = 1; site <= 8; ++site)
            expected << QStringLiteral("%1%2").arg(QLatin1String(kind)).arg(site);
    EXPECT_EQ(texts(aorta.calls[0]), expected);
    EXPECT_EQ(aorta.calls[0][9].toString(), "v3") << "the mid aorta's velocity is Duplex3";
    EXPECT_EQ(aorta.calls[0][30].toString(), "w8") << "the right common iliac's waveform is Duplex24";
    EXPECT_EQ(ws.messageTexts(), QStringList{"Data Successfully Saved."});
    auto& db = ws.db();
    EXPECT_EQ(one(db, "SELECT RequestStatus FROM Cardio..tbHrtMaster"), "W");
    EXPECT_EQ(one(db, "SELECT RecordStatus FROM Station..tbNurseCommunicationFile"), "W");
    EXPECT_EQ(count(db, "Station..tbNurseLogBook WHERE RecordStatus = 'W'"), 1);
    EXPECT_EQ(one(db, "SELECT Duplex24 FROM Cardio..tbHrt_ExamAbdominalAorta"), "w8");
}

// ---- The shared record ----

TEST_P(AbdominalAortaTest, WhatTheSharedRecordHoldsFromAnotherResultNeverReachesANewResultsSave)
{
    auto& db = ws.db();
    db.execute("INSERT INTO Cardio..tbHrt_ExamAbdominalAorta (RequestNum, FileNum, Remarks, Interpretation, ResultDate, StudyNum, "
               "ReasonForReferral, History, PhysicalExam, Duplex1, Duplex24) VALUES ('Q0', 'OLD', 'old remarks', NULL, "
               "'2026-11-03 14:30:00', 'S-0', 'old reason', 'old history', 'old exam', '1.2', 'biphasic')");
    clsAbdominalAorta& record = clsAbdominalAorta::shared();
    // Another result's search, blanks around its number, fills the shared record.
    ASSERT_TRUE(record.SearchAbdominalAorta(" Q0 "));
    EXPECT_EQ(record.RequestNum(), "Q0") << "the stored number, not the one asked";
    EXPECT_EQ(record.ResultDate(), QDateTime(QDate(2026, 11, 3), QTime(14, 30)));
    EXPECT_EQ(record.Interpretation(), "");
    EXPECT_EQ(record.History(), "old history");
    EXPECT_EQ(record.PhysicalExam(), "old exam");
    EXPECT_EQ(record.Duplex24(), "biphasic");
    record.setHistory("written history");
    CallRecorder aorta("Cardio..sp_HrtExamAbdominalAorta");
    open(false, [&](frmAbdominalAorta& f) {
        EXPECT_TRUE(f.gdDuplex->CellText(1, 1).isEmpty());
        QTest::mouseClick(f.cmdSave, Qt::LeftButton);
    });
    ASSERT_EQ(aorta.calls.size(), 1);
    const QStringList sent = texts(aorta.calls[0]);
    EXPECT_EQ(sent[0], "Q1");
    for (int i : {1, 2, 3, 5, 6, 7, 30})
        EXPECT_EQ(sent[i], "") << "position " << i + 1;
    EXPECT_FALSE(sent.join('|').contains("history")) << "the history is never sent";
    EXPECT_EQ(one(db, "SELECT COUNT(*) FROM Cardio..tbHrt_ExamAbdominalAorta WHERE History IS NOT NULL"), "1");
    // A miss keeps the request number and empties the rest, the date now.
    EXPECT_FALSE(record.SearchAbdominalAorta("Q9"));
    EXPECT_EQ(record.RequestNum(), "Q1");
    EXPECT_EQ(record.History(), "");
    EXPECT_EQ(record.Duplex1(), "");
    EXPECT_GE(record.ResultDate(), QDateTime::currentDateTime().addSecs(-60));
    EXPECT_EQ(count(db, "Cardio..tbHrt_ExamAbdominalAorta"), 2);
}

// ---- Saves that fail ----

TEST_P(AbdominalAortaTest, AFailureAtAnyCallOrAtCommitKeepsTheFormOpenWithNothingWrittenOrPrinted)
{
    expectEveryFailureLeavesNothing(
        "Cardio..sp_HrtExamAbdominalAorta", "Cardio..tbHrt_ExamAbdominalAorta",
        [](frmAbdominalAorta& f) { support::typeIntoCell(*f.gdDuplex, 3, 1, "kept"); },
        [](frmAbdominalAorta& f) { return f.gdDuplex->CellText(3, 1); });
}

// ---- The result date ----

TEST_P(AbdominalAortaTest, TodayPassesTomorrowIsRefusedAndEmptiesThePicker) { expectTomorrowRefused(); }

TEST_P(AbdominalAortaTest, AnImpossibleDateIsRefusedAndAMonthTypedAloneIsFiledThisYear)
{
    expectTypedDatesFiledAsTyped("Cardio..tbHrt_ExamAbdominalAorta");
}

TEST_P(AbdominalAortaTest, AStoredResultsHospitalPanelShowsEveryBoxWhole) { expectHospitalPanelShowsEveryBoxWhole(); }

TEST_P(AbdominalAortaTest, EnterInThePickerMovesOnAsTabDoesAndRefusesWhatIsNoDate) { expectEnterMovesOnAsTab("Cardio..tbHrt_ExamAbdominalAorta"); }

// ---- The look-ups and the coded list ----

TEST_P(AbdominalAortaTest, EachLookUpWritesItsOwnNameAndOnlyAFoundCodeMovesOn)
{
    ws.db().execute("UPDATE Build_File..tbCoDoctor SET MiddleName = 'CRUZ' WHERE DoctorID = 'R1'");
    // The list the search opens for a name takes its first line.
    ws.onModal("frmSearchList", [](QWidget* w) {
        QTest::keyClick(w->findChild<QLineEdit*>("txtSearch"), Qt::Key_Return);
        return static_cast<QDialog*>(w)->result();
    });
    desk::installDeskWindows();
    ws.db().execute("INSERT INTO Build_File..tbcoHSNormalValues (Code, Description, Interpretation) "
                    "VALUES ('903', 'NORMAL', 'NORMAL ABDOMINAL AORTA')");
    ws.onModal("frmCodedValues", [](QWidget* w) {
        auto& list = static_cast<desk::frmCodedValues&>(*w);
        list.show();
        QTest::mouseClick(list.cmdSelect, Qt::LeftButton);
        return 0;
    });
    QStringList seen;
    open(false, [&](frmAbdominalAorta& f) {
        // An unknown code changes nothing and keeps the focus.
        f.doctor->code->clear();
        typeInto(f.doctor->code, "ZZ");
        QTest::keyClick(f.doctor->code, Qt::Key_Return);
        seen << f.doctor->code->text() << f.doctor->name->text() << QApplication::focusWidget()->objectName();
        // A known one writes first and last name and moves on.
        f.reader->code->clear();
        typeInto(f.reader->code, "R1");
        QTest::keyClick(f.reader->code, Qt::Key_Return);
        seen << f.reader->name->text() << QApplication::focusWidget()->objectName();
        // The button searches by the name typed and writes last name first.
        f.reader->code->clear();
        f.reader->name->setText("SANTOS");
        QTest::mouseClick(f.reader->button, Qt::LeftButton);
        seen << f.reader->code->text() << f.reader->name->text();
        // The fellow reads first, middle and last.
        typeInto(f.fellow->code, "R1");
        QTest::keyClick(f.fellow->code, Qt::Key_Return);
        seen << f.fellow->name->text();
        f.SSTab1->setCurrentIndex(1);
        typeInto(f.txtInterpretation, "typed");
        QTest::mouseClick(f.cmdCoded, Qt::LeftButton);
        seen << f.txtInterpretation->toPlainText();
    });
    EXPECT_EQ(seen, (QStringList{"ZZ", "JOSE REYES", "txtDoctorId", "DR. ANA SANTOS", "cmdReader", "R1", "DR. SANTOS,ANA CRUZ",
                                 "DR. ANA CRUZ SANTOS", "NORMAL ABDOMINAL AORTA"}));
}

// ---- Print / Save ----

TEST_P(AbdominalAortaTest, PrintSaveAfterTheInquiryStillSavesWithoutAskingThenPreviews)
{
    ws.session().gViewEditMode = "Y";
    const bool stillOpen = open(false, [&](frmAbdominalAorta& f) {
        enterExam(f);
        QTest::mouseClick(f.cmdPrint, Qt::LeftButton);
    });
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(ws.messageTexts(), QStringList{"Data Successfully Saved."});
    EXPECT_EQ(printed, QStringList{"Abdominal Aorta Examination"});
    EXPECT_EQ(count(ws.db(), "Cardio..tbHrt_ExamAbdominalAorta"), 1);
}

TEST_P(AbdominalAortaTest, FromThePackagePickerSavedReopenedAsSavedAndPrinted)
{
    // A history kept on the request's row by others stays through both saves.
    ws.db().execute("INSERT INTO Cardio..tbHrt_ExamAbdominalAorta (RequestNum, History) VALUES ('Q1', 'kept history')");
    saveThenReopenFromPicker(enterExam, [](frmAbdominalAorta& f) {
        EXPECT_EQ(f.txtStudyNum->text(), "S-3");
        EXPECT_EQ(f.txtFileNum->text(), "F-9");
        EXPECT_EQ(f.txtReason->text(), " bruit's, pulsatile mass ");
        for (int r = 1; r <= 8; ++r)
            for (int c = 1; c <= 3; ++c) {
                EXPECT_EQ(f.gdDuplex->CellText(r, c), cellValue(r, c)) << r << "," << c;
            }
        EXPECT_EQ(f.gdDuplex->CellText(3, 0), "     Mid");
        EXPECT_EQ(f.gdDuplex->CellText(0, 3), "Waveform");
        EXPECT_EQ(f.txtRemarks->toPlainText(), "Aorta `tortuous`");
        EXPECT_EQ(f.txtInterpretation->toPlainText(), "No aneurysm");
        EXPECT_EQ(f.txtResultDate->Value().toDateTime(), QDateTime(QDate(2026, 12, 22), QTime(14, 5)));
        EXPECT_EQ(f.hospital->txtRequestNum->text(), "Q1");
        EXPECT_EQ(f.doctor->name->text(), "JOSE REYES");
        EXPECT_EQ(f.fellow->code->text(), "F1");
        EXPECT_EQ(f.txtTechnician->text().trimmed(), "DELA CRUZ, ANA M");
    });
    EXPECT_EQ(printed, QStringList{"Abdominal Aorta Examination"});
    ASSERT_EQ(pages.size(), 1);
    for (const QString& text : {QString("CRUZ"), QString("v3"), QString("w8"), QString("pulsatile mass"), QString("S-3"), QString("No aneurysm"),
                                QString("COELIAC ARTERY")})
        EXPECT_TRUE(pages[0].contains(text)) << text.toStdString();
    auto& db = ws.db();
    EXPECT_EQ(count(db, "Cardio..tbHrt_ExamAbdominalAorta"), 1);
    EXPECT_EQ(one(db, "SELECT History FROM Cardio..tbHrt_ExamAbdominalAorta"), "kept history");
    EXPECT_EQ(one(db, "SELECT Duplex3 FROM Cardio..tbHrt_ExamAbdominalAorta"), "v3");
}

TEST_P(AbdominalAortaTest, TheTableHasExactlyItsDeclaredColumns)
{
    expectTableAsDeclared(server::exam::examAbdominalAortaTable());
    EXPECT_EQ(server::exam::examAbdominalAortaTable().columns.size(), 33);
}

INSTANTIATE_TEST_SUITE_P(Backends, AbdominalAortaTest, ::testing::ValuesIn(support::backends()), support::backendName);

// The demo's waiting abdominal aorta package, processed on the result
// worklist, opens its picker, whose "B" line opens this form on its request.
using AbdominalAortaDemoTest = cerebro_test::PackageDemoTest;

TEST_P(AbdominalAortaDemoTest, TheWorklistsAortaPackageReachesTheForm)
{
    const QStringList road = cerebro_test::worklistRoad(ws, "AA000001", "B", "frmAbdominalAorta", [](QWidget& w) {
        auto& f = static_cast<frmAbdominalAorta&>(w);
        return QStringList{f.hospital->txtRequestNum->text(), f.patient->txtLname->text(), f.zip->txtTown->text()};
    });
    ASSERT_EQ(road.size(), 4);
    EXPECT_EQ(road.mid(0, 3), (QStringList{"ABDOMINAL AORTA DUPLEX", "AA000001", "VILLANUEVA"}));
    EXPECT_TRUE(road[3].startsWith("CEBU CITY")) << road[3].toStdString();
}

INSTANTIATE_TEST_SUITE_P(Backends, AbdominalAortaDemoTest, ::testing::ValuesIn(support::backends()), support::backendName);

} // namespace
