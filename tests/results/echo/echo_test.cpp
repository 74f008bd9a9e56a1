// The adult echo result: the 119 values its save sends, the reader formats
// choosing page and report, the two pages' focus orders and limits, and the
// form driven as a person drives it from opening to the printed report.
#include "hospital/frm_search_list.h"
#include "platform/db/error.h"
#include "platform/db/procedures.h"
#include "platform/report/report.h"
#include "platform/report/report_template.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/text_editor.h"
#include "results/echo/echo_reader_formats.h"
#include "results/echo/frm_echo_cardio.h"
#include "results/desk/frm_result_entry.h"
#include "results/framework/result_fixture.h"
#include "results/framework/result_parts.h"
#include "support/call_recorder.h"
#include "support/failing_procedure.h"
#include "support/save_faults.h"
#include "support/test_database.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace results;
using namespace results::desk;
using results_test::count;
using results_test::one;

// Q1 of results_test::seedRequest as an adult echo, with readers R1 (format
// 1) and R2 (format 2).
void seedEcho(platform::db::Connection& db)
{
    // The request comes first, since the UPDATEs below rewrite its rows; having no WHERE, they
    // rely on it being the only one. EC01 must agree in all the tables, and the form type C comes
    // back at position 11 of the log-book call.
    results_test::seedRequest(db);
    db.execute("INSERT INTO Build_File..tbCoHsExam (HsExamID, HSExam, FormType) VALUES ('EC01', 'ADULT ECHOCARDIOGRAM', 'C')");
    db.execute("UPDATE Cardio..tbHrtMaster SET ItemID = 'EC01', FormType = 'C'");
    db.execute("UPDATE Station..tbNurseCommunicationFile SET ItemID = 'EC01'");
    db.execute("UPDATE Station..tbNurseLogBook SET ItemID = 'EC01'");
    db.execute("INSERT INTO Build_File..tbCoDoctor (DoctorID, LastName, FirstName, MiddleName, Title) VALUES ('R2', 'LIM', 'ROSA', 'CRUZ', 'FPCC')");
    // Only R1 and R2 get a format here. D1, the requesting doctor, has none on purpose: the tests
    // use that code as a known doctor who is not a valid echo reader.
    db.execute("INSERT INTO Cardio..tbHrtEchoReaderFormat (FormName, ReaderCode, Format) VALUES ('frmEchoCardio', 'R1', 1), "
               "('frmEchoCardio', 'R2', 2)");
}

// Holds the workstation and opens the form on each backend. The constructor seeds the request,
// registers the echo forms and answers the search list; a test adds handlers for the measurement
// pages and the report viewer as it needs them. A later handler for the same form name takes over
// from the earlier one, which the look-up test uses for the search list.
class EchoTest : public ::testing::TestWithParam<support::Backend> {
protected:
    EchoTest() : ws(support::onBackend(GetParam()))
    {
        seedEcho(ws.db());
        installEchoForms();
        platform::report::setReportsFolder(QStringLiteral(QUELLIX_SOURCE_DIR "/Reports"));
        // The doctor list picks its first match for the typed name.
        ws.onModal("frmSearchList", [](QWidget* w) {
            QTest::keyClick(w->findChild<QLineEdit*>("txtSearch"), Qt::Key_Return);
            return static_cast<QDialog*>(w)->result();
        });
    }
    ~EchoTest() override { platform::report::setReportsFolder({}); }

    // Opens Q1 of patient H1's visit V1 as the worklist (new) or the inquiry
    // (stored) does, with `person` at the form; true when the form stayed open.
    bool open(bool showRecord, const std::function<void(frmEchoCardio&)>& person)
    {
        bool stillOpen = false;
        ws.onModal("frmEchoCardio", [&](QWidget* w) {
            auto& form = static_cast<frmEchoCardio&>(*w);
            form.show();
            QApplication::setActiveWindow(&form);
            person(form);
            // Read before close(), which would hide the form whatever had happened. The handler
            // refers to locals of this call, so each opening needs its own registration.
            stillOpen = form.isVisible();
            form.close();
            return 0;
        });
        auto form = ResultForms::make("frmEchoCardio");
        openResultForm(*form, {std::nullopt, showRecord, "H1", "V1", "Q1"});
        return stillOpen;
    }

    // Types the reader's name and looks it up by Enter.
    static void readerByEnter(frmEchoCardio& form, const char* typed)
    {
        // Emptied first so that the typed name replaces a reader already in the box. Return then
        // runs the look-up, which sets the reader's name, the code box and the Reader property.
        form.txtReader->clear();
        QTest::keyClicks(form.txtReader, typed);
        QTest::keyClick(form.txtReader, Qt::Key_Return);
    }

    support::Workstation ws;
};

// The study as the Part lists it, in the order of the save.
QStringList studyNames()
{
    // The names double as values in the save test, so their order here is the order the procedure
    // must receive. They are 35 single measurements, 20 Doppler values, 15 Regurg, 8 Norm, 25
    // Value and 4 NV, 107 in all. With six values before them and six after, the call has 119.
    QStringList n{"Lv_Ed", "Lv_Es", "Ivs_d", "Ivs_s", "Lvpw_d", "Lvpw_s", "LA", "AO", "Sinus", "Sino", "Asc_Ao", "Epss",
                  "LVOT", "Rvot", "MPA", "TVA", "MVA", "Rv", "Ra", "lved_v", "lves", "SV", "Co", "Ef", "Fs", "Lv_mass",
                  "Lv_mass_c", "HR", "IVRT", "DT", "PV_A", "PV_S", "PV_D", "SD", "IVC"};
    for (const char* group : {"Max", "Peak", "Mean", "VTI"})
        for (int i = 1; i <= 5; ++i)
            n << group + QString::number(i);
    for (int i = 1; i <= 15; ++i)
        n << QStringLiteral("Regurg%1").arg(i);
    for (int i = 1; i <= 8; ++i)
        n << QStringLiteral("Norm%1").arg(i);
    for (int i = 1; i <= 27; ++i)
        if (i != 8 && i != 9)
            n << QStringLiteral("Value%1").arg(i);
    n << "NV1" << "NV2" << "NV3" << "NV6";
    return n;
}

TEST_P(EchoTest, SaveSendsTheLogBookAndTheStudyInTheirPositions)
{
    support::CallRecorder logBook("Cardio..sp_hrtaddlogbook"), study("Cardio..sp_hrtaddecho");
    QString readerProperty, readerName;
    EXPECT_FALSE(open(false, [&](frmEchoCardio& form) {
        // Each field receives its own name, so a wrong position shows which value landed there.
        // The fields are set directly and no page is opened; the exchange with the pages has its
        // own test.
        for (const QString& name : studyNames())
            form.setStudyField(name, name);
        QTest::keyClicks(form.txtStudNo, "StudNo's");
        QTest::keyClicks(form.txtCfileNo, "Cfile");
        QTest::keyClicks(form.txtHeight, "170");
        QTest::keyClicks(form.txtWeight, "65");
        readerByEnter(form, "santos");
        readerName = form.txtReader->text();
        readerProperty = form.Reader();
        form.txtRemark->setFocus();
        QTest::keyClicks(form.txtRemark, "Normal patient's echo");
        QTest::mouseClick(form.cmdSave, Qt::LeftButton);
    }));
    // The look-up joins last name, comma, first name, blank and middle name. This reader has no
    // middle name, so the blank stays at the end, and it is expected in the saved name too.
    EXPECT_EQ(readerName, "SANTOS,ANA ");
    EXPECT_EQ(readerProperty, "R1");
    ASSERT_EQ(study.calls.size(), 1);
    const QVariantList& a = study.calls[0];
    ASSERT_EQ(a.size(), 119);
    // Index 5 is expected empty, and the study starts at index 6. The study number keeps its
    // apostrophe, while the interpretation at the end has it turned into a backquote.
    QStringList expected{"Q1", "StudNo's", "Cfile", "170", "65", ""};
    expected << studyNames();
    expected << "CRUZ, PEDRO LIM" << "REYES, JOSE MARIA" << "D1" << "SANTOS,ANA " << "R1" << "Normal patient`s echo";
    for (int i = 0; i < 119; ++i)
        EXPECT_EQ(a[i].toString(), expected[i]) << "position " << i + 1;
    // The positions that are easiest to shift.
    EXPECT_EQ(a[6].toString(), "Lv_Ed");
    // These fixed numbers check the list built above as well as the call. IVC is the last of the
    // 35 single values: 6 + 34 = 40. Max1 follows at 41. The 43 Doppler, Regurg and Norm values
    // lead to Value1 at 84, so Value7 is at 90 and Value10 at 91.
    EXPECT_EQ(a[40].toString(), "IVC");
    EXPECT_EQ(a[41].toString(), "Max1");
    EXPECT_EQ(a[91].toString(), "Value10");
    EXPECT_EQ(a[112].toString(), "NV6");
    EXPECT_EQ(a[113].toString(), "CRUZ, PEDRO LIM");
    EXPECT_EQ(a[118].toString(), "Normal patient`s echo");

    ASSERT_EQ(logBook.calls.size(), 1);
    const QVariantList& l = logBook.calls[0];
    ASSERT_EQ(l.size(), 16);
    const QStringList core{"0", "H1", "V1", "Q1", "EC01", "12/20/2026 09:00:00 AM"};
    for (int i = 0; i < core.size(); ++i)
        EXPECT_EQ(l[i].toString(), core[i]) << "log-book position " << i + 1;
    // Just the day is compared, because the time runs on between opening the form and this line.
    EXPECT_EQ(l[6].toDateTime().date(), ws.db().serverNow().date());
    // R1 stands twice. Position 12 is the reader's code and position 13 the Reader property, which
    // is set by the Enter look-up alone; a save without that look-up sends position 13 empty, as
    // the reopening test shows.
    const QStringList rest{"O", "1001", "D1", "C", "R1", "R1", "", "", ""};
    for (int i = 0; i < rest.size(); ++i)
        EXPECT_EQ(l[7 + i].toString(), rest[i]) << "log-book position " << i + 8;
    // With 118 values the call must be refused with an error rather than stored with a missing or
    // shifted value.
    QVariantList tooFew = a;
    tooFew.removeLast();
    EXPECT_THROW(ws.db().call("Cardio..sp_hrtaddecho", tooFew), platform::db::DbError);
}

TEST_P(EchoTest, ANewResultIsSavedThenReopenedAndSavedAgain)
{
    auto& db = ws.db();
    EXPECT_FALSE(open(false, [&](frmEchoCardio& form) {
        EXPECT_EQ(form.txtDoctor->text(), "REYES, JOSE MARIA");
        EXPECT_EQ(form.txtExamName->text(), "ADULT ECHOCARDIOGRAM");
        EXPECT_EQ(form.hospital->txtRoom->text(), "OPD");
        EXPECT_EQ(form.txtResultDate->Value().toDateTime().date(), db.serverNow().date());
        form.setStudyField("Lv_Ed", "4.8");
        form.setStudyField("Value27", "72");
        QTest::keyClicks(form.txtStudNo, "S-1");
        readerByEnter(form, "lim");
        form.txtRemark->setFocus();
        QTest::keyClicks(form.txtRemark, "Good LV's function");
        QTest::mouseClick(form.cmdSave, Qt::LeftButton);
    }));
    // A new result's save also moves the request and both nurse records from X to W and names the
    // user, 1001, in the nurse log book. The interpretation is stored with a backquote.
    EXPECT_EQ(ws.messageTexts(), QStringList{"Data has been successfully saved."});
    EXPECT_EQ(one(db, "SELECT RequestStatus FROM Cardio..tbHrtMaster"), "W");
    EXPECT_EQ(one(db, "SELECT RecordStatus FROM Station..tbNurseCommunicationFile"), "W");
    EXPECT_EQ(one(db, "SELECT COUNT(*) FROM Station..tbNurseLogBook WHERE RecordStatus = 'W' AND ResultBy = '1001'"), "1");
    EXPECT_EQ(one(db, "SELECT Interpretation FROM Cardio..tbHrtAddEcho"), "Good LV`s function");

    // The stored row is what the inquiry reopens, whatever the catalogue says now.
    db.execute("UPDATE Build_File..tbCoDoctor SET LastName = 'REYES-ORTIZ' WHERE DoctorID = 'D1'");
    // Set back to X by hand so that the second save can be told apart from the first. It must
    // leave the status alone, and the check at the end therefore expects X, not W.
    db.execute("UPDATE Cardio..tbHrtMaster SET RequestStatus = 'X'");
    const QDateTime studied(QDate(2026, 12, 22), QTime(11, 15));
    // The study gets a date that differs from the log book's, since with equal dates the test
    // could not tell which of the two the form shows.
    db.execute("UPDATE Cardio..tbHrtAddEcho SET StudyDate = ?", {studied});
    ws.clearMessages();
    // Created after the first save, so it records the second one alone and calls[0] is the save of
    // the reopened result.
    support::CallRecorder logBook("Cardio..sp_hrtaddlogbook");
    EXPECT_FALSE(open(true, [&](frmEchoCardio& form) {
        EXPECT_EQ(form.txtStudNo->text(), "S-1");
        EXPECT_EQ(form.studyField("Lv_Ed"), "4.8");
        EXPECT_EQ(form.studyField("Value27"), "72");
        EXPECT_EQ(form.studyField("Lv_Es"), "");
        // The stored backquote is shown as an apostrophe again. The form converts in both
        // directions, so the user does not see the stored spelling.
        EXPECT_EQ(form.txtRemark->Text(), "Good LV's function");
        EXPECT_EQ(form.txtDoctor->text(), "REYES, JOSE MARIA");
        EXPECT_EQ(form.txtDoctorID->text(), "D1");
        EXPECT_EQ(form.txtReader->text(), "LIM,ROSA CRUZ");
        EXPECT_EQ(form.txtReaderID->text(), "R2");
        // Loading fills the reader's name and code but not this property, which waits for an Enter
        // look-up. That is why position 13 of the log-book call is empty below.
        EXPECT_EQ(form.Reader(), "");
        EXPECT_EQ(form.txtResultDate->Value().toDateTime(), studied) << "the study's date, not the log book's";
        form.setStudyField("Lv_Ed", "5.0");
        QTest::mouseClick(form.cmdSave, Qt::LeftButton);
    }));
    ASSERT_EQ(logBook.calls.size(), 1);
    EXPECT_EQ(logBook.calls[0][0].toString(), "1");
    EXPECT_EQ(logBook.calls[0][12].toString(), "") << "no Enter look-up of the reader in this opening";
    EXPECT_EQ(one(db, "SELECT RequestStatus FROM Cardio..tbHrtMaster"), "X");
    EXPECT_EQ(one(db, "SELECT Result1 FROM Cardio..tbHrtAddEcho"), "5.0");
    EXPECT_EQ(count(db, "Cardio..tbHrtAddEcho"), 1);
}

TEST_P(EchoTest, AStoredResultWithoutItsStudyRowKeepsTheLogBookHeader)
{
    // Writes the log-book row alone, as if the study had never been stored. The form is then
    // expected to take the date and the doctor's name from it, while both code boxes and the study
    // values stay empty.
    ws.db().call("Cardio..sp_hrtaddlogbook", QVariantList{"0", "H1", "V1", "Q1", "EC01", "12/20/2026", QDateTime(QDate(2026, 12, 21), QTime(10, 30)),
                                                         "O", "1001", "D1", "C", "R1", "", "", "", ""});
    open(true, [](frmEchoCardio& form) {
        EXPECT_EQ(form.txtResultDate->Value().toDateTime(), QDateTime(QDate(2026, 12, 21), QTime(10, 30)));
        EXPECT_EQ(form.txtDoctor->text(), "REYES, JOSE MARIA");
        EXPECT_EQ(form.txtDoctorID->text(), "");
        EXPECT_EQ(form.txtReaderID->text(), "");
        EXPECT_EQ(form.studyField("IVC"), "");
    });
}

// A stored result whose study could not be read is not saved over it.
TEST_P(EchoTest, AStoredResultThatFailedToLoadIsNotSavedOverTheStoredStudy)
{
    auto& db = ws.db();
    // A normal save first, so that there is a stored study which a later save could overwrite.
    EXPECT_FALSE(open(false, [&](frmEchoCardio& form) {
        form.setStudyField("Lv_Ed", "4.8");
        QTest::keyClicks(form.txtStudNo, "S-1");
        QTest::mouseClick(form.cmdSave, Qt::LeftButton);
    }));
    ws.clearMessages();
    // Renaming the table makes the study unreadable while the form loads.
    db.executeDirect("ALTER TABLE Cardio..tbHrtAddEcho RENAME TO tbHrtAddEchoAway");
    bool stayedOpen = open(true, [&](frmEchoCardio& form) {
        // The table is back before anything could be saved. Without this a wrongly allowed save
        // would fail for lack of the table, and the test would pass without proving that the form
        // refuses it.
        db.executeDirect("ALTER TABLE Cardio..tbHrtAddEchoAway RENAME TO tbHrtAddEcho");
        // Gives a close that is still queued the chance to happen. Save is clicked only if the
        // form is visible after that; the checks below expect that it has closed by itself and
        // that the stored values are untouched.
        QApplication::processEvents();
        if (form.isVisible())
            QTest::mouseClick(form.cmdSave, Qt::LeftButton);
    });
    EXPECT_FALSE(stayedOpen);
    ASSERT_FALSE(ws.messageTexts().isEmpty());
    EXPECT_TRUE(ws.messageTexts().first().startsWith("ERROR : ")) << ws.messageTexts().join("|").toStdString();
    EXPECT_EQ(one(db, "SELECT studno FROM Cardio..tbHrtAddEcho"), "S-1");
    EXPECT_EQ(one(db, "SELECT Result1 FROM Cardio..tbHrtAddEcho"), "4.8");
}

// A save that fails anywhere, its COMMIT or a busy or lost server included,
// leaves nothing behind, keeps the form open with what was typed and prints nothing.
TEST_P(EchoTest, AFailedSaveKeepsTheFormOpenAndPrintsNothing)
{
    support::installCommitFault(ws.db());
    // Copied before the first replacement. The faults are made from this copy, and each case
    // registers it again after its click.
    const platform::db::Procedure real = *platform::db::findProcedure("Cardio..sp_hrtaddecho");
    bool viewer = false;
    ws.onModal("frmReportViewer", [&](QWidget*) {
        viewer = true;
        return 0;
    });
    for (const auto& failure : support::saveFaults(real)) {
        SCOPED_TRACE(failure.name);
        ws.clearMessages();
        QString typed;
        EXPECT_TRUE(open(false, [&](frmEchoCardio& form) {
            QTest::keyClicks(form.txtStudNo, "S-1");
            // The reader needs a valid format here. For one without a format, Print/Save stops
            // before saving, so the faulty procedure would never be reached.
            readerByEnter(form, "santos");
            // The fault is in place for the click alone. The form opens and the look-up runs with
            // the real procedure, and so does the next case.
            platform::db::registerProcedure("Cardio..sp_hrtaddecho", failure.procedure);
            QTest::mouseClick(form.cmdSavePrint, Qt::LeftButton);
            platform::db::registerProcedure("Cardio..sp_hrtaddecho", real);
            typed = form.txtStudNo->text();
        }));
        EXPECT_EQ(typed, "S-1");
        // The message must be the fixed sentence followed by the fault's own reason, so each case
        // also proves that its failure, and no other, stopped the save.
        EXPECT_EQ(ws.messageTexts(), QStringList{QStringLiteral("Data Not Successfully Saved.\n") + QLatin1String(failure.why)});
        EXPECT_FALSE(viewer);
        EXPECT_EQ(count(ws.db(), "Cardio..tbHrtLogBook"), 0);
        EXPECT_EQ(count(ws.db(), "Cardio..tbHrtAddEcho"), 0);
        EXPECT_EQ(one(ws.db(), "SELECT RequestStatus FROM Cardio..tbHrtMaster"), "X");
    }
}

TEST_P(EchoTest, ABoxTakesAsManyCharactersAsItsColumnKeeps)
{
    QString kept;
    open(false, [&](frmEchoCardio& form) {
        form.txtHeight->setFocus();
        // Twenty-one characters are typed into a box that takes twenty. The first nineteen are 1,
        // then 2 fits and 3 is dropped, so the expected text ends in 2.
        QTest::keyClicks(form.txtHeight, QString(19, '1') + "23");
        kept = form.txtHeight->text();
    });
    EXPECT_EQ(kept, QString(19, '1') + "2");
}

TEST_P(EchoTest, ReaderFormatsCompareTheCodeExactly)
{
    // Zero means that the code has no format. A different case or a blank before or behind the
    // code is enough for that: "r1" and "R1 " both give 0 although R1 has format 1. The code 0006
    // gives 2 without a row from seedEcho.
    const struct {
        const char* code;
        int format;
    } cases[] = {{"R1", 1}, {"R2", 2}, {"0006", 2}, {"r1", 0}, {"R1 ", 0}, {" R1", 0}, {"D1", 0}, {"", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(echoReaderFormat(QString::fromLatin1(c.code)), c.format) << '"' << c.code << '"';
}

// Next Form opens the page of the reader's format, filled from the study;
// only its OK hands values back.
TEST_P(EchoTest, NextFormHandsTheStudyToThePageOfTheReadersFormat)
{
    struct Case {
        const char* reader;
        const char* page;    // nullptr: a message instead
        const char* box;     // the box typed into
        const char* field;   // its study field
        const char* message;
    };
    const Case cases[] = {
        {"", nullptr, nullptr, nullptr, "Please insert a Reader."},
        {"r1", nullptr, nullptr, nullptr, "Incorrect Reader."},
        {"D1", nullptr, nullptr, nullptr, "Incorrect Reader."},
        {"R1", "frmEcho_Cardio", "txtRegurg_14", "Regurg15", nullptr},
        {"R2", "frmEcho", "txtNV_5", "NV6", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reader);
        ws.clearMessages();
        QStringList shown;
        open(false, [&](frmEchoCardio& form) {
            form.setStudyField("Lv_Ed", "4.8");
            form.setStudyField("Value1", "4.1");
            // A case without a page has no field of its own, so Norm1 stands in. It is checked
            // afterwards to show that the refused button changed nothing.
            form.setStudyField(c.field ? c.field : "Norm1", "old");
            // The code goes straight into the box instead of through the look-up, because a code
            // such as "r1" is not one the look-up would deliver.
            form.txtReaderID->setText(QString::fromLatin1(c.reader));
            // First press: typed and confirmed; second: shows it, closed by its box.
            int press = 0;
            if (c.page)
                ws.onModal(c.page, [&](QWidget* w) {
                    auto& page = static_cast<MeasurementPage&>(*w);
                    page.show();
                    QApplication::setActiveWindow(&page);
                    auto* box = page.findChild<QLineEdit*>(c.box);
                    // Taken before typing, so it shows what the form passed to the page: the
                    // tested box and the page's first measurement. The latter is Lv_Ed (4.8) on
                    // the one page and Value1 (4.1) on the other.
                    shown << box->text() << page.findChild<QLineEdit*>(c.reader == QLatin1String("R1") ? "txtMeasurement_0" : "txtValue_0")->text();
                    box->selectAll();
                    QTest::keyClicks(box, press == 0 ? "new" : "lost");
                    // The first opening types "new" and confirms it. The second types "lost" and
                    // does not press OK, so "new" must still be in the study at the end.
                    if (press++ == 0)
                        QTest::mouseClick(page.cmdOK, Qt::LeftButton);
                    // The result is read before close(), so that closing the page cannot change
                    // the answer that is handed back.
                    const int answer = page.result();
                    page.close();
                    return answer;
                });
            QTest::mouseClick(form.cmdNext, Qt::LeftButton);
            QTest::mouseClick(form.cmdNext, Qt::LeftButton);
            if (c.page) {
                EXPECT_EQ(form.studyField(c.field), "new");
                EXPECT_EQ(form.studyField("Lv_Ed"), "4.8");
                EXPECT_EQ(form.studyField("Value1"), "4.1");
            } else {
                EXPECT_EQ(form.studyField("Norm1"), "old");
            }
        });
        if (c.page) {
            const QString filled = c.reader == QLatin1String("R1") ? "4.8" : "4.1";
            // Two entries for each opening. The tested box shows "old" and then "new", which
            // proves that the confirmed value went back to the study and out to the page again.
            EXPECT_EQ(shown, (QStringList{"old", filled, "new", filled}));
            EXPECT_TRUE(ws.messageTexts().isEmpty());
        } else {
            EXPECT_EQ(ws.messageTexts(), (QStringList{c.message, c.message}));
            EXPECT_EQ(ws.messages().front().title, "Message");
        }
    }
}

// The pages' focus orders, typed from the layout the cardiologists use:
// a name and a range of elements per stop run; an empty name is OK.
struct Run {
    const char* array;
    int from, to;
};

// Expands the runs into widget names: {"txtNV", 0, 2} becomes txtNV_0, txtNV_1 and txtNV_2. A run
// with an empty name gives "cmdOK" for each number in its range, so it is written 0 to 0 to stand
// for one stop.
QStringList stops(std::initializer_list<Run> runs)
{
    QStringList out;
    for (const Run& r : runs)
        for (int i = r.from; i <= r.to; ++i)
            out << (r.array[0] ? QStringLiteral("%1_%2").arg(QLatin1String(r.array)).arg(i) : QStringLiteral("cmdOK"));
    return out;
}

TEST_P(EchoTest, PagesMoveByEnterInTheirFocusOrderAndLimitTyping)
{
    // The box count and the order check each other. The first page has 78 boxes, and its runs add
    // up to 79 stops with OK; the second has 29 boxes and 30 stops. A box missing from the focus
    // chain or from the list would break one of the two checks.
    const struct {
        const char* reader;
        const char* page;
        QStringList order;
        int boxes;
    } pages[] = {
        {"R1", "frmEcho_Cardio",
         stops({{"txtMeasurement", 0, 12}, {"txtMeasurement", 19, 31}, {"", 0, 0}, {"txtMeasurement", 13, 18}, {"txtMeasurement", 32, 34},
                {"txtMax", 0, 4}, {"txtPeak", 0, 4}, {"txtMean", 0, 4}, {"txtVTI", 0, 4}, {"txtRegurg", 0, 14}, {"txtNorm", 0, 7}}),
         78},
        {"R2", "frmEcho", stops({{"txtNV", 0, 2}, {"txtValue", 0, 6}, {"txtValue", 9, 17}, {"txtNV", 5, 5}, {"txtValue", 18, 26}, {"", 0, 0}}),
         29},
    };
    for (const auto& p : pages) {
        SCOPED_TRACE(p.page);
        QStringList visited;
        QString sixth, twentieth, tail;
        int boxes = 0;
        ws.onModal(p.page, [&](QWidget* w) {
            auto& page = static_cast<MeasurementPage&>(*w);
            page.show();
            QApplication::setActiveWindow(&page);
            boxes = int(page.findChildren<QLineEdit*>().size());
            // One step more than there are stops, so the last name visited must be the first box
            // again.
            for (int i = 0; i <= p.order.size(); ++i) {
                QWidget* at = QApplication::focusWidget();
                visited << at->objectName();
                // Enter would press OK and end the page in the middle of the walk, so the walk
                // leaves that button by Tab.
                QTest::keyClick(at, at == page.cmdOK ? Qt::Key_Tab : Qt::Key_Return);
            }
            auto* first = page.findChild<QLineEdit*>(p.order.first());
            QTest::keyClicks(first, "12.3456");
            // The first box stops at five characters, so "12.3456" is cut to "12.34".
            sixth = first->text();
            // This box exists on the first page alone, so the pointer is null on the other and the
            // block is skipped. Here 26 letters are typed and the first 20 remain.
            if (auto* max = page.findChild<QLineEdit*>("txtMax_1")) {
                QTest::keyClicks(max, "abcdefghijklmnopqrstuvwxyz");
                twentieth = max->text();
                tail = page.findChild<QLineEdit*>("txtRegurg_9")->alignment() & Qt::AlignLeft ? "left" : "centred";
            }
            return 0;
        });
        open(false, [&](frmEchoCardio& form) {
            form.txtReaderID->setText(QString::fromLatin1(p.reader));
            QTest::mouseClick(form.cmdNext, Qt::LeftButton);
        });
        EXPECT_EQ(boxes, p.boxes);
        EXPECT_EQ(visited, p.order + QStringList{p.order.first()}) << "the order wraps to the first box";
        EXPECT_EQ(sixth, "12.34");
        if (QLatin1String(p.page) == QLatin1String("frmEcho_Cardio")) {
            EXPECT_EQ(twentieth, "abcdefghijklmnopqrst");
            EXPECT_EQ(tail, "left");
        }
    }
}

TEST_P(EchoTest, SaveAndPrintChoosesTheReportByTheReaderFormat)
{
    ws.session().gHospitalName = "ST. LUKE OF THE HILLS HOSPITAL";
    struct Case {
        const char* reader; // looked up by name
        const char* name;
        const char* report; // a text only that template prints; nullptr: nothing happens
    };
    // A text found in one template and not in the other tells which report was printed. D1 is
    // found by the look-up but has no format, so nothing may be saved, printed or reported for
    // that case.
    const Case cases[] = {{"D1", "reyes", nullptr}, {"R1", "santos", "COLOR FLOW DOPPLER STUDY"}, {"R2", "lim", "N.V. (cm)"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reader);
        // Both rows are removed so that every case starts as a result that has not been saved yet.
        ws.db().execute("DELETE FROM Cardio..tbHrtLogBook");
        ws.db().execute("DELETE FROM Cardio..tbHrtAddEcho");
        ws.clearMessages();
        QString caption, html;
        // Starts as true, so the later check fails as well when the viewer never opens.
        bool formOpenDuringPreview = true;
        QTemporaryDir folder;
        // The viewer's handler is registered before the form exists, so it reaches the form
        // through this pointer, which is set once the form is open. The form object lives until
        // open() returns, so the pointer is still valid during the preview, when the form should
        // already be hidden.
        frmEchoCardio* shown = nullptr;
        ws.onModal("frmReportViewer", [&](QWidget* w) {
            caption = w->windowTitle();
            formOpenDuringPreview = shown->isVisible();
            html = ws.session().gReport->html();
            ws.session().gReport->savePdf(folder.filePath("echo.pdf"));
            return 0;
        });
        const bool stayed = open(false, [&](frmEchoCardio& form) {
            shown = &form;
            // Both values are set for every reader, so the case tests the choice of template: the
            // report for R1 must show 4.8, the one for R2 4.1.
            form.setStudyField("Lv_Ed", "4.8");
            form.setStudyField("Value1", "4.1");
            readerByEnter(form, c.name);
            form.txtRemark->setFocus();
            QTest::keyClicks(form.txtRemark, "Normal study.");
            QTest::mouseClick(form.cmdSavePrint, Qt::LeftButton);
        });
        if (!c.report) {
            EXPECT_TRUE(stayed);
            EXPECT_TRUE(ws.messageTexts().isEmpty());
            EXPECT_EQ(count(ws.db(), "Cardio..tbHrtAddEcho"), 0);
            EXPECT_TRUE(html.isEmpty());
            continue;
        }
        EXPECT_FALSE(stayed);
        EXPECT_FALSE(formOpenDuringPreview);
        EXPECT_EQ(ws.messageTexts(), QStringList{"Data has been successfully saved."});
        EXPECT_EQ(caption, "Echocardiography");
        EXPECT_TRUE(html.contains(QLatin1String(c.report))) << html.toStdString();
        EXPECT_TRUE(html.contains("ST. LUKE OF THE HILLS HOSPITAL"));
        EXPECT_TRUE(html.contains("CRUZ, PEDRO LIM"));
        EXPECT_TRUE(html.contains(c.reader == QLatin1String("R1") ? "4.8" : "4.1"));
        EXPECT_TRUE(html.contains("Normal study."));
        QFile pdf(folder.filePath("echo.pdf"));
        ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
        EXPECT_TRUE(pdf.read(5).startsWith("%PDF"));
    }
}

TEST_P(EchoTest, LookUpsInterpretationsAndClosing)
{
    // The text holds the character 236, a line break and a blank at the end. Inserting it must
    // drop the first two and keep the blank, so the second pick follows it as "Left
    // ventricularhypertrophy. Mild MR."
    ws.db().execute("INSERT INTO Build_File..tbcoHSNormalValues (Code, Description, Interpretation) VALUES ('901', 'LVH', ?), "
                    "('902', 'MR', 'Mild MR.')",
                    {QString("Left ventricular") + QChar(236) + "\nhypertrophy. "});
    // One entry is used up for each opening of the list. Once they are gone the handler just
    // presses Return, and the look-ups for doctor and reader below then work with the name the
    // form passes on.
    QStringList picks{"LVH", "MR"};
    ws.onModal("frmSearchList", [&](QWidget* w) {
        auto* search = w->findChild<QLineEdit*>("txtSearch");
        if (!picks.isEmpty())
            QTest::keyClicks(search, picks.takeFirst());
        QTest::keyClick(search, Qt::Key_Return);
        return static_cast<QDialog*>(w)->result();
    });
    EXPECT_FALSE(open(false, [&](frmEchoCardio& form) {
        QTest::mouseClick(form.cmdList, Qt::LeftButton);
        QTest::mouseClick(form.cmdList, Qt::LeftButton);
        EXPECT_EQ(form.txtRemark->Text(), "Left ventricularhypertrophy. Mild MR.");

        form.txtDoctor->clear();
        form.txtDoctor->setFocus();
        QTest::keyClicks(form.txtDoctor, "reyes");
        // The box turns letters to capitals while they are typed, before any look-up has run.
        EXPECT_EQ(form.txtDoctor->text(), "REYES");
        QTest::keyClick(form.txtDoctor, Qt::Key_Return);
        EXPECT_EQ(form.txtDoctor->text(), "REYES,JOSE MARIA");
        EXPECT_TRUE(form.txtDoctor->hasFocus()) << "Enter runs the look-up and stays";
        EXPECT_EQ(form.Reader(), "");
        // Looking the reader up with the button fills in the code but leaves the Reader property
        // empty, unlike Enter in the box. The save sends that property separately, so the two ways
        // of looking up are not interchangeable.
        form.txtReader->setText("SANTOS");
        QTest::mouseClick(form.cmdReader, Qt::LeftButton);
        EXPECT_EQ(form.txtReaderID->text(), "R1");
        EXPECT_EQ(form.Reader(), "") << "the button does not set it";

        // Used in this order: No to Exit, No to the first Ignore, Yes to the second. After the two
        // refusals the form must be open with its reader intact; the Yes then closes it, so open()
        // returns false.
        ws.answerMessages({platform::ui::vbNo, platform::ui::vbNo, platform::ui::vbYes});
        QTest::mouseClick(form.cmdExit, Qt::LeftButton);
        QTest::mouseClick(form.cmdIgnore, Qt::LeftButton);
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(form.txtReaderID->text(), "R1");
        QTest::mouseClick(form.cmdIgnore, Qt::LeftButton);
    }));
    EXPECT_EQ(ws.messageTexts(), (QStringList{"Changes will be ignored! Do you wish to exit?", "Changes will be ignored! Do you wish to ignore?",
                                              "Changes will be ignored! Do you wish to ignore?"}));
    EXPECT_EQ(ws.messages().front().title, "Warning");
    EXPECT_EQ(count(ws.db(), "Cardio..tbHrtLogBook"), 0);
}

TEST_P(EchoTest, TabEndsAtExitAndTheSecondPageShowsItsTwoPictures)
{
    QStringList walk;
    int pictures = 0;
    ws.onModal("frmEcho", [&](QWidget* w) {
        for (const char* name : {"imgPicture_0", "imgPicture_1"})
            if (auto* picture = w->findChild<QLabel*>(name); picture && !picture->pixmap().isNull() &&
                                                             w->rect().contains(picture->geometry()))
                ++pictures;
        return 0;
    });
    open(false, [&](frmEchoCardio& form) {
        form.txtStudNo->setFocus();
        // Ten stops and one more, so the walk must end where it began. The reader, doctor and
        // remark boxes are not among the stops, which is why the tests give the remark box the
        // focus themselves.
        for (int i = 0; i < 11; ++i) {
            walk << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        form.setReaderID("kept");
        form.setInterpretation("kept too");
        form.setDateDone("12/20/2026");
        EXPECT_EQ(form.ReaderID() + form.Interpretation() + form.DateDone(), "keptkept too12/20/2026");
        // The properties were just filled with sample words, so the code box is given a real
        // reader again; Next Form needs R2 to open the page with the pictures.
        form.txtReaderID->setText("R2");
        QTest::mouseClick(form.cmdNext, Qt::LeftButton);
    });
    EXPECT_EQ(walk, (QStringList{"txtStudNo", "txtCfileNo", "txtHeight", "txtWeight", "cmdList", "cmdNext", "cmdSavePrint", "cmdSave",
                                 "cmdIgnore", "cmdExit", "txtStudNo"}));
    EXPECT_EQ(pictures, 2);
}

// A clerk picks the waiting echo in the worklist, types the study on the
// quantitative page and prints it: the result is stored and the report is
// the one a cardiologist signs.
TEST_P(EchoTest, FromTheWorklistToThePrintedReport)
{
    auto& db = ws.db();
    // The request is reached through the worklist here and not through open(), and this is the one
    // test in this file that sets the revenue code.
    db.execute("UPDATE Cardio..tbHrtMaster SET RevenueID = 'HS'");
    ws.session().gHospitalName = "ST. LUKE OF THE HILLS HOSPITAL";
    ws.onModal("frmEchoCardio", [&](QWidget* w) {
        auto& form = static_cast<frmEchoCardio&>(*w);
        form.show();
        QApplication::setActiveWindow(&form);
        EXPECT_TRUE(form.txtStudNo->hasFocus());
        QTest::keyClicks(form.txtStudNo, "S-12");
        QTest::keyClick(form.txtStudNo, Qt::Key_Tab);
        QTest::keyClicks(form.txtCfileNo, "T-3");
        readerByEnter(form, "santos");
        QTest::mouseClick(form.cmdNext, Qt::LeftButton);
        form.txtRemark->setFocus();
        QTest::keyClicks(form.txtRemark, "Normal LV size and function.");
        QTest::mouseClick(form.cmdSavePrint, Qt::LeftButton);
        return 0;
    });
    ws.onModal("frmEcho_Cardio", [](QWidget* w) {
        auto& page = static_cast<MeasurementPage&>(*w);
        page.show();
        QApplication::setActiveWindow(&page);
        // The values follow the focus, not box names. The page starts in its first measurement and
        // Enter leads to the next, so the three end in Result1, Result2 and Result3.
        for (const char* value : {"4.8", "3.1", "0.9"}) {
            QTest::keyClicks(QApplication::focusWidget(), value);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
        QTest::keyClicks(page.findChild<QLineEdit*>("txtMax_0"), "2.4 m/s");
        QTest::mouseClick(page.cmdOK, Qt::LeftButton);
        return page.result();
    });
    QString html;
    QTemporaryDir folder;
    ws.onModal("frmReportViewer", [&](QWidget*) {
        html = ws.session().gReport->html();
        ws.session().gReport->savePdf(folder.filePath("echo.pdf"));
        return 0;
    });
    // A shared instance that may hold rows from an earlier test, so Form_Load reads this test's
    // data first. Return on the waiting request opens the adult form directly, with no format menu
    // to answer as in the pediatric case.
    frmResultEntry& worklist = frmResultEntry::instance();
    worklist.Form_Load();
    worklist.show();
    worklist.mfgrdPatient->setCurrentCell(1, 0);
    QTest::keyClick(worklist.mfgrdPatient, Qt::Key_Return);
    worklist.hide();

    EXPECT_EQ(ws.messageTexts(), QStringList{"Data has been successfully saved."});
    EXPECT_EQ(one(db, "SELECT Result1 || '/' || Result2 || '/' || Result3 || '/' || Max1 FROM Cardio..tbHrtAddEcho"), "4.8/3.1/0.9/2.4 m/s");
    EXPECT_EQ(one(db, "SELECT RequestStatus FROM Cardio..tbHrtMaster"), "W");
    // The signing name has two blanks between first and last name, because the empty middle name
    // still leaves its separator.
    for (const char* printed : {"ADULT 2D ECHOCARDIOGRAPHY REPORT", "ST. LUKE OF THE HILLS HOSPITAL", "CRUZ, PEDRO LIM", "S-12", "4.8",
                                "2.4 m/s", "Normal LV size and function.", "ANA  SANTOS, M.D."})
        EXPECT_TRUE(html.contains(QLatin1String(printed))) << printed;
    QFile pdf(folder.filePath("echo.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5).startsWith("%PDF"));
}

INSTANTIATE_TEST_SUITE_P(Backends, EchoTest, ::testing::ValuesIn(support::backends()), support::backendName);

} // namespace
