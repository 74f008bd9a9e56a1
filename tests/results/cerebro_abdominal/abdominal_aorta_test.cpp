// The abdominal aorta form driven as a technician drives it: what its save
// sends in which position, the saves that fail, the shared record's
// leftovers, the result date it refuses, the look-ups, the Print / Save that
// never asks, and a result saved from the package picker, reopened and
// previewed.
#include "platform/report/report.h"
#include "platform/report/report_template.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/grid_entry.h"
#include "results/cerebro_abdominal/cls_abdominal_aorta.h"
#include "results/cerebro_abdominal/frm_abdominal_aorta.h"
#include "results/cerebro_abdominal/frm_cerebro.h"
#include "results/desk/frm_coded_values.h"
#include "results/desk/frm_exam_packages.h"
#include "results/desk/frm_result_entry.h"
#include "results/desk/install.h"
#include "results/framework/result_fixture.h"
#include "results/framework/result_parts.h"
#include "server/exam_tables/exam_abdominal_aorta.h"
#include "support/call_recorder.h"
#include "support/failing_procedure.h"
#include "support/grid_entry_typing.h"
#include "support/save_faults.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

using namespace results;
using results_test::count;
using results_test::one;
using support::CallRecorder;

QStringList texts(const QVariantList& values)
{
    QStringList out;
    for (const QVariant& v : values) {
        if (v.metaType().id() == QMetaType::QDateTime)
            out << v.toDateTime().toString("yyyy-MM-dd hh:mm");
        else if (v.metaType().id() == QMetaType::QDate)
            out << v.toDate().toString("yyyy-MM-dd");
        else
            out << v.toString();
    }
    return out;
}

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

class AbdominalAortaTest : public ::testing::TestWithParam<support::Backend> {
protected:
    AbdominalAortaTest() : ws(support::onBackend(GetParam()))
    {
        auto& db = ws.db();
        results_test::seedRequest(db);
        db.execute("INSERT INTO Build_File..tbCoHsExam (HsExamID, HSExam, FormType, isPackage) VALUES ('PKA', 'AORTA PACKAGE', NULL, 1), "
                   "('AA01', 'ABDOMINAL AORTA DUPLEX', 'B', 0)");
        db.execute("INSERT INTO Cardio..tbHrtPackageItems (PackageID, RevenueID, ItemID, ItemDesc) VALUES ('PKA', 'HS', 'AA01', 'ABDOMINAL AORTA DUPLEX')");
        db.execute("UPDATE Cardio..tbHrtMaster SET ItemID = 'PKA', FormType = NULL");
        db.execute("UPDATE Station..tbNurseCommunicationFile SET ItemID = 'PKA'");
        db.execute("UPDATE Station..tbNurseLogBook SET ItemID = 'PKA'");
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
    ~AbdominalAortaTest() override { platform::report::setReportsFolder({}); }

    // Opens the form as an opener does; true when it was still open after the script.
    bool open(bool showRecord, const std::function<void(frmAbdominalAorta&)>& act, const char* request = "Q1")
    {
        bool stillOpen = false;
        ws.onModal("frmAbdominalAorta", [&](QWidget* w) {
            auto* f = static_cast<frmAbdominalAorta*>(w);
            f->show();
            QApplication::setActiveWindow(f);
            act(*f);
            stillOpen = f->isVisible();
            f->close();
            return 0;
        });
        auto form = ResultForms::make("frmAbdominalAorta");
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
    // 7 the picker's date alone; 13 the fellow untrimmed, 14 and 15 empty, 16 the verifier.
    EXPECT_EQ(texts(logBook.calls[0]), (QStringList{"0", "H1", "V1", "Q1", "PKA", "12/20/2026", "2026-12-22", "O", "1001", "D1", "", "",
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
    EXPECT_EQ(record.ResultDate(), QDateTime(QDate(2026, 11, 3), QTime(0, 0)));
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
    auto& db = ws.db();
    support::installCommitFault(db);
    const char* const exam = "Cardio..sp_HrtExamAbdominalAorta";
    const platform::db::Procedure real = *platform::db::findProcedure(exam);
    struct Case {
        std::string name;
        const char* failing;
        std::optional<platform::db::Procedure> examCall;
        QString why;
        bool examTells; // the examination's own call fails and says so first
    };
    std::vector<Case> cases;
    for (const char* procedure : {"Cardio..sp_hrtaddlogbook", exam, "Cardio..sp_checknursecommunicationfile", "Cardio..sp_checknurselogbook"})
        cases.push_back({procedure, procedure, std::nullopt, {}, procedure == exam});
    for (const auto& fault : support::saveFaults(real))
        cases.push_back({fault.name, nullptr, fault.procedure, QString::fromLatin1(fault.why), fault.name != std::string("commit")});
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
            const bool stillOpen = open(false, [&](frmAbdominalAorta& f) {
                support::typeIntoCell(*f.gdDuplex, 3, 1, "kept");
                QTest::mouseClick(f.findChild<QPushButton*>(button), Qt::LeftButton);
                kept = f.gdDuplex->CellText(3, 1);
            });
            EXPECT_TRUE(stillOpen) << button;
            EXPECT_EQ(kept, "kept");
        }
        failing.reset();
        platform::db::registerProcedure(exam, real);
        EXPECT_TRUE(printed.isEmpty());
        QStringList saved;
        int told = 0;
        for (const auto& m : ws.messages()) {
            if (m.text.startsWith("Error : ")) {
                ++told;
                EXPECT_TRUE(saved.size() == told - 1) << "told before the save's own message";
                continue;
            }
            saved << m.text;
            EXPECT_TRUE(m.text.startsWith("Data Not Successfully Saved.")) << m.text.toStdString();
            EXPECT_TRUE(m.text.contains(c.why)) << m.text.toStdString();
        }
        EXPECT_EQ(saved.size(), 3);
        EXPECT_EQ(told, c.examTells ? 3 : 0);
        EXPECT_EQ(count(db, "Cardio..tbHrtLogBook"), 0);
        EXPECT_EQ(count(db, "Cardio..tbHrt_ExamAbdominalAorta"), 0);
        EXPECT_EQ(one(db, "SELECT RequestStatus FROM Cardio..tbHrtMaster"), "X");
        EXPECT_EQ(count(db, "Station..tbNurseLogBook WHERE RecordStatus = 'X'"), 2);
    }
}

// ---- The result date ----

TEST_P(AbdominalAortaTest, TodayPassesTomorrowIsRefusedAndEmptiesThePicker)
{
    open(false, [&](frmAbdominalAorta& f) {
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
    desk::installDeskWindows();
    QTemporaryDir folder;
    pdfFolder = folder.path();
    desk::frmExamPackages picker;
    picker.setPatExamID("PKA");
    picker.setShowRecord(false);
    picker.setPatHospNum("H1");
    picker.setPatIdNum("V1");
    picker.setPatRequestNum("Q1");
    picker.show();
    const auto select = [&] {
        auto* grid = picker.gridPackage;
        ASSERT_EQ(grid->TextMatrix(1, 4), "B");
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->cellRect(1, 2).center());
        QTest::mouseClick(picker.cmdSelect, Qt::LeftButton);
    };
    int openings = 0;
    ws.onModal("frmAbdominalAorta", [&](QWidget* w) {
        auto* f = static_cast<frmAbdominalAorta*>(w);
        f->show();
        QApplication::setActiveWindow(f);
        if (++openings == 1) {
            f->txtResultDate->setValue(QDateTime(QDate(2026, 12, 22), QTime(14, 5)));
            enterExam(*f);
            QTest::mouseClick(f->cmdSave, Qt::LeftButton);
            // A history kept on the row by others stays through the next save.
            ws.db().execute("UPDATE Cardio..tbHrt_ExamAbdominalAorta SET History = 'kept history', Remarks = NULL");
            return 0;
        }
        EXPECT_EQ(f->txtStudyNum->text(), "S-3");
        EXPECT_EQ(f->txtFileNum->text(), "F-9");
        EXPECT_EQ(f->txtReason->text(), " bruit's, pulsatile mass ");
        for (int r = 1; r <= 8; ++r)
            for (int c = 1; c <= 3; ++c) {
                EXPECT_EQ(f->gdDuplex->CellText(r, c), cellValue(r, c)) << r << "," << c;
            }
        EXPECT_EQ(f->gdDuplex->CellText(3, 0), "     Mid");
        EXPECT_EQ(f->gdDuplex->CellText(0, 3), "Waveform");
        EXPECT_TRUE(f->txtRemarks->toPlainText().isEmpty());
        EXPECT_EQ(f->txtInterpretation->toPlainText(), "No aneurysm");
        EXPECT_EQ(f->txtResultDate->Value().toDateTime(), QDateTime(QDate(2026, 12, 22), QTime(0, 0)));
        EXPECT_EQ(f->hospital->txtRequestNum->text(), "Q1");
        EXPECT_EQ(f->doctor->name->text(), "JOSE REYES");
        // The log book keeps no fellow to show again.
        EXPECT_TRUE(f->fellow->code->text().isEmpty());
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
    EXPECT_EQ(printed, QStringList{"Abdominal Aorta Examination"});
    ASSERT_EQ(pages.size(), 1);
    for (const QString& text : {QString("CRUZ"), QString("v3"), QString("w8"), QString("pulsatile mass"), QString("S-3"), QString("No aneurysm"),
                                QString("COELIAC ARTERY")})
        EXPECT_TRUE(pages[0].contains(text)) << text.toStdString();
    QFile file(pdfFolder + QStringLiteral("/1.pdf"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(5).startsWith("%PDF"));
    auto& db = ws.db();
    EXPECT_EQ(count(db, "Cardio..tbHrt_ExamAbdominalAorta"), 1);
    EXPECT_EQ(one(db, "SELECT History FROM Cardio..tbHrt_ExamAbdominalAorta"), "kept history");
    EXPECT_EQ(one(db, "SELECT Duplex3 FROM Cardio..tbHrt_ExamAbdominalAorta"), "v3");
}

TEST_P(AbdominalAortaTest, TheTableHasExactlyItsDeclaredColumns)
{
    const auto& table = server::exam::examAbdominalAortaTable();
    const auto rows = ws.db().query(QStringLiteral("SELECT * FROM %1 WHERE 1 = 0").arg(table.name));
    QStringList declared, actual;
    for (const auto& column : table.columns)
        declared << column.name.toLower();
    for (const QString& column : rows.columns())
        actual << column.toLower();
    EXPECT_EQ(actual, declared);
    EXPECT_EQ(actual.size(), 33);
}

INSTANTIATE_TEST_SUITE_P(Backends, AbdominalAortaTest, ::testing::ValuesIn(support::backends()), support::backendName);

// The demo's waiting abdominal aorta package, processed on the result
// worklist, opens its picker, whose "B" line opens this form on its request.
class AbdominalAortaDemoTest : public ::testing::TestWithParam<support::Backend> {
protected:
    AbdominalAortaDemoTest() : ws(support::onBackend(GetParam(), true))
    {
        desk::installDeskWindows();
        installCarotidAbdominalForms();
    }
    ~AbdominalAortaDemoTest() override { desk::frmResultEntry::instance().hide(); }
    support::Workstation ws;
};

TEST_P(AbdominalAortaDemoTest, TheWorklistsAortaPackageReachesTheForm)
{
    QStringList road;
    ws.onModal("frmExamPackages", [&](QWidget* w) {
        auto* picker = static_cast<desk::frmExamPackages*>(w);
        picker->show();
        auto* grid = picker->gridPackage;
        for (int r = 1; r < grid->Rows(); ++r)
            if (grid->TextMatrix(r, 4) == "B") {
                road << grid->TextMatrix(r, 3);
                QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->cellRect(r, 2).center());
            }
        QTest::mouseClick(picker->cmdSelect, Qt::LeftButton);
        return 0;
    });
    ws.onModal("frmAbdominalAorta", [&](QWidget* w) {
        auto* f = static_cast<frmAbdominalAorta*>(w);
        f->show();
        road << f->hospital->txtRequestNum->text() << f->patient->txtLname->text() << f->zip->txtTown->text();
        return 0;
    });
    desk::frmResultEntry& worklist = desk::frmResultEntry::instance();
    worklist.Form_Load();
    worklist.show();
    for (int r = 1; r < worklist.mfgrdPatient->Rows(); ++r)
        if (worklist.mfgrdPatient->TextMatrix(r, 5) == "AA000001")
            worklist.mfgrdPatient->setCurrentCell(r, 0);
    QTest::keyClick(worklist.mfgrdPatient, Qt::Key_Return);
    ASSERT_EQ(road.size(), 4);
    EXPECT_EQ(road.mid(0, 3), (QStringList{"ABDOMINAL AORTA DUPLEX", "AA000001", "VILLANUEVA"}));
    EXPECT_TRUE(road[3].startsWith("CEBU CITY")) << road[3].toStdString();
}

INSTANTIATE_TEST_SUITE_P(Backends, AbdominalAortaDemoTest, ::testing::ValuesIn(support::backends()), support::backendName);

} // namespace
