// The client hospitals' echo editions, opened through the registry as an
// opener would (nothing in the program opens them): the one-page edition on
// the cardiosonogram's measurement page and writer, and the edition with its
// own page and row. The save's calls in their positions; every failing call
// leaving nothing behind; the road through the printed report to the stored
// result; the page handing back only to the form that opened it; the load,
// the look-ups, the coded list, the label and the closing.
#include "platform/db/procedures.h"
#include "platform/report/report.h"
#include "platform/report/report_template.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/text_editor.h"
#include "platform/ui/toolbar_button.h"
#include "results/echo/frm_echo_cardio_mosk.h"
#include "results/echo/frm_echo_cardio_zun.h"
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
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using namespace results;
using results_test::count;
using results_test::one;

// The registry and the modal handlers find forms and pages by these strings, so a changed letter
// here makes the look-up miss and not the comparison fail.
const char* const kZun = "frmEchoCardio_ZUN";
const char* const kMosk = "frmEchoCardio_MOSK";
const char* const kZunPage = "frmEcho_Cardiosonogram";
const char* const kMoskPage = "frmEcho_Cardio_MOSK";
const char* const kZunWriter = "Cardio..sp_HrtExamEchoCardiosonogram";
const char* const kMoskWriter = "Cardio..sp_HrtExamEchoCardio_MOSK";

// The edition's names: its form, page, writer, result table and report.
struct Edition {
    const char* form;
    const char* page;
    const char* writer;
    const char* table;
    const char* report;
};
// The loops over this table run the one-page edition first. Both file request Q1 but keep their
// studies in separate result tables, so neither round finds the other's study.
const Edition kEditions[] = {
    {kZun, kZunPage, kZunWriter, "Cardio..tbhrt_ExamEchoCardiosonogram", "EchoCardiography.rpt"},
    {kMosk, kMoskPage, kMoskWriter, "CARDIO..tbHrt_ExamEchoCardio_MOSK", "2DEcho_Doppler_MOSK.rpt"},
};

// What a person types into a page box to tell it apart: the one-page
// edition's boxes take the value's name (Measure1), the five-character boxes
// of the edition with its own page its first letter and number (M1, V1, D1).
QString typedInto(const QString& field, const char* page)
{
    // Wrapped in QLatin1String so that the text is compared and not the address of the pointer.
    if (QLatin1String(page) == QLatin1String(kZunPage))
        return field;
    // Counts the digits behind the last character that is not one: Doppler46 has 9 characters and
    // its last letter at index 6, so 9 - 6 - 1 = 2 and the box gets D46, short enough for five
    // characters.
    const int digits = int(field.size() - field.lastIndexOf(QRegularExpression(QStringLiteral("\\D"))) - 1);
    return field.left(1) + field.right(digits);
}

// Runs once per database backend. Each test gets a fresh workstation with request Q1 seeded, and
// drives the forms through modal handlers: a handler is registered first and runs when the form or
// page of that name opens.
class ClientEchoTest : public ::testing::TestWithParam<support::Backend> {
protected:
    ClientEchoTest() : ws(support::onBackend(GetParam()))
    {
        auto& db = ws.db();
        // Has to come before the updates below, which change the rows it seeds.
        results_test::seedRequest(db);
        // The catalogue says form type D while the request is set to X just below, so the log-book
        // test can tell which of the two letters the save sends.
        db.execute("INSERT INTO Build_File..tbCoHsExam (HsExamID, HSExam, FormType) VALUES ('EC1', '2-D ECHO WITH DOPPLER', 'D')");
        db.execute("UPDATE Cardio..tbHrtMaster SET ItemID = 'EC1', FormType = 'X'");
        // The ward copies get the same item as the request and the catalogue row, since the saves
        // are expected to mark them too.
        db.execute("UPDATE Station..tbNurseCommunicationFile SET ItemID = 'EC1'");
        db.execute("UPDATE Station..tbNurseLogBook SET ItemID = 'EC1'");
        // The reader the tests pick. The title is needed for the printed signature, which ends in
        // M.D., FPCC.
        db.execute("INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName, MiddleName, Title) VALUES "
                   "('M1', 'MORALES', 'MARIO', 'DIAZ', 'M.D., FPCC')");
        // Puts the editions into the registry; without it ResultForms::make in open() has no form
        // to give.
        installClientEchoForms();
        // The folder is a setting of the whole process and outlives the fixture, which is why the
        // destructor sets it back to empty.
        platform::report::setReportsFolder(QStringLiteral(QUELLIX_SOURCE_DIR "/Reports"));
        // Both lines are looked for in the printed text later on.
        ws.session().gHospitalName = "ST. LUKE OF THE HILLS HOSPITAL";
        ws.session().gHospitalAddress = "12 HILL ROAD, PORT ALDER";
        // The doctor list picks its first match for the name typed.
        ws.onModal("frmSearchList", [](QWidget* w) {
            QTest::keyClick(w->findChild<QLineEdit*>("txtSearch"), Qt::Key_Return);
            return static_cast<QDialog*>(w)->result();
        });
        // Stands in for the person at the viewer. It must read the report here, while the viewer
        // is open: the HTML is turned into plain text so that words can be searched without
        // markup, and the PDF goes to the test's own folder.
        ws.onModal("frmReportViewer", [this](QWidget* w) {
            // Adds to the list on each print, while text and pdfPages keep just the latest one. An
            // empty list therefore proves that nothing was printed.
            printed << ws.session().gReport->name() + " | " + w->windowTitle();
            QTextDocument document;
            document.setHtml(ws.session().gReport->html());
            text = document.toPlainText();
            pdfPages = ws.session().gReport->savePdf(folder.filePath("echo.pdf")).count;
            return 0;
        });
    }
    ~ClientEchoTest() override { platform::report::setReportsFolder({}); }

    // Sets the four inputs by name, in the opener's order, and shows the
    // form on Q1 of patient H1's visit V1 with `person` at it; true when the
    // form stayed open.
    bool open(const char* form, bool showRecord, const std::function<void(ClientEchoForm&)>& person)
    {
        // Set inside the handler, so it also stays false when the form never opens.
        bool stillOpen = false;
        ws.onModal(QLatin1String(form), [&](QWidget* w) {
            auto& f = static_cast<ClientEchoForm&>(*w);
            f.show();
            // Keyboard focus needs an active window; without this the typed keys and focusWidget()
            // would not reach the form's boxes.
            QApplication::setActiveWindow(&f);
            person(f);
            // Read before the close below, which would hide the form in any case. A save that
            // succeeded has closed it by now, a refused one has not.
            stillOpen = f.isVisible();
            f.close();
            return 0;
        });
        auto made = ResultForms::make(QLatin1String(form));
        // An EXPECT with an if behind it, because an ASSERT returns without a value and cannot be
        // used in a function that returns bool.
        EXPECT_NE(made, nullptr) << form;
        if (made)
            openResultForm(*made, {std::nullopt, showRecord, "H1", "V1", "Q1"});
        return stillOpen;
    }

    // The page answered by a person typing into every box what tells it
    // apart, then OK.
    void typeIntoEveryBox(const char* page)
    {
        // Only registers the answer; the typing happens when the form's Next button opens the
        // page. The handler keeps the pointer, so the name must outlive it, as the string
        // constants do.
        ws.onModal(QLatin1String(page), [page](QWidget* w) {
            auto& p = static_cast<MeasurementPage&>(*w);
            p.show();
            QApplication::setActiveWindow(&p);
            // Walks the page's own layout, so a box added there is filled without a change here.
            for (const PageBox& b : p.layout().boxes) {
                QLineEdit* box = p.box(b.array, b.index);
                // Selected first so that the typed text replaces what the box holds.
                box->selectAll();
                QTest::keyClicks(box, typedInto(b.field, page));
            }
            QTest::mouseClick(p.cmdOK, Qt::LeftButton);
            return p.result();
        });
    }

    // Looks a reader up the way a person does. Enter opens the search list, so the frmSearchList
    // handler in force decides what ends up in the box.
    static void readerByEnter(ClientEchoForm& form, const QString& typed)
    {
        // Emptied first, so the search key is exactly what is typed and holds nothing of an
        // earlier name.
        form.txtReader->clear();
        form.txtReader->setFocus();
        QTest::keyClicks(form.txtReader, typed);
        QTest::keyClick(form.txtReader, Qt::Key_Return);
    }

    // Does not clear the box: the keys go in at the cursor, beside any text already there.
    static void typeInto(QWidget* box, const QString& typed)
    {
        box->setFocus();
        QTest::keyClicks(box, typed);
    }

    // Counts whole tables and expects the statuses at their starting X, so it holds only where no
    // earlier save of the same test has gone through.
    void expectNothingWritten(const Edition& e)
    {
        auto& db = ws.db();
        EXPECT_EQ(count(db, "Cardio..tbHrtLogBook"), 0);
        EXPECT_EQ(count(db, QLatin1String(e.table)), 0);
        EXPECT_EQ(one(db, "SELECT RequestStatus FROM Cardio..tbHrtMaster"), "X");
        EXPECT_EQ(one(db, "SELECT RecordStatus FROM Station..tbNurseCommunicationFile"), "X");
        // Two is the number of seeded ward log rows; a successful save marks one of them, so even
        // a single marked row shows here.
        EXPECT_EQ(one(db, "SELECT COUNT(*) FROM Station..tbNurseLogBook WHERE RecordStatus = 'X'"), "2");
    }

    support::Workstation ws;
    // One entry per report shown, as "report file | window title".
    QStringList printed;
    QString text; // the printed report's text
    int pdfPages = 0;
    // Holds the PDF and is removed together with the test.
    QTemporaryDir folder;
};

// A first result of each edition: the log book's twelve values, the
// edition's writer with every value in its place, the request and its ward
// copies marked; apostrophes as each edition keeps them.
TEST_P(ClientEchoTest, FirstSaveSendsTheLogBookAndTheEditionsValuesInTheirPositions)
{
    const struct {
        const char* form;
        const char* page;
        const char* writer;
        int arguments;
        // Both editions send the clinical text with its apostrophe. The edition with its own page
        // changes it to a backtick in the interpretation alone, and leaves it in the tape number
        // and the previous echo.
        QStringList head; // positions 3 onwards before the study
        // First position, prefix and length of each run. The runs join without a gap: Measure
        // starts at 5 and has 28 values, so Normal starts at 33; Pressure starts at 76 and its 7
        // values end at 82, the writer's argument count.
        std::vector<echo_test::Numbered> runs;
        // Pins the ends of the runs by hand, apart from the run check: D starts at 55 and its 49th
        // value lands on 55 + 48 = 103. V18 and V19 are here because Enter visits V19 to V24
        // before V1, while the writer takes them in number order.
        std::vector<std::pair<int, const char*>> singledOut; // position, value
    } cases[] = {
        {kZun, kZunPage, kZunWriter, 82, {"Patient's dyspnea", "Normal LV's function"},
         {{5, "Measure", 28}, {33, "Normal", 3}, {36, "Simpson", 12}, {48, "Aortic", 7}, {55, "Mitral", 7}, {62, "Tricuspid", 7},
          {69, "Pulmonic", 7}, {76, "Pressure", 7}},
         {}},
        {kMosk, kMoskPage, kMoskWriter, 103, {"T'12", "Echo '25", "Patient's dyspnea", "Normal LV`s function"},
         {{7, "M", 24}, {31, "V", 24}, {55, "D", 49}},
         {{7, "M1"}, {22, "M16"}, {23, "M17"}, {30, "M24"}, {31, "V1"}, {48, "V18"}, {49, "V19"}, {54, "V24"}, {55, "D1"}, {99, "D45"},
          {100, "D46"}, {103, "D49"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        auto& db = ws.db();
        // Both rounds file the same request, so the first round's log-book row and its W marks are
        // taken back; otherwise the second round's checks could pass on what the first one left.
        db.execute("DELETE FROM Cardio..tbHrtLogBook");
        db.execute("UPDATE Cardio..tbHrtMaster SET RequestStatus = 'X'");
        db.execute("UPDATE Station..tbNurseCommunicationFile SET RecordStatus = 'X'");
        // ResultBy is emptied too, so the count of rows signed by 1001 is earned anew in each
        // round.
        db.execute("UPDATE Station..tbNurseLogBook SET RecordStatus = 'X', ResultBy = NULL");
        ws.clearMessages();
        typeIntoEveryBox(c.page);
        // Made inside the loop and before the form opens, so each round counts its own calls from
        // zero.
        support::CallRecorder logBook("Cardio..sp_hrtaddlogbook"), writer(QLatin1String(c.writer));
        QVariant resultDate;
        EXPECT_FALSE(open(c.form, false, [&](ClientEchoForm& form) {
            readerByEnter(form, "morales");
            QTest::mouseClick(form.cmdNext, Qt::LeftButton);
            // Only this edition has the tape and previous-echo boxes; for the other the cast gives
            // null and the step is passed over.
            if (auto* mosk = qobject_cast<frmEchoCardio_MOSK*>(&form)) {
                typeInto(mosk->txtTapeNum, "T'12");
                typeInto(mosk->txtPrevious, "Echo '25");
            }
            typeInto(form.txtClinical, "Patient's dyspnea");
            typeInto(form.txtInterpretation, "Normal LV's function");
            // Taken before the save, while the form is still there. The log book and the writer
            // must both carry this same value.
            resultDate = form.txtResultDate->Value();
            QTest::mouseClick(form.cmdSave, Qt::LeftButton);
        }));

        // An ASSERT, because the next line reads the first call and would run off an empty list.
        ASSERT_EQ(logBook.calls.size(), 1);
        const QVariantList& l = logBook.calls[0];
        ASSERT_EQ(l.size(), 12) << "no tail after the reader";
        // Positions 1 to 6. The leading "0" is the mode of a first save; a stored result is saved
        // with "1".
        const QStringList before{"0", "H1", "V1", "Q1", "EC1", "12/20/2026 09:00:00 AM"};
        for (int i = 0; i < before.size(); ++i)
            EXPECT_EQ(l[i].toString(), before[i]) << "log-book position " << i + 1;
        EXPECT_EQ(l[6], resultDate);
        // Only the day is compared, as the server's clock has moved on since the form opened.
        EXPECT_EQ(l[6].toDateTime().date(), db.serverNow().date()) << "a new result is dated by the server";
        // The catalogue's letter, not the request's.
        const QStringList after{"O", "1001", "D1", "D", "M1"};
        // Starts at index 7 because index 6, the result date, is checked above. The last value,
        // position 12, is the reader's id M1.
        for (int i = 0; i < after.size(); ++i)
            EXPECT_EQ(l[7 + i].toString(), after[i]) << "log-book position " << i + 8;

        ASSERT_EQ(writer.calls.size(), 1);
        const QVariantList& a = writer.calls[0];
        // Fixes the count before the positions below are read by index.
        ASSERT_EQ(a.size(), c.arguments);
        EXPECT_EQ(a[0].toString(), "Q1");
        EXPECT_EQ(a[1], resultDate);
        // The head follows the request number and the result date, so entry i sits at index 2 + i:
        // the interpretation of the second edition, entry 3, is a[5], position 6.
        for (int i = 0; i < c.head.size(); ++i)
            EXPECT_EQ(a[2 + i].toString(), c.head[i]) << "position " << i + 3;
        // The second value is the number of arguments in front of the runs: 2 + 2 = 4 for the
        // one-page edition and 2 + 4 = 6 for the other.
        echo_test::expectNumberedRuns(a, 2 + int(c.head.size()), c.runs);
        for (const auto& [position, value] : c.singledOut)
            EXPECT_EQ(a.value(position - 1).toString(), value) << "position " << position;

        EXPECT_EQ(ws.messageTexts(), QStringList{"Data has been successfully saved."});
        EXPECT_EQ(ws.messages().front().title, "Message");
        EXPECT_EQ(one(db, "SELECT RequestStatus FROM Cardio..tbHrtMaster"), "W");
        EXPECT_EQ(one(db, "SELECT RecordStatus FROM Station..tbNurseCommunicationFile"), "W");
        // Of the two ward log rows just one is marked and signed by the user.
        EXPECT_EQ(one(db, "SELECT COUNT(*) FROM Station..tbNurseLogBook WHERE RecordStatus = 'W' AND ResultBy = '1001'"), "1");
    }
}

// A failure at any call of either edition's save, its COMMIT, a busy or a
// lost server included, leaves nothing behind, keeps the form open with what
// was typed and prints nothing.
TEST_P(ClientEchoTest, AFailureAtAnyCallOfTheSaveLeavesNothingAndPrintsNothing)
{
    support::installCommitFault(ws.db());
    for (const Edition& e : kEditions) {
        // One way to break the save, with one of the last two members set: a procedure made to
        // fail by name, or a fault that brings a replacement for the writer and the reason
        // expected in the message.
        struct Failure {
            QString name;
            const char* procedure;
            std::optional<support::SaveFault> fault;
        };
        std::vector<Failure> failures;
        // The log book, the study and the two ward copies. A failure at a later one shows whether
        // the calls before it are undone.
        for (const char* procedure : {"Cardio..sp_hrtaddlogbook", e.writer, "Cardio..sp_checknursecommunicationfile", "Cardio..sp_checknurselogbook"})
            failures.push_back({QLatin1String(procedure), procedure, std::nullopt});
        // A copy and not a pointer, because the registry's entry is replaced during the rounds.
        // The faults are built from this copy and it is put back after each click.
        const platform::db::Procedure real = *platform::db::findProcedure(QLatin1String(e.writer));
        for (const support::SaveFault& fault : support::saveFaults(real))
            failures.push_back({QLatin1String(fault.name), nullptr, fault});
        for (const Failure& f : failures) {
            SCOPED_TRACE(std::string(e.form) + " " + f.name.toStdString());
            ws.clearMessages();
            printed.clear();
            QString typed;
            EXPECT_TRUE(open(e.form, false, [&](ClientEchoForm& form) {
                typeInto(form.txtClinical, "Chest pain");
                // Lives to the end of this lambda, so the failure is in force during the click. It
                // starts only after the form has opened, which leaves the loading undisturbed.
                std::unique_ptr<support::FailingProcedure> failing =
                    f.procedure ? std::make_unique<support::FailingProcedure>(QLatin1String(f.procedure)) : nullptr;
                if (f.fault)
                    platform::db::registerProcedure(QLatin1String(e.writer), f.fault->procedure);
                // Print/Save and not plain Save, so that a report wrongly shown after a failed
                // save would be caught in printed.
                QTest::mouseClick(form.cmdSavePrint, Qt::LeftButton);
                // Put back before the form closes, so the next round starts with the real writer.
                platform::db::registerProcedure(QLatin1String(e.writer), real);
                // Read while the form is open; open() closes it when this lambda returns.
                typed = form.txtClinical->toPlainText();
            }));
            EXPECT_EQ(typed, "Chest pain");
            // Stops here if there is no message or more than one, as front() below needs one.
            ASSERT_EQ(ws.messageTexts().size(), 1);
            EXPECT_TRUE(ws.messageTexts().front().startsWith("Data Not Successfully Saved.")) << ws.messageTexts().front().toStdString();
            EXPECT_EQ(ws.messages().front().title, "Message");
            // The faults have a known reason and the message is compared whole, with the reason on
            // its second line. For a procedure failed by name only the opening sentence is
            // checked.
            if (f.fault) {
                EXPECT_EQ(ws.messageTexts().front(), QStringLiteral("Data Not Successfully Saved.\n") + QLatin1String(f.fault->why));
            }
            EXPECT_TRUE(printed.isEmpty());
            // Nothing is cleaned up between rounds, so a row left behind by one failure would also
            // fail the rounds after it.
            expectNothingWritten(e);
        }
    }
}

// The one-page edition: the study typed on the cardiosonogram's measurement
// page as a person types it, Print/Save files and prints it, and the stored
// result reopens with every value as saved, the interpretation as typed.
TEST_P(ClientEchoTest, OnePageEditionFromTheOpenerThroughThePrintedReportToTheStoredResult)
{
    auto& db = ws.db();
    // The text that the List button brings into the interpretation further down.
    db.execute("INSERT INTO Build_File..tbcoHSNormalValues (Code, Description, Interpretation) VALUES ('901', 'NORMAL', 'Normal study.')");
    ws.onModal(kZunPage, [](QWidget* w) {
        auto& page = static_cast<MeasurementPage&>(*w);
        page.show();
        QApplication::setActiveWindow(&page);
        // Types into whatever has the focus without naming a box, so the page must open on
        // Measure1 and Enter must lead to Measure2; the stored 4.8/3.1 confirms it.
        for (const char* value : {"4.8", "3.1"}) {
            QTest::keyClicks(QApplication::focusWidget(), value);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
        // Box names count from 0 and columns from 1: txtPressure_6 is stored as Pressure7.
        QTest::keyClicks(page.findChild<QLineEdit*>("txtPressure_6"), "2.5");
        QTest::mouseClick(page.cmdOK, Qt::LeftButton);
        return page.result();
    });
    EXPECT_FALSE(open(kZun, false, [&](ClientEchoForm& form) {
        EXPECT_EQ(form.patient->txtLname->text(), "CRUZ");
        EXPECT_EQ(form.hospital->txtRequestNum->text(), "Q1");
        EXPECT_EQ(form.hospital->txtRoom->text(), "OPD");
        EXPECT_EQ(form.txtExamName->text(), "2-D ECHO WITH DOPPLER");
        EXPECT_EQ(form.txtDoctor->text(), "REYES, JOSE MARIA");
        EXPECT_EQ(form.txtReader->text(), "");
        readerByEnter(form, "mor");
        // A name just looked up has no blank after the comma. The same doctor loaded from the
        // stored result reads "MORALES, MARIO DIAZ" below.
        EXPECT_EQ(form.txtReader->text(), "MORALES,MARIO DIAZ");
        QTest::mouseClick(form.cmdNext, Qt::LeftButton);
        typeInto(form.txtClinical, "Rule out RHD");
        QTest::mouseClick(form.cmdList, Qt::LeftButton);
        form.txtInterpretation->setFocus();
        // Without this the typed sentence would go in wherever the list left the cursor, perhaps
        // in front of the coded text.
        form.txtInterpretation->moveCursor(QTextCursor::End);
        QTest::keyClicks(form.txtInterpretation, " Good LV's function.");
        QTest::mouseClick(form.cmdSavePrint, Qt::LeftButton);
    }));
    EXPECT_EQ(ws.messageTexts(), QStringList{"Data has been successfully saved."});
    EXPECT_EQ(one(db, "SELECT Measure1 || '/' || Measure2 || '/' || Pressure7 FROM Cardio..tbhrt_ExamEchoCardiosonogram"), "4.8/3.1/2.5");
    EXPECT_EQ(one(db, "SELECT Interpretation FROM Cardio..tbhrt_ExamEchoCardiosonogram"), "Normal study. Good LV's function.");
    EXPECT_EQ(count(db, "Cardio..tbhrtEchoFormat"), 0) << "this edition registers no echo format";
    EXPECT_EQ(printed, QStringList{"EchoCardiography.rpt | 2-D ECHO"});
    // Hospital, patient, typed study and reader, each from a different source. The reader is
    // printed first name first with the title, unlike on the form.
    for (const char* printedText : {"ST. LUKE OF THE HILLS HOSPITAL", "12 HILL ROAD, PORT ALDER", "CRUZ, PEDRO LIM", "Rule out RHD", "LV (ed)",
                                    "4.8", "3.1", "2.5", "Normal study. Good LV's function.", "MARIO DIAZ MORALES, M.D., FPCC"})
        EXPECT_TRUE(text.contains(QLatin1String(printedText))) << printedText;
    EXPECT_GE(pdfPages, 1);
    QFile pdf(folder.filePath("echo.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // A PDF file begins with these characters, so this shows that a real document was written and
    // not just a file made.
    EXPECT_TRUE(pdf.read(5).startsWith("%PDF"));

    // Reopened as stored: the page shows what was saved; a second save
    // writes the log book in mode "1" and touches no status.
    ws.clearMessages();
    // Set back to X because the first save left W; a second save that marked the request again
    // would then show.
    db.execute("UPDATE Cardio..tbHrtMaster SET RequestStatus = 'X'");
    QStringList shownOnPage;
    // Replaces the typing handler. It reads the boxes and leaves without OK, so the values in the
    // next save come from the form and not from the page.
    ws.onModal(kZunPage, [&](QWidget* w) {
        auto& page = static_cast<MeasurementPage&>(*w);
        for (const auto& [array, index] : std::initializer_list<std::pair<const char*, int>>{
                 {"txtMeasure", 0}, {"txtMeasure", 1}, {"txtPressure", 6}, {"txtNormal", 0}})
            shownOnPage << page.boxText(QLatin1String(array), index);
        return int(QDialog::Rejected);
    });
    // Made after the first save, so it sees the second one alone.
    support::CallRecorder logBook("Cardio..sp_hrtaddlogbook");
    QStringList reopened;
    EXPECT_FALSE(open(kZun, true, [&](ClientEchoForm& form) {
        reopened << form.txtDoctor->text() << form.txtReader->text() << form.txtClinical->toPlainText() << form.txtInterpretation->Text();
        QTest::mouseClick(form.cmdNext, Qt::LeftButton);
        QTest::mouseClick(form.cmdSave, Qt::LeftButton);
    }));
    EXPECT_EQ(reopened, (QStringList{"REYES, JOSE MARIA", "MORALES, MARIO DIAZ", "Rule out RHD", "Normal study. Good LV's function."}));
    EXPECT_EQ(shownOnPage, (QStringList{"4.8", "3.1", "2.5", ""}));
    ASSERT_EQ(logBook.calls.size(), 1);
    EXPECT_EQ(logBook.calls[0][0].toString(), "1");
    EXPECT_EQ(logBook.calls[0][11].toString(), "M1") << "the stored cardiologist";
    EXPECT_EQ(one(db, "SELECT RequestStatus FROM Cardio..tbHrtMaster"), "X");
    EXPECT_EQ(one(db, "SELECT Measure1 || '/' || Pressure7 FROM Cardio..tbhrt_ExamEchoCardiosonogram"), "4.8/2.5")
        << "a page closed without OK changes nothing";
}

// The edition with its own page: the study typed on its page as a person
// types it, Enter walking the page in its order; Print/Save files and prints
// it; the stored result reopens with every value as saved and the
// interpretation's apostrophes as backticks.
TEST_P(ClientEchoTest, OwnPageEditionFromTheOpenerThroughThePrintedReportToTheStoredResult)
{
    auto& db = ws.db();
    QStringList walk;
    // The length of the first box after six keys have been typed into it.
    int refusedSixth = 0;
    ws.onModal(kMoskPage, [&](QWidget* w) {
        auto& page = static_cast<MeasurementPage&>(*w);
        page.show();
        QApplication::setActiveWindow(&page);
        // Enter walks every box and ends on OK.
        for (int i = 0; i < 97; ++i) {
            walk << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
        walk << QApplication::focusWidget()->objectName();
        auto* first = page.box("txtMeasure", 0);
        first->setFocus();
        // Six characters, of which the last is refused, leaving "4.8cm".
        QTest::keyClicks(first, "4.8cm!");
        refusedSixth = int(first->text().size());
        // Index 11 is Value12. Its apostrophe stays as typed all the way to the table; only the
        // interpretation's turns into a backtick.
        QTest::keyClicks(page.box("txtValue", 11), "hy'");
        QTest::keyClicks(page.box("txtValue", 18), "160");
        QTest::keyClicks(page.box("txtDoppler", 9), "1.2");
        QTest::keyClicks(page.box("txtDoppler", 45), "25");
        QTest::mouseClick(page.cmdOK, Qt::LeftButton);
        return page.result();
    });
    EXPECT_FALSE(open(kMosk, false, [&](ClientEchoForm& form) {
        auto& mosk = static_cast<frmEchoCardio_MOSK&>(form);
        EXPECT_EQ(form.txtExamName->text(), "2-D ECHO WITH DOPPLER");
        EXPECT_EQ(form.txtDoctor->text(), "REYES, JOSE MARIA");
        EXPECT_TRUE(form.txtDoctor->isReadOnly());
        readerByEnter(form, "mor");
        QTest::mouseClick(form.cmdNext, Qt::LeftButton);
        typeInto(mosk.txtTapeNum, "T-12");
        typeInto(mosk.txtPrevious, "None");
        typeInto(form.txtClinical, "Rule out RHD");
        typeInto(form.txtInterpretation, "Good LV's function.");
        QTest::mouseClick(form.cmdSavePrint, Qt::LeftButton);
    }));
    QStringList expectedWalk;
    for (int i = 0; i < 24; ++i)
        expectedWalk << QStringLiteral("txtMeasure_%1").arg(i);
    // Enter goes from the last Measure box to Value index 18 and returns to index 0 after 23, so
    // this order differs from the columns' and must not be sorted.
    for (int i : {18, 19, 20, 21, 22, 23})
        expectedWalk << QStringLiteral("txtValue_%1").arg(i);
    for (int i = 0; i < 18; ++i)
        expectedWalk << QStringLiteral("txtValue_%1").arg(i);
    for (int i = 0; i < 49; ++i)
        expectedWalk << QStringLiteral("txtDoppler_%1").arg(i);
    expectedWalk << "cmdOK";
    EXPECT_EQ(walk, expectedWalk);
    EXPECT_EQ(refusedSixth, 5) << "a box takes five characters";

    EXPECT_EQ(ws.messageTexts(), QStringList{"Data has been successfully saved."});
    EXPECT_EQ(one(db, "SELECT Measure1 || '/' || Value12 || '/' || Value19 || '/' || Doppler10 || '/' || Doppler46 || '/' || TapeNum "
                      "FROM CARDIO..tbHrt_ExamEchoCardio_MOSK"),
              "4.8cm/hy'/160/1.2/25/T-12");
    // The table holds the backtick while the printed report, checked below, shows an apostrophe
    // again.
    EXPECT_EQ(one(db, "SELECT Interpretation FROM CARDIO..tbHrt_ExamEchoCardio_MOSK"), "Good LV`s function.");
    EXPECT_EQ(printed, QStringList{"2DEcho_Doppler_MOSK.rpt | 2-D ECHO"});
    for (const char* printedText : {"ST. LUKE OF THE HILLS HOSPITAL", "12 HILL ROAD, PORT ALDER", "CRUZ, PEDRO LIM", "T-12", "None",
                                    "Rule out RHD", "LA / AO Ratio", "4.8cm", "RVIW", "hy'", "Deceleration Time", "160", "LVOT Vel", "1.2",
                                    "PA Pressure: 25", "Good LV's function.", "MARIO DIAZ MORALES, M.D., FPCC"})
        EXPECT_TRUE(text.contains(QLatin1String(printedText))) << printedText;
    EXPECT_GE(pdfPages, 1);
    QFile pdf(folder.filePath("echo.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5).startsWith("%PDF"));

    // Reopened as stored, with a value longer than a box takes.
    ws.clearMessages();
    // Seven characters, two more than a person could type. Written straight into the table, it
    // shows whether loading and handing back cut a stored value.
    db.execute("UPDATE CARDIO..tbHrt_ExamEchoCardio_MOSK SET Doppler49 = '1.5:1.0'");
    db.execute("UPDATE Cardio..tbHrtMaster SET RequestStatus = 'X'");
    QStringList shownOnPage;
    ws.onModal(kMoskPage, [&](QWidget* w) {
        auto& page = static_cast<MeasurementPage&>(*w);
        page.show();
        QApplication::setActiveWindow(&page);
        for (const auto& [array, index] : std::initializer_list<std::pair<const char*, int>>{
                 {"txtMeasure", 0}, {"txtValue", 11}, {"txtDoppler", 45}, {"txtDoppler", 48}, {"txtMeasure", 1}})
            shownOnPage << page.boxText(QLatin1String(array), index);
        // Confirmed with OK this time, so the values make the full trip from form to page and back
        // before they are saved.
        QTest::mouseClick(page.cmdOK, Qt::LeftButton);
        return page.result();
    });
    support::CallRecorder logBook("Cardio..sp_hrtaddlogbook"), writer(kMoskWriter);
    QStringList reopened;
    EXPECT_FALSE(open(kMosk, true, [&](ClientEchoForm& form) {
        auto& mosk = static_cast<frmEchoCardio_MOSK&>(form);
        reopened << form.txtDoctor->text() << form.txtReader->text() << mosk.txtTapeNum->text() << mosk.txtPrevious->text()
                 << form.txtClinical->toPlainText() << form.txtInterpretation->Text();
        QTest::mouseClick(form.cmdNext, Qt::LeftButton);
        QTest::mouseClick(form.cmdSave, Qt::LeftButton);
    }));
    EXPECT_EQ(reopened, (QStringList{"REYES, JOSE MARIA", "MORALES, MARIO DIAZ", "T-12", "None", "Rule out RHD", "Good LV`s function."}));
    EXPECT_EQ(shownOnPage, (QStringList{"4.8cm", "hy'", "25", "1.5:1.0", ""}));
    ASSERT_EQ(logBook.calls.size(), 1);
    EXPECT_EQ(logBook.calls[0][0].toString(), "1");
    ASSERT_EQ(writer.calls.size(), 1);
    // Index 102 is position 103, the last argument and the value lengthened above.
    EXPECT_EQ(writer.calls[0][102].toString(), "1.5:1.0") << "a stored value comes back whole";
    // Saving again leaves the backtick as it is.
    EXPECT_EQ(writer.calls[0][5].toString(), "Good LV`s function.");
    EXPECT_EQ(one(db, "SELECT RequestStatus FROM Cardio..tbHrtMaster"), "X") << "a stored result's save leaves the status";
}

// Each page hands its values back only to the form that opened it, only on
// OK: closed otherwise it leaves the form's values, and the next form's page
// opens with that form's own values.
TEST_P(ClientEchoTest, APageHandsBackOnlyOnOkAndOnlyToItsOpener)
{
    for (const Edition& e : kEditions) {
        SCOPED_TRACE(e.form);
        QStringList firstBoxes;
        int opening = 0;
        // Serves four openings, three from the first form and one from the second. It notes what
        // the first box shows, then types the opening's number over it: 1 is confirmed, 2 is
        // abandoned, 3 and 4 are confirmed.
        ws.onModal(QLatin1String(e.page), [&](QWidget* w) {
            auto& page = static_cast<MeasurementPage&>(*w);
            page.show();
            QApplication::setActiveWindow(&page);
            QLineEdit* first = page.box("txtMeasure", 0);
            firstBoxes << first->text();
            first->selectAll();
            QTest::keyClicks(first, QString::number(++opening));
            if (opening == 2) {
                // Not confirmed: Escape on the one-page edition's page, the
                // close keystroke's road on the other.
                QTest::keyClick(first, Qt::Key_Escape);
                // Closes the page where Escape has not, so both editions leave without OK.
                if (page.isVisible())
                    page.reject();
                return page.result();
            }
            QTest::mouseClick(page.cmdOK, Qt::LeftButton);
            return page.result();
        });
        // What the first form holds after its three openings.
        QString kept;
        open(e.form, false, [&](ClientEchoForm& form) {
            QTest::mouseClick(form.cmdNext, Qt::LeftButton);
            QTest::mouseClick(form.cmdNext, Qt::LeftButton);
            QTest::mouseClick(form.cmdNext, Qt::LeftButton);
            if (auto* zun = qobject_cast<frmEchoCardio_ZUN*>(&form))
                kept = zun->study().studyField("Measure1");
            else
                kept = static_cast<frmEchoCardio_MOSK&>(form).study().studyField("Measure1");
        });
        // A new form of the same edition; its page must open empty although the form before it
        // ended with 3.
        open(e.form, false, [&](ClientEchoForm& form) { QTest::mouseClick(form.cmdNext, Qt::LeftButton); });
        // The third opening still shows 1 because the 2 was never confirmed, and the fourth shows
        // nothing because it belongs to another form. The 3 confirmed last is what the first form
        // keeps.
        EXPECT_EQ(firstBoxes, (QStringList{"", "1", "1", ""}));
        EXPECT_EQ(kept, "3");
        opening = 0;
    }
}

// A stored result without its log-book row still shows its study; a doctor
// looked up writes the name without the load's blank, a search left without
// a pick changes nothing; the coded list adds behind the interpretation; the
// label spells its text out tick by tick; Cancel asks, the close box does not.
TEST_P(ClientEchoTest, LoadLookUpsCodedListLabelAndClosing)
{
    auto& db = ws.db();
    // Written past the save, so no log-book row goes with it. The NULL must load as an empty
    // value.
    db.execute("INSERT INTO Cardio..tbhrt_ExamEchoCardiosonogram (requestnum, ResultDate, Clinical, Interpretation, Measure1, Measure3) "
               "VALUES ('Q1', ?, 'CAD', 'It''s normal', '4.8', NULL)",
               {QDateTime(QDate(2026, 12, 22), QTime(11, 15))});
    db.execute("INSERT INTO CARDIO..tbHrt_ExamEchoCardio_MOSK (requestnum, ResultDate, TapeNum, Clinical, Interpretation, Measure1, Doppler49) "
               "VALUES ('Q1', ?, 'T7', 'CAD', 'It''s normal', '4.8', NULL)",
               {QDateTime(QDate(2026, 12, 22), QTime(11, 15))});
    // Both tables hold the same text with an apostrophe; the second edition already shows it as a
    // backtick on loading, before any save.
    for (const auto& [form, interpretation] : {std::pair{kZun, "It's normal"}, std::pair{kMosk, "It`s normal"}}) {
        SCOPED_TRACE(form);
        QStringList loaded;
        open(form, true, [&](ClientEchoForm& f) {
            // With no log-book row to take it from, the date must come from the study's own row.
            EXPECT_EQ(f.txtResultDate->Value().toDateTime(), QDateTime(QDate(2026, 12, 22), QTime(11, 15)));
            StudyValues& study = qobject_cast<frmEchoCardio_ZUN*>(&f) ? static_cast<frmEchoCardio_ZUN&>(f).study()
                                                                      : static_cast<frmEchoCardio_MOSK&>(f).study();
            loaded << f.txtClinical->toPlainText() << f.txtInterpretation->Text() << study.studyField("Measure1")
                   << study.studyField(form == kZun ? "Measure3" : "Doppler49") << f.txtExamName->text() << f.txtDoctor->text();
        });
        // The fourth value is the NULL column; the last two are the exam's and the doctor's names,
        // blank without the log book.
        EXPECT_EQ(loaded, (QStringList{"CAD", interpretation, "4.8", "", "", ""})) << "no log-book row, no header";
    }

    // Character 236 and the line break behind it are expected to vanish when the text is added,
    // joining the two words, while the closing line break stays.
    db.execute("INSERT INTO Build_File..tbcoHSNormalValues (Code, Description, Interpretation) VALUES ('901', 'LVH', ?)",
               {QString("Left ventricular") + QChar(236) + "\nhypertrophy.\n"});
    for (const char* form : {kZun, kMosk}) {
        SCOPED_TRACE(form);
        ws.clearMessages();
        QStringList searched;
        // Counts the openings of the search list, for doctors and coded texts alike, so the third
        // is the one left without a pick.
        int pick = 0;
        ws.onModal("frmSearchList", [&](QWidget* w) {
            auto* search = w->findChild<QLineEdit*>("txtSearch");
            searched << search->text();
            if (pick++ == 2)
                return int(QDialog::Rejected); // closed without a pick
            QTest::keyClick(search, Qt::Key_Return);
            return static_cast<QDialog*>(w)->result();
        });
        EXPECT_FALSE(open(form, false, [&](ClientEchoForm& f) {
            // Enter in the empty box opens the list with an empty key.
            readerByEnter(f, "");
            EXPECT_EQ(f.txtReader->text(), "MORALES,MARIO DIAZ");
            // Set directly and not typed, since the button takes the box's text as its search key.
            f.txtReader->setText("SANTOS");
            QTest::mouseClick(f.cmdReader, Qt::LeftButton);
            // The trailing blank is part of the expected text; it stands where the other name has
            // MORALES's middle name.
            EXPECT_EQ(f.txtReader->text(), "SANTOS,ANA ");
            readerByEnter(f, "rey");
            EXPECT_EQ(f.txtReader->text(), "REY") << "typed in capitals, kept when the list is left";
            // The id still comes from the SANTOS pick, as the list left without a choice did not
            // touch it.
            EXPECT_EQ(f.txtReaderID->text(), "R1");

            QTest::mouseClick(f.cmdList, Qt::LeftButton);
            // Pressed twice to show that the text is added behind the first copy and does not
            // replace it.
            QTest::mouseClick(f.cmdList, Qt::LeftButton);
            EXPECT_EQ(f.txtInterpretation->Text(), "Left ventricularhypertrophy.\nLeft ventricularhypertrophy.\n");

            // The running timer would slip in ticks of its own; stopped, the label moves only with
            // the calls below.
            f.tmrLight->stop();
            QStringList shown;
            for (int tick = 0; tick < 15; ++tick) {
                f.tmrLight_Timer();
                shown << f.labelnext->text();
            }
            // "Next Form..." has 12 characters, so the whole text is reached on tick 13, stays for
            // tick 14, and tick 15 starts again at "N" without the empty step of the first round.
            EXPECT_EQ(shown, (QStringList{"", "N", "Ne", "Nex", "Next", "Next ", "Next F", "Next Fo", "Next For", "Next Form", "Next Form.",
                                          "Next Form..", "Next Form...", "Next Form...", "N"}));

            // Given out in order: No to the first question keeps the form and its contents, Yes to
            // the second closes it.
            ws.answerMessages({platform::ui::vbNo, platform::ui::vbYes});
            QTest::mouseClick(f.cmdexit, Qt::LeftButton);
            EXPECT_TRUE(f.isVisible());
            EXPECT_EQ(f.txtReader->text(), "REY");
            QTest::mouseClick(f.cmdexit, Qt::LeftButton);
        }));
        // The keys of the five openings: the empty Enter, the button with SANTOS, the abandoned
        // REY, and the coded list twice with no key.
        EXPECT_EQ(searched, (QStringList{"", "SANTOS", "REY", "", ""}));
        EXPECT_EQ(ws.messageTexts(), (QStringList{"Changes will be ignored! Do you wish to exit?", "Changes will be ignored! Do you wish to exit?"}));
        EXPECT_EQ(ws.messages().front().title, "Warning");
        // The form was filled in and then left, so nothing may have been filed.
        EXPECT_EQ(count(db, "Cardio..tbHrtLogBook"), 0);

        // The close box asks nothing.
        ws.clearMessages();
        // The form closes itself before open() looks, so false here means that it went at once,
        // without waiting for an answer.
        EXPECT_FALSE(open(form, false, [](ClientEchoForm& f) { f.close(); }));
        EXPECT_TRUE(ws.messageTexts().isEmpty());
    }
}

// Makes one copy of the tests per backend the support code lists, named after it, so a failure
// tells which database it came from.
INSTANTIATE_TEST_SUITE_P(Backends, ClientEchoTest, ::testing::ValuesIn(support::backends()), support::backendName);

} // namespace
