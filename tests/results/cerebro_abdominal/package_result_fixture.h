#pragma once
// What the tests of the carotid report and the abdominal aorta share: a
// waiting request charged as a package that holds the form's exam, the
// previews recorded (and written as PDF when a folder is set), the form
// opened as its opener opens it, every failing save, and the demo
// worklist's road through the package picker.
#include "platform/db/procedures.h"
#include "platform/core/date_text.h"
#include "platform/report/report.h"
#include "platform/report/report_template.h"
#include "platform/ui/flex_grid.h"
#include "results/cerebro_abdominal/frm_cerebro.h"
#include "results/desk/frm_exam_packages.h"
#include "results/desk/frm_result_entry.h"
#include "results/desk/install.h"
#include "platform/ui/date_picker.h"
#include "results/framework/result_fixture.h"
#include "results/framework/result_parts.h"
#include "server/exam_tables/exam_table.h"
#include "support/date_typing.h"
#include "support/failing_procedure.h"
#include "support/save_faults.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace cerebro_test {

// Dates as "yyyy-MM-dd hh:mm" (a day alone as "yyyy-MM-dd"), everything else as its text.
inline QStringList texts(const QVariantList& values)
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

struct PackageExam {
    const char* form;
    const char* packageId;
    const char* packageName;
    const char* examId;
    const char* examName;
    const char* letter;
};

template <class Form>
class PackageResultTest : public ::testing::TestWithParam<support::Backend> {
protected:
    explicit PackageResultTest(const PackageExam& exam) : ws(support::onBackend(GetParam())), exam_(exam)
    {
        auto& db = ws.db();
        results_test::seedRequest(db);
        db.execute("INSERT INTO Build_File..tbCoHsExam (HsExamID, HSExam, FormType, isPackage) VALUES (?, ?, NULL, 1), (?, ?, ?, 0)",
                   {exam.packageId, exam.packageName, exam.examId, exam.examName, exam.letter});
        db.execute("INSERT INTO Cardio..tbHrtPackageItems (PackageID, RevenueID, ItemID, ItemDesc) VALUES (?, 'HS', ?, ?)",
                   {exam.packageId, exam.examId, exam.examName});
        db.execute("UPDATE Cardio..tbHrtMaster SET ItemID = ?, FormType = NULL", {exam.packageId});
        db.execute("UPDATE Station..tbNurseCommunicationFile SET ItemID = ?", {exam.packageId});
        db.execute("UPDATE Station..tbNurseLogBook SET ItemID = ?", {exam.packageId});
        platform::report::setReportsFolder(QStringLiteral(QUELLIX_SOURCE_DIR "/Reports"));
        results::installCarotidAbdominalForms();
        ws.onModal("frmReportViewer", [this](QWidget* w) {
            printed << w->windowTitle();
            auto& report = ws.session().gReport;
            pages << (report ? report->html() : QString());
            if (report && !pdfFolder.isEmpty())
                report->savePdf(pdfFolder + QStringLiteral("/%1.pdf").arg(pages.size()));
            return 0;
        });
    }
    ~PackageResultTest() override { platform::report::setReportsFolder({}); }

    // Opens the form as an opener does; true when it was still open after the script.
    bool open(bool showRecord, const std::function<void(Form&)>& act, const char* request = "Q1", const char* idNum = "V1")
    {
        bool stillOpen = false;
        ws.onModal(QLatin1String(exam_.form), [&](QWidget* w) {
            auto* f = static_cast<Form*>(w);
            f->show();
            QApplication::setActiveWindow(f);
            act(*f);
            stillOpen = f->isVisible();
            f->close();
            return 0;
        });
        auto form = results::ResultForms::make(QLatin1String(exam_.form));
        EXPECT_NE(form, nullptr);
        if (form)
            results::openResultForm(*form, {std::nullopt, showRecord, "H1", idNum, request});
        return stillOpen;
    }

    // The package picker opened on the request, its exam's line chosen at each call.
    struct Picker {
        results::desk::frmExamPackages window;
        void select()
        {
            auto* grid = window.gridPackage;
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->cellRect(1, 2).center());
            QTest::mouseClick(window.cmdSelect, Qt::LeftButton);
        }
    };
    std::unique_ptr<Picker> openPicker()
    {
        results::desk::installDeskWindows();
        auto picker = std::make_unique<Picker>();
        picker->window.setPatExamID(QLatin1String(exam_.packageId));
        picker->window.setShowRecord(false);
        picker->window.setPatHospNum("H1");
        picker->window.setPatIdNum("V1");
        picker->window.setPatRequestNum("Q1");
        picker->window.show();
        EXPECT_EQ(picker->window.gridPackage->TextMatrix(1, 4), QLatin1String(exam_.letter));
        return picker;
    }

    // A failure of each call of the save, of the exam's own call for the
    // reasons outside it, and of the commit: each of Save, Verify and
    // Print / Save leaves the form open with what was typed, says the save
    // failed (the exam's class first telling its own failed call), and
    // writes and prints nothing.
    void expectEveryFailureLeavesNothing(const char* examProcedure, const QString& examTable, const std::function<void(Form&)>& type,
                                         const std::function<QString(Form&)>& typed)
    {
        auto& db = ws.db();
        support::installCommitFault(db);
        const platform::db::Procedure real = *platform::db::findProcedure(examProcedure);
        struct Case {
            std::string name;
            const char* failing;
            std::optional<platform::db::Procedure> examCall;
            QString why;
            bool examTells;
        };
        std::vector<Case> cases;
        for (const char* procedure :
             {"Cardio..sp_hrtaddlogbook", examProcedure, "Cardio..sp_checknursecommunicationfile", "Cardio..sp_checknurselogbook"})
            cases.push_back({procedure, procedure, std::nullopt, {}, procedure == examProcedure});
        for (const auto& fault : support::saveFaults(real))
            cases.push_back({fault.name, nullptr, fault.procedure, QString::fromLatin1(fault.why), fault.name != std::string("commit")});
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            std::optional<support::FailingProcedure> failing;
            if (c.failing)
                failing.emplace(QString::fromLatin1(c.failing));
            else
                platform::db::registerProcedure(examProcedure, *c.examCall);
            ws.clearMessages();
            printed.clear();
            for (const char* button : {"cmdSave", "cmdVerify", "cmdPrint"}) {
                QString kept;
                const bool stillOpen = open(false, [&](Form& f) {
                    type(f);
                    QTest::mouseClick(f.template findChild<QPushButton*>(button), Qt::LeftButton);
                    kept = typed(f);
                });
                EXPECT_TRUE(stillOpen) << button;
                EXPECT_EQ(kept, "kept");
            }
            failing.reset();
            platform::db::registerProcedure(examProcedure, real);
            EXPECT_TRUE(printed.isEmpty());
            QStringList saved;
            int told = 0;
            for (const auto& m : ws.messages()) {
                if (m.text.startsWith("Error : ")) {
                    EXPECT_EQ(saved.size(), told++) << "told before the save's own message";
                    continue;
                }
                saved << m.text;
                EXPECT_TRUE(m.text.startsWith("Data Not Successfully Saved.")) << m.text.toStdString();
                EXPECT_TRUE(m.text.contains(c.why)) << m.text.toStdString();
            }
            EXPECT_EQ(saved.size(), 3);
            EXPECT_EQ(told, c.examTells ? 3 : 0);
            EXPECT_EQ(results_test::count(db, "Cardio..tbHrtLogBook"), 0);
            EXPECT_EQ(results_test::count(db, examTable), 0);
            EXPECT_EQ(results_test::one(db, "SELECT RequestStatus FROM Cardio..tbHrtMaster"), "X");
            EXPECT_EQ(results_test::count(db, "Station..tbNurseLogBook WHERE RecordStatus = 'X'"), 2);
        }
    }

    // From the package picker: a first result typed by `enter` (on the
    // 22nd of December at 14:05) and saved, then the stored result reopened,
    // checked by `reopened` and printed with Print / Save, which leaves it
    // open; each preview is also written as a PDF, checked here.
    void saveThenReopenFromPicker(const std::function<void(Form&)>& enter, const std::function<void(Form&)>& reopened)
    {
        QTemporaryDir folder;
        pdfFolder = folder.path();
        const auto picker = openPicker();
        int openings = 0;
        ws.onModal(QLatin1String(exam_.form), [&](QWidget* w) {
            auto* f = static_cast<Form*>(w);
            f->show();
            QApplication::setActiveWindow(f);
            if (++openings == 1) {
                f->txtResultDate->setValue(QDateTime(QDate(2026, 12, 22), QTime(14, 5)));
                enter(*f);
                QTest::mouseClick(f->cmdSave, Qt::LeftButton);
                return 0;
            }
            reopened(*f);
            QTest::mouseClick(f->cmdPrint, Qt::LeftButton);
            EXPECT_TRUE(f->isVisible());
            f->close();
            return 0;
        });
        picker->select();
        picker->select();
        EXPECT_EQ(openings, 2);
        EXPECT_EQ(ws.messageTexts(), (QStringList{"Data Successfully Saved.", "Data Successfully Saved."}));
        for (int n = 1; n <= int(pages.size()); ++n) {
            QFile file(pdfFolder + QStringLiteral("/%1.pdf").arg(n));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << n;
            EXPECT_TRUE(file.read(5).startsWith("%PDF"));
        }
        pdfFolder.clear();
    }

    // Today passes the result date's check; tomorrow is refused, empties
    // the picker and keeps the focus there.
    void expectTomorrowRefused()
    {
        open(false, [&](Form& f) {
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
        EXPECT_EQ(results_test::count(ws.db(), "Cardio..tbHrtLogBook"), 0);
    }

    // Saves as a clerk does, with the focus where it is: Alt+S.
    static void saveByShortcut(Form& f)
    {
        QSignalSpy clicked(f.cmdSave, &QAbstractButton::clicked);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
        EXPECT_TRUE(clicked.wait(2000)) << "Alt+S pressed Save";
        QApplication::processEvents();
    }

    // A date typed whole that no calendar has, after a click on the day, is
    // refused as the picker is left and again at Save, the focus kept in the
    // picker and nothing filed. Then, after the refusal of tomorrow, the
    // clerk types only this month, Tabs on and saves: the result is filed
    // on today's day of this year, in the log book and the exam's row.
    void expectTypedDatesFiledAsTyped(const QString& examTable)
    {
        const QDate today = QDate::currentDate();
        const int common = QDate::isLeapYear(today.year()) ? today.year() - 1 : today.year();
        for (const QString& typed : {QStringLiteral("02/29/%1").arg(common), QStringLiteral("0431%1").arg(today.year() - 1)}) {
            SCOPED_TRACE(typed.toStdString());
            ws.clearMessages();
            open(false, [&](Form& f) {
                platform::ui::DatePicker& picker = *f.txtResultDate;
                support::clickOnSection(picker, 1);
                QTest::keyClicks(&picker, typed);
                QTest::keyClick(&picker, Qt::Key_Tab);
                QApplication::processEvents();
                EXPECT_TRUE(picker.hasFocus());
                EXPECT_EQ(picker.text().remove('/'), QString(typed).remove('/')) << "shown as typed";
                saveByShortcut(f);
                EXPECT_TRUE(picker.hasFocus());
            });
            EXPECT_EQ(ws.messageTexts(), QStringList(2, QStringLiteral("Enter result date in 'mm/dd/yyyy' format.")));
            EXPECT_EQ(results_test::count(ws.db(), "Cardio..tbHrtLogBook"), 0);
            EXPECT_EQ(results_test::count(ws.db(), examTable), 0);
        }
        ws.clearMessages();
        open(false, [&](Form& f) {
            platform::ui::DatePicker& picker = *f.txtResultDate;
            picker.setFocus();
            QTest::keyClicks(&picker, today.addDays(1).toString("MMddyyyy"));
            QTest::keyClick(&picker, Qt::Key_Tab);
            QApplication::processEvents();
            ASSERT_TRUE(picker.isEmpty());
            ASSERT_TRUE(picker.hasFocus());
            QTest::keyClicks(&picker, today.toString("MM"));
            EXPECT_EQ(picker.text(), today.toString("MM/dd/yyyy")) << "the clerk sees this year";
            QTest::keyClick(&picker, Qt::Key_Tab);
            QTest::keyClick(&picker, Qt::Key_Tab);
            QApplication::processEvents();
            EXPECT_FALSE(picker.hasFocus());
            saveByShortcut(f);
        });
        EXPECT_EQ(ws.messageTexts(), (QStringList{"Date should not be later than the current date ...", "Data Successfully Saved."}));
        const auto logBook = ws.db().query("SELECT ResultDate FROM Cardio..tbHrtLogBook");
        ASSERT_EQ(logBook.size(), 1);
        EXPECT_EQ(platform::fromDatabase(logBook.first().value(u"ResultDate")).date(), today);
        const auto exam = ws.db().query(QStringLiteral("SELECT ResultDate FROM %1").arg(examTable));
        ASSERT_EQ(exam.size(), 1);
        EXPECT_EQ(platform::fromDatabase(exam.first().value(u"ResultDate")).date(), today);
    }

    // Enter in the picker moves on as Tab does. On a stored result dated
    // 03/15/1995, a date typed after a click on the month that is no date (no
    // such day, a year not typed to its end) is refused as Enter leaves it and
    // again at Save, the focus kept and the stored date still filed; a date
    // typed whole is kept, Enter moves on and the save files it.
    void expectEnterMovesOnAsTab(const QString& examTable)
    {
        const auto filed = [&] {
            QList<QDate> dates;
            for (const QString& table : {QStringLiteral("Cardio..tbHrtLogBook"), examTable}) {
                const auto rows = ws.db().query(QStringLiteral("SELECT ResultDate FROM %1").arg(table));
                for (int r = 0; r < rows.size(); ++r)
                    dates << platform::fromDatabase(rows[r].value(u"ResultDate")).date();
            }
            return dates;
        };
        open(false, [&](Form& f) {
            f.txtResultDate->setValue(QDateTime(QDate(1995, 3, 15), QTime(10, 0)));
            saveByShortcut(f);
        });
        ASSERT_EQ(filed(), QList<QDate>(2, QDate(1995, 3, 15)));
        for (const QString& typed : {QStringLiteral("02/29/2026"), QStringLiteral("12/28/202")}) {
            SCOPED_TRACE(typed.toStdString());
            ws.clearMessages();
            open(true, [&](Form& f) {
                platform::ui::DatePicker& picker = *f.txtResultDate;
                ASSERT_EQ(picker.text(), "03/15/1995");
                support::clickOnSection(picker, 0);
                QTest::keyClicks(&picker, typed);
                QTest::keyClick(&picker, Qt::Key_Return);
                QApplication::processEvents();
                EXPECT_TRUE(picker.hasFocus());
                EXPECT_EQ(picker.text(), typed) << "shown as typed";
                saveByShortcut(f);
                EXPECT_TRUE(picker.hasFocus());
            });
            EXPECT_EQ(ws.messageTexts(), QStringList(2, QStringLiteral("Enter result date in 'mm/dd/yyyy' format.")));
            EXPECT_EQ(filed(), QList<QDate>(2, QDate(1995, 3, 15)));
        }
        ws.clearMessages();
        const QDate yesterday = QDate::currentDate().addDays(-1);
        open(true, [&](Form& f) {
            platform::ui::DatePicker& picker = *f.txtResultDate;
            support::clickOnSection(picker, 0);
            QTest::keyClicks(&picker, yesterday.toString("MM/dd/yyyy"));
            QTest::keyClick(&picker, Qt::Key_Return);
            QApplication::processEvents();
            EXPECT_FALSE(picker.hasFocus()) << "Enter moved on";
            EXPECT_EQ(picker.text(), yesterday.toString("MM/dd/yyyy"));
            saveByShortcut(f);
        });
        EXPECT_EQ(ws.messageTexts(), QStringList{"Data Successfully Saved."});
        EXPECT_EQ(filed(), QList<QDate>(2, yesterday));
    }

    // A stored result of an in-patient, whose admission number has ten
    // digits, with the log book's transaction date holding its time of day:
    // every box of the hospital panel shows its text whole as drawn, its
    // start as much as its end.
    void expectHospitalPanelShowsEveryBoxWhole()
    {
        auto& db = ws.db();
        db.execute("INSERT INTO Build_File..tbCoRoom (RoomID, RoomClassID) VALUES ('ICU-12B', 'A')");
        db.execute("INSERT INTO Patient_Data..tbPatient (IdNum, HospNum, AdmDate, RoomID) VALUES ('2026000123', 'H1', ?, 'ICU-12B')",
                   {QDateTime(QDate(2026, 11, 30), QTime(22, 15))});
        for (const char* table : {"Cardio..tbHrtMaster", "Station..tbNurseCommunicationFile", "Station..tbNurseLogBook"})
            db.execute(QStringLiteral("UPDATE %1 SET IdNum = '2026000123'").arg(QLatin1String(table)));
        open(
            false, [&](Form& f) { QTest::mouseClick(f.cmdSave, Qt::LeftButton); }, "Q1", "2026000123");
        ASSERT_EQ(ws.messageTexts(), QStringList{"Data Successfully Saved."});
        db.execute("UPDATE Cardio..tbHrtLogBook SET TransDate = ?", {QDateTime(QDate(2026, 12, 28), QTime(9, 0))});
        open(
            true,
            [&](Form& f) {
                ASSERT_EQ(f.hospital->txtTransDate->text(), "12/28/2026 09:00:00 AM");
                ASSERT_EQ(f.hospital->txtIdNum->text(), "2026000123");
                ASSERT_EQ(f.hospital->txtAdmDate->text(), "11/30/2026");
                QApplication::processEvents();
                for (QLineEdit* box : f.hospital->template findChildren<QLineEdit*>()) {
                    SCOPED_TRACE(box->objectName().toStdString());
                    ASSERT_FALSE(box->text().isEmpty());
                    ASSERT_EQ(box->cursorPosition(), box->text().size());
                    // The text as drawn: from its first inked column to its last (its
                    // faint edges too), inside the frame, as wide as the whole text.
                    QStyleOptionFrame frame;
                    frame.initFrom(box);
                    frame.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, box);
                    const QRect inside = box->style()->subElementRect(QStyle::SE_LineEditContents, &frame, box).adjusted(1, 1, -1, -1);
                    const QImage drawn = box->grab().toImage();
                    int first = -1, last = -1;
                    for (int x = inside.left(); x <= inside.right(); ++x)
                        for (int y = inside.top(); y <= inside.bottom(); ++y)
                            if (qGray(drawn.pixel(x, y)) < 224) {
                                first = first < 0 ? x : first;
                                last = x;
                                break;
                            }
                    ASSERT_GE(first, 0) << "no text drawn";
                    EXPECT_GE(last - first + 1, box->fontMetrics().tightBoundingRect(box->text()).width() - 1)
                        << box->text().toStdString() << ": part of it is out of view";
                }
            },
            "Q1", "2026000123");
    }

    // The table on the server has the declared columns, in their order.
    void expectTableAsDeclared(const server::exam::Table& table)
    {
        const auto rows = ws.db().query(QStringLiteral("SELECT * FROM %1 WHERE 1 = 0").arg(table.name));
        QStringList declared, actual;
        for (const auto& column : table.columns)
            declared << column.name.toLower();
        for (const QString& column : rows.columns())
            actual << column.toLower();
        EXPECT_EQ(actual, declared);
    }

    support::Workstation ws;
    QStringList printed, pages;
    QString pdfFolder;

private:
    PackageExam exam_;
};

// On the demo's data, with the desk's windows and these forms installed.
class PackageDemoTest : public ::testing::TestWithParam<support::Backend> {
protected:
    PackageDemoTest() : ws(support::onBackend(GetParam(), true))
    {
        results::desk::installDeskWindows();
        results::installCarotidAbdominalForms();
    }
    ~PackageDemoTest() override { results::desk::frmResultEntry::instance().hide(); }
    support::Workstation ws;
};

// The demo's request processed on the result worklist; its picker's lines of
// `letter` chosen; the exam's name of each line chosen, then what `seen`
// reads of the form it opened.
inline QStringList worklistRoad(support::Workstation& ws, const char* requestNum, const QString& letter, const char* form,
                                const std::function<QStringList(QWidget&)>& seen)
{
    QStringList road;
    ws.onModal("frmExamPackages", [&](QWidget* w) {
        auto* picker = static_cast<results::desk::frmExamPackages*>(w);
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
    ws.onModal(QLatin1String(form), [&](QWidget* w) {
        w->show();
        road << seen(*w);
        return 0;
    });
    results::desk::frmResultEntry& worklist = results::desk::frmResultEntry::instance();
    worklist.Form_Load();
    worklist.show();
    for (int r = 1; r < worklist.mfgrdPatient->Rows(); ++r)
        if (worklist.mfgrdPatient->TextMatrix(r, 5) == QLatin1String(requestNum))
            worklist.mfgrdPatient->setCurrentCell(r, 0);
    QTest::keyClick(worklist.mfgrdPatient, Qt::Key_Return);
    return road;
}

} // namespace cerebro_test
