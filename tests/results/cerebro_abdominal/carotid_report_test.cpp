// The carotid report driven as a technician drives it: what its save sends
// in which position, the saves that fail, the shared record's leftovers, the
// result date it refuses, the look-ups, and the two previews of a result
// saved from the package picker and reopened.
#include "platform/report/report.h"
#include "platform/report/report_template.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/flex_grid.h"
#include "results/cerebro_abdominal/cls_carotid.h"
#include "results/cerebro_abdominal/frm_cerebro.h"
#include "results/desk/frm_exam_packages.h"
#include "results/desk/frm_result_entry.h"
#include "results/desk/install.h"
#include "results/framework/result_fixture.h"
#include "results/framework/result_parts.h"
#include "server/exam_tables/exam_carotid.h"
#include "support/call_recorder.h"
#include "support/failing_procedure.h"
#include "support/save_faults.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace results;
using results_test::count;
using results_test::one;
using support::CallRecorder;

QStringList texts(const QVariantList& values)
{
    QStringList out;
    for (const QVariant& v : values)
        out << (v.metaType().id() == QMetaType::QDateTime ? v.toDateTime().toString("yyyy-MM-dd hh:mm") : v.toString());
    return out;
}

// Every finding typed, apostrophes, blanks and all.
void enterReport(frmCerebro& f)
{
    QTest::keyClicks(f.txtFileNum, "F-7");
    f.SSTab1->setCurrentIndex(0);
    QTest::keyClicks(f.txtReason, " neck bruit's ");
    QTest::keyClicks(f.txtRTBmode, "right IMT 0.9");
    QTest::keyClicks(f.txtLftBmode, "left IMT 1.1");
    QTest::keyClicks(f.txtStenosis, "right <50%");
    QTest::keyClicks(f.txtStenosis2, "left 50-69%");
    f.SSTab1->setCurrentIndex(1);
    QTest::keyClicks(f.txtInterpretation, "Moderate left ICA stenosis");
    f.fellow->code->setFocus();
    QTest::keyClicks(f.fellow->code, " F1");
    QTest::keyClicks(f.txtTechnologist, "TECH B");
}

class CarotidReportTest : public ::testing::TestWithParam<support::Backend> {
protected:
    CarotidReportTest() : ws(support::onBackend(GetParam()))
    {
        auto& db = ws.db();
        results_test::seedRequest(db);
        db.execute("INSERT INTO Build_File..tbCoHsExam (HsExamID, HSExam, FormType, isPackage) VALUES ('PKC', 'CAROTID PACKAGE', NULL, 1), "
                   "('CR01', 'CAROTID DUPLEX REPORT', 'C', 0)");
        db.execute("INSERT INTO Cardio..tbHrtPackageItems (PackageID, RevenueID, ItemID, ItemDesc) VALUES ('PKC', 'HS', 'CR01', 'CAROTID DUPLEX REPORT')");
        db.execute("UPDATE Cardio..tbHrtMaster SET ItemID = 'PKC', FormType = NULL");
        db.execute("UPDATE Station..tbNurseCommunicationFile SET ItemID = 'PKC'");
        db.execute("UPDATE Station..tbNurseLogBook SET ItemID = 'PKC'");
        platform::report::setReportsFolder(QStringLiteral(QUELLIX_SOURCE_DIR "/Reports"));
        installCarotidAbdominalForms();
        ws.onModal("frmReportViewer", [this](QWidget* w) {
            printed << w->windowTitle();
            auto& report = ws.session().gReport;
            pages << (report ? report->html() : QString());
            if (report && !pdfFolder.isEmpty())
                report->savePdf(pdfFolder + QStringLiteral("/%1.pdf").arg(pages.size()));
            return 0;
        });
    }
    ~CarotidReportTest() override { platform::report::setReportsFolder({}); }

    // Opens the form as an opener does; true when it was still open after the script.
    bool open(bool showRecord, const std::function<void(frmCerebro&)>& act, const char* request = "Q1")
    {
        bool stillOpen = false;
        ws.onModal("frmCerebro", [&](QWidget* w) {
            auto* f = static_cast<frmCerebro*>(w);
            f->show();
            QApplication::setActiveWindow(f);
            act(*f);
            stillOpen = f->isVisible();
            f->close();
            return 0;
        });
        auto form = ResultForms::make("frmCerebro");
        EXPECT_NE(form, nullptr);
        if (form)
            openResultForm(*form, {std::nullopt, showRecord, "H1", "V1", request});
        return stillOpen;
    }
    support::Workstation ws;
    QStringList printed, pages;
    QString pdfFolder;
};

// ---- Positions, typed from the procedures' own lists ----

TEST_P(CarotidReportTest, VerifySendsSixteenLogBookValuesThenTheElevenOfTheReport)
{
    CallRecorder logBook("Cardio..sp_hrtaddlogbook"), carotid("Cardio..sp_HrtExamCarotidDuplexScan");
    const bool stillOpen = open(false, [&](frmCerebro& f) {
        EXPECT_EQ(f.windowTitle(), "CAROTID REPORT");
        f.txtResultDate->setValue(QDateTime(QDate(2026, 12, 22), QTime(14, 5)));
        enterReport(f);
        QTest::mouseClick(f.cmdVerify, Qt::LeftButton);
    });
    EXPECT_FALSE(stillOpen);
    ASSERT_EQ(logBook.calls.size(), 1);
    // 13 the fellow untrimmed, 14 empty, 15 the technologist, 16 the verifier.
    EXPECT_EQ(texts(logBook.calls[0]), (QStringList{"0", "H1", "V1", "Q1", "PKC", "12/20/2026", "2026-12-22 14:05", "O", "1001", "D1", "",
                                                    "", " F1", "", "TECH B", "1001"}));
    ASSERT_EQ(carotid.calls.size(), 1);
    // Request, file, result date, the kept number, reason, B-mode right and
    // left, spectral right and left, impression, interpretation.
    EXPECT_EQ(texts(carotid.calls[0]), (QStringList{"Q1", "F-7", "2026-12-22 14:05", "", " neck bruit's ", "right IMT 0.9", "left IMT 1.1",
                                                    "right <50%", "left 50-69%", "", "Moderate left ICA stenosis"}));
    EXPECT_EQ(ws.messageTexts(), QStringList{"Data Successfully Saved."});
    auto& db = ws.db();
    EXPECT_EQ(one(db, "SELECT RequestStatus FROM Cardio..tbHrtMaster"), "W");
    EXPECT_EQ(one(db, "SELECT RecordStatus FROM Station..tbNurseCommunicationFile"), "W");
    EXPECT_EQ(count(db, "Station..tbNurseLogBook WHERE RecordStatus = 'W'"), 1);
    EXPECT_EQ(one(db, "SELECT StenosisAnalysis2 FROM Cardio..tbHrt_ExamCarotidDuplexScan"), "left 50-69%");
}

// ---- The shared record ----

TEST_P(CarotidReportTest, WhatTheSharedRecordHoldsFromAnotherResultNeverReachesANewResultsSave)
{
    auto& db = ws.db();
    db.execute("INSERT INTO Cardio..tbHrt_ExamCarotidDuplexScan (RequestNum, FileNum, ResultDate, CarotidNum, Impression, Interpretation) "
               "VALUES ('Q0', 'OLD', '2026-11-03 10:30:00', 'CN-9', 'old impression', 'old')");
    clsCarotid& record = clsCarotid::shared();
    record.setRTCommon1("vessel");
    record.setImpression2("second");
    // A search of another result, blanks around its number, fills the shared record.
    ASSERT_TRUE(record.SearchCarotidExam(" Q0 "));
    EXPECT_EQ(record.RequestNum(), " Q0 ");
    EXPECT_EQ(record.CarotidNum(), "CN-9");
    EXPECT_EQ(record.ResultDate(), QDateTime(QDate(2026, 11, 3), QTime(0, 0)));
    EXPECT_EQ(record.RTCommon1(), "vessel");
    CallRecorder carotid("Cardio..sp_HrtExamCarotidDuplexScan");
    open(false, [&](frmCerebro& f) {
        EXPECT_TRUE(f.txtImpression->toPlainText().isEmpty());
        QTest::mouseClick(f.cmdSave, Qt::LeftButton);
    });
    ASSERT_EQ(carotid.calls.size(), 1);
    const QStringList sent = texts(carotid.calls[0]);
    EXPECT_EQ(sent[0], "Q1");
    EXPECT_EQ(sent[3], "") << "the other result's number";
    EXPECT_EQ(sent[9], "") << "the other result's impression";
    // The memory-only values survive every search and no save sends them.
    EXPECT_FALSE(record.SearchCarotidExam("Q9"));
    EXPECT_EQ(record.RequestNum(), "Q1");
    EXPECT_TRUE(record.Interpretation().isEmpty());
    EXPECT_GE(record.ResultDate(), QDateTime::currentDateTime().addSecs(-60));
    EXPECT_EQ(record.RTCommon1(), "vessel");
    EXPECT_EQ(record.Impression2(), "second");
}

TEST_P(CarotidReportTest, AStoredResultKeepsItsNumberAndHiddenImpressionThroughItsSave)
{
    open(false, [&](frmCerebro& f) {
        enterReport(f);
        QTest::mouseClick(f.cmdSave, Qt::LeftButton);
    });
    ws.db().execute("UPDATE Cardio..tbHrt_ExamCarotidDuplexScan SET CarotidNum = 'CN-1', Impression = 'kept impression', "
                    "RTBMode = NULL");
    CallRecorder logBook("Cardio..sp_hrtaddlogbook"), carotid("Cardio..sp_HrtExamCarotidDuplexScan");
    open(true, [&](frmCerebro& f) {
        EXPECT_EQ(f.txtImpression->toPlainText(), "kept impression");
        EXPECT_TRUE(f.txtRTBmode->toPlainText().isEmpty());
        // The log book keeps no fellow to show again.
        EXPECT_TRUE(f.fellow->code->text().isEmpty());
        EXPECT_EQ(f.txtTechnologist->text(), "TECH B");
        QTest::mouseClick(f.cmdSave, Qt::LeftButton);
    });
    ASSERT_EQ(carotid.calls.size(), 1);
    EXPECT_EQ(carotid.calls[0][3].toString(), "CN-1");
    EXPECT_EQ(carotid.calls[0][9].toString(), "kept impression");
    EXPECT_EQ(texts(logBook.calls[0]).mid(12), (QStringList{"", "", "TECH B", ""}));
    EXPECT_EQ(one(ws.db(), "SELECT RequestStatus FROM Cardio..tbHrtMaster"), "W");
}

// ---- Saves that fail ----

TEST_P(CarotidReportTest, AFailureAtAnyCallOrAtCommitKeepsTheFormOpenWithNothingWrittenOrPrinted)
{
    auto& db = ws.db();
    support::installCommitFault(db);
    const char* const exam = "Cardio..sp_HrtExamCarotidDuplexScan";
    const platform::db::Procedure real = *platform::db::findProcedure(exam);
    struct Case {
        std::string name;
        const char* failing;
        std::optional<platform::db::Procedure> examCall;
        QString why;
    };
    std::vector<Case> cases;
    for (const char* procedure : {"Cardio..sp_hrtaddlogbook", exam, "Cardio..sp_checknursecommunicationfile", "Cardio..sp_checknurselogbook"})
        cases.push_back({procedure, procedure, std::nullopt, {}});
    for (const auto& fault : support::saveFaults(real))
        cases.push_back({fault.name, nullptr, fault.procedure, QString::fromLatin1(fault.why)});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<support::FailingProcedure> failing;
        if (c.failing)
            failing.emplace(QString::fromLatin1(c.failing));
        else
            platform::db::registerProcedure(exam, *c.examCall);
        ws.clearMessages();
        printed.clear();
        for (const char* button : {"cmdSave", "cmdVerify", "cmdPrint"}) {
            QString kept;
            const bool stillOpen = open(false, [&](frmCerebro& f) {
                QTest::keyClicks(f.txtStenosis, "kept");
                QTest::mouseClick(f.findChild<QPushButton*>(button), Qt::LeftButton);
                kept = f.txtStenosis->toPlainText();
            });
            EXPECT_TRUE(stillOpen) << button;
            EXPECT_EQ(kept, "kept");
        }
        failing.reset();
        platform::db::registerProcedure(exam, real);
        EXPECT_TRUE(printed.isEmpty());
        QStringList saved;
        for (const auto& m : ws.messages()) {
            if (m.text.startsWith("Error : "))
                continue; // the report's own word on its failed call
            saved << m.text;
            EXPECT_TRUE(m.text.startsWith("Data Not Successfully Saved.")) << m.text.toStdString();
            EXPECT_TRUE(m.text.contains(c.why)) << m.text.toStdString();
        }
        EXPECT_EQ(saved.size(), 3);
        EXPECT_EQ(count(db, "Cardio..tbHrtLogBook"), 0);
        EXPECT_EQ(count(db, "Cardio..tbHrt_ExamCarotidDuplexScan"), 0);
        EXPECT_EQ(one(db, "SELECT RequestStatus FROM Cardio..tbHrtMaster"), "X");
        EXPECT_EQ(count(db, "Station..tbNurseLogBook WHERE RecordStatus = 'X'"), 2);
    }
}

TEST_P(CarotidReportTest, TheReportsOwnFailedCallIsToldFirstThenTheSaveFails)
{
    support::FailingProcedure failing(QStringLiteral("Cardio..sp_HrtExamCarotidDuplexScan"));
    open(false, [&](frmCerebro& f) { QTest::mouseClick(f.cmdSave, Qt::LeftButton); });
    ASSERT_EQ(ws.messages().size(), 2u);
    EXPECT_TRUE(ws.messages()[0].text.startsWith("Error : ")) << ws.messages()[0].text.toStdString();
    EXPECT_TRUE(ws.messages()[1].text.startsWith("Data Not Successfully Saved."));
}

// ---- The result date ----

TEST_P(CarotidReportTest, TodayPassesTomorrowIsRefusedAndEmptiesThePicker)
{
    open(false, [&](frmCerebro& f) {
        EXPECT_EQ(f.txtResultDate->Value().toDateTime().date(), ws.db().serverNow().date());
        f.txtResultDate->setFocus();
        f.txtResultDate->setValue(QDateTime(QDate::currentDate(), QTime(23, 0)));
        f.txtFileNum->setFocus();
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), f.txtFileNum);
        EXPECT_TRUE(ws.messages().empty());
        f.txtResultDate->setFocus();
        f.txtResultDate->setValue(QDateTime(QDate::currentDate().addDays(1), QTime(0, 0)));
        f.txtFileNum->setFocus();
        QApplication::processEvents();
        EXPECT_TRUE(f.txtResultDate->isEmpty());
        EXPECT_EQ(QApplication::focusWidget(), f.txtResultDate);
    });
    ASSERT_EQ(ws.messages().size(), 1u);
    EXPECT_EQ(ws.messages()[0].text, "Date should not be later than the current date ...");
    EXPECT_EQ(ws.messages()[0].title, "Invalid date");
    EXPECT_EQ(count(ws.db(), "Cardio..tbHrtLogBook"), 0);
}

// ---- The look-ups ----

TEST_P(CarotidReportTest, EnterInACodeBoxLooksItUpAndMovesOnFoundOrNot)
{
    ws.db().execute("UPDATE Build_File..tbCoDoctor SET MiddleName = 'CRUZ' WHERE DoctorID = 'R1'");
    ws.onModal("frmSearchList", [](QWidget* w) { return static_cast<QDialog*>(w)->result(); });
    open(false, [&](frmCerebro& f) {
        // An unknown code leaves both doctor boxes and moves on to the reader's code.
        f.doctor->code->setFocus();
        f.doctor->code->setText("ZZ");
        QTest::keyClick(f.doctor->code, Qt::Key_Return);
        EXPECT_EQ(f.doctor->code->text(), "ZZ");
        EXPECT_EQ(f.doctor->name->text(), "JOSE REYES");
        EXPECT_EQ(QApplication::focusWidget(), f.reader->code);
        QTest::keyClicks(f.reader->code, "R1");
        QTest::keyClick(f.reader->code, Qt::Key_Return);
        EXPECT_EQ(f.reader->name->text(), "DR. SANTOS,ANA CRUZ");
        EXPECT_EQ(QApplication::focusWidget(), f.fellow->code);
        QTest::keyClicks(f.fellow->code, "R1");
        QTest::keyClick(f.fellow->code, Qt::Key_Return);
        EXPECT_EQ(f.fellow->name->text(), "DR. ANA CRUZ SANTOS");
        EXPECT_EQ(QApplication::focusWidget(), f.txtReason);
        // The doctor's button with an empty code box and nothing picked empties the name too.
        f.doctor->code->clear();
        QTest::mouseClick(f.doctor->button, Qt::LeftButton);
        EXPECT_TRUE(f.doctor->name->text().isEmpty());
    });
}

// ---- Print / Save ----

TEST_P(CarotidReportTest, PrintSaveAfterTheInquiryAsksAndYesPreviewsBothWithoutSaving)
{
    ws.session().gViewEditMode = "Y";
    open(false, [&](frmCerebro& f) {
        enterReport(f);
        ws.answerMessages({platform::ui::vbYes});
        QTest::mouseClick(f.cmdPrint, Qt::LeftButton);
        EXPECT_TRUE(f.isVisible());
    });
    EXPECT_EQ(ws.messageTexts(), QStringList{"Do You want to View Result without saving?"});
    EXPECT_EQ(printed, (QStringList{"Carotid Examination", "Carotid Examination"}));
    EXPECT_EQ(count(ws.db(), "Cardio..tbHrtLogBook"), 0);
}

TEST_P(CarotidReportTest, ATemplateThatDoesNotOpenEndsThePrintWithNothingPreviewed)
{
    QTemporaryDir empty;
    platform::report::setReportsFolder(empty.path());
    open(false, [&](frmCerebro& f) { QTest::mouseClick(f.cmdPrint, Qt::LeftButton); });
    EXPECT_TRUE(printed.isEmpty());
    EXPECT_EQ(ws.messageTexts().first(), "Data Successfully Saved.");
    EXPECT_EQ(ws.messageTexts().last(), "Data Not Successfully Saved.");
    EXPECT_EQ(count(ws.db(), "Cardio..tbHrt_ExamCarotidDuplexScan"), 1);
}

TEST_P(CarotidReportTest, FromThePackagePickerSavedReopenedAsSavedAndPrintedOnTwoTemplatesInTurn)
{
    desk::installDeskWindows();
    QTemporaryDir folder;
    pdfFolder = folder.path();
    desk::frmExamPackages picker;
    picker.setPatExamID("PKC");
    picker.setShowRecord(false);
    picker.setPatHospNum("H1");
    picker.setPatIdNum("V1");
    picker.setPatRequestNum("Q1");
    picker.show();
    const auto select = [&] {
        auto* grid = picker.gridPackage;
        ASSERT_EQ(grid->TextMatrix(1, 4), "C");
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->cellRect(1, 2).center());
        QTest::mouseClick(picker.cmdSelect, Qt::LeftButton);
    };
    int openings = 0;
    ws.onModal("frmCerebro", [&](QWidget* w) {
        auto* f = static_cast<frmCerebro*>(w);
        f->show();
        QApplication::setActiveWindow(f);
        if (++openings == 1) {
            f->txtResultDate->setValue(QDateTime(QDate(2026, 12, 22), QTime(14, 5)));
            enterReport(*f);
            QTest::mouseClick(f->cmdSave, Qt::LeftButton);
            return 0;
        }
        EXPECT_EQ(f->txtFileNum->text(), "F-7");
        EXPECT_EQ(f->txtReason->text(), " neck bruit's ");
        EXPECT_EQ(f->txtRTBmode->toPlainText(), "right IMT 0.9");
        EXPECT_EQ(f->txtLftBmode->toPlainText(), "left IMT 1.1");
        EXPECT_EQ(f->txtStenosis->toPlainText(), "right <50%");
        EXPECT_EQ(f->txtStenosis2->toPlainText(), "left 50-69%");
        EXPECT_EQ(f->txtInterpretation->toPlainText(), "Moderate left ICA stenosis");
        EXPECT_EQ(f->txtResultDate->Value().toDateTime().date(), QDate(2026, 12, 22));
        EXPECT_EQ(f->hospital->txtRequestNum->text(), "Q1");
        EXPECT_EQ(f->txtTechnologist->text(), "TECH B");
        EXPECT_EQ(f->txtTechnician->text().trimmed(), "DELA CRUZ, ANA M");
        QTest::mouseClick(f->cmdPrint, Qt::LeftButton);
        EXPECT_TRUE(f->isVisible());
        f->close();
        return 0;
    });
    select();
    select();
    EXPECT_EQ(openings, 2);
    EXPECT_EQ(ws.messageTexts(), (QStringList{"Data Successfully Saved.", "Data Successfully Saved."}));
    EXPECT_EQ(printed, (QStringList{"Carotid Examination", "Carotid Examination"}));
    ASSERT_EQ(pages.size(), 2);
    for (const QString& text : {QString("CRUZ"), QString("right IMT 0.9"), QString("left 50-69%"), QString("neck bruit"), QString("F-7")})
        EXPECT_TRUE(pages[0].contains(text)) << text.toStdString();
    EXPECT_FALSE(pages[0].contains("Moderate left ICA stenosis"));
    EXPECT_TRUE(pages[1].contains("Moderate left ICA stenosis"));
    EXPECT_TRUE(pages[1].contains("INTERPRETATION"));
    for (const char* pdf : {"/1.pdf", "/2.pdf"}) {
        QFile file(pdfFolder + QLatin1String(pdf));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << pdf;
        EXPECT_TRUE(file.read(5).startsWith("%PDF"));
    }
    EXPECT_EQ(count(ws.db(), "Cardio..tbHrt_ExamCarotidDuplexScan"), 1);
}

TEST_P(CarotidReportTest, TheTableHasExactlyItsDeclaredColumns)
{
    const auto& table = server::exam::examCarotidTable();
    const auto rows = ws.db().query(QStringLiteral("SELECT * FROM %1 WHERE 1 = 0").arg(table.name));
    QStringList declared, actual;
    for (const auto& column : table.columns)
        declared << column.name.toLower();
    for (const QString& column : rows.columns())
        actual << column.toLower();
    EXPECT_EQ(actual, declared);
}

INSTANTIATE_TEST_SUITE_P(Backends, CarotidReportTest, ::testing::ValuesIn(support::backends()), support::backendName);

// The demo's waiting carotid package, processed on the result worklist,
// opens its picker, whose carotid report opens this form on its request.
class CarotidReportDemoTest : public ::testing::TestWithParam<support::Backend> {
protected:
    CarotidReportDemoTest() : ws(support::onBackend(GetParam(), true))
    {
        desk::installDeskWindows();
        installCarotidAbdominalForms();
    }
    ~CarotidReportDemoTest() override { desk::frmResultEntry::instance().hide(); }
    support::Workstation ws;
};

TEST_P(CarotidReportDemoTest, TheWorklistsCarotidPackageReachesTheReportFormByEitherLetter)
{
    QStringList road;
    QString letter;
    ws.onModal("frmExamPackages", [&](QWidget* w) {
        auto* picker = static_cast<desk::frmExamPackages*>(w);
        picker->show();
        auto* grid = picker->gridPackage;
        for (int r = 1; r < grid->Rows(); ++r)
            if (grid->TextMatrix(r, 4) == letter) {
                road << grid->TextMatrix(r, 3);
                QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->cellRect(r, 2).center());
            }
        QTest::mouseClick(picker->cmdSelect, Qt::LeftButton);
        return 0;
    });
    ws.onModal("frmCerebro", [&](QWidget* w) {
        auto* f = static_cast<frmCerebro*>(w);
        f->show();
        road << f->hospital->txtRequestNum->text() << f->patient->txtLname->text() << f->txtPhoneNum->text();
        return 0;
    });
    desk::frmResultEntry& worklist = desk::frmResultEntry::instance();
    for (const char* l : {"C", "F"}) {
        letter = QLatin1String(l);
        worklist.Form_Load();
        worklist.show();
        for (int r = 1; r < worklist.mfgrdPatient->Rows(); ++r)
            if (worklist.mfgrdPatient->TextMatrix(r, 5) == "CR000001")
                worklist.mfgrdPatient->setCurrentCell(r, 0);
        QTest::keyClick(worklist.mfgrdPatient, Qt::Key_Return);
    }
    EXPECT_EQ(road, (QStringList{"CAROTID DUPLEX REPORT", "CR000001", "SALAZAR", "0917-555-1019", "CAROTID DOPPLER REPORT", "CR000001",
                                 "SALAZAR", "0917-555-1019"}));
}

INSTANTIATE_TEST_SUITE_P(Backends, CarotidReportDemoTest, ::testing::ValuesIn(support::backends()), support::backendName);

} // namespace
