// The pediatric echo's result form driven as a person drives it: the save's
// calls in their positions (the result row's request number as the box shows
// it), the caption boxes of the page that keep nothing, a failure at any call
// leaving nothing behind, the page's exchange, and the road from the
// worklist's pediatric choice through the printed report to the inquiry.
#include "platform/db/procedures.h"
#include "platform/report/report.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/text_editor.h"
#include "platform/ui/toolbar_button.h"
#include "results/desk/frm_result_entry.h"
#include "results/desk/frm_result_inq.h"
#include "results/echo/frm_echo_pedia.h"
#include "results/echo/pediatric_page.h"
#include "results/framework/measurement_page.h"
#include "results/framework/result_fixture.h"
#include "results/framework/result_parts.h"
#include "server/exam_tables/exam_echo_pedia.h"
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
#include <QTextEdit>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using namespace results;
using namespace results::desk;
using results_test::count;
using results_test::one;

const char* const kWriter = "Cardio..sp_HrtExamEchoPedia";

// Q1 of results_test::seedRequest as a pediatric echo ("P1", whatever its
// catalogue name) read by MORALES (M1).
void seedPediatric(platform::db::Connection& db)
{
    // The shared request must exist first, because the statements below mostly change its rows.
    // The three UPDATEs carry no WHERE, so they touch every row in their tables and rely on the
    // seed holding nothing but Q1. The exam code P1 has to agree in the catalogue, the master row
    // and both nurse tables.
    results_test::seedRequest(db);
    db.execute("INSERT INTO Build_File..tbCoHsExam (HsExamID, HSExam, FormType) VALUES ('P1', 'ECHO FOR CHILDREN', 'D')");
    db.execute("UPDATE Cardio..tbHrtMaster SET ItemID = 'P1', FormType = 'D', RevenueID = 'HS'");
    db.execute("UPDATE Station..tbNurseCommunicationFile SET ItemID = 'P1'");
    db.execute("UPDATE Station..tbNurseLogBook SET ItemID = 'P1'");
    // M1 is the reader the tests find by typing "morales" or "mor". The code comes back as the
    // last value of the log-book call, and the name parts are printed as "MARIO DIAZ MORALES,
    // M.D." on the report.
    db.execute("INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName, MiddleName, Title) VALUES "
               "('M1', 'MORALES', 'MARIO', 'DIAZ', 'M.D.')");
}

// The value boxes of a page, multi-line ones included, and its caption boxes.
QList<QWidget*> valueBoxes(MeasurementPage& page)
{
    QList<QWidget*> boxes;
    // The result follows the layout entry by entry, so widget i belongs to layout().boxes[i].
    // typeNamesOnPage relies on that pairing to type each box's own field name. The element type
    // is QWidget because a box may be a line edit or a multi-line text edit.
    for (const PageBox& b : page.layout().boxes)
        boxes << page.boxWidget(b.array, b.index);
    return boxes;
}

// Replaces a box's content as a person would, by selecting everything and typing over it. An empty
// text types nothing and so leaves the old content selected but unchanged. Whatever is not a
// QLineEdit must be a QTextEdit, since the cast in the other branch is unchecked.
void typeInto(QWidget* box, const QString& text)
{
    box->setFocus();
    if (auto* line = qobject_cast<QLineEdit*>(box))
        line->selectAll();
    else
        static_cast<QTextEdit*>(box)->selectAll();
    QTest::keyClicks(box, text);
}

// Drives the real form through its widgets on each database backend. The constructor prepares
// data, forms and the answers to the search list and the report viewer; a test adds a handler for
// the measurement page when it needs one and then calls open(), or goes through the worklist. What
// was printed is left in the fields for the checks.
class EchoPediaTest : public ::testing::TestWithParam<support::Backend> {
protected:
    EchoPediaTest() : ws(support::onBackend(GetParam()))
    {
        seedPediatric(ws.db());
        installEchoPediaForms();
        platform::report::setReportsFolder(QStringLiteral(QUELLIX_SOURCE_DIR "/Reports"));
        ws.session().gHospitalName = "ST. LUKE OF THE HILLS HOSPITAL";
        ws.session().gHospitalAddress = "12 HILL ROAD, PORT ALDER";
        ws.onModal("frmSearchList", [](QWidget* w) {
            QTest::keyClick(w->findChild<QLineEdit*>("txtSearch"), Qt::Key_Return);
            return static_cast<QDialog*>(w)->result();
        });
        // Runs when a report preview opens. Each preview appends one "name | window title" entry,
        // so an empty list proves that nothing was printed. The HTML goes through a QTextDocument
        // to lose its markup, which lets the tests search for words as a reader would see them.
        // The PDF lands in the fixture's temporary folder.
        ws.onModal("frmReportViewer", [this](QWidget* w) {
            printed << ws.session().gReport->name() + " | " + w->windowTitle();
            QTextDocument document;
            document.setHtml(ws.session().gReport->html());
            text = document.toPlainText();
            pages = ws.session().gReport->savePdf(folder.filePath("pedia.pdf")).count;
            return 0;
        });
    }
    // The reports folder is set through a free function and not held by the fixture, so it is
    // emptied here to keep the setting from reaching the next test.
    ~EchoPediaTest() override { platform::report::setReportsFolder({}); }

    // Opens a request as a new result (showRecord false) or a stored one (true) and runs `person`
    // while the form is up. The answer is whether the form was still visible when `person`
    // finished, so a successful save gives false and a refused one true. Values the test needs
    // later must be copied out inside `person`, because the form is destroyed on return.
    bool open(bool showRecord, const std::function<void(frmEchoPedia&)>& person, const QString& requestNum = "Q1")
    {
        bool stillOpen = false;
        ws.onModal("frmEchoPedia", [&](QWidget* w) {
            auto& form = static_cast<frmEchoPedia&>(*w);
            form.show();
            QApplication::setActiveWindow(&form);
            person(form);
            // Visibility has to be read before close(), which hides the form in either case. The
            // handler holds references to this call's locals and to `person`, so it is good for
            // this one opening and every call of open() registers its own.
            stillOpen = form.isVisible();
            form.close();
            return 0;
        });
        auto form = ResultForms::make("frmEchoPedia");
        openResultForm(*form, {std::nullopt, showRecord, "H1", "V1", requestNum});
        return stillOpen;
    }

    // Types a name and presses Return, which brings up the search list; the handler set in the
    // constructor accepts its match there. Part of a name is enough: "mor" ends as "MORALES,MARIO
    // DIAZ". The box is not cleared first, so the text is added to whatever it already holds.
    static void readerByEnter(frmEchoPedia& form, const QString& typed)
    {
        form.txtReader->setFocus();
        QTest::keyClicks(form.txtReader, typed);
        QTest::keyClick(form.txtReader, Qt::Key_Return);
    }

    // A page that types into every value box the name of the value it
    // carries and into every caption box "junk", then confirms with OK.
    void typeNamesOnPage()
    {
        // Typing each field's name as its value makes a misplaced value visible at once: if the
        // save's position 46 held "NV2" instead of "NV1", the failure would show the shift. The
        // handler captures nothing, so it stays valid for any number of page openings within the
        // test.
        ws.onModal("frmEcho_Pedia", [](QWidget* w) {
            auto& page = static_cast<MeasurementPage&>(*w);
            page.show();
            QApplication::setActiveWindow(&page);
            const QList<QWidget*> boxes = valueBoxes(page);
            for (qsizetype i = 0; i < boxes.size(); ++i)
                typeInto(boxes[i], page.layout().boxes[i].field);
            for (QLineEdit* box : page.findChildren<QLineEdit*>())
                if (box->property("captionBox").toBool())
                    typeInto(box, "junk");
            QTest::mouseClick(page.cmdOK, Qt::LeftButton);
            return page.result();
        });
    }

    // Checks that the three result tables are empty and that both status columns still hold the
    // seeded X. A test may use it only while no save has succeeded, since one stored row would
    // fail it. The checks are EXPECTs, so one run reports every table that was touched.
    void expectNothingWritten()
    {
        auto& db = ws.db();
        EXPECT_EQ(count(db, "Cardio..tbHrtLogBook"), 0);
        EXPECT_EQ(count(db, "Cardio..tbhrtEchoFormat"), 0);
        EXPECT_EQ(count(db, "Cardio..tbhrt_ExamEchoPedia"), 0);
        EXPECT_EQ(one(db, "SELECT RequestStatus FROM Cardio..tbHrtMaster"), "X");
        EXPECT_EQ(one(db, "SELECT RecordStatus FROM Station..tbNurseCommunicationFile"), "X");
    }

    support::Workstation ws;
    QStringList printed;
    QString text;
    int pages = 0;
    QTemporaryDir folder;
};

// Every value distinct, the request number with a blank behind it: the log
// book and the format register get it trimmed, the result row as it stands;
// the 130 values come in the department's order, the caption boxes nowhere.
TEST_P(EchoPediaTest, SaveSendsTheLogBookTheFormatAndTheStudyInTheirPositions)
{
    // The page handler and the recorders must be in place before open(), because the whole save
    // happens inside that call.
    typeNamesOnPage();
    support::CallRecorder logBook("Cardio..sp_hrtaddlogbook"), format("Cardio..spEchoFormat"), writer(kWriter);
    QVariant resultDate;
    EXPECT_FALSE(open(
        false,
        [&](frmEchoPedia& form) {
            readerByEnter(form, "morales");
            QTest::mouseClick(form.cmdNext, Qt::LeftButton);
            form.txtClinical->setFocus();
            QTest::keyClicks(form.txtClinical, "Patient's VSD");
            form.txtWeight->setFocus();
            QTest::keyClicks(form.txtWeight, " 12 kg's ");
            form.txtInterpretation->setFocus();
            QTest::keyClicks(form.txtInterpretation, "Small VSD's jet");
            // The date is fetched from the form just before the save and compared afterwards with
            // both the log-book call and the result row. This shows that the two carry the same
            // moment without the test having to know the clock.
            resultDate = form.txtResultDate->Value();
            QTest::mouseClick(form.cmdSave, Qt::LeftButton);
        },
        "Q1 "));

    ASSERT_EQ(logBook.calls.size(), 1);
    const QVariantList& l = logBook.calls[0];
    ASSERT_EQ(l.size(), 12);
    // Positions 1 to 6 of the log-book call. The leading "0" marks a new result; reopening and
    // saving a stored one sends "1". The request number was opened as "Q1 " and must arrive here
    // as "Q1". Position 7 is the date taken from the form, so the second list starts at l[7],
    // which is position 8.
    const QStringList before{"0", "H1", "V1", "Q1", "P1", "12/20/2026 09:00:00 AM"};
    for (int i = 0; i < before.size(); ++i)
        EXPECT_EQ(l[i].toString(), before[i]) << "log-book position " << i + 1;
    EXPECT_EQ(l[6], resultDate);
    const QStringList after{"O", "1001", "D1", "D", "M1"};
    for (int i = 0; i < after.size(); ++i)
        EXPECT_EQ(l[7 + i].toString(), after[i]) << "log-book position " << i + 8;

    ASSERT_EQ(format.calls.size(), 1);
    EXPECT_EQ(format.calls[0], (QVariantList{"Q1", "1", "H1", "V1"}));

    ASSERT_EQ(writer.calls.size(), 1);
    const QVariantList& a = writer.calls[0];
    ASSERT_EQ(a.size(), 130);
    EXPECT_EQ(a[0].toString(), "Q1 ") << "the result row takes the request number untrimmed";
    EXPECT_EQ(a[1], resultDate);
    EXPECT_EQ(a[2].toString(), " 12 kg's ") << "the weight as typed";
    // The two texts are treated differently. The clinical note keeps its apostrophe, while the
    // interpretation's is turned into a backquote: "Small VSD's jet" is sent as "Small VSD`s jet".
    EXPECT_EQ(a[3].toString(), "Patient's VSD");
    EXPECT_EQ(a[4].toString(), "Small VSD`s jet");
    // Each run gives the 1-based position of its first value, the field group and the range of
    // element numbers. The runs cover positions 6 to 130 without a gap: after five leading values
    // come 125 measurements. Mitral is split in two because its elements 2 and 3 are not among the
    // values sent.
    const struct {
        int position;
        const char* group;
        int first, last;
    } runs[] = {{6, "Measure", 1, 40}, {46, "NV", 1, 40}, {86, "Max", 1, 7},    {93, "VTI", 1, 7},    {100, "Grad", 1, 6},
                {106, "PT", 1, 6},     {112, "Area", 1, 7}, {119, "Regurg", 1, 7}, {126, "Mitral", 1, 1}, {127, "Mitral", 4, 7}};
    for (const auto& r : runs)
        for (int n = r.first; n <= r.last; ++n)
            EXPECT_EQ(a[r.position - 1 + n - r.first].toString(), QStringLiteral("%1%2").arg(QLatin1String(r.group)).arg(n))
                << "position " << r.position + n - r.first;
    for (const QVariant& v : a)
        EXPECT_NE(v.toString(), "junk") << "a caption box is never stored";
    // The call's positions could be right while the procedure filled the wrong columns, so three
    // values are read back by column name. A NULL in any of them would make the whole joined
    // string NULL and fail the check. The row is found under Q1 although the call carried a blank
    // behind it.
    EXPECT_EQ(one(ws.db(), "SELECT Mitral4 || '/' || Regurg7 || '/' || Weight FROM Cardio..tbhrt_ExamEchoPedia WHERE requestnum = 'Q1'"),
              "Mitral4/Regurg7/ 12 kg's ");
}

// A failure at any call of the save, its COMMIT, a busy or a lost server
// included, leaves nothing behind, keeps the form open and prints nothing.
TEST_P(EchoPediaTest, AFailureAtAnyCallOfTheSaveLeavesNothingAndPrintsNothing)
{
    support::installCommitFault(ws.db());
    // A case uses one of its two ways to fail: `fail` builds an object that makes a named
    // procedure fail, `fault` holds a replacement for the writer. `fail` is a factory rather than
    // an object so that the failure begins at the save and not while the list is being built or
    // the form is being loaded.
    struct Failure {
        QString name;
        std::function<std::unique_ptr<support::FailingProcedure>()> fail;
        std::optional<support::SaveFault> fault;
    };
    std::vector<Failure> failures;
    for (const char* procedure :
         {"Cardio..sp_hrtaddlogbook", "Cardio..spEchoFormat", kWriter, "Cardio..sp_checknursecommunicationfile", "Cardio..sp_checknurselogbook"})
        failures.push_back({procedure, [procedure] { return std::make_unique<support::FailingProcedure>(procedure); }, std::nullopt});
    // A copy of the writer taken before any replacement is registered. The faults are built from
    // it and every case puts it back; taken later, it might itself be a faulty version.
    const platform::db::Procedure real = *platform::db::findProcedure(kWriter);
    for (const support::SaveFault& fault : support::saveFaults(real))
        failures.push_back({QLatin1String(fault.name), nullptr, fault});
    for (const Failure& f : failures) {
        SCOPED_TRACE(f.name.toStdString());
        ws.clearMessages();
        printed.clear();
        QString typed;
        EXPECT_TRUE(open(false, [&](frmEchoPedia& form) {
            QTest::keyClicks(form.txtClinical, "PDA");
            // The failure is set up after the typing and just before the click, so opening the
            // form and filling it run normally. The object lives until the lambda ends, which
            // covers the whole save.
            std::unique_ptr<support::FailingProcedure> failing = f.fail ? f.fail() : nullptr;
            if (f.fault)
                platform::db::registerProcedure(kWriter, f.fault->procedure);
            QTest::mouseClick(form.cmdSavePrint, Qt::LeftButton);
            // The real writer goes back immediately after the click, so neither the checks nor the
            // next case meet a broken one.
            platform::db::registerProcedure(kWriter, real);
            typed = form.txtClinical->toPlainText();
        }));
        EXPECT_EQ(typed, "PDA");
        // The assertion protects front() from an empty list. The text is compared by its beginning
        // because what follows depends on the failure. Since nothing was stored, the next case can
        // open the same Q1 as a new result again.
        ASSERT_EQ(ws.messageTexts().size(), 1);
        EXPECT_TRUE(ws.messageTexts().front().startsWith("Data Not Successfully Saved.")) << ws.messageTexts().front().toStdString();
        EXPECT_TRUE(printed.isEmpty());
        expectNothingWritten();
    }
}

// The page shows what the form holds and hands back only what its OK
// confirmed: line breaks in the two-line boxes, blanks kept, caption boxes
// showing their captions again; Enter moves on as the page orders it, and
// Escape does nothing.
TEST_P(EchoPediaTest, ThePageExchangesTheStudyAndKeepsNothingOfItsCaptionBoxes)
{
    struct Step {
        const char* box;   // where the person is
        const char* typed; // then Enter
        const char* next;  // where Enter leads; "cmdOK" for the button
    };
    const Step steps[] = {
        {"txtMax_0", "2.1", "txtVTI_0"},       // a two-line box breaks its line, then moves on
        {"txtRegurg_1", " 10 ", "txtMax_2"},   // a single-line box only moves on
        {"txtMitral_1", "x", "txtAortic_7"},   // the caption box "IVRT (msec)" moves on
        {"txtNV_19", "", "txtMeasure_20"},     // the left block's last normal value, then the right block
        {"txtMitral_6", "8", "cmdOK"},         // the last value leads to OK
    };
    // Next Form is pressed three times, and this counter gives each page opening its part. The
    // first finds 0 and raises it to 1: type and confirm. The second raises it to 2: confirm
    // unchanged. The third raises it to 3 and reaches the last branch: type and close without OK.
    int opening = 0;
    QStringList shown, focus, captions;
    ws.onModal("frmEcho_Pedia", [&](QWidget* w) {
        auto& page = static_cast<MeasurementPage&>(*w);
        page.show();
        QApplication::setActiveWindow(&page);
        // Read before anything is typed, so the lists record what the form handed to the page.
        // Mitral element 1 gets an "x" during the first opening; its caption appearing intact in
        // the second shows that the typed letter was not kept.
        shown << page.boxText("txtMeasure", 0) << page.boxText("txtMitral", 3);
        captions << page.boxText("txtMitral", 1) << page.boxText("txtPulmonic", 14);
        if (opening++ == 0) {
            EXPECT_EQ(QApplication::focusWidget(), page.boxWidget("txtMeasure", 0));
            // Enter in the caption box "PV flow" does nothing; Escape does not close the page.
            QWidget* pvFlow = page.boxWidget("txtPulmonic", 11);
            pvFlow->setFocus();
            QTest::keyClick(pvFlow, Qt::Key_Return);
            // A focus change may still be waiting in the event queue after the key press, so the
            // queue is emptied before the focused widget's name is read.
            QApplication::processEvents();
            focus << QApplication::focusWidget()->objectName();
            QTest::keyClick(pvFlow, Qt::Key_Escape);
            EXPECT_TRUE(page.isVisible());
            for (const Step& s : steps) {
                const QString name = QLatin1String(s.box);
                // The step's name is split into array and element: "txtMax_0" becomes "txtMax" and
                // 0. The text is then typed without selecting what is there, and the single Return
                // that follows leaves a line break in a two-line box. That is why Max1 comes back
                // as "2.1\n" and Regurg2 as " 10 ".
                QWidget* box = page.boxWidget(name.section(u'_', 0, 0), name.section(u'_', 1).toInt());
                box->setFocus();
                QTest::keyClicks(box, s.typed);
                QTest::keyClick(box, Qt::Key_Return);
                QApplication::processEvents();
                focus << QApplication::focusWidget()->objectName();
            }
            // A second Enter presses the OK it led to.
            QTest::keyClick(page.cmdOK, Qt::Key_Return);
        } else if (opening == 2) {
            QTest::mouseClick(page.cmdOK, Qt::LeftButton);
        } else {
            // A page closed without its OK hands nothing back.
            typeInto(page.boxWidget("txtMeasure", 0), "9.9");
            page.close();
        }
        return page.result();
    });
    open(true, [&](frmEchoPedia& form) {
        form.study().setStudyField("Measure1", "4.1");
        QTest::mouseClick(form.cmdNext, Qt::LeftButton);
        QTest::mouseClick(form.cmdNext, Qt::LeftButton);
        QTest::mouseClick(form.cmdNext, Qt::LeftButton);
        // Measure1 still reads 4.1 although the third opening typed 9.9, since that page was
        // closed without its OK. The other values come from the first opening and have survived
        // the unchanged OK of the second.
        EXPECT_EQ(form.study().studyField("Measure1"), "4.1");
        EXPECT_EQ(form.study().studyField("Max1"), "2.1\n");
        EXPECT_EQ(form.study().studyField("Regurg2"), " 10 ");
        EXPECT_EQ(form.study().studyField("Mitral7"), "8\n");
        EXPECT_EQ(form.study().studyField("Mitral4"), "");
    });
    EXPECT_EQ(focus, (QStringList{"txtPulmonic_11", "txtVTI_0", "txtMax_2", "txtAortic_7", "txtMeasure_20", "cmdOK"}));
    EXPECT_EQ(shown, (QStringList{"4.1", "", "4.1", "", "4.1", ""}));
    EXPECT_EQ(captions, (QStringList{"IVRT (msec)", "S", "IVRT (msec)", "S", "IVRT (msec)", "S"}));
    // The page's 125 boxes carry the study's 125 values, one each.
    QStringList fields;
    for (const PageBox& b : pediatricPageLayout().boxes)
        fields << b.field;
    // The lists are compared in order, not just by content. The page's layout and the server's
    // column list must therefore change together, or the study's values would move to other
    // columns.
    EXPECT_EQ(fields, server::exam::echoPediaStudyColumns());
    EXPECT_EQ(pediatricPageLayout().captionBoxes.size(), 9);
}

// A clerk picks the waiting echo in the worklist and chooses "EchoPedia";
// the cardiologist types the study, and Print/Save files and prints it. The
// inquiry, told by the registered format, offers the pediatric form only and
// reopens the result with every value as saved.
TEST_P(EchoPediaTest, FromTheWorklistsPediatricChoiceThroughThePrintedReportToTheInquiry)
{
    auto& db = ws.db();
    ws.session().gClientName = "ZUNA";
    ws.onModal("frmEcho_Pedia", [&](QWidget* w) {
        auto& page = static_cast<MeasurementPage&>(*w);
        page.show();
        QApplication::setActiveWindow(&page);
        // Nothing names the boxes here: the values go wherever the focus is. They rely on the page
        // starting in its first measure box and on Enter leading to the second, which is how 3.2
        // ends as Measure1 and 2.0 as Measure2.
        for (const char* value : {"3.2", "2.0"}) {
            QTest::keyClicks(QApplication::focusWidget(), value);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
        typeInto(page.boxWidget("txtMax", 0), "1.1");
        typeInto(page.boxWidget("txtArea", 6), "8/16");
        QTest::mouseClick(page.cmdOK, Qt::LeftButton);
        return page.result();
    });
    QString examName;
    ws.onModal("frmEchoPedia", [&](QWidget* w) {
        auto& form = static_cast<frmEchoPedia&>(*w);
        form.show();
        QApplication::setActiveWindow(&form);
        examName = form.txtExamName->text();
        EXPECT_EQ(QApplication::focusWidget(), form.txtClinical);
        EXPECT_EQ(form.txtDoctor->text(), "REYES, JOSE MARIA");
        QTest::keyClicks(form.txtClinical, "VSD");
        form.txtWeight->setFocus();
        QTest::keyClicks(form.txtWeight, "12 kg");
        readerByEnter(form, "mor");
        EXPECT_EQ(form.txtReader->text(), "MORALES,MARIO DIAZ");
        QTest::mouseClick(form.cmdNext, Qt::LeftButton);
        form.txtInterpretation->setFocus();
        QTest::keyClicks(form.txtInterpretation, "Small VSD's jet.");
        QTest::mouseClick(form.cmdSavePrint, Qt::LeftButton);
        return 0;
    });
    frmResultEntry& worklist = frmResultEntry::instance();
    worklist.Form_Load();
    worklist.show();
    worklist.mfgrdPatient->setCurrentCell(1, 0);
    // The timer must be queued before Return is pressed, because the key press opens the menu and
    // the test continues only once the menu is finished; the timer fires while it is up. The
    // ASSERT inside leaves the lambda alone, not the test, so with a wrong popup no choice is made
    // and the later checks fail.
    QTimer::singleShot(0, [&worklist] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_EQ(menu, worklist.mnuEchoFormat);
        menu->setActiveAction(worklist.mnuEchoPedia);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    QTest::keyClick(worklist.mfgrdPatient, Qt::Key_Return);
    // The worklist is one shared instance that outlives this test, so it is hidden again. For the
    // same reason Form_Load is called above, to fill it from this test's database.
    worklist.hide();

    EXPECT_EQ(examName, "2D EchoPedia");
    EXPECT_EQ(ws.messageTexts(), QStringList{"Data has been successfully saved."});
    EXPECT_EQ(one(db, "SELECT RequestStatus FROM Cardio..tbHrtMaster"), "W");
    EXPECT_EQ(one(db, "SELECT RecordStatus FROM Station..tbNurseCommunicationFile"), "W");
    EXPECT_EQ(one(db, "SELECT EchoFormat FROM Cardio..tbhrtEchoFormat WHERE RequestNum = 'Q1'"), "1");
    EXPECT_EQ(printed, QStringList{"EchoPedia.rpt | 2-D ECHO"});
    // The report prints the interpretation with its apostrophe, while the reopened form further
    // down shows the stored backquote. The expected texts differ on purpose and should not be made
    // alike.
    for (const char* printedText : {"PEDIATRIC 2-D ECHOCARDIOGRAPHY", "ST. LUKE OF THE HILLS HOSPITAL", "CRUZ, PEDRO LIM", "VSD", "12 kg",
                                    "LVEDD", "3.2", "2.0", "1.1", "Palacio's Score", "8/16", "Small VSD's jet.", "MARIO DIAZ MORALES, M.D."})
        EXPECT_TRUE(text.contains(QLatin1String(printedText))) << printedText;
    EXPECT_GE(pages, 1);
    QFile pdf(folder.filePath("pedia.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5).startsWith("%PDF"));

    ws.clearMessages();
    QStringList reopened;
    // Takes the place of the first handler for the reopened form. It collects the values before
    // pressing Save, and the save is there to show that a stored result is sent with "1" and
    // replaces its row instead of adding a second.
    ws.onModal("frmEchoPedia", [&](QWidget* w) {
        auto& form = static_cast<frmEchoPedia&>(*w);
        form.show();
        reopened << form.txtExamName->text() << form.txtReader->text() << form.txtClinical->toPlainText() << form.txtWeight->text()
                 << form.txtInterpretation->Text() << form.study().studyField("Measure1") << form.study().studyField("Measure2")
                 << form.study().studyField("Max1") << form.study().studyField("Area7");
        QTest::mouseClick(form.cmdSave, Qt::LeftButton);
        return 0;
    });
    support::CallRecorder logBook("Cardio..sp_hrtaddlogbook");
    frmResultInq list;
    list.setPatHospNum("H1");
    list.setCashPatient("N");
    ASSERT_TRUE(list.Load());
    list.show();
    // Starts as true so that the check below also fails when the menu never appears or the lambda
    // leaves early.
    bool adultOffered = true;
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_EQ(menu, list.mnuEchoFormat);
        adultOffered = list.mnuEchoAdult->isEnabled();
        menu->setActiveAction(list.mnuEchoPedia);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    // The row is made current and the grid's Click signal is sent by hand, as a mouse click on it
    // would do, before the View button acts on that exam.
    list.ssdbgrdExams->setCurrentCell(1, 1);
    emit list.ssdbgrdExams->Click();
    QTest::mouseClick(list.tlbView, Qt::LeftButton);
    EXPECT_FALSE(adultOffered);
    EXPECT_EQ(reopened, (QStringList{"2D EchoPedia", "MORALES, MARIO DIAZ", "VSD", "12 kg", "Small VSD`s jet.", "3.2", "2.0", "1.1", "8/16"}));
    ASSERT_EQ(logBook.calls.size(), 1);
    EXPECT_EQ(logBook.calls[0][0].toString(), "1");
    EXPECT_EQ(count(db, "Cardio..tbhrt_ExamEchoPedia"), 1);
}

// A new result never shows a stored study; a stored result without its
// log-book row shows its study and no header, a null column an empty value;
// an exam the catalogue does not know leaves the exam name empty; the hint
// spells itself out; Cancel asks, the close box does not.
TEST_P(EchoPediaTest, LoadExamNameHintAndClosing)
{
    auto& db = ws.db();
    // The study row is written directly, with no log-book row beside it, so anything the form
    // shows must come from the study alone. NV2 is an explicit NULL and must appear as an empty
    // value.
    db.execute("INSERT INTO Cardio..tbhrt_ExamEchoPedia (requestnum, ResultDate, Weight, Clinical, Interpretation, Measure1, NV2, Mitral7) "
               "VALUES ('Q1', ?, '9 kg', 'ASD', 'It`s small', '2.8', NULL, '6')",
               {QDateTime(QDate(2026, 12, 22), QTime(11, 15))});
    open(true, [&](frmEchoPedia& form) {
        EXPECT_EQ(form.txtResultDate->Value().toDateTime(), QDateTime(QDate(2026, 12, 22), QTime(11, 15)));
        EXPECT_EQ(form.txtWeight->text(), "9 kg");
        EXPECT_EQ(form.txtClinical->toPlainText(), "ASD");
        EXPECT_EQ(form.txtInterpretation->Text(), "It`s small");
        EXPECT_EQ(form.study().studyField("Measure1"), "2.8");
        EXPECT_EQ(form.study().studyField("NV2"), "");
        EXPECT_EQ(form.study().studyField("Mitral7"), "6");
        EXPECT_EQ(form.txtExamName->text(), "") << "no log-book row, no header";
        EXPECT_EQ(form.txtReader->text(), "");
    });
    open(false, [&](frmEchoPedia& form) {
        EXPECT_EQ(form.txtExamName->text(), "2D EchoPedia");
        EXPECT_EQ(form.txtWeight->text(), "");
        EXPECT_EQ(form.study().studyField("Measure1"), "") << "a new result never shows a stored study";
    });
    db.execute("UPDATE Cardio..tbHrtMaster SET ItemID = 'NONE'");
    EXPECT_FALSE(open(false, [&](frmEchoPedia& form) {
        EXPECT_EQ(form.txtExamName->text(), "");
        // With the timer stopped, just the direct calls below advance the hint. A real tick in
        // between would add a letter and shift the whole expected list.
        form.tmrLight->stop();
        QStringList shown;
        // The first tick shows an empty label and ticks 2 to 13 add one character each, up to the
        // twelve of "Next Form...". Tick 14 holds the full text once more, and tick 15 starts
        // again at "N", not at the empty label.
        for (int tick = 0; tick < 15; ++tick) {
            form.tmrLight_Timer();
            shown << form.labelnext->text();
        }
        EXPECT_EQ(shown, (QStringList{"", "N", "Ne", "Nex", "Next", "Next ", "Next F", "Next Fo", "Next For", "Next Form", "Next Form.",
                                      "Next Form..", "Next Form...", "Next Form...", "N"}));
        // The answers are used in order: No leaves the form open after the first Cancel, Yes
        // closes it after the second. The last part closes the window directly and expects no
        // question at all.
        ws.answerMessages({platform::ui::vbNo, platform::ui::vbYes});
        QTest::mouseClick(form.cmdexit, Qt::LeftButton);
        EXPECT_TRUE(form.isVisible());
        QTest::mouseClick(form.cmdexit, Qt::LeftButton);
    }));
    EXPECT_EQ(ws.messageTexts(), (QStringList{"Changes will be ignored! Do you wish to exit?", "Changes will be ignored! Do you wish to exit?"}));
    EXPECT_EQ(ws.messages().front().title, "Warning");
    ws.clearMessages();
    EXPECT_FALSE(open(false, [](frmEchoPedia& form) { form.close(); }));
    EXPECT_TRUE(ws.messageTexts().isEmpty());
    EXPECT_EQ(count(db, "Cardio..tbHrtLogBook"), 0);
}

INSTANTIATE_TEST_SUITE_P(Backends, EchoPediaTest, ::testing::ValuesIn(support::backends()), support::backendName);

// The demo's waiting pediatric echo, processed on the worklist at ZUNA as
// "EchoPedia", opens this form on its request.
class EchoPediaDemoTest : public ::testing::TestWithParam<support::Backend> {
protected:
    EchoPediaDemoTest() : ws(support::onBackend(GetParam(), true))
    {
        installEchoPediaForms();
        ws.session().gClientName = "ZUNA";
    }
    // Runs even when an assertion ended the test early, and before `ws` is destroyed, so the
    // shared worklist is not left visible after its workstation is gone.
    ~EchoPediaDemoTest() override { frmResultEntry::instance().hide(); }
    support::Workstation ws;
};

TEST_P(EchoPediaDemoTest, TheWorklistsPediatricEchoReachesTheForm)
{
    // Filled solely by the form's handler. If the request is missing from the list or another form
    // opens, it stays empty and the final comparison fails.
    QString road;
    ws.onModal("frmEchoPedia", [&](QWidget* w) {
        auto& form = static_cast<frmEchoPedia&>(*w);
        form.show();
        road = form.hospital->txtRequestNum->text() + " " + form.txtExamName->text() + " " + form.patient->txtLname->text();
        return 0;
    });
    frmResultEntry& worklist = frmResultEntry::instance();
    worklist.Form_Load();
    worklist.show();
    // Row 0 holds the headings, so the search starts at 1. The request is found by its number in
    // column 5 because its place in the demo's list is not fixed here.
    for (int r = 1; r < worklist.mfgrdPatient->Rows(); ++r)
        if (worklist.mfgrdPatient->TextMatrix(r, 5) == QLatin1String("EP000001")) {
            worklist.mfgrdPatient->setCurrentCell(r, 0);
            QTimer::singleShot(0, [&worklist] {
                auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                ASSERT_EQ(menu, worklist.mnuEchoFormat);
                menu->setActiveAction(worklist.mnuEchoPedia);
                QTest::keyClick(menu, Qt::Key_Return);
            });
            QTest::keyClick(worklist.mfgrdPatient, Qt::Key_Return);
        }
    EXPECT_EQ(road, "EP000001 2D EchoPedia NAVARRO");
}

INSTANTIATE_TEST_SUITE_P(Backends, EchoPediaDemoTest, ::testing::ValuesIn(support::backends()), support::backendName);

} // namespace
