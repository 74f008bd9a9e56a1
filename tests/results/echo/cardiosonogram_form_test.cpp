// The echo cardiosonogram's result form driven as a person drives it: the
// cardiologist's edition choosing page, Doppler page, writer and report; the
// save's calls in their positions; a cardiologist of no edition and every
// failing call leaving nothing behind; the road from the worklist through the
// printed report to the result inquiry; the load, the look-ups, the label and
// the closing.
#include "platform/db/procedures.h"
#include "platform/report/report.h"
#include "platform/report/report_template.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/text_editor.h"
#include "platform/ui/toolbar_button.h"
#include "results/desk/frm_result_entry.h"
#include "results/desk/frm_result_inq.h"
#include "results/echo/frm_echo_cardiosonogram.h"
#include "results/framework/measurement_page.h"
#include "results/framework/result_fixture.h"
#include "results/framework/result_parts.h"
#include "numbered_runs.h"
#include "support/call_recorder.h"
#include "support/failing_procedure.h"
#include "support/save_faults.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using namespace results;
using namespace results::desk;
using results_test::count;
using results_test::one;

// The cases below store these two pointers themselves, so a test can tell the writers apart by
// comparing addresses. A case that spelled the procedure name out as a new literal could fail that
// comparison.
const char* const kMeasurementWriter = "Cardio..sp_HrtExamEchoCardiosonogram";
const char* const kTwoDimensionalWriter = "Cardio..sp_HrtExamEchoCardio_ZUN";

// Q1 of results_test::seedRequest as a 2-D echo with Doppler ("2"), with the
// cardiologists MORALES (M1, measurement page) and ZAMORA (Z1, two-dimensional
// page); SANTOS (R1) reads in no edition.
void seedCardiosonogram(platform::db::Connection& db)
{
    // The base request must exist first: the updates below change its rows and have no WHERE, so
    // they reach every row of the three tables.
    results_test::seedRequest(db);
    db.execute("INSERT INTO Build_File..tbCoHsExam (HsExamID, HSExam, FormType) VALUES ('1', '2-D ECHO PLAIN', 'D'), "
               "('2', '2-D ECHO WITH DOPPLER', 'D'), ('3', '2-D ECHO SCREENING', 'D')");
    db.execute("UPDATE Cardio..tbHrtMaster SET ItemID = '2', FormType = 'D', RevenueID = 'HS'");
    db.execute("UPDATE Station..tbNurseCommunicationFile SET ItemID = '2'");
    db.execute("UPDATE Station..tbNurseLogBook SET ItemID = '2'");
    db.execute("INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName, MiddleName, Title) VALUES "
               "('M1', 'MORALES', 'MARIO', 'DIAZ', 'M.D.'), ('Z1', 'ZAMORA', 'ZENAIDA', 'CRUZ', 'M.D., FPCC')");
    // The edition is kept per form name and reader. SANTOS gets a row for another form on purpose:
    // a look-up that ignored FormName would give R1 an edition here, and the refusal cases would
    // then save.
    db.execute("INSERT INTO Cardio..tbHrtEchoReaderFormat (FormName, ReaderCode, Format) VALUES "
               "('frmEchoCardiosonogram', 'M1', 1), ('frmEchoCardiosonogram', 'Z1', 2), ('frmEchoCardio', 'R1', 1)");
}

// The study value a page box carries: txtMeasure_0 is Measure1.
QString fieldOf(const QString& box)
{
    // Box names count from 0 and study values from 1. For txtMotion_12 the underscore is at index
    // 9, so mid(3, 6) gives "Motion" and 12 + 1 gives "Motion13". The name must have a
    // three-letter prefix and end in an underscore and a number.
    const int cut = box.lastIndexOf(u'_');
    return box.mid(3, cut - 3) + QString::number(box.mid(cut + 1).toInt() + 1);
}

// Fixture for the form on a seeded request, run once per database backend. It answers the doctor
// list and the report viewer by itself; each test registers handlers for the measurement pages it
// needs. Registering a dialog name again replaces the earlier handler, which the tests use to
// change behaviour halfway.
class CardiosonogramFormTest : public ::testing::TestWithParam<support::Backend> {
protected:
    CardiosonogramFormTest() : ws(support::onBackend(GetParam()))
    {
        // Request and doctors go in before any form is opened, as the forms read them while
        // loading.
        seedCardiosonogram(ws.db());
        installCardiosonogramForms();
        platform::report::setReportsFolder(QStringLiteral(QUELLIX_SOURCE_DIR "/Reports"));
        ws.session().gHospitalName = "ST. LUKE OF THE HILLS HOSPITAL";
        ws.session().gHospitalAddress = "12 HILL ROAD, PORT ALDER";
        // The doctor list picks its first match for the name typed.
        ws.onModal("frmSearchList", [](QWidget* w) {
            QTest::keyClick(w->findChild<QLineEdit*>("txtSearch"), Qt::Key_Return);
            return static_cast<QDialog*>(w)->result();
        });
        // Stands in for a person looking at the viewer: it notes which report came up, keeps its
        // plain text and writes it as a PDF. The session's current report is read here, while the
        // viewer is up.
        ws.onModal("frmReportViewer", [this](QWidget* w) {
            printed << ws.session().gReport->name() + " | " + w->windowTitle();
            QTextDocument document;
            document.setHtml(ws.session().gReport->html());
            text = document.toPlainText();
            // The worklist test opens this same echo.pdf again to check the file on disk.
            pages = ws.session().gReport->savePdf(folder.filePath("echo.pdf")).count;
            return 0;
        });
    }
    // The reports folder is set through a free function and so outlives the fixture; it is emptied
    // here to keep this test's path from reaching the next one.
    ~CardiosonogramFormTest() override { platform::report::setReportsFolder({}); }

    // Opens Q1 of patient H1's visit V1 as the worklist (new) or the inquiry
    // (stored) does, with `person` at the form; true when the form stayed open.
    bool open(bool showRecord, const std::function<void(frmEchoCardiosonogram&)>& person)
    {
        // Stays false when the handler never runs, so a form that failed to open reads as closed.
        bool stillOpen = false;
        ws.onModal("frmEchoCardiosonogram", [&](QWidget* w) {
            auto& form = static_cast<frmEchoCardiosonogram&>(*w);
            form.show();
            // Qt gives keyboard focus only inside the active window, so without this the setFocus
            // calls in `person` would have no effect.
            QApplication::setActiveWindow(&form);
            person(form);
            // Must be read before the close below, which hides the form in every case. A save that
            // went through has already closed it and gives false; a refused save gives true.
            stillOpen = form.isVisible();
            form.close();
            return 0;
        });
        // The form is made by its registered name, so installCardiosonogramForms must have run
        // first, as it does in the fixture's constructor.
        auto form = ResultForms::make("frmEchoCardiosonogram");
        openResultForm(*form, {std::nullopt, showRecord, "H1", "V1", "Q1"});
        return stillOpen;
    }

    // Types the cardiologist's name and looks it up by Enter.
    static void readerByEnter(frmEchoCardiosonogram& form, const QString& typed)
    {
        // The box may already hold a name written by the load or an earlier look-up; typing
        // without clearing would add to it.
        form.txtReader->clear();
        form.txtReader->setFocus();
        QTest::keyClicks(form.txtReader, typed);
        QTest::keyClick(form.txtReader, Qt::Key_Return);
    }

    // A page that types into every box the name of the value it carries and
    // confirms with OK; `opened` records which page it was.
    void typeNamesOnPages(QStringList& opened)
    {
        // `page` is copied into each handler while `opened` is held by reference, so the caller's
        // list must live as long as the pages can open.
        for (const char* page : {"frmEcho_Cardiosonogram", "frmEcho_Cardio_ZUN", "frmEcho_Doppler"})
            ws.onModal(page, [&opened, page](QWidget* w) {
                auto& p = static_cast<MeasurementPage&>(*w);
                p.show();
                QApplication::setActiveWindow(&p);
                opened << page;
                for (QLineEdit* box : p.findChildren<QLineEdit*>()) {
                    // Selecting first makes the typing replace what the box holds. Box txtMode_0
                    // ends up with "Mode1", so a value that lands in the wrong argument of the
                    // writer shows by its own text.
                    box->selectAll();
                    QTest::keyClicks(box, fieldOf(box->objectName()));
                }
                // OK is clicked as a person would, and the page's own result goes back to the
                // form, which thereby sees a confirmed page.
                QTest::mouseClick(p.cmdOK, Qt::LeftButton);
                return p.result();
            });
    }

    // Puts the request back to waiting between the rounds of a loop, with the given exam. It
    // removes the rows a save adds, sets the statuses back to "X" and forgets messages and
    // reports, so each round counts only its own. Without it a second round would start from the
    // first one's saved result.
    void resetRequest(const char* exam)
    {
        auto& db = ws.db();
        // Table names cannot be bound as parameters, so they are put into the text; they come only
        // from this fixed list.
        for (const char* table : {"Cardio..tbHrtLogBook", "Cardio..tbhrt_ExamEchoCardiosonogram", "Cardio..tbhrtEchoFormat"})
            db.execute(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
        db.execute("UPDATE Cardio..tbHrtMaster SET RequestStatus = 'X', ItemID = ?", {QString::fromLatin1(exam)});
        db.execute("UPDATE Station..tbNurseCommunicationFile SET RecordStatus = 'X'");
        db.execute("UPDATE Station..tbNurseLogBook SET RecordStatus = 'X'");
        ws.clearMessages();
        printed.clear();
        text.clear();
    }

    // Nothing of a save is left: no log-book row, format or result row, and the request still waits.
    void expectNothingWritten()
    {
        // The statuses are compared with the "X" that resetRequest writes, so that call has to
        // come before the save under test.
        auto& db = ws.db();
        EXPECT_EQ(count(db, "Cardio..tbHrtLogBook"), 0);
        EXPECT_EQ(count(db, "Cardio..tbhrtEchoFormat"), 0);
        EXPECT_EQ(count(db, "Cardio..tbhrt_ExamEchoCardiosonogram"), 0);
        EXPECT_EQ(one(db, "SELECT RequestStatus FROM Cardio..tbHrtMaster"), "X");
        EXPECT_EQ(one(db, "SELECT RecordStatus FROM Station..tbNurseCommunicationFile"), "X");
    }

    // The handlers registered in the constructor fill the three fields after this one whenever a
    // report is shown.
    support::Workstation ws;
    // One entry per report shown, in the form "template name | window title".
    QStringList printed;
    QString text; // the printed report's text
    int pages = 0;
    // Holds the PDF and is deleted from disk together with the fixture.
    QTemporaryDir folder;
};

// The cardiologist and the exam choose the page Next opens, whether the
// Doppler page is offered, the writer that files the result and the report.
TEST_P(CardiosonogramFormTest, TheCardiologistsEditionAndTheExamChoosePageDopplerWriterAndReport)
{
    // Page, writer and report are chosen separately, so each has its own column. MORALES gets the
    // same page and report for exams 1 and 2. For ZAMORA exam 2 adds the Doppler page and its
    // report, exam 1 prints the plain one, and exam 3 is filed by the same writer but prints
    // nothing.
    const struct Case {
        const char* typed; // the cardiologist's name typed; "" leaves none picked
        const char* exam;
        const char* page;  // what Next opens; nullptr: nothing
        bool doppler;
        const char* writer; // nullptr: the save is refused
        const char* printed; // "" when nothing prints
    } cases[] = {
        {"morales", "2", "frmEcho_Cardiosonogram", false, kMeasurementWriter, "EchoCardiography.rpt | 2-D ECHO"},
        {"morales", "1", "frmEcho_Cardiosonogram", false, kMeasurementWriter, "EchoCardiography.rpt | 2-D ECHO"},
        {"zamora", "2", "frmEcho_Cardio_ZUN", true, kTwoDimensionalWriter, "2DEcho_Doppler.rpt | 2-D ECHO"},
        {"zamora", "1", "frmEcho_Cardio_ZUN", false, kTwoDimensionalWriter, "2DEcho_Plain.rpt | 2-D ECHO-PLAIN"},
        {"zamora", "3", "frmEcho_Cardio_ZUN", false, kTwoDimensionalWriter, ""},
        {"santos", "2", nullptr, false, nullptr, ""},
        {"", "2", nullptr, false, nullptr, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " exam " + c.exam);
        resetRequest(c.exam);
        QStringList opened;
        // These handlers replace those of the round before, whose `opened` list is gone. They only
        // note the page and return 0, the value of QDialog::Rejected, so no measurements are
        // confirmed.
        for (const char* page : {"frmEcho_Cardiosonogram", "frmEcho_Cardio_ZUN", "frmEcho_Doppler"})
            ws.onModal(page, [&opened, page](QWidget*) {
                opened << page;
                return 0;
            });
        // Made anew in each round, so the call counts checked below are for one save only. Both
        // writers are watched, to show that the other edition's writer stays silent.
        support::CallRecorder measurement(kMeasurementWriter), twoDimensional(kTwoDimensionalWriter);
        bool dopplerOffered = false;
        const bool stayed = open(false, [&](frmEchoCardiosonogram& form) {
            // With an empty name the look-up is never started, which leaves the form without a
            // cardiologist.
            if (*c.typed)
                readerByEnter(form, QLatin1String(c.typed));
            dopplerOffered = form.cmdNext2->isEnabled();
            QTest::mouseClick(form.cmdNext, Qt::LeftButton);
            // Clicked in every case: a disabled button ignores the click, so the Doppler page must
            // then be missing from `opened`.
            QTest::mouseClick(form.cmdNext2, Qt::LeftButton);
            QTest::mouseClick(form.cmdSavePrint, Qt::LeftButton);
        });
        EXPECT_EQ(dopplerOffered, c.doppler);
        QStringList expectedPages;
        if (c.page)
            expectedPages << c.page;
        if (c.doppler)
            expectedPages << "frmEcho_Doppler";
        EXPECT_EQ(opened, expectedPages);
        // Compares pointers, not text; this works because the cases hold the constants themselves.
        // A null writer matches neither, so both counts must be 0 when the save is refused.
        EXPECT_EQ(measurement.calls.size(), c.writer == kMeasurementWriter ? 1 : 0);
        EXPECT_EQ(twoDimensional.calls.size(), c.writer == kTwoDimensionalWriter ? 1 : 0);
        // An empty string in the case means an empty list, not a list with one empty entry.
        EXPECT_EQ(printed, *c.printed ? QStringList{c.printed} : QStringList());
        if (c.writer) {
            // A successful save closes the form, so open() returns false.
            EXPECT_FALSE(stayed);
            EXPECT_EQ(ws.messageTexts(), QStringList{"Data has been successfully saved."});
            EXPECT_EQ(one(ws.db(), "SELECT RequestStatus FROM Cardio..tbHrtMaster"), "W");
        } else {
            // A result saved without its row would be a lost study; the refusal names the cause that holds.
            EXPECT_TRUE(stayed);
            const QString cause = *c.typed ? "The cardiologist reads in no edition of this form." : "No cardiologist is chosen.";
            EXPECT_EQ(ws.messageTexts(), QStringList{"Data Not Successfully Saved.\n" + cause});
            EXPECT_EQ(ws.messages().front().title, "Message");
            expectNothingWritten();
        }
    }
}

// Every box is given the name of its own value and the procedures' arguments are recorded, so each
// value can be checked at its exact place. The call's order is what counts: two swapped values
// would still save without an error.
TEST_P(CardiosonogramFormTest, SaveSendsTheLogBookTheFormatAndTheEditionsValuesInTheirPositions)
{
    // Each run is the first position counted from 1, the value's name and how many there are. The
    // runs must join without gaps and end at the argument count. For MORALES the last run starts
    // at 76 with 7 values and ends at 82; for ZAMORA 53 and 42 values end at 94.
    const struct {
        const char* typed;
        const char* reader;
        const char* writer;
        int arguments;
        std::vector<echo_test::Numbered> runs;
    } editions[] = {
        {"morales", "M1", kMeasurementWriter, 82,
         {{5, "Measure", 28}, {33, "Normal", 3}, {36, "Simpson", 12}, {48, "Aortic", 7}, {55, "Mitral", 7}, {62, "Tricuspid", 7},
          {69, "Pulmonic", 7}, {76, "Pressure", 7}}},
        {"zamora", "Z1", kTwoDimensionalWriter, 94, {{5, "Mode", 30}, {35, "Motion", 18}, {53, "Doopler", 42}}},
    };
    for (const auto& e : editions) {
        SCOPED_TRACE(e.writer);
        resetRequest("2");
        QStringList opened;
        typeNamesOnPages(opened);
        support::CallRecorder logBook("Cardio..sp_hrtaddlogbook"), format("Cardio..spEchoFormat"), writer(QLatin1String(e.writer));
        QVariant resultDate;
        EXPECT_FALSE(open(false, [&](frmEchoCardiosonogram& form) {
            readerByEnter(form, QLatin1String(e.typed));
            QTest::mouseClick(form.cmdNext, Qt::LeftButton);
            // Only ZAMORA's edition offers the Doppler page for exam 2; for MORALES the button is
            // disabled and there is no second page to fill.
            if (form.cmdNext2->isEnabled())
                QTest::mouseClick(form.cmdNext2, Qt::LeftButton);
            form.txtClinical->setFocus();
            // Both texts carry an apostrophe because the form treats them differently: the
            // clinical text arrives as typed, while the interpretation's apostrophe arrives as a
            // backquote.
            QTest::keyClicks(form.txtClinical, "Patient's dyspnea");
            form.txtInterpretation->setFocus();
            QTest::keyClicks(form.txtInterpretation, "Normal LV's function");
            // Taken before the save, because the form closes on success and is no longer there for
            // the checks below. The log book and the writer must both receive this same value.
            resultDate = form.txtResultDate->Value();
            QTest::mouseClick(form.cmdSave, Qt::LeftButton);
        }));

        ASSERT_EQ(logBook.calls.size(), 1);
        const QVariantList& l = logBook.calls[0];
        // Has to be an ASSERT, as the indexing below would run past the end of a shorter list.
        ASSERT_EQ(l.size(), 12) << "no tail after the reader";
        // Positions 1 to 6. The leading "0" marks a new result; the inquiry test expects "1" there
        // when a stored result is saved again.
        const QStringList before{"0", "H1", "V1", "Q1", "2", "12/20/2026 09:00:00 AM"};
        for (int i = 0; i < before.size(); ++i)
            EXPECT_EQ(l[i].toString(), before[i]) << "log-book position " << i + 1;
        EXPECT_EQ(l[6], resultDate);
        // Nobody touched the date box, so it must still hold the day given by the database server.
        EXPECT_EQ(l[6].toDateTime().date(), ws.db().serverNow().date());
        // Positions 8 to 12: index 7 + i is position i + 8. With the six before and the date at
        // position 7 this makes the twelve arguments checked above.
        const QStringList after{"O", "1001", "D1", "D", e.reader};
        for (int i = 0; i < after.size(); ++i)
            EXPECT_EQ(l[7 + i].toString(), after[i]) << "log-book position " << i + 8;

        ASSERT_EQ(format.calls.size(), 1);
        EXPECT_EQ(format.calls[0], (QVariantList{"Q1", "0", "H1", "V1"}));

        ASSERT_EQ(writer.calls.size(), 1);
        const QVariantList& a = writer.calls[0];
        ASSERT_EQ(a.size(), e.arguments);
        EXPECT_EQ(a[0].toString(), "Q1");
        EXPECT_EQ(a[1], resultDate);
        EXPECT_EQ(a[2].toString(), "Patient's dyspnea") << "the clinical diagnosis as typed";
        EXPECT_EQ(a[3].toString(), "Normal LV`s function");
        // The first four arguments, checked one by one above, are skipped; the runs start at index
        // 4, which is position 5.
        echo_test::expectNumberedRuns(a, 4, e.runs);
    }
}

// A failure at any call of the save, its COMMIT, a busy or a lost server
// included, leaves nothing behind, keeps the form open with what was typed
// and prints nothing.
TEST_P(CardiosonogramFormTest, AFailureAtAnyCallOfTheSaveLeavesNothingAndPrintsNothing)
{
    support::installCommitFault(ws.db());
    // Exactly one of `fail` and `fault` is set. `fail` is a factory and not a ready object,
    // because the failing procedure may be in force only while its own round saves.
    struct Failure {
        QString name;
        std::function<std::unique_ptr<support::FailingProcedure>()> fail; // or a fault of the writer
        std::optional<support::SaveFault> fault;
    };
    std::vector<Failure> failures;
    for (const char* procedure : {"Cardio..sp_hrtaddlogbook", "Cardio..spEchoFormat", kTwoDimensionalWriter,
                                  "Cardio..sp_checknursecommunicationfile", "Cardio..sp_checknurselogbook"})
        failures.push_back({procedure, [procedure] { return std::make_unique<support::FailingProcedure>(procedure); }, std::nullopt});
    // A copy of the registered writer, kept so that each round can put it back after a fault has
    // taken its place.
    const platform::db::Procedure real = *platform::db::findProcedure(kTwoDimensionalWriter);
    for (const support::SaveFault& fault : support::saveFaults(real))
        failures.push_back({QLatin1String(fault.name), nullptr, fault});
    for (const Failure& f : failures) {
        SCOPED_TRACE(f.name.toStdString());
        resetRequest("2");
        QString typed;
        EXPECT_TRUE(open(false, [&](frmEchoCardiosonogram& form) {
            readerByEnter(form, "zamora");
            QTest::keyClicks(form.txtClinical, "Chest pain");
            // Set up only now, after the form has loaded and the cardiologist is found, so that
            // nothing but the save meets the failure. It ends with this handler.
            std::unique_ptr<support::FailingProcedure> failing = f.fail ? f.fail() : nullptr;
            if (f.fault)
                platform::db::registerProcedure(kTwoDimensionalWriter, f.fault->procedure);
            QTest::mouseClick(form.cmdSavePrint, Qt::LeftButton);
            // Put back before the form is left; otherwise the faulty writer would stay registered
            // for the following rounds and tests.
            platform::db::registerProcedure(kTwoDimensionalWriter, real);
            typed = form.txtClinical->toPlainText();
        }));
        EXPECT_EQ(typed, "Chest pain");
        // front() needs an entry, so the round stops here if there is no message. More than one
        // would mean the failure was reported twice.
        ASSERT_EQ(ws.messageTexts().size(), 1);
        EXPECT_TRUE(ws.messageTexts().front().startsWith("Data Not Successfully Saved.")) << ws.messageTexts().front().toStdString();
        // A fault of the writer has a known reason, which must follow on the message's second
        // line. For the failing procedures only the start of the message is fixed.
        if (f.fault) {
            EXPECT_EQ(ws.messageTexts().front(), QStringLiteral("Data Not Successfully Saved.\n") + QLatin1String(f.fault->why));
        }
        EXPECT_TRUE(printed.isEmpty());
        expectNothingWritten();
    }
}

// A clerk picks the waiting echo in the worklist and chooses "EchoAdult"; the
// cardiologist types the study on both pages, and Print/Save files and prints
// it. The result inquiry, told by the registered format, reopens it as stored.
TEST_P(CardiosonogramFormTest, FromTheWorklistThroughThePrintedReportToTheInquiry)
{
    auto& db = ws.db();
    ws.session().gClientName = "ZUNA";
    // This is the only coded value, so Enter in the list opened by cmdList is certain to pick it.
    db.execute("INSERT INTO Build_File..tbcoHSNormalValues (Code, Description, Interpretation) VALUES ('901', 'NORMAL', 'Normal study.')");
    QStringList opened;
    ws.onModal("frmEcho_Cardio_ZUN", [&](QWidget* w) {
        auto& page = static_cast<MeasurementPage&>(*w);
        page.show();
        QApplication::setActiveWindow(&page);
        opened << page.objectName();
        // Types wherever the focus is, without naming a box. This shows that the page starts in
        // its first box and that Enter moves on: 4.8 must end up in Mode1 and 3.1 in Mode2.
        for (const char* value : {"4.8", "3.1"}) {
            QTest::keyClicks(QApplication::focusWidget(), value);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
        QTest::keyClicks(page.findChild<QLineEdit*>("txtMotion_12"), "1.0");
        QTest::mouseClick(page.cmdOK, Qt::LeftButton);
        return page.result();
    });
    ws.onModal("frmEcho_Doppler", [&](QWidget* w) {
        auto& page = static_cast<MeasurementPage&>(*w);
        page.show();
        QApplication::setActiveWindow(&page);
        opened << page.objectName();
        QTest::keyClicks(QApplication::focusWidget(), "0.9 m/s");
        QTest::mouseClick(page.cmdOK, Qt::LeftButton);
        return page.result();
    });
    bool labelBlinked = false;
    ws.onModal("frmEchoCardiosonogram", [&](QWidget* w) {
        auto& form = static_cast<frmEchoCardiosonogram&>(*w);
        form.show();
        QApplication::setActiveWindow(&form);
        EXPECT_EQ(form.patient->txtLname->text(), "CRUZ");
        EXPECT_EQ(form.hospital->txtRequestNum->text(), "Q1");
        EXPECT_EQ(form.txtExamName->text(), "2-D ECHO WITH DOPPLER");
        EXPECT_EQ(form.txtDoctor->text(), "REYES, JOSE MARIA");
        EXPECT_EQ(form.txtReader->text(), "");
        EXPECT_FALSE(form.cmdNext2->isEnabled());
        form.txtReader->setFocus();
        QTest::keyClicks(form.txtReader, "zam");
        // The label keeps blinking while the cardiologist types.
        const QString label = form.labelnext->text();
        // The wait runs the event loop, so the timer can tick between "zam" and "ora". The name
        // must still come out whole, which shows that the ticks do not disturb the typing.
        labelBlinked = QTest::qWaitFor([&] { return form.labelnext->text() != label; }, 2000);
        QTest::keyClicks(form.txtReader, "ora");
        EXPECT_EQ(form.txtReader->text(), "ZAMORA");
        QTest::keyClick(form.txtReader, Qt::Key_Return);
        // The look-up writes no blank after the comma, whereas a name written by the load has one;
        // compare the reopened "ZAMORA, ZENAIDA CRUZ" further down.
        EXPECT_EQ(form.txtReader->text(), "ZAMORA,ZENAIDA CRUZ");
        EXPECT_TRUE(form.cmdNext2->isEnabled());
        QTest::mouseClick(form.cmdNext, Qt::LeftButton);
        QTest::mouseClick(form.cmdNext2, Qt::LeftButton);
        form.txtClinical->setFocus();
        QTest::keyClicks(form.txtClinical, "Rule out RHD");
        QTest::mouseClick(form.cmdList, Qt::LeftButton);
        form.txtInterpretation->setFocus();
        // The coded text is already in the box; from any other cursor position the typed sentence
        // would not follow it.
        form.txtInterpretation->moveCursor(QTextCursor::End);
        QTest::keyClicks(form.txtInterpretation, " Good LV's function.");
        QTest::mouseClick(form.cmdSavePrint, Qt::LeftButton);
        return 0;
    });
    frmResultEntry& worklist = frmResultEntry::instance();
    worklist.Form_Load();
    worklist.show();
    // Row 0 is the grid's heading, so the waiting request is in row 1.
    worklist.mfgrdPatient->setCurrentCell(1, 0);
    // Must be queued before the key press below: the open menu keeps control in its own event
    // loop, and the timer fires inside that loop to choose the entry. Queued afterwards, it would
    // come too late.
    QTimer::singleShot(0, [&worklist] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_EQ(menu, worklist.mnuEchoFormat);
        menu->setActiveAction(worklist.mnuEchoAdult);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    QTest::keyClick(worklist.mfgrdPatient, Qt::Key_Return);
    // The worklist is a shared instance that outlives the test, so it is hidden before going on.
    worklist.hide();

    EXPECT_EQ(opened, (QStringList{"frmEcho_Cardio_ZUN", "frmEcho_Doppler"}));
    EXPECT_TRUE(labelBlinked);
    EXPECT_EQ(ws.messageTexts(), QStringList{"Data has been successfully saved."});
    EXPECT_EQ(one(db, "SELECT RequestStatus FROM Cardio..tbHrtMaster"), "W");
    EXPECT_EQ(one(db, "SELECT RecordStatus FROM Station..tbNurseCommunicationFile"), "W");
    EXPECT_EQ(one(db, "SELECT COUNT(*) FROM Station..tbNurseLogBook WHERE RecordStatus = 'W' AND ResultBy = '1001'"), "1");
    EXPECT_EQ(one(db, "SELECT EchoFormat || '/' || HospNum || '/' || IdNum FROM Cardio..tbhrtEchoFormat WHERE RequestNum = 'Q1'"), "0/H1/V1");
    EXPECT_EQ(one(db, "SELECT Mode1 || '/' || Mode2 || '/' || Motion13 || '/' || Doopler1 FROM Cardio..tbhrt_ExamEchoCardiosonogram"),
              "4.8/3.1/1.0/0.9 m/s");
    // The backquote is only the stored form of the apostrophe: the printed text checked below
    // reads "LV's" again.
    EXPECT_EQ(one(db, "SELECT Interpretation FROM Cardio..tbhrt_ExamEchoCardiosonogram"), "Normal study. Good LV`s function.");
    EXPECT_EQ(printed, QStringList{"2DEcho_Doppler.rpt | 2-D ECHO"});
    for (const char* printedText : {"2-D ECHOCARDIOGRAPHY WITH DOPPLER STUDY", "ST. LUKE OF THE HILLS HOSPITAL", "12 HILL ROAD, PORT ALDER",
                             "CRUZ, PEDRO LIM", "Rule out RHD", "LVEDD", "4.8", "WM Score:", "1.0", "Maximum Velocity (m/sec)",
                             "0.9 m/s", "Good LV's function.", "ZENAIDA CRUZ ZAMORA, M.D., FPCC"})
        EXPECT_TRUE(text.contains(QLatin1String(printedText))) << printedText;
    EXPECT_GE(pages, 1);
    // This is the file the viewer's handler wrote; every PDF starts with these bytes.
    QFile pdf(folder.filePath("echo.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5).startsWith("%PDF"));

    // The inquiry's menu offers the adult form only; the stored result
    // reopens with every value as saved, and a second save touches no status.
    ws.clearMessages();
    // The first save moved the status to "W". Set back to "X", it would show if the second save
    // changed it again.
    db.execute("UPDATE Cardio..tbHrtMaster SET RequestStatus = 'X'");
    // Made after the first save, so it sees only the call of the second one.
    support::CallRecorder logBook("Cardio..sp_hrtaddlogbook");
    QStringList reopened;
    bool dopplerOffered = false;
    ws.onModal("frmEchoCardiosonogram", [&](QWidget* w) {
        auto& form = static_cast<frmEchoCardiosonogram&>(*w);
        form.show();
        QApplication::setActiveWindow(&form);
        dopplerOffered = form.cmdNext2->isEnabled();
        // Measure1 belongs to the other edition's page and was never filled, so it must come back
        // empty.
        reopened << form.txtDoctor->text() << form.txtReader->text() << form.txtClinical->toPlainText() << form.txtInterpretation->Text()
                 << form.study().studyField("Mode2") << form.study().studyField("Motion13") << form.study().studyField("Doopler1")
                 << form.study().studyField("Measure1");
        QTest::mouseClick(form.cmdSave, Qt::LeftButton);
        return 0;
    });
    frmResultInq list;
    list.setPatHospNum("H1");
    list.setCashPatient("N");
    ASSERT_TRUE(list.Load());
    list.show();
    // Starts at the value that fails the check below, so a menu that never opened cannot pass
    // unnoticed.
    bool pediatricOffered = true;
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_EQ(menu, list.mnuEchoFormat);
        pediatricOffered = list.mnuEchoPedia->isEnabled();
        menu->setActiveAction(list.mnuEchoAdult);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    list.ssdbgrdExams->setCurrentCell(1, 1);
    // Moving the current cell by code sends no Click, so the signal the form listens to is emitted
    // by hand.
    emit list.ssdbgrdExams->Click();
    QTest::mouseClick(list.tlbView, Qt::LeftButton);
    EXPECT_FALSE(pediatricOffered);
    EXPECT_TRUE(dopplerOffered);
    EXPECT_EQ(reopened, (QStringList{"REYES, JOSE MARIA", "ZAMORA, ZENAIDA CRUZ", "Rule out RHD", "Normal study. Good LV`s function.", "3.1",
                                     "1.0", "0.9 m/s", ""}));
    ASSERT_EQ(logBook.calls.size(), 1);
    EXPECT_EQ(logBook.calls[0][0].toString(), "1");
    EXPECT_EQ(ws.messageTexts(), QStringList{"Data has been successfully saved."});
    EXPECT_EQ(one(db, "SELECT RequestStatus FROM Cardio..tbHrtMaster"), "X") << "a stored result's save leaves the status";
    // Saving again must not add a second format row for the request.
    EXPECT_EQ(count(db, "Cardio..tbhrtEchoFormat"), 1);
}

// A stored result without its log-book row still shows its study; the
// look-ups write their names without the load's blank; the coded list adds
// behind the interpretation; the label spells its text out tick by tick;
// Cancel asks, the close box does not.
TEST_P(CardiosonogramFormTest, LoadLookUpsCodedListLabelAndClosing)
{
    auto& db = ws.db();
    // Written straight into the table so the load meets what a save would not store: a true
    // apostrophe, which must show as a backquote, and a NULL, which must show as empty text.
    // Doopler42 is the last value of its run.
    db.execute("INSERT INTO Cardio..tbhrt_ExamEchoCardiosonogram (requestnum, ResultDate, Clinical, Interpretation, Measure1, Measure3, Doopler42) "
               "VALUES ('Q1', ?, 'CAD', 'It''s normal', '4.8', NULL, '0.3')",
               {QDateTime(QDate(2026, 12, 22), QTime(11, 15))});
    open(true, [&](frmEchoCardiosonogram& form) {
        EXPECT_EQ(form.txtResultDate->Value().toDateTime(), QDateTime(QDate(2026, 12, 22), QTime(11, 15)));
        EXPECT_EQ(form.txtClinical->toPlainText(), "CAD");
        EXPECT_EQ(form.txtInterpretation->Text(), "It`s normal");
        EXPECT_EQ(form.study().studyField("Measure1"), "4.8");
        EXPECT_EQ(form.study().studyField("Measure3"), "");
        EXPECT_EQ(form.study().studyField("Doopler42"), "0.3");
        EXPECT_EQ(form.txtExamName->text(), "") << "no log-book row, no header";
        EXPECT_EQ(form.txtDoctor->text(), "");
        EXPECT_EQ(form.txtReader->text(), "");
    });

    // The text has character 236 before its first line break and ends with a line break. The form
    // drops the first pair and keeps the last break, so the two words are joined: "Left
    // ventricularhypertrophy." and a new line.
    db.execute("INSERT INTO Build_File..tbcoHSNormalValues (Code, Description, Interpretation) VALUES ('901', 'LVH', ?)",
               {QString("Left ventricular") + QChar(236) + "\nhypertrophy.\n"});
    // The request's attending doctor has no middle name: the name the load
    // wrote is found again by Enter.
    db.execute("UPDATE Cardio..tbHrtMaster SET DoctorID = 'R1'");
    QStringList searched;
    int pick = 0;
    ws.onModal("frmSearchList", [&](QWidget* w) {
        auto* search = w->findChild<QLineEdit*>("txtSearch");
        // Notes the key each list was opened with, before anything is typed.
        searched << search->text();
        // `pick` counts the lists from 0, so the fourth one is left without a choice. That is the
        // second look-up of ZAMORA; the two after it belong to cmdList.
        if (pick++ == 3)
            return int(QDialog::Rejected); // closed without a pick
        QTest::keyClick(search, Qt::Key_Return);
        return static_cast<QDialog*>(w)->result();
    });
    EXPECT_FALSE(open(false, [&](frmEchoCardiosonogram& form) {
        // The blank at the end is where the missing middle name would stand. The key handed to the
        // list has lost it: "SANTOS, ANA".
        EXPECT_EQ(form.txtDoctor->text(), "SANTOS, ANA ");
        form.txtDoctor->setFocus();
        QTest::keyClick(form.txtDoctor, Qt::Key_Return);
        EXPECT_EQ(form.txtDoctor->text(), "SANTOS,ANA ");
        // Enter in the empty box opens the list with an empty key.
        form.txtReader->setFocus();
        QTest::keyClick(form.txtReader, Qt::Key_Return);
        // An empty key lists every doctor and Enter takes the first, MORALES, whose edition has no
        // Doppler page.
        EXPECT_EQ(form.txtReader->text(), "MORALES,MARIO DIAZ");
        EXPECT_FALSE(form.cmdNext2->isEnabled());
        form.txtReader->setText("ZAMORA");
        QTest::mouseClick(form.cmdReader, Qt::LeftButton);
        EXPECT_TRUE(form.cmdNext2->isEnabled());
        // A list left without a pick changes nothing.
        form.txtReader->setText("ZAMORA");
        QTest::mouseClick(form.cmdReader, Qt::LeftButton);
        EXPECT_EQ(form.txtReader->text(), "ZAMORA");
        EXPECT_TRUE(form.cmdNext2->isEnabled());

        QTest::mouseClick(form.cmdList, Qt::LeftButton);
        QTest::mouseClick(form.cmdList, Qt::LeftButton);
        EXPECT_EQ(form.txtInterpretation->Text(), "Left ventricularhypertrophy.\nLeft ventricularhypertrophy.\n");

        // With the timer stopped only the direct calls below move the label, so the steps can be
        // counted.
        form.tmrLight->stop();
        QStringList shown;
        for (int tick = 0; tick < 15; ++tick) {
            form.tmrLight_Timer();
            shown << form.labelnext->text();
        }
        // The first tick blanks the label and ticks 2 to 13 add one character each, up to the
        // twelve of "Next Form...". Tick 14 holds the full text and tick 15 starts again at "N"
        // without a blank step.
        EXPECT_EQ(shown, (QStringList{"", "N", "Ne", "Nex", "Next", "Next ", "Next F", "Next Fo", "Next For", "Next Form", "Next Form.",
                                      "Next Form..", "Next Form...", "Next Form...", "N"}));

        // Answers the two questions in order: No keeps the form and its contents, Yes closes it,
        // so open() returns false.
        ws.answerMessages({platform::ui::vbNo, platform::ui::vbYes});
        QTest::mouseClick(form.cmdexit, Qt::LeftButton);
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(form.txtReader->text(), "ZAMORA");
        QTest::mouseClick(form.cmdexit, Qt::LeftButton);
    }));
    // In order: the attending doctor, the empty cardiologist box, ZAMORA twice, and the two coded
    // lists, which open without a key.
    EXPECT_EQ(searched, (QStringList{"SANTOS, ANA", "", "ZAMORA", "ZAMORA", "", ""}));
    EXPECT_EQ(ws.messageTexts(), (QStringList{"Changes will be ignored! Do you wish to exit?", "Changes will be ignored! Do you wish to exit?"}));
    EXPECT_EQ(ws.messages().front().title, "Warning");
    EXPECT_EQ(count(db, "Cardio..tbHrtLogBook"), 0);

    // The close box asks nothing.
    ws.clearMessages();
    EXPECT_FALSE(open(false, [](frmEchoCardiosonogram& form) { form.close(); }));
    EXPECT_TRUE(ws.messageTexts().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Backends, CardiosonogramFormTest, ::testing::ValuesIn(support::backends()), support::backendName);

// The demo's two waiting 2-D echoes, processed on the worklist at ZUNA as
// "EchoAdult", open this form on their requests; its wall-motion reader is
// offered the Doppler page for the Doppler exam only.
class CardiosonogramDemoTest : public ::testing::TestWithParam<support::Backend> {
protected:
    // Nothing is seeded here; the test uses the rows the workstation brings along when opened with
    // the second argument.
    CardiosonogramDemoTest() : ws(support::onBackend(GetParam(), true))
    {
        installCardiosonogramForms();
        ws.session().gClientName = "ZUNA";
    }
    // Done in the destructor so that the shared worklist is hidden even when a failed ASSERT ends
    // the test early.
    ~CardiosonogramDemoTest() override { frmResultEntry::instance().hide(); }
    support::Workstation ws;
};

TEST_P(CardiosonogramDemoTest, TheWorklistsTwoDimensionalEchoesReachTheForm)
{
    QStringList road;
    ws.onModal("frmEchoCardiosonogram", [&](QWidget* w) {
        auto& form = static_cast<frmEchoCardiosonogram&>(*w);
        form.show();
        QApplication::setActiveWindow(&form);
        form.txtReader->setFocus();
        // A code is typed here instead of a last name; the box must still end up with the doctor's
        // full name.
        QTest::keyClicks(form.txtReader, "0010");
        QTest::keyClick(form.txtReader, Qt::Key_Return);
        road << form.hospital->txtRequestNum->text() + " " + form.txtExamName->text() + " " + form.txtReader->text() +
                    (form.cmdNext2->isEnabled() ? " with Doppler page" : "");
        // The form is left without a save, so the first request's status is not changed before the
        // second is opened.
        return 0;
    });
    frmResultEntry& worklist = frmResultEntry::instance();
    worklist.Form_Load();
    worklist.show();
    for (const char* request : {"CS000001", "CS000002"})
        for (int r = 1; r < worklist.mfgrdPatient->Rows(); ++r)
            if (worklist.mfgrdPatient->TextMatrix(r, 5) == QLatin1String(request)) {
                // Column 5 holds the request number. The row is searched for, so the test does not
                // depend on the grid's order.
                worklist.mfgrdPatient->setCurrentCell(r, 0);
                // A new timer for each opening, queued before the key press so that it fires while
                // the menu is up.
                QTimer::singleShot(0, [&worklist] {
                    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                    ASSERT_EQ(menu, worklist.mnuEchoFormat);
                    menu->setActiveAction(worklist.mnuEchoAdult);
                    QTest::keyClick(menu, Qt::Key_Return);
                });
                QTest::keyClick(worklist.mfgrdPatient, Qt::Key_Return);
            }
    EXPECT_EQ(road, (QStringList{"CS000001 2-D ECHO PLAIN NAVARRO,ELENA SY", "CS000002 2-D ECHO WITH DOPPLER NAVARRO,ELENA SY with Doppler page"}));
}

INSTANTIATE_TEST_SUITE_P(Backends, CardiosonogramDemoTest, ::testing::ValuesIn(support::backends()), support::backendName);

} // namespace
